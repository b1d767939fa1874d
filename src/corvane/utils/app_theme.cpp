/*
 * Builds the style-sheet text, palette and colour sets that give the app its look, and installs
 * the shared part through applyThemeOnce(). apply() hands over the default font, the palette and a
 * function that joins the five shared sheets when it is called. The other sheet builders return
 * text for a caller to set, with colours taken from the roles or from CardLook, TabLook and
 * RowLook. embedLineEdit() and makeIconButton() set the dynamic properties that selectors in
 * fieldSheet() and iconButtonSheet() match, so those names and values must change together.
 */
#include "corvane/utils/app_theme.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "platform/ui/theme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDebug>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QToolButton>

namespace corvane {

namespace {

// Drops the alpha channel, so a translucent colour comes out opaque; css() below keeps it.
QString hex(const QColor& color) {
    return color.name(QColor::HexRgb);
}

// A colour as a style sheet writes it, in upper-case digits as themed() writes them: "#RRGGBB",
// "#AARRGGBB" when translucent.
QString css(const QColor& color) {
    // The keyword is used whatever the red, green and blue parts are; the default fill of
    // listRowSheet() comes out this way.
    if (color.alpha() == 0)
        return QStringLiteral("transparent");
    // Alpha 255 gives six digits, such as #FF8800, and alpha 128 gives eight, #80FF8800. Validity
    // is not tested here, so a caller with an optional colour checks isValid() first.
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper();
}

// `declarations` for `selector`, or bare when there is none.
QString rule(const QString& selector, const QString& declarations) {
    // For example, "#card" with "border: none;" gives "#card { border: none; }", while an empty
    // selector returns "border: none;" unchanged.
    if (selector.isEmpty())
        return declarations;
    return selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }");
}

} // namespace

QPalette AppTheme::palette() {
    QPalette palette;
    palette.setColor(QPalette::Window, AppColors::background);
    palette.setColor(QPalette::WindowText, AppColors::blackText);
    palette.setColor(QPalette::Base, AppColors::white);
    palette.setColor(QPalette::AlternateBase, AppColors::grey50);
    palette.setColor(QPalette::Text, AppColors::blackText);
    palette.setColor(QPalette::PlaceholderText, AppColors::grey600);
    palette.setColor(QPalette::Button, AppColors::white);
    palette.setColor(QPalette::ButtonText, AppColors::blackText);
    palette.setColor(QPalette::Highlight, ThemeColors::accent());
    palette.setColor(QPalette::HighlightedText, AppColors::white);
    palette.setColor(QPalette::Link, ThemeColors::accent());
    palette.setColor(QPalette::ToolTipBase, AppColors::grey900);
    palette.setColor(QPalette::ToolTipText, AppColors::white);
    // setColor() without a group writes the active, inactive and disabled groups alike, so these
    // greys must come after the general text colours or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, AppColors::grey500);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, AppColors::grey500);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, AppColors::grey500);
    return palette;
}

