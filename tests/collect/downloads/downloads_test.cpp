// The downloaders on the headless backend against item pages, description pages, pictures
// and videos of our own on 127.0.0.1, saving into a private desktop folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "collect/downloads/downloaders.h"
#include "collect/downloads/save.h"
#include "engine/notices.h"
#include "platform/image/image.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "platform/ui/input.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file, so a missing
// file shows up as a mismatch with the expected bytes and not as an error of its own. Binary mode
// keeps the picture bytes as they were written.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file and folder under `root` as "relative/path" -> bytes ("/" for a folder).
std::map<std::string, std::string> Tree(const fs::path& root) {
    // The whole tree is compared as one map, so an extra file or folder fails a test just as a
    // missing one does. The map sorts by path, which makes the order in which the directory is
    // read irrelevant.
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        // The link is asked about first because is_directory() follows links: a link to a folder
        // would otherwise be noted as a plain folder. The iterator itself does not walk into
        // linked folders by default.
        if (it->is_symlink()) {
            out[rel] = "->" + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            out[rel] = "/";
        } else {
            out[rel] = Slurp(it->path());
        }
    }
    return out;
}

// The pictures are just a leading signature and some text, nothing that decodes. Their contents
// differ from one another, so a comparison of bytes also tells which picture landed in which file.
const std::string kJpg = "\xFF\xD8\xFF\xE0 a jpeg picture";
const std::string kPng = "\x89PNG\r\n\x1A\n a png picture";
const std::string kSwatch = "\xFF\xD8\xFF swatch";

