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

QString hex(const QColor& color) {
    return color.name(QColor::HexRgb);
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
    palette.setColor(QPalette::Highlight, AppColors::primaryColor);
    palette.setColor(QPalette::HighlightedText, AppColors::white);
    palette.setColor(QPalette::Link, AppColors::primaryColor);
    palette.setColor(QPalette::ToolTipBase, AppColors::grey900);
    palette.setColor(QPalette::ToolTipText, AppColors::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, AppColors::grey500);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, AppColors::grey500);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, AppColors::grey500);
    return palette;
}

QString AppTheme::styleSheet() {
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
QPushButton {
    background: %3; color: %6; border: none; border-radius: 8px; padding: 8px 16px;
    font-weight: 600;
}
QPushButton:hover { background: %7; }
QPushButton:pressed { background: %8; }
QPushButton:disabled { background: %9; color: %4; }
QPushButton[variant="outlined"] { background: transparent; color: %3; border: 1px solid %3; }
QPushButton[variant="outlined"]:hover, QPushButton[variant="text"]:hover { background: %10; }
QPushButton[variant="outlined"]:disabled { color: %4; border-color: %9; background: transparent; }
QPushButton[variant="text"] { background: transparent; color: %3; padding: 6px 8px; }
QPushButton[variant="text"]:disabled { color: %4; background: transparent; }
QToolTip { background: %11; color: %6; border: none; padding: 4px 8px; }
QLineEdit[embedded="true"], QLineEdit[embedded="true"]:focus, QLineEdit[embedded="true"]:disabled {
    background: transparent; border: none; padding: 0;
}
QToolButton[iconButton="true"] { border: none; border-radius: %12px; background: transparent; }
QToolButton[iconButton="true"]:hover, QToolButton[iconButton="true"]:focus { background: %13; }
QToolButton[iconButton="filled"] { border: none; border-radius: 16px; background: %15; }
QToolButton[iconButton="filled"]:focus { border: 2px solid %16; }
QScrollBar:vertical { width: 6px; background: transparent; margin: 2px 1px; }
QScrollBar::handle:vertical { background: %14; border-radius: 2px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)")
        .arg(hex(AppColors::textFormFieldBackground), hex(AppColors::border),
             hex(AppColors::primaryColor), hex(AppColors::grey600), hex(AppColors::grey100),
             hex(AppColors::white), hex(AppColors::blue600), hex(AppColors::blue700),
             hex(AppColors::grey300))
        .arg(hex(AppColors::blue50), hex(AppColors::grey900))
        .arg(ThemeMetrics::get(Metric::IconButtonSize) / 2)
        .arg(hex(ThemeColors::iconHover), hex(ThemeColors::scrollHandle),
             hex(ThemeColors::closeFill), hex(ThemeColors::focusRing));
}

void AppTheme::embedLineEdit(QLineEdit* edit) {
    edit->setFrame(false);
    // Also without the app style sheet the field's own box shows through.
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(pal);
    edit->setProperty("embedded", true);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void AppTheme::makeIconButton(QToolButton* button, bool filled) {
    button->setAutoRaise(true);
    button->setProperty("iconButton", filled ? QStringLiteral("filled") : QStringLiteral("true"));
    button->setCursor(Qt::PointingHandCursor);
}

void AppTheme::clearScrollBackground(QAbstractScrollArea* area) {
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    if (auto* scroll = qobject_cast<QScrollArea*>(area); scroll && scroll->widget()) {
        scroll->widget()->setAutoFillBackground(false);
    }
}

bool AppTheme::apply(QApplication& app) {
    const QStringList missing = platform::ui::missingFontFamilies(appFontFamilies());
    if (!missing.isEmpty()) {
        qWarning().noquote() << "Fonts not installed:" << missing.join(QStringLiteral(", "));
    }
    platform::ui::ThemeSpec spec;
    spec.font = getAppTextStyle(AppColors::blackText, 400, 14).font;
    spec.palette = palette();
    spec.styleSheet = [] { return styleSheet(); };
    return platform::ui::applyThemeOnce(app, spec);
}

} // namespace corvane
