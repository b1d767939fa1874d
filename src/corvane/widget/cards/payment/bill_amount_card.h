// The bill summary under the items of a job sheet or a trading voucher: the tax split, the
// transportation, discount and round-off (typed in line), the total bill amount, the amount
// still pending and, for a job sheet opened for editing, every recorded payment with edit and
// delete. It owns no amounts: every figure is read from the bill's controller through
// BillCardSource, and it redraws (at most once per event-loop turn) when any of them changes.
// The three inline editors stay in place across redraws, so typing is never interrupted.
#pragma once

#include "corvane/widget/cards/payment/bill_card_source.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QFrame>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class DiscountEditRow;
class RoundOffEditRow;
class TransportEditRow;

class BillAmountCard final : public QFrame {
    Q_OBJECT
public:
    using OnDeletePayment = std::function<void(const QString& paymentId)>;
    using FormatAmount = std::function<QString(double)>;

    static constexpr QLatin1String kMissingJobsheetId{"Jobsheet ID not found"};

    // One recorded payment line.
    struct PaymentLine {
        // "Advance Payment", "Received Payment" or "Discount Payment".
        QString kind;
        // Numbered from 1 within its kind.
        int number = 0;
        std::optional<qint64> id;
        std::optional<QString> paymentBy;
        std::optional<double> amount;
        std::optional<QString> paymentDate;
    };

    BillAmountCard(std::shared_ptr<BillCardSource> source, std::optional<QString> jobsheetId,
                   OnDeletePayment onDeletePayment, FormatAmount formatAmount,
                   QWidget* parent = nullptr);
    ~BillAmountCard() override;

    // --- Derived at every redraw -------------------------------------------------------------
    // T: the bill total.
    [[nodiscard]] platform::number::Money total() const;
    // D: the typed discount (0 when not a number).
    [[nodiscard]] platform::number::Money typedDiscount() const;
    [[nodiscard]] bool isDetailsMode() const;
    [[nodiscard]] platform::number::Money due() const;
    [[nodiscard]] bool isAdjustable() const;
    [[nodiscard]] bool isEditable() const;
    [[nodiscard]] bool showsTransportation() const;
    [[nodiscard]] bool showsRoundOff() const;
    // The "Total Bill Amount" value.
    [[nodiscard]] platform::number::Money totalBillAmount() const;
    [[nodiscard]] QList<PaymentLine> paymentLines() const;

    // The job sheet the payments belong to: the given id, else the loaded record's, else the
    // controller's current one.
    [[nodiscard]] std::optional<QString> _resolveJobsheetId() const;
    void _showMissingJobsheetId();
    // Opens the payment edit dialog for the line; its save updates the payment and reloads.
    QCoro::Task<> _editPayment(PaymentLine payment);
    // Asks "Delete Discount", then deletes the discount payment and reloads.
    QCoro::Task<> _deleteDiscount(PaymentLine payment);

    // For tests and the gallery: the labels of the visible lines in order, their values, and
    // how many times the card has redrawn.
    [[nodiscard]] QStringList rowLabels() const;
    [[nodiscard]] QString valueOf(const QString& label) const;
    [[nodiscard]] int redrawCount() const { return redrawCount_; }
    [[nodiscard]] TransportEditRow* transportRow() const { return transport_; }
    [[nodiscard]] DiscountEditRow* discountRow() const { return discount_; }
    [[nodiscard]] RoundOffEditRow* roundOffRow() const { return roundOff_; }
    // The edit and delete icons of payment line `index` (in paymentLines order), or null.
    [[nodiscard]] QAbstractButton* editButton(int index) const;
    [[nodiscard]] QAbstractButton* deleteButton(int index) const;

    // Redraws now (the watchers call it once per turn).
    void redraw();

private:
    void watch();
    void scheduleRedraw();
    QWidget* buildTaxSplit();
    QWidget* buildFixedDiscount();
    QWidget* buildTotals();
    QWidget* billRow(const QString& label, platform::number::Money amount, bool bold = false,
                     const QString& prefix = {}, const QColor& valueColor = Qt::black);
    [[nodiscard]] QString money(platform::number::Money amount) const;

    std::shared_ptr<BillCardSource> source_;
    std::optional<QString> jobsheetId_;
    OnDeletePayment onDeletePayment_;
    FormatAmount formatAmount_;

    platform::state::Rx<int> tick_{0};
    bool redrawPending_ = false;
    int redrawCount_ = 0;
    platform::ui::RxRebuilder* taxSplit_ = nullptr;
    TransportEditRow* transport_ = nullptr;
    platform::ui::RxRebuilder* fixedDiscount_ = nullptr;
    DiscountEditRow* discount_ = nullptr;
    RoundOffEditRow* roundOff_ = nullptr;
    platform::ui::RxRebuilder* totals_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace corvane
