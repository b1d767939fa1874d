/*
 * Builds the content widgets of suggestion rows from model objects or plain text. The title and
 * chip-look functions decide what a row says and which colours it gets; the row builders pass
 * their results to textLabel and tagChip and lay out the labels. Optional model fields are first
 * flattened to empty strings, so a missing name and an empty one are treated alike. Everything a
 * builder creates is parented to the row it returns, and nothing is kept between calls.
 */
#include "corvane/widget/suggestion_rows.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

namespace corvane {

namespace {

// fromRgba keeps the alpha byte, which the plain QColor(QRgb) constructor would drop; tagChip
// looks at the border's alpha to decide whether to draw a border.
SuggestionRows::ChipLook chipOf(const AccountGroupChip& chip) {
    return {QColor::fromRgba(chip.fill), QColor::fromRgba(chip.text),
            QColor::fromRgba(chip.border)};
}

QColor kSlate() {

    return ThemeColors::headingText();
}
QColor kDotGrey() {
    return ThemeColors::fieldIdleLabel();
}

QString presentText(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// A filled circle of `diameter` px.
class Dot final : public QWidget {
public:
    Dot(int diameter, const QColor& color, QWidget* parent)
        : QWidget(parent)
        , color_(color) {
        // The ellipse fills the whole widget, so the fixed square size is what keeps it a circle
        // when the layout has room to spare.
        setFixedSize(diameter, diameter);
        setObjectName(QStringLiteral("suggestionDot"));
    }
    [[nodiscard]] QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color_);
        p.drawEllipse(rect());
    }

private:
    QColor color_;
};

QLabel* textLabel(const QString& text, const QColor& color, int weight, qreal size,
                  QWidget* parent) {
    auto* label = new QLabel(text, parent);
    getAppTextStyle(color, weight, size).applyTo(label);
    // By default QLabel guesses the format, and a name that looks like HTML would be rendered as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QString SuggestionRows::vehicleTitle(const FetchVehicleNameVName& vehicle) {
    QStringList parts;
    const QString name = presentText(vehicle.vName);
    const QString company = vehicle.vCompany ? presentText(vehicle.vCompany->name) : QString();
    const QString variant = vehicle.vVariant ? presentText(vehicle.vVariant->name) : QString();
    // Empty parts are skipped before joining, so no separator is left dangling: "swift" with no
    // make and the variant "vxi" gives "SWIFT · VXI".
    for (const QString& part : {name, company, variant}) {
        if (!part.isEmpty())
            parts << part.toUpper();
    }
    return parts.isEmpty() ? QStringLiteral("VEHICLE") : parts.join(QStringLiteral(" \u00B7 "));
}

SuggestionRows::ChipLook SuggestionRows::fuelChipLook() {
    return {detail::argb(Shades::orange50), detail::argb(Shades::orange700)};
}

SuggestionRows::ChipLook SuggestionRows::gearChipLook(const QString& gear) {
    // The whole text must match: "Automatic" is green, but "Semi automatic" falls through to grey.
    if (gear.toLower() == QLatin1String("automatic"))
        return {detail::argb(Shades::green50), detail::argb(Shades::green700)};
    return {ThemeColors::quietFill(), detail::argb(Shades::slate600)};
}

QString SuggestionRows::accountTitle(const AccountMasterData& account) {
    const QString name = presentText(account.name);
    const QString super = presentText(account.superGroupName);
    return super.isEmpty() ? name : name + QStringLiteral(" \u2013 ") + super;
}

SuggestionRows::ChipLook SuggestionRows::accountChipLook(const QString& mainGroup) {
    const QString lower = mainGroup.toLower();
    const auto containsAny = [&lower](std::initializer_list<const char*> words) {
        for (const char* word : words) {
            if (lower.contains(QLatin1String(word)))
                return true;
        }
        return false;
    };
    // The order of the tests decides when several words occur: "Trading Income" stops here and
    // never reaches the income test. Matching is by substring, so the cut word "liabilit" below
    // covers both "liability" and "liabilities".
    if (containsAny({"trading"}))
        return chipOf(AccountGroupChips::trading);
    if (containsAny({"profit", "loss", "income", "expense"}))
        return chipOf(AccountGroupChips::profitAndLoss);
    if (containsAny({"balance", "asset", "liabilit"}))
        return chipOf(AccountGroupChips::balanceSheet);
    return chipOf(AccountGroupChips::other);
}

QLabel* SuggestionRows::tagChip(const QString& text, const ChipLook& look, qreal fontSize, int padX,
                                int padY, QWidget* parent) {
    auto* chip = new QLabel(text, parent);
    chip->setObjectName(QStringLiteral("suggestionChip"));
    chip->setTextFormat(Qt::PlainText);
    chip->setFont(getAppTextStyle(look.text, 600, fontSize).font);
    chip->setProperty("chipLook", QVariantList{look.background, look.text, look.border});
    const bool bordered = look.border.alpha() != 0;
    // The first arg() fills %1 and %2 together and each later one fills the lowest marker left, so
    // the calls must keep the markers' order. Vertical padding comes before horizontal: at a scale
    // of one, padX 8 and padY 2 give "padding: 2px 8px". HexArgb keeps the alpha of translucent
    // colours in the text.
    chip->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; "
                       "padding: %4px %5px; border: %6; }")
            .arg(look.text.name(QColor::HexArgb), look.background.name(QColor::HexArgb))
            .arg(ThemeMetrics::px(6))
            .arg(ThemeMetrics::px(padY))
            .arg(ThemeMetrics::px(padX))
            .arg(bordered ? QStringLiteral("1px solid ") + look.border.name(QColor::HexArgb)
                          : QStringLiteral("none")));
    // Maximum lets a layout shrink the chip but not stretch it beyond the width its text needs.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

