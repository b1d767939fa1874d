// The transportation amount typed in line under the bill: it edits the controller's own
// transportation field, marks a negative amount "Invalid amount" and has the controller
// recompute on every edit.
#pragma once

#include "platform/state/subscription.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvane {

class BillCardSource;
class BillEditLine;

class TransportEditRow final : public QWidget {
    Q_OBJECT
public:
    explicit TransportEditRow(std::shared_ptr<BillCardSource> source, QWidget* parent = nullptr);

    // Checks the amount and has the controller recompute (run on every edit of the field).
    void applyTransport();
    // Forgets the row's own message (the row left the bill).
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
