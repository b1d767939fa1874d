// Applies an app-wide look once: default font, palette and base style sheet.
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <functional>

class QApplication;

namespace platform::ui {

struct ThemeSpec {
    QFont font;
    QPalette palette;
    // Built once the font is the app's: a sheet whose sizes follow the app font reads that
    // font, not the system's (which would otherwise be loaded for nothing before the first
    // frame).
    std::function<QString()> styleSheet;
};

// Applies `spec` to `app` the first time it is called for that application; later calls
// change nothing and return false.
bool applyThemeOnce(QApplication& app, const ThemeSpec& spec);

// The families of `wanted` that the font database does not know (empty when all are there).
[[nodiscard]] QStringList missingFontFamilies(const QStringList& wanted);

} // namespace platform::ui
