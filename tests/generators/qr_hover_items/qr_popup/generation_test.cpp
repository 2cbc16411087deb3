// "生成并复制" of the QR pop-up item list: each edition's module with the form's defaults, checked
// against the module written out by hand; the overlay and link choices; the QR picture's size
// rewrite; the chains of the map; the templates' literals and edition widths.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "support/item_module_test_support.h"
#include "generators/qr_hover_items/qr_popup/qr_popup.h"

namespace vornel::itemtest {
namespace {

using namespace qr_popup;

// Registers the family for the tests below, which change fields by hand and count pieces of the
// generated code or of the raw template.
class QrPopupGenerationTest : public ItemWindowTest {
protected:
    QrPopupGenerationTest() : ItemWindowTest(RegisterQrPopupItemsWindows) {}
};

// The form has a single QR field for its three items, so its text must come out once per item.
TEST_F(QrPopupGenerationTest, EveryEditionsOneQrPictureStandsInEachPopUp) {
    for (const char* id : {kProWindow, kTmallWindow, kBasicWindow}) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        EXPECT_EQ(Count(Generate(w), d.Field(w[kQrField])), 3);
        d.Close(w);
    }
}

TEST_F(QrPopupGenerationTest, TheQrPictureIsRewrittenInItsFieldWhichSaveThenStores) {
    // A fixed time makes the name of the file that Save writes further down the same on each run.
    SetClockForTests([] { return DateTime{2026, 12, 15, 5, 7, 3}; });
    ui::WindowRef w = Open(kProWindow);
    ASSERT_TRUE(d.Click(w["按钮8"]));  // a pick runs: Generate stops it before the rewrite
    // The size is matched as one piece, width and height together with the closing "&", and
    // without regard to case: "W=140&H=140&" becomes "w=100&h=100&". Both pairs in this address
    // change, while "type=cs" and "id=1" stay.
    w[kQrField].SetText(T("//qr.example.com/img?type=cs&W=140&H=140&id=1&w=140&h=140&"));
    const Text rewritten = T("//qr.example.com/img?type=cs&w=100&h=100&id=1&w=100&h=100&");
    Text code = Generate(w);
    EXPECT_EQ(w["时钟2"].Period(), 0);
    EXPECT_EQ(d.Field(w[kQrField]), rewritten);
    EXPECT_EQ(Count(code, rewritten), 3);
    // A second run finds no 140 pair left, so the field must stay as it is.
    code = Generate(w);
    EXPECT_EQ(d.Field(w[kQrField]), rewritten);
    EXPECT_EQ(Count(code, rewritten), 3);
    ASSERT_TRUE(d.Click(w["按钮5"]));
    // Generate wrote the new address back into the field, so Save, which reads the fields, stores
    // that one under key 3 and not the typed text.
    EXPECT_EQ(SavedValue(3), rewritten);
    // Entities, or no closing "&": the text is not the one rewritten.
    for (const char* kept : {"//qr.example.com/img?a&amp;w=140&amp;h=140&amp;", "//qr.example.com/img?a&w=140&h=140"}) {
        w[kQrField].SetText(T(kept));
        EXPECT_EQ(Count(Generate(w), kept), 3);
        EXPECT_EQ(d.Field(w[kQrField]), T(kept));
    }
}

// The module is built by replacing sample texts one after another in the whole code, so a value
// put in early can hold the sample text of a later step and be changed again. The three cases here
// fix that order; moving a step changes the results.
TEST_F(QrPopupGenerationTest, LaterStepsRewriteWhatEarlierStepsPutIn) {
    ui::WindowRef w = Open(kProWindow);
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    // The title background as "#ffffff" ends as the title colour "编辑框5".
    w["编辑框4"].SetText(T("#ffffff"));
    w["编辑框5"].SetText(T("#123456"));
    Text code = Generate(w);
    // The background step puts "#ffffff" in, then the title colour step turns each "#ffffff" into
    // "#123456", the one just put in as well as the template's own.
    EXPECT_EQ(Count(code, "background:#123456;color: #123456;"), 1);
    EXPECT_EQ(Count(code, "#ffffff"), 0);
    // A module title holding "一口价￥" takes the price prefix there.
    w["编辑框4"].SetText(T("#cc0000"));
    w["编辑框5"].SetText(T("#ffffff"));
    w["编辑框1"].SetText(T("今日一口价￥特惠"));
    w["编辑框2"].SetText(T("到手价"));
    code = Generate(w);
    EXPECT_EQ(Count(code, "<span style=\"display: inline-block;padding: 0 10px;\">今日到手价特惠</span>"), 1);
    // Three items carry the price prefix, and the title holds the fourth.
    EXPECT_EQ(Count(code, "到手价"), 4);
    // A row link equal to its own sample link gets the row's ID inside it.
    w["编辑框1"].SetText(T("精品特价家具"));
    w["编辑框2"].SetText(T("一口价￥"));
    // Index 1 is row 2, whose fields are 18 to 23: title, picture, link, ID, price, sales.
    const ItemSample s = Table(StoreEdition::Pro).templateItems[1];
    w["编辑框20"].SetText(s.link);
    w["编辑框21"].SetText(T("700000000002"));
    code = Generate(w);
    EXPECT_EQ(Count(code, "https://item.taobao.com/item.htm?id=700000000002"), 3);
    // The ID step runs after the link step and reaches into the link just typed, so no sample ID
    // is left.
    EXPECT_EQ(Count(code, s.id), 0);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T("https://item.taobao.com/item.htm?id=623940586132"),
                                         T("https://item.taobao.com/item.htm?id=700000000002"))
                                 .ToUtf8());
}

