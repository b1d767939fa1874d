/*
 * Turns a title and a raw total into a small card, or into a hidden widget of no size when there
 * is nothing to show. The constructor and setValue both pass the value through shownValue, so an
 * update in place gives the same text as a new card. The title picks the icon and the colour
 * through two separate ordered rule lists. A null valueLabel_ marks the hidden card, and setValue
 * relies on that to tell its owner when the row has to be built again.
 */
#include "corvane/widget/screen/account/report/report_common_widgets/report_stat_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/elided_label.h"
#include "platform/number/money.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QVBoxLayout>

namespace corvane::account_report {

namespace {

const QString kRupee = QStringLiteral("₹");

// Matches by substring on the lower-cased title and stops at the first hit, so a longer word must
// stand before a shorter one it contains: "Taxable Value" hits "taxable" only because that rule
// comes before "tax".
template <typename V>
V firstRule(const QString& title, const QList<QPair<const char*, V>>& rules, V otherwise) {
    const QString lower = title.toLower();
    for (const auto& [word, value] : rules)
        if (lower.contains(QLatin1String(word)))
            return value;
    return otherwise;
}

} // namespace

std::optional<QString> ReportStatCard::shownValue(const QString& value) {
    if (value.isEmpty() || value == QLatin1String("-"))
        return std::nullopt;
    // Grouping commas, spaces and the rupee sign drop out here: "₹1,234.56" leaves "1234.56".
    QString kept;
    for (const QChar c : value)
        if (c.isDigit() || c == u'.' || c == u'-')
            kept.append(c);
    // Read as money on the decimal digits (a double would round "1234.994999999999" up), so a
    // ledger's total of 591.2 shows its paise like its rows.
    using platform::number::Money;
    // Two decimal places make the unit a paisa, so "591.2" becomes 59120. When either step gives
    // nothing, the original text goes on to the lines below, not the filtered one.
    if (const std::optional<std::string> digits = platform::number::detail::priceTextDigits(kept))
        if (const std::optional<qint64> paise =
                platform::number::detail::decimalToUnits(*digits, 2, Money::kMaxPaise))
            return kRupee + Money::fromPaise(*paise).toAmountText();
    if (value.startsWith(kRupee) || value.startsWith(QStringLiteral("-₹")))
        return value;
    return kRupee + value;
}

// The order differs from colourFor, so one title can follow different words in each: "Closing
// Balance" gets its icon from "balance" here, but its colour from "closing" there.
QString ReportStatCard::iconFor(const QString& title) {
    static const QList<QPair<const char*, QString>> rules{
        {"taxable", QStringLiteral("description_outlined")},
        {"tax", QStringLiteral("arrow_upward")},
        {"bill amount", QStringLiteral("account_balance_wallet_outlined")},
        {"balance", QStringLiteral("account_balance_wallet")},
        {"amount", QStringLiteral("account_balance_wallet")},
        {"debit", QStringLiteral("arrow_downward")},
        {"credit", QStringLiteral("arrow_upward")},
        {"opening", QStringLiteral("inventory_2_outlined")},
        {"inward", QStringLiteral("arrow_downward_rounded")},
        {"outward", QStringLiteral("arrow_upward_rounded")},
        {"closing", QStringLiteral("check_circle_outline")},
    };
    return firstRule(title, rules, QStringLiteral("account_balance_wallet"));
}

// A bare "Amount" matches no rule here and takes the blue at the end, while "Bill Amount" and
// "Total Amount" are indigo.
QColor ReportStatCard::colourFor(const QString& title) {
    static const QList<QPair<const char*, QRgb>> rules{
        {"taxable", Shades::materialOrange},     {"tax", Shades::materialRed},
        {"bill amount", Shades::materialIndigo}, {"total amount", Shades::materialIndigo},
        {"debit", Shades::materialRed},          {"credit", Shades::materialGreen},
        {"opening", Shades::materialIndigo},     {"inward", Shades::emerald500},
        {"outward", Shades::orange500},          {"closing", Shades::blue500},
        {"balance", Shades::materialIndigo},
    };
    return QColor::fromRgba(firstRule<QRgb>(title, rules, Shades::materialBlue));
}

ReportStatCard::ReportStatCard(const QString& title, const QString& value, int width,
                               QWidget* parent)
    : QWidget(parent)
    , title_(title) {
    setObjectName(QStringLiteral("reportStatCard"));
    setAccessibleName(title);
    const std::optional<QString> shown = shownValue(value);
    if (!shown) {
        // Takes no space in its row.
        setFixedSize(0, 0);
        // Hidden explicitly, so showing the parent later does not bring it up. Returning here
        // leaves valueLabel_ null and shown_ empty, the state setValue tests for.
        setVisible(false);
        return;
    }
    shown_ = *shown;
    const QColor colour = colourFor(title);
    setFixedWidth(width);
    // A plain QWidget subclass paints its style sheet background and border only with this
    // attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#reportStatCard { background: @surface;"
                                        " border: 1px solid @grey300; border-radius: 10px; }")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("reportStatIcon"));
    icon->setFixedSize(24, 24);
    icon->setAlignment(Qt::AlignCenter);
    QColor tint = colour;
    tint.setAlphaF(0.1);
    // HexArgb keeps the alpha in the colour's text; the default name() would drop it and give a
    // solid square.
    icon->setStyleSheet(QStringLiteral("#reportStatIcon { background: %1; border-radius: 6px; }")
                            .arg(tint.name(QColor::HexArgb)));
    icon->setPixmap(platform::ui::materialIconPixmap(iconFor(title), 14, colour));
    top->addWidget(icon);
    auto* titleLabel = new ElidedLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("reportStatTitle"));
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(11);
    titleLabel->setFont(titleFont);
    QPalette titlePalette = titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, ThemeColors::secondaryText());
    titleLabel->setPalette(titlePalette);
    // The stretch gives the title what the icon leaves: of a 140 pixel card, about 90 after the
    // margins (20), the icon (24) and the gap (6).
    top->addWidget(titleLabel, 1);
    layout->addLayout(top);

    valueLabel_ = new QLabel(shown_, this);
    valueLabel_->setObjectName(QStringLiteral("reportStatValue"));
    QFont valueFont = valueLabel_->font();
    valueFont.setPixelSize(15);
    valueFont.setWeight(QFont::Bold);
    valueLabel_->setFont(valueFont);
    QPalette valuePalette = valueLabel_->palette();
    valuePalette.setColor(QPalette::WindowText, colour);
    valueLabel_->setPalette(valuePalette);
    layout->addWidget(valueLabel_);
}

bool ReportStatCard::setValue(const QString& value) {
    const std::optional<QString> shown = shownValue(value);
    // A card without a label can only stay hidden: another "-" answers true, "500" answers false.
    if (!valueLabel_)
        return !shown;
    if (!shown)
        return false;
    // Compares the shown texts, so going from "1,500" to "1500" leaves the label alone.
    if (*shown != shown_) {
        shown_ = *shown;
        valueLabel_->setText(shown_);
    }
    return true;
}

bool ReportStatCard::setValues(const QList<QPointer<ReportStatCard>>& cards,
                               const QStringList& values) {
    // Checked before any card is touched, since values are matched to cards by position alone.
    if (cards.size() != values.size())
        return false;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        // Stops at the first card that fails. The cards before it already show their new values,
        // so after false the row is partly updated until the owner rebuilds it.
        if (!cards[i] || !cards[i]->setValue(values[i]))
            return false;
    }
    return true;
}

} // namespace corvane::account_report
