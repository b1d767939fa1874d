/*
 * Picks an icon and a colour from two fixed tables by the row's position and sets icon, name and
 * value in one bordered line. iconAt and colourAt each wrap the position to the length of their
 * own table, and the constructor calls both while keeping the index as it was given. The texts
 * live only in the two labels, from which name() and value() read them back.
 */
#include "corvane/screens/salesmen/widgets/sales_status_row.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>

#include <array>

namespace corvane {

namespace {

// Telephone, contact, business, time, trend, chart and status icons.
constexpr std::array<const char*, SalesStatusRow::kIconCount> kIcons = {
    "phone",         "call",        "phone_in_talk", "phone_callback", "phone_missed",
    "contact_phone", "contacts",    "person",        "business",       "store",
    "schedule",      "access_time", "timer",         "trending_up",    "trending_down",
    "show_chart",    "bar_chart",   "pie_chart",     "insert_chart",   "check_circle",
    "cancel",        "pending",     "help",          "info",           "thumb_up",
    "thumb_down",    "event",       "alarm",         "star",           "flag"};

// The length comes from kColourCount: a longer list doesn't compile, but a shorter one leaves
// zeros at the end, so change both together. The same holds for kIcons and kIconCount.
constexpr std::array<QRgb, SalesStatusRow::kColourCount> kColours = {
    Shades::blue500, Shades::emerald500, Shades::orange500, Shades::violet500, Shades::red500,
    Shades::teal600, Shades::pink500,    Shades::amber500,  Shades::indigo500, Shades::cyan600};

// In C++ the remainder takes the sign of the dividend, so a negative one is lifted by size: with
// size 10, 23 gives 3 and -3 gives 7. size must be above 0.
int wrapped(int index, int size) {
    const int at = index % size;
    return at < 0 ? at + size : at;
}

} // namespace

QString SalesStatusRow::iconAt(int index) {
    return QString::fromLatin1(kIcons.at(static_cast<std::size_t>(wrapped(index, kIconCount))));
}

// Position 12 gets "timer" in orange500 (12 % 10 = 2), and so does 42, since 42 % 30 = 12 and 42 %
// 10 = 2.
QColor SalesStatusRow::colourAt(int index) {
    return detail::argb(kColours.at(static_cast<std::size_t>(wrapped(index, kColourCount))));
}

SalesStatusRow::SalesStatusRow(int index, const QString& name, const QString& value,
                               QWidget* parent)
    : QWidget(parent)
    , index_(index) {
    setObjectName(QStringLiteral("salesStatusRow"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral(
        "#salesStatusRow { background: @panel; border: 1px solid @line; border-radius: 10px; }")));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 12, 8);
    row->setSpacing(10);
    const QColor colour = colourAt(index);
    QLabel* icon = platform::ui::makeMaterialIcon(iconAt(index), 18, colour, this);
    icon->setObjectName(QStringLiteral("salesStatusIcon"));
    icon->setFixedSize(32, 32);
    icon->setAlignment(Qt::AlignCenter);
    QColor tint = colour;
    // Alpha 30 of 255 is about 12 percent, a pale ground for the icon in the full colour. The
    // HexArgb form is needed below because the default name() drops the alpha.
    tint.setAlpha(30);
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;").arg(tint.name(QColor::HexArgb)));
    row->addWidget(icon);
    name_ = new QLabel(name, this);
    name_->setObjectName(QStringLiteral("salesStatusName"));
    name_->setTextFormat(Qt::PlainText);
    name_->setStyleSheet(
        themed(QStringLiteral("font-size: 14px; font-weight: 600; color: @headingText;")));
    row->addWidget(name_, 1);
    value_ = new QLabel(value, this);
    value_->setObjectName(QStringLiteral("salesStatusValue"));
    value_->setTextFormat(Qt::PlainText);
    value_->setStyleSheet(
        themed(QStringLiteral("font-size: 15px; font-weight: 700; color: @strongText;")));
    row->addWidget(value_);
    // Joins both texts so that assistive tools can announce the row as one item.
    setAccessibleName(name + QStringLiteral(": ") + value);
}

QString SalesStatusRow::name() const {
    return name_->text();
}

QString SalesStatusRow::value() const {
    return value_->text();
}

} // namespace corvane
