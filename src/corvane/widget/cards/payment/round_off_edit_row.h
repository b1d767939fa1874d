// The round-off typed in line under the bill. It keeps its own text, suggests the difference
// to the whole rupee ("Suggested: +0.25") when the typed value is another one, and writes the
// round-off, its flag and the final total (base + round-off) into the controller.
//
// The field follows the controller: when the controller's round-off changes to a value other
// than the one this field last wrote (a recompute after another edit, a load), the field shows
// it with two decimals (empty for 0) without applying it again; it never rewrites the text the
// user is typing. Hidden while the bill total is 0 or less.
#pragma once

#include "platform/number/money.h"
#include "platform/state/subscription.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvane {

class BillCardSource;
class BillEditLine;
class TextEditingController;

class RoundOffEditRow final : public QWidget {
    Q_OBJECT
public:
    explicit RoundOffEditRow(std::shared_ptr<BillCardSource> source, QWidget* parent = nullptr);
    ~RoundOffEditRow() override;

    // The bill total of the card; 0 or less hides the row.
    void setTotal(platform::number::Money total);

    // Reads the typed round-off, sets the message and writes into the controller.
    void applyRoundOff();
    void clearMessage();

    // The base the round-off completes: a job sheet's items total with tax plus the
    // transportation less the discounts; a voucher's total (which holds both already).
    [[nodiscard]] platform::number::Money base() const;
    // The round-off that brings `base` to the whole rupee (halves away from zero).
    [[nodiscard]] static platform::number::Money suggestionFor(platform::number::Money base);

    [[nodiscard]] std::optional<QString> error() const { return error_; }
    [[nodiscard]] BillEditLine* line() const { return line_; }
    [[nodiscard]] TextEditingController& text() const { return *text_; }

private:
    void refreshMessage();
    void followController(platform::number::Money amount);

    std::shared_ptr<BillCardSource> source_;
    std::unique_ptr<TextEditingController> text_;
    std::optional<QString> error_;
    platform::number::Money total_{};
    // The round-off this field last wrote into the controller.
    std::optional<platform::number::Money> lastWritten_;
    BillEditLine* line_ = nullptr;
    QWidget* divider_ = nullptr;
    platform::state::Subscription errorWatch_;
    platform::state::Subscription amountWatch_;
};

} // namespace corvane
