// The e-mail step of sign-up: a user name and an e-mail address, their checks, and "step2",
// which has the server send a code by e-mail and opens the e-mail code screen.
#pragma once

#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

class EmailController final : public platform::state::Controller {
    Q_OBJECT
public:
    static constexpr int minUsernameLength = 2;
    static constexpr int maxFieldLength = 100;

    EmailController();
    ~EmailController() override;

    TextEditingController usernameController;
    TextEditingController emailController;
    platform::state::Rx<bool> usernameError{false};
    platform::state::Rx<bool> emailError{false};
    platform::state::Rx<bool> usernameValid{false};
    platform::state::Rx<bool> emailValid{false};
    // The registration step fetch at start, or "step2", is running.
    platform::state::Rx<bool> isLoading{false};

    // "^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$" on the text as given.
    [[nodiscard]] static bool isValidEmail(const QString& text);

    // Fetches the registration step (the screen's start), keeping isLoading up meanwhile.
    QCoro::Task<> fetchStep();

    // Typing: clears the field's error and shows whether it is valid now.
    void onUsernameChanged();
    void onEmailChanged();

    void validateUsername();
    void validateEmail();
    // Takes the keyboard focus away and checks both fields.
    bool validateFields();

    // Posts "step2" and on success opens the e-mail code screen with both texts as typed. Does
    // nothing while isLoading is up (a second press while the code is being sent).
    QCoro::Task<> sendOtpEmail();

    // Every error and valid flag false; the texts stay.
    void clearAllFields();
    void resetErrorStates();

protected:
    void onInit() override;
};

} // namespace corvane