TEST_F(QrPopupGenerationTest, TheSellersTextsGoInAsTheyStand) {
    ui::WindowRef w = Open(kProWindow);
    w["编辑框12"].SetText(T("<b>\"爆款\"</b> & 包邮"));
    w["编辑框14"].SetText(T("https://item.taobao.com/item.htm?id=1&spm=a\"b"));
    const Text code = Generate(w);
    EXPECT_EQ(Count(code, "> <b>\"爆款\"</b> & 包邮 </a>"), 1);
    // The link has three places per item, the same number the sample link has in the template.
    EXPECT_EQ(Count(code, "href=\"https://item.taobao.com/item.htm?id=1&spm=a\"b\""), 3);
    EXPECT_EQ(Count(code, "&lt;"), 0);
}

// The chain finds its places by literal text, so a literal that is missing, respaced or present
// once too often would make a step miss its place or change a wrong one. The counts here pin that
// down on the template before any replacement.
TEST_F(QrPopupGenerationTest, TheTemplatesHoldTheirLiteralsAndTheirEditionsWidths) {
    // The widths nest: for Pro the list is 950 against a frame of 948, a card is 302 - 2 = 300 and
    // its picture 300 - 10 = 290; at 315 the other editions give 313 and 303. The blank before
    // some semicolons belongs to the literal.
    struct WidthCase {
        StoreEdition edition;
        const char* frame;
        const char* list;
        const char* li;
        const char* card;
        const char* picture;
        const char* classes[3];
    };
    // Basic shares Tmall's widths and differs from it here only in its class names, one per item.
    const WidthCase cases[] = {
        {StoreEdition::Pro, "width: 948px;", "width:950px;", "width:302px ;", "width:300px ;", "290px",
         {"list_1709033115", "list_1709033116", "list_1709033117"}},
        {StoreEdition::Tmall, "width: 988px;", "width:990px;", "width:315px ;", "width:313px ;", "303px",
         {"list_1709053053", "list_1709053054", "list_1709053055"}},
        {StoreEdition::Basic, "width: 988px;", "width:990px;", "width:315px ;", "width:313px ;", "303px",
         {"list_1709055640", "list_1709055641", "list_1709055642"}},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(EditionWord(c.edition));
        const Text t = ItemModuleTemplate(Table(c.edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, c.frame), 1);
        EXPECT_EQ(Count(t, c.list), 1);
        EXPECT_EQ(Count(t, c.li), 3);
        EXPECT_EQ(Count(t, c.card), 3);
        // The picture link, the pop-up layer and its link of each item.
        EXPECT_EQ(Count(t, T("width:") + T(c.picture) + T(";height:360px")), 3);
        // Differs from the literal above only by the blank after the semicolon; together they make
        // nine places, three per item.
        EXPECT_EQ(Count(t, T("width:") + T(c.picture) + T("; height:360px")), 6);
        for (const char* cls : c.classes) {
            EXPECT_EQ(Count(t, T("class=\"") + T(cls) + T("\"")), 1);
            // Each class is named twice more as a quoted selector, so renaming one means changing
            // three places.
            EXPECT_EQ(Count(t, T("'.") + T(cls) + T("'")), 2);
        }
        EXPECT_EQ(Count(t, "_blank"), 9);
        EXPECT_EQ(Count(t, "#fafafa"), 2);
        EXPECT_EQ(Count(t, DarkenOverlayPicture()), 3);
        EXPECT_EQ(Count(t, "#FFF"), 6);
        EXPECT_EQ(Count(t, "_360x360.jpg"), 3);
        const std::vector<ItemSample> items = Table(c.edition).templateItems;
        // The loop below indexes both lists with the same k, so their lengths have to agree first.
        ASSERT_EQ(items.size(), TemplateQrPictures().size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            const ItemSample& s = items[k];
            // Three of the four stand inside the item's links, the fourth outside them.
            EXPECT_EQ(Count(t, s.id), 4);
            EXPECT_EQ(Count(t, s.link), 3);
            EXPECT_EQ(Count(t, TemplateQrPictures()[k]), 1);
            EXPECT_EQ(Count(t, T(" ") + s.title + T(" ")), 1);
        }
        // These belong to the module as a whole and so occur once; the texts in the next loop
        // occur once per item.
        for (const char* once : {"精品特价家具", "#cc0000", "#ffffff", "#d7d7d7", "<a name=\"sgmb\"></a>"}) EXPECT_EQ(Count(t, once), 1);
        for (const char* thrice : {"一口价￥", "#5c5c5c", "#c70000", "#888888", "#cc9977"}) EXPECT_EQ(Count(t, thrice), 3);
        EXPECT_EQ(Count(t, "\r"), 0);
    }
}

}  // namespace
}  // namespace vornel::itemtest
