// Generation of both carousels as pure functions over a form: goldens built from the element
// tables with the replacements each case names, and the tables of chained replacements.
#include "carousel_test_support.h"

namespace vornel::carouseltest {
namespace {

// The shop address as UTF-8, the form the replacement lists take.
std::string Shop() { return CarouselShopAddress().ToUtf8(); }

// --- Detail carousel -------------------------------------------------------------------------

TEST(DetailGeneration, ProDefaultsChangeOnlyTheLinksTheGapTheTimesAndTheDots) {
    // Width, height and colours equal the template's own literals at the start, so their steps
    // leave no trace. With no gap chosen the gap word becomes the full height, 600, and interval
    // item 4 gives 5 seconds. The dot's word brings a leading space of its own, which is why two
    // spaces stand before it.
    const Text code = GenerateDetailCarousel(StoreEdition::Pro, DetailDefaults(StoreEdition::Pro).Values());
    EXPECT_EQ(code, Replaced(ExpectedDetailTemplate(StoreEdition::Pro, 2),
                             {{"ljdz1", Shop()}, {"ljdz2", Shop()}, {"消除缝隙", "600"}, {"top:66px", "top:0px"},
                              {"时间", "5"}, {"速度", "1"}, {" ● ", "  ● "}}));
}

// Slide 3 has a link but no pictures at the start, so its picture words are replaced by empty text
// and must not stay in the code. The shift centres 1920 pixels over a 990 pixel column: (1920 -
// 990) / 2 = 465.
TEST(DetailGeneration, TmallThreeSlidesKeepTheirClassesWidthShiftAndStamp) {
    MapForm f = DetailDefaults(StoreEdition::Tmall, 1);
    const Text code = GenerateDetailCarousel(StoreEdition::Tmall, f.Values());
    EXPECT_EQ(code, Replaced(ExpectedDetailTemplate(StoreEdition::Tmall, 3),
                             {{"bjtp3", ""}, {"dctp3", ""}, {"ljdz1", Shop()}, {"ljdz2", Shop()}, {"ljdz3", Shop()},
                              {"消除缝隙", "600"}, {"top:66px", "top:0px"}, {"时间", "4"}, {"速度", "1"},
                              {" ● ", "  ● "}}));
    for (const char* kept : {"sn-simple-logo UY1708015820", "width:990px", "left:-465px"})
        EXPECT_EQ(Count(code, kept), 1) << kept;
    EXPECT_EQ(Count(code, "class=\"subLogo-bd\""), 3);
    EXPECT_EQ(Count(code, "<img src=\"\">"), 2);  // slide 3's empty pictures
}

// Each option gets a value different from the template's, so a step that is skipped leaves its
// literal behind and breaks the comparison. Combo item 4 means six slides.
TEST(DetailGeneration, BasicSixSlidesWithEveryOptionChanged) {
    MapForm f = DetailDefaults(StoreEdition::Basic, 4);
    const std::string host = "https://img.alicdn.com/imgextra/i7/vornel/";
    std::vector<std::pair<std::string, std::string>> edits = {{"1920", "1200"}, {"600", "500"}};
    f.fields["编辑框1"] = "1200";
    f.fields["编辑框2"] = "500";
    // Custom gap, read because "组合框2" is set to item 3 below. It gives an outer height of 500 - 15
    // = 485 and a layer offset of -15px.
    f.fields["编辑框3"] = "15";
    f.fields["编辑框5"] = host + "l.png";
    f.fields["编辑框6"] = host + "r.png";
    edits.push_back({DetailLeftArrow().ToUtf8(), host + "l.png"});
    edits.push_back({DetailRightArrow().ToUtf8(), host + "r.png"});
    for (int k = 1; k <= 6; ++k) {
        const std::string b = host + "b" + std::to_string(k) + ".jpg", t = host + "t" + std::to_string(k) + ".jpg";
        const std::string l = "https://vornel.taobao.com/p" + std::to_string(k) + ".htm";
        f.fields[DetailBackField(k)] = b;
        f.fields[DetailTopField(k)] = t;
        f.fields[DetailLinkField(k)] = l;
        // The templates of slides 1 and 2 hold the sample pictures' addresses where the later
        // slides hold numbered words, so the text to replace depends on k. Links have a numbered
        // word for every slide.
        edits.push_back({k <= 2 ? DetailBackPicture(k).ToUtf8() : "bjtp" + std::to_string(k), b});
        edits.push_back({k <= 2 ? DetailTopPicture(k).ToUtf8() : "dctp" + std::to_string(k), t});
        edits.push_back({"ljdz" + std::to_string(k), l});
    }
    f.fields["编辑框7"] = "#FF0000";
    f.fields["编辑框8"] = "#00FF00";
    // Items count from 0: interval item 8 is 9 seconds, effect item 2 is "fade", easing item 2 is
    // "easeInStrong" and speed item 1 is "1.3".
    f.combos = {{"组合框1", 1}, {"组合框2", 3}, {"组合框3", 1}, {"组合框4", 8},
                {"组合框5", 4}, {"组合框6", 2}, {"组合框7", 2}, {"组合框8", 1}};
    for (const auto& e : std::vector<std::pair<std::string, std::string>>{
             {"#ffffff", "#FF0000"}, {"#000000", "#00FF00"}, {"_blank", "_self"}, {"消除缝隙", "485"},
             {"top:66px", "top:-15px"}, {"●", " ■"}, {"时间", "9"}, {"scrollx", "fade"},
             {"easeOutStrong", "easeInStrong"}, {"速度", "1.3"}})
        edits.push_back(e);
    const Text code = GenerateDetailCarousel(StoreEdition::Basic, f.Values());
    EXPECT_EQ(code, Replaced(ExpectedDetailTemplate(StoreEdition::Basic, 6), edits));
    // The shift is part of the template and is not worked out again from the entered width: it
    // stays -685px although the width is now 1200.
    EXPECT_EQ(Count(code, "left:-685px"), 1);
    EXPECT_EQ(Count(code, "1708011834"), 6);
}

// Generation is a chain of text replacements over the whole code, so a step also sees what earlier
// steps put in. The cases below fix the order of the steps: reordering them changes the result
// even though each step stays correct.
TEST(DetailGeneration, LaterStepsRewriteWhatEarlierOnesInserted) {
    // Width 1600 and height 450: the height step hits the "600" inside each "1600".
    MapForm f = DetailDefaults(StoreEdition::Pro);
    f.fields["编辑框1"] = "1600";
    f.fields["编辑框2"] = "450";
    Text code = GenerateDetailCarousel(StoreEdition::Pro, f.Values());
    // The template holds "1920" eight times. The width step makes each one "1600", and the height
    // step then turns its last three digits into "450", giving "1450" eight times.
    EXPECT_EQ(Count(code, "1450"), 8);
    EXPECT_EQ(Count(code, "'viewSize':[1450]"), 1);
    // The fourth height comes from the gap word, which is replaced by the full height because no
    // gap is chosen.
    EXPECT_EQ(Count(code, "height:450px"), 3 + 1);  // the three boxes and the module
    EXPECT_EQ(Count(code, "1600"), 0);
    // Dot colour "#000000": the second colour's step then takes both rows.
    f = DetailDefaults(StoreEdition::Pro);
    // The first colour replaces "#ffffff" in both slides, giving two more "#000000" beside the two
    // of the template. The second colour's step finds all four.
    f.fields["编辑框7"] = "#000000";
    f.fields["编辑框8"] = "#FF0000";
    code = GenerateDetailCarousel(StoreEdition::Pro, f.Values());
    EXPECT_EQ(Count(code, "color:#FF0000"), 4);
    EXPECT_EQ(Count(code, "#000000"), 0);
    // A slide-1 link "ljdz2" becomes link 2.
    f = DetailDefaults(StoreEdition::Pro);
    // Link steps run in slide order. Step 1 writes "ljdz2" into both places of slide 1, and step 2
    // then replaces those two along with the two of slide 2, hence four.
    f.fields[DetailLinkField(1)] = "ljdz2";
    f.fields[DetailLinkField(2)] = "https://vornel.taobao.com/two";
    code = GenerateDetailCarousel(StoreEdition::Pro, f.Values());
    EXPECT_EQ(Count(code, "href=\"https://vornel.taobao.com/two\""), 4);
    EXPECT_EQ(Count(code, "ljdz"), 0);
    // "本窗口" also turns a "_blank" the seller typed into "_self".
    f = DetailDefaults(StoreEdition::Pro);
    // The link is inserted before the target step runs, so the address itself is altered. It shows
    // twice because each slide uses its link in two places.
    f.fields[DetailLinkField(1)] = "https://vornel.taobao.com/?t=_blank";
    f.combos["组合框1"] = 1;
    code = GenerateDetailCarousel(StoreEdition::Pro, f.Values());
    EXPECT_EQ(Count(code, "_blank"), 0);
    EXPECT_EQ(Count(code, "?t=_self"), 2);
}

// The gap shortens the outer box and moves the layer up by the same amount, while the layer keeps
// the full height. Item 0 is no gap, 1 is 20 pixels, 2 is 10, and 3 takes the custom field.
TEST(DetailGeneration, GapRuleByItem) {
    struct Row {
        const char* height;
        int item;
        const char* custom;
        const char* outer;
        const char* layer;
    } rows[] = {
        {"600", 0, "", "600", "top:0px"},     {"600", 1, "", "580", "top:-20px"},
        {"600", 2, "", "590", "top:-10px"},   {"600", 3, "15", "585", "top:-15px"},
        {"600", 3, "", "600", "top:-px"},     {"600px", 0, "", "600px", "top:0px"},
        {"600px", 1, "", "580", "top:-20px"}, {"abc", 1, "", "-20", "top:-20px"},
    };
    // Without a gap the height text is copied as typed, so "600px" yields "600pxpx". With a gap it
    // is read as a number first: "600px" gives 600 - 20 = 580, and "abc" counts as 0 and gives
    // -20. An empty custom value subtracts nothing from the height but leaves "top:-px", since the
    // offset is joined as text.
    for (const Row& r : rows) {
        MapForm f = DetailDefaults(StoreEdition::Pro);
        f.fields["编辑框2"] = r.height;
        f.fields["编辑框3"] = r.custom;
        f.combos["组合框2"] = r.item;
        const Text code = GenerateDetailCarousel(StoreEdition::Pro, f.Values());
        SCOPED_TRACE(std::string(r.height) + " / " + std::to_string(r.item) + " / " + r.custom);
        EXPECT_EQ(Count(code, T("<div style=\"height:") + T(r.outer) + T("px;\"")), 1);
        // The layer carries the entered height as typed, not the shortened one. Its shift centres
        // 1920 pixels over 950: (1920 - 950) / 2 = 485.
        EXPECT_EQ(Count(code, T("left:-485px;") + T(r.layer) + T(";height:") + T(r.height) + T("px")), 1);
    }
}

TEST(DetailGeneration, OptionWordsAndSlideCounts) {
    // One row is one combo changed from the defaults, with the text that must then stand in the
    // code. Interval items are the seconds minus one, so item 8 gives 9.
    struct Row {
        const char* combo;
        int item;
        const char* word;
    } rows[] = {
        {"组合框3", 1, "  ■ "}, {"组合框4", 0, "'interval':1,"}, {"组合框4", 8, "'interval':9,"},
        {"组合框6", 0, "'effect':'scrolly'"}, {"组合框6", 3, "'effect':'none'"},
        {"组合框7", 0, "'easing':'backIn'"}, {"组合框7", 2, "'easing':'easeInStrong'"},
        {"组合框7", 12, "'easing':'easeBoth'"}, {"组合框7", 13, "'easing':'easeOutStrong'"},
        {"组合框8", 1, "'duration':1.3,"}, {"组合框8", 2, "'duration':0.5,"},
    };
    for (const Row& r : rows) {
        MapForm f = DetailDefaults(StoreEdition::Pro);
        f.combos[r.combo] = r.item;
        // The dot stands twice per slide, so two slides hold four; the other words occur once in
        // the script settings. Wrapping the literal in std::string makes this a comparison of
        // contents, where two char pointers would compare addresses.
        EXPECT_EQ(Count(GenerateDetailCarousel(StoreEdition::Pro, f.Values()), r.word), r.combo == std::string("组合框3") ? 4 : 1)
            << r.combo << " " << r.item;
    }
    // Fields of slides beyond the count are not read.
    MapForm f = DetailDefaults(StoreEdition::Pro, 0);
    // Filled while the form is set to two slides, like a row the seller filled and then hid by
    // lowering the count.
    f.fields[DetailBackField(3)] = "https://img.alicdn.com/imgextra/i7/vornel/unused.jpg";
    const Text two = GenerateDetailCarousel(StoreEdition::Pro, f.Values());
    EXPECT_EQ(Count(two, "unused"), 0);
    EXPECT_EQ(Count(two, "<li class=\"footer-more\""), 2);
    // Item 5 would mean seven slides, for which there is no template. The result is then empty
    // text rather than a partly filled module.
    f.combos["组合框5"] = 5;
    EXPECT_EQ(GenerateDetailCarousel(StoreEdition::Pro, f.Values()), Text());
}

// --- Custom-code carousel --------------------------------------------------------------------

std::vector<std::pair<std::string, std::string>> CodeDefaultEdits(int n) {
    // Four edits are the same for every slide count: the gap word takes the full height, and the
    // arrow words take the size 30 by 62. After them comes one code per slide; the count stays at
    // six or less, so no numbered word is the beginning of another.
    std::vector<std::pair<std::string, std::string>> edits = {
        {"消除缝隙", "600"}, {"速度", "1"}, {"箭宽", "30"}, {"箭高", "62"}};
    for (int k = 1; k <= n; ++k) edits.push_back({"zddm" + std::to_string(k), CodeSample(k).ToUtf8()});
    return edits;
}

// This carousel starts with six slides, and its arrows, sizes and options match the template apart
// from the edits listed above. The Tmall result equals the Pro one because both use the same
// template text.
TEST(CodeGeneration, ProSixSlidesAtStartPutTheSampleCodesInTheirSlides) {
    const Text code = GenerateCodeCarousel(StoreEdition::Pro, CodeDefaults().Values());
    EXPECT_EQ(code, Replaced(ExpectedCodeTemplate(StoreEdition::Pro, 6), CodeDefaultEdits(6)));
    EXPECT_EQ(GenerateCodeCarousel(StoreEdition::Tmall, CodeDefaults().Values()), code);
}

TEST(CodeGeneration, BasicNarrowsTheNextPopupForTwoAndThePreviousForThree) {
    const Text two = GenerateCodeCarousel(StoreEdition::Basic, CodeDefaults(0).Values());
    EXPECT_EQ(two, Replaced(ExpectedCodeTemplate(StoreEdition::Basic, 2), CodeDefaultEdits(2)));
    // The two Popups also differ in spacing: "height:0px" belongs to the previous one and "height:
    // 0px" to the next. The searches have to keep that space exactly.
    EXPECT_EQ(Count(two, "class=\"J_TWidget prev1708023204\" data-widget-type=\"Popup\" aria-disabled=\"false\" "
                         "style=\"width:990px; height:0px; display:none;\""),
              1);
    EXPECT_EQ(Count(two, "class=\"J_TWidget next1708023204\" data-widget-type=\"Popup\" aria-disabled=\"false\" "
                         "style=\"width:950px; height: 0px; display:none;\""),
              1);
    EXPECT_EQ(Count(two, "left:-1060px"), 1);
    const Text three = GenerateCodeCarousel(StoreEdition::Basic, CodeDefaults(1).Values());
    EXPECT_EQ(three, Replaced(ExpectedCodeTemplate(StoreEdition::Basic, 3), CodeDefaultEdits(3)));
    // With three slides the widths change places: 950 is now on the previous Popup and 990 on the
    // next.
    EXPECT_EQ(Count(three, "prev1708033042\" data-widget-type=\"Popup\" aria-disabled=\"false\" style=\"width:950px"), 1);
    EXPECT_EQ(Count(three, "next1708033042\" data-widget-type=\"Popup\" aria-disabled=\"false\" style=\"width:990px"), 1);
}

// The seller's codes go in before the option steps, so those steps rewrite matching words inside
// the codes too. This is kept behaviour: protecting the codes from later steps would change the
// output.
TEST(CodeGeneration, ChainedStepsAndOptionsReachTheSellersCode) {
    // "zddm3" inside the code of slide 1 becomes the code of slide 3.
    MapForm f = CodeDefaults(1);
    f.fields[CodeField(1)] = "<p>zddm3</p>";
    f.fields[CodeField(3)] = "<p>third</p>";
    f.fields[CodeField(4)] = "<p>unused</p>";
    Text code = GenerateCodeCarousel(StoreEdition::Pro, f.Values());
    // One comes from the code of slide 3 itself, the other from slide 1, whose paragraph now wraps
    // it. The code of slide 4 is not read at three slides.
    EXPECT_EQ(Count(code, "<p>third</p>"), 2);
    EXPECT_EQ(Count(code, "unused"), 0);
    EXPECT_EQ(Count(code, "zddm"), 0);
    // Width 1600 with height 500: "1" + the height + "0".
    f = CodeDefaults(1);
    f.fields["编辑框1"] = "1600";
    f.fields["编辑框2"] = "500";
    code = GenerateCodeCarousel(StoreEdition::Pro, f.Values());
    // "1600" ends in "600", so the height step turns it into "1" followed by "500". The template
    // holds the width four times plus once per slide, which makes seven for three slides.
    EXPECT_EQ(Count(code, "1500"), 4 + 3);
    EXPECT_EQ(Count(code, "1600"), 0);
    // Options rewrite their words in the seller's code: "_blank" with "本窗口", "速度", the gap.
    f = CodeDefaults(0);
    // Holds two words that later steps look for: the link target and the speed word, here as the
    // visible text of the link.
    f.fields[CodeField(1)] = "<a href=\"https://vornel.taobao.com/\" target=\"_blank\">速度</a>";
    f.fields[CodeField(2)] = "<div style=\"top:0px\"></div>";
    f.fields["编辑框3"] = "";
    // Assigning the whole map drops the default items, so the two-slide count has to be given
    // again. Item 3 of "组合框2" selects the custom gap, which was just emptied.
    f.combos = {{"组合框1", 1}, {"组合框2", 3}, {"组合框5", 0}, {"组合框6", 0}, {"组合框7", 13}, {"组合框8", 1}};
    code = GenerateCodeCarousel(StoreEdition::Pro, f.Values());
    // Speed item 1 is "1.5" in this carousel, while the same item gives "1.3" in the detail
    // carousel. The step reaches the seller's text as well as the duration setting.
    EXPECT_EQ(Count(code, "target=\"_self\">1.5</a>"), 1);
    EXPECT_EQ(Count(code, "'duration':'1.5'"), 1);
    // The template and the seller's div both hold "top:0px", and the empty gap turns both into
    // "top:-px". The outer height stays 600 because the empty value subtracts nothing.
    EXPECT_EQ(Count(code, "<div style=\"top:-px\">"), 1);
    EXPECT_EQ(Count(code, "left:-960px; top:-px;"), 1);
    EXPECT_EQ(Count(code, "height:600px; font-weight"), 1);
    EXPECT_EQ(Count(code, "'effect':'scrolly'"), 1);
    EXPECT_EQ(Count(code, "'easing':'easeOutStrong'"), 1);
    // Line breaks of a code are inserted as they stand.
    f = CodeDefaults(0);
    f.fields[CodeField(2)] = "<p>a</p>\r\n<p>b</p>";
    // The search includes the space on each side and the closing tag, so it also shows that the
    // code is neither trimmed nor reflowed.
    EXPECT_EQ(Count(GenerateCodeCarousel(StoreEdition::Pro, f.Values()), " <p>a</p>\r\n<p>b</p> </li>"), 1);
}

// The samples are ours and hold no literal any step replaces, nor another sample.
TEST(CarouselSamples, HoldNoLiteralAndNoOtherSample) {
    std::vector<Text> samples = {DetailLeftArrow(), DetailRightArrow(), CarouselShopAddress(), CodeLeftArrow(),
                                 CodeRightArrow()};
    for (int k = 1; k <= 2; ++k) {
        samples.push_back(DetailBackPicture(k));
        samples.push_back(DetailTopPicture(k));
    }
    for (int k = 1; k <= 6; ++k) samples.push_back(CodeSample(k));
    // A sample holding one of these would be changed by a later step, and the expected texts built
    // from plain replacements would no longer match. The short "top:" covers both "top:66px" and
    // "top:0px".
    const char* literals[] = {"1920",    "600",     "ljdz",   "bjtp",    "dctp",    "zddm",
                              "箭宽",    "箭高",    "#ffffff", "#000000", "_blank",  "top:",
                              "scrollx", "easeOutStrong", "速度", "时间", "消除缝隙", "●"};
    for (const Text& s : samples) {
        for (const char* l : literals) EXPECT_EQ(Count(s, l), 0) << s.ToUtf8() << " holds " << l;
        for (const Text& other : samples) {
            // Skips the sample itself by address, not by content, so two samples with equal text
            // would still be reported.
            if (&other == &s) continue;
            EXPECT_EQ(FindText(s, other), -1) << s.ToUtf8() << " holds " << other.ToUtf8();
        }
    }
    EXPECT_EQ(CodeSample(2), T("<img src=\"https://img.alicdn.com/imgextra/i6/vornel/code-slide-2.jpg\" alt=\" 波动2.jpg\"/>"));
    // Ties the two samples together: the address cut from the code of slide 1 must be the one the
    // window then measures.
    EXPECT_EQ(CutCodeImageAddress(CodeSample(1)), CodeSamplePicture(1));
}

}  // namespace
}  // namespace vornel::carouseltest
