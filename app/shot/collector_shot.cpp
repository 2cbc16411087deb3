// vornel_collector_shot: the two item collectors on the desktop backend with the real
// embedded browser, walking shops of our own served on 127.0.0.1, for looking at them by
// hand. Needs a display (xvfb-run -a). With VORNEL_COLLECTOR_SHOT=<folder> it saves
//   taobao.png  the Taobao collector after its walk over a two-page shop (browser shown),
//   tmall.png   the Tmall collector after its walk over a one-page shop and its notice,
//   tmall_editor.png  the same with the cell editor open over a title,
// and ends; it exits with 1 when a walk collected nothing or a picture was not saved.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/globals.h"
#include "app/program.h"
#include "app/shot/shot_env.h"
#include "collect/items/item_collectors.h"
#include "engine/notices.h"
#include "platform/qt/qt_main.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace {

using namespace vornel;

constexpr char kProgram[] = "vornel_collector_shot";

std::string TaobaoItem(const std::string& id, const std::string& title, const std::string& picture,
                       const std::string& price, const std::string& sales) {
    return "<dl class=\"item \" data-id=\"" + id + "\"><dt class=\"photo\"><img alt=\"" + title + "\" src=\"" + picture +
           "\"></dt><dd class=\"detail\"><span class=\"c-price\">" + price + "</span><span class=\"sale-num\">" + sales +
           "</span></dd></dl>";
}

std::string TaobaoPage(const std::string& items) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">"
           "<title>店铺</title></head><body><h3>Vornel 示例店铺</h3><div class=\"shop-hesper-bd grid\">"
           "<div class=\"pagination\"><span class=\"page-info\">1/2</span></div>" + items + "</div></body></html>";
}

std::string TmallPage(const std::string& items) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>天猫店铺</title></head><body>"
           "<div class=\"filter clearfix J_TFilter\"><b class=\"ui-page-s-len\">1/1</b></div>"
           "<div class=\"J_TItems\" style=\"height:3000px\">" + items + "</div></body></html>";
}

std::string TmallItem(const std::string& id, const std::string& title, const std::string& price, const std::string& sales) {
    return "<dl class=\"item\" data-id=\"" + id + "\"><dt><img alt=\"" + title + "\" src=\"//127.0.0.1/p" + id +
           ".jpg_430x430q90.jpg\" _ks_lazy_width=\"1\" _ks_lazy_height=\"1\"></dt><dd><span class=\"c-price\">" + price +
           "</span><span class=\"sale-num\">" + sales + "</span></dd></dl>";
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_COLLECTOR_SHOT");
    const std::string out = shot::OutputFolder(kProgram, folder && *folder ? folder : ".");
    if (out.empty()) return 1;
    const shot::DataFolder data;
    if (data.root().empty()) return 1;

    static shot::LocalServer server;
    const std::string html = "text/html; charset=utf-8";
    const Text taobaoShop = T(server.Url("/taobao"));
    const Text tmallShop = T(server.Url("/tmall"));
    // The server answers by path whatever the query, so every result page shows the same grid.
    server.Serve("/taobao/search.htm", TaobaoPage(TaobaoItem("2001", "真皮钱包", "//127.0.0.1/b1.jpg_240x240.jpg", "88.00", "7") +
                                                  TaobaoItem("2002", "帆布托特包", "//127.0.0.1/b2.jpg_240x240.jpg", "39.90", "1024") +
                                                  TaobaoItem("2003", "羊毛围巾", "//127.0.0.1/b3.jpg", "59.00", "15")),
                 html);
    server.Serve("/tmall/search.htm", TmallPage(TmallItem("3001", "春季连衣裙", "199.00", "35") +
                                                TmallItem("3002", "纯棉T恤", "59.00", "120")),
                 html);
    if (!server.Start()) return 1;

    return shot::ExitStatus(qt::RunWithQtBackend(argc, argv, [=] {
        skin::InstallQtSkinApplier();
        app::RegisterProgramWindows();
        app::InitGlobals();
        ui::SetExitRoutine(app::FreeGlobals);
        const ui::WindowRef taobao = ui::LoadWindow(collect::kTaobaoItemCollector);
        ui::input::Click(taobao["选择框1"]);  // the browser beside the list
        taobao["编辑框2"].SetText(taobaoShop);
        ui::input::Click(taobao["按钮1"]);
        QTimer::singleShot(12000, [=] {
            const int rows = taobao["超级列表框1"].RowCount();
            taobao["编辑框12"].SetText(T("围巾"));
            ui::input::Click(taobao["按钮4"]);
            ui::input::ClickRow(taobao["超级列表框1"], 1);
            shot::SaveWindowPicture(kProgram, taobao, out + "/taobao.png");
            if (rows == 0) {
                shot::Finish(1);
                return;
            }
            // Loaded before the other goes, so that the program does not end in between.
            const ui::WindowRef tmall = ui::LoadWindow(collect::kTmallItemCollector);
            ui::UnloadWindow(taobao, true);
            tmall["编辑框2"].SetText(tmallShop);
            // The walk runs inside the click and ends in its notice: the picture is taken there.
            QTimer::singleShot(26000, [=] {
                // The user's "确认"; the posted no-op wakes the notice's loop, as input would.
                ui::input::Click(ui::FindWindow(kCollectedNotice)["超级按钮2"]);
                ui::Runtime::Current()->Post([] {});
                // Once the notice's loop has ended, the window takes input again.
                QTimer::singleShot(300, [=] {
                    const int collected = tmall["超级列表框1"].RowCount();
                    const bool clicked = ui::input::ClickRow(tmall["超级列表框1"], 0);
                    if (!clicked) std::fprintf(stderr, "%s: the row click was refused\n", kProgram);
                    shot::SaveWindowPicture(kProgram, tmall, out + "/tmall.png");
                    // The cell editor over the title of row 2.
                    const ui::ControlRef list = tmall["超级列表框1"];
                    ui::input::DoubleClickListAt(list, 40 + 100 + 100 + 20, list.ItemPosition(1).y + 5);
                    shot::SaveWindowPicture(kProgram, tmall, out + "/tmall_editor.png");
                    shot::Finish(collected == 0 ? 1 : 0);
                });
            });
            ui::input::Click(tmall["按钮3"]);
        });
    }));
}
