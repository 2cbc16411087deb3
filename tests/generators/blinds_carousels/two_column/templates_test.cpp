// The nine embedded templates: their lines, the literals generation replaces and how often
// each stands, the strips of the blinds slider, and the basic stores' wrapper.
#include "two_column_test_support.h"

namespace vornel::twocol {
namespace {

const std::string kBasicStart400 =
    "<div style=\"height:400px;\" data-title=\"本代码由Vornel自动生成\">"
    "<div class=\"footer-more-trigger\" style=\"border:none;padding:0;top:-0px;\">"
    "<div class=\"footer-more-trigger\" style=\"left:-188px;top:auto;border:none;padding:0;\">"
    "<div style=\"width:950px;height:400px;background: url() no-repeat fixed center top;overflow:hidden;\">";
const std::string kBasicEnd = "</div></div></div></div>";

struct Counts {
    TwoColumnKind kind;
    StoreEdition edition;
    int crlf;
    std::vector<std::pair<std::string, int>> literals;
};

TEST(TwoColumnTemplates, LinesAndLiterals) {
    const std::vector<Counts> table = {
        {TwoColumnKind::BlindsSlider, StoreEdition::Pro, 230,
         {{"height:400px", 172}, {"_blank", 76}, {"时间", 19}, {"ljdz1", 19}, {"ljdz4", 19}, {"本代码由Vornel自动生成", 1}}},
        {TwoColumnKind::BlindsSlider, StoreEdition::Tmall, 218,
         {{"height:400px", 163}, {"_blank", 72}, {"时间", 18}, {"ljdz2", 18}, {"width:990px", 1}, {"width:55px", 18 * 9}}},
        {TwoColumnKind::BlindsSlider, StoreEdition::Basic, 230,
         {{"height:400px", 174}, {"_blank", 76}, {"时间", 19}, {"ljdz3", 19}, {"本代码由Vornel自动生成", 2}}},
        {TwoColumnKind::DualSlider, StoreEdition::Pro, 1,
         {{"距顶间距", 1}, {"_blank", 4}, {"左图时间", 1}, {"左图速度", 1}, {"右图时间", 1}, {"右图速度", 1},
          {"ljdz1", 1}, {"950", 3}, {"470", 6}, {"本代码由Vornel自动生成", 1}}},
        {TwoColumnKind::DualSlider, StoreEdition::Tmall, 1,
         {{"距顶间距", 1}, {"_blank", 4}, {"990", 3}, {"490", 6}, {"950", 0}, {"470", 0}}},
        {TwoColumnKind::DualSlider, StoreEdition::Basic, 1, {{"_blank", 4}, {"本代码由Vornel自动生成", 2}}},
        {TwoColumnKind::Accordion, StoreEdition::Pro, 0,
         {{"#dddddd", 5}, {"#ffffff", 4}, {"_blank", 4}, {"时间", 1}, {"速度", 1}, {"bt1", 1}, {"bt4", 1},
          {"#ff99cc", 1}, {"#71c01d", 1}, {"#00bbfa", 1}, {"#e06900", 1}, {"width:948px", 1}, {"width:825px", 8}}},
        {TwoColumnKind::Accordion, StoreEdition::Tmall, 0,
         {{"#dddddd", 5}, {"width:990px", 3}, {"width:988px", 1}, {"width:950px", 0}}},
        {TwoColumnKind::Accordion, StoreEdition::Basic, 0, {{"#dddddd", 5}, {"本代码由Vornel自动生成", 2}}},
    };
    for (const Counts& c : table) {
        SCOPED_TRACE(TwoColumnTemplateResource(c.kind, c.edition));
        const Text t = Template(c.kind, c.edition);
        ASSERT_FALSE(t.empty());
        if (c.crlf) {
            EXPECT_EQ(Count(t, "\r\n"), c.crlf);
        }
        EXPECT_EQ(Count(t, "\n"), Count(t, "\r\n"));  // no bare line feed
        for (const auto& [literal, n] : c.literals) EXPECT_EQ(Count(t, literal), n) << literal;
        const int strips = c.edition == StoreEdition::Tmall ? 18 : 19;
        for (const Text& sample : TwoColumnTemplateSamples(c.kind))
            EXPECT_EQ(Count(t, sample.ToUtf8()), c.kind == TwoColumnKind::BlindsSlider ? strips : 1) << sample.ToUtf8();
    }
}

TEST(TwoColumnTemplates, BlindsSliderStrips) {
    const std::string pro = Template(TwoColumnKind::BlindsSlider, StoreEdition::Pro).ToUtf8();
    const std::string p1 = TwoColumnTemplateSamples(TwoColumnKind::BlindsSlider)[0].ToUtf8();
    // Strip K = 8, panel 1, and strip 0.
    EXPECT_NE(pro.find("<li style=\"width:50px;height:400px;background:url(" + p1 + ") -400px 0;\">\r\n"
                       "<a href=\"ljdz1\" target=\"_blank\" style=\"width:50px;height:400px;display:block;\"></a></li>\r\n"),
              std::string::npos);
    EXPECT_NE(pro.find("background:url(" + p1 + ") 0 0;"), std::string::npos);
    EXPECT_NE(pro.find(") -900px 0;"), std::string::npos);
    EXPECT_EQ(pro.find(") -950px 0;"), std::string::npos);
    // The first lines, the strip widget and its configuration.
    EXPECT_EQ(pro.substr(0, pro.find("\r\n")),
              "<div class=\"dovrikzhuli\" style=\"width:950px;height:400px;overflow:hidden;\" data-title=\"本代码由Vornel自动生成\">");
    EXPECT_NE(pro.find("\r\n<div class=\"J_TWidget\" data-widget-config=\"{'effect':'scrollx','easing':'easeBothStrong',"
                       "'contentCls':'content_tulvan','hasTriggers':false,'pauseOnHover':false,'interval':时间,"
                       "'duration':0.8}\" data-widget-type=\"Slide\" style=\"width:50px;height:400px;overflow:hidden;"
                       "float:left;\">\r\n<ul class=\"content_tulvan\">\r\n"),
              std::string::npos);
    const std::string tail = "</a></li>\r\n</ul>\r\n</div>\r\n</div>\r\n";
    EXPECT_EQ(pro.substr(pro.size() - tail.size()), tail);

    const std::string tmall = Template(TwoColumnKind::BlindsSlider, StoreEdition::Tmall).ToUtf8();
    EXPECT_NE(tmall.find(") -935px 0;"), std::string::npos);
    EXPECT_EQ(tmall.find(") -990px 0;"), std::string::npos);
    EXPECT_EQ(Count(Text::FromUtf8(tmall), "width:50px"), 0);

    const std::string basic = Template(TwoColumnKind::BlindsSlider, StoreEdition::Basic).ToUtf8();
    EXPECT_EQ(basic, kBasicStart400 + pro + kBasicEnd);
}

TEST(TwoColumnTemplates, DualSliderAndAccordionEndings) {
    const std::string dual = Template(TwoColumnKind::DualSlider, StoreEdition::Pro).ToUtf8();
    EXPECT_EQ(dual.substr(dual.size() - 3), " \r\n");
    const std::string dualBasic = Template(TwoColumnKind::DualSlider, StoreEdition::Basic).ToUtf8();
    EXPECT_EQ(dualBasic.substr(dualBasic.size() - 27), " \r\n" + kBasicEnd);
    EXPECT_EQ(dualBasic.find("<div style=\"height:360px;\" data-title=\"本代码由Vornel自动生成\">"), 0u);
    EXPECT_NE(dualBasic.find("width:950px;height:360px;background: url() no-repeat fixed center top;overflow:hidden;\">"
                             "<div class=\"dovrikzhuli\""),
              std::string::npos);

    const std::string acc = Template(TwoColumnKind::Accordion, StoreEdition::Pro).ToUtf8();
    EXPECT_EQ(acc.substr(acc.size() - 2), "\r\n");
    const std::string accBasic = Template(TwoColumnKind::Accordion, StoreEdition::Basic).ToUtf8();
    EXPECT_EQ(accBasic, kBasicStart400 + acc + kBasicEnd);
    EXPECT_NE(acc.find("<!-- 下面是第1栏}}} -->\r\n"), std::string::npos);
    EXPECT_NE(acc.find("'contentCls':'piaofu' }"), std::string::npos);
}

// None of the sample addresses holds a literal that its family's generation replaces, and the
// templates' samples differ from what the fields hold when a window opens.
TEST(TwoColumnTemplates, SamplesHoldNoLiteral) {
    const char* const literals[] = {"height:400px", "ljdz", "_blank", "时间", "速度", "距顶间距", "#dddddd",
                                    "#ffffff", "bt1", "bt2", "bt3", "bt4", "#ff99cc", "#71c01d", "#00bbfa", "#e06900"};
    for (TwoColumnKind kind : {TwoColumnKind::BlindsSlider, TwoColumnKind::DualSlider, TwoColumnKind::Accordion}) {
        std::vector<Text> all = TwoColumnTemplateSamples(kind);
        const std::vector<Text>& fields = TwoColumnFieldSamples(kind);
        all.insert(all.end(), fields.begin(), fields.end());
        all.push_back(TwoColumnSampleShop());
        for (const Text& s : all)
            for (const char* l : literals) EXPECT_EQ(Count(s, l), 0) << s.ToUtf8() << " holds " << l;
        for (const Text& f : fields)
            for (const Text& t : TwoColumnTemplateSamples(kind)) EXPECT_NE(f, t);
    }
}

}  // namespace
}  // namespace vornel::twocol
