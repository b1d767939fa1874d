// The app's text styles: Inter at a given colour, weight and size, with Noto Sans Gujarati as
// the fallback family so that Gujarati text keeps the same look.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace corvane {

struct AppTextStyle {
    QFont font;
    QColor color;

    // Gives `widget` this font and text colour.
    void applyTo(QWidget* widget) const;
    // The style as style-sheet declarations ("color: ...; font-family: ...; ...").
    [[nodiscard]] QString css() const;
};

// The families of every text style, in fallback order.
[[nodiscard]] QStringList appFontFamilies();

// weight: 100..900 (400 regular, 500 medium, 600 semi-bold, 700 bold); size in logical
// pixels; letterSpacing in pixels (none by default).
[[nodiscard]] AppTextStyle getAppTextStyle(const QColor& color, int weight, qreal size,
                                           bool italic = false,
                                           std::optional<qreal> letterSpacing = std::nullopt);

[[nodiscard]] AppTextStyle textStyleW400(const QColor& color, qreal size,
                                         const QWidget* context = nullptr);
[[nodiscard]] AppTextStyle textStyleW500(const QColor& color, qreal size,
                                         const QWidget* context = nullptr, bool italic = false);
[[nodiscard]] AppTextStyle textStyleW600(const QColor& color, qreal size,
                                         const QWidget* context = nullptr);
[[nodiscard]] AppTextStyle textStyleW700(const QColor& color, qreal size,
                                         const QWidget* context = nullptr);

// Opens the faces of the text styles' weights ahead of the first texts drawn in them, at an
// idle moment (the splash page's hold): each weight is a font file of its own, read the first
// time a text of that weight is laid out.
void preloadTextFaces();

} // namespace corvane
