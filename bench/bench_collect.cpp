// The Taobao collector's walk over one result page of 300 and of 3,000 items, headless on
// the virtual clock (so the waits cost nothing and what is measured is the walk's own
// work). Each of the four patterns runs once per page, so the time grows linearly with the
// items: 3,000 items should take at most about 12 times as long as 300.
#include <benchmark/benchmark.h>

#include <string>

#include "collect/items/item_collectors.h"
#include "engine/notices.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace vornel;

constexpr const char* kShop = "http://127.0.0.1:8124/shop";

std::string ShopPage(int items) {
    std::string html = "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"></head>"
                       "<body><div class=\"shop-hesper-bd grid\"><div class=\"pagination\">"
                       "<span class=\"page-info\">1/1</span></div>";
    for (int k = 1; k <= items; ++k) {
        const std::string id = std::to_string(500000 + k);
        html += "<dl class=\"item \" data-id=\"" + id + "\"><dt class=\"photo\"><a href=\"//x/item.htm?id=" + id +
                "\"><img alt=\"宝贝" + id + "\" src=\"//127.0.0.1:9/" + id + ".jpg\"></a></dt><dd class=\"detail\">"
                "<div class=\"attribute\"><span class=\"c-price\">" + std::to_string(k) + ".00</span></div>"
                "<div class=\"sale-area\"><span class=\"sale-num\">" + std::to_string(k % 97) + "</span></div></dd></dl>";
    }
    return html + "</div></body></html>";
}

void BM_TaobaoWalkOnePage(benchmark::State& state) {
    test::TempDataDir dir;
    headless::Driver d;
    collect::RegisterItemCollectorWindows();
    RegisterNoticeWindows();
    const int items = static_cast<int>(state.range(0));
    const Text shop = T(kShop);
    headless::HeadlessBackend::Page page;
    page.html = T(ShopPage(items));
    d.backend().ServePage(collect::TaobaoShopAddress(shop), page);
    d.backend().ServePage(collect::TaobaoResultPageAddress(shop, 1), page);
    ui::WindowRef w = d.Load(collect::kTaobaoItemCollector);
    w["编辑框2"].SetText(shop);
    for (auto _ : state) {
        state.PauseTiming();
        w["超级列表框1"].ClearRows();
        state.ResumeTiming();
        d.Click(w["按钮1"]);
        d.JoinWorkers();
        if (w["超级列表框1"].RowCount() != items) state.SkipWithError("rows missing");
    }
    state.SetComplexityN(items);
}
BENCHMARK(BM_TaobaoWalkOnePage)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(2)->Complexity();

}  // namespace
