// The windows themselves: the form, what they do when they open, the templates each edition
// carries, the source picture's address, "消除中文乱码", the gap boxes and hints, tutorial and
// previews, and their registration over the gallery's stand-ins.
#include <algorithm>
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "full_screen_test_support.h"
#include "platform/ui/form.h"
#include "platform/ui/resources.h"

namespace vornel::test {
namespace {

// Adds nothing to FullScreenTest; the separate name groups the window tests and lets each of them
// start from its own newly built fixture.
class FullScreenWindowTest : public FullScreenTest {};

// Pins the form as loaded, before the virtual clock is moved on. Sizes, captions and list entries
// are compared exactly, so a change to the form resource has to be made here too.
TEST_F(FullScreenWindowTest, FormHoldsBothModesWithTheirControls) {
    ui::WindowRef w = d.Load("FullScreenModulePro");
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.Self().Text(), T("【Vornel】全屏模块代码生成"));
    EXPECT_EQ(w.Self().Width(), 576);
    EXPECT_EQ(w.Self().Height(), 465);
    const ui::ControlRef tab = w["选择夹1"];
    EXPECT_EQ(tab.Width(), 568);
    EXPECT_EQ(tab.Height(), 437);
    EXPECT_EQ(tab.Get("Pages").AsList(), (ui::TextList{T("单张全屏"), T("源码全屏")}));
    EXPECT_EQ(tab.CurrentPage(), 0);
    for (const char* box : {"图片框1", "图片框2"}) {
        EXPECT_EQ(w[box].Width(), 550) << box;
        EXPECT_EQ(w[box].Height(), 186) << box;
    }
    EXPECT_EQ(w["编辑框4"].Width(), 420);
    EXPECT_EQ(w["编辑框5"].Width(), 420);
    EXPECT_EQ(w["编辑框11"].Width(), 535);
    EXPECT_EQ(w["编辑框11"].Height(), 59);

    struct Caption {
        const char* control;
        const char* caption;
    };
    const Caption captions[] = {
        {"分组框1", "全局设置"}, {"分组框2", "图片设置"}, {"分组框3", "输出配置"},
        {"分组框4", "全局设置"}, {"分组框5", "图片设置"}, {"分组框6", "输出配置"},
        {"按钮13", "读取"},      {"按钮14", "读取"},      {"选择框1", "消除中文乱码"},
        {"按钮10", "读取数据"},  {"按钮9", "保存数据"},   {"按钮3", "使用教程"},
        {"按钮2", "效果预览"},   {"按钮7", "清空数据"},   {"按钮1", "生成并复制"},
        {"按钮11", "读取数据"},  {"按钮12", "保存数据"},  {"按钮4", "使用教程"},
        {"按钮5", "效果预览"},   {"按钮8", "清空数据"},   {"按钮6", "生成并复制"},
    };
    // The control's name goes into the failure message, because a bare caption mismatch would not
    // tell which of the controls is wrong.
    for (const Caption& c : captions) EXPECT_EQ(w[c.control].Get("Caption").AsText(), T(c.caption)) << c.control;
    // The output buttons stand left to right in the order given.
    for (const std::vector<const char*>& row : {std::vector<const char*>{"按钮10", "按钮9", "按钮3", "按钮2", "按钮7", "按钮1"},
                                                std::vector<const char*>{"按钮11", "按钮12", "按钮4", "按钮5", "按钮8", "按钮6"}}) {
        // Starts at 1 so that each button is compared with its left neighbour. Left > Left + Width
        // - 1 allows two buttons to touch but not to overlap: after a button at 10 that is 80
        // wide, the next may begin at 90 but not at 89.
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_GT(w[row[i]].Left(), w[row[i - 1]].Left() + w[row[i - 1]].Width() - 1) << row[i];
    }
    // The labels left of their boxes.
    const Caption labels[] = {{"透明标签1", "模块宽度："}, {"透明标签2", "模块高度："}, {"透明标签3", "链接方式："},
                              {"透明标签4", "消除缝隙："}, {"透明标签5", "图片地址："}, {"透明标签6", "链接地址："},
                              {"透明标签7", "模块宽度："}, {"透明标签8", "模块高度："}, {"透明标签9", "消除缝隙："}};
    for (const Caption& c : labels) EXPECT_EQ(w[c.control].Get("Caption").AsText(), T(c.caption)) << c.control;

