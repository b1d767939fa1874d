/*
 * Shows the price and commission of a row's services and spare parts in a folding section. The
 * factory decides whether there is a section at all, and the constructor draws it once. Afterwards
 * a click on the header or a change of the selected employee empties the body and builds it anew.
 * The open state lives only in the shared map, which toggle writes before redraw reads it.
 */
#include "corvane/widget/screen/commission_report/ui/commission_details_section.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/commission_report/generic/commission_report_rows.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::number::Money;

QLabel* text(const QString& shown, const QString& sheet, const QString& name = {}) {
    auto* label = new QLabel(shown);
    // Service, part and price texts come from data, so they are shown literally and not as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A missing list and an empty one count the same.
template <typename Item>
bool hasItems(const std::optional<QList<Item>>& items) {
    return items && !items->isEmpty();
}

} // namespace

// The constructor is private, so this is the only way to get a section, and callers must expect
// null. One filled list, services or parts, is enough.
CommissionDetailsSection*
CommissionDetailsSection::make(const Row& row,
                               std::shared_ptr<GenericCommissionReportController> controller,
                               ExpandedRows expandedRows, QWidget* parent) {
    if (!hasItems(row.jobsheetService) && !hasItems(row.jobsheetProduct))
        return nullptr;
    return new CommissionDetailsSection(row, std::move(controller), std::move(expandedRows),
                                        parent);
}

// Gives one line per item in the row's order, without merging repeats, and touches no widget. The
// id only affects the commission, which commissionFor picks from the item's own list.
QList<CommissionDetailsSection::Line> CommissionDetailsSection::serviceLines(const Row& row,
                                                                             const QString& id) {
    QList<Line> lines;
    if (row.jobsheetService)
        for (const auto& item : *row.jobsheetService)
            lines.append({item.serviceName.value_or(QStringLiteral("Unknown Service")),
                          CommissionReportRows::detailAmount(Money::fromNumberOrZero(item.price)),
                          CommissionReportRows::detailAmount(
                              CommissionReportRows::commissionFor(item.employeeCommission, id))});
    return lines;
}

// Works as serviceLines does, over the parts; a row without a parts list gives an empty result.
QList<CommissionDetailsSection::Line> CommissionDetailsSection::partLines(const Row& row,
                                                                          const QString& id) {
    QList<Line> lines;
    if (row.jobsheetProduct)
        for (const auto& item : *row.jobsheetProduct)
            lines.append({item.name.value_or(QStringLiteral("Unknown Part")),
                          CommissionReportRows::detailAmount(Money::fromNumberOrZero(item.price)),
                          CommissionReportRows::detailAmount(
                              CommissionReportRows::commissionFor(item.employeeCommission, id))});
    return lines;
}

// The key is taken from row_, which is declared first, because the parameter has been moved from
// by then. Id 57 gives the key "57", no id an empty key. If the caller passes no map, a private
// one is made, so the map is never null, but the fold then lasts only as long as this section.
CommissionDetailsSection::CommissionDetailsSection(
    Row row, std::shared_ptr<GenericCommissionReportController> controller,
    ExpandedRows expandedRows, QWidget* parent)
    : QWidget(parent)
    , row_(std::move(row))
    , key_(row_.id ? QString::number(*row_.id) : QString())
    , controller_(std::move(controller))
    , expandedRows_(expandedRows ? std::move(expandedRows)
                                 : std::make_shared<QHash<QString, bool>>()) {
    setObjectName(QStringLiteral("commissionDetails"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    header_ = new QToolButton();
    header_->setObjectName(QStringLiteral("commissionDetailsHeader"));
    header_->setText(QStringLiteral("Commission Details"));
    header_->setAccessibleName(QStringLiteral("Commission Details"));
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Right-to-left layout puts the arrow after the text instead of before it.
    header_->setLayoutDirection(Qt::RightToLeft);
    header_->setAutoRaise(true);
    header_->setCursor(Qt::PointingHandCursor);
    header_->setStyleSheet(themed(QStringLiteral(
        "QToolButton { color: @accent; font-size: 13px; font-weight: 600; border: none; "
        "padding: 4px 2px; }")));
    connect(header_, &QToolButton::clicked, this, [this] { toggle(); });
    column->addWidget(header_, 0, Qt::AlignLeft);
    body_ = new QWidget();
    bodyColumn_ = new QVBoxLayout(body_);
    bodyColumn_->setContentsMargins(0, 0, 0, 0);
    bodyColumn_->setSpacing(6);
    column->addWidget(body_);
    // Commissions depend on the selected employee, so each change redraws. The call below makes
    // the first drawing.
    watch_ = controller_->selectedEmployeeId.listen([this](const QString&) { redraw(); });
    redraw();
}

bool CommissionDetailsSection::isOpen() const {
    // A row that was never toggled has no entry and counts as shut; reading does not add one.
    return expandedRows_->value(key_, false);
}

// On the first click isOpen gives false, so true is stored and the redraw opens the body.
void CommissionDetailsSection::toggle() {
    (*expandedRows_)[key_] = !isOpen();
    redraw();
}

void CommissionDetailsSection::redraw() {
    const bool open = isOpen();
    header_->setIcon(QIcon(platform::ui::materialIconPixmap(
        open ? QStringLiteral("keyboard_arrow_up") : QStringLiteral("keyboard_arrow_down"), 18,
        ThemeColors::accent())));
    // takeAt hands over the layout item but not its widget, so both are disposed of separately.
    // The widget is hidden at once because deleteLater leaves it in place until the event loop
    // runs. A spacing item has no widget.
    while (QLayoutItem* item = bodyColumn_->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    body_->setVisible(open);
    // A shut section stops here with an empty body, so no lines are built until it is opened.
    if (!open)
        return;
    // Read at each drawing, so a section opened later uses the employee selected at that time.
    const QString selected = controller_->selectedEmployeeId.get();
    const auto block = [this](const QList<Line>& lines) {
        for (const Line& line : lines) {
            auto* entry = new QWidget();
            entry->setObjectName(QStringLiteral("commissionDetailLine"));
            auto* layout = new QVBoxLayout(entry);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(2);
            layout->addWidget(text(line.name,
                                   QStringLiteral("font-size: 13px; font-weight: 700; "
                                                  "color: @strongText;"),
                                   QStringLiteral("commissionDetailName")));
            auto* amounts = new QHBoxLayout();
            amounts->addWidget(text(QStringLiteral("Price: ₹") + line.price,
                                    QStringLiteral("font-size: 12px; color: @mutedText;"),
                                    QStringLiteral("commissionDetailPrice")));
            amounts->addStretch(1);
            amounts->addWidget(text(QStringLiteral("Commission: ₹") + line.commission,
                                    QStringLiteral("font-size: 12px; font-weight: 600; "
                                                   "color: @accent;"),
                                    QStringLiteral("commissionDetailCommission")));
            layout->addLayout(amounts);
            bodyColumn_->addWidget(entry);
        }
    };
    const QList<Line> services = serviceLines(row_, selected);
    const QList<Line> parts = partLines(row_, selected);
    block(services);
    // The gap separates the two blocks, so it is left out when either is empty.
    if (!services.isEmpty() && !parts.isEmpty())
        bodyColumn_->addSpacing(6);
    block(parts);
}

} // namespace corvane
