/*
 * Turns a voucher list's totals into summary cards and places them for the width at hand. A change
 * in a watched total makes the rebuilder call buildFromController, which picks the cards through
 * cardsFor, builds each with buildStatCard and hands them to a StatCardsFlow. The flow has no Qt
 * layout of its own: layoutRects computes the rectangles, heightForWidth measures them and place
 * applies them, so measuring and placing agree. Cards passed in ready-made go straight into a
 * flow, and no total is then watched.
 */
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/elided_label.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "platform/number/money.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

using platform::number::Money;

namespace {

// The kFlow sizes apply from kWideFrom on; kSide, kTop and kGap shape only the narrower layouts,
// so wide rows start at the left and top edges without a margin.
constexpr int kWideFrom = 700;
constexpr int kFlowWidth = 260;
constexpr int kFlowGap = 12;
constexpr int kSide = 12;
constexpr int kTop = 10;
constexpr int kGap = 10;

// A total as a number; a text that does not read counts as 0.
bool isZero(const QString& total) {
    return Money::fromTextOrZero(total.trimmed()).isZero();
}

// `count` equal parts of `width` with `gap` between, starting at `x`.
QList<QRect> row(int x, int y, int width, int count, int height) {
    QList<QRect> out;
    // Whole pixels only: 336 wide for 2 cards gives (336 - 10) / 2 = 163 each, and any remainder
    // stays free at the right.
    const int each = count > 0 ? (width - kGap * (count - 1)) / count : width;
    for (int i = 0; i < count; ++i)
        out.append(QRect(x + i * (each + kGap), y, each, height));
    return out;
}

} // namespace

// The cards must not be null here. Reparenting makes the flow their owner, while the guarded
// pointers in cards_ cover a card that is deleted elsewhere later.
StatCardsFlow::StatCardsFlow(const QList<QWidget*>& cards, QWidget* parent)
    : QWidget(parent) {
    for (QWidget* card : cards) {
        card->setParent(this);
        cards_.append(card);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Pure geometry without touching a widget, so the same call serves for measuring a width not yet
// applied and for placing.
QList<QRect> StatCardsFlow::layoutRects(int width, int count, int cardHeight) {
    QList<QRect> out;
    if (count <= 0)
        return out;
    if (width >= kWideFrom) {
        // The added gap stands for the one the last card does not need: 804 gives 816 / 272 = 3
        // cards, 803 still gives 2.
        const int perRow = std::max(1, (width + kFlowGap) / (kFlowWidth + kFlowGap));
        for (int i = 0; i < count; ++i)
            out.append(QRect((i % perRow) * (kFlowWidth + kFlowGap),
                             (i / perRow) * (cardHeight + kFlowGap), kFlowWidth, cardHeight));
        return out;
    }
    const int inner = std::max(0, width - 2 * kSide);
    if (count <= 2)
        return row(kSide, kTop, inner, count, cardHeight);
    // Three cards share one row from 450; below that the third takes the full width under the
    // first two, as at 360, where two cards of 163 stand above one of 336.
    if (count == 3) {
        if (width >= 450)
            return row(kSide, kTop, inner, 3, cardHeight);
        out = row(kSide, kTop, inner, 2, cardHeight);
        out.append(QRect(kSide, kTop + cardHeight + kGap, inner, cardHeight));
        return out;
    }
    if (width >= 600)
        return row(kSide, kTop, inner, count, cardHeight);
    // Rows of two halves; an odd last card alone in the left half.
    const QList<QRect> halves = row(kSide, 0, inner, 2, cardHeight);
    for (int i = 0; i < count; ++i) {
        // With five cards, the last has i = 4: column 0, and two card heights and two gaps below
        // the first row.
        QRect rect = halves.at(i % 2);
        rect.moveTop(kTop + (i / 2) * (cardHeight + kGap));
        out.append(rect);
    }
    return out;
}

// The tallest hint counts for every card, so rows stay even. A deleted card adds nothing here but
// still keeps its slot, as the count comes from cards_.
int StatCardsFlow::cardHeight() const {
    int height = 0;
    for (const auto& card : cards_) {
        if (card)
            height = std::max(height, card->sizeHint().height());
    }
    return height;
}

int StatCardsFlow::heightForWidth(int width) const {
    const QList<QRect> rects = layoutRects(width, int(cards_.size()), cardHeight());
    int bottom = 0;
    for (const QRect& rect : rects)
        bottom = std::max(bottom, rect.bottom() + 1);
    return bottom;
}

QSize StatCardsFlow::sizeHint() const {
    // At least one card's width, so that a flow not yet sized does not ask for the height of a
    // very narrow layout.
    const int width = std::max(this->width(), kFlowWidth);
    return {width, heightForWidth(width)};
}

QSize StatCardsFlow::minimumSizeHint() const {
    // The zero width lets a parent shrink the flow freely; the height is still what the cards need
    // at the present width.
    return {0, heightForWidth(std::max(width(), 1))};
}

void StatCardsFlow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
    // A new width can change the number of rows, so the parent layout has to ask for the height
    // again.
    updateGeometry();
}

void StatCardsFlow::place() {
    const QList<QRect> rects = layoutRects(width(), int(cards_.size()), cardHeight());
    for (qsizetype i = 0; i < cards_.size() && i < rects.size(); ++i) {
        if (cards_.at(i))
            cards_.at(i)->setGeometry(rects.at(i));
    }
}

AccountingStatCards::AccountingStatCards(GenericEntryController* controller, QList<QWidget*> cards,
                                         QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!cards.isEmpty()) {
        layout->addWidget(new StatCardsFlow(cards, this));
        return;
    }
    if (!controller_)
        return;
    // The total a kind does not show is watched too, so one set of watches serves all kinds. The
    // controller is held as a plain pointer and has to outlive this widget.
    auto* view = new platform::ui::RxRebuilder([this] { return buildFromController(); }, this);
    view->watch(controller_->listTotalTaxable);
    view->watch(controller_->listTotalTax);
    view->watch(controller_->listTotalAmount);
    view->watch(controller_->listTotalCredit);
    view->watch(controller_->listTotalDebit);
    layout->addWidget(view);
}

