// The main window as a plain Qt Widgets program makes it: the widgets Vornel shows at start,
// one per control of the main window's own form (the gallery's tables give the places), made
// directly with Qt. Qt alone: the plain program bench_bare_start builds on it, and
// bench_startup builds the same window inside Vornel's process (and checks the tables below
// against the gallery's own).
//
// The window: the background, the caption buttons, the footer, the six navigation entries
// and twelve category buttons, the banner picture, the video-parse bar, the 17-page tab and on
// its home page (the one that shows) the home picture. The home page holds no tool button;
// the tool buttons and captions of the other pages are made, by the program as by a plain one,
// when their page first shows, so neither makes them at start. The pictures are the program's
// own bytes, the still ones decoded once per process and shown from memory after that, as
// the program's picture cache does; the two animated GIFs (the online mark and the donation
// picture) play on a QMovie each, as the program's picture boxes play them. Then one browser
// view given the banner's page is shown.
#pragma once

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bare {

struct Place {
    int left, top, width, height;
};

// The navigation entries' picture keys and places, in the order of the column.
struct NavigationEntry {
    std::string_view key;
    Place place;
};
inline constexpr NavigationEntry kNavigation[] = {
    {"home", {0, 109, 158, 70}},  {"pro", {0, 179, 158, 70}},   {"tmall", {0, 249, 158, 70}},
    {"basic", {0, 319, 158, 70}}, {"sites", {0, 389, 158, 70}}, {"layout", {0, 456, 158, 70}},
};
inline std::string NavigationPicture(std::string_view key) {
    return "pictures/gallery/nav_" + std::string(key) + "_normal.png";
}
// The twelve category buttons (hidden at start): the three editions share the four places.
inline constexpr int kCategoryCount = 12;
inline constexpr Place CategoryPlace(int i) { return {163 + 184 * (i % 4), 37, 170, 64}; }
inline constexpr int kPageCount = 17;
inline constexpr std::string_view kBannerPicture = "pictures/gallery/banner.png";
inline constexpr std::string_view kHomePicture = "pictures/gallery/home.png";

// Every picture the window shows.
inline std::vector<std::string> Pictures() {
    std::vector<std::string> all = {"pictures/app/main_background.png",     "pictures/app/caption_settings_normal.png",
                                    "pictures/app/caption_feedback_normal.png", "pictures/app/caption_minimize_normal.png",
                                    "pictures/app/caption_close_normal.png", "pictures/app/main_online.gif",
                                    "pictures/app/main_donate.gif",          std::string(kBannerPicture),
                                    std::string(kHomePicture)};
    for (const NavigationEntry& e : kNavigation) all.push_back(NavigationPicture(e.key));
    return all;
}

// The bytes of a picture by its resource name; empty when there is none.
using PictureBytes = std::function<QByteArray(std::string_view name)>;

class Window {
public:
    explicit Window(PictureBytes bytes) : bytes_(std::move(bytes)) {}

    // Makes the window and shows it, then runs the events once. With `viewLater`, the browser
    // view is not made: the routine that makes it is left there; else it is made at once.
    std::unique_ptr<QWidget> Show(const QString& page, std::function<void()>* viewLater = nullptr) {
        auto top = std::make_unique<QWidget>();
        top->setWindowTitle("Vornel");
        top->setGeometry(510, 240, 900, 600);
        Picture(top.get(), {0, 0, 900, 600}, "pictures/app/main_background.png");
        const std::pair<int, const char*> captions[] = {{767, "pictures/app/caption_settings_normal.png"},
                                                        {802, "pictures/app/caption_feedback_normal.png"},
                                                        {835, "pictures/app/caption_minimize_normal.png"},
                                                        {868, "pictures/app/caption_close_normal.png"}};
        for (const auto& [x, picture] : captions) PictureButton(top.get(), {x, 5, 36, 28}, picture);
        AnimatedPicture(top.get(), {15, 569, 24, 24}, "pictures/app/main_online.gif");
        (new QLabel(top.get()))->setGeometry(45, 573, 160, 24);
        AnimatedPicture(top.get(), {3, 527, 144, 35}, "pictures/app/main_donate.gif");
        (new QLabel(top.get()))->setGeometry(0, 518, 144, 48);
        auto* hidden = new QLineEdit(top.get());
        hidden->setGeometry(536, 8, 192, 40);
        hidden->hide();
        (new QLabel(QString::fromUtf8("  程序版本1.0.9"), top.get()))->setGeometry(798, 573, 95, 24);
        for (const NavigationEntry& e : kNavigation) PictureButton(top.get(), e.place, NavigationPicture(e.key));
        for (int i = 0; i < kCategoryCount; ++i) PictureButton(top.get(), CategoryPlace(i), "")->hide();
        QLabel* banner = Picture(top.get(), {147, 36, 756, 70}, kBannerPicture);
        (new QPushButton(QString::fromUtf8("通用解析"), top.get()))->setGeometry(158, 544, 128, 20);
        (new QLineEdit(top.get()))->setGeometry(296, 544, 594, 20);
        auto* tab = new QTabWidget(top.get());
        tab->setGeometry(158, 102, 746, 464);
        tab->tabBar()->hide();
        for (int i = 0; i < kPageCount; ++i) tab->addTab(new QWidget, QString::number(i));
        Picture(tab->widget(0), {0, 7, 744, 432}, kHomePicture);
        top->show();
        QCoreApplication::processEvents();
        if (viewLater) {
            *viewLater = [banner, page] { MakeView(banner, page); };
            return top;
        }
        MakeView(banner, page);
        QCoreApplication::processEvents();
        return top;
    }

private:
    // A still picture, decoded the first time it is shown and kept.
    QPixmap Decoded(std::string_view name) {
        auto it = decoded_.find(name);
        if (it != decoded_.end()) return it->second;
        QPixmap p;
        p.loadFromData(bytes_(name));
        decoded_.emplace(std::string(name), p);
        return p;
    }
    QLabel* Picture(QWidget* parent, Place at, std::string_view name) {
        auto* l = new QLabel(parent);
        l->setGeometry(at.left, at.top, at.width, at.height);
        l->setPixmap(Decoded(name));
        return l;
    }
    // An animated picture: a QMovie over the bytes on a label, played from its first frame.
    QLabel* AnimatedPicture(QWidget* parent, Place at, std::string_view name) {
        auto* l = new QLabel(parent);
        l->setGeometry(at.left, at.top, at.width, at.height);
        const QByteArray data = bytes_(name);
        if (!data.isEmpty()) {
            auto* buffer = new QBuffer(l);
            buffer->setData(data);
            buffer->open(QIODevice::ReadOnly);
            auto* movie = new QMovie(buffer, QByteArray(), l);
            l->setMovie(movie);
            movie->start();
        }
        return l;
    }
    QToolButton* PictureButton(QWidget* parent, Place at, std::string_view name) {
        auto* b = new QToolButton(parent);
        b->setGeometry(at.left, at.top, at.width, at.height);
        if (!name.empty()) b->setIcon(QIcon(Decoded(name)));
        return b;
    }
    // The one browser view, inside the banner, given the page in one go.
    static void MakeView(QLabel* banner, const QString& page) {
        auto* view = new QWebEngineView(banner);
        view->setGeometry(-4, -4, 805, 112);
        view->setUrl(QUrl::fromLocalFile(page));
        view->show();
    }

    PictureBytes bytes_;
    std::map<std::string, QPixmap, std::less<>> decoded_;
};

// The longest gap between two ticks of a 10 ms timer over the next two seconds of the loop,
// in milliseconds; `first` (when given) runs in the loop's first turn.
inline double LongestLoopGap(const std::function<void()>& first = nullptr) {
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (now >= 2'000'000'000) loop.quit();
    });
    tick.start();
    if (first) QTimer::singleShot(0, &loop, first);
    loop.exec();
    return static_cast<double>(longest) / 1e6;
}

}  // namespace bare
