// Shared by the picture programs of this folder: a window saved as it shows on the screen.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <string>

#include "platform/qt/qt_backend.h"
#include "platform/ui/ui.h"

namespace vornel::shot {

// Saves the window's top-level widget as a PNG file; says on stderr whether it worked.
inline bool SaveWindowPicture(const char* program, const ui::WindowRef& w, const std::string& file) {
    qt::QtBackend* backend = qt::QtBackend::Current();
    QWidget* top = backend ? backend->TopWidget(w) : nullptr;
    const bool saved = top && top->grab().save(QString::fromStdString(file), "PNG");
    std::fprintf(stderr, "%s: %s %s\n", program, file.c_str(), saved ? "saved" : "not saved");
    return saved;
}

}  // namespace vornel::shot
