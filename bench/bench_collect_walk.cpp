// The item collectors' walks in the real program on the desktop backend, with the embedded
// browser, against the waits their behaviour sets. Needs a display (run it under xvfb); one
// walk per run:
//
//   bench_collect_walk [--tmall] [--wide] [--undeclared] [--no-store]
//
// It starts the program as vornel does (StartProgram: the main window, no server), opens
// "【Vornel】淘宝宝贝采集", enters the address of a fixture shop served on 127.0.0.1 (3
// result pages of 20 items; the shop's search page is result page 1), lets the browser load
// it during the five seconds the collector disables its buttons, and clicks "自动采集". The
// walk is timed from that click until the title reads "宝贝数据采集完成" and the walk's
// worker has ended (the list is saved then).
//
// The waits the walk must make: after each result page is given to the browser 2,000 ms,
// and around each item two of 50 ms (before the row and after it), so 3 × 2,000 +
// 60 × 100 = 12,000 ms here. Reading the shown page before the walk has no wait. What is
// printed: the walk's real time, those waits, their ratio, whether the 60 rows are the
// fixture's items in order (number, item ID, link, title, picture, price, sales), and the
// server's log: the requests for each page address against the reads of that page (the
// shop page is read once before the walk, each result page once in it), and the other
// requests (the items' pictures, the browser's own).
//
// The fixture's pages declare their document mode in a meta tag (X-UA-Compatible IE=edge),
// as Taobao's shop pages do. With --undeclared they declare none and the server sends the
// mode as a response header instead. With --no-store the server forbids the browser to keep
// the pages ("Cache-Control: no-store"), so a page that declares its mode only in the header
// is asked for it again. With --wide the collector is widened first ("采集不到勾这里") so the
// browser shows beside the list.
//
// With --tmall the Tmall collector ("【Vornel】天猫宝贝采集", "自动采集") walks a Tmall fixture
// shop of the same size, whose pages declare no mode, as Tmall's do (the legacy form its
// patterns read). Its waits: per result page 2,000 ms after the navigation, 3,000 ms, 25
// steps of 600 ms scrolling down and 2,000 ms after scrolling back up, and the same two
// 50 ms per item: 3 × 22,000 + 60 × 100 = 72,000 ms; the walk ends with the title
// "数据采集完成" (its notice then shows and is closed). The exit code is 1 when the walk did
// not end in time or the rows are not the fixture's.
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/shell.h"
#include "app/shot/shot_env.h"
#include "collect/items/item_collectors.h"
#include "engine/notices.h"
#include "platform/qt/qt_main.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/runtime.h"
#include "platform/ui/ui.h"

