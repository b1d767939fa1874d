/*
 * Draws a column of employee tiles from the controller's report data and turns a click on a tile
 * into a selection on that same controller. The constructor subscribes to the data and also draws
 * once itself, so an answer that is already there appears without waiting for a change. Each later
 * change empties the column and builds it again from nothing; no tile is updated in place. The
 * figures are looked up by employee id through entryFor() and turned into captions and texts by
 * figures().
 */
#include "corvane/widget/screen/commission_report/ui/employee_performance_block.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/screen/commission_report/generic/commission_report_rows.h"
#include "platform/async/fire_and_forget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Plain text keeps a name containing markup characters from being rendered as rich text. The label
// lets mouse events through, so a click on it reaches the tile button underneath.
QLabel* text(const QString& shown, const QString& sheet, const QString& name = {}) {
    auto* label = new QLabel(shown);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

} // namespace

EmployeePerformanceBlock::EmployeePerformanceBlock(
    std::shared_ptr<GenericCommissionReportController> controller, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("employeePerformanceBlock"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
    // The listener holds a bare pointer to the block, so the subscription must not outlive it. As
    // the last declared member, watch_ is destroyed first, before the controller it listens to is
    // released.
    watch_ = controller_->reportData.listen([this](const auto&) { rebuild(); });
    rebuild();
}

EmployeePerformanceBlock::~EmployeePerformanceBlock() = default;

// The whole text must be a number: "12" finds the first entry with id 12, while "12a" and an empty
// text give the empty entry. The conversion flag is needed because a failed conversion also
// returns 0, which could match an entry with id 0. Entries without an id never match. The result
// is a copy, independent of the answer.
EmployeePerformanceBlock::Entry EmployeePerformanceBlock::entryFor(
    const std::optional<GarageShopEmployeeCommissionReportEntity>& answer, const QString& idText) {
    bool whole = false;
    const qint64 id = idText.toLongLong(&whole);
    if (answer && answer->employeeWiseCount && whole)
        for (const Entry& entry : *answer->employeeWiseCount)
            if (entry.employeeId == id)
                return entry;
    return Entry{};
}

QList<std::pair<QString, QString>> EmployeePerformanceBlock::figures(const Entry& entry) {
    return {
        {QStringLiteral("Vehicle"), QString::number(entry.jobsheetCount.value_or(0))},
        {QStringLiteral("Billing"), CommissionReportRows::rupees(entry.billAmount.value_or(0.0))},
        {QStringLiteral("Commission"),
         CommissionReportRows::rupees(entry.totalCommission.value_or(0.0))},
    };
}

void EmployeePerformanceBlock::rebuild() {
    // takeAt() hands the layout item to the caller, who must delete it; the widget is separate.
    // The widget is hidden at once because deleteLater() only removes it when control is back in
    // the event loop. That delay also keeps a tile from being destroyed in the middle of its own
    // click signal.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    const auto& answer = controller_->reportData.get();
    // No answer yet, an answer without the employee list and an empty list all show the same
    // single line.
    if (!answer || !answer->employeeWiseCount || answer->employeeWiseCount->isEmpty()) {
        QLabel* none = text(QStringLiteral("No employee data available"),
                            QStringLiteral("font-size: 13px; color: @subtleText;"),
                            QStringLiteral("employeePerformanceEmpty"));
        none->setAlignment(Qt::AlignCenter);
        column_->addWidget(none);
        return;
    }
    // A bare pointer is enough for the click handlers: the block holds the controller, and the
    // connections are bound to the block and end with it.
    GenericCommissionReportController* c = controller_.get();
    for (const Entry& listed : *answer->employeeWiseCount) {
        const QString name = listed.employeeName.value_or(QStringLiteral("Unknown Employee"));
        const QString idText = listed.employeeId ? QString::number(*listed.employeeId) : QString();
        const Entry entry = entryFor(answer, idText);
        auto* tile = new QPushButton();
        tile->setObjectName(QStringLiteral("employeePerformanceTile"));
        tile->setAccessibleName(name);
        tile->setProperty("employeeId", idText);
        tile->setStyleSheet(themed(QStringLiteral(
            "QPushButton#employeePerformanceTile { background: @surface; border: 1px solid @line; "
            "border-radius: 12px; text-align: left; } "
            "QPushButton#employeePerformanceTile:hover { background: @hoverTint; }")));
        auto* row = new QHBoxLayout(tile);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(10);
        auto* avatar = new CustomEmployeeAvatar(name, 36, 13);
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(avatar);
        auto* body = new QVBoxLayout();
        body->setSpacing(6);
        QLabel* title =
            text(name, QStringLiteral("font-size: 14px; font-weight: 700; color: @strongText;"),
                 QStringLiteral("employeePerformanceName"));
        // The width the name asks for is ignored, so a long name cannot widen the tile or the
        // whole column; it gets the space that is left.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        body->addWidget(title);
        auto* numbers = new QHBoxLayout();
        for (const auto& [caption, value] : figures(entry)) {
            auto* cell = new QVBoxLayout();
            cell->setSpacing(2);
            cell->addWidget(text(caption, QStringLiteral("font-size: 11px; color: @mutedText;")));
            cell->addWidget(text(value,
                                 QStringLiteral("font-size: 13px; font-weight: 600; "
                                                "color: @strongText;"),
                                 QStringLiteral("employeePerformanceValue")));
            // Equal stretch gives the three figures the same claim on spare width, which helps
            // them line up from tile to tile.
            numbers->addLayout(cell, 1);
        }
        body->addLayout(numbers);
        row->addLayout(body, 1);
        // A push button derives its size from its own text and icon, and here it has neither.
        // Without this minimum the tile would be too low for the avatar and the figures laid out
        // inside it.
        tile->setMinimumHeight(row->sizeHint().height());
        if (idText.isEmpty()) {
            // Choosing it would narrow nothing while the headings named one employee.
            tile->setEnabled(false);
        } else {
            tile->setCursor(Qt::PointingHandCursor);
            // Id and name are copied because the selection can lead to a new answer, which
            // replaces the entries they were read from.
            connect(tile, &QPushButton::clicked, this, [c, idText, name] {
                platform::async::fireAndForget(c->selectEmployee(idText, name), c);
            });
        }
        column_->addWidget(tile);
    }
}

} // namespace corvane
