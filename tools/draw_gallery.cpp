// Draws the tool gallery's pictures into a folder (resources/pictures/gallery):
//   tool_<key>.png                 60 x 60, one icon per tool caption (ToolIcons())
//   nav_<key>_<state>.png         158 x 70, the navigation entries, states normal/hover/pressed
//   category_<key>_<state>.png    170 x 64, the category buttons (shared by the editions)
//   banner.png                    756 x 70, the top banner
//   home.png                      744 x 432, the home page's picture
//
// Built only with -DVORNEL_BUILD_TOOLS=ON; run without a display:
//   QT_QPA_PLATFORM=offscreen vornel_draw_gallery resources/pictures/gallery
// It needs the font "Noto Sans CJK SC" (Debian: fonts-noto-cjk). The same font and Qt give
// the same bytes.
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

#include "app/gallery/catalogue.h"

namespace {

using namespace vornel::gallery;

// Paints every picture with QPainter at fixed pixel positions and saves each as a PNG in the
// folder given on the command line. main takes the icons, navigation entries and page kinds from
// the catalogue, calls one drawing function per picture and passes the result to Save. The drawing
// functions share only small helpers for the canvas, font, rounded boxes and colours, and each
// returns a finished image. They need a running QGuiApplication and this font, so main sets up the
// first and checks for the second before anything is drawn.
const char* const kFontFamily = "Noto Sans CJK SC";

// The text drawn on each tool icon: two to four characters, "\n" between lines.
const std::map<std::string, std::string> kMarks = {
    {"full_screen_module", "全屏"},
    {"thumbnail_carousel", "缩略"},
    {"dot_carousel", "圆点"},
    {"bar_carousel", "长方"},
    {"number_carousel", "数字"},
    {"video_poster", "视频"},
    {"alternating_background", "交替"},
    {"grouped_carousel", "分组"},
    {"blinds_carousel", "百叶"},
    {"big_thumbnail_carousel", "大图"},
    {"meteor_poster", "陨石"},
    {"video_background_poster", "视频\n背景"},
    {"parallax_poster", "反向"},
    {"countdown_poster", "计时"},
    {"flip_poster", "翻转"},
    {"layer_scroll_poster", "滚动"},
    {"door_poster", "左右\n上开"},
    {"snow_poster", "下雪"},
    {"two_layer_text_carousel", "双层\n文字"},
    {"two_layer_poster_carousel", "双层"},
    {"stage_carousel", "展台"},
    {"three_layer_carousel", "三层"},
    {"detail_carousel", "细节"},
    {"wave_carousel", "波动"},
    {"custom_code_carousel", "自定"},
    {"spotlight_carousel", "聚光"},
    {"running_image_poster", "奔跑"},
    {"titled_carousel", "标题"},
    {"snow_carousel", "雪花\n轮播"},
    {"door_effect", "开门"},
    {"fixed_background_poster", "固定"},
    {"card_carousel", "五图"},
    {"four_card_carousel", "四图"},
    {"dual_vertical_slider", "垂直"},
    {"four_image_show", "四图\n宝贝"},
    {"accordion_carousel", "风琴"},
    {"multi_image_carousel", "木马"},
    {"two_side_carousel", "双侧"},
    {"nine_image_show", "九图"},
    {"eight_card_carousel", "八图"},
    {"three_new_items", "新品"},
    {"simple_recommend", "推荐"},
    {"detail_related", "关联"},
    {"buy_now_list", "购买"},
    {"hot_sale_list", "热卖"},
    {"discount_zone", "折扣"},
    {"qr_popup_items", "弹出\n二维"},
    {"wide_long_items", "长图"},
    {"wide_four_items", "宽屏\n四图"},
    {"qr_big_image", "二维\n码图"},
    {"masked_promotion", "遮罩"},
    {"light_switch_tiles", "开关"},
    {"slice_image_replacer", "切片"},
    {"detail_collector", "采集"},
    {"main_image_downloader", "主图"},
    {"basic_sign_full_screen", "店招"},
    {"detail_video_inserter", "加视频"},
    {"hotspot_outline_remover", "去框"},
    {"online_hotspot", "热区"},
    {"navigation_editor", "导航"},
    {"hotspot_tool", "热点"},
    {"main_video_downloader", "主图\n视频"},
    {"sign_search_box", "搜索"},
    {"detail_video_downloader", "详情\n视频"},
};

// Two tones per category (alternating between neighbouring icons).
struct Tones {
    // For icons main picks a or b by turns; the category buttons use a alone as their accent.
    QColor a, b;
};
// Full-screen pages have no case of their own and take the blue pair of the default branch, as
// would a kind added later.
Tones CategoryTones(PageKind k) {
    switch (k) {
        case PageKind::Carousel: return {QColor("#e8731c"), QColor("#d9532b")};
        case PageKind::Grid: return {QColor("#1f9a62"), QColor("#138a84")};
        case PageKind::Other: return {QColor("#7348d0"), QColor("#9a43b8")};
        default: return {QColor("#2a6fdb"), QColor("#1d8fd6")};
    }
}

// The size is in pixels, not points, so the text keeps its proportion to the fixed canvas whatever
// resolution the screen reports.
QFont Font(int pixelSize, bool bold) {
    QFont f(kFontFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Reports a failure on stderr and returns false instead of ending the run. The folder must already
// exist, since QImage::save does not create one.
bool Save(const QImage& image, const QString& folder, const std::string& name) {
    QString path = folder + "/" + QString::fromStdString(name);
    // Quality 0 asks for the smallest file; PNG is lossless, so no pixel changes.
    if (!image.save(path, "PNG", 0)) {
        std::fprintf(stderr, "draw_gallery: cannot write %s\n", path.toUtf8().constData());
        return false;
    }
    return true;
}

QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so without this fill the areas left unpainted, such
    // as the corners outside a rounded box, would show random pixels.
    image.fill(Qt::transparent);
    return image;
}

// A default QColor is invalid, which here means no outline. With an outline the painter is left
// without a pen, so a caller must set one before it draws text. drawPath would also fill with the
// current brush, so the painter must have none when an edge is given.
void RoundedBox(QPainter& p, const QRectF& r, qreal radius, const QColor& fill, const QColor& edge = QColor()) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, fill);
    if (edge.isValid()) {
        p.setPen(QPen(edge, 1));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
    }
}

