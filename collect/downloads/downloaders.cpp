// The eight downloader windows (see downloaders.h).
#include "collect/downloads/downloaders.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collect/downloads/save.h"
#include "engine/field_behaviours.h"
#include "engine/notices.h"
#include "platform/net/requests.h"
#include "platform/regex/regex.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel::collect {
namespace {

enum class Kind { MainImages, Detail, Video };

// What tells the windows apart.
struct Flavour {
    const char* id;
    const char* title;      // UTF-8
    Kind kind;
    bool tmall;
    const char* form;
    // Main pictures and detail pages.
    const char* titlePattern = "";
    const char* mainPattern = "";
    const char* colourPattern = "";
    // Videos.
    VideoKind video = VideoKind::TaobaoMain;
    const char* videoFile = "";
};

const Flavour kFlavours[] = {
    {kTaobaoMainImageDownloader, "【Vornel】淘宝主图下载", Kind::MainImages, false, "MainImageDownloader",
     "<h3 class=\"tb-main-title\" data-title=\"(.*?)\">", "<img data-src=\"(.*?)_50x50.jpg\" />",
     "<a href=\"javascript:;\" style=\"background:url[(](.*?)_30x30.jpg[)] center no-repeat;\">"},
    {kTmallMainImageDownloader, "【Vornel】天猫主图下载", Kind::MainImages, true, "MainImageDownloader",
     "\"title\":\"(.*?)\"", "<img src=\"(.*?)_60x60q90.jpg\" />",
     "<a href=\"#\" style=\"background:url[(](.*?)_40x40q90.jpg[)] center no-repeat;\">"},
    {kTaobaoDetailCollector, "【Vornel】淘宝详情页采集", Kind::Detail, false, "DetailCollector",
     "<h3 class=\"tb-main-title\" data-title=\"(.*?)\">"},
    {kTmallDetailCollector, "【Vornel】天猫详情页采集", Kind::Detail, true, "DetailCollector", "\"title\":\"(.*?)\""},
    {kTaobaoMainVideoDownloader, "【Vornel】淘宝主图视频下载", Kind::Video, false, "VideoDownloader", "", "", "",
     VideoKind::TaobaoMain, "主图视频.mp4"},
    {kTmallMainVideoDownloader, "【Vornel】天猫主图视频下载", Kind::Video, true, "VideoDownloader", "", "", "",
     VideoKind::TmallMain, "主图视频.mp4"},
    {kTaobaoDetailVideoDownloader, "【Vornel】淘宝详情页视频下载", Kind::Video, false, "VideoDownloader", "", "", "",
     VideoKind::TaobaoDetail, "详情页视频.mp4"},
    {kTmallDetailVideoDownloader, "【Vornel】天猫详情页视频下载", Kind::Video, true, "VideoDownloader", "", "", "",
     VideoKind::TmallDetail, "详情页视频.mp4"},
};

constexpr const char* kLinkBox = "编辑框1";
constexpr const char* kPageBox = "编辑框2";
constexpr const char* kProgress = "透明标签3";
constexpr const char* kBrowser = "超文本浏览框1";
constexpr const char* kMainList = "超级列表框1";
constexpr const char* kColourList = "超级列表框2";
// The posted event that tells the window its worker has ended.
constexpr std::int64_t kDownloadEnded = 1;

std::function<PageScroller*()>& ScrollerSource() {
    static std::function<PageScroller*()> source;
    return source;
}

// A list's rows become (k, address) for the addresses, in one change of the list.
void ShowRows(const ui::ControlRef& list, const std::vector<Text>& addresses) {
    list.Run([addresses](ui::Control& c) {
        c.rows.clear();
        for (std::size_t k = 0; k < addresses.size(); ++k)
            c.rows.push_back({ValueToText(static_cast<std::int64_t>(k + 1)), addresses[k]});
        ui::Runtime::Current()->NotifyContent(c);
    }, false);
}

// The link as pasted, without the blanks around it: a copied address often brings a line
// break along, and chat text a full-width space or a no-break space (every Unicode blank
// goes, TrimUnicodeBlanks); inside it nothing changes.
Text PastedLink(const ui::WindowRef& w) { return TrimUnicodeBlanks(w[kLinkBox].Text()); }

// What a finished download tells the notice.
struct Result {
    int saved = 0;
    std::vector<Text> failed;
    bool pictures = true;
    std::optional<Text> unreadPage;  // the item page's address, when it could not be read

    void Add(const SaveReport& r) {
        saved += r.saved;
        failed.insert(failed.end(), r.failed.begin(), r.failed.end());
    }
};

class DownloaderWindow : public ui::WindowHandler {
public:
    explicit DownloaderWindow(const Flavour& f) : f_(f) {
        if (f_.kind == Kind::Detail) {
            if (ScrollerSource()) scroller_ = ScrollerSource()();
            if (!scroller_) scroller_ = (ownScroller_ = std::make_unique<PageScroller>()).get();
        }
    }

