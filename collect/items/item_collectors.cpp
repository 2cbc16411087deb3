// The two shop item collectors and the busy overlay (see item_collectors.h).
#include "collect/items/item_collectors.h"

#include <atomic>
#include <charconv>
#include <string_view>
#include <memory>
#include <optional>
#include <utility>

#include "engine/exchange.h"
#include "engine/field_behaviours.h"
#include "engine/notices.h"
#include "platform/net/net.h"
#include "platform/sys/sys.h"

namespace vornel::collect {
namespace {

constexpr const char* kList = "超级列表框1";
constexpr const char* kBrowser = "超文本浏览框1";
constexpr const char* kHtmlBox = "编辑框1";
constexpr const char* kShopBox = "编辑框2";
constexpr const char* kEditor = "编辑框3";
// The detail fields in ItemRecord order (title, link, picture, item ID, price, sales) and
// the list column each one shows.
constexpr std::array<const char*, 6> kDetails{"编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框9"};
constexpr std::array<int, 6> kDetailColumns{3, 2, 4, 1, 5, 6};
constexpr int kButtonsDisabledMs = 5000;

// What tells the two collectors apart.
struct Flavour {
    bool tmall = false;
    std::array<const char*, 3> buttons;  // disabled while the browser goes to a new shop
    const char* walkButton;
    int wideWidth;
    std::vector<Text> suffixes;
    Text pickFile;
};

const Flavour& TaobaoFlavour() {
    static const Flavour f{false,
                           {"按钮1", "按钮2", "按钮3"},
                           "按钮1",
                           1200,
                           {T("_180x180.jpg"), T("_180x180.png"), T("_180x180.gif"), T("_240x240.jpg"), T("_240x240.png"),
                            T("_240x240.gif")},
                           ItemPickFile()};
    return f;
}

const Flavour& TmallFlavour() {
    static const Flavour f{true,
                           {"按钮3", "按钮2", "按钮1"},
                           "按钮3",
                           1400,
                           {T("_430x430q90.jpg"), T("_430x430q90.png"), T("_430x430q90.gif")},
                           TmallItemPickFile()};
    return f;
}

Text ItemsFileOf(bool tmall) { return tmall ? TmallCollectedItemsFile() : TaobaoCollectedItemsFile(); }

// Column 0 of every row becomes its number from 1, in one change of the list. Only numbers
// that differ are written: a walk renumbers after every row, and the rows before it
// mostly hold their numbers already.
void RenumberRows(const ui::ControlRef& list) {
    list.Run([](ui::Control& c) {
        char digits[24];
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            if (c.rows[k].empty()) c.rows[k].resize(1);
            const auto end = std::to_chars(digits, digits + sizeof digits, k + 1).ptr;
            const std::string_view number(digits, static_cast<std::size_t>(end - digits));
            if (c.rows[k][0].bytes() != number) c.rows[k][0] = Text(std::string(number));
        }
        ui::Runtime::Current()->NotifyContent(c);
    }, false);
}

// Group `group` of match `index`, the empty text when the pattern matched fewer times.
Text Group(const RegexMatcher& m, int index, int group = 1) { return m.SubMatchText(index, group); }

// The page count of a pager text: the number of group 1 of the last match, 0 without one.
int PageCount(RegexMatcher& a, const Text& pattern, const Text& html) {
    a.Execute(pattern, html);
    const int matches = a.MatchCount();
    if (matches <= 0) return 0;
    const std::int64_t n = TextToInt(Group(a, matches));
    return n > 0 && n < 100000 ? static_cast<int>(n) : 0;
}

// The objects one collector window works with: the given ones, or its own.
struct Objects {
    std::unique_ptr<PageDocument> ownDocument;
    std::array<std::unique_ptr<RegexMatcher>, 4> ownMatchers;
    std::unique_ptr<PageScroller> ownScroller;
    PageDocument* document = nullptr;
    std::array<RegexMatcher*, 4> matchers{};
    PageScroller* scroller = nullptr;

