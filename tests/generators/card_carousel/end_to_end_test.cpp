// A seller's round in the professional window, from the gallery button to the preview page:
// "图形按钮181" opens CardCarouselPro, "8张" shows eight pages, item 3 comes from the item
// collector's pick file, and "生成并复制" puts the eight-card module on the clipboard.
#include <algorithm>
#include <string>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "card_test_support.h"
#include "engine/preview.h"

namespace vornel::cardtest {
namespace {

class CardEndToEndTest : public CardWindowTest {};

TEST_F(CardEndToEndTest, ProfessionalCarouselOfEightItems) {
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (const CardWindowInfo& w : CardCarouselWindows())
        EXPECT_EQ(std::count(standIns.begin(), standIns.end(), w.id), 0) << w.id;
    const std::pair<int, const char*> buttons[] = {
        {181, "CardCarouselPro"}, {183, "CardCarouselTmall"}, {185, "CardCarouselBasic"}};
    for (const auto& [button, id] : buttons) {
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->target, id) << button;
    }

    ui::WindowRef w = gallery::OpenTool(181);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "CardCarouselPro");
    ModuleValues expected = FieldValues(w, 8);  // the form's texts as they open

    ASSERT_TRUE(d.Choose(w[card::kCountCombo], 3));  // "8张"
    EXPECT_FALSE(w[card::kItemPages].PageHidden(7));
    EXPECT_TRUE(w[card::kItemPages].PageHidden(8));
    w[card::kItemPages].SetCurrentPage(2);  // "图片3"
    ASSERT_TRUE(d.Click(w[CardPickButton(3)]));
    const std::string title = "采集来的第三件宝贝 夏季新款";
    const std::string link = "https://item.taobao.com/item.htm?id=812345678903";
    const std::string picture = "https://img.alicdn.com/imgextra/i1/vornel/picked-three.jpg";
    ASSERT_TRUE(Write(ItemPickFile(), title + "\r\n" + link + "\r\n" + picture + "\r\n812345678903\r\n128.00\r\n321"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框29"]), T("321"));
    expected.cards[2] = {title, picture, link, "128.00"};

    ASSERT_TRUE(d.Click(w[card::kGenerateButton]));
    const Text code = Module(StoreEdition::Pro, "1708021755", expected);
    EXPECT_EQ(d.Clipboard().ToUtf8(), code.ToUtf8());
    EXPECT_EQ(Count(d.Clipboard(), "<li style="), 8);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    EXPECT_EQ(w[CardPickTimer(3)].Period(), 1000);

    ASSERT_TRUE(d.Click(w[card::kPreviewButton]));
    const Text page = Text::FromBytes(d.ReadFile(PreviewFilePath()));
    // The page shows the samples in the code from their copies beside it.
    EXPECT_GT(FindText(page, LocaliseSamplePictures(code, GetSpecialFolder(kTempFolder))), 0);
    EXPECT_LT(FindText(page, T("测试测试我是Oruvel")), 1);
    ASSERT_FALSE(d.OpenedUrls().empty());
}

}  // namespace
}  // namespace vornel::cardtest