    // The order of the entries matters as much as their texts, since the gap test below picks by
    // position: 1 is "-20" and 3 is "自定义" in the gap boxes.
    EXPECT_EQ(w["组合框1"].Items(), (ui::TextList{T("新窗口"), T("本窗口")}));
    for (const char* gap : {"组合框2", "组合框3"})
        EXPECT_EQ(w[gap].Items(), (ui::TextList{T("默认"), T("-20"), T("-10"), T("自定义")})) << gap;
    for (const char* combo : {"组合框1", "组合框2", "组合框3"}) EXPECT_EQ(w[combo].CurrentItem(), 0) << combo;
    // These fields are storage rather than input. Other tests here read the two templates from
    // 编辑框6 and 编辑框7, the address found in the code from 编辑框12 and the sample code from 编辑框13.
    for (const char* hidden : {"编辑框6", "编辑框7", "编辑框12", "编辑框13", "编辑框14", "编辑框15", "编辑框16",
                               "编辑框17", "编辑框999", "编辑框888"})
        EXPECT_FALSE(w[hidden].Visible()) << hidden;
    // Both gap boxes are still showing although their combos stand on "默认": they are hidden by a
    // timer tick, and no time has passed since the window opened.
    for (const char* box : {"编辑框3", "编辑框10"}) EXPECT_TRUE(w[box].Visible()) << box;
    // A period of 0 means that the timer is not running. 时钟1 and 时钟4 are left out because opening
    // starts them.
    for (const char* timer : {"时钟2", "时钟3", "时钟5", "时钟6"}) EXPECT_EQ(w[timer].Period(), 0) << timer;
    for (const char* balloon : {"气球提示框1", "气球提示框2"}) EXPECT_TRUE(w[balloon].Exists()) << balloon;
}

// Reads the form resource directly instead of opening a window, since opening overwrites the
// sample code with the current sample values.
TEST_F(FullScreenWindowTest, TheFormsSampleCodeAndOurSampleValues) {
    ui::Form form;
    ASSERT_TRUE(ui::LoadForm("FullScreenModule", form));
    // The message calls front() only when there is a problem to print; on an empty list that call
    // would be undefined behaviour.
    EXPECT_TRUE(form.problems.empty()) << (form.problems.empty() ? "" : form.problems.front());
    Text sampleCode;
    // If no control has this name, sampleCode stays empty and the comparison below fails, so the
    // lookup needs no check of its own.
    for (const ui::Control& c : form.controls)
        if (c.name() == "编辑框13") sampleCode = c.Raw("Text").AsText();
    EXPECT_EQ(sampleCode, T("<img src=\"https://img.alicdn.com/imgextra/i3/vornel/sample-fullscreen-poster.jpg\" alt=\" 全屏海报.jpg\"/>"));
    EXPECT_EQ(SourcePictureAddress(sampleCode), T(kSamplePicture));
    // The constant in the product code and the one in the test support are separate, so they are
    // compared here to keep them from drifting apart.
    EXPECT_EQ(std::string(kFullScreenSamplePicture), kSamplePicture);
    // No sample holds a literal that Generate replaces.
    for (const char* sample : {kFullScreenSamplePicture, kFullScreenSampleShop}) {
        // Any hit inside a longer word or number counts, because Generate's replacements go by
        // text: a sample address with 1920 somewhere in its digits would be altered along with the
        // real width.
        for (const char* literal : {"1920", "550", "消除缝隙", "top:-0px", "打开方式地址", "_blank", "源码", "left:-1060"})
            EXPECT_EQ(std::string(sample).find(literal), std::string::npos) << sample << " holds " << literal;
    }
}

// The expected templates are built from one description of a module, so the two modes differ in
// content alone and the editions in offset alone.
TEST_F(FullScreenWindowTest, EachEditionCarriesItsTemplates) {
    Module single;
    single.content = LinkedPicture("打开方式地址", kSamplePicture);
    Module source;
    source.content = "源码";
    for (const WindowOfEdition& win : kWindows) {
        SCOPED_TRACE(win.id);
        ui::WindowRef w = d.Load(win.id);
        // The basic edition places the module by a fixed pixel offset, the other two by a
        // percentage. Both expected modules take the same offset within an edition.
        const std::string offset = win.edition == StoreEdition::Basic ? "left:-1060;" : "left:-50%;";
        single.offset = source.offset = offset;
        EXPECT_EQ(d.Field(w["编辑框6"]).bytes(), T(ModuleLines(single)).bytes());
        EXPECT_EQ(d.Field(w["编辑框7"]).bytes(), T(ModuleLines(source)).bytes());
        EXPECT_EQ(FullScreenTemplate(win.edition, 0), d.Field(w["编辑框6"]));
    }
    // The modes count from 0, so 2 is past the last one; it gives an empty text instead of a
    // failure.
    EXPECT_EQ(FullScreenTemplate(StoreEdition::Pro, 2), Text());
}

// The samples are set before Load because opening copies them into the fields; set afterwards,
// they would not reach this window. The picture address points at a loopback port where no picture
// is expected, so the probes end in a failed download.
TEST_F(FullScreenWindowTest, OpeningWritesTheSamplesAndSetsTheGapTimers) {
    SetFullScreenSamples(T("http://127.0.0.1:1/sample.png"), T("https://vornel-sample.taobao.com/"));
    ui::WindowRef w = d.Load("FullScreenModuleBasic");
    EXPECT_EQ(d.Field(w["编辑框4"]), T("http://127.0.0.1:1/sample.png"));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://vornel-sample.taobao.com/"));
    EXPECT_EQ(d.Field(w["编辑框11"]), T("<img src=\"http://127.0.0.1:1/sample.png\" alt=\" 全屏海报.jpg\"/>"));
    // The visible code box is a copy of the hidden sample code, whose picture address has already
    // been exchanged for the sample set above.
    EXPECT_EQ(d.Field(w["编辑框11"]), d.Field(w["编辑框13"]));
    // Writing the code box during opening already runs the search for its picture, with no action
    // by the seller.
    EXPECT_EQ(d.Field(w["编辑框12"]), T("http://127.0.0.1:1/sample.png"));
    // These are the two gap timers, one for each mode. Each looks at its combo once a second and
    // shows or hides its gap box.
    EXPECT_EQ(w["时钟1"].Period(), 1000);
    EXPECT_EQ(w["时钟4"].Period(), 1000);
    // The size fields stay empty until the probes have written them.
    EXPECT_EQ(d.Field(w["编辑框1"]), Text());
    // Lets both probes finish. A failed one writes the text "0", which differs from the empty
    // field checked just before, so the order of the two checks matters.
    Settle();
    for (const char* f : {"编辑框1", "编辑框2", "编辑框8", "编辑框9"}) EXPECT_EQ(d.Field(w[f]), T("0")) << f;
}

// The address runs from behind the opening src quote to the quote and blank before alt, ignoring
// case but keeping the address as written. The first alt in the code decides: if it stands before
// the src, the result is empty, even when a later img is complete. Text between src and alt is
// taken along, so a width attribute there ends up in the address.
TEST_F(FullScreenWindowTest, SourcePictureAddressTakesTheFirstImgUpToTheBlankBeforeAlt) {
    struct Case {
        const char* name;
        const char* code;
        const char* address;
    };
    const Case cases[] = {
        {"the sample form", "<img src=\"https://img.example.com/a.jpg\" alt=\" 海报.jpg\"/>", "https://img.example.com/a.jpg"},
        {"capital letters", "<IMG SRC=\"https://img.example.com/B.JPG\" ALT=\"b\">", "https://img.example.com/B.JPG"},
        {"code before the img", "<p>全屏</p><img src=\"http://a/1.jpg\" alt=\"\">", "http://a/1.jpg"},
        {"only the first img", "<img src=\"http://a/1.jpg\" alt=\"\"><img src=\"http://a/2.jpg\" alt=\"\">", "http://a/1.jpg"},
        {"another attribute between src and alt", "<img src=\"a.jpg\" width=\"5\" alt=\"\">", "a.jpg\" width=\"5"},
        {"no alt", "<img src=\"http://a/1.jpg\">", ""},
        {"alt before src", "<img alt=\"x\" src=\"http://a/1.jpg\"><img src=\"http://a/2.jpg\">", ""},
        {"alt before the img", "<p alt=\"x\"></p><img src=\"http://a/1.jpg\" alt=\"\">", ""},
        {"alt right after src", "<img src=alt=\"x\">", ""},
        {"no img", "<div>alt=\"x\"</div>", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SourcePictureAddress(T(c.code)), T(c.address)) << c.name;

    // In the window every change of the code finds its address anew.
    ui::WindowRef w = d.Load("FullScreenModulePro");
    // Paste and DoubleClick act as the seller would, so the page holding the code box is brought
    // to the front first.
    ShowSourceMode(w);
    // Empties the sample code written on opening; its img could otherwise come first and its
    // address would be the one found.
    w["编辑框11"].SetText(Text());
    ASSERT_TRUE(d.Paste(w["编辑框11"], "<img src=\"http://127.0.0.1:1/x.jpg\" alt=\"\">"));
    EXPECT_EQ(d.Field(w["编辑框12"]), T("http://127.0.0.1:1/x.jpg"));
    // The double-click empties the code, and that change runs the search again, so the hidden
    // address has to become empty as well instead of keeping the last one.
    EXPECT_TRUE(d.DoubleClick(w["编辑框11"]));
    EXPECT_EQ(d.Field(w["编辑框11"]), Text());
    EXPECT_EQ(d.Field(w["编辑框12"]), Text());
    // Lets the probes started by these changes end inside this test.
    Settle();
}

// Two ways of making a text are set against each other: Text(utf8) keeps the bytes as they are,
// like garbled pasted code, while T(utf8) converts them to the program's own encoding.
TEST_F(FullScreenWindowTest, ClearingChineseGarbleConvertsUtf8CodeOnlyAndOnlyWhenTicked) {
    ui::WindowRef w = d.Load("FullScreenModuleTmall");
    ShowSourceMode(w);
    // Code pasted as UTF-8 bytes (what a page copied from a UTF-8 site gives).
    const std::string utf8 = "<p>全屏海报</p>";
    w["编辑框11"].SetText(Text(utf8));
    // The click that ticks the box does the conversion at once; there is no timer or further
    // button to wait for.
    ASSERT_TRUE(d.Click(w["选择框1"]));
    EXPECT_TRUE(w["选择框1"].Checked());
    EXPECT_EQ(d.Field(w["编辑框11"]), T(utf8));
    // Clearing the box does nothing.
    w["编辑框11"].SetText(Text(utf8));
    // The box was ticked above, so this click clears it. The raw bytes just written must survive
    // unchanged.
    ASSERT_TRUE(d.Click(w["选择框1"]));
    EXPECT_FALSE(w["选择框1"].Checked());
    EXPECT_EQ(d.Field(w["编辑框11"]).bytes(), utf8);
    // Ticking again converts again; text that is already program text stays as it is.
    ASSERT_FALSE(IsValidUtf8(T(utf8).bytes()));
    // Third click, so the box is on again and the raw bytes are converted. The check before it
    // makes sure that the converted text is not valid UTF-8, which is how the conversion can tell
    // the two kinds apart.
    ASSERT_TRUE(d.Click(w["选择框1"]));
    EXPECT_EQ(d.Field(w["编辑框11"]), T(utf8));
    // Off and on once more, now over converted text. A second conversion would garble it, so it
    // has to be recognised and left alone.
    ASSERT_TRUE(d.Click(w["选择框1"]));
    ASSERT_TRUE(d.Click(w["选择框1"]));
    EXPECT_EQ(d.Field(w["编辑框11"]), T(utf8));

    // The conversion's write finds the picture of the converted code.
    w["编辑框11"].SetText(Text("<img src=\"http://127.0.0.1:1/海报.jpg\" alt=\"\">"));
    // The box is still ticked from the steps above, and the conversion runs on ticking, so it
    // takes two clicks to get another one.
    ASSERT_TRUE(d.Click(w["选择框1"]));  // off
    ASSERT_TRUE(d.Click(w["选择框1"]));  // on
    EXPECT_EQ(d.Field(w["编辑框12"]), T("http://127.0.0.1:1/海报.jpg"));
    Settle();

    // The same rule without a window, for four inputs: raw UTF-8 is converted, converted text
    // stays, plain ASCII has the same bytes either way, and empty stays empty.
    EXPECT_EQ(ConvertPastedCode(Text(utf8)), T(utf8));
    EXPECT_EQ(ConvertPastedCode(T(utf8)), T(utf8));
    EXPECT_EQ(ConvertPastedCode(T("<p>ascii</p>")), T("<p>ascii</p>"));
    EXPECT_EQ(ConvertPastedCode(Text()), Text());
}

// Runs on the virtual clock, so the one-second ticks fall on exact milliseconds and nothing is
// waited for in real time.
TEST_F(FullScreenWindowTest, GapBoxesShowOnlyForCustomAndHintAtTheCursor) {
    ui::WindowRef w = d.Load("FullScreenModulePro");
    struct Mode {
        int page;
        const char* combo;
        const char* box;
        const char* balloon;
    };
    // One millisecond short of the first tick: both boxes must still show. The single millisecond
    // below completes the second and hides them.
    d.Advance(999);
    EXPECT_TRUE(w["编辑框3"].Visible());
    EXPECT_TRUE(w["编辑框10"].Visible());
    d.Advance(1);
    for (const Mode& m : {Mode{0, "组合框2", "编辑框3", "气球提示框1"}, Mode{1, "组合框3", "编辑框10", "气球提示框2"}}) {
        SCOPED_TRACE(m.box);
        w["选择夹1"].SetCurrentPage(m.page);
        EXPECT_FALSE(w[m.box].Visible());
        // Entry 3 is "自定义". The choice itself shows nothing; the box appears at the next tick,
        // hence the full second that follows.
        ASSERT_TRUE(d.Choose(w[m.combo], 3));
        d.Advance(1000);
        EXPECT_TRUE(w[m.box].Visible());
        // The x position differs by mode, 300 on page 0 and 301 on page 1, so a hint left from the
        // first mode cannot pass for the second one's.
        d.backend().SetCursorPos(300 + m.page, 200);
        ASSERT_TRUE(d.Click(w[m.box]));
        const auto& b = d.backend().balloons().back();
        EXPECT_EQ(b.control, m.balloon);
        EXPECT_EQ(b.text, T("输入对应数值"));
        EXPECT_EQ(b.x, 300 + m.page);
        EXPECT_EQ(b.y, 200);
        EXPECT_EQ(b.icon, -1);
        // Entry 1 is "-20", a fixed gap that needs no typed number, so the next tick hides the box
        // again.
        ASSERT_TRUE(d.Choose(w[m.combo], 1));
        d.Advance(1000);
        EXPECT_FALSE(w[m.box].Visible());
    }
    // One hint per mode in total: neither the ticks nor the choices in the combos showed one.
    EXPECT_EQ(d.backend().balloons().size(), 2u);
}

// The two gap boxes, 编辑框3 and 编辑框10, are the exceptions that keep their text.
TEST_F(FullScreenWindowTest, DoubleClickEmptiesTheSavedFieldsOnly) {
    ui::WindowRef w = d.Load("FullScreenModulePro");
    struct Case {
        int page;
        const char* field;
        bool empties;
    };
    const Case cases[] = {{0, "编辑框1", true}, {0, "编辑框2", true}, {0, "编辑框3", false}, {0, "编辑框4", true},
                          {0, "编辑框5", true}, {1, "编辑框8", true}, {1, "编辑框9", true}, {1, "编辑框10", false},
                          {1, "编辑框11", true}};
    for (const Case& c : cases) {
        w["选择夹1"].SetCurrentPage(c.page);
        w[c.field].SetText(T("http://127.0.0.1:1/x.jpg"));
        // An address written to 编辑框4 or an img code in 编辑框11 makes the window write other fields
        // as well; letting that finish first keeps one case from running into the next.
        Settle();
        // The double-click must be reported as done for the gap boxes too, so that their kept text
        // is a result of the window's behaviour and not of a missed click.
        EXPECT_TRUE(d.DoubleClick(w[c.field]));
        EXPECT_EQ(d.Field(w[c.field]), c.empties ? Text() : T("http://127.0.0.1:1/x.jpg")) << c.field;
        Settle();
    }
}

TEST_F(FullScreenWindowTest, TutorialOpensTheFamilysForumThreadFromBothModes) {
    // The thread's address is made from this setting and a fixed path, so the test sets its own
    // site instead of depending on a stored one.
    SetSettingForTests("MakerSiteAddress", T("https://forum.vornel.example"));
    ui::WindowRef w = d.Load("FullScreenModuleBasic");
    ASSERT_TRUE(d.Click(w["按钮3"]));
    ShowSourceMode(w);
    ASSERT_TRUE(d.Click(w["按钮4"]));
    // Two equal entries are expected, one per click: both modes lead to the same thread.
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{"https://forum.vornel.example/thread-33-1-2.html",
                                                        "https://forum.vornel.example/thread-33-1-2.html"}));
}