// The kind is matched exactly, and any unknown one gets the taxable, tax and amount cards. Zero
// totals hide a set only together: taxable 500, tax 0 and amount 500 still give all three cards.
QList<StatCardSpec> AccountingStatCards::cardsFor(const QString& kind, const StatTotals& t) {
    const StatCardSpec taxable{Shades::amber600, QStringLiteral("description"),
                               QStringLiteral("Total Taxable"), t.taxable};
    const StatCardSpec tax{Shades::alertRed, QStringLiteral("arrow_upward"),
                           QStringLiteral("Total Tax"), t.tax};
    const StatCardSpec amount{Shades::blue600, QStringLiteral("account_balance_wallet"),
                              QStringLiteral("Total Amount"), t.amount};
    if (kind == QLatin1String("Journal")) {
        if (isZero(t.credit) && isZero(t.debit))
            return {};
        return {{Shades::green600, QStringLiteral("arrow_upward"), QStringLiteral("Total Credit"),
                 t.credit},
                {Shades::alertRed, QStringLiteral("arrow_downward"), QStringLiteral("Total Debit"),
                 t.debit}};
    }
    if (kind == QLatin1String("Cash") || kind == QLatin1String("Bank"))
        return isZero(t.amount) ? QList<StatCardSpec>{} : QList<StatCardSpec>{amount};
    if (isZero(t.amount) && isZero(t.tax) && isZero(t.taxable))
        return {};
    return {taxable, tax, amount};
}

QWidget* AccountingStatCards::buildFromController() {
    // Cleared before the early return, so titles() does not go on naming cards that are gone once
    // all totals are zero.
    titles_.clear();
    const QList<StatCardSpec> cards =
        cardsFor(controller_->entryType,
                 {controller_->listTotalTaxable.get(), controller_->listTotalTax.get(),
                  controller_->listTotalAmount.get(), controller_->listTotalCredit.get(),
                  controller_->listTotalDebit.get()});
    if (cards.isEmpty())
        return nullptr;
    QList<QWidget*> views;
    for (const StatCardSpec& card : cards) {
        titles_.append(card.title);
        // Built without a parent; the StatCardsFlow below adopts them in its constructor.
        views.append(buildStatCard(detail::argb(card.colour), card.icon, card.title, card.value));
    }
    return new StatCardsFlow(views);
}

// Filled only by buildFromController, so the list stays empty when ready-made cards were passed.
QStringList AccountingStatCards::titles() const {
    return titles_;
}

QString AccountingStatCards::statValueText(const QString& valueText) {
    QString text = valueText;
    text.remove(QStringLiteral("₹"));
    text = text.trimmed();
    // Commas are removed in a copy used for parsing: "₹ 1,234.50" is read as "1234.50", while a
    // text that does not parse keeps its commas and gets a single "₹" in front.
    QString digits = text;
    digits.remove(QLatin1Char(','));
    if (const std::optional<Money> value = Money::fromText(digits))
        return QStringLiteral("₹") + value->toAmountText();
    return QStringLiteral("₹") + text;
}

QWidget* AccountingStatCards::buildStatCard(const QColor& color, const QString& icon,
                                            const QString& title, const QString& valueText,
                                            QWidget* parent) {
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("statCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the border and background on the card itself; a rule without a
    // selector would reach the child labels too.
    card->setStyleSheet(
        themed(QStringLiteral("#statCard { background: @surface; border: 1.5px solid @grey200;"
                              " border-radius: 12px; }")));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* iconBox = new QLabel(card);
    iconBox->setObjectName(QStringLiteral("statIcon"));
    iconBox->setFixedSize(26, 26);
    iconBox->setAlignment(Qt::AlignCenter);
    QColor tint = color;
    tint.setAlphaF(0.1);
    // HexArgb is needed because the default colour name leaves out the alpha, which would turn the
    // light tint into the full colour and hide the icon drawn in it.
    iconBox->setStyleSheet(QStringLiteral("#statIcon { background: %1; border-radius: 6px; }")
                               .arg(tint.name(QColor::HexArgb)));
    iconBox->setPixmap(platform::ui::materialIconPixmap(icon, 16, color));
    top->addWidget(iconBox);
    auto* titleLabel = new ElidedLabel(title, card);
    titleLabel->setObjectName(QStringLiteral("statTitle"));
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(11);
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    QPalette titlePalette = titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, ThemeColors::optionText());
    titleLabel->setPalette(titlePalette);
    // The stretch gives the title all the width beside the icon.
    top->addWidget(titleLabel, 1);
    layout->addLayout(top);

    auto* value = new QLabel(statValueText(valueText), card);
    value->setObjectName(QStringLiteral("statValue"));
    QFont valueFont = value->font();
    valueFont.setPixelSize(18);
    valueFont.setWeight(QFont::Bold);
    value->setFont(valueFont);
    QPalette valuePalette = value->palette();
    valuePalette.setColor(QPalette::WindowText, color);
    value->setPalette(valuePalette);
    layout->addWidget(value);
    // The full title stays available to assistive tools even where the label shows it shortened.
    card->setAccessibleName(title);
    return card;
}

} // namespace corvane
