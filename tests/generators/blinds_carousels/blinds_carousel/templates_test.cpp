// The templates as the module's structure gives them: what each literal occurs, the watermark
// of each edition and count, the strips byte for byte, and the sample addresses.
#include <gtest/gtest.h>

#include "blinds_test_support.h"

namespace vornel {

using namespace vornel::blinds;
namespace {

using blindstest::Count;

// The loops over editions take their values from here, so an edition missing from this array would
// not be checked by them.
const StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};

TEST(BlindsTemplatesTest, LiteralCountsForEveryCountAndEdition) {
    for (StoreEdition edition : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            const Text t = BlindsTemplate(edition, n);
            // A failure inside the loop is reported with the resource name, which carries the
            // picture count.
            SCOPED_TRACE(BlindsTemplateResource(edition, n));
            // An empty text would make the counts below fail one after another, so the test stops
            // here instead.
            ASSERT_FALSE(t.empty());
            // Two 660s stand in the wrappers, three in the frame of a strip (outer box, slider,
            // list) and two per picture in a strip (panel and link). With twenty strips that is 2
            // + 20 * (3 + 2n) = 62 + 40n, so 142 for two pictures and 302 for six.
            EXPECT_EQ(Count(t, "660"), 62 + 40 * n);
            EXPECT_EQ(Count(t, "1920"), 2);
            for (int j = 1; j <= 6; ++j) {
                // A picture stands once in a strip, hence twenty times if the template uses it.
                // The zero for j above n catches a template that still names a picture beyond its
                // count.
                EXPECT_EQ(Count(t, BlindsTemplatePictures()[j - 1]), j <= n ? 20 : 0) << j;
                EXPECT_EQ(Count(t, T("thwz") + ValueToText(j)), j <= n ? 20 : 0) << j;
            }
            // Each strip is a slider with a configuration of its own, so the interval and the
            // easing occur once per strip.
            EXPECT_EQ(Count(t, "'interval':4"), 20);
            EXPECT_EQ(Count(t, "backIn"), 20);
            EXPECT_EQ(Count(t, "_blank"), 20 * n);
            // The next three literals stand in the wrappers, outside the strips, so replacing one
            // of them changes a single place.
            EXPECT_EQ(Count(t, "left:-485"), 1);
            EXPECT_EQ(Count(t, "消除缝隙"), 1);
            EXPECT_EQ(Count(t, "top:0px"), 1);
            EXPECT_EQ(Count(t, T(blindstest::ContentClass(n))), 40);  // twenty configurations, twenty lists
        }
    }
}

TEST(BlindsTemplatesTest, WatermarkByEditionAndCount) {
    struct Row {
        int pictures;
        const char* pro;
        const char* tmall;
        const char* basic;
    };
    // The second watermark appears in three cells only: five pictures for Pro and Tmall, and six
    // pictures for Tmall.
    const Row rows[] = {{2, "Vornel", "Vornel", "Vornel"},
                        {3, "Vornel", "Vornel", "Vornel"},
                        {4, "Vornel", "Vornel", "Vornel"},
                        {5, "Maruvex", "Maruvex", "Vornel"},
                        {6, "Vornel", "Maruvex", "Vornel"}};
    for (const Row& r : rows) {
        const std::pair<StoreEdition, const char*> cells[] = {
            {StoreEdition::Pro, r.pro}, {StoreEdition::Tmall, r.tmall}, {StoreEdition::Basic, r.basic}};
        for (const auto& [edition, maker] : cells) {
            const Text t = BlindsTemplate(edition, r.pictures);
            const std::string head = std::string("<div data-title=\"本代码由") + maker + "自动生成\" style=\"height:消除缝隙px;\">";
            // With position 0, rfind can match only at the very start, so this is a prefix check:
            // it gives 0 when the text begins with the head and npos otherwise.
            EXPECT_EQ(t.bytes().rfind(T(head).bytes(), 0), 0u) << r.pictures << " " << maker;
            EXPECT_EQ(Count(t, "自动生成"), 1);
            EXPECT_EQ(BlindsWatermarkMaker(edition, r.pictures), T(maker));
        }
    }
    // Apart from the watermark the editions' texts are the same.
    for (int n = 2; n <= 6; ++n) {
        // Pro and Tmall are brought to one watermark before they are compared. Basic is compared
        // as it stands, so it must carry Vornel for all five counts.
        const Text pro = ReplaceText(BlindsTemplate(StoreEdition::Pro, n), T("Maruvex"), T("Vornel"));
        EXPECT_EQ(ReplaceText(BlindsTemplate(StoreEdition::Tmall, n), T("Maruvex"), T("Vornel")), pro);
        EXPECT_EQ(BlindsTemplate(StoreEdition::Basic, n), pro);
    }
    // The maker shows in the file name only for the second watermark; the other variant is named
    // by its count alone.
    EXPECT_EQ(BlindsTemplateResource(StoreEdition::Tmall, 6), "templates/blinds_carousel/blinds_6_maruvex.html");
    EXPECT_EQ(BlindsTemplateResource(StoreEdition::Basic, 5), "templates/blinds_carousel/blinds_5.html");
    // 7 and 1 are the neighbours of the valid range 2 to 6. Outside it there is neither a name nor
    // a text.
    EXPECT_TRUE(BlindsTemplateResource(StoreEdition::Pro, 7).empty());
    EXPECT_TRUE(BlindsTemplate(StoreEdition::Pro, 1).empty());
}