    void Bind() override {
        Self().SetText(T(f_.title));
        OnWindow(ui::Ev::Created, &DownloaderWindow::Created);
        OnWindow(ui::Ev::Destroying, [this] { alive_->store(false); });
        OnWindow(ui::Ev::PostedEvent, [this](const ui::Event& e) {
            if (e.arg1 == kDownloadEnded) Finish();
        });
        On(f_.kind == Kind::Video ? "按钮1" : "按钮2", ui::Ev::Clicked, &DownloaderWindow::Download);
        if (f_.kind == Kind::Video) {
            On(kLinkBox, ui::Ev::KeyDown, [this](const ui::Event& e) { SelectAllOnCtrlA(Ctl(kLinkBox), e); });
            On(kLinkBox, ui::Ev::DoubleClicked, [this] { SetField(kLinkBox, Text()); });
        }
        if (f_.kind == Kind::Detail) On(kBrowser, ui::Ev::DownloadBegin, &DownloaderWindow::Scroll);
    }

private:
    void Created() {
        if (f_.kind != Kind::Detail) return;
        if (f_.tmall) Self().SetHeight(330);
        const Text host = GetSetting(f_.tmall ? "TmallLoginHost" : "TaobaoLoginHost");
        if (!host.empty()) Ctl(kBrowser).SetAddress(T("https://") + host + T("/member/login.jhtml"));
    }

    // Each download start of the browser box: 230 pixels further down, fully to the right.
    void Scroll() {
        scroller_->Attach(Ctl(kBrowser).Handle());
        scroller_->Scroll(230, 0);
        scroller_->Scroll(9999, 1);
    }

    void Download() {
        if (busy_) return;  // one download at a time
        busy_ = true;
        result_ = std::make_shared<Result>();
        SetField(kProgress, T("正在读取宝贝页面…"));
        const Flavour& f = f_;
        const bool colours = f.kind == Kind::MainImages && Ctl("选择框1").Checked();
        const bool started = StartThread([&f, colours, result = result_, alive = alive_](ui::WindowRef w) {
            struct Done {
                ui::WindowRef w;
                ~Done() { w.Self().PostEvent(kDownloadEnded); }
            } done{w};
            if (f.kind == Kind::Video) {
                RunVideo(w, f, *result, alive);
            } else {
                RunPictures(w, f, colours, *result, alive);
            }
        });
        if (!started) busy_ = false;
    }

    // Progress of a picture list, shown as "正在下载<word> k/n".
    static SaveProgress PictureProgress(const ui::WindowRef& w, const Text& word,
                                        const std::shared_ptr<std::atomic<bool>>& alive) {
        SaveProgress p;
        const ui::ControlRef label = w[kProgress];
        p.files = [label, word, alive](int done, int total) {
            label.SetText(T("正在下载") + word + T(" ") + ValueToText(done) + T("/") + ValueToText(total));
            return alive->load();
        };
        p.bytes = [alive](std::int64_t, std::int64_t) { return alive->load(); };
        return p;
    }

    static void RunPictures(const ui::WindowRef& w, const Flavour& f, bool colours, Result& result,
                            const std::shared_ptr<std::atomic<bool>>& alive) {
        const Text link = PastedLink(w);
        ComHttpRequestOptions request;
        const Text page = BytesToText(SendComHttpRequest(link, request));
        if (!alive->load()) return;
        w[kPageBox].SetText(page);
        if (page.empty() || request.status < 200 || request.status >= 300) {
            result.unreadPage = link;
            return;
        }
        const Text title = PageTitle(page, T(f.titlePattern));
        if (f.kind == Kind::MainImages) {
            const std::vector<Text> mains = PictureAddresses(page, T(f.mainPattern), T("https:"));
            ShowRows(w[kMainList], mains);
            std::vector<Text> swatches;
            if (colours) ShowRows(w[kColourList], swatches = PictureAddresses(page, T(f.colourPattern), T("https:")));
            result.Add(SavePictureList(title, T("宝贝主图"), mains, PictureProgress(w, T("宝贝主图"), alive)));
            if (colours && alive->load())
                result.Add(SavePictureList(title, T("宝贝颜色图"), swatches, PictureProgress(w, T("宝贝颜色图"), alive)));
            return;
        }
        // A detail page: the description's address stands in the item page.
        Text address;
        if (f.tmall) {
            address = T("http:") + ExtractBetween(page, T("\"httpsDescUrl\":\""), T("\","));
            w["编辑框4"].SetText(address);
        } else {
            // A host and path without a scheme, requested over http.
            address = ExtractBetween(page, T("' : '//"), T("',"));
            if (!address.empty() && !IsWebAddress(address)) address = T("http://") + address;
        }
        const Text description = FetchText(address);
        if (!alive->load()) return;
        w["编辑框3"].SetText(description);
        const std::vector<Text> pictures = PictureAddresses(description, T("src=\"(.*?)\""), Text());
        ShowRows(w[kMainList], pictures);
        result.Add(SavePictureList(title, T("宝贝详情页"), pictures, PictureProgress(w, T("宝贝详情页"), alive)));
    }

