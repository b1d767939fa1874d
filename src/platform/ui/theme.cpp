/*
 * Applies the application's font, palette and style sheet at most once per application object,
 * marked by a dynamic property, and separately reports which wanted font families are not
 * installed.
 */
#include "platform/ui/theme.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform::ui {

namespace {
constexpr const char* kAppliedProperty = "_velkora_theme_applied";
} // namespace

bool applyThemeOnce(QApplication& app, const ThemeSpec& spec) {
    if (app.property(kAppliedProperty).toBool()) {
        return false;
    }
    app.setProperty(kAppliedProperty, true);
    QApplication::setFont(spec.font);
    QApplication::setPalette(spec.palette);
    if (spec.styleSheet)
        app.setStyleSheet(spec.styleSheet());
    return true;
}

QStringList missingFontFamilies(const QStringList& wanted) {
    const QStringList known = QFontDatabase::families();
    QStringList missing;
    for (const QString& family : wanted) {
        // Case is ignored, so "arial" matches an installed "Arial"; the result keeps the order of
        // `wanted`.
        if (!known.contains(family, Qt::CaseInsensitive)) {
            missing.append(family);
        }
    }
    return missing;
}

} // namespace platform::ui