// --- Tool icons -----------------------------------------------------------------------------

QImage ToolIconPicture(const std::string& mark, const QColor& tone) {
    QImage image = Canvas(60, 60);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // One pixel is left free on each side (1 + 58 + 1 = 60), which gives the smoothed edge room
    // inside the canvas.
    RoundedBox(p, QRectF(1, 1, 58, 58), 12, tone);
    // A lighter upper half gives the tile some depth.
    QPainterPath top;
    // The same rounded shape is cut with a rectangle ending at y = 28. Filling the rectangle alone
    // would paint over the transparent corners.
    top.addRoundedRect(QRectF(1, 1, 58, 58), 12, 12);
    QPainterPath half;
    half.addRect(QRectF(0, 0, 60, 28));
    p.fillPath(top.intersected(half), tone.lighter(115));
    p.setPen(Qt::white);
    QString text = QString::fromStdString(mark);
    QStringList lines = text.split('\n');
    int longest = 0;
    for (const QString& l : lines) longest = std::max<int>(longest, static_cast<int>(l.size()));
    // A full-width character is about as wide as the pixel size: two at 22 take 44 of the 60
    // pixels, but three would take 66, so a mark of three drops to 16 (48 pixels). Two lines use
    // 19 whatever their length.
    int size = lines.size() > 1 ? 19 : (longest > 2 ? 16 : 22);
    p.setFont(Font(size, true));
    p.drawText(QRectF(0, 0, 60, 60), Qt::AlignCenter, text);
    return image;
}

// --- Navigation entries and category buttons ---------------------------------------------