class DownloadsTest : public ::testing::Test {
protected:
    DownloadsTest() {
        // getenv() returns a pointer into the environment that the setenv() below may invalidate,
        // so the value is copied into savedConfig_ before anything is changed.
        const char* config = std::getenv("XDG_CONFIG_HOME");
        if (config) savedConfig_ = config;
        fs::create_directories(dir.root() / "cfg");
        desktop = dir.root() / "desk";
        fs::create_directories(desktop);
        // The desktop folder is made first and then named here by its absolute path, in the form
        // xdg-user-dirs uses. A test can rewrite this file later to move the desktop.
        std::ofstream(dir.root() / "cfg" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"" << desktop.string() << "\"\n";
        ::setenv("XDG_CONFIG_HOME", (dir.root() / "cfg").c_str(), 1);
        // The pictures are https (the windows put "https:" in front of "//host/path").
        EXPECT_TRUE(MakeTestCertificate(dir.root()));
        // The server is held by pointer because it needs the certificate and key files, which
        // exist only after MakeTestCertificate() has run in the constructor body.
        tls = std::make_unique<LoopbackServer>((dir.root() / "cert.pem").string(), (dir.root() / "key.pem").string());
        // The generated certificate is named as its own authority; without it the https client
        // would have no reason to accept the loopback server and the picture downloads would fail.
        SetSettingForTests("HttpCaFile", T((dir.root() / "cert.pem").string()));
        collect::RegisterDownloaderWindows();
        RegisterNoticeWindows();
        // Both lists grow by one for each notice, with an empty string where the detail box is
        // hidden, so notices[i] and details[i] belong to the same notice.
        driver.WhenModal(kCollectedNotice, [this](const ui::WindowRef& n) {
            notices.push_back(n["透明标签2"].Text().ToUtf8());
            details.push_back(n["编辑框1"].Visible() ? n["编辑框1"].Text().ToUtf8() : std::string());
        });
    }
    // The settings and the environment belong to the process and not to this object, so they are
    // put back for the tests that follow. CloudVideoHost is cleared here too, which is why the
    // fixture's tests can set it and leave it.
    ~DownloadsTest() override {
        SetSettingForTests("HttpCaFile", std::nullopt);
        SetSettingForTests("CloudVideoHost", std::nullopt);
        if (savedConfig_.empty()) ::unsetenv("XDG_CONFIG_HOME"); else ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
    }
    // The tests build any page that holds Pic() or Url() addresses after this call, since those
    // addresses carry the servers' ports. A failed ASSERT here leaves only this helper; the
    // calling test goes on.
    void Start() {
        ASSERT_TRUE(plain.Start());
        ASSERT_TRUE(tls->Start());
    }
    // "//127.0.0.1:<tls port>" + path: a picture address as the item pages write it.
    std::string Pic(const std::string& path) const { return "//127.0.0.1:" + std::to_string(tls->port()) + path; }
    // Types the link and presses the window's download button, then lets the worker end.
    void Download(const ui::WindowRef& w, const std::string& link, const char* button = "按钮2") {
        // The picture windows have their download button at 按钮2, the video windows at 按钮1, which
        // their tests pass in. The worker is joined before the events are processed, so that what
        // it handed to the window, the notice included, has been dealt with when the caller looks
        // at the results.
        w["编辑框1"].SetText(T(link));
        ASSERT_TRUE(driver.Click(w[button]));
        ASSERT_TRUE(driver.JoinWorkers());
        driver.ProcessEvents();
    }

    // Members are destroyed in reverse order, so the driver goes before the servers, and the
    // servers before the folder that holds their certificate and the desktop. Keep the folder
    // first.
    TempDataDir dir;
    fs::path desktop;
    LoopbackServer plain;
    std::unique_ptr<LoopbackServer> tls;
    headless::Driver driver;
    std::vector<std::string> notices, details;

private:
    // Empty stands for a variable that was unset as well as one that was set to nothing; the
    // destructor unsets it in both cases, which the XDG rules treat alike.
    std::string savedConfig_;
};

// The rule seen in the table: slashes, backslashes, asterisks and control characters are dropped,
// not replaced, and a name made of dots alone becomes empty. So "../../x" loses its two slashes
// and stays as the harmless-looking single name "....x", while ".." gives no folder name. Titles
// with a NUL are built with an explicit length, as a plain literal would end at the NUL.
TEST(DownloadNames, TitlesBecomeFolderNamesInsideTheDesktop) {
    const struct {
        std::string title;  // GBK bytes
        std::string folder;
    } cases[] = {
        {T("连衣裙 A/B").bytes(), "连衣裙 AB"},
        {T("a*b\\c/d").bytes(), "abcd"},
        {"../../x", "....x"},
        {"..", ""},
        {"...", ""},
        {".", ""},
        {"", ""},
        {std::string("a\x01" "b\x7F" "c\tx", 8), "abcx"},
        {std::string("a\0b", 3), "ab"},
        {std::string("bad\x81", 4), "bad\xEF\xBF\xBD"},  // a lead byte without its trail byte
        {T("\xE8\xA3\x99\\").bytes(), "裙"},               // a trail byte 0x5C is no backslash
    };
    for (const auto& c : cases) EXPECT_EQ(collect::SafeFolderName(Text(c.title)), c.folder) << c.title;

    // At most 255 bytes, cut before a character that would not fit whole.
    std::string longTitle;
    // One such character is 2 bytes in GBK and 3 in UTF-8: the title is 200 bytes going in, under
    // the limit, but would be 300 as a folder name. The limit therefore has to be applied to the
    // UTF-8 form.
    for (int i = 0; i < 100; ++i) longTitle += T("裙").bytes();
    const std::string cut = collect::SafeFolderName(Text(longTitle));
    EXPECT_EQ(cut.size(), 255u);  // 85 characters of 3 bytes
    EXPECT_EQ(cut.substr(0, 3), "裙");
    // 1 byte for the "a" and 84 characters of 3 bytes make 253; an 85th character would end at
    // 256, past the limit, so it is left out whole.
    EXPECT_EQ(collect::SafeFolderName(Text("a" + longTitle)).size(), 253u);

    // The extension is simply the last four characters, dot or no dot: "a.jpeg" gives "jpeg". An
    // address shorter than that is taken whole ("ab"). If a slash or backslash falls within the
    // four, as in "/a/b", the result is empty, because it would otherwise put a separator into the
    // file name.
    const struct {
        const char* address;
        std::string extension;
    } ends[] = {
        {"https://h/p/a.jpg", ".jpg"}, {"https://h/p/a.png", ".png"}, {"https://h/p/a.jpeg", "jpeg"},
        {"https://h/a/b", ""},          {"https://h/x\\y", ""},         {"ab", "ab"},
    };
    for (const auto& e : ends) EXPECT_EQ(collect::SafeExtension(T(e.address)), e.extension) << e.address;
    // A NUL among the last four characters empties the extension as a separator does.
    EXPECT_EQ(collect::SafeExtension(Text(std::string("ab\0c", 4))), "");
}

TEST(DownloadNames, VideoAddressesCutUserAndIdAsTheRulesSay) {
    // The last argument of VideoAddress fetches a further page. The kinds tried with this one find
    // their address in the item page itself, so an empty answer does for them.
    const auto none = [](const Text&) { return Text(); };
    SetSettingForTests("CloudVideoHost", T("cv.example"));
    // From ".../u/123/p/1/e/6/t/8/456.swf" the user 123 and the id 456 are cut out and set into a
    // fixed path on the configured host, with .mp4 in place of .swf. The host of the page's own
    // address (p) is dropped.
    EXPECT_EQ(collect::VideoAddress(collect::VideoKind::TmallMain,
                                    T("x\"imgVedioUrl\":\"http://p/u/123/p/1/e/6/t/8/456.swf\",y"), none).ToUtf8(),
              "http://cv.example/play/u/123/p/1/e/6/t/8/456.mp4");
    // A user part holding "8/": the id starts after the first "8/" of the whole address.
    EXPECT_EQ(collect::VideoAddress(collect::VideoKind::TmallMain,
                                    T("\"imgVedioUrl\":\"http://p/u/98/p/1/e/6/t/8/456.swf\","), none).ToUtf8(),
              "http://cv.example/play/u/98/p/1/e/6/t/8/p/1/e/6/t/8/456.mp4");
    // The detail kind reads the valFlashUrl marker instead of imgVedioUrl, and its path has t/3
    // where the main video's has t/8.
    EXPECT_EQ(collect::VideoAddress(collect::VideoKind::TmallDetail,
                                    T("\"valFlashUrl\":\"http://p/u/77/p/1/e/6/t/3/901.swf\""), none).ToUtf8(),
              "http://cv.example/play/u/77/p/1/e/6/t/3/901.mp4");
    // The Taobao detail address is used as the page gives it, with no user or id cut from it;
    // "http:" is put in front of the scheme-less "//v.host/d.mp4".
    EXPECT_EQ(collect::VideoAddress(collect::VideoKind::TaobaoDetail, T("var a = 1 , valFlashUrl: \"//v.host/d.mp4\""), none).ToUtf8(),
              "http://v.host/d.mp4");
    // Without the marker the cut is empty but the prefix is still added. The result is "http:" and
    // not an empty text, so a caller cannot test for emptiness to learn that the page has no
    // video.
    EXPECT_EQ(collect::VideoAddress(collect::VideoKind::TaobaoDetail, T("no marker"), none).ToUtf8(), "http:");
    Text asked;
    // This one notes the address it was asked for, so that the test can check which link of the
    // item page was followed, and answers with a page naming the video.
    const auto second = [&](const Text& a) {
        asked = a;
        return T("{\"contentUrl\": \"http://v.host/m.mp4?appKey=9999&x=1?appKey=9999\",");
    };
    // The Taobao main video takes two steps: the href of the zh-Hant link is fetched, then
    // contentUrl is read from that answer. Both occurrences of "?appKey=9999" are taken out,
    // wherever they stand, so "m.mp4?appKey=9999&x=1?appKey=9999" becomes "m.mp4&x=1".
    EXPECT_EQ(collect::VideoAddress(collect::VideoKind::TaobaoMain,
                                    T("<link hreflang=\"zh-Hant\" href=\"http://tw.host/item\" />"), second).ToUtf8(),
              "http://v.host/m.mp4&x=1");
    EXPECT_EQ(asked.ToUtf8(), "http://tw.host/item");
    // This test has no fixture to clear the setting, so it does so itself; otherwise the host
    // would carry over into later tests.
    SetSettingForTests("CloudVideoHost", std::nullopt);
}

TEST_F(DownloadsTest, MainPicturesAndSwatchesGoIntoTheItemFolderAndFailuresAreCounted) {
    tls->Reply("/p/a.jpg", 200, kJpg, "image/jpeg");
    tls->Reply("/p/b.png", 200, kPng, "image/png");
    // An error status that still has a body: the HTML must be counted as a failure and not be
    // saved under a picture's name.
    tls->Reply("/p/err.jpg", 500, "<html><body>error</body></html>", "text/html");
    tls->Reply("/p/s1.jpg", 200, kSwatch, "image/jpeg");
    Start();
    // The page shows thumbnails, whose addresses are the full picture's plus a size such as
    // "_50x50.jpg". The downloader has to cut that off, since the server knows "/p/a.jpg" and not
    // the thumbnail address. Of the four main pictures, "/p/missing.jpg" has no reply set and
    // "/p/err.jpg" answers 500.
    const std::string page = "<html><h3 class=\"tb-main-title\" data-title=\"连衣裙 A/B\">\n"
                             "<img data-src=\"" + Pic("/p/a.jpg") + "_50x50.jpg\" />\n"
                             "<img data-src=\"" + Pic("/p/b.png") + "_50x50.jpg\" />\n"
                             "<img data-src=\"" + Pic("/p/missing.jpg") + "_50x50.jpg\" />\n"
                             "<img data-src=\"" + Pic("/p/err.jpg") + "_50x50.jpg\" />\n"
                             "<a href=\"javascript:;\" style=\"background:url(" + Pic("/p/s1.jpg") + "_30x30.jpg) center no-repeat;\">";
    plain.Reply("/item", 200, T(page).bytes(), "text/html");
    const ui::WindowRef w = driver.Load(collect::kTaobaoMainImageDownloader);
    EXPECT_EQ(w.Self().Text().ToUtf8(), "【Vornel】淘宝主图下载");
    // Ticking this box asks for the colour pictures as well; they go into a folder of their own,
    // numbered from 1 again.
    ASSERT_TRUE(driver.Click(w["选择框1"]));
    Download(w, plain.Url("/item"));

    // The number in a file name is the picture's place on the page, and the extension comes from
    // its address, so the second file ends in .png. The third and fourth pictures failed and leave
    // neither a file nor an empty placeholder.
    EXPECT_EQ(Tree(desktop), (std::map<std::string, std::string>{
                                 {"连衣裙 AB", "/"},
                                 {"连衣裙 AB/宝贝主图", "/"},
                                 {"连衣裙 AB/宝贝主图/宝贝主图1.jpg", kJpg},
                                 {"连衣裙 AB/宝贝主图/宝贝主图2.png", kPng},
                                 {"连衣裙 AB/宝贝颜色图", "/"},
                                 {"连衣裙 AB/宝贝颜色图/宝贝颜色图1.jpg", kSwatch},
                             }));
    // Main and colour pictures share one count: two main pictures and one swatch saved, two main
    // pictures failed.
    EXPECT_EQ(notices, std::vector<std::string>{"已保存3张图片，2张失败"});
    ASSERT_EQ(details.size(), 1u);
    // The failed addresses stand in page order, one a line with CR LF between them, in the full
    // form that was requested: with "https:" in front and the thumbnail size gone.
    EXPECT_EQ(details[0], "https:" + Pic("/p/missing.jpg") + "\r\nhttps:" + Pic("/p/err.jpg"));
    EXPECT_EQ(w["透明标签3"].Text().ToUtf8(), "已保存3张图片，2张失败");
    EXPECT_EQ(w["超级列表框1"].RowCount(), 0);  // emptied once the notice closed
    EXPECT_EQ(w["编辑框2"].Text().ToUtf8(), page);

    // Again, with the first picture now failing: the earlier file stays as it was.
    tls->Stop();
    // Just the picture server is stopped. The item page can still be read, so the outcome is a
    // count of failures and not the notice about an unreadable page.
    Download(w, plain.Url("/item"));
    EXPECT_EQ(Slurp(desktop / "连衣裙 AB/宝贝主图/宝贝主图1.jpg"), kJpg);
    // Four main pictures and one swatch make the five failures; the files already on disk from the
    // first run are not counted as saved.
    EXPECT_EQ(notices.back(), "已保存0张图片，5张失败");
}

TEST_F(DownloadsTest, TmallPatternsAPageWithoutTitleAndTitlesThatClimbStayOnTheDesktop) {
    tls->Reply("/t/a.jpg", 200, kJpg, "image/jpeg");
    Start();
    // Tmall pages mark their thumbnails differently: an src attribute and a "_60x60q90.jpg"
    // ending. This page has no title at all.
    plain.Reply("/untitled", 200, "<img src=\"" + Pic("/t/a.jpg") + "_60x60q90.jpg\" />", "text/html");
    plain.Reply("/climb", 200, "\"title\":\"../../x\",<img src=\"" + Pic("/t/a.jpg") + "_60x60q90.jpg\" />", "text/html");
    const ui::WindowRef w = driver.Load(collect::kTmallMainImageDownloader);
    Download(w, plain.Url("/untitled"));
    Download(w, plain.Url("/climb"));
    // Without a title there is no item folder, and the picture folder stands directly on the
    // desktop. The climbing title loses its slashes and becomes one ordinary folder name.
    EXPECT_EQ(Tree(desktop), (std::map<std::string, std::string>{
                                 {"宝贝主图", "/"},
                                 {"宝贝主图/宝贝主图1.jpg", kJpg},
                                 {"....x", "/"},
                                 {"....x/宝贝主图", "/"},
                                 {"....x/宝贝主图/宝贝主图1.jpg", kJpg},
                             }));
    EXPECT_EQ(notices, (std::vector<std::string>{"已保存1张图片", "已保存1张图片"}));
    // Tree() sees nothing above the desktop, so the place beside it is looked at separately.
    EXPECT_FALSE(fs::exists(dir.root() / "x"));
}

TEST_F(DownloadsTest, APlantedLinkAtTheTargetIsNotFollowed) {
    tls->Reply("/t/a.jpg", 200, kJpg, "image/jpeg");
    Start();
    plain.Reply("/item", 200, "\"title\":\"T\",<img src=\"" + Pic("/t/a.jpg") + "_60x60q90.jpg\" />", "text/html");
    const fs::path outside = dir.root() / "outside.txt";
    std::ofstream(outside) << "keep";
    // The folders exist beforehand, with a link at exactly the name the first picture would get.
    // Were the link followed, the picture's bytes would replace "keep" in the file it points to.
    fs::create_directories(desktop / "T" / "宝贝主图");
    fs::create_symlink(outside, desktop / "T" / "宝贝主图" / "宝贝主图1.jpg");
    // A linked item folder is not entered either.
    fs::create_directories(dir.root() / "elsewhere");
    // Here the link takes the place of the whole item folder: the title "L" gives the folder name
    // "L", which already leads out of the desktop.
    fs::create_symlink(dir.root() / "elsewhere", desktop / "L");
    plain.Reply("/linked", 200, "\"title\":\"L\",<img src=\"" + Pic("/t/a.jpg") + "_60x60q90.jpg\" />", "text/html");

    const ui::WindowRef w = driver.Load(collect::kTmallMainImageDownloader);
    Download(w, plain.Url("/item"));
    Download(w, plain.Url("/linked"));
    EXPECT_EQ(Slurp(outside), "keep");
    // The link is left as it was, neither written through nor replaced by the picture.
    EXPECT_TRUE(fs::is_symlink(desktop / "T" / "宝贝主图" / "宝贝主图1.jpg"));
    EXPECT_TRUE(fs::is_empty(dir.root() / "elsewhere"));
    // The server delivers the picture both times; it is the save that is refused, and it is
    // counted like any other failure.
    EXPECT_EQ(notices, (std::vector<std::string>{"已保存0张图片，1张失败", "已保存0张图片，1张失败"}));
}

TEST_F(DownloadsTest, DetailCollectorsSaveTheDescriptionPicturesAndRefuseOtherSchemes) {
    tls->Reply("/d/1.jpg", 200, kJpg, "image/jpeg");
    tls->Reply("/d/2.png", 200, kPng, "image/png");
    Start();
    const std::string host = "127.0.0.1:" + std::to_string(plain.port());
    // Four sources in four forms: full https, scheme-less, a file address, and https again. The
    // second and fourth name the same picture, which shows that it is the missing scheme and not
    // the picture that makes the second fail.
    const std::string description = "<p><img src=\"https:" + Pic("/d/1.jpg") + "\"><img src=\"" + Pic("/d/2.png") +
                                    "\"><img src=\"file:///etc/hostname\"><img src=\"https:" + Pic("/d/2.png") + "\"></p>";
    plain.Reply("/desc", 200, description, "text/html");
    plain.Reply("/taobao", 200,
                T("<h3 class=\"tb-main-title\" data-title=\"详情A/B\">\n 'descUrl' : '//" + host + "/desc',").bytes(),
                "text/html");
    plain.Reply("/tmall", 200, T("{\"title\":\"天猫\",\"httpsDescUrl\":\"//" + host + "/desc\",}").bytes(), "text/html");

    const ui::WindowRef taobao = driver.Load(collect::kTaobaoDetailCollector);
    EXPECT_EQ(taobao.Self().Text().ToUtf8(), "【Vornel】淘宝详情页采集");
    EXPECT_EQ(taobao["超文本浏览框1"].Get("Address").AsText().ToUtf8(), "https://login.taobao.com/member/login.jhtml");
    Download(taobao, plain.Url("/taobao"));
    const ui::WindowRef tmall = driver.Load(collect::kTmallDetailCollector);
    EXPECT_EQ(tmall.Self().Height(), 330);
    Download(tmall, plain.Url("/tmall"));
    // The scheme-less description address gets "http:" put in front, unlike the picture addresses
    // of the main picture windows, which get "https:". That is why the plain server serves it.
    EXPECT_EQ(tmall["编辑框4"].Text().ToUtf8(), "http://" + host + "/desc");

    // The numbers 1 and 4 are the places of the pictures in the description; those that failed
    // keep theirs, so the numbering has a gap.
    EXPECT_EQ(Tree(desktop), (std::map<std::string, std::string>{
                                 {"详情AB", "/"},
                                 {"详情AB/宝贝详情页", "/"},
                                 {"详情AB/宝贝详情页/宝贝详情页1.jpg", kJpg},
                                 {"详情AB/宝贝详情页/宝贝详情页4.png", kPng},
                                 {"天猫", "/"},
                                 {"天猫/宝贝详情页", "/"},
                                 {"天猫/宝贝详情页/宝贝详情页1.jpg", kJpg},
                                 {"天猫/宝贝详情页/宝贝详情页4.png", kPng},
                             }));
    // The scheme-less source and the file address are neither fetched nor written.
    EXPECT_EQ(notices, (std::vector<std::string>{"已保存2张图片，2张失败", "已保存2张图片，2张失败"}));
    // The failed sources are listed as the description wrote them: the detail collectors add no
    // scheme to a picture's address.
    EXPECT_EQ(details[0], Pic("/d/2.png") + "\r\nfile:///etc/hostname");
}

TEST_F(DownloadsTest, EachDownloadStartOfTheLoginBoxScrollsDownThenRight) {
    headless::HeadlessBackend::Page login;
    login.html = T("<html><body>login</body></html>");
    // The page has room for both downward steps of 230 (460 in all), so the positions checked
    // below are not cut short by the end of the page. The sideways step of 9999 is larger than the
    // page's 5000.
    login.maxScrollTop = 1000;
    login.maxScrollLeft = 5000;
    // The page is set before the window is loaded, because the window goes to the login address as
    // it opens.
    driver.backend().ServePage(T("https://login.taobao.com/member/login.jhtml"), login);
    const ui::WindowRef w = driver.Load(collect::kTaobaoDetailCollector);
    ASSERT_TRUE(ui::input::BrowserEvent(w["超文本浏览框1"], ui::Ev::DownloadBegin));
    driver.Advance(500);
    ASSERT_TRUE(ui::input::BrowserEvent(w["超文本浏览框1"], ui::Ev::DownloadBegin));
    std::vector<std::pair<int, bool>> moves;
    std::vector<int> tops;
    for (const auto& s : driver.backend().scrolls()) {
        moves.emplace_back(s.delta, s.horizontal);
        tops.push_back(s.position.y);
    }
    EXPECT_EQ(moves, (std::vector<std::pair<int, bool>>{{230, false}, {9999, true}, {230, false}, {9999, true}}));
    // These are the vertical positions after the four moves: down to 230, sideways with 230
    // unchanged, down to 460, sideways again. The steps add up from one event to the next instead
    // of starting over from the top.
    EXPECT_EQ(tops, (std::vector<int>{230, 230, 460, 460}));
}

TEST_F(DownloadsTest, VideosAreSavedUnderTheirFixedNamesAndAFailureReplacesNothing) {
    Start();
    const std::string host = "127.0.0.1:" + std::to_string(plain.port());
    SetSettingForTests("CloudVideoHost", T(host));
    plain.Reply("/play/u/55/p/1/e/6/t/8/66.mp4", 200, "main-video-bytes", "video/mp4");
    plain.Reply("/play/u/55/p/1/e/6/t/3/77.mp4", 200, "detail-video-bytes", "video/mp4");
    // One page carries both markers. Which video is fetched depends on the window alone: the main
    // one gives user 55 and id 66, the detail one user 55 and id 77.
    plain.Reply("/tmall", 200,
                "{\"imgVedioUrl\":\"http://x/u/55/p/1/e/6/t/8/66.swf\",\"valFlashUrl\":\"http://x/u/55/p/1/e/6/t/3/77.swf\"}",
                "text/html");
    // This is the middle page of the Taobao chain: "/taobao" links to "/tw", which names the video
    // "/tb.mp4", with the appKey part still to be taken out.
    plain.Reply("/tw", 200, "{\"contentUrl\": \"http://" + host + "/tb.mp4?appKey=9999\",", "text/html");
    plain.Reply("/tb.mp4", 200, "taobao-main-video", "video/mp4");
    plain.Reply("/taobao", 200, "<link hreflang=\"zh-Hant\" href=\"http://" + host + "/tw\" />", "text/html");
    plain.Reply("/taobao-detail", 200, "x , valFlashUrl: \"//" + host + "/gone.mp4\"", "text/html");

    const ui::WindowRef main = driver.Load(collect::kTmallMainVideoDownloader);
    Download(main, plain.Url("/tmall"), "按钮1");
    EXPECT_EQ(Slurp(desktop / "主图视频.mp4"), "main-video-bytes");
    const ui::WindowRef detail = driver.Load(collect::kTmallDetailVideoDownloader);
    Download(detail, plain.Url("/tmall"), "按钮1");
    EXPECT_EQ(Slurp(desktop / "详情页视频.mp4"), "detail-video-bytes");
    const ui::WindowRef tbMain = driver.Load(collect::kTaobaoMainVideoDownloader);
    Download(tbMain, plain.Url("/taobao"), "按钮1");
    // The Tmall and Taobao windows save the main video under the same fixed name, with no item
    // folder, so a later download replaces the earlier file.
    EXPECT_EQ(Slurp(desktop / "主图视频.mp4"), "taobao-main-video");
    // A 404 video: the earlier file stays.
    const ui::WindowRef tbDetail = driver.Load(collect::kTaobaoDetailVideoDownloader);
    Download(tbDetail, plain.Url("/taobao-detail"), "按钮1");
    EXPECT_EQ(Slurp(desktop / "详情页视频.mp4"), "detail-video-bytes");
    EXPECT_EQ(notices, (std::vector<std::string>{"视频已保存到桌面", "视频已保存到桌面", "视频已保存到桌面", "视频下载失败"}));
    // Four downloads leave two files: one main and one detail video. A part file left by the
    // failed download would make it three.
    EXPECT_EQ(Tree(desktop).size(), 2u);  // no temporary file left

    // Ctrl+A selects the link, a double-click clears it.
    ASSERT_TRUE(driver.DoubleClick(tbDetail["编辑框1"]));
    EXPECT_TRUE(tbDetail["编辑框1"].Text().empty());
}

// A downloaded picture or video gets 0644 less the user's umask, as any program's new file
// does; a download again replaces the earlier file with a new one of that mode.
TEST_F(DownloadsTest, DownloadedFilesGet0644LessTheUmask) {
    tls->Reply("/t/a.jpg", 200, kJpg, "image/jpeg");
    Start();
    SetSettingForTests("CloudVideoHost", T("127.0.0.1:" + std::to_string(plain.port())));
    plain.Reply("/item", 200, "\"title\":\"T\",<img src=\"" + Pic("/t/a.jpg") + "_60x60q90.jpg\" />", "text/html");
    plain.Reply("/video-item", 200, "{\"imgVedioUrl\":\"http://x/u/55/p/1/e/6/t/8/66.swf\",}", "text/html");
    plain.Reply("/play/u/55/p/1/e/6/t/8/66.mp4", 200, "main-video-bytes", "video/mp4");
    const ui::WindowRef pictures = driver.Load(collect::kTmallMainImageDownloader);
    const ui::WindowRef video = driver.Load(collect::kTmallMainVideoDownloader);
    // The result for a file that cannot be read lies outside 07777, so it can never equal an
    // expected mode, and a missing file fails the comparison.
    const auto modeOf = [](const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 01000000;
    };
    // The expected mode is 0644 with the umask's bits taken out: 0644 less 027 is 0640. The last
    // case, with no umask, shows that 0644 is the most a file gets.
    const struct {
        mode_t umask;
        mode_t mode;
    } kCases[] = {{077, 0600}, {022, 0644}, {027, 0640}, {0, 0644}};
    // All rounds save to the same names. A umask acts only when a file is created, so the change
    // from 0600 to 0644 in the second round shows that the old file was replaced and not written
    // into.
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "umask 0" << std::oct << c.umask);
        // The umask belongs to the whole process, so it also holds for the worker that saves. A
        // failed ASSERT inside Download() returns only from Download(), so the umask is still put
        // back below.
        const mode_t before = ::umask(c.umask);
        Download(pictures, plain.Url("/item"));
        Download(video, plain.Url("/video-item"), "按钮1");
        ::umask(before);
        EXPECT_EQ(modeOf(desktop / "T" / "宝贝主图" / "宝贝主图1.jpg"), c.mode);
        EXPECT_EQ(modeOf(desktop / "主图视频.mp4"), c.mode);
    }
    EXPECT_EQ(Slurp(desktop / "主图视频.mp4"), "main-video-bytes");
}

