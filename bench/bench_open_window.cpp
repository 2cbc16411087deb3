// A gallery click to the generator window shown, on the Qt backend (offscreen), against a
// plain Qt window of the same form, first opening and the one after, for the card carousel
// (the gallery's "五图卡盘轮播", up to ten items), the eight-card carousel and the blinds
// carousel (up to six pictures).
//
//   vornel  after the program's start (the main window shown), the click's own steps
//           (gallery::OpenTool): the loading splash loaded (its reveal plays: timed apart,
//           as "splash"), then the tool window loaded, until its window has been painted
//           ("window"); the splash is closed, the window unloaded, and opened once more.
//   bare    after the same start, the window's form made directly with Qt: one plain widget
//           per control that shows (the controls of a tab's other pages are left out, as
//           the program leaves them until their page shows), with the form's texts, items
//           and pictures, read before the clock starts, as a plain program has them built in;
//           timed until the window has been painted; deleted and made once more. A picture
//           is decoded once per process, as the program's picture cache does.
//
//   bench_open_window [--window=ID] [--runs=N]
//       runs each side N times (default 5) in processes of their own, in turn, for each
//       window (or the one named), and prints the medians of each side and of the ratios
//       vornel / bare of each pair, first and second opening, and the splash apart.
//   bench_open_window --side=vornel|bare --window=ID
//       one process: prints "first=<ms> second=<ms> splash=<ms> <ms>".
// It sets QT_QPA_PLATFORM=offscreen and a temporary data folder itself.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/program.h"
#include "app/shell.h"
#include "platform/skin/qt/qt_skin.h"
#include "engine/family.h"
#include "generators/blinds_carousels/blinds_carousel/blinds_carousel.h"
#include "generators/card_carousel/card_carousel.h"
#include "generators/card_sliders/eight_card/eight_card.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_view.h"
#include "platform/sys/sys.h"
#include "platform/ui/form.h"
#include "platform/ui/ui.h"