namespace {

using namespace vornel;

constexpr int kPages = 3;
constexpr int kItemsPerPage = 20;

// What tells the two walks apart.
struct Walk {
    bool tmall;
    const char* window;
    const char* button;
    const char* doneTitle;
    const char* itemHostSetting;
    double waitsMs;
};

const Walk kTaobao{false, collect::kTaobaoItemCollector, "按钮1", "宝贝数据采集完成", "TaobaoItemHost",
                   kPages * 2000.0 + kPages * kItemsPerPage * 100.0};
const Walk kTmall{true, collect::kTmallItemCollector, "按钮3", "数据采集完成", "TmallItemHost",
                  kPages * (2000.0 + 3000.0 + 25 * 600.0 + 2000.0) + kPages * kItemsPerPage * 100.0};

struct Item {
    std::string id, title, picture, price, sales;
};

Item FixtureItem(const Walk& walk, int page, int k, const std::string& pictureHost) {
    const int n = (page - 1) * kItemsPerPage + k;
    Item it;
    it.id = std::to_string(600000 + n);
    // No spaces in a Tmall title: the legacy form leaves such a value unquoted, as its
    // pattern expects.
    it.title = walk.tmall ? "天猫宝贝第" + std::to_string(page) + "页" + std::to_string(k) + "号"
                          : "示例宝贝 第" + std::to_string(page) + "页 " + std::to_string(k) + " 号";
    it.picture = "//" + pictureHost + "/pic/" + it.id + (walk.tmall ? ".jpg_430x430q90.jpg" : ".jpg_240x240.jpg");
    it.price = std::to_string(10 + n) + ".00";
    it.sales = std::to_string(n * 7 % 101);
    return it;
}

std::string TaobaoResultPage(int page, bool declared, const std::string& pictureHost) {
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">";
    if (declared) html += "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">";
    html += "<title>示例店铺</title></head><body><div class=\"shop-hesper-bd grid\"><div class=\"pagination\">"
            "<span class=\"page-info\">" + std::to_string(page) + "/" + std::to_string(kPages) + "</span></div>";
    for (int k = 1; k <= kItemsPerPage; ++k) {
        const Item it = FixtureItem(kTaobao, page, k, pictureHost);
        html += "<dl class=\"item \" data-id=\"" + it.id + "\"><dt class=\"photo\"><a href=\"//item.example/item.htm?id=" +
                it.id + "\"><img alt=\"" + it.title + "\" src=\"" + it.picture + "\"></a></dt><dd class=\"detail\">"
                "<div class=\"attribute\"><span class=\"c-price\">" + it.price + "</span></div>"
                "<div class=\"sale-area\"><span class=\"sale-num\">" + it.sales + "</span></div></dd></dl>";
    }
    return html + "</div></body></html>";
}

std::string TmallResultPage(int page, const std::string& pictureHost) {
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>天猫店铺</title></head><body>"
                       "<div class=\"filter clearfix J_TFilter\"><b class=\"ui-page-s-len\">" +
                       std::to_string(page) + "/" + std::to_string(kPages) +
                       "</b></div><div class=\"J_TItems\" style=\"height:3000px\">";
    for (int k = 1; k <= kItemsPerPage; ++k) {
        const Item it = FixtureItem(kTmall, page, k, pictureHost);
        html += "<dl class=\"item\" data-id=\"" + it.id + "\"><dt><img alt=\"" + it.title + "\" src=\"" + it.picture +
                "\" _ks_lazy_width=\"1\" _ks_lazy_height=\"1\"></dt><dd><span class=\"c-price\">" + it.price +
                "</span><span class=\"sale-num\">" + it.sales + "</span></dd></dl>";
    }
    return html + "</div></body></html>";
}

// A 1 × 1 GIF for every picture.
const std::string& PixelGif() {
    static const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                                 "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                 43);
    return gif;
}

// Whether the list holds the fixture's rows in order, as the walk writes them.
bool RowsAreTheFixtures(const Walk& walk, const ui::ControlRef& list, const std::string& pictureHost) {
    if (list.RowCount() != kPages * kItemsPerPage) return false;
    const Text host = GetSetting(walk.itemHostSetting);
    int r = 0;
    for (int p = 1; p <= kPages; ++p) {
        for (int k = 1; k <= kItemsPerPage; ++k, ++r) {
            const Item it = FixtureItem(walk, p, k, pictureHost);
            const Text want[7] = {Text(std::to_string(r + 1)), T(it.id), T("https://") + host + T("/item.htm?id=") + T(it.id),
                                  T(it.title), T("https:" + it.picture), T(it.price), T(it.sales)};
            for (int c = 0; c < 7; ++c)
                if (list.Cell(r, c) != want[c]) {
                    std::fprintf(stderr, "row %d column %d: \"%s\" where \"%s\" was expected\n", r, c,
                                 list.Cell(r, c).ToUtf8().c_str(), want[c].ToUtf8().c_str());
                    return false;
                }
        }
    }
    return true;
}

// The server's log: per page address (the query's pageNo; none for the shop's search page),
// the requests by method, and the other requests by kind.
void PrintRequestLog(const std::vector<std::string>& log) {
    std::map<std::string, std::map<std::string, int>> pages;
    int pictures = 0;
    std::map<std::string, int> others;
    for (const std::string& line : log) {
        const std::string method = line.substr(0, line.find(' '));
        const std::string target = line.substr(line.find(' ') + 1);
        if (target.rfind("/shop/search.htm", 0) == 0) {
            const std::size_t at = target.find("pageNo=");
            const std::string page = at == std::string::npos ? "shop page" : "result page " + target.substr(at + 7, 1);
            ++pages[page][method];
        } else if (target.rfind("/pic/", 0) == 0) {
            ++pictures;
        } else {
            ++others[line];
        }
    }
    std::printf("server log: %zu requests\n", log.size());
    for (const auto& [page, methods] : pages) {
        std::printf("  %-14s read once:", page.c_str());
        for (const auto& [method, count] : methods) std::printf(" %d %s", count, method.c_str());
        std::printf("\n");
    }
    std::printf("  pictures: %d GET\n", pictures);
    for (const auto& [line, count] : others) std::printf("  other: %d × %s\n", count, line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bool wide = false, declared = true, noStore = false;
    const Walk* walk = &kTaobao;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tmall") == 0) walk = &kTmall;
        if (std::strcmp(argv[i], "--wide") == 0) wide = true;
        if (std::strcmp(argv[i], "--undeclared") == 0) declared = false;
        if (std::strcmp(argv[i], "--no-store") == 0) noStore = true;
    }
    if (walk->tmall) declared = false;
    if (getenv("DISPLAY") == nullptr && getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "bench_collect_walk needs a display (xvfb-run -a bench_collect_walk)\n");
        return 2;
    }
    const shot::DataFolder data;
    if (data.root().empty()) return 1;
    // No guide prompt at start.
    WriteIniValue(app::ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));

    static shot::LocalServer server;
    const std::string pictureHost = server.Url("").substr(std::strlen("http://"));
    std::vector<std::string> pages(kPages + 1);
    for (int p = 1; p <= kPages; ++p)
        pages[p] = walk->tmall ? TmallResultPage(p, pictureHost) : TaobaoResultPage(p, declared, pictureHost);
    std::vector<std::pair<std::string, std::string>> headers;
    if (!declared && !walk->tmall) headers.emplace_back("X-UA-Compatible", "IE=edge");
    if (noStore) headers.emplace_back("Cache-Control", "no-store");
    server.Serve("/shop/search.htm",
                 [pages](const std::multimap<std::string, std::string>& query) {
                     const auto it = query.find("pageNo");
                     const int p = it == query.end() ? 1 : std::atoi(it->second.c_str());
                     return p >= 1 && p <= kPages ? pages[p] : std::string("<html><body>no such page</body></html>");
                 },
                 "text/html; charset=utf-8", headers);
    server.Serve("/pic/.*", PixelGif(), "image/gif");
    if (!server.Start()) return 1;

    int code = 1;
    const int qtCode = qt::RunWithQtBackend(argc, argv, [&] {
        skin::InstallQtSkinApplier();
        if (!app::StartProgram()) return shot::Finish(1);
        const ui::WindowRef w = ui::LoadWindow(walk->window);
        if (wide) ui::input::Click(w["选择框1"]);
        // The browser goes to the shop while the buttons are disabled (five seconds).
        w["编辑框2"].SetText(T(server.Url("/shop")));
        auto clock = std::make_shared<QElapsedTimer>();
        auto* poll = new QTimer;
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, [&, w, poll, clock] {
            const bool done = w.Self().Text() == T(walk->doneTitle) && ui::Runtime::Current()->RunningWorkers() == 0;
            if (!done && clock->elapsed() < 2 * walk->waitsMs) return;
            poll->stop();
            poll->deleteLater();
            const double ms = static_cast<double>(clock->nsecsElapsed()) / 1e6;
            const bool rows = RowsAreTheFixtures(*walk, w["超级列表框1"], pictureHost);
            std::printf("%s walk: %.0f ms, mandated waits %.0f ms, ratio %.3f; rows %s (%d)\n",
                        walk->tmall ? "Tmall" : "Taobao", ms, walk->waitsMs, ms / walk->waitsMs,
                        rows ? "as the fixture's" : "NOT as the fixture's", w["超级列表框1"].RowCount());
            PrintRequestLog(server.Requests());
            std::fflush(stdout);
            code = done && rows ? 0 : 1;
            // The collector goes first, so that the main window's going ends the program.
            const auto finish = [w] {
                ui::UnloadWindow(w, true);
                shot::Finish(0);
            };
            if (walk->tmall && done) {
                // The user's "确认" on the notice that ends the walk; the posted no-op wakes
                // the notice's loop, as input would; the program ends once that loop is over.
                QTimer::singleShot(300, [finish] {
                    ui::input::Click(ui::FindWindow(kCollectedNotice)["超级按钮2"]);
                    ui::Runtime::Current()->Post([] {});
                    QTimer::singleShot(300, finish);
                });
                return;
            }
            finish();
        });
        // The Tmall walk runs inside the click, so the click comes from the loop.
        QTimer::singleShot(0, [w, poll, clock, walk] {
            poll->start();
            clock->start();
            ui::input::Click(w[walk->button]);
        });
    });
    return qtCode != 0 ? qtCode : code;
}
