// "生成并复制" of the discount zone: each edition's module with the form's defaults, checked
// against the module written out by hand; the QR size rewrite; the overlay and link choices;
// the chains of the map; the templates' literals and the editions' widths; the discount and
// saving worked out from two prices.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/hotsale_lists/discount_zone/discount_zone.h"
#include "support/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace discount_zone;

// The form's own QR address. It has no size part, so Generate leaves it as it is, and the golden
// module contains it where the tests below put theirs.
const char* const kFormQr = "https://img.alicdn.com/imgextra/i4/vornel/discount-shop-qr_!!0-qr.png";

// Hands the family's registration function to the shared item window fixture, so that Open can
// find the three editions by name.
class DiscountZoneGenerationTest : public ItemWindowTest {
protected:
    DiscountZoneGenerationTest() : ItemWindowTest(RegisterDiscountZoneWindows) {}
};

// Needs no window. The discount is sale / regular * 10 with one decimal: 37 / 40 gives 9.25, shown
// as 9.3. The saving is regular - sale and is not rounded to cents, so 100 - 99.9 shows its binary
// remainder. Reading stops at a comma, so "1,200" counts as 1 and 900 against it gives 9000.0 and
// -899. Text without a number counts as 0; a regular price of 0 leaves the discount empty instead
// of dividing.
TEST(DiscountZoneArithmetic, TheDiscountAndTheSavingOfTwoPrices) {
    struct Case {
        const char* sale;
        const char* regular;
        const char* discount;
        const char* saving;
    } cases[] = {
        {"37", "40", "9.3", "3"},
        {"8", "10", "8.0", "2"},
        {"71.04", "75", "9.5", "3.96"},
        {"99.9", "100", "10.0", "0.09999999999999"},
        {"5", "3", "16.7", "-2"},
        {"", "50", "0.0", "50"},
        {"50.00", "50", "10.0", "0"},
        {"900", "1,200", "9000.0", "-899"},
        {"1420.80", "1500", "9.5", "79.2"},
        {"12", "", "", "-12"},
        {"12", "0", "", "-12"},
        {"12", "元", "", "-12"},
        {"", "", "", "0"},
        {"１２", "１５", "8.0", "3"},  // full-width digits read as their numbers
        {"-5", "10", "-5.0", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sale) + " / " + c.regular);
        // The sale price comes first. Swapped, the first row would give 10.8 and -3 instead of 9.3
        // and 3.
        const DiscountTexts t = WorkOutDiscount(T(c.sale), T(c.regular));
        EXPECT_EQ(t.discount.ToUtf8(), c.discount);
        EXPECT_EQ(t.saving.ToUtf8(), c.saving);
    }
}

// Generate may write back into the QR field, so the field is read after it; the returned code is
// not needed here.
TEST_F(DiscountZoneGenerationTest, AQrAddressWithoutASizePartIsNotRewritten) {
    for (const char* id : {kProWindow, kTmallWindow, kBasicWindow}) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        Generate(w);
        EXPECT_EQ(d.Field(w[kQrField]), T(kFormQr));
        d.Close(w);
    }
}

// The rewrite looks for the whole piece "&w=140&h=140&" and changes every occurrence. Without the
// closing & it does not match, nor does the &amp; spelling, where a semicolon stands before the w.
TEST_F(DiscountZoneGenerationTest, TheQrSizeIsRewrittenInItsFieldIgnoringCase) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    // Holds no size part itself, so what the typed ending contains decides alone whether anything
    // is rewritten.
    const std::string base = "//gqrcode.alicdn.com/img?type=cs&shop_id=9";
    struct Case {
        const char* typed;
        const char* written;  // the field after Generate, and what the six QR areas show
    } cases[] = {
        {"&w=140&h=140&", "&w=70&h=70&"},
        {"&W=140&H=140&", "&w=70&h=70&"},
        {"&w=140&h=140&x=1&w=140&h=140&", "&w=70&h=70&x=1&w=70&h=70&"},
        {"&amp;w=140&amp;h=140&amp;", "&amp;w=140&amp;h=140&amp;"},
        {"&w=140&h=140", "&w=140&h=140"},
        {"&w=120&h=120&", "&w=120&h=120&"},
    };
    // One window serves all cases: SetText replaces the whole field, so a rewritten address does
    // not carry over into the next case.
    ui::WindowRef w = Open(kProWindow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w[kQrField].SetText(T(base + c.typed));
        const Text code = Generate(w);
        EXPECT_EQ(d.Field(w[kQrField]), T(base + c.written));
        // The expected module is the golden one with its QR address exchanged, so a missed QR area
        // and an unwanted change elsewhere both fail.
        EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T(kFormQr), T(base + c.written)).ToUtf8());
    }
}

