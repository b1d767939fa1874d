// One row of the customer's delivery report: the vehicle, product or service, the business, the
// bill amount to the paisa, the date, the next service, for vehicles the due days and the meter
// reading, and the call, WhatsApp and bill PDF actions, each of which never runs twice at once.
// A click elsewhere on the card runs its tap action.
#pragma once

#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "platform/number/money.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QToolButton;

namespace corvane {

class OrderReportCard final : public QWidget {
    Q_OBJECT

public:
    using Row = GarageShopEmployeeReportData;

    OrderReportCard(Row data, std::function<void()> onTap, QWidget* parent = nullptr);
    ~OrderReportCard() override;

    // --- Row rules ---
    // The kind of business: the profile's core business when one is registered and set, else
    // the row's service name (trimmed); nothing when neither.
    [[nodiscard]] static std::optional<QString> coreBusinessKey(const Row& row);
    [[nodiscard]] static bool isVehicleRow(const Row& row, const std::optional<QString>& key);
    // The title; "No Vehicle Number" when it comes out empty.
    [[nodiscard]] static QString title(const Row& row, const std::optional<QString>& key);
    // Name, model and brand joined by " - ", or "No Vehicle Info".
    [[nodiscard]] static QString nameLine(const Row& row, const std::optional<QString>& key);
    // `bill_amount` when present, else the sum of the service and product prices (no
    // quantities), each price taken into paise from its decimal value.
    [[nodiscard]] static platform::number::Money amount(const Row& row);
    // "₹" and the amount with its paise, without a trailing ".0".
    [[nodiscard]] static QString amountText(const Row& row);
    [[nodiscard]] static QString nextService(const Row& row);
    [[nodiscard]] static QString dateText(const Row& row);
    [[nodiscard]] static QString businessName(const Row& row);
    // Whole 24-hour periods from `date` to `now`, towards zero; negative for a future date; 0
    // when missing or unreadable. Reads ISO dates and date-times and "dd-MM-yyyy hh:mm AM".
    [[nodiscard]] static qint64 dueDays(const std::optional<QString>& date, const QDateTime& now);

    [[nodiscard]] QToolButton* callButton() const { return call_; }
    [[nodiscard]] QToolButton* whatsAppButton() const { return whatsApp_; }
    [[nodiscard]] QToolButton* pdfButton() const { return pdf_; }
    [[nodiscard]] bool isCallLoading() const { return isCallLoading_; }
    [[nodiscard]] bool isWhatsAppLoading() const { return isWhatsAppLoading_; }
    [[nodiscard]] bool isPdfLoading() const { return isPdfLoading_; }

    // The actions; each does nothing while it already runs.
    QCoro::Task<> makeCall();
    QCoro::Task<> openWhatsApp();
    QCoro::Task<> openPdf();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* buildActions();
    void updateButtons();

    Row data_;
    std::function<void()> onTap_;
    bool isCallLoading_ = false;
    bool isWhatsAppLoading_ = false;
    bool isPdfLoading_ = false;
    QToolButton* call_ = nullptr;
    QToolButton* whatsApp_ = nullptr;
    QToolButton* pdf_ = nullptr;
};

} // namespace corvane
