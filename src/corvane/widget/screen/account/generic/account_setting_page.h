// The "Account Setting" page: the business's two accounting switches, GST on vouchers (the GST
// and sub-GST settings together) and the cheque / DD fields of cash and bank vouchers. It
// fetches them afresh when it opens and sends a change at once; the shared settings controller
// holds the new value before the request, so every open voucher screen follows, and a refused
// change is put back.
#pragma once

#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

class QScrollArea;
class QStackedWidget;

namespace corvane {

class AccountSettingController;
class CustomSwitch;
class KeyboardFocusHelper;
class ScrollToLoadSpinner;
class SmoothScrollWrapper;

class AccountSettingPage final : public QWidget {
    Q_OBJECT

public:
    explicit AccountSettingPage(QWidget* parent = nullptr);
    ~AccountSettingPage() override;

    // The row actions (a click on a row, or Enter, keypad Enter or Space on a focused row):
    // nothing while an update is being sent.
    void toggleGst();
    void toggleChequeNumber();

    [[nodiscard]] AccountSettingController& controller() const { return *controller_; }
    [[nodiscard]] CustomSwitch* gstSwitch() const { return gstSwitch_; }
    [[nodiscard]] CustomSwitch* chequeSwitch() const { return chequeSwitch_; }
    [[nodiscard]] KeyboardFocusHelper* gstRow() const { return gstRow_; }
    [[nodiscard]] KeyboardFocusHelper* chequeRow() const { return chequeRow_; }
    [[nodiscard]] bool showsSpinner() const;

private:
    QWidget* buildContent();
    QWidget* buildCard(const QString& icon, const QString& title, const QString& description,
                       QWidget* row);
    KeyboardFocusHelper* buildRow(const QString& title, const QString& description,
                                  CustomSwitch* toggle, std::function<void()> onTap);
    void setGst(int value);
    void setChequeNumber(bool on);
    // Sends the change; on a refusal runs `restore` (the values from before the change).
    QCoro::Task<> send(boost::json::object changes, std::function<void()> restore);

    std::shared_ptr<AccountSettingController> controller_;
    QStackedWidget* body_ = nullptr;
    ScrollToLoadSpinner* spinner_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    // Ends before the scroll area it watches (members go before the children).
    std::unique_ptr<SmoothScrollWrapper> smoothScroll_;
    CustomSwitch* gstSwitch_ = nullptr;
    CustomSwitch* chequeSwitch_ = nullptr;
    KeyboardFocusHelper* gstRow_ = nullptr;
    KeyboardFocusHelper* chequeRow_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
