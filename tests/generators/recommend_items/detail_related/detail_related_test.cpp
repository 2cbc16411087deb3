// The detail-page related items: both editions' modules with the form's defaults against the
// modules written out by hand, the chains of the map, the templates' literals, the data side
// (six row picks, Save with its 38 keys, Load, Clear) and a round from the gallery buttons to
// the preview page.
#include <string>
#include <vector>

#include "engine/standard_form.h"
#include "generators/recommend_items/detail_related/detail_related.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace detail_related;

// Timers 1 to 6 poll for the six rows, timer 16 for Load; the order is the one in which Periods
// and Only answer.
const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟16"};

// Registers both editions and offers the timer checks. Unlike the QR pop-up, this family has no
// generation round, so its generated code is tested in this class.
class DetailRelatedTest : public ItemWindowTest {
protected:
    DetailRelatedTest() : ItemWindowTest(RegisterDetailRelatedWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(DetailRelatedTest, BothEditionsDefaultsGiveTheModuleWrittenOutByHand) {
    for (const auto& [id, edition, golden] :
         {std::tuple<const char*, StoreEdition, const char*>{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
          {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"}}) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】详情关联"));
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), test::GoldenNextTo(__FILE__, golden).ToUtf8());
        // Each edition has a holder window of its own, and the code in it must be the code on the
        // clipboard.
        EXPECT_EQ(ui::FindWindow(Edition(edition).holder)["编辑框1"].Text(), code);
        ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));
        // Link choice 1 changes the link targets and nothing else; there is one per item, so six.
        EXPECT_EQ(Generate(w).ToUtf8(), ReplaceText(code, T("_blank"), T("_self")).ToUtf8());
        EXPECT_EQ(Count(d.Clipboard(), "_self"), 6);
        d.Close(w);
    }
}

// The replacement steps work on the whole code in turn, so values that hold another step's sample
// text show the order: theme colour, title colour, then row by row the texts and prices.
TEST_F(DetailRelatedTest, TheColourStepsComeFirstAndTitlesMeetLaterPrices) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    ui::WindowRef w = Open(kProWindow);
    // A theme colour typed as the title colour's literal ends as the (changed) title colour.
    w["编辑框1"].SetText(T("#666666"));
    w["编辑框2"].SetText(T("#222222"));
    Text code = Generate(w);
    // The theme colour has 25 places and the title colour 6. The theme step turns its 25 into
    // "#666666", and the title step then turns all 31 into "#222222".
    EXPECT_EQ(Count(code, "#222222"), 31);
    EXPECT_EQ(Count(code, "#666666"), 0);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(ReplaceText(golden, T("#666666"), T("#222222")), T("#9383f0"), T("#222222")).ToUtf8());
    // "价格3" in row 1's title takes row 3's price; a price holding "#666666" stays as typed.
    w["编辑框1"].SetText(T("#9383f0"));
    w["编辑框2"].SetText(T("#666666"));
    w["编辑框12"].SetText(T("特惠价格3元"));
    w["编辑框16"].SetText(T("#666666"));
    code = Generate(w);
    // Row 1's title is in place before row 3's price step looks for "价格3", and that step puts in
    // 1120.00, row 3's default price.
    EXPECT_EQ(Count(code, "overflow:hidden;\" >特惠1120.00元</span>"), 1);
    EXPECT_EQ(Count(code, "<em style=\"font-style: normal;\">#666666</em>"), 1);
    // An ID changes the code only inside what its link field put in; the sales never show.
    w["编辑框12"].SetText(T("樱桃木床头柜 两抽储物小柜子"));
    w["编辑框16"].SetText(T("1420.80"));
    w["编辑框17"].SetText(T("77777"));
    // Row 4 has fields 30 to 35, with the link at 32 and the ID at 33. The typed link holds the
    // sample ID, which the ID step then replaces.
    w["编辑框32"].SetText(Table(StoreEdition::Pro).templateItems[3].link);
    w["编辑框33"].SetText(T("700000000004"));
    code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T("https://item.taobao.com/item.htm?id=641736452069"),
                                         T("https://item.taobao.com/item.htm?id=700000000004"))
                                 .ToUtf8());
    // Empty colours leave their places empty.
    w["编辑框1"].SetText(Text());
    // Seven of the 25 theme places are background colours; the literal is replaced by nothing and
    // the declaration around it stays.
    EXPECT_EQ(Count(Generate(w), "background-color:;"), 7);
}