    void Take(const CollectorObjects& given) {
        document = given.document;
        if (!document) document = (ownDocument = std::make_unique<PageDocument>()).get();
        for (std::size_t i = 0; i < matchers.size(); ++i) {
            matchers[i] = given.matchers[i];
            if (!matchers[i]) matchers[i] = (ownMatchers[i] = std::make_unique<RegexMatcher>()).get();
        }
        scroller = given.scroller;
        if (!scroller) scroller = (ownScroller = std::make_unique<PageScroller>()).get();
    }
};

CollectorObjectsSource& Source() {
    static CollectorObjectsSource source;
    return source;
}

class ItemCollectorWindow : public ui::WindowHandler {
public:
    explicit ItemCollectorWindow(const Flavour& flavour) : f_(flavour) {
        objects_.Take(Source() ? Source()(f_.tmall) : CollectorObjects());
    }

    void Bind() override {
        OnWindow(ui::Ev::Created, &ItemCollectorWindow::Created);
        On(kShopBox, ui::Ev::Changed, &ItemCollectorWindow::ShopChanged);
        On(f_.walkButton, ui::Ev::Clicked, [this] { f_.tmall ? TmallWalk() : TaobaoWalk(); });
        On("按钮2", ui::Ev::Clicked, &ItemCollectorWindow::Clear);
        On("选择框1", ui::Ev::Clicked, [this] { Self().SetWidth(Ctl("选择框1").Checked() ? f_.wideWidth : 600); });
        On("按钮4", ui::Ev::Clicked, &ItemCollectorWindow::Find);
        On(kList, ui::Ev::Clicked, &ItemCollectorWindow::RowClicked);
        On(kHtmlBox, ui::Ev::KeyDown, [this](const ui::Event& e) { SelectAllOnCtrlA(Ctl(kHtmlBox), e); });
        for (const char* box : kDetails)
            On(box, ui::Ev::DoubleClicked, [this, box] {
                ui::SetClipboardText(Field(box));
                ui::TimedMessageBox(T("代码已自动复制"));
            });
        if (f_.tmall) {
            On("按钮6", ui::Ev::Clicked, &ItemCollectorWindow::ManualCollect);
            On("按钮1", ui::Ev::Clicked, [this] { SaveCollectedItems(List(kList), TmallCollectedItemsFile()); });
            On(kList, ui::Ev::DoubleClicked, &ItemCollectorWindow::OpenCellEditor);
            On(kEditor, ui::Ev::KeyUp, [this](const ui::Event& e) {
                if (e.key == 13) CommitCellEditor();
            });
            On(kEditor, ui::Ev::LostFocus, &ItemCollectorWindow::CommitCellEditor);
        } else {
            // "手动采集" does nothing in this window.
            On(kList, ui::Ev::DoubleClicked, [this] {
                SetField("编辑框5", List(kList).Cell(List(kList).CurrentItem(), 2));
                WriteFileBytes(ItemLinkFile(), Field("编辑框5").bytes());
            });
        }
    }

private:
    ui::ControlRef Browser() const { return Ctl(kBrowser); }

    void Created() {
        if (f_.tmall) Ctl(kEditor).SetHeight(20);
        Pic("图片框1").SetPicture(Bytes());
        LoadCollectedItems(List(kList), ItemsFileOf(f_.tmall));
    }

    void ShopChanged() {
        const Text shop = Field(kShopBox);
        Browser().SetAddress(f_.tmall ? TmallShopAddress(shop) : TaobaoShopAddress(shop));
        for (const char* b : f_.buttons) Ctl(b).SetEnabled(false);
        ui::DelayWithEvents(kButtonsDisabledMs);
        for (const char* b : f_.buttons) Ctl(b).SetEnabled(true);
    }

