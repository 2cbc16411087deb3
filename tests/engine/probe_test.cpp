// Newest-wins picture-size probes.
#include "engine/probe.h"
#include "engine_test_support.h"
#include "platform/ui/resources.h"
#include "support/loopback_server.h"

namespace vornel::test {
namespace {

TEST(ProbeCounter, OnlyTheNewestTicketOfAFieldIsCurrent) {
    ProbeTicket a, b, other;
    {
        ProbeCounter counter;
        a = counter.Begin("编辑框4");
        EXPECT_TRUE(a.Current());
        other = counter.Begin("编辑框11");
        b = counter.Begin("编辑框4");
        EXPECT_FALSE(a.Current());
        EXPECT_TRUE(b.Current());
        EXPECT_TRUE(other.Current());
    }
    // Tickets outlive their counter.
    EXPECT_TRUE(b.Current());
    EXPECT_FALSE(ProbeTicket().Current());
}

class ProbeTest : public EngineTest {
protected:
    void SetUp() override {
        small = *ui::FindResource("pictures/notice_smile.png");      // 50 x 50
        large = *ui::FindResource("pictures/notice_background.png"); // 350 x 167
        server.Reply("/small.png", 200, small, "image/png");
        server.Reply("/large.png", 200, large, "image/png");
        ASSERT_TRUE(server.Start());
        RegisterTestGenerator("TestProbe", {StoreEdition::Pro, true, true});
        w = d.Load("TestProbe");
    }
    void Settle() {
        ASSERT_TRUE(d.JoinWorkers());
        d.ProcessEvents();
    }
    Bytes small, large;
    LoopbackServer server;
    ui::WindowRef w;
};

TEST_F(ProbeTest, EveryWriteOfThePictureFieldMeasuresItOnce) {
    w["编辑框4"].SetText(T(server.Url("/large.png")));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("350"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("167"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), large);
    EXPECT_EQ(server.Requests().size(), 1u);  // one fetch for both sizes and the picture
    // An address that is no picture, or empty: 0 and an empty picture box.
    w["编辑框4"].SetText(Text());
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
}

TEST_F(ProbeTest, AnOlderProbeNeverOverwritesANewerOne) {
    // Both probes start before either can write; whichever download ends last, the fields
    // end with the current address's sizes.
    for (int round = 0; round < 5; ++round) {
        w["编辑框4"].SetText(T(server.Url("/large.png")));
        w["编辑框4"].SetText(T(server.Url("/small.png")));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("50"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("50"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), small);
    }
}

TEST_F(ProbeTest, AProbeOfAClosedWindowTouchesNothing) {
    w["编辑框4"].SetText(T(server.Url("/large.png")));
    d.Close(w);
    Settle();
    ui::WindowRef again = d.Load("TestProbe");
    Settle();
    EXPECT_EQ(d.Field(again["编辑框1"]), Text());
    EXPECT_EQ(d.Field(again["编辑框2"]), Text());
}

TEST_F(ProbeTest, AnImagePickTickProbesTheFieldAgain) {
    ASSERT_TRUE(d.Click(w["按钮13"]));
    ASSERT_TRUE(WriteFileBytes(ImagePickFile(), T(server.Url("/small.png")).bytes()));
    d.Advance(300);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("50"));
    d.Advance(1000);
    Settle();
    EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
}  // namespace vornel::test
