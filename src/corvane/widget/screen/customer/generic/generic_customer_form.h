// The customer form itself: the customer's fields with the account group and registration
// type, the optional "Inquiry Details" block (inquiries, lead status, follow-up) and the save
// button, which checks the form (shake and scroll to the first marked field on failure) and
// hands the customer's id, the matched customer's id or none to onSubmit.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class GenericCustomerController;
class NormalButton;
class ShakeWidget;

struct GenericCustomerFormOptions {
    QString title{};
    std::optional<QString> customerId{};
    std::shared_ptr<GenericCustomerController> controller{};
    bool showInquirySection = false;
    std::function<void()> onReset{};
    std::function<QCoro::Task<>(std::optional<QString> customerId)> onSubmit{};
    std::function<bool()> canEdit{};
    // When given, what canEdit decides is drawn again whenever it changes (an employee's
    // permission that arrives after the record). Must outlive the form.
    platform::state::Rx<bool>* editRightChanges = nullptr;
    bool isEmbedded = false;
    std::function<void()> onBack{};
};

class GenericCustomerForm final : public QWidget {
    Q_OBJECT

public:
    explicit GenericCustomerForm(GenericCustomerFormOptions options, QWidget* parent = nullptr);
    ~GenericCustomerForm() override;

    [[nodiscard]] ShakeWidget* shakeKey() const;
    [[nodiscard]] NormalButton* saveButton() const;
    // The save button's press: busy at once, check, then onSubmit; one at a time.
    void submit();
    // From the press until the save has ended.
    [[nodiscard]] bool isSubmitting() const { return submitting_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCustomerSection();
    QWidget* buildGroupNameField();
    QWidget* buildRegistrationTypeField();
    QWidget* buildInquiryBlock();
    QCoro::Task<> runSubmit();
    [[nodiscard]] bool canEdit() const;
    void refreshButton();

    GenericCustomerFormOptions options_;
    std::shared_ptr<GenericCustomerController> c_;
    QPointer<ShakeWidget> shakeKey_;
    QPointer<NormalButton> saveButton_;
    // Busy from the press until the save has ended, whatever the controller's own flag says.
    platform::state::Rx<bool> submitting_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