QWidget* SuggestionRows::vehicleRow(const FetchVehicleNameVName& vehicle, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("vehicleSuggestionRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ThemeMetrics::px(5));
    auto* title = textLabel(vehicleTitle(vehicle), kSlate(), 500, 13.5, row);
    title->setObjectName(QStringLiteral("suggestionTitle"));
    // One line, cut with an ellipsis by the row's width.
    title->setMinimumWidth(1);
    // Ignored takes the text's length out of the layout's sums, so a long title cannot force the
    // row wider; the tooltip still gives the whole text.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title->setToolTip(title->text());
    column->addWidget(title);
    const QString fuel = vehicle.fuelType ? presentText(vehicle.fuelType->name) : QString();
    const QString gear = vehicle.gearType ? presentText(vehicle.gearType->name) : QString();
    // Either chip may stand alone; with neither, the row is just its title.
    if (!fuel.isEmpty() || !gear.isEmpty()) {
        auto* chips = new QHBoxLayout;
        chips->setContentsMargins(0, 0, 0, 0);
        chips->setSpacing(ThemeMetrics::px(8));
        if (!fuel.isEmpty())
            chips->addWidget(tagChip(fuel, fuelChipLook(), 10.5, 8, 2, row));
        if (!gear.isEmpty())
            chips->addWidget(tagChip(gear, gearChipLook(gear), 10.5, 8, 2, row));
        // The stretch takes up the leftover width and keeps the chips packed at the left.
        chips->addStretch(1);
        column->addLayout(chips);
    }
    return row;
}

QWidget* SuggestionRows::accountRow(const AccountMasterData& account, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("accountSuggestionRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ThemeMetrics::px(12));
    auto* dotColumn = new QVBoxLayout;
    // The top margin lowers the dot towards the middle of the title's first line, and the stretch
    // under it keeps it there when the title wraps or a chip makes the row taller.
    dotColumn->setContentsMargins(0, ThemeMetrics::px(6), 0, 0);
    dotColumn->addWidget(new Dot(ThemeMetrics::px(6), kDotGrey(), row));
    dotColumn->addStretch(1);
    line->addLayout(dotColumn);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ThemeMetrics::px(6));
    auto* title = textLabel(accountTitle(account), kSlate(), 600, 14, row);
    title->setObjectName(QStringLiteral("suggestionTitle"));
    title->setWordWrap(true);
    column->addWidget(title);
    const QString main = presentText(account.mainGroupName);
    // Left alignment leaves the chip at its own width instead of giving it the column's.
    if (!main.isEmpty())
        column->addWidget(tagChip(main, accountChipLook(main), 11, 10, 3, row), 0, Qt::AlignLeft);
    // The stretch factor gives the text all the width the dot does not need, which is also the
    // width the title wraps at.
    line->addLayout(column, 1);
    return row;
}

QWidget* SuggestionRows::dotRow(const QString& text, bool borderlessLook, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("dotSuggestionRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ThemeMetrics::px(12));
    // Unlike in accountRow, the dot sits directly in the line, so it is centred vertically against
    // the whole text, even when that wraps.
    line->addWidget(
        new Dot(ThemeMetrics::px(6), borderlessLook ? kDotGrey() : ThemeColors::accent(), row));
    auto* title = textLabel(text, ThemeColors::text(), 500, 14, row);
    title->setObjectName(QStringLiteral("suggestionTitle"));
    title->setWordWrap(true);
    line->addWidget(title, 1);
    return row;
}

} // namespace corvane
