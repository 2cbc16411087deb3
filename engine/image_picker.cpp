#include "engine/image_picker.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/exchange.h"
#include "engine/field_behaviours.h"
#include "platform/image/image.h"
#include "platform/net/net.h"
#include "platform/net/sample_pictures.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel {
namespace {

constexpr const char* kList = "超级列表框1";
constexpr int kColumns = 5;  // ID, 宽度, 高度, 图片链接, 图片名称

Text LibrarySection() { return T("图片数据"); }

bool HasLineBreak(const Text& t) { return t.bytes().find_first_of("\r\n") != std::string::npos; }

// The value a row's pieces are written as, joined by "|".
Text JoinedRow(const std::vector<Text>& pieces) {
    Text value;
    for (std::size_t i = 0; i < pieces.size(); ++i) value += (i > 0 ? T("|") : Text()) + pieces[i];
    return value;
}

// Whether pieces written as one value read back as the same pieces.
bool SplitsBack(const std::vector<Text>& pieces) { return SplitText(JoinedRow(pieces), T("|")) == pieces; }

class ImagePickerWindow : public ui::WindowHandler {
    void Bind() override {
        OnWindow(ui::Ev::Created, &ImagePickerWindow::LoadLibrary);
        On("按钮1", ui::Ev::Clicked, &ImagePickerWindow::AddRow);
        On("按钮2", ui::Ev::Clicked, &ImagePickerWindow::DeleteSelected);
        On("按钮3", ui::Ev::Clicked, &ImagePickerWindow::Find);
        On(kList, ui::Ev::Clicked, &ImagePickerWindow::ShowPicture);
        On(kList, ui::Ev::DoubleClicked, &ImagePickerWindow::Pick);
        On("编辑框1", ui::Ev::KeyUp, [this](const ui::Event& e) { SelectAllOnCtrlA(Ctl("编辑框1"), e); });
    }

    ui::ControlRef Rows() const { return List(kList); }

    // Rows are listed while their values split into four pieces that the library's next
    // write splits back into the same four (a value like "||||" splits into four, but its
    // rewrite "|||" into three: listing it would make a delete lose a row that stays);
    // reading stops at the first empty or missing key. The file is read once.
    void LoadLibrary() {
        const ui::ControlRef list = Rows();
        list.ClearRows();
        std::unordered_map<std::string, Text> byKey;
        for (auto& [key, value] : ReadIniSection(ImageLibraryFile(), LibrarySection()))
            byKey.emplace(key.bytes(), std::move(value));
        for (std::int64_t key = 1;; ++key) {
            const Text name = ValueToText(key);
            const auto it = byKey.find(name.bytes());
            if (it == byKey.end() || it->second.empty()) break;
            const std::vector<Text> pieces = SplitText(it->second, T("|"));
            if (pieces.size() != 4 || !SplitsBack(pieces)) continue;
            const int row = list.InsertRow();
            list.SetCell(row, 0, name);
            for (int c = 0; c < 4; ++c) list.SetCell(row, c + 1, pieces[c]);
        }
    }

    // Numbers the rows 1..N and writes them as the library's whole section, in one write,
    // so that no key of a row that moved up is left behind. False when the library could
    // not be written.
    bool WriteLibrary() {
        const ui::ControlRef list = Rows();
        const int count = list.RowCount();
        std::vector<std::pair<Text, Text>> entries;
        entries.reserve(static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r) {
            const Text key = ValueToText(r + 1);
            list.SetCell(r, 0, key);
            std::vector<Text> cells;
            for (int c = 1; c < kColumns; ++c) cells.push_back(list.Cell(r, c));
            entries.emplace_back(key, JoinedRow(cells));
        }
        const Text folder = ImageLibraryFolder();
        const bool folderThere = IsDirectory(folder) || MakeDirectory(folder);
        return WriteIniSection(ImageLibraryFile(), LibrarySection(), entries) && folderThere;
    }

    void ReportUnwritten() {
        ui::ShowMessageBox(T("图片数据未能保存，请检查程序数据文件夹是否可写"), ui::kMbOk, T("提示"));
    }

    void AddRow() {
        const Text address = Field("编辑框1");
        const Text name = Field("编辑框3");
        const Text problem = ImageRowProblem(address, name);
        if (!problem.empty()) {
            ui::ShowMessageBox(problem, ui::kMbOk, T("提示"));
            return;
        }
        // One download gives both sizes.
        const ImageSize size = MeasureImageSize(FetchPicture(address));
        const ui::ControlRef list = Rows();
        const int row = list.InsertRow();
        list.SetCell(row, 1, ValueToText(size.width));
        list.SetCell(row, 2, ValueToText(size.height));
        list.SetCell(row, 3, address);
        list.SetCell(row, 4, name);
        if (!WriteLibrary()) ReportUnwritten();
    }

    void DeleteSelected() {
        const ui::ControlRef list = Rows();
        const int row = list.CurrentItem();
        if (row < 0 || row >= list.RowCount()) return;
        list.DeleteRow(row);
        if (!WriteLibrary()) ReportUnwritten();
    }

    void Find() {
        const Text sought = Field("编辑框2");
        const ui::ControlRef list = Rows();
        const int count = list.RowCount();
        const int start = list.CurrentItem() + 1;
        auto matches = [&](int row) {
            for (int c = 0; c < kColumns; ++c)
                if (FindText(list.Cell(row, c), sought, 1, true) > 0) return true;
            return false;
        };
        auto select = [&](int row) {
            list.SetCurrentItem(row);
            list.EnsureVisible(row);
            list.SetFocus();
        };
        // From the row after the selection to the last, then from the first row on.
        for (int row = start; row < count; ++row)
            if (matches(row)) return select(row);
        for (int row = 0; row < count; ++row)
            if (matches(row)) return select(row);
        ui::ShowMessageBox(T("没有你要查找的内容"));
    }

    Text CurrentAddress() const {
        const ui::ControlRef list = Rows();
        const int row = list.CurrentItem();
        return row < 0 ? Text() : list.Cell(row, 3);
    }

    void ShowPicture() { Pic("图片框1").SetPicture(FetchPicturePlain(CurrentAddress())); }

    void Pick() { WriteFileBytes(ImagePickFile(), CurrentAddress().bytes()); }
};

}  // namespace

Text ImageRowProblem(const Text& address, const Text& name) {
    if (name.empty()) return T("请先给图片命名：没有名称的图片无法保存到图片库");
    if (FindText(address, T("|")) > 0 || FindText(name, T("|")) > 0)
        return T("图片链接和图片命名中不能含有“|”");
    if (HasLineBreak(address) || HasLineBreak(name)) return T("图片链接和图片命名中不能含有换行");
    return Text();
}

void RegisterImagePicker() { ui::RegisterWindow<ImagePickerWindow>(kImagePicker, kImagePicker); }

}  // namespace vornel
