#include "collect/page/file_dialog_helper.h"

#include "platform/ui/page_tree.h"

namespace vornel::collect {
namespace {

constexpr const char* kOpenFileKey = "comdlg32.dllgetopenfilenamew";

// The library's file name (".dll" added unless its last three characters, lower-cased unless
// told otherwise, are "dll") followed by the routine, in lower case.
Text Key(const Text& library, const Text& routine, bool lowerSuffix = true) {
    std::string lib = library.bytes();
    const Text suffix(lib.size() >= 3 ? lib.substr(lib.size() - 3) : lib);
    if ((lowerSuffix ? ToLowerAscii(suffix) : suffix).bytes() != "dll") lib += ".dll";
    return ToLowerAscii(Text(lib + routine.bytes()));
}

Text Running() { return Text::FromUtf8("继续"); }
Text Paused() { return Text::FromUtf8("暂停"); }

void Install(const std::shared_ptr<const FileDialogHelper::Replacement>& r) {
    ui::DivertPageFileChooser([r]() { return (*r)(); }, r.get());
}

}  // namespace

FileDialogHelper::Record* FileDialogHelper::Lookup(const Text& library, const Text& routine) {
    const Text key = Key(library, routine);
    for (Record& r : records_) {
        if (r.key == key) return &r;
    }
    return nullptr;
}

const FileDialogHelper::Record* FileDialogHelper::Lookup(const Text& library, const Text& routine) const {
    return const_cast<FileDialogHelper*>(this)->Lookup(library, routine);
}

FileDialogHelper FileDialogHelper::Copy() const {
    FileDialogHelper copy;
    copy.records_ = records_;
    return copy;
}

bool FileDialogHelper::Divert(const Text& library, const Text& routine, Replacement replacement) {
    if (Lookup(library, routine)) return Resume(library, routine);
    if (Key(library, routine) != Text(kOpenFileKey) || !replacement) return false;
    Record r{Key(library, routine), Running(), std::make_shared<const Replacement>(std::move(replacement))};
    Install(r.replacement);
    records_.push_back(std::move(r));
    return true;
}

bool FileDialogHelper::Resume(const Text& library, const Text& routine) {
    Record* r = Lookup(library, routine);
    if (!r) return false;
    if (r->state != Running()) {
        Install(r->replacement);
        r->state = Running();
    }
    return true;
}

bool FileDialogHelper::IsDiverted(const Text& library, const Text& routine) const {
    return Lookup(library, routine) != nullptr;
}

bool FileDialogHelper::Pause(const Text& library, const Text& routine) {
    Record* r = Lookup(library, routine);
    if (!r) return false;
    if (r->state != Paused()) {
        ui::EndPageFileChooserDiversion(r->replacement.get());
        r->state = Paused();
    }
    return true;
}

std::int64_t FileDialogHelper::RegionBase(const Text& library, const Text& routine) const {
    const Record* r = Lookup(library, routine);
    return r ? static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(r->replacement.get())) : -1;
}

bool FileDialogHelper::Remove(const Text& library, const Text& routine) {
    // Here the suffix is compared as written: "COMDLG32.DLL" names "comdlg32.dll.dll".
    const Text key = Key(library, routine, false);
    Record* r = nullptr;
    for (Record& each : records_) {
        if (each.key == key) r = &each;
    }
    if (!r) return false;
    ui::EndPageFileChooserDiversion(r->replacement.get());
    records_.erase(records_.begin() + (r - records_.data()));
    return true;
}

void FileDialogHelper::RemoveAll() {
    while (!records_.empty()) {
        ui::EndPageFileChooserDiversion(records_.back().replacement.get());
        records_.pop_back();
    }
}

}  // namespace vornel::collect