// The accent (%3) serves both the selection and the focus border. The embedded rule repeats :focus
// and :disabled because the general rules for those states would otherwise bring back the border
// or the fill.
QString AppTheme::fieldSheet() {
    return QStringLiteral(R"(
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit {
    background: %1; border: 1px solid %2; border-radius: 8px; padding: 6px 10px;
    selection-background-color: %3;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QSpinBox:focus,
QDoubleSpinBox:focus, QDateEdit:focus { border: 1px solid %3; }
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled, QComboBox:disabled {
    color: %4; background: %5;
}
QLineEdit[embedded="true"], QLineEdit[embedded="true"]:focus, QLineEdit[embedded="true"]:disabled {
    background: transparent; border: none; padding: 0;
}
)")
        .arg(hex(AppColors::textFormFieldBackground), hex(AppColors::border),
             hex(ThemeColors::accent()), hex(AppColors::grey600), hex(AppColors::grey100));
}

// There is no selector for "primary": a button with that value, or with no variant, simply gets
// the base rules. The outlined and text variants set a transparent background again under
// :disabled so that the grey fill of the base rule does not show.
QString AppTheme::buttonSheet() {
    return QStringLiteral(R"(
QPushButton {
    background: %1; color: %2; border: none; border-radius: 8px; padding: 8px 16px;
    font-weight: 600;
}
QPushButton:hover { background: %3; }
QPushButton:pressed { background: %4; }
QPushButton:disabled { background: %5; color: %6; }
QPushButton[variant="outlined"] { background: transparent; color: %1; border: 1px solid %1; }
QPushButton[variant="outlined"]:hover, QPushButton[variant="text"]:hover { background: %7; }
QPushButton[variant="outlined"]:disabled { color: %6; border-color: %5; background: transparent; }
QPushButton[variant="text"] { background: transparent; color: %1; padding: 6px 8px; }
QPushButton[variant="text"]:disabled { color: %6; background: transparent; }
)")
        .arg(hex(ThemeColors::accent()), hex(AppColors::white), hex(AppColors::blue600),
             hex(AppColors::blue700), hex(AppColors::grey300), hex(AppColors::grey600),
             hex(AppColors::blue50));
}

// Half the button size as radius makes a circle: 40 px would give 20. The filled kind has a fixed
// radius of 16, a full circle at 32 px. The single-value arg() takes %1 first, then the three
// colours fill %2 to %4.
QString AppTheme::iconButtonSheet() {
    return QStringLiteral(R"(
QToolButton[iconButton="true"] { border: none; border-radius: %1px; background: transparent; }
QToolButton[iconButton="true"]:hover, QToolButton[iconButton="true"]:focus { background: %2; }
QToolButton[iconButton="filled"] { border: none; border-radius: 16px; background: %3; }
QToolButton[iconButton="filled"]:focus { border: 2px solid %4; }
)")
        .arg(ThemeMetrics::get(Metric::IconButtonSize) / 2)
        .arg(hex(ThemeColors::iconHover()), hex(ThemeColors::closeFill()),
             hex(ThemeColors::focusRing()));
}

QString AppTheme::tooltipSheet() {
    return QStringLiteral(
               "\nQToolTip { background: %1; color: %2; border: none; padding: 4px 8px; }\n")
        .arg(hex(AppColors::grey900), hex(AppColors::white));
}

// Zero-height line controls remove the arrow buttons, and the minimum handle height keeps the
// handle large enough to grab in a very long list.
QString AppTheme::scrollBarSheet() {
    return QStringLiteral(R"(
QScrollBar:vertical { width: 6px; background: transparent; margin: 2px 1px; }
QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)")
        .arg(hex(ThemeColors::scrollHandle()));
}

// Not part of styleSheet(), so a widget shows this bar only where the sheet is set on it or on a
// parent.
QString AppTheme::slimScrollBarSheet() {
    return themed(QStringLiteral(
        "QScrollBar:vertical { width: 8px; background: transparent; margin: 2px; }"
        " QScrollBar::handle:vertical { background: @gray300; border-radius: 2px; min-height: "
        "32px; }"
        " QScrollBar::handle:vertical:hover { background: @gray400; }"
        " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; "
        "}"));
}

// Both states share border width, padding and minimum height, so choosing a chip does not change
// its height. The least height is 18 + 2 * 6 + 2 * 1 = 32 px, which the 15 px radius rounds almost
// to a half circle at each end.
QString AppTheme::choiceChipSheet(bool chosen) {
    if (chosen) {
        return QStringLiteral("QPushButton { background: %1; color: white; font-weight: 700;"
                              " border: 1px solid %1; border-radius: 15px; padding: 6px 16px;"
                              " min-height: 18px; }")
            .arg(ThemeColors::accent().name());
    }
    // themed() handles the @ names first; the accent then fills every %1 in its result.
    return themed(
               QStringLiteral("QPushButton { background: white; color: @gray700; font-weight: 500;"
                              " border: 1px solid @gray300; border-radius: 15px; padding: 6px 16px;"
                              " min-height: 18px; }"
                              " QPushButton:hover { border-color: %1; color: %1; }"
                              " QPushButton:focus { border-color: %1; }"))
        .arg(ThemeColors::accent().name());
}

// Like the other modifiers, this changes a copy and leaves the original alone, so calls can be
// chained from a shared look.
CardLook CardLook::withFill(const QColor& color) const {
    CardLook look = *this;
    look.fill = color;
    return look;
}

// An invalid colour is the marker for "none": cardSheet() then writes no background declaration at
// all, which differs from writing a transparent one.
CardLook CardLook::withoutFill() const {
    return withFill(QColor());
}

CardLook CardLook::withOutline(const QColor& color, qreal width) const {
    CardLook look = *this;
    look.outline = color;
    look.outlineWidth = width;
    return look;
}

// Also puts the width back to the default of 1, so a later withOutline() does not inherit an
// earlier width.
CardLook CardLook::withoutOutline() const {
    return withOutline(QColor());
}

CardLook CardLook::withRadius(int pixels) const {
    CardLook look = *this;
    look.radius = pixels;
    return look;
}

CardLook CardLook::withFocusOutline(const QColor& color) const {
    CardLook look = *this;
    look.focusOutline = color;
    return look;
}

CardLook CardLook::withHoverFill(const QColor& color) const {
    CardLook look = *this;
    look.hoverFill = color;
    return look;
}

// Replaces any earlier extra text instead of adding to it; pass all further declarations in one
// call.
CardLook CardLook::withExtra(const QString& declarations) const {
    CardLook look = *this;
    look.extra = declarations;
    return look;
}

// Collects the box declarations first, then adds the state rules. A look with no fill, no outline
// and radius 8 for "#tile" gives "#tile { border-radius: 8px; }".
QString AppTheme::cardSheet(const QString& selector, const CardLook& look) {
    QString box;
    if (look.fill.isValid())
        box += QStringLiteral("background: %1; ").arg(css(look.fill));
    // A width of 1 is written as "1px" and 1.5 as "1.5px".
    if (look.outline.isValid())
        box += QStringLiteral("border: %1px solid %2; ")
                   .arg(QString::number(look.outlineWidth), css(look.outline));
    box += QStringLiteral("border-radius: %1px;").arg(look.radius);
    // Placed last in the box, so an extra declaration wins over an earlier one for the same
    // property.
    if (!look.extra.isEmpty())
        box += QLatin1Char(' ') + look.extra;
    QString sheet = rule(selector, box);
    // A state rule needs a selector to carry :focus or :hover, and bare declarations cannot be
    // mixed with full rules in one sheet. With an empty selector both state colours are therefore
    // left out.
    if (look.focusOutline.isValid() && !selector.isEmpty())
        sheet += QLatin1Char(' ') +
                 rule(selector + QStringLiteral(":focus"),
                      QStringLiteral("border: 2px solid %1;").arg(css(look.focusOutline)));
    // Focus sets only the border and hover only the background, so a card in both states shows
    // both.
    if (look.hoverFill.isValid() && !selector.isEmpty())
        sheet +=
            QLatin1Char(' ') + rule(selector + QStringLiteral(":hover"),
                                    QStringLiteral("background: %1;").arg(css(look.hoverFill)));
    return sheet;
}

// Only the outline changes; the fill, radius, state colours and extra text of the given look are
// kept.
CardLook AppTheme::chosenCard(const CardLook& look) {
    return look.withOutline(ThemeColors::accent(), 2);
}

// Reads the roles afresh at each call, so a caller that stores the result keeps the colours of
// that moment.
TabLook AppTheme::tabLook() {
    TabLook look;
    look.chosenFill = ThemeColors::accent();
    look.chosenInk = ThemeColors::onAccent();
    look.idleFill = ThemeColors::surface();
    look.idleInk = ThemeColors::controlText();
    look.idleOutline = ThemeColors::tabOutline();
    look.track = ThemeColors::track();
    look.focus = ThemeColors::focusRing();
    look.railFill = ThemeColors::surface();
    look.railIdleInk = ThemeColors::mutedText();
    return look;
}

// The selector must not be empty: the second rule reaches the tool buttons inside the rail by
// prefixing it, and the first would otherwise be bare declarations in front of a full rule.
QString AppTheme::railSheet(const QString& selector) {
    // An item with the keyboard focus is ringed as a tab is (a click gives no focus).
    const QString ring = QStringLiteral("border: %1px solid %2; border-radius: 10px;")
                             .arg(ThemeMetrics::get(Metric::FocusRingWidth))
                             .arg(css(tabLook().focus));
    return rule(selector, QStringLiteral("background: %1;").arg(css(tabLook().railFill))) +
           QLatin1Char(' ') + rule(selector + QStringLiteral(" QToolButton:focus"), ring);
}

QString AppTheme::railLabelSheet(const QColor& ink, bool current) {
    return QStringLiteral("color: %1; font-size: 12px; font-weight: %2; background: transparent;")
        .arg(css(ink), current ? QStringLiteral("600") : QStringLiteral("400"));
}

// The size is the full diameter and the radius its half, rounded down: 56 gives 28. The button has
// to be given that same size elsewhere, as the sheet sets no width or height.
QString AppTheme::railActionSheet(int size) {
    return QStringLiteral("QPushButton { background: %1; border: none; border-radius: %2px; }"
                          " QPushButton:focus { border: %3px solid %4; }")
        .arg(css(tabLook().chosenFill))
        .arg(size / 2)
        .arg(ThemeMetrics::get(Metric::FocusRingWidth))
        .arg(css(tabLook().focus));
}

// A bottom sheet leaves its lower corners square because they meet the window's edge. The radius
// is filled into the corner text first, so the outer template has only the colour and the finished
// corners to place.
QString AppTheme::panelSheet(const QString& selector, Panel panel, int radius) {
    const QString corners =
        panel == Panel::Dialog
            ? QStringLiteral("border-radius: %1px;").arg(radius)
            : QStringLiteral("border-top-left-radius: %1px; border-top-right-radius: %1px;")
                  .arg(radius);
    return rule(selector,
                QStringLiteral("background: %1; %2").arg(css(ThemeColors::surface()), corners));
}

QString AppTheme::dragHandleSheet() {
    return QStringLiteral("background: %1; border-radius: 2px;")
        .arg(css(ThemeColors::dragHandle()));
}

// An invalid hover colour, the default, adds no hover rule, and the row then looks the same under
// the pointer.
QString AppTheme::listRowSheet(const QString& selector, const QColor& fill, const QColor& hover) {
    QString sheet = rule(
        selector, QStringLiteral("border: none; text-align: left; background: %1;").arg(css(fill)));
    if (hover.isValid())
        sheet += QLatin1Char(' ') + rule(selector + QStringLiteral(":hover"),
                                         QStringLiteral("background: %1;").arg(css(hover)));
    return sheet;
}

RowLook AppTheme::rowLook() {
    RowLook look;
    look.pickedFill = AppColors::blue50;
    look.pickedBar = ThemeColors::accent();
    look.tickFill = ThemeColors::accent();
    look.tickOutline = ThemeColors::accent();
    look.idleTickOutline = AppColors::grey400;
    look.tickMark = ThemeColors::onAccent();
    return look;
}

// The border stays 2 px in both states, so ticking a row does not shift its content. The mark's
// colour is set in both states too; only the fill and the outline follow the state.
QString AppTheme::tickBoxSheet(bool picked) {
    const RowLook look = rowLook();
    return QStringLiteral("QToolButton { background: %1; border: 2px solid %2; border-radius: 4px; "
                          "color: %3; padding: 0; }")
        .arg(picked ? css(look.tickFill) : css(ThemeColors::surface()),
             css(picked ? look.tickOutline : look.idleTickOutline), css(look.tickMark));
}

// The inset applies to the filled kind only. An inset of 16 adds "margin: 0 16px;", while zero or
// a negative value adds nothing.
QString AppTheme::dividerSheet(const QColor& color, Divider kind, int inset) {
    if (kind == Divider::Rule)
        return QStringLiteral("color: %1;").arg(css(color));
    QString sheet = QStringLiteral("background: %1; border: none;").arg(css(color));
    if (inset > 0)
        sheet += QStringLiteral(" margin: 0 %1px;").arg(inset);
    return sheet;
}

// The five parts address different widget classes, so their order settles no conflict between
// them.
QString AppTheme::styleSheet() {
    return fieldSheet() + buttonSheet() + tooltipSheet() + iconButtonSheet() + scrollBarSheet();
}

void AppTheme::embedLineEdit(QLineEdit* edit) {
    edit->setFrame(false);
    // Also without the app style sheet the field's own box shows through.
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(pal);
    // Matches the embedded selector in fieldSheet(). Set it before the edit is first shown: Qt
    // does not match property selectors again by itself when a property changes later.
    edit->setProperty("embedded", true);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void AppTheme::makeIconButton(QToolButton* button, bool filled) {
    button->setAutoRaise(true);
    // The two values select separate rules in iconButtonSheet(), so a filled button takes nothing
    // from the plain one.
    button->setProperty("iconButton", filled ? QStringLiteral("filled") : QStringLiteral("true"));
    button->setCursor(Qt::PointingHandCursor);
}

void AppTheme::clearScrollBackground(QAbstractScrollArea* area) {
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    if (auto* scroll = qobject_cast<QScrollArea*>(area); scroll && scroll->widget()) {
        // QScrollArea::setWidget() turns this fill on, so the content must already be set when
        // this is called, or its background comes back.
        scroll->widget()->setAutoFillBackground(false);
    }
}

bool AppTheme::apply(QApplication& app) {
    const QStringList missing = platform::ui::missingFontFamilies(appFontFamilies());
    // A missing family is only reported; the theme is still applied and Qt substitutes another
    // font.
    if (!missing.isEmpty()) {
        qWarning().noquote() << "Fonts not installed:" << missing.join(QStringLiteral(", "));
    }
    platform::ui::ThemeSpec spec;
    spec.font = getAppTextStyle(AppColors::blackText, 400, 14).font;
    spec.palette = palette();
    // Passed as a function, not as text, so the sheet is built from the roles as they are when it
    // is called, whereas the palette above is fixed here.
    spec.styleSheet = [] { return styleSheet(); };
    return platform::ui::applyThemeOnce(app, spec);
}

} // namespace corvane