// The 2-picture template's pieces, written out from the structure.
TEST(BlindsTemplatesTest, TwoPictureStripsByteForByte) {
    const std::string t = BlindsTemplate(StoreEdition::Pro, 2).bytes();
    const std::string p1 = BlindsTemplatePictures()[0].bytes();
    const std::string p2 = BlindsTemplatePictures()[1].bytes();
    // The panel leaves its li open and link() closes it, so the two must be joined in this order.
    auto panel = [](const std::string& picture, const std::string& position) {
        return "<li class=\"ks-switchable-panel-internal16\" style=\"width: 100px; display: block; height: 660px; "
               "float: left; background-image: url(" +
               picture + "); background-repeat:no-repeat;background-position: " + position + "\">";
    };
    auto link = [](int j) {
        return "<a href=\"thwz" + std::to_string(j) +
               "\" style=\"width:100px;;display:block;height:660px;\" target=\"_blank\"></a></li>";
    };
    // Opens two divs and the list; strip() closes them after the last link.
    const std::string stripHead =
        "<div style=\"position:relative;width:100px;display:block;float:left;height:660px;overflow:hidden;"
        "background-color:transparent;\"><div class=\"slider-promo J_TWidget\" data-widget-config=\"{'hasTriggers':false,"
        "'contentCls': 'vemdox_com2704','navCls': 'crazy_ezAVk','duration':1.3,'interval':4,'autoplay':true,"
        "'triggerType':'mouse','circular':true,'effect': 'scrollx','easing': 'backIn','autoplay': true,"
        "'pauseOnHover':false}\" data-widget-type=\"Slide\" style=\"height:660px;position:relative;\"><ul "
        "class=\"vemdox_com2704\" style=\"width: 999999px; height: 660px; position: absolute;\">";
    auto strip = [&](const std::string& position) {
        return stripHead + panel(p1, position) + link(1) + panel(p2, position) + link(2) + "</ul></div></div>";
    };
    // Twenty strips of 100px float side by side, so the row has to be 2000px wide, 80px more than
    // the wrappers around it.
    const std::string row = "<div style=\"width:2000px;height:660px;top:auto;border:none;padding:0;\">";
    const std::string head =
        "<div data-title=\"本代码由Vornel自动生成\" style=\"height:消除缝隙px;\"><div class=\"J_TWidget footer-more-trigger "
        "sn-simple-logo\" style=\"left:50%;width:1920px;height:660px;right:auto;top:auto;padding:0;border:none;left:auto;"
        "z-index:1; background: none; cursor: auto; display: block;\"><div class=\"J_TWidget footer-more-trigger "
        "sn-simple-logo\" style=\"left:-485px;width:1920px;top:0px;border:none;padding:0; background: none; cursor: "
        "auto; display: block;\">" +
        row;
    std::string whole = head;
    // Strip k shows the part of the picture that begins 100 * k pixels from its left edge: k = 0
    // gives "0px 0px" without a minus sign, k = 1 "-100px 0px" and k = 19 "-1900px 0px".
    for (int k = 0; k < 20; ++k) whole += strip(k == 0 ? "0px 0px" : "-" + std::to_string(100 * k) + "px 0px");
    whole += "</div></div></div></div>";
    // T() turns the assembled text into the template's encoding; without it the Chinese parts of
    // the head would differ in their bytes.
    EXPECT_EQ(t, T(whole).bytes());
    // The pieces the module is known by.
    EXPECT_NE(t.find(T(panel(p1, "0px 0px")).bytes()), std::string::npos);
    EXPECT_NE(t.find(T(panel(p1, "-100px 0px")).bytes()), std::string::npos);
    EXPECT_NE(t.find(T(panel(p2, "-1900px 0px")).bytes()), std::string::npos);
    EXPECT_EQ(Count(T(t), T(link(1))), 20);
    EXPECT_EQ(Count(T(t), T(row)), 1);
}

