// Finds colours written as literals in a source text. Colours come from the theme's role table
// and named shades (src/corvane/utils/theme_colors.h, app_colors.h, src/platform/ui/theme.h);
// a literal anywhere else is a colour of a widget's own, which this scan reports by line.
#pragma once

#include <QList>
#include <QString>

namespace velkora::test {

struct ColourLiteral {
    int line = 0; // 1-based
    QString text; // the literal as written
};

// The colour literals of `source` outside comments: "#rgb", "#rrggbb" and "#aarrggbb" (in
// style sheets), 0xAARRGGBB values, QColor built from numbers (QColor(r, g, b), QColor c{r, g,
// b}, a braced {0xRR, 0xGG, 0xBB} triple), rgb()/rgba() in style sheets and the number forms of
// qRgb, qRgba, fromRgb, fromHsv and fromHsl.
QList<ColourLiteral> findColourLiterals(const QString& source);

} // namespace velkora::test
