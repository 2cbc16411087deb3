// Newest-wins picture-size probes.
#include "engine/probe.h"
#include "engine_test_support.h"
#include "platform/net/sample_pictures.h"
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
        TestProfileOptions o;
        o.probe = true;
        o.codeProbe = true;
        RegisterTestGenerator("TestProbe", o);
        TestProfileOptions y;
        y.probe = true;
        y.yieldingProbe = true;
        RegisterTestGenerator("TestYieldingProbe", y);
        w = d.Load("TestProbe");
    }
    void Settle() {
        ASSERT_TRUE(d.JoinWorkers());
        d.ProcessEvents();
    }
    // A slide code showing the picture at `path`, as the custom-code carousel's samples are.
    Text Code(const std::string& path) const {
        return T("<img src=\"" + server.Url(path) + "\" alt=\" 波动1.jpg\"/>\r\n<p>第二行</p>");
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

TEST_F(ProbeTest, ASampleAddressIsAnsweredByThePictureTheProgramCarries) {
    // The sample names a host that does not exist; the program's own picture answers it, so
    // the window measures it offline. A near miss of the address goes to the network.
    const Text sample = T("https://img.alicdn.com/imgextra/i9/vornel/probe-sample.png");
    RegisterSamplePicture(sample, &large);
    w["编辑框4"].SetText(sample);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("350"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("167"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), large);
    w["编辑框4"].SetText(sample + T("?x=1"));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
    // The code-image probe takes the same way.
    w["编辑框11"].SetText(T("<img src=\"") + sample + T("\" alt=\" 波动1.jpg\"/>"));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框18"]), sample);
    EXPECT_EQ(d.Field(w["编辑框8"]), T("350"));
    EXPECT_EQ(w["图片框2"].PictureBytes(), large);
    EXPECT_TRUE(server.Requests().empty());
    ClearSamplePicturesForTests();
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

// The cut by position: the address between the quote after "<img src=" and the quote and
// blank before "alt=", the markers found in either case; other layouts cut where the
// positions fall.
TEST(CutCodeImageAddress, CutsByTheMarkersPositions) {
    struct Row {
        const char* code;
        const char* address;
    } rows[] = {
        {"<img src=\"http://a/b.jpg\" alt=\" 波动1.jpg\"/>", "http://a/b.jpg"},
        {"<IMG SRC=\"http://a/b.jpg\" ALT=\" 波动1.jpg\"/>", "http://a/b.jpg"},
        {"<img src=\"http://a/b.jpg\"  alt=\"x\"/>", "http://a/b.jpg\""},  // two blanks
        {"<img src=\"http://a/b.jpg\"/>", ""},                             // no "alt="
        {"alt=\"x\" <img src=\"http://a/b.jpg\"/>", ""},                   // "alt=" first
        {"abcdefghij alt=", "i"},  // no "<img src=": 12 - 11 bytes from position 9
        {"<p>前</p><img src=\"u1\" alt=\"\"/><img src=\"u2\" alt=\"\"/>", "u1"},
        {"<img src=\"\" alt=\"\"/>", ""},
        {"", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(CutCodeImageAddress(T(r.code)), T(r.address)) << r.code;
}

TEST_F(ProbeTest, EachChangeOfTheCodeCutsTheAddressAndMeasuresItsPicture) {
    w["编辑框11"].SetText(Code("/large.png"));
    // The address is in its box at once, before any download.
    EXPECT_EQ(d.Field(w["编辑框18"]), T(server.Url("/large.png")));
    Settle();
    EXPECT_EQ(w["图片框2"].PictureBytes(), large);
    EXPECT_EQ(d.Field(w["编辑框8"]), T("350"));
    EXPECT_EQ(d.Field(w["编辑框9"]), T("167"));
    // Empty code: no address, sizes "0", the picture cleared.
    w["编辑框11"].SetText(Text());
    EXPECT_EQ(d.Field(w["编辑框18"]), Text());
    Settle();
    EXPECT_EQ(d.Field(w["编辑框8"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框9"]), T("0"));
    EXPECT_EQ(w["图片框2"].PictureBytes(), Bytes());
    // The other probe of the window is not started by the code box.
    EXPECT_EQ(d.Field(w["编辑框1"]), Text());
}

TEST_F(ProbeTest, TheNewestCodeWinsAndAClosedWindowIsLeftAlone) {
    for (int round = 0; round < 5; ++round) {
        w["编辑框11"].SetText(Code("/large.png"));
        w["编辑框11"].SetText(Code("/small.png"));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框8"]), T("50"));
        EXPECT_EQ(d.Field(w["编辑框9"]), T("50"));
        EXPECT_EQ(w["图片框2"].PictureBytes(), small);
    }
    w["编辑框11"].SetText(Code("/large.png"));
    d.Close(w);
    Settle();
    ui::WindowRef again = d.Load("TestProbe");
    Settle();
    EXPECT_EQ(d.Field(again["编辑框8"]), Text());
    EXPECT_EQ(again["图片框2"].PictureBytes(), Bytes());
}

// A yielding probe leaves a size field alone once the window wrote it after the probe began
// (a Load writes the sizes right after the address); a field left untouched still gets its
// size, and an ordinary probe overwrites such a write as before.
TEST_F(ProbeTest, AYieldingProbeLeavesFieldsWrittenAfterItBegan) {
    ui::WindowRef y = d.Load("TestYieldingProbe");
    y["编辑框5"].SetText(T(server.Url("/large.png")));
    Settle();
    EXPECT_EQ(d.Field(y["编辑框8"]), T("350"));
    EXPECT_EQ(d.Field(y["编辑框9"]), T("167"));

    y["编辑框5"].SetText(T(server.Url("/small.png")));
    y["编辑框8"].SetText(T("780"));
    Settle();
    EXPECT_EQ(d.Field(y["编辑框8"]), T("780"));  // written after the probe began: kept
    EXPECT_EQ(d.Field(y["编辑框9"]), T("50"));

    // The same text written again counts as a write; an empty one too.
    y["编辑框5"].SetText(T(server.Url("/large.png")));
    y["编辑框8"].SetText(T("780"));
    y["编辑框9"].SetText(Text());
    Settle();
    EXPECT_EQ(d.Field(y["编辑框8"]), T("780"));
    EXPECT_EQ(d.Field(y["编辑框9"]), Text());

    // A write before the probe began does not hold back its answer.
    y["编辑框9"].SetText(T("1"));
    y["编辑框5"].SetText(T(server.Url("/large.png")));
    Settle();
    EXPECT_EQ(d.Field(y["编辑框8"]), T("350"));
    EXPECT_EQ(d.Field(y["编辑框9"]), T("167"));

    // The window's ordinary probe does not yield.
    y["编辑框4"].SetText(T(server.Url("/small.png")));
    y["编辑框1"].SetText(T("9"));
    Settle();
    EXPECT_EQ(d.Field(y["编辑框1"]), T("50"));
}

TEST(WriteMark, CountsTheNotedWritesOfItsFieldOnly) {
    ProbeCounter counter;
    const WriteMark six = counter.Mark("编辑框6");
    const WriteMark seven = counter.Mark("编辑框7");
    counter.NoteWrite("编辑框6");
    EXPECT_FALSE(six.Unchanged());
    EXPECT_TRUE(seven.Unchanged());
    EXPECT_TRUE(counter.Mark("编辑框6").Unchanged());
    EXPECT_TRUE(WriteMark().Unchanged());
}

}  // namespace
}  // namespace vornel::test
