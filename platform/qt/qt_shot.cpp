/*
 * Grabs the top-level widget that the current backend holds for a window and writes it as a PNG;
 * without a backend or a widget the result is false.
 */
#include "platform/qt/qt_shot.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>

#include "platform/qt/qt_backend.h"

namespace vornel::qt {

bool SaveWindowPicture(const char* program, const ui::WindowRef& w, const std::string& file) {
    QtBackend* backend = QtBackend::Current();
    QWidget* top = backend ? backend->TopWidget(w) : nullptr;
    const bool saved = top && top->grab().save(QString::fromStdString(file), "PNG");
    std::fprintf(stderr, "%s: %s %s\n", program, file.c_str(), saved ? "saved" : "not saved");
    return saved;
}

}  // namespace vornel::qt