// Counts the literals the steps search for, before any step has run.
TEST_F(DetailRelatedTest, TheTemplatesHoldTheirLiteralsAndTheirEditionsWidths) {
    for (const auto& [edition, width, padding] : {std::tuple<StoreEdition, const char*, const char*>{
                                                      StoreEdition::Pro, "width:750px", "padding:5px;"},
                                                  {StoreEdition::Tmall, "width:790px", "padding:12px;"}}) {
        SCOPED_TRACE(EditionWord(edition));
        const Text t = ItemModuleTemplate(Table(edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, "#9383f0"), 25);
        EXPECT_EQ(Count(t, "#666666"), 6);
        EXPECT_EQ(Count(t, "_blank"), 6);
        EXPECT_EQ(Count(t, width), 1);
        EXPECT_EQ(Count(t, padding), 6);
        EXPECT_EQ(Count(t, "_230x230.jpg"), 6);
        EXPECT_EQ(Count(t, "立即抢购"), 6);
        // A second "价格" with the same number would take that row's price too, so each may stand
        // just once.
        for (int k = 1; k <= kItems; ++k) EXPECT_EQ(Count(t, T("价格") + ValueToText(k)), 1);
        // Pro's samples are checked against both templates, so the editions must keep the same six
        // items.
        for (const ItemSample& s : Table(StoreEdition::Pro).templateItems) {
            EXPECT_EQ(Count(t, s.id), 1);
            EXPECT_EQ(Count(t, T("href=\"") + s.link + T("\" >")), 1);
            EXPECT_EQ(Count(t, s.picture), 1);
            EXPECT_EQ(Count(t, T(" >") + s.title + T("</span>")), 1);
        }
        // No widget, no class, no watermark; one blank ends the text.
        for (const char* none : {"class=", "J_TWidget", "data-title", "\n"}) EXPECT_EQ(Count(t, none), 0) << none;
        // Two closing tags of 6 bytes and the blank make 13.
        EXPECT_EQ(t.ToUtf8().substr(t.ToUtf8().size() - 13), "</div></div> ");
    }
    // "padding:12px;" is one byte longer than "padding:5px;" and occurs six times; the two widths
    // are equally long.
    EXPECT_EQ(ItemModuleTemplate(Table(StoreEdition::Tmall)).ToUtf8().size(), ItemModuleTemplate(Table(StoreEdition::Pro)).ToUtf8().size() + 6);
}

// Data for the shared window round. The pick goes into Tmall's row 6, fields 42 to 47, so field 41
// is the neighbouring row's last one. A save at midnight has just the date in its name. The
// gallery part makes no pick and no choice; its only change is the colour set beforehand.
ItemWindowRound Round() {
    return {.registerFamily = RegisterDetailRelatedWindows,
            .testFile = __FILE__,
            .timers = kTimers,
            .picks = {{.window = kTmallWindow,
                      .row = 6,
                      .pickFile = TmallItemPickFile,
                      .otherPickFile = ItemPickFile,
                      .record = {"天猫的", "https://detail.tmall.com/item.htm?id=6", "https://img.example.com/6.jpg", "6", "66.00", "6"},
                      .lines = 6,
                      .others = {"编辑框41", "编辑框1"},
                      .selectField = "编辑框2",
                      .colors = {{"颜色选择器1", "编辑框1"}, {"颜色选择器2", "编辑框2"}}}},
            .save = {.window = kTmallWindow,
                     .loadWindow = kTmallWindow,
                     .when = {2026, 12, 15, 0, 0, 0},
                     .savedName = "天猫详情关联软件数据2026年12月15日.ini",
                     .fields = Table(StoreEdition::Tmall).fields,
                     .cleared = {},
                     .choices = {{kLinkCombo, 1}}},
            // The basic edition's page opens the professional window.
            .gallery = {.buttons = {{214, kProWindow}, {213, kProWindow}, {215, kTmallWindow}},
                        .tutorialPath = "/thread-45-1-1.html",
                        .pickButton = nullptr,
                        .record = {},
                        .choices = {},
                        .golden = "pro_defaults.html",
                        .replacements = {{"#9383f0", "#9383F0"}}},
            .beforeGallery = [](headless::Driver& d, const ui::WindowRef& w) {
                // The colour number has red in its lowest byte: 0xF08393 reads as 93, 83, F0. The
                // picker writes capitals, which is why the golden module's "#9383f0" is swapped
                // for "#9383F0".
                ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0xF08393));
                EXPECT_EQ(d.Field(w["编辑框1"]), T("#9383F0"));
            }};
}

INSTANTIATE_ITEM_WINDOW_ROUND(DetailRelated, Round());

// Two colour fields and six rows of six make 38. The keys follow this list, so field 12 comes
// third although its number is 12.
TEST(DetailRelatedFields, ThirtyEightKeysInControlOrder) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    // Checked first, because the last line reads index 37.
    ASSERT_EQ(fields.size(), 38u);
    EXPECT_EQ(fields[2], "编辑框12");
    EXPECT_EQ(fields[37], "编辑框47");
}

}  // namespace
}  // namespace vornel::itemtest
