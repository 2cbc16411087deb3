// The picture probes of both modes against a loopback server: sizes and pictures filled from
// one download, failures giving "0" and no picture, and an older, slower probe never
// overwriting a newer one.
#include <chrono>
#include <string>
#include <thread>

#include "full_screen_test_support.h"
#include "platform/image/image.h"
#include "platform/ui/resources.h"
#include "support/loopback_server.h"

namespace vornel::test {
namespace {

class FullScreenProbeTest : public FullScreenTest {
protected:
    void SetUp() override {
        small = *ui::FindResource("pictures/notice_smile.png");       // 50 x 50
        large = *ui::FindResource("pictures/notice_background.png");  // 350 x 167
        server.Reply("/small.png", 200, small, "image/png");
        server.Reply("/large.png", 200, large, "image/png");
        server.Reply("/missing.png", 404, "<html>not found</html>", "text/html");
        server.Slow("/slow.png", std::chrono::milliseconds(400), large);
        ASSERT_TRUE(server.Start());
    }
    std::string Url(const char* path) const { return server.Url(path); }
    // Waits (in real time: the server runs on its own thread) until the server has begun
    // answering request number `count` of `path`, so that a probe is known to be inside its
    // download.
    bool RequestArrived(const std::string& path, std::size_t count = 1) {
        for (int i = 0; i < 5000; ++i) {
            if (RequestsOf(path) >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::size_t RequestsOf(const std::string& path) const {
        std::size_t n = 0;
        for (const RecordedRequest& r : server.Requests()) n += r.path == path;
        return n;
    }
    // Writes the source code of "源码全屏" holding one picture.
    static Text ImgCode(const std::string& url) { return T("<p>海报</p><img src=\"" + url + "\" alt=\" 海报.jpg\"/>"); }

    Bytes small, large;
    LoopbackServer server;
};

// Both modes, in every edition: the picture field's sizes, picture box and download count.
TEST_F(FullScreenProbeTest, SizesAndPicturesOfBothModesComeFromOneDownloadEach) {
    for (const WindowOfEdition& win : kWindows) {
        SCOPED_TRACE(win.id);
        ui::WindowRef w = d.Load(win.id);
        Settle();
        const std::size_t before = server.Requests().size();
        w["编辑框4"].SetText(T(Url("/large.png")));
        w["编辑框11"].SetText(ImgCode(Url("/small.png")));
        EXPECT_EQ(d.Field(w["编辑框12"]), T(Url("/small.png")));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("350"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("167"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), large);
        EXPECT_EQ(d.Field(w["编辑框8"]), T("50"));
        EXPECT_EQ(d.Field(w["编辑框9"]), T("50"));
        EXPECT_EQ(w["图片框2"].PictureBytes(), small);
        EXPECT_EQ(server.Requests().size(), before + 2);
        d.Close(w);
        Settle();
    }
}

TEST_F(FullScreenProbeTest, AFailedDownloadGivesZeroAndNoPicture) {
    ui::WindowRef w = d.Load("FullScreenModulePro");
    struct Case {
        const char* name;
        std::string address;
    };
    const Case cases[] = {
        {"nothing listens", "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/a.png"},
        {"an error page", Url("/missing.png")},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A picture first, so that the failure visibly replaces it.
        w["编辑框4"].SetText(T(Url("/small.png")));
        w["编辑框11"].SetText(ImgCode(Url("/small.png")));
        Settle();
        ASSERT_EQ(d.Field(w["编辑框1"]), T("50"));
        ASSERT_EQ(w["图片框2"].PictureBytes(), small);

        w["编辑框4"].SetText(T(c.address));
        w["编辑框11"].SetText(c.address.empty() ? T("<p>没有图片</p>") : ImgCode(c.address));
        Settle();
        for (const char* f : {"编辑框1", "编辑框2", "编辑框8", "编辑框9"}) EXPECT_EQ(d.Field(w[f]), T("0")) << f;
        for (const char* box : {"图片框1", "图片框2"}) {
            // What the box holds is no picture: nothing shows.
            EXPECT_EQ(MeasureImageSize(w[box].PictureBytes()), ImageSize{}) << box;
            if (c.address.empty() || c.address.find("/a.png") != std::string::npos) {
                EXPECT_EQ(w[box].PictureBytes(), Bytes()) << box;
            }
        }
    }
}

TEST_F(FullScreenProbeTest, ASlowProbeOvertakenByANewerOneLeavesTheNewerResult) {
    struct Mode {
        const char* field;
        const char* width;
        const char* height;
        const char* box;
    };
    ui::WindowRef w = d.Load("FullScreenModuleBasic");
    Settle();
    for (const Mode& m : {Mode{"编辑框4", "编辑框1", "编辑框2", "图片框1"}, Mode{"编辑框11", "编辑框8", "编辑框9", "图片框2"}}) {
        SCOPED_TRACE(m.field);
        const std::size_t slowBefore = RequestsOf("/slow.png");
        auto set = [&](const std::string& url) {
            w[m.field].SetText(std::string(m.field) == "编辑框4" ? T(url) : ImgCode(url));
        };
        set(Url("/slow.png"));
        // The first probe is inside its download when the second begins.
        ASSERT_TRUE(RequestArrived("/slow.png", slowBefore + 1));
        set(Url("/small.png"));
        Settle();  // both downloads are over: the slow one ended last
        EXPECT_EQ(d.Field(w[m.width]), T("50"));
        EXPECT_EQ(d.Field(w[m.height]), T("50"));
        EXPECT_EQ(w[m.box].PictureBytes(), small);
        // The server was asked for both.
        EXPECT_EQ(RequestsOf("/slow.png"), slowBefore + 1);
        EXPECT_GE(RequestsOf("/small.png"), 1u);
    }
}

TEST_F(FullScreenProbeTest, AProbeOfAClosedWindowTouchesNothing) {
    ui::WindowRef w = d.Load("FullScreenModuleTmall");
    w["编辑框4"].SetText(T(Url("/slow.png")));
    ASSERT_TRUE(RequestArrived("/slow.png"));
    d.Close(w);
    d.ProcessEvents();
    ASSERT_FALSE(w.IsCreated());
    ui::WindowRef again = d.Load("FullScreenModuleTmall");
    Settle();
    // The new window's own (empty) sample was measured; the old probe wrote nothing here.
    EXPECT_EQ(d.Field(again["编辑框1"]), T("0"));
    EXPECT_EQ(again["图片框1"].PictureBytes(), Bytes());
}

}  // namespace
}  // namespace vornel::test