// A small pictogram for each navigation entry, drawn in `c` inside a 22 x 22 box at (x, y).
void NavigationGlyph(QPainter& p, const std::string& key, qreal x, qreal y, const QColor& c) {
    // The pen has the same width and round ends for all pictograms, and no brush is set, so the
    // shapes below stay outlines.
    p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (key == "home") {
        QPolygonF roof;
        roof << QPointF(x + 1, y + 11) << QPointF(x + 11, y + 2) << QPointF(x + 21, y + 11);
        p.drawPolyline(roof);
        p.drawRect(QRectF(x + 5, y + 10, 12, 10));
    } else if (key == "pro" || key == "tmall" || key == "basic") {
        // A star, a cat's face outline or a square: the three editions.
        if (key == "pro") {
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                // Ten points, 36 degrees apart, alternate between radius 10.5 and 4.5. Since y
                // grows downwards, -90 degrees is the top: i = 0 gives (x + 11, y + 1.5). The
                // lowest tips lie near y + 20.5, so a centre at y + 12 puts the star in the middle
                // of the 22-pixel box.
                double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
                double r = i % 2 ? 4.5 : 10.5;
                star << QPointF(x + 11 + r * std::cos(a), y + 12 + r * std::sin(a));
            }
            p.drawPolygon(star);
        } else if (key == "tmall") {
            QPolygonF head;
            // The two points at y + 3 are the ears. drawPolygon joins the last point to the first,
            // which draws the bottom line.
            head << QPointF(x + 2, y + 20) << QPointF(x + 2, y + 3) << QPointF(x + 7, y + 8)
                 << QPointF(x + 15, y + 8) << QPointF(x + 20, y + 3) << QPointF(x + 20, y + 20);
            p.drawPolygon(head);
        } else {
            p.drawRoundedRect(QRectF(x + 2, y + 2, 18, 18), 3, 3);
            p.drawLine(QPointF(x + 2, y + 11), QPointF(x + 20, y + 11));
            p.drawLine(QPointF(x + 11, y + 2), QPointF(x + 11, y + 20));
        }
    } else if (key == "sites") {
        // A globe: the circle, a narrower ellipse as its meridian and a line as its equator.
        p.drawEllipse(QRectF(x + 1, y + 1, 20, 20));
        p.drawEllipse(QRectF(x + 6, y + 1, 10, 20));
        p.drawLine(QPointF(x + 1, y + 11), QPointF(x + 21, y + 11));
    } else {
        // Any key not named above ends here without a warning, so a new navigation entry gets this
        // window-like frame until it has a branch of its own.
        p.drawRect(QRectF(x + 1, y + 2, 20, 18));
        p.drawLine(QPointF(x + 1, y + 8), QPointF(x + 21, y + 8));
        p.drawLine(QPointF(x + 8, y + 8), QPointF(x + 8, y + 20));
    }
    // The pen is cleared for the caller, which has to set its own before drawing text.
    p.setPen(Qt::NoPen);
}

