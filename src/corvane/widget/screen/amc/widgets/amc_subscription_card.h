// A sold AMC subscription as a card of the revenue report: the plan's name, how many services it
// covers, the customer (else the selling shop), the days left, the price, the status badge and
// the invoice PDF button; the covered services with their uses left behind "View Details" /
// "Hide Details". A click elsewhere on the card runs its tap action.
//
// Not the selection sheet's card of the same name (a subscription a job card may draw on).
#pragma once

#include "corvane/widget/screen/amc/models/amc_subscription_list_packages.h"

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace corvane::amc {

class AmcSubscriptionCard final : public QFrame {
    Q_OBJECT
public:
    // Writes the whole-rupee amount (the report passes the plain number).
    using PriceFormat = std::function<QString(qint64)>;

    AmcSubscriptionCard(AmcSubscriptionListPackages subscription, PriceFormat formatPrice,
                        std::function<void()> onTap, std::function<void()> onViewInvoice,
                        QWidget* parent = nullptr);
    ~AmcSubscriptionCard() override;

    [[nodiscard]] const AmcSubscriptionListPackages& subscription() const { return subscription_; }
    [[nodiscard]] bool isExpanded() const { return expanded_; }
    // The details toggle; null without services.
    [[nodiscard]] QPushButton* detailsButton() const { return detailsButton_; }
    // The invoice PDF button; null without an invoice address.
    [[nodiscard]] QPushButton* invoiceButton() const { return invoiceButton_; }
    void setExpanded(bool expanded);

    // The days text: "n days left", "Expires today" (0 or missing) or "Expired".
    [[nodiscard]] static QString daysText(const std::optional<qint64>& days);
    // The status as shown: first letter capital, the rest small ("Unknown" when missing).
    [[nodiscard]] static QString statusText(const std::optional<QString>& status);
    // The colour role of a status: "@materialGreen700" (active), "@fieldError" (inactive,
    // expired), "@materialOrange700" (draft, pending), else "@mutedText".
    [[nodiscard]] static QString statusRole(const std::optional<QString>& status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AmcSubscriptionListPackages subscription_;
    std::function<void()> onTap_;
    bool expanded_ = false;
    QPushButton* detailsButton_ = nullptr;
    QPushButton* invoiceButton_ = nullptr;
    QWidget* details_ = nullptr;
};

} // namespace corvane::amc