// Generate leaves its code in a holder window of its edition. Preview takes the code from there,
// writes the page, opens it and closes the holder, so each generated code can be previewed once.
TEST_F(FullScreenWindowTest, PreviewShowsTheLatestCodeOfTheEditionWhicheverModeMadeIt) {
    ui::WindowRef pro = d.Load("FullScreenModulePro");
    ui::WindowRef basic = d.Load("FullScreenModuleBasic");
    // Before any Generate.
    ASSERT_TRUE(d.Click(pro["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    EXPECT_TRUE(d.OpenedUrls().empty());

    // The width is typed here rather than awaited from the probe, since no Settle has run yet.
    pro["编辑框1"].SetText(T("1000"));
    ASSERT_TRUE(d.Click(pro["按钮1"]));
    EXPECT_TRUE(ui::IsCreated("ProPreviewHolder"));
    EXPECT_FALSE(ui::IsCreated("BasicPreviewHolder"));
    // The code is copied now because the preview further down closes its holder.
    const Text code = ui::FindWindow("ProPreviewHolder")["编辑框1"].Text();
    // The basic edition has nothing to show yet.
    ASSERT_TRUE(d.Click(basic["按钮2"]));
    // The professional holder exists at this point, yet the basic window still gives the notice,
    // which shows that the editions do not share their code.
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 2);
    // The other mode of the window shows the first mode's code.
    ShowSourceMode(pro);
    ASSERT_TRUE(d.Click(pro["按钮5"]));
    EXPECT_EQ(d.OpenedUrls().size(), 1u);
    // A result of -1 means not found. The code made in the single-picture mode must be in the page
    // opened from the source mode's button.
    EXPECT_NE(FindText(Text(d.ReadFile(PreviewFilePath())), code), -1);
    EXPECT_FALSE(ui::IsCreated("ProPreviewHolder"));
    // The holder went with the preview just made, so the same button now gives the notice instead
    // of showing the page again.
    ASSERT_TRUE(d.Click(pro["按钮5"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 3);

    ShowSourceMode(basic);
    // The opening probe has to finish before the width is emptied; a late one would write "0" into
    // 编辑框8 and the case of an empty width would be lost.
    Settle();
    basic["编辑框8"].SetText(Text());
    ASSERT_TRUE(d.Click(basic["按钮6"]));
    EXPECT_TRUE(ui::IsCreated("BasicPreviewHolder"));
    ASSERT_TRUE(d.Click(basic["按钮5"]));
    const Text page(d.ReadFile(PreviewFilePath()));
    EXPECT_EQ(FindText(page, T("我是Oruvel基础版")), -1);
    EXPECT_NE(FindText(page, T("left:-100px;")), -1);  // the basic edition's offset for an empty width
}

TEST_F(FullScreenWindowTest, RegisteredOverTheGallerysStandInsTheToolButtonsOpenTheRealWindows) {
    // The gallery registers stand-ins for every tool window not registered yet; ours replace
    // them whichever comes first.
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    EXPECT_TRUE(std::find(standIns.begin(), standIns.end(), "FullScreenModulePro") == standIns.end());
    ui::RegisterWindow("FullScreenModuleBasic", std::string(gallery::kPlaceholderForm));
    RegisterFullScreenWindows();
    struct Button {
        int number;
        const char* window;
    };
    for (const Button& b : {Button{1, "FullScreenModulePro"}, Button{5, "FullScreenModuleBasic"},
                            Button{3, "FullScreenModuleTmall"}}) {
        SCOPED_TRACE(b.window);
        // Looks the button up by number and may give null, so the assertion comes before button is
        // used.
        const gallery::CatalogueButton* button = gallery::FindButton(b.number);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->target, b.window);
        ui::WindowRef w = gallery::OpenTool(*button);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.id(), b.window);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】全屏模块代码生成"));
        EXPECT_TRUE(w["选择夹1"].Exists());
        EXPECT_EQ(w["时钟1"].Period(), 1000);
        Settle();
    }
}

}  // namespace
}  // namespace vornel::test
