// The phone number step of sign-in: the number and its country, their check, and "step1",
// which has the server send a code by SMS and opens the code screen.
#pragma once

#include "corvane/utils/country_list.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class ReferralController;

class LoginController final : public platform::state::Controller {
    Q_OBJECT
public:
    using CountryRx = platform::state::Rx<std::optional<CountryInfo>>;

    LoginController();
    ~LoginController() override;

    // Holds the referrer's code (from a referral link) that "step1" sends along; the one
    // registered already, else one registered now.
    std::shared_ptr<ReferralController> referralController;

    TextEditingController mobileController;
    // India once the screen has set it up; its calling code keys the number rules.
    CountryRx selectedCountry;
    platform::state::Rx<bool> mobileError{false};
    platform::state::Rx<bool> mobileValid{false};
    platform::state::Rx<QString> mobileErrorText;
    // "step1" is running.
    platform::state::Rx<bool> isLoading{false};

    // Checks the trimmed number against the country's rules and shows the result.
    void validateMobile();
    // A keystroke in the number field: the valid look follows every keystroke, and an error
    // that is shown follows it too; a new error waits until the field is left or the number
    // is sent, so the screen does not jump at the first digit.
    void onMobileTyped();
    // The number field lost the focus: a number typed is checked and its error shown. An empty
    // field waits for the send.
    void onMobileFieldLeft();
    // Takes the keyboard focus away, checks the number; true when it passes.
    bool validateFields();
    [[nodiscard]] std::optional<int> getExpectedMobileLength() const;
    // The calling code of the selected country ("+91"), empty without one.
    [[nodiscard]] QString callingCode() const;

    // Posts "step1"; on success stores the user and opens the code screen. `context` is the
    // screen asking: when it is gone by the time the answer comes, nothing is shown, stored or
    // opened (null: the navigator's current screen). A second call while one runs does nothing.
    QCoro::Task<> login(QWidget* context);
    // Stores "user_id" and then is_logged_in = true.
    void saveAccessToken(qint64 userId);
    void resetErrorStates();
    // The same as resetErrorStates: the typed number stays.
    void clearAllFields();
};

} // namespace corvane
