// Icons drawn from the Material Icons font by their ligature names ("check_circle").
#pragma once

#include <QColor>
#include <QString>

class QFont;
class QLabel;
class QPixmap;
class QWidget;

namespace platform::ui {

// The ligature drawn for an icon name. The installed font has the regular style only, so a
// name of another style ("lock_outlined", "keyboard_arrow_down_rounded") draws the glyph of
// its base name ("lock", "keyboard_arrow_down"); every other name is drawn as given.
[[nodiscard]] QString materialGlyphName(const QString& name);
// The icon font's family name.
[[nodiscard]] QString materialIconFamily();
// The icon font at `pixelSize`.
[[nodiscard]] QFont materialIconFont(int pixelSize);
// Loads the icon font's file ahead of the first icon drawn, at an idle moment (the splash
// page's hold), so that the first page with icons does not wait for it.
void preloadMaterialIconFont();
// A label showing the icon `name` at `pixelSize` in `color`.
[[nodiscard]] QLabel* makeMaterialIcon(const QString& name, int pixelSize, const QColor& color,
                                       QWidget* parent = nullptr);
// The icon `name` drawn on a transparent square pixmap.
[[nodiscard]] QPixmap materialIconPixmap(const QString& name, int pixelSize, const QColor& color,
                                         qreal devicePixelRatio = 1.0);

} // namespace platform::ui
