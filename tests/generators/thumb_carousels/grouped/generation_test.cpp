// The six templates and Generate's two LiteralMaps, as pure functions over a form of maps.
#include "grouped_test_support.h"

namespace vornel::groupedtest {
namespace {

// The numbers differ by edition and by arrow setting, so the three rows carry six of them, one for
// each template the tests below load.
struct EditionRow {
    StoreEdition edition;
    const char* arrowsNumber;
    const char* plainNumber;
    int zeroTops;  // "top:0px" the gap rule rewrites
};
// The professional template holds one "top:0px" more because the other two write that spot as
// "top:0;", which a search for "top:0px" does not find. The counts are therefore 3 against 2, with
// the remaining one checked as "top:0;" further down.
const EditionRow kEditions[] = {
    {StoreEdition::Pro, "1706113126", "1706123935", 3},
    {StoreEdition::Tmall, "1706011404", "1706011616", 2},
    {StoreEdition::Basic, "1706012426", "1706012112", 2},
};

// Generation replaces literals by plain text search, so these counts say how many places a form
// field reaches. A template edit that adds or drops an occurrence changes the result for sellers
// and has to show up here first.
TEST(GroupedTemplates, HoldEachLiteralAsOftenAsTheCodeDoes) {
    for (const EditionRow& e : kEditions) {
        for (bool arrows : {true, false}) {
            SCOPED_TRACE(GroupedTemplateResource(e.edition, arrows));
            const Text t = GroupedTemplate(e.edition, arrows);
            ASSERT_FALSE(t.empty());
            for (const Text& title : GroupedTitleLiterals()) EXPECT_EQ(Count(t, title), 2);
            for (const Text& subtitle : GroupedSubtitleLiterals()) EXPECT_EQ(Count(t, subtitle), 2);
            for (int k = 1; k <= 5; ++k) {
                EXPECT_EQ(Count(t, "图片" + std::to_string(k)), 1);
                // The marker is counted as a bare prefix, so 2 also proves that no colour in the
                // template starts with "#1" to "#5". A colour such as "#1a1a1a" would raise the
                // count for "#1".
                EXPECT_EQ(Count(t, "#" + std::to_string(k)), 2);
            }
            EXPECT_EQ(Count(t, "#ffffff"), 6);
            EXPECT_EQ(Count(t, "#d1d1d1"), 15);
            for (const char* five : {"#c2a5a5", "#c43939", "#bdaeae", "#853131", "#0a0a0a", "#eb2323"})
                EXPECT_EQ(Count(t, five), 5) << five;
            EXPECT_EQ(Count(t, "消除缝隙"), 1);
            EXPECT_EQ(Count(t, "top:0px"), e.zeroTops);
            EXPECT_EQ(Count(t, "_blank"), 10);
            EXPECT_EQ(Count(t, GroupedTemplateArrows()[0]), arrows ? 1 : 0);
            EXPECT_EQ(Count(t, GroupedTemplateArrows()[1]), arrows ? 1 : 0);
            EXPECT_EQ(Count(t, "Mnext"), arrows ? 3 : 1);
            const std::string number = arrows ? e.arrowsNumber : e.plainNumber;
            EXPECT_EQ(Count(t, "borev_" + number), arrows ? 3 : 1);
            EXPECT_EQ(Count(t, "pos1_" + number), 2);
            EXPECT_EQ(Count(t, "pos_" + number), 2);
            EXPECT_EQ(Count(t, e.edition == StoreEdition::Tmall ? "sn-simple-logo" : "footer-more-trigger"), 4);
            EXPECT_EQ(Count(t, e.edition == StoreEdition::Basic ? "left:-325px" : "left:-125px"), 1);
            EXPECT_EQ(Count(t, "top:0;"), e.edition == StoreEdition::Pro ? 0 : 1);
            // The template has to stay on one line with no single blank between tags.
            EXPECT_EQ(Count(t, "> <"), 0);
            EXPECT_EQ(Count(t, "\n"), 0);
        }
    }
    // The other editions are the professional text with their own classes, offset, top and numbers.
    for (bool arrows : {true, false}) {
        // The counts above cannot see a change outside the counted texts, so the whole Tmall and
        // Basic templates are rebuilt from the professional one and compared.
        const Text pro = GroupedTemplate(StoreEdition::Pro, arrows);
        const Text proNumber = T(arrows ? "1706113126" : "1706123935");
        Text tmall = ReplaceText(pro, T("footer-more-trigger"), T("sn-simple-logo"));
        // The offset is part of the sought text so that only this one "top:0px;" is shortened; the
        // other two must stay for the gap rule.
        tmall = ReplaceText(tmall, T("left:-125px;line-height:1;top:0px;"), T("left:-125px;line-height:1;top:0;"));
        EXPECT_EQ(ReplaceText(tmall, proNumber, T(arrows ? "1706011404" : "1706011616")),
                  GroupedTemplate(StoreEdition::Tmall, arrows));
        Text basic = ReplaceText(pro, T("left:-125px;line-height:1;top:0px;"), T("left:-325px;line-height:1;top:0;"));
        EXPECT_EQ(ReplaceText(basic, proNumber, T(arrows ? "1706012426" : "1706012112")),
                  GroupedTemplate(StoreEdition::Basic, arrows));
    }
}

// Literals are replaced one step after another, so a sample address that held one, say "_blank" or
// "#1", could be changed after it was filled in and would also distort the counts of other tests.
TEST(GroupedTemplates, SamplesHoldNoLiteralOfTheMap) {
    std::vector<Text> samples = GroupedPictureSamples();
    for (const auto* pair : {&GroupedTemplateArrows(), &GroupedBasicArrows()})
        samples.insert(samples.end(), pair->begin(), pair->end());
    samples.push_back(GroupedShopSample());
    std::vector<Text> literals = GroupedTitleLiterals();
    literals.insert(literals.end(), GroupedSubtitleLiterals().begin(), GroupedSubtitleLiterals().end());
    for (const char* l : {"图片", "#", "消除缝隙", "top:0px", "_blank"}) literals.push_back(T(l));
    for (const GroupedColour& c : GroupedColours()) literals.push_back(T(c.literal));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (const Text& l : literals) EXPECT_EQ(Count(samples[i], l), 0) << samples[i].ToUtf8() << " " << l.ToUtf8();
        // No sample may be part of another, or counting one address would count the other as well.
        // A sample is not compared with itself, as it would be found once.
        for (std::size_t j = 0; j < samples.size(); ++j) {
            if (i != j) {
                EXPECT_EQ(Count(samples[i], samples[j]), 0) << i << " " << j;
            }
        }
    }
    EXPECT_EQ(GroupedFormArrows(StoreEdition::Tmall), GroupedTemplateArrows());
    EXPECT_NE(GroupedFormArrows(StoreEdition::Basic), GroupedTemplateArrows());
}

// The colour counts add up over fields that open with the same value: "#ffffff" is 6 places from
// 编辑框25 plus 5 from 编辑框37, and "#4d4d4d" and "#0a0a0a" are 5 + 5 each.
TEST(GroupedGeneration, TheFormAsItOpensGivesTheGolden) {
    const Text golden = Golden("pro_default.html");
    const TestForm form;
    EXPECT_EQ(form.Generate().ToUtf8(), golden.ToUtf8());
    EXPECT_EQ(Count(golden, "height:507px;margin"), 1);
    EXPECT_EQ(Count(golden, "top:-0px"), 3);
    EXPECT_EQ(Count(golden, "#4d4d4d"), 10);
    EXPECT_EQ(Count(golden, "#0a0a0a"), 10);
    EXPECT_EQ(Count(golden, "#ffffff"), 11);
    EXPECT_EQ(Count(golden, "#eb2323"), 5);
    for (StoreEdition e : {StoreEdition::Tmall, StoreEdition::Basic}) {
        const Text code = form.Generate(e);
        // A gap of 0 still rewrites "top:0px" to "top:-0px", twice here and three times in the
        // professional code, while "top:0;" stays as it is.
        EXPECT_EQ(Count(code, "top:-0px"), 2);
        EXPECT_EQ(Count(code, "line-height:1;top:0;"), 1);
    }
    // The map's length: 26 field steps with arrows (the five links in one), 24 without, then
    // the gap and the link target.
    EXPECT_EQ(GroupedLiteralMap(true).size(), 28u);
    // The two steps missing without arrows are those of the arrow addresses 编辑框6 and 编辑框7, whose
    // literals are not in that template.
    EXPECT_EQ(GroupedLiteralMap(false).size(), 26u);
}

// Titles as a seller types them: an emoji, stored as its reference "&#128293;", and a "#1" of
// his own reach the code as typed; only the template's link markers take the links.
TEST(GroupedGeneration, TypedTitlesReachTheCodeAsTyped) {
    TestForm form;
    // The stored emoji reference "&#128293;" itself contains "#1", so this title checks the link
    // marker rule as much as the "TOP#1" one does.
    form.fields["编辑框1"] = "新品　上市&#128293;";
    form.fields["编辑框4"] = "TOP#1 爆款";
    const std::pair<StoreEdition, const char*> goldens[] = {{StoreEdition::Pro, "pro_typed_titles.html"},
                                                            {StoreEdition::Tmall, "tmall_typed_titles.html"},
                                                            {StoreEdition::Basic, "basic_typed_titles.html"}};
    for (const auto& [edition, golden] : goldens) {
        SCOPED_TRACE(golden);
        EXPECT_EQ(form.Generate(edition).ToUtf8(), Golden(golden).ToUtf8());
    }
}

// The gap is taken off the height of 507: item 1 gives 507 - 20 = 487, item 2 gives 497, and item
// 3 uses 编辑框3, so "2.5" gives 504.5. Text that is no number counts as 0 for the height but still
// goes into the offset as typed, hence "top:-abcpx" and "top:-px".
TEST(GroupedGeneration, FieldsAndOptions) {
    // Several counts rest on the order of the steps, since a later step also rewrites what an
    // earlier one filled in. A background of "#d1d1d1" becomes the border colour with the rest, 6
    // + 15 = 21 places, and "_self" is found 12 times because the two copies of the typed link
    // hold "_blank" besides the template's 10. The five links go in together, so a link typed as
    // "#2" is not replaced by link 2.
    const GenerationCase cases[] = {
        {"-20", {}, {{"组合框2", 1}}, {{"height:487px;margin", 1}, {"top:-20px", 3}, {"top:0px", 0}}},
        {"-10", {}, {{"组合框2", 2}}, {{"height:497px;margin", 1}, {"top:-10px", 3}}},
        {"自定义 15", {{"编辑框3", "15"}}, {{"组合框2", 3}}, {{"height:492px;margin", 1}, {"top:-15px", 3}}},
        {"自定义 empty", {}, {{"组合框2", 3}}, {{"height:507px;margin", 1}, {"top:-px", 3}}},
        {"自定义 abc", {{"编辑框3", "abc"}}, {{"组合框2", 3}}, {{"height:507px;margin", 1}, {"top:-abcpx", 3}}},
        {"自定义 2.5", {{"编辑框3", "2.5"}}, {{"组合框2", 3}}, {{"height:504.5px;margin", 1}, {"top:-2.5px", 3}}},
        {"hover subtitle", {{"编辑框38", "#FF0000"}}, {}, {{"#FF0000", 10}, {"#0a0a0a", 0}}},
        {"hover title", {{"编辑框39", "#FF0000"}}, {}, {{"color:#FF0000;font-weight", 5}, {"#0a0a0a", 5}}},
        {"background typed as the border colour", {{"编辑框25", "#d1d1d1"}, {"编辑框34", "#123456"}}, {},
         {{"#123456", 21}, {"#d1d1d1", 0}}},
        {"隐藏", {}, {{"组合框10", 1}},
         {{"Popup", 0}, {"Mnext", 1}, {"borev_1706123935", 1}, {Arrow("left", "a"), 0},
          {"</ul></div><div style=\"height:0;overflow:hidden;clear:both;\">", 1}}},
        {"隐藏 ignores the arrow fields", {{"编辑框6", "#1"}}, {{"组合框10", 1}}, {{"#1", 0}}},
        {"本窗口", {{"编辑框9", "https://shop.example.com/?t=_blank"}}, {{"组合框1", 1}},
         {{"_self", 12}, {"_blank", 0}}},
        {"group 1 titled as group 2", {{"编辑框1", "本周冠军"}, {"编辑框2", "新品"}}, {},
         {{"新品", 4}, {"本周冠军", 0}}},
        {"a subtitle holding a later one", {{"编辑框28", "SEASON SALE"}, {"编辑框31", "WINTER"}}, {},
         {{"WINTER SALE", 2}, {"WINTER", 4}, {"SEASON", 0}}},
        {"a title made of a link literal", {{"编辑框4", "#1 新品"}, {"编辑框9", "链接"}}, {},
         {{"#1 新品", 2}, {"链接 新品", 0}, {"href=\"链接\"", 2}}},
        {"a link and a picture holding another link's marker", {{"编辑框9", "#2"}, {"编辑框10", Picture(2) + "#3"}},
         {}, {{"href=\"#2\"", 2}, {Picture(2) + "#3", 1}}},
        {"an empty title", {{"编辑框5", ""}}, {}, {{"font-weight:normal;\"></h5>", 2}}},
    };
    // Generate is called without an edition here, so the expected counts are those of the
    // professional template, such as three "top:" offsets.
    CheckGenerationCases(TestForm(), cases);
}

}  // namespace
}  // namespace vornel::groupedtest
