#include "engine/settings_reader.h"

#include <mutex>
#include <string>
#include <string_view>

#include "engine/exchange.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel {
namespace {

constexpr const char* kAllList = "超级列表框1";
constexpr const char* kFilteredList = "超级列表框2";
constexpr const char* kFilterBox = "编辑框999";

std::mutex sourceMutex;
Text cacheSource;  // guarded by sourceMutex

void SetSettingsCacheSource(Text name) {
    std::lock_guard lock(sourceMutex);
    cacheSource = std::move(name);
}

class SettingsReaderWindow : public ui::WindowHandler {
    void Bind() override {
        OnWindow(ui::Ev::Created, &SettingsReaderWindow::ListSavedFiles);
        On(kFilterBox, ui::Ev::Changed, &SettingsReaderWindow::Filter);
        On(kAllList, ui::Ev::DoubleClicked, [this] { Choose(kAllList); });
        On(kFilteredList, ui::Ev::DoubleClicked, [this] { Choose(kFilteredList); });
    }

    void Renumber() const {
        const ui::ControlRef all = List(kAllList);
        for (int r = 0, n = all.RowCount(); r < n; ++r) all.SetCell(r, 0, ValueToText(r + 1));
    }

    void ListSavedFiles() {
        const ui::ControlRef all = List(kAllList);
        for (const Text& name : vornel::ListFolder(SettingsFolder() + T("\\*.*"))) {
            const int row = all.InsertRow();
            all.SetCell(row, 1, FileNameOfPath(name));
            ui::PumpPendingInput();  // a large folder keeps the program responsive
        }
        Renumber();
    }

    void Filter() {
        const Text keyword = Field(kFilterBox);
        const ui::ControlRef all = List(kAllList);
        const ui::ControlRef shown = List(kFilteredList);
        if (keyword.empty()) {
            shown.SetVisible(false);
        } else {
            shown.SetVisible(true);
            shown.ClearRows();
            for (int r = 0, n = all.RowCount(); r < n; ++r) {
                if (FindText(all.Cell(r, 1), keyword) < 0) continue;
                const int row = shown.InsertRow();
                shown.SetCell(row, 0, all.Cell(r, 0));
                shown.SetCell(row, 1, all.Cell(r, 1));
            }
        }
        Renumber();
    }

    // A double-click on a row loads its file. One on the empty area below the rows (no
    // current row) loads nothing: it would otherwise write a record of the values last read,
    // empty at first, and the generator would empty every field the seller had filled.
    void Choose(const char* listName) {
        const ui::ControlRef list = List(listName);
        const int row = list.CurrentItem();
        if (row < 0 || row >= list.RowCount()) return;
        const Text name = list.Cell(row, 1);
        const Text path = SettingsFolder() + T("\\") + name + T(".ini");
        // Every value whole, however long: what Save wrote comes back as it was. A key the
        // file lacks keeps the value read last (the section gives each name once).
        for (auto& [key, value] : ReadIniSectionWhole(path, SavedSettingsSection())) {
            const int k = static_cast<int>(TextToInt(key));
            if (k >= 1 && k <= kSettingsRecordValues && ValueToText(k) == key) values_[k - 1] = std::move(value);
        }
        SetSettingsCacheSource(name);
        WriteFileBytes(SettingsCacheFile(), SettingsCacheRecord(values_).bytes());
    }

    // The value last read for each key while the window lives.
    std::array<Text, kSettingsRecordValues> values_;
};

}  // namespace

Text SettingsCacheRecord(const std::array<Text, 71>& values) {
    // Each value up to its first zero byte or line break, so that the record always splits
    // into its 71 pieces however a value came to be.
    Text record;
    for (const Text& v : values) {
        const std::string& bytes = v.bytes();
        record += Text(bytes.substr(0, bytes.find_first_of(std::string_view("\r\n\0", 3)))) + T("\r\n");
    }
    return record;
}

Text SettingsCacheSource() {
    std::lock_guard lock(sourceMutex);
    return cacheSource;
}

void ForgetSettingsCacheSource() { SetSettingsCacheSource(Text()); }

void RegisterSettingsReader() { ui::RegisterWindow<SettingsReaderWindow>(kSettingsReader, kSettingsReader); }

}  // namespace vornel
