// The demonstration window of resources/forms/DemoWindow.json: a small generator window
// with an image pick field polled by a timer, a gap timer, a size probe on a worker thread
// and a generate button, written the way the program's windows are.
#pragma once

#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel::test {

class DemoWindow : public ui::WindowHandler {
public:
    static Text PickFile() { return T("C:\\选择图片.txt"); }

    void Bind() override {
        OnWindow(ui::Ev::Created, [this] { Tab("高级选择夹1").SetPageHidden(2, true); });
        On("按钮2", ui::Ev::Clicked, &DemoWindow::StartPick);
        On("时钟1", ui::Ev::Tick, &DemoWindow::PollPick);
        On("时钟2", ui::Ev::Tick, [this] { Ctl("编辑框3").SetVisible(Combo("组合框1").CurrentItem() == 3); });
        On("编辑框1", ui::Ev::DoubleClicked, [this] {
            SetField("编辑框1", Text());
            Timer("时钟1").SetPeriod(0);
        });
        On("编辑框1", ui::Ev::KeyDown, [this](const ui::Event& e) {
            if (e.key == 'A' && e.state == 1) Edit("编辑框1").SelectAll();
            return true;
        });
        On("编辑框1", ui::Ev::Changed, [this] {
            StartThread([](ui::WindowRef w) {  // the size probe: reads the field, writes a result
                Text address = w["编辑框1"].Text();
                w["编辑框2"].SetText(ValueToText(address.length()));
            });
        });
        On("按钮1", ui::Ev::Clicked, &DemoWindow::Generate);
        On("颜色选择器1", ui::Ev::Changed, [this] { SetField("编辑框2", ColorToHexText(Ctl("颜色选择器1").Color())); });
    }

private:
    void StartPick() {
        DeleteFile(PickFile());
        Timer("时钟1").SetPeriod(300);
    }
    void PollPick() {
        SetField("编辑框1", BytesToText(ReadFileBytes(PickFile())));
        Timer("时钟1").SetPeriod(1000);
    }
    void Generate() {
        Timer("时钟1").SetPeriod(0);
        ui::SetClipboardText(ReplaceText(Field("编辑框9"), T("tp5"), Field("编辑框1")));
    }
};

inline void RegisterDemoWindows() { ui::RegisterWindow<DemoWindow>("DemoWindow", "DemoWindow"); }

}  // namespace vornel::test
