// The matcher over a shop search page of about 1 MB holding 2,000 items, with the kind of
// pattern the item collectors use (item ID, title, price per item). A matcher lives across
// the iterations, as the collectors' matchers live across pages.
//   BM_CollectItems/0, /1             RegexMatcher, letter case folded (as every caller runs
//                                     it) / kept
//   BM_StdRegexCollectItems/0, /1     std::regex (ECMAScript, over the same GBK bytes, the
//                                     expression built once), icase / case kept: the yardstick

#include <benchmark/benchmark.h>

#include <regex>
#include <string>

#include "platform/regex/regex.h"

namespace {

using vornel::RegexMatcher;
using vornel::T;
using vornel::Text;

constexpr int kItems = 2000;

Text MakePage() {
    std::string page = "<html><head><meta charset=\"gbk\"><title>";
    page += T("店铺搜索结果").bytes();
    page += "</title></head>\r\n<body>\r\n<div class=\"shop-filter\">";
    page += T("综合排序 销量 价格 新品").bytes();
    page += "</div>\r\n";
    const std::string title = T("夏季新款雪纺连衣裙女装韩版修身显瘦气质长裙").bytes();
    const std::string paid = T("人付款").bytes();
    const std::string yuan = T("￥").bytes();
    for (int i = 0; i < kItems; ++i) {
        const std::string id = std::to_string(520000000000LL + i * 7919LL);
        page += "<div class=\"item J_MouserOnverReq\" data-id=\"" + id +
                "\"><div class=\"pic-box\"><a href=\"//item.taobao.com/item.htm?id=" + id +
                "&amp;ns=1&amp;abbucket=2\" target=\"_blank\" class=\"pic-link J_ClickStat\">"
                "<img src=\"//g-search1.alicdn.com/img/bao/uploaded/i" + std::to_string(i % 4) +
                "/TB1a" + id + "xXXXXXXXXX_!!0-item_pic.jpg_180x180.jpg\" class=\"J_ItemPic img\" "
                "alt=\"\"/></a></div><div class=\"row row-2 title\"><a class=\"J_ClickStat\" "
                "href=\"//item.taobao.com/item.htm?id=" + id + "\" target=\"_blank\">" + title +
                std::to_string(i) + "</a></div><div class=\"row row-1\"><div class=\"price\">"
                "<span>" + yuan + "</span><strong>" + std::to_string(59 + i % 500) + "." +
                std::to_string(10 + i % 90) + "</strong></div><div class=\"deal-cnt\">" +
                std::to_string(i * 13 % 10000) + paid + "</div></div></div>\r\n";
    }
    page += "<div class=\"pager\">1/50</div>\r\n</body></html>\r\n";
    return Text(std::move(page));
}

const Text& Page() {
    static const Text page = MakePage();
    return page;
}

const Text kPattern = T(
    R"re(data-id="(\d+)".*?class="J_ClickStat" href="[^"]*" target="_blank">(.*?)</a>.*?<strong>([\d.]+)</strong>)re");

// Execute, then read every item's three groups: what a collector does per page.
void BM_CollectItems(benchmark::State& state) {
    const Text& page = Page();
    const bool caseSensitive = state.range(0) != 0;
    std::int64_t matches = 0;
    RegexMatcher m;
    for (auto _ : state) {
        if (!m.Execute(kPattern, page, caseSensitive)) state.SkipWithError("pattern failed");
        const int n = m.MatchCount();
        if (n != kItems) state.SkipWithError("wrong number of items");
        std::size_t bytes = 0;
        for (int i = 1; i <= n; ++i) {
            bytes += m.SubMatchText(i, 1).size() + m.SubMatchText(i, 2).size() + m.SubMatchText(i, 3).size();
        }
        benchmark::DoNotOptimize(bytes);
        matches += n;
    }
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_CollectItems)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same work with the standard library's engine.
void BM_StdRegexCollectItems(benchmark::State& state) {
    const std::string& page = Page().bytes();
    auto flags = std::regex::ECMAScript;
    if (state.range(0) == 0) flags |= std::regex::icase;
    const std::regex re(kPattern.bytes(), flags);
    std::int64_t matches = 0;
    for (auto _ : state) {
        int n = 0;
        std::size_t bytes = 0;
        for (std::sregex_iterator it(page.begin(), page.end(), re), end; it != end; ++it) {
            bytes += (*it)[1].str().size() + (*it)[2].str().size() + (*it)[3].str().size();
            ++n;
        }
        if (n != kItems) state.SkipWithError("wrong number of items");
        benchmark::DoNotOptimize(bytes);
        matches += n;
    }
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_StdRegexCollectItems)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A short pattern with one match per item (the picture addresses).
void BM_PictureAddresses(benchmark::State& state) {
    const Text& page = Page();
    const Text pattern = T(R"re(<img src="(.*?)_180x180\.jpg")re");
    std::int64_t matches = 0;
    RegexMatcher m;
    for (auto _ : state) {
        m.Execute(pattern, page);
        matches += m.MatchCount();
    }
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_PictureAddresses)->Unit(benchmark::kMillisecond);

// A pattern that matches nothing: the cost of scanning the page alone.
void BM_ScanWithoutMatch(benchmark::State& state) {
    const Text& page = Page();
    const Text pattern = T(R"re(<span class="page-info">1/(.*?)</span>)re");
    RegexMatcher m;
    for (auto _ : state) {
        m.Execute(pattern, page);
        benchmark::DoNotOptimize(m.MatchCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_ScanWithoutMatch)->Unit(benchmark::kMillisecond);

}  // namespace
