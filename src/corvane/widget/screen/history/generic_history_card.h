// One repair of a history panel: date, meter reading and amount side by side, the next
// service reminder under them and, when the repair has an invoice, "View Invoice"; the whole
// card then opens the invoice when clicked. A card without an invoice ignores clicks.
#pragma once

#include <QFrame>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;

namespace corvane {

class GenericHistoryCard final : public QFrame {
    Q_OBJECT
public:
    struct Data {
        std::optional<QString> date{};
        std::optional<QString> reading{};
        std::optional<double> amount{};
        std::optional<QString> dueDays{};
        std::optional<qint64> nextReminderKm{};
        std::optional<QString> invoiceUrl{};
    };

    // `onOpenInvoice` runs on a click when the repair has an invoice.
    GenericHistoryCard(Data data, std::function<void()> onOpenInvoice, QWidget* parent = nullptr);

    // "₹" and the amount without a trailing ".0"; "₹0" without an amount.
    [[nodiscard]] static QString amountText(const std::optional<double>& amount);
    // "Due Days: 5 - KM: 12000", either part alone, or empty.
    [[nodiscard]] static QString reminderLine(const std::optional<QString>& dueDays,
                                              const std::optional<qint64>& nextReminderKm);

    [[nodiscard]] bool hasInvoice() const;
    // Null without an invoice.
    [[nodiscard]] QPushButton* viewInvoiceButton() const { return viewInvoice_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void open();

    Data data_;
    std::function<void()> onOpenInvoice_;
    QPushButton* viewInvoice_ = nullptr;
};

} // namespace corvane
