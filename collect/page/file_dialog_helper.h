// FileDialogHelper: diversions of the open-file dialog a page asks for (a click on a file
// field) to a routine of the program, kept as a list of records by library and routine.
// Only the open-file routine, "GetOpenFileNameW" of "comdlg32.dll", can be diverted: it is
// the page's file chooser (platform/ui/page_tree.h), and no other routine is taken over.
// A library name not ending in "dll" (any case) gets ".dll"; keys compare ignoring ASCII
// case. Remove alone takes the ending as written: "COMDLG32.DLL" there names another key.
//
// While a diversion runs ("继续") every file chooser a page opens is answered by the
// replacement: a path, or nothing for a cancelled dialog; paused ("暂停") the ordinary chooser
// shows again. An upload armed for one click (ArmPageFileChooser) still comes first. The
// diversion is process-wide: the last one resumed is the one that answers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text/text.h"

namespace vornel::collect {

class FileDialogHelper {
public:
    using Replacement = std::function<std::optional<Text>()>;

    FileDialogHelper() = default;
    ~FileDialogHelper() { Destroy(); }
    FileDialogHelper(const FileDialogHelper&) = delete;
    FileDialogHelper& operator=(const FileDialogHelper&) = delete;
    FileDialogHelper(FileDialogHelper&&) = default;
    FileDialogHelper& operator=(FileDialogHelper&&) = default;

    // Removes every diversion.
    void Destroy() { RemoveAll(); }
    // The same records (each sharing its replacement).
    FileDialogHelper Copy() const;
    // A routine already in the list is resumed (true). Otherwise false for any routine but the
    // open-file one or an empty replacement; else the diversion runs from now on.
    bool Divert(const Text& library, const Text& routine, Replacement replacement);
    // False for a routine not in the list; else it runs (again) and true.
    bool Resume(const Text& library, const Text& routine);
    bool IsDiverted(const Text& library, const Text& routine) const;
    // False for a routine not in the list; else the ordinary dialog comes back and true.
    bool Pause(const Text& library, const Text& routine);
    // Where the diversion lives (a number other than 0 or -1); -1 for a routine not in the list.
    std::int64_t RegionBase(const Text& library, const Text& routine) const;
    // False for a routine not in the list; else the diversion ends for good and is forgotten.
    bool Remove(const Text& library, const Text& routine);
    void RemoveAll();

private:
    struct Record {
        Text key;
        Text state;  // "继续" or "暂停"
        std::shared_ptr<const Replacement> replacement;
    };
    Record* Lookup(const Text& library, const Text& routine);
    const Record* Lookup(const Text& library, const Text& routine) const;
    std::vector<Record> records_;
};

}  // namespace vornel::collect
