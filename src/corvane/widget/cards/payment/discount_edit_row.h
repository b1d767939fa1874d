// The discount typed in line under the bill: it edits the controller's own discount field,
// marks an amount above the bill ("Max discount: ₹" and the limit) without changing it, and
// has the controller recompute on every edit; a job sheet's payment state becomes "received"
// once a discount is typed.
#pragma once

#include "platform/state/subscription.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvane {

class BillCardSource;
class BillEditLine;

class DiscountEditRow final : public QWidget {
    Q_OBJECT
public:
    explicit DiscountEditRow(std::shared_ptr<BillCardSource> source, QWidget* parent = nullptr);

    // Checks the discount against its limit and has the controller recompute.
    void applyDiscount();
    void clearMessage();

    [[nodiscard]] std::optional<QString> error() const { return error_; }
    [[nodiscard]] BillEditLine* line() const { return line_; }

private:
    void refreshMessage();

    std::shared_ptr<BillCardSource> source_;
    std::optional<QString> error_;
    BillEditLine* line_ = nullptr;
    platform::state::Subscription errorWatch_;
};

} // namespace corvane
