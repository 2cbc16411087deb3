#include "engine/preview.h"

#include "engine/notices.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel {

Text BuildPreviewPage(const Text& skeleton, const Text& marker, const Text& code) {
    return ReplaceText(skeleton, marker, code);
}

Text PreviewFilePath() {
    const Text folder = GetSpecialFolder(kTempFolder);
    return folder.empty() ? Text() : folder + T("预览.html");
}

bool PreviewEdition(StoreEdition edition) {
    const EditionInfo& info = Edition(edition);
    const ui::WindowRef holder = ui::FindWindow(info.holder);
    if (!holder.IsCreated()) return false;
    Text skeleton;
    for (const std::string& box : info.skeletonBoxes) skeleton += holder[box].Text();
    const Text page = BuildPreviewPage(skeleton, info.marker, holder[kHolderCodeBox].Text());
    const Text path = PreviewFilePath();
    if (path.empty() || !WriteFileBytes(path, page.bytes())) {
        ui::ShowMessageBox(T("预览页面未能写入临时文件夹，请检查该文件夹是否可写后再点“效果预览”"),
                           ui::kMbOk, T("提示"));
        return false;
    }
    ui::ShellOpen(path);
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
    ui::WindowRef holder = ui::LoadWindow(info.holder, false);
    holder[kHolderCodeBox].SetText(code);
}

void DeliverGeneratedCode(StoreEdition edition, const Text& code) {
    const bool copied = ui::SetClipboardText(code);
    StoreGeneratedCode(edition, code);
    if (copied) {
        ui::LoadWindow(kGeneratedNotice, true);
    } else {
        ui::ShowMessageBox(T("代码已生成，但未能复制到剪贴板（剪贴板可能正被其他程序占用），请再点一次“生成并复制”"),
                           ui::kMbOk, T("提示"));
    }
}

}  // namespace vornel