TEST_F(DownloadsTest, ADesktopNamedBeyondGbkOrWithABackslashGetsTheSave) {
    // A Korean desktop, and a desktop whose name holds a backslash: the video lands in the
    // very folder, not in one the name was turned into.
    Start();
    SetSettingForTests("CloudVideoHost", T("127.0.0.1:" + std::to_string(plain.port())));
    plain.Reply("/play/u/55/p/1/e/6/t/8/66.mp4", 200, "main-video-bytes", "video/mp4");
    plain.Reply("/tmall", 200, "{\"imgVedioUrl\":\"http://x/u/55/p/1/e/6/t/8/66.swf\",}", "text/html");
    // "D\\1" in the source is the folder name D\1: one folder whose name holds a backslash, not a
    // folder 1 inside D.
    for (const std::string name : {"바탕 화면", "D\\1"}) {
        SCOPED_TRACE(name);
        const fs::path own = dir.root() / name;
        fs::create_directories(own);
        std::string quoted;  // a backslash in a user-dirs.dirs value is written escaped
        for (const char c : own.string()) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
        // Rewriting the file moves the desktop for this round; the download below has to use the
        // new value, not the folder the fixture named at the start.
        std::ofstream(dir.root() / "cfg" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"" << quoted << "\"\n";
        const ui::WindowRef w = driver.Load(collect::kTmallMainVideoDownloader);
        Download(w, plain.Url("/tmall"), "按钮1");
        EXPECT_EQ(Slurp(own / "主图视频.mp4"), "main-video-bytes");
        ui::UnloadWindow(w, true);
    }
    // Nothing may fall back to the fixture's desktop; the line after rules out the path that a
    // backslash turned into a separator would give.
    EXPECT_TRUE(Tree(desktop).empty());
    EXPECT_FALSE(fs::exists(dir.root() / "D" / "1"));
}

TEST_F(DownloadsTest, ClosingTheWindowCancelsAndLeavesNothingHalfWritten) {
    // The delay keeps the worker busy with the first picture while the test presses the button
    // again and closes the window.
    tls->Slow("/slow.jpg", std::chrono::milliseconds(400), kJpg);
    Start();
    plain.Reply("/item", 200, "\"title\":\"S\",<img src=\"" + Pic("/slow.jpg") + "_60x60q90.jpg\" /><img src=\"" +
                                  Pic("/slow.jpg") + "_60x60q90.jpg\" />", "text/html");
    const ui::WindowRef w = driver.Load(collect::kTmallMainImageDownloader);
    // Download() cannot be used here: it waits for the worker to end, and the window has to be
    // closed while the worker is still running.
    ASSERT_TRUE(driver.Paste(w["编辑框1"], plain.Url("/item")));
    ASSERT_TRUE(driver.Click(w["按钮2"]));
    // The window answers while the worker fetches: a second press is ignored.
    ASSERT_TRUE(driver.Click(w["按钮2"]));
    ASSERT_TRUE(driver.Close(w));
    ASSERT_TRUE(driver.JoinWorkers());
    driver.ProcessEvents();
    // A cancelled download reports nothing, neither a count nor a failure, since its window is
    // gone.
    EXPECT_TRUE(notices.empty());
    for (const auto& [path, content] : Tree(desktop)) EXPECT_EQ(content, "/") << path;  // folders at most
    // The page names two pictures. One request may already be under way at the close, or none; a
    // second would mean that the worker went on after it, or that the second press started another
    // download.
    EXPECT_LE(tls->Requests().size(), 1u);
}

TEST_F(DownloadsTest, TheWindowShowsHowManyPicturesAreDoneWhileItDownloads) {
    tls->Reply("/p/1.jpg", 200, kJpg, "image/jpeg");
    // The second picture waits until the test has seen the progress. Its gate is shared with
    // the handler, which may outlive this test's locals when the test stops short.
    struct Gate {
        std::mutex m;
        std::condition_variable cv;
        bool release = false;
    };
    // The handler holds its own share of the gate by capturing the pointer by value, so the gate
    // lives as long as either side needs it.
    const auto gate = std::make_shared<Gate>();
    tls->server().Get("/p/2.jpg", [gate](const httplib::Request&, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(gate->m);
        // The limit of 10 seconds lets the server's thread end even if the test never opens the
        // gate. The condition is checked under the lock before waiting, so an early release is not
        // missed and a spurious wake-up does not let the picture through.
        gate->cv.wait_for(lock, std::chrono::seconds(10), [&] { return gate->release; });
        res.set_content(kJpg, "image/jpeg");
    });
    Start();
    plain.Reply("/item", 200, "\"title\":\"P\",<img src=\"" + Pic("/p/1.jpg") + "_60x60q90.jpg\" /><img src=\"" +
                                  Pic("/p/2.jpg") + "_60x60q90.jpg\" />", "text/html");
    const ui::WindowRef w = driver.Load(collect::kTmallMainImageDownloader);
    w["编辑框1"].SetText(T(plain.Url("/item")));
    ASSERT_TRUE(driver.Click(w["按钮2"]));
    std::string shown;
    // The label changes only when the window's events are processed, so the test polls: up to 2000
    // rounds of 5 ms, at least 10 seconds. The text "1/2" means one picture done of two, and it
    // holds still because the second is kept back.
    for (int i = 0; i < 2000 && shown != "正在下载宝贝主图 1/2"; ++i) {
        driver.ProcessEvents();
        shown = w["透明标签3"].Text().ToUtf8();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(shown, "正在下载宝贝主图 1/2");
    EXPECT_TRUE(notices.empty());
    {
        // The flag is set under the lock that the handler waits with, so the change cannot slip in
        // between its check and its sleep. The notification follows once the lock is free.
        std::lock_guard<std::mutex> lock(gate->m);
        gate->release = true;
    }
    gate->cv.notify_all();
    ASSERT_TRUE(driver.JoinWorkers());
    driver.ProcessEvents();
    EXPECT_EQ(notices, std::vector<std::string>{"已保存2张图片"});
    tls->Stop();
}

// An item page that cannot be read (no answer, an error status, an empty link): the notice
// says so and names the address instead of counting pictures, and nothing is saved.
TEST_F(DownloadsTest, AnItemPageThatCannotBeReadIsNamedInsteadOfACount) {
    Start();
    plain.Reply("/gone", 404, "<html>not here</html>", "text/html");
    // Nothing listens on this port, so the connection is refused: the case of no answer at all,
    // beside the 404 and the empty link.
    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/item";
    const struct {
        const char* window;
        const char* button;
        std::string link, named;
    } cases[] = {
        {collect::kTaobaoMainImageDownloader, "按钮2", refused, refused},
        {collect::kTmallDetailCollector, "按钮2", plain.Url("/gone"), plain.Url("/gone")},
        {collect::kTaobaoDetailVideoDownloader, "按钮1", refused, refused},
        {collect::kTmallMainVideoDownloader, "按钮1", plain.Url("/gone"), plain.Url("/gone")},
        {collect::kTmallMainImageDownloader, "按钮2", "  ", "（空地址）"},
    };
    // The windows differ in kind, pictures, details and videos, yet share this one outcome. The
    // lists are emptied for each case so that they hold its notice alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window + std::string(" ") + c.link);
        notices.clear();
        details.clear();
        const ui::WindowRef w = driver.Load(c.window);
        Download(w, c.link, c.button);
        EXPECT_EQ(notices, std::vector<std::string>{"未能读取宝贝页面："});
        // The address is named in the detail box, which is why the message ends in a colon. A link
        // of blanks alone has nothing to name, so "（空地址）" takes its place.
        EXPECT_EQ(details, std::vector<std::string>{c.named});
        EXPECT_EQ(w["透明标签3"].Text().ToUtf8(), "未能读取宝贝页面");
        driver.Close(w);
    }
    // Not even a folder is made: the page has to be read before anything is created on the
    // desktop.
    EXPECT_TRUE(Tree(desktop).empty());
}

// The failed pictures are listed one a line in a box that the notice grows to hold, under
// the message and above "确认".
TEST_F(DownloadsTest, TheFailedPicturesAreListedOneALineInABoxUnderTheMessage) {
    Start();
    // Neither picture has a reply set on the TLS server, so both fail and the box has two lines to
    // show.
    plain.Reply("/item", 200, "\"title\":\"F\",<img src=\"" + Pic("/a.jpg") + "_60x60q90.jpg\" /><img src=\"" +
                                  Pic("/b.jpg") + "_60x60q90.jpg\" />", "text/html");
    // This handler takes the place of the fixture's for the same notice, as the single entry
    // expected below shows, so it has to fill both lists itself. The layout is checked in here
    // because the notice is open at this time.
    driver.WhenModal(kCollectedNotice, [&](const ui::WindowRef& n) {
        notices.push_back(n["透明标签2"].Text().ToUtf8());
        details.push_back(n["编辑框1"].Text().ToUtf8());
        const ui::ControlRef box = n["编辑框1"];
        EXPECT_TRUE(box.Visible());
        EXPECT_TRUE(box.Get("ReadOnly").AsBool());
        EXPECT_TRUE(box.Get("MultiLine").AsBool());
        EXPECT_GE(box.Height(), 96);
        // The box starts no higher than the first row below the message: a label at top 40 with
        // height 20 covers rows 40 to 59, so 60 is the least that passes. The button under the box
        // is checked in the same way.
        EXPECT_GT(box.Top(), n["透明标签2"].Top() + n["透明标签2"].Height() - 1);
        EXPECT_GT(n["超级按钮2"].Top(), box.Top() + box.Height() - 1);
        EXPECT_LE(n["超级按钮2"].Top() + n["超级按钮2"].Height(), n.Self().Height());
        EXPECT_LE(box.Left() + box.Width(), n.Self().Width());
        // The background, frame and band included, is as high as the grown notice.
        const ImageSize grown{n.Self().Width(), n.Self().Height()};
        EXPECT_EQ(MeasureImageSize(n.Self().PictureBytes()), grown);
        EXPECT_EQ(MeasureImageSize(n["图片框2"].PictureBytes()), grown);
        EXPECT_EQ(n["图片框2"].Height(), grown.height);
    });
    const ui::WindowRef w = driver.Load(collect::kTmallMainImageDownloader);
    Download(w, plain.Url("/item"));
    EXPECT_EQ(notices, std::vector<std::string>{"已保存0张图片，2张失败"});
    EXPECT_EQ(details, std::vector<std::string>{"https:" + Pic("/a.jpg") + "\r\nhttps:" + Pic("/b.jpg")});
}

// A download whose every picture fails takes back the folders it made while they are empty;
// a folder it did not make, or one that holds anything, stays.
TEST_F(DownloadsTest, ADownloadWhoseEveryPictureFailedRemovesTheEmptyFoldersItMade) {
    tls->Reply("/ok.jpg", 200, kJpg, "image/jpeg");
    Start();
    // The second picture, "/gone.jpg", has no reply set and fails in each of these pages, so the
    // first one decides whether anything is saved.
    auto item = [&](const std::string& title, const std::string& picture) {
        return "\"title\":\"" + title + "\",<img src=\"" + Pic(picture) + "_60x60q90.jpg\" /><img src=\"" +
               Pic("/gone.jpg") + "_60x60q90.jpg\" />";
    };
    plain.Reply("/fresh", 200, item("Fresh", "/missing.jpg"), "text/html");
    plain.Reply("/kept", 200, item("Kept", "/missing.jpg"), "text/html");
    plain.Reply("/full", 200, item("Full", "/missing.jpg"), "text/html");
    plain.Reply("/half", 200, item("Half", "/ok.jpg"), "text/html");
    plain.Reply("/none", 200, "\"title\":\"None\",", "text/html");
    plain.Reply("/swatches", 200, item("Swatch", "/ok.jpg") +
                                      "<a href=\"#\" style=\"background:url(" + Pic("/gone.jpg") +
                                      "_40x40q90.jpg) center no-repeat;\">", "text/html");
    fs::create_directories(desktop / "Kept" / "宝贝主图");          // made before: stays
    fs::create_directories(desktop / "Full");
    std::ofstream(desktop / "Full" / "note.txt") << "mine";        // holds a file: stays
    const ui::WindowRef w = driver.Load(collect::kTmallMainImageDownloader);
    // The order of the links is the order of the notices checked below.
    for (const char* link : {"/fresh", "/kept", "/full", "/half", "/none"}) Download(w, plain.Url(link));
    // "Fresh" is absent altogether: its picture folder and then its item folder were empty and
    // went. In "Full" the picture folder made by the download went, while the item folder stays
    // for its note.
    EXPECT_EQ(Tree(desktop), (std::map<std::string, std::string>{
                                 {"Kept", "/"},
                                 {"Kept/宝贝主图", "/"},
                                 {"Full", "/"},
                                 {"Full/note.txt", "mine"},
                                 {"Half", "/"},
                                 {"Half/宝贝主图", "/"},
                                 {"Half/宝贝主图/宝贝主图1.jpg", kJpg},
                                 {"None", "/"},
                                 {"None/宝贝主图", "/"},  // no picture was looked for
                             }));
    // A page that names no pictures has no failures either, so its notice leaves out the failure
    // part, and its empty folders stay.
    EXPECT_EQ(notices, (std::vector<std::string>{"已保存0张图片，2张失败", "已保存0张图片，2张失败",
                                                 "已保存0张图片，2张失败", "已保存1张图片，1张失败", "已保存0张图片"}));
    // The colour pictures' folder goes on its own when they all fail; the main pictures stay.
    ASSERT_TRUE(driver.Click(w["选择框1"]));
    // The box is ticked now, so the colour picture is tried too and fails. Its folder is judged
    // apart from the main pictures' folder, which holds one saved file.
    Download(w, plain.Url("/swatches"));
    EXPECT_TRUE(fs::exists(desktop / "Swatch" / "宝贝主图" / "宝贝主图1.jpg"));
    EXPECT_FALSE(fs::exists(desktop / "Swatch" / "宝贝颜色图"));
}

// Blanks, tabs and line breaks around a pasted link are dropped before it is requested; the
// link itself is requested as it stands.
TEST_F(DownloadsTest, ThePastedLinkIsRequestedWithoutTheBlanksAroundIt) {
    tls->Reply("/p.jpg", 200, kJpg, "image/jpeg");
    Start();
    plain.Reply("/item", 200, "\"title\":\"T\",<img src=\"" + Pic("/p.jpg") + "_60x60q90.jpg\" />", "text/html");
    // The blank inside this link has to survive: trimming may touch the two ends only. The refused
    // connection makes the notice name the link, so the test can read what was left after
    // trimming.
    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/a b";
    const struct {
        const char* window;
        const char* button;
        std::string link, notice, detail;
    } cases[] = {
        {collect::kTmallMainImageDownloader, "按钮2", " " + plain.Url("/item"), "已保存1张图片", ""},
        {collect::kTmallMainImageDownloader, "按钮2", "\t" + plain.Url("/item") + "\r\n", "已保存1张图片", ""},
        {collect::kTaobaoMainVideoDownloader, "按钮1", "\t " + refused + " \n", "未能读取宝贝页面：", refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        notices.clear();
        details.clear();
        const ui::WindowRef w = driver.Load(c.window);
        Download(w, c.link, c.button);
        // The picture cases show the trimming by success: had the blanks gone into the request,
        // the page would not have been found and no picture counted.
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
        EXPECT_EQ(details, std::vector<std::string>{c.detail});
        EXPECT_EQ(w["编辑框1"].Text().ToUtf8(), c.link);  // the box keeps what was pasted
        driver.Close(w);
    }
    EXPECT_EQ(Slurp(desktop / "T" / "宝贝主图" / "宝贝主图1.jpg"), kJpg);
}

// Every Unicode blank around a pasted link goes as the ASCII ones do: the full-width space of
// a Chinese input method (GBK A1A1), and the blanks GBK lacks, which the desktop's edit box
// hands over as their numeric references ("&#160;" for U+00A0). A blank inside the link stays.
TEST_F(DownloadsTest, ThePastedLinkIsRequestedWithoutTheUnicodeBlanksAroundIt) {
    tls->Reply("/p.jpg", 200, kJpg, "image/jpeg");
    Start();
    plain.Reply("/item", 200, "\"title\":\"T\",<img src=\"" + Pic("/p.jpg") + "_60x60q90.jpg\" />", "text/html");
    const std::string item = plain.Url("/item");
    // The full-width space stands inside the link here. It is GBK A1A1, which goes out
    // percent-encoded as "%A1%A1" in the requested path. No reply is set for that path, so the
    // notice names the link.
    const std::string inner = plain.Url("/a\u3000b");
    // `requested` is the target as the server received it. It is checked apart from the notice
    // because it shows exactly which blanks were dropped and which were sent.
    const struct {
        const char* window;
        const char* button;
        std::string link, requested, notice, detail;
    } cases[] = {
        {collect::kTmallMainImageDownloader, "按钮2", "\u3000" + item, "/item", "已保存1张图片", ""},
        {collect::kTmallMainImageDownloader, "按钮2", item + "\u3000", "/item", "已保存1张图片", ""},
        {collect::kTmallMainImageDownloader, "按钮2", "\u00A0" + item + "\u00A0", "/item", "已保存1张图片", ""},
        {collect::kTmallMainImageDownloader, "按钮2", "\u3000\u00A0 \t" + item + "\r\n\u00A0\u3000", "/item",
         "已保存1张图片", ""},
        {collect::kTmallMainImageDownloader, "按钮2", "\u2003\u202F\u1680" + item + "\u205F\u2028\u0085", "/item",
         "已保存1张图片", ""},
        {collect::kTaobaoMainVideoDownloader, "按钮1", "\u00A0\u3000" + inner + "\u3000\u00A0", "/a%A1%A1b",
         "未能读取宝贝页面：", inner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        notices.clear();
        details.clear();
        // The server's list grows over all the cases, so its length now is the index of the first
        // request this case will make.
        const std::size_t before = plain.Requests().size();
        const ui::WindowRef w = driver.Load(c.window);
        const Text pasted = GbkKeepingReferences(c.link);  // as the desktop's edit box gives it
        // Download() would set the link through T(); here the text has to arrive in the box in the
        // form made above, with the references in it, so the steps are written out.
        ASSERT_TRUE(driver.Paste(w["编辑框1"], pasted));
        ASSERT_TRUE(driver.Click(w[c.button]));
        ASSERT_TRUE(driver.JoinWorkers());
        driver.ProcessEvents();
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
        EXPECT_EQ(details, std::vector<std::string>{c.detail});
        const std::vector<RecordedRequest> requests = plain.Requests();
        // The size is compared first because a case that sent nothing would otherwise read past
        // the end of the list; the text in its place then shows up in the failure message.
        EXPECT_EQ(requests.size() > before ? requests[before].target : "(nothing was requested)", c.requested);
        EXPECT_EQ(w["编辑框1"].Text(), pasted);  // the box keeps what was pasted
        driver.Close(w);
    }
}

}  // namespace
}  // namespace vornel::test