// Generate replaces the template's literals one after another. A value that equals the literal of
// a later field is therefore replaced again: "折扣专区" typed into 编辑框1 ends up as the text of 编辑框2.
// Changing the order of the fields changes these results.
TEST_F(DiscountZoneGenerationTest, ChainsOverTheDefaults) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    const LaterLiteralCase cases[] = {
        {"编辑框4", "#999999", "编辑框7", "border-color: %; padding", 1},  // the rule takes the subtitle colour
        {"编辑框1", "折扣专区", "编辑框2", "宋体;\">%</span>", 1},
        {"编辑框2", "抢购价", "编辑框60", "宋体;\">%</strong>", 1},
        {"编辑框12", "节省2", "编辑框51", "text-align: left;\">%</div>", 1},
        {"编辑框16", "dazhe1", "编辑框48", "￥</em>%</span>", 1},
    };
    for (const LaterLiteralCase& c : cases) ExpectLaterFieldTakesOver(kProWindow, c);
    // An ID alone changes nothing.
    ui::WindowRef w = Open(kProWindow);
    // The ID is kept for the seller's data and does not reach the module, so the code must still
    // equal the golden one.
    w["编辑框21"].SetText(T("700000000002"));
    EXPECT_EQ(Generate(w).ToUtf8(), golden.ToUtf8());
}

// The counts guard the replacements: a literal that appears once too often would change a second
// place, and one that is missing would leave a field without effect.
TEST_F(DiscountZoneGenerationTest, TheTemplatesHoldTheirLiteralsAndTheirEditionsSizes) {
    struct SizeCase {
        StoreEdition edition;
        const char* box;
        const char* area;
        int card;
        int body;
        int stamp;
    };
    // The widths hang together: the box is 2 less than the area, and the body is 12 less than the
    // card, as in 302 and 290 or 318 and 306.
    const SizeCase cases[] = {
        {StoreEdition::Pro, "width: 948px", "width:950px", 302, 290, 1709112527},
        {StoreEdition::Tmall, "width: 998px", "width:1000px", 318, 306, 1709035628},
        {StoreEdition::Basic, "width: 948px", "width:950px", 302, 290, 1709041412},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(EditionWord(c.edition));
        const Text t = ItemModuleTemplate(Table(c.edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, c.box), 1);
        EXPECT_EQ(Count(t, c.area), 1);
        EXPECT_EQ(Count(t, T("width:") + ValueToText(c.card) + T("px ;")), 6);
        EXPECT_EQ(Count(t, T("width:") + ValueToText(c.body) + T("px")), 24);  // body, picture, pop-up, its link
        // Each card has its own class number, counted up from the edition's first: 1709112527 to
        // 1709112532 for the professional one.
        for (int n = 0; n < 6; ++n) {
            const Text stamp = T("list_") + ValueToText(c.stamp + n);
            EXPECT_EQ(Count(t, stamp), 3);
            EXPECT_EQ(Count(t, T("class=\"") + stamp + T("\"")), 1);
            for (const char* marker : {"</em>售价%</span>", ">原价%元<", ">dazhe%折<", ">节省%元<"}) {
                const std::string m = marker;
                // Puts the item number in place of the %, so ">原价%元<" becomes ">原价1元<" for the
                // first card. The characters on both sides keep the number from matching inside a
                // longer one.
                const Text at = T(m.substr(0, m.find('%'))) + ValueToText(n + 1) + T(m.substr(m.find('%') + 1));
                EXPECT_EQ(Count(t, at), 1) << marker;
            }
            EXPECT_EQ(Count(t, QrSample(n + 1)), 1);
        }
        // The number after the sixth must be absent, so there is no seventh card.
        EXPECT_EQ(Count(t, T("list_") + ValueToText(c.stamp + 6)), 0);
        // The professional table's items are used for all three editions, since their templates
        // hold the same sample items.
        for (const ItemSample& s : Table(StoreEdition::Pro).templateItems) {
            EXPECT_EQ(Count(t, s.id), 4);
            EXPECT_EQ(Count(t, s.link), 3);
            EXPECT_EQ(Count(t, s.picture), 1);
            EXPECT_EQ(Count(t, T(">") + s.title + T("</div>")), 1);
        }
        EXPECT_EQ(Count(t, "type=cs&amp;shop_id="), 6);
        EXPECT_EQ(Count(t, "&amp;w=70&amp;h=70"), 6);
        EXPECT_EQ(Count(t, "抢购价"), 6);
        EXPECT_EQ(Count(t, "#c70000"), 12);
        EXPECT_EQ(Count(t, "#ffffff"), 2);
        // Three links for each of the six cards, all opening a new window; with no _self in the
        // template, the link choice has one literal to replace.
        EXPECT_EQ(Count(t, "_blank"), 18);
        EXPECT_EQ(Count(t, "_self"), 0);
        EXPECT_EQ(Count(t, DarkenOverlayPicture()), 6);
        EXPECT_EQ(Count(t, "data-title=\"本代码由Vornel自动生成\""), 2);
        for (const char* once : {"限时", "折扣专区", "#ff0000", "#cc0000", "#333333", "#999999", "#d7d7d7"})
            EXPECT_EQ(Count(t, once), 1) << once;
        EXPECT_EQ(Count(t, SampleSubtitle()), 1);
        // Each of these characters takes three bytes in UTF-8, hence 45 for fifteen.
        EXPECT_EQ(SampleSubtitle().ToUtf8().size(), 45u);  // fifteen characters
        EXPECT_EQ(Count(t, "\n"), 0);
    }
}

}  // namespace
}  // namespace vornel::itemtest
