// "Purchase Package": the business sells one of its AMC plans to a customer. The customer is
// picked or entered, the plan chosen (its amount shows, in whole rupees), the payment method
// chosen ("UPI (QR)" with the business's own UPI QR code, "Cash" or "Bank") and the sale
// recorded; the page then closes with true. A refused sale keeps the form as filled and says
// why in a toast.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QPushButton;

namespace corvane {

class AmcController;
class BorderTextField;
class NormalButton;
class PurchaseAmcController;
class ShakeWidget;

class PurchaseAmcForm final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRouteName = QStringLiteral("PurchaseAmcForm");

    explicit PurchaseAmcForm(QWidget* parent = nullptr);
    ~PurchaseAmcForm() override;

    [[nodiscard]] const std::shared_ptr<PurchaseAmcController>& controller() const {
        return controller_;
    }
    [[nodiscard]] const std::shared_ptr<AmcController>& packageController() const {
        return packages_;
    }
    [[nodiscard]] BorderTextField* packageField() const { return packageField_; }
    [[nodiscard]] NormalButton* submitButton() const { return submitButton_; }
    [[nodiscard]] ShakeWidget* submitShake() const { return shake_; }
    // The payment method tile of `method`.
    [[nodiscard]] QPushButton* methodTile(const QString& method) const;

    // The sale (a second press while one runs does nothing).
    void pressSubmit();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildPackage();
    QWidget* buildAmount();
    QWidget* buildMethods();
    QWidget* buildMethodDisplay();
    void refreshPackages();
    void updateBusy();
    QCoro::Task<> submit();

    std::shared_ptr<PurchaseAmcController> controller_;
    std::shared_ptr<AmcController> packages_;
    BorderTextField* packageField_ = nullptr;
    NormalButton* submitButton_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    QList<QPushButton*> tiles_;
    platform::state::Rx<bool> busy_{false};
    bool pressed_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
