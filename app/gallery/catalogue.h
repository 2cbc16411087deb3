// The tool gallery as data: the seventeen pages of the main window's tab "软件图标展示",
// the six navigation entries, the twelve category buttons, the 282 tool buttons with what
// each one opens, and the tool windows those buttons reach.
//
// Captions and control names are UTF-8 here (source text); Caption() and friends give them
// as program text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace vornel::gallery {

// The store editions, numbered as the page formula counts them.
enum class PageEdition { Pro = 0, Tmall = 1, Basic = 2 };
// The five pages of an edition, numbered as the page formula counts them.
enum class PageKind { Effects = 0, FullScreen = 1, Carousel = 2, Grid = 3, Other = 4 };

inline constexpr int kPageCount = 17;
inline constexpr int kHomePage = 0;
// The page with the hidden browser box "超文本浏览框2"; no control selects it.
inline constexpr int kNavigationPage = 16;
inline constexpr int kToolButtonCount = 282;
inline constexpr int kToolsPerRow = 9;

// The page of edition e and kind k: 1 + 5e + k.
constexpr int PageIndex(PageEdition e, PageKind k) { return 1 + 5 * static_cast<int>(e) + static_cast<int>(k); }
// The edition and kind of a tool page (1..15); nothing for the home and navigation pages.
std::optional<PageEdition> EditionOfPage(int page);
std::optional<PageKind> KindOfPage(int page);
// The page's name as the tab carries it ("首页", "专业特效", ..., "网址导航"); empty out of range.
std::string_view PageName(int page);
// The edition word of the control names: "专业", "天猫", "基础".
std::string_view EditionWord(PageEdition e);

// --- Tool buttons ---------------------------------------------------------------------------

enum class Action {
    None,     // the button has no click action
    Window,   // loads the window named by `target`, non-modal
    WebPage,  // opens GetSetting("MakerSiteAddress") followed by `target` in the browser
};

struct CatalogueButton {
    int number;                // the N of "图形按钮N"
    int page;                  // the ToolGallery page holding the button
    int place;                 // its place on that page, from 0, in catalogue order
    std::string_view caption;  // the caption under the button (UTF-8)
    Action action;
    std::string_view target;   // window identifier, web path, or empty

    Text Caption() const { return T(caption); }
    // "图形按钮N" (UTF-8), the button's control name.
    std::string ButtonName() const;
    // The caption label under it: "标签" followed by 1000 + N (UTF-8), a range of its own
    // beside the main window's other labels.
    std::string LabelName() const;
};

// Every tool button, by page and then by place.
std::span<const CatalogueButton> Catalogue();
// The button "图形按钮<number>"; null for a number outside 1..282.
const CatalogueButton* FindButton(int number);
// The button of a control name "图形按钮N" (UTF-8); null when the name is no tool button.
const CatalogueButton* FindButtonByName(std::string_view controlName);
// The buttons of one page, in place order; none for the home and navigation pages.
std::vector<const CatalogueButton*> PageButtons(int page);

// Where a tool button stands on its page (page coordinates): rows of nine from the left,
// row after row; left 18 + 80 x column, top 8, 105, 200 or 292 for rows 0 to 3 (a further
// row, which no page needs, would go on in steps of 95).
struct ButtonPlace {
    int left = 0;
    int top = 0;
    int width = 60;
    int height = 60;
};
ButtonPlace ToolButtonPlace(int place);
// The caption label under a tool button: centred under it, its top 61 px below the
// button's top.
ButtonPlace ToolLabelPlace(int place);

// The picture resource of a tool caption's icon ("pictures/gallery/tool_<key>.png"); the
// editions share one icon per caption. Empty for an unknown caption.
std::string ToolIconResource(std::string_view caption);
struct ToolIcon {
    std::string_view caption;  // UTF-8
    std::string_view key;      // ASCII, names the picture file
};
// One entry per distinct caption, in order of first appearance in the catalogue.
std::span<const ToolIcon> ToolIcons();

// --- Navigation entries and category buttons -------------------------------------------------

enum class NavigationKind {
    Home,     // "首页": page 0 with the banner
    Edition,  // "专业特效", "天猫特效", "基础特效": the edition's 特效 page
    WebPage,  // "网址导航", "在线布局": page 0 with the banner, and a page of the maker's site
};

struct NavigationEntry {
    std::string_view name;     // control name, also its caption (UTF-8)
    std::string_view key;      // ASCII, names its pictures
    NavigationKind kind;
    PageEdition edition;           // for NavigationKind::Edition
    int page;                  // the page it shows
    std::string_view webPath;  // for NavigationKind::WebPage
    ButtonPlace place;         // in the main window
};
// The six entries in the order of the column.
std::span<const NavigationEntry> NavigationEntries();
const NavigationEntry* FindNavigationEntry(std::string_view name);

struct CategoryButton {
    std::string_view name;  // "专业全屏", ... (UTF-8)
    PageEdition edition;
    PageKind kind;          // FullScreen, Carousel, Grid or Other
    int page;               // PageIndex(edition, kind)
    ButtonPlace place;      // in the main window; the three editions share a place
};
// The twelve buttons: for each edition its 全屏, 轮播, 格子 and 其他 button.
std::span<const CategoryButton> CategoryButtons();
const CategoryButton* FindCategoryButton(std::string_view name);
// The category's word and the key naming its pictures, by kind: "全屏"/"full_screen",
// "轮播"/"carousel", "格子"/"grid", "其他"/"other".
std::string_view CategoryWord(PageKind k);
std::string_view CategoryKey(PageKind k);

// The picture states kept and restored; the disabled picture equals the pressed one.
enum class PictureState { Normal, Hover, Pressed };
std::string NavigationPictureResource(const NavigationEntry& e, PictureState s);
// The three buttons of a category share their pictures.
std::string CategoryPictureResource(PageKind k, PictureState s);
inline constexpr std::string_view kBannerPicture = "pictures/gallery/banner.png";
inline constexpr std::string_view kHomePicture = "pictures/gallery/home.png";

// Control names of the main window that the gallery uses (UTF-8).
inline constexpr std::string_view kGalleryTab = "软件图标展示";
inline constexpr std::string_view kBanner = "软件顶部广告";
inline constexpr std::string_view kBannerBrowser = "超文本浏览框1";
inline constexpr std::string_view kVideoParseField = "编辑框1";
inline constexpr std::string_view kVideoParseButton = "按钮1";
inline constexpr std::string_view kHomePictureBox = "图片框1";
inline constexpr std::string_view kHomeBrowser = "软件广告位";
inline constexpr std::string_view kNavigationBrowser = "超文本浏览框2";
// The banner group: shown on the home page, hidden on the edition pages.
std::span<const std::string_view> BannerGroup();

// --- Tool windows ----------------------------------------------------------------------------

// The edition whose work a window does; Taobao: both Taobao stores (professional and basic).
enum class WindowEdition { Pro, Tmall, Basic, Taobao, All };

struct ToolWindow {
    std::string_view id;     // window identifier
    std::string_view title;  // UTF-8
    WindowEdition edition;

    Text Title() const { return T(title); }
};
// Every window a tool button opens (generators, code tools and downloaders).
std::span<const ToolWindow> ToolWindows();
const ToolWindow* FindToolWindow(std::string_view id);

}  // namespace vornel::gallery
