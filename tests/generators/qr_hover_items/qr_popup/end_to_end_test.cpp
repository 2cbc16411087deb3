// A seller's round from the gallery button "图形按钮225" to the preview page: the professional
// window opens, row 3 comes from the item collector's pick file, "阳光泡泡" and "本窗口" are
// chosen, and "生成并复制" puts the module on the clipboard and into the holder.
#include <algorithm>
#include <string>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/option_maps.h"
#include "generators/qr_hover_items/item_module_test_support.h"
#include "generators/qr_hover_items/qr_popup/qr_popup.h"

namespace vornel::itemtest {
namespace {

using namespace qr_popup;

// Hands the family's registration function to the base fixture, so the three editions can be
// opened by id. The test is one long round in which later steps rely on what earlier ones left in
// the window.
class QrPopupEndToEndTest : public ItemWindowTest {
protected:
    QrPopupEndToEndTest() : ItemWindowTest(RegisterQrPopupItemsWindows) {}
};

TEST_F(QrPopupEndToEndTest, FromTheGalleryButtonToThePreviewPage) {
    // The returned ids are those that got a placeholder window; an edition found among them would
    // not be a real window of its own.
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (const char* id : {kProWindow, kTmallWindow, kBasicWindow})
        EXPECT_EQ(std::count(standIns.begin(), standIns.end(), id), 0) << id;
    for (const auto& [button, id] : {std::pair<int, const char*>{225, kProWindow}, {226, kTmallWindow}, {227, kBasicWindow}}) {
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->target, id);
    }
    ui::WindowRef w = gallery::OpenTool(225);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), kProWindow);
    // Has to come before the click: the address opened is this setting followed by the thread's
    // path.
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ASSERT_TRUE(d.Click(w["按钮4"]));  // "使用教程"
    ASSERT_FALSE(d.OpenedUrls().empty());
    EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com/thread-49-1-1.html");
    ASSERT_TRUE(d.Click(w["按钮9"]));
    const std::string link = "https://item.taobao.com/item.htm?id=812345678903";
    const std::string picture = "https://img.alicdn.com/imgextra/i1/vornel/picked-three.jpg_360x360.jpg";
    // Written after the click, because starting a pick deletes a pick file already there. The
    // record runs title, link, picture, ID, price, sales; the first tick comes at 300.
    ASSERT_TRUE(Write(ItemPickFile(), Record({"采集来的第三件宝贝", link, picture, "812345678903", "128.00", "321"})));
    d.Advance(300);
    ASSERT_TRUE(d.Choose(w[kOverlayCombo], 5));
    ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));

    const Text code = Generate(w);
    // Starts from the defaults' module and swaps row 3's values for the picked ones; the last pair
    // stands for link choice 1.
    Text expected = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"日式原木书架落地置物架 多层简易儿童绘本架 橡木色", "采集来的第三件宝贝"},
             {"https://img.alicdn.com/imgextra/i2/vornel/qr-popup-form-item-3_!!0-item_pic.jpg_360x360.jpg", picture},
             {"https://item.taobao.com/item.htm?id=635051697243", link},
             {"1120.00", "128.00"},
             {">4</em>", ">321</em>"},
             {"_blank", "_self"}})
        expected = ReplaceText(expected, T(from), T(to));
    // Overlay choice 0 leaves the brackets empty, so choice 5 shows up as an address between them.
    expected = ReplaceText(expected, T("background:url()\""), T("background:url(") + OverlayPicture(5) + T(")\""));
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ui::FindWindow(Edition(StoreEdition::Pro).holder)["编辑框1"].Text(), code);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    // The pick goes on polling after it has taken a record; Generate is what stopped it.
    EXPECT_EQ(w["时钟3"].Period(), 0);

    ASSERT_TRUE(d.Click(w["按钮3"]));
    const Text page = Text::FromBytes(d.ReadFile(PreviewFilePath()));
    // The page shows the table's pictures from copies beside it; the clipboard keeps the addresses.
    const Text shown = ShownInPreview(code);
    EXPECT_NE(shown, code);
    // A miss gives -1, and the module must also have something in front of it on the page.
    EXPECT_GT(FindText(page, shown), 0);
    ASSERT_FALSE(d.OpenedUrls().empty());
    // The holder kept the generated code, and Preview closes it, which is why the next click has
    // nothing to show.
    EXPECT_FALSE(ui::FindWindow(Edition(StoreEdition::Pro).holder).IsCreated());
    ASSERT_TRUE(d.Click(w["按钮3"]));  // no code since: "generate first"
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
}

}  // namespace
}  // namespace vornel::itemtest
