// "Employee Performance": one tile per employee of the answer (job cards, billing and
// commission in the period), redrawn with each answer; a click on a tile narrows the report to
// that employee. A tile of an entry without an employee id is shown but cannot be chosen.
#pragma once

#include "corvane/widget/screen/commission_report/controllers/generic_commission_report_controller.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace corvane {

class EmployeePerformanceBlock final : public QWidget {
    Q_OBJECT
public:
    using Entry = GarageShopEmployeeCommissionReportEmployeeWiseCount;

    explicit EmployeePerformanceBlock(std::shared_ptr<GenericCommissionReportController> controller,
                                      QWidget* parent = nullptr);
    ~EmployeePerformanceBlock() override;

    // The entry a tile of `idText` shows: the first entry of the answer whose id is the integer
    // value of the text, else an empty entry.
    [[nodiscard]] static Entry
    entryFor(const std::optional<GarageShopEmployeeCommissionReportEntity>& answer,
             const QString& idText);
    // The three figures of a tile: "Vehicle", "Billing" and "Commission", absent values 0.
    [[nodiscard]] static QList<std::pair<QString, QString>> figures(const Entry& entry);

private:
    void rebuild();

    std::shared_ptr<GenericCommissionReportController> controller_;
    QVBoxLayout* column_ = nullptr;
    platform::state::Subscription watch_;
};

} // namespace corvane