TEST(BlindsTemplatesTest, OneLineWithoutWhitespaceBetweenTags) {
    for (StoreEdition edition : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            const Text t = BlindsTemplate(edition, n);
            EXPECT_EQ(Count(t, "\n"), 0);
            EXPECT_EQ(Count(t, "\r"), 0);
            EXPECT_EQ(Count(t, "\t"), 0);
            // These two look for blanks directly after or before a tag; blanks between attributes
            // or inside a style are allowed.
            EXPECT_EQ(Count(t, "> "), 0);
            EXPECT_EQ(Count(t, " <"), 0);
            // The watermark is GBK, not UTF-8: "本" is the pair B1 BE.
            EXPECT_EQ(t.bytes().find("\xB1\xBE"), 17u);
            // The list, the two boxes of the last strip and the four wrappers are closed here, six
            // divs in all.
            const std::string end = "</ul></div></div></div></div></div></div>";
            EXPECT_EQ(t.bytes().substr(t.size() - end.size()), end);
            // Each strip's twenty panels per picture: "ks-switchable-panel-internal16" 20 N times.
            EXPECT_EQ(Count(t, "ks-switchable-panel-internal16"), 20 * n);
            EXPECT_EQ(Count(t, "data-widget-type=\"Slide\""), 20);
        }
    }
}

TEST(BlindsTemplatesTest, TheBoxesOfEachCount) {
    EXPECT_EQ(BlindsTemplateBoxes(2), (std::vector<std::string>{"编辑框20"}));
    EXPECT_EQ(BlindsTemplateBoxes(3), (std::vector<std::string>{"编辑框21", "编辑框22"}));
    EXPECT_EQ(BlindsTemplateBoxes(4), (std::vector<std::string>{"编辑框23", "编辑框24"}));
    // The order of the names is the order in which the pieces are joined, not a sorted one: with
    // five pictures the text begins in 编辑框5 and goes on in 编辑框4.
    EXPECT_EQ(BlindsTemplateBoxes(5), (std::vector<std::string>{"编辑框5", "编辑框4"}));
    EXPECT_EQ(BlindsTemplateBoxes(6), (std::vector<std::string>{"编辑框6", "编辑框7", "编辑框25"}));
    EXPECT_TRUE(BlindsTemplateBoxes(1).empty());
    EXPECT_TRUE(BlindsTemplateBoxes(7).empty());
}

// Every sample address reaches the code only where it stands: none holds a literal that
// generation replaces, nor another sample.
TEST(BlindsTemplatesTest, SampleAddressesAreOursDistinctAndFreeOfLiterals) {
    const char* literals[] = {"1920", "660", "thwz", "left:-485", "top:0px", "消除缝隙", "'interval':4", "backIn", "_blank"};
    std::vector<Text> all = BlindsTemplatePictures();
    // begin() and end() come from two separate calls, so BlindsFormPictures() has to return the
    // same container both times.
    all.insert(all.end(), BlindsFormPictures().begin(), BlindsFormPictures().end());
    all.push_back(BlindsShopAddress());
    // Six template pictures, six form pictures and the shop address.
    ASSERT_EQ(all.size(), 13u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].ToUtf8());
        EXPECT_EQ(all[i].bytes().rfind("https://", 0), 0u);
        for (const char* l : literals) EXPECT_EQ(Count(all[i], l), 0) << l;
        for (std::size_t k = 0; k < all.size(); ++k) {
            // An address contains itself, so that pair is left out. The others are tested in both
            // directions, which also finds duplicates and an address that is the beginning of
            // another.
            if (k != i) {
                EXPECT_EQ(Count(all[i], all[k]), 0) << all[k].ToUtf8();
            }
        }
    }
    // Stops before index 12, where the shop address stands, since that one is not a picture.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(all[i].bytes().rfind("https://img.alicdn.com/imgextra/", 0), 0u);
    // The opening write is the first form picture.
    EXPECT_EQ(BlindsOpeningPicture(), BlindsFormPictures().front());
}

}  // namespace
}  // namespace vornel
