// A shop item whose page text carries markup (an alt that decodes to an img tag with a
// handler, an item ID and a price that would leave an attribute) on its way through the
// Taobao collector, the pick file and the card carousel into the clipboard code and the
// preview page: the code holds the escaped text and no tag or attribute of the page.
#include <functional>
#include <string>

#include "collector_test_support.h"
#include "engine/engine.h"
#include "engine/preview.h"
#include "generators/card_carousel/card_carousel.h"
#include "platform/headless/page_fixture.h"

namespace vornel::test {
namespace {

constexpr const char* kHostileAlt = "&lt;img src=x onerror=alert(5)&gt;";
constexpr const char* kHostileId = "4\" onmouseover=\"alert(4)";
constexpr const char* kHostilePrice = "8\" onmouseover=\"alert(8)";

std::string HostileShop(bool withPager) {
    std::string grid = "<div class=\"shop-hesper-bd grid\">";
    if (withPager) grid += "<div class=\"pagination\"><span class=\"page-info\">1/1</span></div>";
    // The item ID pattern reads the comment as the page gives it, quotes and all.
    grid += std::string("<dl class=\"item \"><!--data-id=\"") + kHostileId +
            "\">--><dt class=\"photo\"><img alt=\"" + kHostileAlt +
            "\" src=\"//127.0.0.1:9/h.jpg\"></dt><dd><span class=\"c-price\">" + kHostilePrice +
            "</span><span class=\"sale-num\">12</span></dd></dl></div>";
    return "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"></head><body>" +
           grid + "</body></html>";
}

// Every element of a page tree, frames left aside (the preview page has handlers of its own,
// none of those the shop page tried to bring in).
void EachElement(const ui::PageNode& n, const std::function<void(const ui::PageNode&)>& f) {
    if (n.kind != ui::PageNode::Kind::Element) return;
    f(n);
    for (const ui::PageNode& c : n.children) EachElement(c, f);
}

class HostileItemTest : public CollectorTest {
protected:
    HostileItemTest() {
        RegisterEngineWindows();
        RegisterCardCarouselWindows();
    }
};

TEST_F(HostileItemTest, PageMarkupReachesTheCodeAndThePreviewOnlyAsText) {
    ui::WindowRef g = driver.Load("CardCarouselPro");
    ASSERT_TRUE(g.IsCreated());
    ASSERT_TRUE(driver.Click(g[card::CardPickButton(1)]));  // opens the edition's collector
    ui::WindowRef c = ui::FindWindow(collect::kTaobaoItemCollector);
    ASSERT_TRUE(c.IsCreated());

    const Text shop = T(kShop);
    Serve(collect::TaobaoShopAddress(shop), HostileShop(true));
    Serve(collect::TaobaoResultPageAddress(shop, 1), HostileShop(false));
    c["编辑框2"].SetText(shop);
    ASSERT_TRUE(driver.Click(c["按钮1"]));
    ASSERT_TRUE(driver.JoinWorkers());
    const ui::ControlRef list = c["超级列表框1"];
    ASSERT_EQ(list.RowCount(), 1);
    // The list shows the values as the page gave them.
    EXPECT_EQ(list.Cell(0, 1).ToUtf8(), kHostileId);
    EXPECT_EQ(list.Cell(0, 3).ToUtf8(), "<img src=x onerror=alert(5)>");
    EXPECT_EQ(list.Cell(0, 5).ToUtf8(), kHostilePrice);

    ASSERT_TRUE(driver.ClickRow(list, 0));
    EXPECT_EQ(FileUtf8(ItemPickFile()),
              "&lt;img src=x onerror=alert(5)&gt;\r\n\r\nhttps://127.0.0.1:9/h.jpg\r\n"
              "4&quot; onmouseover=&quot;alert(4)\r\n8&quot; onmouseover=&quot;alert(8)\r\n12");
    driver.Advance(1000);  // the generator's pick timer takes the record
    EXPECT_EQ(g[card::CardItemField(1, card::CardRole::Title)].Text().ToUtf8(), "&lt;img src=x onerror=alert(5)&gt;");
    EXPECT_EQ(g[card::CardItemField(1, card::CardRole::Price)].Text().ToUtf8(), "8&quot; onmouseover=&quot;alert(8)");

    ASSERT_TRUE(driver.Click(g[card::kGenerateButton]));
    const std::string code = driver.Clipboard().ToUtf8();
    EXPECT_NE(code.find("&lt;img src=x onerror=alert(5)&gt;"), std::string::npos);
    EXPECT_NE(code.find("8&quot; onmouseover=&quot;alert(8)"), std::string::npos);
    for (const char* page : {"<img src=x", "\" onmouseover", "onerror=alert(5)>"})
        EXPECT_EQ(code.find(page), std::string::npos) << page;

    // The preview page, read as a browser reads it: no element or attribute of the shop page.
    ASSERT_TRUE(driver.Click(g[card::kPreviewButton]));
    const Text preview = Text::FromBytes(driver.ReadFile(PreviewFilePath()));
    ASSERT_FALSE(preview.empty());
    const ui::PageSnapshot tree = headless::ParseFixturePage(preview, T("http://127.0.0.1/preview.html"), Text(), nullptr);
    ASSERT_TRUE(tree.root);
    int texts = 0;
    EachElement(*tree.root, [&](const ui::PageNode& e) {
        for (const auto& [name, value] : e.attributes) {
            EXPECT_TRUE(name != "onerror" && name != "onmouseover") << e.tag << " " << name;
            if (e.tag == "img" && name == "src") {
                EXPECT_NE(value, "x");
            }
        }
        for (const ui::PageNode& t : e.children)
            if (t.kind == ui::PageNode::Kind::Text && t.text.find("<img src=x onerror=alert(5)>") != std::string::npos)
                ++texts;
    });
    EXPECT_GE(texts, 1);  // the title shows as the item page shows it
    driver.Settle();
}

}  // namespace
}  // namespace vornel::test
