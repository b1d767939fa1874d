// Applies an app-wide look once: default font, palette and base style sheet.
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <functional>

class QApplication;

namespace platform::ui {

// The default colours of the platform's own painters and overlays (ARGB). The app's widgets
// take theirs from the app's role table; these are the platform layer's, which cannot see it.
struct PlatformColors final {
    static constexpr QRgb barrier = 0x8A000000; // black at 54 %
    static constexpr QRgb draftDash = 0xFFFCD34D;
    static constexpr QRgb emptyBoxDash = 0xFFC4B5FD;
    static constexpr QRgb errorDash = 0xFFEF4444;
    static constexpr QRgb highlightDash = 0xFF3E3C98; // the app's accent by default
    static constexpr QRgb invoiceDash = 0xFFD1D5DB;
};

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
