/*
 * Carries generated code from a Generate to the browser by way of an edition's holder window.
 * DeliverGeneratedCode fills the clipboard and the holder; ShowEditionPreview later finds the
 * holder loaded, and PreviewEdition joins its skeleton with the code, has the page written and
 * opened, and unloads the holder. The loaded holder is thus the only state shared between the two
 * halves.
 */
#include "engine/preview.h"

#include <cstdint>
#include <cstdio>

#include "engine/addresses.h"
#include "engine/notices.h"
#include "platform/net/sample_pictures.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel {

Text BuildPreviewPage(const Text& skeleton, const Text& marker, const Text& code) {
    return ReplaceText(skeleton, marker, code);
}

namespace {

// FNV-1a over the address: a copy's name stays the same from one preview to the next.
std::uint64_t AddressHash(const Text& address) {
    std::uint64_t h = 14695981039346656037ull;
    // Taken as unsigned, because a sign-extended byte of 0x80 or more would flip the upper bits of
    // the hash as well.
    for (const unsigned char c : address.bytes()) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Judges by the leading bytes, not by the address; whatever is neither GIF nor JPEG is named png.
const char* PictureExtension(const Bytes& bytes) {
    if (bytes.rfind("GIF8", 0) == 0) return "gif";
    if (bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8)
        return "jpg";
    return "png";
}

}  // namespace

Text LocaliseSamplePictures(const Text& code, const Text& folder) {
    Text out = code;
    bool folderMade = false;
    for (const Text& address : RegisteredSampleAddresses()) {
        // Positions count from 1, so a result of 0 or less means the address does not occur.
        if (FindText(out, address, 1, false) <= 0) continue;
        const Bytes* bytes = FindSamplePicture(address);
        if (!bytes) continue;
        if (!folderMade) {
            // The folder is made only once a picture is needed. No address has been replaced
            // before this point, so the early return hands back the code unchanged.
            if (folder.empty() || !MakeDirectory(folder + T("vornel-samples"))) return out;
            folderMade = true;
        }
        char name[40];
        std::snprintf(name, sizeof name, "s%016llx.%s", static_cast<unsigned long long>(AddressHash(address)),
                      PictureExtension(*bytes));
        const Text file = folder + T("vornel-samples\\") + Text::FromBytes(name);
        // A copy that already holds the same bytes is not written again. If a needed write fails,
        // the address is left alone and the loop goes on with the next one.
        if (ReadFileBytes(file) != *bytes && !WriteFileBytes(file, *bytes)) continue;
        out = ReplaceText(out, address, T("vornel-samples/") + Text::FromBytes(name));
    }
    return out;
}

Text PreviewFilePath() {
    const Text folder = GetSpecialFolder(kTempFolder);
    return folder.empty() ? Text() : folder + T("预览.html");
}

bool ShowPreviewPage(const Text& skeleton, const Text& marker, const Text& code) {
    const Text path = PreviewFilePath();
    // Only the code is localised, not the skeleton. Without a temporary folder the code comes back
    // unchanged, and the empty path is caught just below.
    const Text page = BuildPreviewPage(skeleton, marker, LocaliseSamplePictures(code, GetSpecialFolder(kTempFolder)));
    if (path.empty() || !WriteFileBytes(path, page.bytes())) {
        ui::ShowMessageBox(T("预览页面未能写入临时文件夹，请检查该文件夹是否可写后再点“效果预览”"),
                           ui::kMbOk, T("提示"));
        return false;
    }
    OpenInBrowser(ui::WindowRef(), path);
    return true;
}

bool PreviewEdition(StoreEdition edition) {
    const EditionInfo& info = Edition(edition);
    const ui::WindowRef holder = ui::FindWindow(info.holder);
    if (!holder.IsCreated()) return false;
    Text skeleton;
    // The boxes are joined in list order before the marker is searched for, so the list must
    // follow the order of the page.
    for (const std::string& box : info.skeletonBoxes) skeleton += holder[box].Text();
    // Skeleton and code are both read before the holder is unloaded, and a failed write returns
    // here with the holder still loaded.
    if (!ShowPreviewPage(skeleton, info.marker, holder[kHolderCodeBox].Text())) return false;
    // At once rather than posted: a Generate that follows before the posted close would be
    // handled could otherwise write its code into a holder that is about to go.
    ui::UnloadWindow(holder, true);
    return true;
}

void PreviewProEdition() { PreviewEdition(StoreEdition::Pro); }
void PreviewTmallEdition() { PreviewEdition(StoreEdition::Tmall); }
void PreviewBasicEdition() { PreviewEdition(StoreEdition::Basic); }

void ShowEditionPreview(StoreEdition edition) {
    if (ui::IsCreated(Edition(edition).holder))
        PreviewEdition(edition);
    else
        ui::LoadWindow(kGenerateFirstNotice, true);
}

void StoreGeneratedCode(StoreEdition edition, const Text& code) {
    const EditionInfo& info = Edition(edition);
    // Loaded without the modal flag, so the call does not wait for the holder to close. SetText
    // overwrites the code of an earlier Generate.
    ui::WindowRef holder = ui::LoadWindow(info.holder, false);
    holder[kHolderCodeBox].SetText(code);
}

void DeliverGeneratedCode(StoreEdition edition, const Text& code) {
    const bool copied = ui::SetClipboardText(code);
    // Stored whether or not the copy worked, and before any modal message, so the code is already
    // waiting when the user reads the notice.
    StoreGeneratedCode(edition, code);
    if (copied) {
        ui::LoadWindow(kGeneratedNotice, true);
    } else {
        ui::ShowMessageBox(T("代码已生成，但未能复制到剪贴板（剪贴板可能正被其他程序占用），请再点一次“生成并复制”"),
                           ui::kMbOk, T("提示"));
    }
}

}  // namespace vornel
