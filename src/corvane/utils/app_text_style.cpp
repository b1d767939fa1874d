/*
 * Builds a font and colour pair and hands it on in two forms: set directly on a widget, or written
 * as style-sheet text. The four weight helpers all go through getAppTextStyle(), which keeps
 * weight and size within range, so the families and limits are decided in one place.
 */
#include "corvane/utils/app_text_style.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

namespace corvane {

QStringList appFontFamilies() {
    return {QStringLiteral("Inter"), QStringLiteral("Noto Sans Gujarati")};
}

void AppTextStyle::applyTo(QWidget* widget) const {
    if (widget == nullptr) {
        return;
    }
    widget->setFont(font);
    // Starting from the widget's own palette keeps its other roles; the three set here cover the
    // text of labels, input fields and buttons.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

QString AppTextStyle::css() const {
    QStringList families;
    for (const QString& family : font.families()) {
        families.append(QStringLiteral("\"%1\"").arg(family));
    }
    // The two-value arg() fills %1 and %2 together, leaving %3 and %4 for the calls after it.
    // Family names are quoted because they may contain spaces.
    QString text = QStringLiteral("color: %1; font-family: %2; font-size: %3px; font-weight: %4;")
                       .arg(color.name(QColor::HexArgb), families.join(QStringLiteral(", ")))
                       .arg(font.pixelSize())
                       .arg(font.weight());
    if (font.italic()) {
        text += QStringLiteral(" font-style: italic;");
    }
    return text;
}

AppTextStyle getAppTextStyle(const QColor& color, int weight, qreal size, bool italic,
                             std::optional<qreal> letterSpacing) {
    QFont font;
    font.setFamilies(appFontFamilies());
    // A weight of 950 becomes 900. A size of 0.2 rounds to 0 and is raised to 1, since Qt refuses
    // a pixel size of zero.
    font.setWeight(static_cast<QFont::Weight>(qBound(100, weight, 900)));
    font.setPixelSize(qMax(1, qRound(size)));
    font.setItalic(italic);
    if (letterSpacing.has_value()) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    }
    return AppTextStyle{font, color};
}

void preloadTextFaces() {
    // Asking for the height makes Qt resolve the font; the value itself is not needed.
    for (const int weight : {400, 500, 600, 700})
        (void)QFontMetrics(getAppTextStyle(Qt::black, weight, 14).font).height();
}

AppTextStyle textStyleW400(const QColor& color, qreal size, const QWidget* /*context*/) {
    return getAppTextStyle(color, 400, size);
}

AppTextStyle textStyleW500(const QColor& color, qreal size, const QWidget* /*context*/,
                           bool italic) {
    return getAppTextStyle(color, 500, size, italic);
}

AppTextStyle textStyleW600(const QColor& color, qreal size, const QWidget* /*context*/) {
    return getAppTextStyle(color, 600, size);
}

AppTextStyle textStyleW700(const QColor& color, qreal size, const QWidget* /*context*/) {
    return getAppTextStyle(color, 700, size);
}

} // namespace corvane