    static void RunVideo(const ui::WindowRef& w, const Flavour& f, Result& result,
                         const std::shared_ptr<std::atomic<bool>>& alive) {
        result.pictures = false;
        const Text link = PastedLink(w);
        WinHttpRequestOptions request;
        const Text page = SendWinHttpRequest(link, request);
        if (!alive->load()) return;
        if (page.empty() || request.status.bytes().rfind("2", 0) != 0) {
            result.unreadPage = link;
            return;
        }
        const Text address = VideoAddress(f.video, page, [&alive](const Text& a) {
            return alive->load() ? SendWinHttpRequest(a) : Text();
        });
        if (!alive->load()) return;
        SaveProgress p;
        const ui::ControlRef label = w[kProgress];
        // The label changes once per percent (or per 256 KiB when the length is unknown).
        auto last = std::make_shared<std::int64_t>(-1);
        p.bytes = [label, alive, last](std::int64_t received, std::int64_t total) {
            const std::int64_t step = total > 0 ? received * 100 / total : received / (256 * 1024);
            if (step != *last) {
                *last = step;
                Text shown = T("正在下载视频 ") + ValueToText(received);
                if (total > 0) shown += T(" / ") + ValueToText(total);
                label.SetText(shown + T(" 字节"));
            }
            return alive->load();
        };
        label.SetText(T("正在下载视频…"));
        result.Add(SaveVideo(address, T(f.videoFile), p));
    }

    // On the UI thread once the worker has ended.
    void Finish() {
        busy_ = false;
        const std::shared_ptr<Result> r = std::move(result_);
        if (!r || !alive_->load()) return;
        Text message;
        Text details;
        if (r->unreadPage) {
            // Nothing was looked for: no count, but the address that could not be read.
            message = T("未能读取宝贝页面：");
            details = r->unreadPage->empty() ? T("（空地址）") : *r->unreadPage;
        } else if (r->pictures) {
            message = T("已保存") + ValueToText(r->saved) + T("张图片");
            if (!r->failed.empty()) message += T("，") + ValueToText(static_cast<int>(r->failed.size())) + T("张失败");
        } else {
            message = r->saved > 0 ? T("视频已保存到桌面") : T("视频下载失败");
        }
        for (const Text& a : r->failed) details += (details.empty() ? Text() : T("\r\n")) + (a.empty() ? T("（空地址）") : a);
        SetField(kProgress, r->unreadPage ? T("未能读取宝贝页面") : message);
        ShowCollectedNotice(message, details);
        if (f_.kind != Kind::Video) {
            List(kMainList).ClearRows();
            if (f_.kind == Kind::MainImages) List(kColourList).ClearRows();
        }
    }

    const Flavour& f_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<Result> result_;
    bool busy_ = false;
    std::unique_ptr<PageScroller> ownScroller_;
    PageScroller* scroller_ = nullptr;
};

}  // namespace

Text PageTitle(const Text& page, const Text& pattern) {
    RegexMatcher m;
    m.Execute(pattern, page);
    const int n = m.MatchCount();
    return n > 0 ? m.SubMatchText(n, 1) : Text();
}

std::vector<Text> PictureAddresses(const Text& page, const Text& pattern, const Text& prefix) {
    RegexMatcher m;
    m.Execute(pattern, page);
    std::vector<Text> out;
    for (int i = 1; i <= m.MatchCount(); ++i) out.push_back(prefix + m.SubMatchText(i, 1));
    return out;
}

Text VideoAddress(VideoKind kind, const Text& page, const std::function<Text(const Text&)>& fetch) {
    const Text host = GetSetting("CloudVideoHost");
    auto cloud = [&](const Text& player, const char* idMarker, const char* segment) {
        const Text user = ExtractBetween(player, T("u/"), T("/p"));
        const Text id = ExtractBetween(player, T(idMarker), T(".swf"));
        return T("http://") + host + T("/play/u/") + user + T(segment) + id + T(".mp4");
    };
    switch (kind) {
        case VideoKind::TaobaoMain: {
            const Text alternate = ExtractBetween(page, T("zh-Hant\" href=\""), T("\" />"));
            const Text page2 = fetch ? fetch(alternate) : Text();
            return ReplaceText(ExtractBetween(page2, T("\"contentUrl\": \""), T("\",")), T("?appKey=9999"), Text());
        }
        case VideoKind::TmallMain:
            return cloud(ExtractBetween(page, T("\"imgVedioUrl\":\""), T("\",")), "8/", "/p/1/e/6/t/8/");
        case VideoKind::TaobaoDetail:
            return T("http:") + ExtractBetween(page, T(" , valFlashUrl: \""), T("\""));
        case VideoKind::TmallDetail:
            return cloud(ExtractBetween(page, T("\"valFlashUrl\":\""), T("\"")), "3/", "/p/1/e/6/t/3/");
    }
    return Text();
}

void RegisterDownloaderWindows(std::function<PageScroller*()> scroller) {
    ScrollerSource() = std::move(scroller);
    for (const Flavour& f : kFlavours)
        ui::RegisterWindow(f.id, f.form, [&f] { return std::make_unique<DownloaderWindow>(f); });
}

}  // namespace vornel::collect