QImage NavigationPicture(const NavigationEntry& e, PictureState s) {
    QImage image = Canvas(158, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Hover and Pressed share the white ink and differ in the background; Pressed is the last
    // branch of the choice and also gets the white stripe at the left edge.
    QColor back = s == PictureState::Normal ? QColor("#1f2b3d") : s == PictureState::Hover ? QColor("#2c3e58") : QColor("#2a6fdb");
    QColor ink = s == PictureState::Normal ? QColor("#c9d4e2") : QColor("#ffffff");
    p.fillRect(QRect(0, 0, 158, 70), back);
    if (s == PictureState::Pressed) p.fillRect(QRect(0, 0, 5, 70), QColor("#ffffff"));
    // A faint divider on the bottom pixel row (69 of 0 to 69); alpha 28 of 255 lets the background
    // through in all three states.
    p.fillRect(QRect(14, 69, 130, 1), QColor(255, 255, 255, 28));
    // The 22-pixel glyph at y = 24 ends at 46, leaving 24 pixels above and below. It ends at x =
    // 48, ten pixels before the text.
    NavigationGlyph(p, std::string(e.key), 26, 24, ink);
    p.setPen(ink);
    p.setFont(Font(18, s != PictureState::Normal));
    // The name is passed with its length, so it needs no terminating zero.
    p.drawText(QRectF(58, 0, 96, 70), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(e.name.data(), e.name.size()));
    return image;
}

QImage CategoryPicture(PageKind k, PictureState s) {
    QImage image = Canvas(170, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QColor accent = CategoryTones(k).a;
    // Pressed turns the colours round: the box takes the accent and the word becomes white, while
    // the tile below becomes white with an accent letter.
    QColor fill = s == PictureState::Pressed ? accent : s == PictureState::Hover ? QColor("#eef4fd") : QColor("#ffffff");
    QColor edge = s == PictureState::Pressed ? accent.darker(115) : s == PictureState::Hover ? accent : QColor("#d3dbe6");
    QColor ink = s == PictureState::Pressed ? QColor("#ffffff") : s == PictureState::Hover ? accent : QColor("#34465c");
    // The half-pixel offsets put the centre of the one-pixel outline in the middle of a pixel, so
    // its straight sides stay sharp. The box is centred: 2.5 + 165 + 2.5 = 170 and 6.5 + 51 + 6.5
    // = 64.
    RoundedBox(p, QRectF(2.5, 6.5, 165, 51), 8, fill, edge);
    // A small tile of the category's colour left of the word.
    QColor tile = s == PictureState::Pressed ? QColor("#ffffff") : accent;
    RoundedBox(p, QRectF(34, 21, 22, 22), 5, tile);
    p.setPen(s == PictureState::Pressed ? accent : QColor("#ffffff"));
    p.setFont(Font(13, true));
    std::string_view word = CategoryWord(k);
    // The text is decoded before it is cut, because one Chinese character takes three bytes in
    // UTF-8 and cutting the bytes would split it.
    QString first = QString::fromUtf8(word.data(), static_cast<int>(word.size())).left(1);
    p.drawText(QRectF(34, 21, 22, 22), Qt::AlignCenter, first);
    p.setPen(ink);
    p.setFont(Font(22, true));
    p.drawText(QRectF(64, 6, 90, 52), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8(word.data(), static_cast<int>(word.size())));
    return image;
}

// --- Banner and home picture -----------------------------------------------------------------

QImage BannerPicture() {
    QImage image = Canvas(756, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The darker blue covers the whole banner first; the lighter one then replaces the upper 34
    // rows.
    p.fillRect(QRect(0, 0, 756, 70), QColor("#1f5fc8"));
    p.fillRect(QRect(0, 0, 756, 34), QColor("#2a6fdb"));
    // Three soft circles on the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 30));
    // The circles reach past the canvas, where they are cut off: this one starts at y = 20 - 46 =
    // -26, the next ends at 64 + 30 = 94.
    p.drawEllipse(QPointF(690, 20), 46, 46);
    p.drawEllipse(QPointF(610, 64), 30, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::white);
    p.setFont(Font(30, true));
    p.drawText(QRectF(24, 0, 160, 70), Qt::AlignVCenter | Qt::AlignLeft, "Vornel");
    p.setFont(Font(20, false));
    // Twelve full-width characters at 20 pixels need about 240 of the 420 pixels.
    p.drawText(QRectF(176, 0, 420, 70), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8("店铺装修特效代码一键生成"));
    return image;
}

QImage HomePicture() {
    QImage image = Canvas(744, 432);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, 744, 432), QColor("#f3f6fb"));
    p.setPen(QColor("#1f2b3d"));
    p.setFont(Font(32, true));
    p.drawText(QRectF(0, 40, 744, 50), Qt::AlignCenter, QString::fromUtf8("欢迎使用 Vornel"));
    p.setPen(QColor("#56677d"));
    p.setFont(Font(16, false));
    p.drawText(QRectF(0, 96, 744, 30), Qt::AlignCenter,
               QString::fromUtf8("在左侧选择店铺版本，在上方选择分类，点击图标打开工具"));
    // The card texts are UTF-8 literals, decoded when they are drawn; the square on a card shows
    // the first character of its title.
    struct Card {
        const char* title;
        const char* line;
        QColor tone;
    };
    // These tones are written out here, so a change in CategoryTones does not reach the cards. The
    // loop below counts to a fixed 3 and has to change together with this list.
    const Card cards[] = {
        {"专业特效", "淘宝专业版旺铺", QColor("#2a6fdb")},
        {"天猫特效", "天猫旗舰店", QColor("#d9532b")},
        {"基础特效", "淘宝基础版旺铺", QColor("#1f9a62")},
    };
    for (int i = 0; i < 3; ++i) {
        // Cards 196 wide at steps of 220 leave gaps of 24. The last one ends at 54 + 440 + 196 =
        // 690, which leaves the same margin of 54 on the right.
        QRectF r(54 + i * 220, 170, 196, 150);
        p.setPen(Qt::NoPen);
        RoundedBox(p, r, 12, QColor("#ffffff"), QColor("#d3dbe6"));
        // 73 + 50 + 73 = 196 centres the square on the card.
        RoundedBox(p, QRectF(r.left() + 73, r.top() + 22, 50, 50), 12, cards[i].tone);
        p.setPen(Qt::white);
        p.setFont(Font(22, true));
        p.drawText(QRectF(r.left() + 73, r.top() + 22, 50, 50), Qt::AlignCenter, QString::fromUtf8(cards[i].title).left(1));
        p.setPen(QColor("#1f2b3d"));
        p.setFont(Font(18, true));
        p.drawText(QRectF(r.left(), r.top() + 82, r.width(), 28), Qt::AlignCenter, QString::fromUtf8(cards[i].title));
        p.setPen(QColor("#56677d"));
        p.setFont(Font(14, false));
        p.drawText(QRectF(r.left(), r.top() + 110, r.width(), 24), Qt::AlignCenter, QString::fromUtf8(cards[i].line));
    }
    p.setPen(QColor("#8a97a8"));
    p.setFont(Font(13, false));
    p.drawText(QRectF(0, 356, 744, 24), Qt::AlignCenter,
               QString::fromUtf8("全屏海报 · 轮播 · 宝贝格子 · 采集与代码工具"));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments are counted before QGuiApplication removes its own options, so a Qt option on
    // the command line ends in the usage message; the platform is chosen through the environment
    // instead. Exit code 2 means wrong usage, 1 a missing font or a failed picture.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vornel_draw_gallery <output folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    // Qt would quietly substitute another font for a missing one and the pictures would come out
    // different, so the run stops before writing anything.
    if (!QFontDatabase::families().contains(kFontFamily)) {
        std::fprintf(stderr, "draw_gallery: the font \"%s\" is missing (fonts-noto-cjk)\n", kFontFamily);
        return 1;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    // A failure is remembered but does not stop the run, so one run reports all missing marks and
    // unwritable files.
    bool ok = true;

    // Each icon takes its category's colours from the first page that shows its caption.
    int index = 0;
    for (const ToolIcon& icon : ToolIcons()) {
        std::string key(icon.key);
        auto mark = kMarks.find(key);
        // An icon added to the catalogue needs an entry in kMarks; without one it is skipped, and
        // the tool ends with 1.
        if (mark == kMarks.end()) {
            std::fprintf(stderr, "draw_gallery: no mark for %s\n", key.c_str());
            ok = false;
            continue;
        }
        // Used when no button bears the icon's caption; the same kind stands in when KindOfPage
        // gives no value for the page.
        PageKind kind = PageKind::FullScreen;
        for (const CatalogueButton& b : Catalogue()) {
            if (b.caption != icon.caption) continue;
            kind = KindOfPage(b.page).value_or(PageKind::FullScreen);
            break;
        }
        Tones tones = CategoryTones(kind);
        // Save stands on the right of &=, which always evaluates it; with && the remaining
        // pictures would be skipped after the first failure. index advances only for icons that
        // are drawn, so a skipped one does not upset the alternation of tones.
        ok &= Save(ToolIconPicture(mark->second, index++ % 2 ? tones.b : tones.a), folder,
                   "tool_" + key + ".png");
    }
    const PictureState states[] = {PictureState::Normal, PictureState::Hover, PictureState::Pressed};
    for (const NavigationEntry& e : NavigationEntries())
        for (PictureState s : states) {
            std::string name = NavigationPictureResource(e, s);
            // The file name is the last part of the resource name, so the files match the names
            // the catalogue uses. Without a slash rfind gives npos, and npos + 1 is 0, which keeps
            // the whole name.
            ok &= Save(NavigationPicture(e, s), folder, name.substr(name.rfind('/') + 1));
        }
    // The page kinds are listed by hand, so a new kind gets its buttons only once it is added
    // here.
    for (PageKind k : {PageKind::FullScreen, PageKind::Carousel, PageKind::Grid, PageKind::Other})
        for (PictureState s : states) {
            std::string name = CategoryPictureResource(k, s);
            ok &= Save(CategoryPicture(k, s), folder, name.substr(name.rfind('/') + 1));
        }
    ok &= Save(BannerPicture(), folder, "banner.png");
    ok &= Save(HomePicture(), folder, "home.png");
    return ok ? 0 : 1;
}