namespace {

using namespace vornel;

struct Target {
    const char* id;
    GeneratorFamily (*family)();
};
const Target kTargets[] = {
    {"CardCarouselPro", card::CardCarouselFamily},
    {"EightCardCarouselPro", eightcard::EightCardFamily},
    {"BlindsCarouselPro", blinds::BlindsCarouselFamily},
};

double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Runs the events until `painted` says so (at most about five seconds).
template <class Painted>
bool WaitForPaint(Painted painted) {
    QElapsedTimer t;
    t.start();
    while (!painted()) {
        if (t.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void DeleteLater() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- The program's side --------------------------------------------------------------------

std::optional<double> OpenInVornel(const std::string& id, double& splash) {
    QElapsedTimer t;
    t.start();
    ui::LoadWindow(gallery::kLoadingSplash, false);
    splash = Ms(t);
    t.restart();
    const ui::WindowRef tool = ui::LoadWindow(id, false);
    auto* top = dynamic_cast<qt::WindowWidget*>(qt::QtBackend::Current()->TopWidget(tool));
    if (!top || !WaitForPaint([top] { return top->painted(); })) return std::nullopt;
    const double shown = Ms(t);
    ui::UnloadWindow(gallery::kLoadingSplash);
    ui::ProcessEvents();
    ui::UnloadWindow(tool, true);
    DeleteLater();
    return shown;
}

// --- The plain side ------------------------------------------------------------------------

QString Q(const Text& t) { return QString::fromStdString(t.ToUtf8()); }

// One control as a plain program has it built in.
struct Plain {
    ui::Kind kind = ui::Kind::Label;
    std::string name, parent;
    int page = -1;
    QRect place;
    bool visible = true, enabled = true, multiLine = false, checked = false, headers = true;
    QString text;
    QStringList items;  // combo items, or a tab's pages
    int current = 0;
    QStringList columns;
    std::vector<QStringList> rows;
    Bytes picture;
};

struct PlainForm {
    QString title;
    QRect place;
    Bytes background;
    std::vector<Plain> controls;
};

// The form's controls that show when the window opens: none on a page of a tab that is not
// its tab's current page, nor inside one.
PlainForm ReadPlainForm(const ui::Form& form) {
    PlainForm out;
    const ui::Control& w = form.window;
    out.title = Q(w.Raw("Title").AsText());
    out.place = QRect(int(w.Raw("Left").AsInt()), int(w.Raw("Top").AsInt()), int(w.Raw("Width").AsInt()),
                      int(w.Raw("Height").AsInt()));
    out.background = w.Raw("Picture").AsBytes();
    std::map<std::string, const ui::Control*> byName;
    for (const ui::Control& c : form.controls) byName[c.name()] = &c;
    auto shows = [&](const ui::Control& c) {
        const ui::Control* child = &c;
        for (int depth = 0; depth < 64 && !child->parent.empty(); ++depth) {
            auto it = byName.find(child->parent);
            if (it == byName.end()) break;
            const ui::Control* p = it->second;
            if (ui::HasPages(p->kind()) && std::max(child->page, 0) != p->Raw("CurrentPage").AsInt()) return false;
            child = p;
        }
        return true;
    };
    for (const ui::Control& c : form.controls) {
        if (!shows(c)) continue;
        Plain p;
        p.kind = c.kind();
        p.name = c.name();
        p.parent = c.parent;
        p.page = c.page;
        p.place = QRect(int(c.Raw("Left").AsInt()), int(c.Raw("Top").AsInt()), int(c.Raw("Width").AsInt()),
                        int(c.Raw("Height").AsInt()));
        p.visible = c.Raw("Visible").AsBool();
        p.enabled = c.Raw("Enabled").AsBool();
        p.multiLine = c.Raw("MultiLine").AsBool();
        p.checked = c.Raw("Checked").AsBool();
        p.headers = c.Raw("Headers").AsBool();
        p.text = Q(c.kind() == ui::Kind::EditBox ? c.Raw("Text").AsText() : c.Raw("Caption").AsText());
        if (ui::HasPages(c.kind())) {
            for (const Text& t : c.Raw("Pages").AsList()) p.items << Q(t);
            p.current = int(c.Raw("CurrentPage").AsInt());
        } else {
            for (const Text& t : c.Raw("Items").AsList()) p.items << Q(t);
            p.current = int(c.Raw("CurrentItem").AsInt());
        }
        for (const ui::ListColumn& col : c.columns) p.columns << Q(col.caption);
        for (const auto& row : c.rows) {
            QStringList cells;
            for (const Text& cell : row) cells << Q(cell);
            p.rows.push_back(cells);
        }
        p.picture = c.Raw(c.kind() == ui::Kind::PicBtn ? "NormalPicture" : "Picture").AsBytes();
        out.controls.push_back(std::move(p));
    }
    return out;
}

class PlainWindow : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override { painted = true; }
};

QPixmap Decoded(const Bytes& bytes) {
    static std::map<Bytes, QPixmap> decoded;
    auto it = decoded.find(bytes);
    if (it != decoded.end()) return it->second;
    QPixmap p;
    p.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    return decoded.emplace(bytes, p).first->second;
}

QWidget* MakePlain(const Plain& c, QWidget* parent) {
    using ui::Kind;
    switch (c.kind) {
        case Kind::EditBox:
            if (c.multiLine) return new QPlainTextEdit(c.text, parent);
            return new QLineEdit(c.text, parent);
        case Kind::Label: case Kind::TransLabel: case Kind::HyperLinker: return new QLabel(c.text, parent);
        case Kind::GroupBox: return new QGroupBox(c.text, parent);
        case Kind::Button: case Kind::SuperBtn: return new QPushButton(c.text, parent);
        case Kind::CheckBox: {
            auto* b = new QCheckBox(c.text, parent);
            b->setChecked(c.checked);
            return b;
        }
        case Kind::RadioBox: {
            auto* b = new QRadioButton(c.text, parent);
            b->setAutoExclusive(false);
            b->setChecked(c.checked);
            return b;
        }
        case Kind::PicBtn: case Kind::ColorPicker: {
            auto* b = new QToolButton(parent);
            if (!c.picture.empty()) b->setIcon(QIcon(Decoded(c.picture)));
            return b;
        }
        case Kind::PicBox: case Kind::DrawPanel: case Kind::CartoonBox: {
            auto* l = new QLabel(parent);
            if (!c.picture.empty()) l->setPixmap(Decoded(c.picture));
            return l;
        }
        case Kind::ShapeBox: return new QFrame(parent);
        case Kind::ComboBox: {
            auto* b = new QComboBox(parent);
            b->addItems(c.items);
            b->setCurrentIndex(c.current);
            return b;
        }
        case Kind::DatePicker: return new QDateEdit(parent);
        case Kind::Spin: return new QScrollBar(Qt::Vertical, parent);
        case Kind::Tab: case Kind::PageControl: {
            auto* t = new QTabWidget(parent);
            for (const QString& page : c.items) t->addTab(new QWidget, page);
            t->tabBar()->setVisible(c.headers);
            t->setCurrentIndex(c.current);
            return t;
        }
        case Kind::HScrollBar: return new QScrollBar(Qt::Horizontal, parent);
        case Kind::VScrollBar: return new QScrollBar(Qt::Vertical, parent);
        case Kind::ListView: {
            auto* t = new QTreeWidget(parent);
            t->setRootIsDecorated(false);
            t->setHeaderLabels(c.columns);
            for (const QStringList& row : c.rows) t->addTopLevelItem(new QTreeWidgetItem(row));
            return t;
        }
        case Kind::ProcessBar: return new QProgressBar(parent);
        case Kind::HtmlViewer: return new QWidget(parent);
        default: return nullptr;
    }
}

std::unique_ptr<PlainWindow> ShowPlain(const PlainForm& form) {
    auto top = std::make_unique<PlainWindow>();
    top->setWindowTitle(form.title);
    top->setGeometry(form.place);
    if (!form.background.empty()) (new QLabel(top.get()))->setPixmap(Decoded(form.background));
    std::map<std::string, QWidget*> made;
    for (const Plain& c : form.controls) {
        QWidget* parent = top.get();
        if (!c.parent.empty()) {
            auto it = made.find(c.parent);
            if (it != made.end()) {
                parent = it->second;
                if (auto* tab = qobject_cast<QTabWidget*>(parent)) parent = tab->widget(std::max(c.page, 0));
            }
            if (!parent) parent = top.get();
        }
        QWidget* w = MakePlain(c, parent);
        if (!w) continue;
        made[c.name] = w;
        w->setGeometry(c.place);
        w->setEnabled(c.enabled);
        if (!c.visible) w->hide();
    }
    top->show();
    return top;
}

std::optional<double> OpenPlain(const PlainForm& form) {
    QElapsedTimer t;
    t.start();
    auto top = ShowPlain(form);
    PlainWindow* w = top.get();
    if (!WaitForPaint([w] { return w->painted; })) return std::nullopt;
    const double shown = Ms(t);
    top.reset();
    DeleteLater();
    return shown;
}

// --- One process ---------------------------------------------------------------------------

int RunSide(int argc, char** argv, const std::string& side, const Target& target) {
    int code = 0;
    qt::RunWithQtBackend(argc, argv, [&] {
        skin::InstallQtSkinApplier();
        if (!app::StartProgram()) {
            code = 1;
            return;
        }
        // The main window's start settles (its reveal has played inside the start).
        for (int i = 0; i < 20; ++i) ui::ProcessEvents();
        double times[2] = {0, 0}, splash[2] = {0, 0};
        if (side == "vornel") {
            for (int i = 0; i < 2 && code == 0; ++i) {
                std::optional<double> ms = OpenInVornel(target.id, splash[i]);
                if (!ms) code = 1;
                else times[i] = *ms;
            }
        } else {
            const GeneratorFamily family = target.family();
            ui::Form form;
            for (const FamilyWindow& w : family.windows)
                if (w.id == target.id) ui::LoadForm(FamilyWindowFormName(family, w), form);
            const PlainForm plain = ReadPlainForm(form);
            if (plain.controls.empty()) code = 1;
            for (int i = 0; i < 2 && code == 0; ++i) {
                std::optional<double> ms = OpenPlain(plain);
                if (!ms) code = 1;
                else times[i] = *ms;
            }
        }
        if (code == 0) std::printf("first=%.2f second=%.2f splash=%.2f %.2f\n", times[0], times[1], splash[0], splash[1]);
        std::fflush(stdout);
        for (const ui::WindowRef& w : ui::Runtime::Current()->LoadedWindows()) ui::UnloadWindow(w, true);
    });
    return code;
}

// --- The driver ----------------------------------------------------------------------------

struct Figures {
    double first = 0, second = 0, splash1 = 0, splash2 = 0;
};

std::optional<Figures> RunChild(const std::string& self, const std::string& side, const std::string& id) {
    const std::string command = "'" + self + "' --side=" + side + " --window=" + id + " 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return std::nullopt;
    Figures f;
    char line[512];
    bool got = false;
    while (std::fgets(line, sizeof line, out))
        if (std::sscanf(line, "first=%lf second=%lf splash=%lf %lf", &f.first, &f.second, &f.splash1, &f.splash2) == 4)
            got = true;
    const int rc = ::pclose(out);
    if (!got || rc != 0) return std::nullopt;
    return f;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int Drive(const std::string& self, const std::vector<const Target*>& targets, int runs) {
    int code = 0;
    for (const Target* target : targets) {
        std::vector<double> vf, vs, bf, bs, rf, rs, s1, s2;
        for (int i = 0; i < runs; ++i) {
            const std::optional<Figures> v = RunChild(self, "vornel", target->id);
            const std::optional<Figures> b = RunChild(self, "bare", target->id);
            if (!v || !b) {
                std::fprintf(stderr, "%s: a run failed\n", target->id);
                code = 1;
                continue;
            }
            vf.push_back(v->first), vs.push_back(v->second), bf.push_back(b->first), bs.push_back(b->second);
            rf.push_back(v->first / b->first), rs.push_back(v->second / b->second);
            s1.push_back(v->splash1), s2.push_back(v->splash2);
        }
        std::printf("%-22s runs %zu  first: vornel %.1f ms, bare %.1f ms, ratio %.2f  |  second: vornel %.1f ms, "
                    "bare %.1f ms, ratio %.2f  |  splash %.1f / %.1f ms\n",
                    target->id, rf.size(), Median(vf), Median(bf), Median(rf), Median(vs), Median(bs), Median(rs),
                    Median(s1), Median(s2));
        std::fflush(stdout);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (getuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    std::string side, window;
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--side=", 7) == 0) side = argv[i] + 7;
        if (std::strncmp(argv[i], "--window=", 9) == 0) window = argv[i] + 9;
        if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(1, std::atoi(argv[i] + 7));
    }
    std::vector<const Target*> targets;
    for (const Target& t : kTargets)
        if (window.empty() || window == t.id) targets.push_back(&t);
    if (targets.empty()) {
        std::fprintf(stderr, "no such window: %s\n", window.c_str());
        return 2;
    }
    if (side.empty()) return Drive(argv[0], targets, runs);
    if ((side != "vornel" && side != "bare") || targets.size() != 1) return 2;
    // A data folder of its own: no settings (so no server) and no guide prompt.
    std::string dir = (std::filesystem::temp_directory_path() / "vornel-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    setenv("VORNEL_DATA_DIR", dir.c_str(), 1);
    ResetFoldersForTests();
    WriteIniValue(app::ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));
    const int code = RunSide(argc, argv, side, *targets.front());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return code;
}