    void Clear() {
        const ui::ControlRef list = List(kList);
        if (f_.tmall) list.ClearRows();
        for (const char* box : {"编辑框4", "编辑框2", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框9"}) SetField(box, Text());
        Pic("图片框1").SetPicture(Bytes());
        if (!f_.tmall) list.ClearRows();
        DeleteFile(ItemsFileOf(f_.tmall));
    }

    void Find() {
        const ui::ControlRef list = List(kList);
        const int row = FindListRow(list, Field("编辑框12"), list.CurrentItem());
        if (row < 0) {
            ui::ShowMessageBox(T("没有你要查找的内容"));
            return;
        }
        list.SetCurrentItem(row);  // a row chosen by the search writes no record
        list.EnsureVisible(row);
        list.SetFocus();
    }

    // A click in the list: the detail fields show the current row (all empty without one),
    // its picture is fetched, and the row goes to the pick file as an ItemRecord.
    void RowClicked() {
        const ui::ControlRef list = List(kList);
        const int r = list.CurrentItem();
        FetchPicture(list.Cell(r, 4));
        for (std::size_t i = 0; i < kDetails.size(); ++i) SetField(kDetails[i], list.Cell(r, kDetailColumns[i]));
        for (const Text& suffix : f_.suffixes) SetField("编辑框6", ReplaceText(Field("编辑框6"), suffix, Text()));
        ItemRecord values;
        for (std::size_t i = 0; i < kDetails.size(); ++i) values[i] = Field(kDetails[i]);
        WriteFileBytes(f_.pickFile, ItemRecordText(values).bytes());
    }

    // The item's picture, fetched on a worker so that a slow picture host never holds the
    // window; only the picture of the latest click is shown.
    void FetchPicture(const Text& address) {
        const std::uint64_t seq = ++*pictureSeq_;
        const ui::ControlRef pic = Pic("图片框1");
        pic.SetPicture(Bytes());
        if (address.empty()) return;
        StartThread([address, seq, latest = pictureSeq_, pic](ui::WindowRef) {
            Bytes bytes = HttpGetBytes(address);
            if (bytes.empty()) return;
            pic.Run([bytes = std::move(bytes), seq, latest](ui::Control& c) mutable {
                if (seq == latest->load()) ui::Runtime::Current()->Write(c, "Picture", ui::Value::OfBytes(std::move(bytes)));
            }, false);
        });
    }

    // --- Taobao: part one here, the page walk on a worker --------------------------------

    void TaobaoWalk() {
        if (walking_->load()) return;  // one walk at a time
        PageDocument& doc = *objects_.document;
        RegexMatcher& a = *objects_.matchers[0];
        doc.Attach(Browser().Handle());
        SetField(kHtmlBox, doc.ReadInnerHtml(T("class=shop-hesper-bd grid")));
        const int pages = PageCount(a, T("<span class=\"page-info\">1/(.*?)</span>"), Field(kHtmlBox));
        walking_->store(true);
        // The walk works on copies of the window's document and matchers, so that nothing
        // it holds can go away under it (the program's exit frees the originals).
        auto walk = std::make_shared<TaobaoWalkState>(doc, objects_.matchers, pages);
        const bool started = StartThread([walk, walking = walking_](ui::WindowRef w) {
            struct Done {
                std::shared_ptr<std::atomic<bool>> flag;
                ~Done() { flag->store(false); }
            } done{walking};
            RunTaobaoPages(w, *walk);
        });
        if (!started) walking_->store(false);
    }

    struct TaobaoWalkState {
        TaobaoWalkState(const PageDocument& d, const std::array<RegexMatcher*, 4>& m, int count)
            : doc(d), a(*m[0]), b(*m[1]), c(*m[2]), d2(*m[3]), pages(count) {}
        PageDocument doc;
        RegexMatcher a, b, c, d2;
        int pages;
    };

    static void RunTaobaoPages(const ui::WindowRef& w, TaobaoWalkState& s) {
        const ui::ControlRef browser = w[kBrowser], html = w[kHtmlBox], list = w[kList], title = w.Self();
        const Text host = GetSetting("TaobaoItemHost");
        const Text idPattern = T("data-id=\"(.*?)\">");
        for (int p = 1; p <= s.pages; ++p) {
            if (!w.IsCreated()) return;
            browser.SetAddress(TaobaoResultPageAddress(w[kShopBox].Text(), p));
            ui::WaitWithMessagePump(2000);
            if (!w.IsCreated()) return;
            s.doc.Attach(browser.Handle());
            html.SetText(s.doc.ReadInnerHtml(T("class=shop-hesper-bd grid")));
            // Each pattern runs once over the page's text and row j takes match j of each,
            // as running them again for every row would give, at a cost linear in the page.
            const Text page = html.Text();
            s.a.Execute(idPattern, page);
            const int n = s.a.MatchCount();
            if (n > 0) {
                s.b.Execute(T("<img alt=\"(.*?)\" src=\"(.*?)\">"), page);
                s.c.Execute(T("<span class=\"c-price\">(.*?)</span>"), page);
                s.d2.Execute(T("<span class=\"sale-num\">(.*?)</span>"), page);
            }
            for (int j = 1; j <= n; ++j) {
                ui::PumpPendingInput();
                ui::WaitWithMessagePump(50);
                if (!w.IsCreated()) return;
                title.SetText(T("正在采集第") + ValueToText(p) + T("页"));
                // The row reaches the list in one posted piece: no round trip per cell.
                const Text id = Group(s.a, j);
                list.AppendRow({{1, id},
                                {3, Group(s.b, j)},
                                {4, T("https:") + Group(s.b, j, 2)},
                                {2, T("https://") + host + T("/item.htm?id=") + id},
                                {5, Group(s.c, j)},
                                {6, Group(s.d2, j)}});
                RenumberRows(list);
                ui::WaitWithMessagePump(50);
                ui::PumpPendingInput();
            }
        }
        if (!w.IsCreated()) return;
        title.SetText(T("宝贝数据采集完成"));
        SaveCollectedItems(list, TaobaoCollectedItemsFile());
    }

    // --- Tmall: the walk on the UI thread ----------------------------------------------

    // True while the window lives; a closed window ends the walk.
    bool Alive() const { return window().IsCreated(); }

    void TmallWalk() {
        if (walking_->load()) return;
        walking_->store(true);
        struct Done {
            std::shared_ptr<std::atomic<bool>> flag;
            ~Done() { flag->store(false); }
        } done{walking_};
        const ui::WindowRef overlay = ui::LoadWindow(kBusyOverlay, false);
        overlay.Self().Set("AlwaysOnTop", true);
        const bool finished = RunTmallPages();
        ui::UnloadWindow(overlay, false);
        if (!finished || !Alive()) return;
        ui::LoadWindow(kCollectedNotice, true);
    }

    // False when the window was closed on the way.
    bool RunTmallPages() {
        PageDocument& doc = *objects_.document;
        PageScroller& scroller = *objects_.scroller;
        RegexMatcher &a = *objects_.matchers[0], &b = *objects_.matchers[1], &c = *objects_.matchers[2],
                     &d = *objects_.matchers[3];
        const ui::ControlRef browser = Browser(), list = List(kList);
        doc.Attach(browser.Handle());
        SetField(kHtmlBox, doc.ReadInnerHtml(T("class=filter clearfix J_TFilter")));
        const int pages = PageCount(a, T("<b class=ui-page-s-len>1/(.*?)</b>"), Field(kHtmlBox));
        const Text host = GetSetting("TmallItemHost");
        for (int p = 1; p <= pages; ++p) {
            browser.SetAddress(TmallResultPageAddress(Field(kShopBox), p));
            ui::WaitWithMessagePump(2000);
            if (!Alive()) return false;
            scroller.Attach(browser.Handle());
            ui::DelayWithEvents(3000);
            for (int k = 1; k <= 25; ++k) {
                ui::DelayWithEvents(600);
                if (!Alive()) return false;
                scroller.Scroll(10 + 50 * k, 0);
            }
            for (int k = 0; k < 20; ++k) scroller.Scroll(-80, 0);
            ui::DelayWithEvents(2000);
            if (!Alive()) return false;
            doc.Attach(browser.Handle());
            SetField(kHtmlBox, doc.ReadInnerHtml(T("class=J_TItems")));
            // One run of each pattern per page, row j taking match j (see the Taobao walk).
            const Text page = Field(kHtmlBox);
            a.Execute(T("data-id=\"(.*?)\""), page);
            const int n = a.MatchCount();
            if (n > 0) {
                b.Execute(T("IMG alt=(.*?) src=\"(.*?)\" _ks_lazy_width=\"1\" _ks_lazy_height=\"1\">"), page);
                c.Execute(T("<SPAN class=c-price>(.*?)</SPAN>"), page);
                d.Execute(T("<SPAN class=sale-num>(.*?)</SPAN>"), page);
            }
            for (int j = 1; j <= n; ++j) {
                ui::PumpPendingInput();
                ui::WaitWithMessagePump(50);
                if (!Alive()) return false;
                Self().SetText(T("正在采集第") + ValueToText(p) + T("页"));
                const int r = list.InsertRow();
                const Text id = Group(a, j);
                list.SetCell(r, 1, id);
                list.SetCell(r, 2, T("https://") + host + T("/item.htm?id=") + id);
                list.SetCell(r, 3, Group(b, j));
                list.SetCell(r, 4, T("https:") + Group(b, j, 2));
                list.SetCell(r, 5, Group(c, j));
                list.SetCell(r, 6, Group(d, j));
                RenumberRows(list);
                ui::WaitWithMessagePump(50);
                ui::PumpPendingInput();
            }
        }
        if (!Alive()) return false;
        Self().SetText(T("数据采集完成"));
        return true;
    }

    // One item from the item page the browser shows; every pattern's last match wins.
    void ManualCollect() {
        if (walking_->load()) return;  // the list belongs to the running walk
        PageDocument& doc = *objects_.document;
        RegexMatcher& a = *objects_.matchers[0];
        const ui::ControlRef list = List(kList);
        doc.Attach(Browser().Handle());
        SetField(kHtmlBox, doc.ReadInnerHtml(T("class=tm-clear")));
        const int r = list.InsertRow();
        auto each = [&](const char* pattern, auto&& take) {
            a.Execute(T(pattern), Field(kHtmlBox));
            for (int i = 1; i <= a.MatchCount(); ++i) take(i);
        };
        each(R"re(<img id="J_ImgBooth" alt="(.*?)" src="(.*?)" data-haszoom="700">)re", [&](int i) {
            list.SetCell(r, 3, Group(a, i));
            list.SetCell(r, 4, T("http:") + Group(a, i, 2));
        });
        each(R"re("reservePrice":"(.*?)")re", [&](int i) { list.SetCell(r, 5, Group(a, i)); });
        each(R"re(<span class="tm-label">月销量</span><span class="tm-count">(.*?)</span>)re",
             [&](int i) { list.SetCell(r, 6, Group(a, i)); });
        each(R"re("isSupportTryBeforeBuy":false,"itemId":"(.*?)")re", [&](int i) {
            list.SetCell(r, 1, Group(a, i));
            list.SetCell(r, 2, T("http://") + GetSetting("TmallItemHost") + T("/item.htm?id=") + Group(a, i));
        });
        RenumberRows(list);
    }

    // --- Tmall: the cell editor ---------------------------------------------------------

    void OpenCellEditor(const ui::Event& e) {
        const ui::ControlRef list = List(kList), editor = Ctl(kEditor);
        const ui::ListHit hit = list.HitTest(e.x, e.y);
        if (hit.row < 0 || hit.column < 0) return;
        editing_ = hit;
        const ui::Point at = list.ItemPosition(hit.row);
        int left = list.Left() + at.x;
        for (int col = 0; col < hit.column; ++col) left += list.ColumnWidth(col);
        editor.SetTop(list.Top() + at.y + 1);
        editor.SetLeft(left);
        editor.SetWidth(list.ColumnWidth(hit.column));
        editor.SetText(list.Cell(hit.row, hit.column));
        editor.SetVisible(true);
        list.LockRedraw();
        editor.SetFocus();
        editor.SelectAll();
    }

    void CommitCellEditor() {
        if (!editing_) return;
        const ui::ListHit cell = *editing_;
        editing_.reset();
        const ui::ControlRef list = List(kList), editor = Ctl(kEditor);
        list.SetCell(cell.row, cell.column, editor.Text());
        editor.SetVisible(false);
        list.UnlockRedraw();
    }

    const Flavour& f_;
    Objects objects_;
    std::shared_ptr<std::atomic<bool>> walking_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<std::uint64_t>> pictureSeq_ = std::make_shared<std::atomic<std::uint64_t>>(0);
    std::optional<ui::ListHit> editing_;
};

}  // namespace

void RegisterItemCollectorWindows(CollectorObjectsSource source) {
    Source() = std::move(source);
    ui::RegisterWindow(kTaobaoItemCollector, kTaobaoItemCollector,
                       [] { return std::make_unique<ItemCollectorWindow>(TaobaoFlavour()); });
    ui::RegisterWindow(kTmallItemCollector, kTmallItemCollector,
                       [] { return std::make_unique<ItemCollectorWindow>(TmallFlavour()); });
    ui::RegisterWindow(kBusyOverlay, kBusyOverlay);
}

}  // namespace vornel::collect
