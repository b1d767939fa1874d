// "Contact Us" ("/contactus"): the user's relationship manager with call and WhatsApp, the
// service's office helpline, and the contact form sent to the service, with "Send Message"
// fixed at the bottom.
#pragma once

#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/contact_us/controllers/contact_us_controller.h"
#include "platform/ui/controller_page.h"

#include <QPointer>

namespace corvane {

class BorderTextField;
class CountryInitializer;

class ContactUsPage final : public platform::ui::ControllerPage<ContactUsController> {
    Q_OBJECT

public:
    explicit ContactUsPage(QWidget* parent = nullptr);
    ~ContactUsPage() override;

    // The press of "Send Message": the check with its marks and shake, then the send. A press
    // while a send runs does nothing.
    void pressSend();

    [[nodiscard]] NormalButton* sendButton() const { return sendButton_; }
    [[nodiscard]] ShakeWidget* shakeKey() const { return shake_; }
    [[nodiscard]] BorderTextField* field(const QString& label) const;
    [[nodiscard]] BorderMobileTextField* mobileField() const { return mobile_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildManager();
    QWidget* buildHelpline();
    QWidget* buildForm();
    QWidget* buildFeedbackChips();
    BorderTextField* addField(const QString& label, const QString& hint,
                              TextEditingController& text, platform::state::Rx<bool>& error,
                              platform::state::Rx<bool>& valid);
    QCoro::Task<> send();

    std::unique_ptr<CountryInitializer> countries_;
    QList<BorderTextField*> fields_;
    QPointer<BorderMobileTextField> mobile_;
    QPointer<NormalButton> sendButton_;
    QPointer<ShakeWidget> shake_;
    platform::state::Rx<bool> busy_{false};
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
