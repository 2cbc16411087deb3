// The two embedded templates: lines written out here from the module's description, the
// literal counts, the basic wrapper and tile stem, and the sample addresses.
#include "eight_card_test_support.h"

namespace vornel::cardtest {
namespace {

std::string Sub(std::string line, const std::string& from, const std::string& to) {
    for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
        line.replace(at, from.size(), to);
    return line;
}

// Lines 1-13, 82-87 and 106-111; "G1" stands for card 1's large sample, "S1"/"H1" for card 1's
// small and hidden ones, "S5"/"H5" for card 5's.
const std::pair<int, std::string> kProLines[] = {
    {1, "<div class=\"sns-waper\" data-type=\"slide\" style=\"width:950px;height:483px;\">"},
    {2, "<div class=\"J_TWidget\" data-widget-config=\"{'effect':'scrollx','easing':'easeOutStrong','duration':0.5,"
        "'interval':'时间','navCls':'zui-slide-nav','contentCls':'zui-slide-con','autoplay':true}\" "
        "data-widget-type=\"Slide\" data-title=\"本代码由Vornel自动生成\">"},
    {3, "<div style=\"position:relative;overflow:hidden;width:288px;height:481px;border:solid 1px #ffffff;"
        "text-align:center;float:left;\">"},
    {4, "<div class=\"zui-slide-con\" style=\"margin-left:0px;margin-top:0px;margin-bottom:0px;margin-right:0px;\">"},
    {5, "<div class=\"con-item\" style=\"display:block;width:288px;height:421px;\">"},
    {6, "<div style=\"width:288px;height:421px;\">"},
    {7, "<a href=\"ljdz1\" target=\"_blank\"><img height=\"421\" src=\"G1\" width=\"288\" /></a></div>"},
    {8, "<div style=\"padding-top:5px;width:288px;height:55px;background:#ececec;\">"},
    {9, "<font color=\"#000000\">bt1</font>"},
    {10, "<div style=\"margin-top:20px;margin-left:160px;font-size:12px;color:#000000;\">"},
    {11, "RMB：价格1 </div>"},
    {12, "</div>"},
    {13, "</div>"},
    {82, "<div class=\"tulvan_1504324247318_1\" style=\"width:164px;height:240px;float:left;border-right:solid 1px "
         "#ffffff;border-top:solid 1px #ffffff;background:url(S1);\">"},
    {83, "<div class=\"J_TWidget hidden\" data-widget-config=\"{'trigger':'.tulvan_1504324247318_1','align':{'node':"
         "'.tulvan_1504324247318_1','offset':[0,0],'points':['cc','cc']}}\" data-widget-type=\"Popup\">"},
    {84, "<div style=\"width:164px;height:240px;border-right:solid 1px #ffffff;border-top:solid 1px #ffffff;\">"},
    {85, "<a href=\"ljdz1\" target=\"_blank\"><img height=\"240\" src=\"H1\" width=\"164\" /></a></div>"},
    {86, "</div>"},
    {87, "</div>"},
    {106, "<div class=\"tulvan_1504324247318_5\" style=\"width:164px;height:240px;float:left;border-right:solid 1px "
          "#ffffff;border-top:solid 1px #ffffff;border-bottom:solid 1px #ffffff;background:url(S5);\">"},
    {107, "<div class=\"J_TWidget hidden\" data-widget-config=\"{'trigger':'.tulvan_1504324247318_5','align':{'node':"
          "'.tulvan_1504324247318_5','offset':[0,0],'points':['cc','cc']}}\" data-widget-type=\"Popup\">"},
    {108, "<div style=\"width:164px;height:240px;border-right:solid 1px #ffffff;border-top:solid 1px #ffffff;"
          "border-bottom:solid 1px #ffffff;\">"},
    {109, "<a href=\"ljdz5\" target=\"_blank\"><img height=\"240\" src=\"H5\" width=\"164\" /></a></div>"},
    {110, "</div>"},
    {111, "</div>"},
};

std::string WithSamples(std::string line) {
    line = Sub(line, "\"G1\"", "\"" + EightCardLargeSamples()[0].ToUtf8() + "\"");
    line = Sub(line, "(S1)", "(" + EightCardSmallSamples()[0].ToUtf8() + ")");
    line = Sub(line, "(S5)", "(" + EightCardSmallSamples()[4].ToUtf8() + ")");
    line = Sub(line, "\"H1\"", "\"" + EightCardHiddenSamples()[0].ToUtf8() + "\"");
    return Sub(line, "\"H5\"", "\"" + EightCardHiddenSamples()[4].ToUtf8() + "\"");
}

TEST(EightCardTemplates, ProfessionalLinesByteForByte) {
    const Text t = EightCardTemplate(StoreEdition::Pro);
    ASSERT_FALSE(t.empty());
    const std::string s = t.ToUtf8();
    EXPECT_EQ(Count(t, "\r\n"), 132);
    EXPECT_EQ(Count(t, "\n"), 132);
    EXPECT_EQ(s.substr(s.size() - 2), "\r\n");
    const std::vector<std::string> lines = Lines(t);
    ASSERT_EQ(lines.size(), 132u);
    for (const auto& [n, line] : kProLines) EXPECT_EQ(lines[n - 1], WithSamples(line)) << "line " << n;
    EXPECT_EQ(lines[78], "");
    EXPECT_EQ(lines[79], "");
    EXPECT_EQ(lines[80], "<div class=\"zui-slide-nav\" data-widget-config=\"{'t':'left','a':'left','o':'o','l':'middle',"
                         "'tx':0,'ty':0}\" style=\"width:660px;height:483px;float:left;\">");
    for (int n : {77, 78, 130, 131, 132}) EXPECT_EQ(lines[n - 1], "</div>") << n;
    // Card 8's block and tile.
    EXPECT_EQ(lines[70 - 1], "<a href=\"ljdz8\" target=\"_blank\"><img height=\"421\" src=\"" +
                                     EightCardLargeSamples()[7].ToUtf8() + "\" width=\"288\" /></a></div>");
    EXPECT_EQ(lines[74 - 1], "RMB：价格8 </div>");
    EXPECT_EQ(lines[124 - 1], "<div class=\"tulvan_1504324247318_8\" style=\"width:164px;height:240px;float:left;"
                              "border-right:solid 1px #ffffff;border-top:solid 1px #ffffff;border-bottom:solid 1px "
                              "#ffffff;background:url(" + EightCardSmallSamples()[7].ToUtf8() + ");\">");
}

TEST(EightCardTemplates, LiteralCounts) {
    for (StoreEdition e : {StoreEdition::Pro, StoreEdition::Basic}) {
        SCOPED_TRACE(EightCardTemplateResource(e));
        const Text t = EightCardTemplate(e);
        const std::pair<const char*, int> counts[] = {{"#000000", 16}, {"#ffffff", 41}, {"#ececec", 8}, {"_blank", 16},
                                                      {"时间", 1},     {"easeOutStrong", 1}};
        for (const auto& [literal, n] : counts) EXPECT_EQ(Count(t, literal), n) << literal;
        for (int k = 1; k <= 8; ++k) {
            const std::string d = std::to_string(k);
            EXPECT_EQ(Count(t, "ljdz" + d), 2) << k;
            EXPECT_EQ(Count(t, "bt" + d), 1) << k;
            EXPECT_EQ(Count(t, "价格" + d), 1) << k;
            for (const auto* list : {&EightCardLargeSamples(), &EightCardSmallSamples(), &EightCardHiddenSamples()})
                EXPECT_EQ(Count(t, (*list)[k - 1]), 1) << (*list)[k - 1].ToUtf8();
        }
        EXPECT_EQ(Count(t, "本代码由Vornel自动生成"), e == StoreEdition::Basic ? 2 : 1);
    }
}

TEST(EightCardTemplates, BasicWrapsLineOneAndClosesAfterTheLastLine) {
    const std::string pro = EightCardTemplate(StoreEdition::Pro).ToUtf8();
    const std::string basic = EightCardTemplate(StoreEdition::Basic).ToUtf8();
    const std::string wrapper =
        "<div style=\"height:483px;\" data-title=\"本代码由Vornel自动生成\">"
        "<div class=\"footer-more-trigger\" style=\"border:none;padding:0;top:-0px;\">"
        "<div class=\"footer-more-trigger\" style=\"left:-188px;top:auto;border:none;padding:0;\">"
        "<div style=\"width:950px;height:483px;background: url() no-repeat fixed center top;overflow:hidden;\">";
    EXPECT_EQ(basic, wrapper + Sub(pro, "tulvan_1504324247318_", "tulvan_1504337680937_") + "</div></div></div></div>");
    EXPECT_EQ(Count(T(basic), "tulvan_1504337680937_"), 24);
    EXPECT_EQ(Count(T(basic), "tulvan_1504324247318_"), 0);
}

// No sample address holds a literal of the map or another sample; the large fields open with
// addresses of their own, the small and hidden fields with the templates' samples.
TEST(EightCardTemplates, SamplesHoldNoLiteral) {
    std::vector<Text> all;
    for (const auto* list : {&EightCardLargeSamples(), &EightCardSmallSamples(), &EightCardHiddenSamples(),
                             &EightCardLargeFieldSamples()})
        all.insert(all.end(), list->begin(), list->end());
    all.push_back(EightCardSampleShop());
    std::vector<std::string> literals = {"#000000", "#ffffff", "#ececec", "_blank", "时间", "easeOutStrong", "ljdz"};
    for (int k = 1; k <= 8; ++k) {
        literals.push_back("bt" + std::to_string(k));
        literals.push_back("价格" + std::to_string(k));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const std::string& l : literals) EXPECT_EQ(Count(all[i], l), 0) << all[i].ToUtf8() << " holds " << l;
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (i != j) {
                EXPECT_EQ(Count(all[i], all[j]), 0) << all[i].ToUtf8();
            }
        }
    }
}

}  // namespace
}  // namespace vornel::cardtest
