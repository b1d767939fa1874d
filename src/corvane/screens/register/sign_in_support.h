// What the sign-in screens share: the text of a caught failure, the role's first route and the
// device's push token for the code check.
#pragma once

#include "platform/state/registry.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>

namespace corvane {

class SignInSupport final {
public:
    SignInSupport() = delete;

    // The text of a caught failure for a log line: "Exception: <message>" for a failed
    // request, the reason of an unreadable answer, "Unknown error" for anything else.
    [[nodiscard]] static QString errorText(const std::exception_ptr& error);

    // What the user is told when a sign-in step fails: the cause in words they can act on
    // where it is known (the system keyring is not there to keep the session), else
    // "An error occurred. Please try again.".
    [[nodiscard]] static QString failureMessage(const std::exception_ptr& error);
    static const QString kGenericFailure;
    static const QString kKeyringUnavailable;

    // The trimmed text, or `fallback` when it is absent or blank.
    [[nodiscard]] static QString trimmedOr(const std::optional<QString>& text,
                                           const QString& fallback);

    // The first screen of a role, the login type compared trimmed and lower-cased (as it is
    // stored): "Shop" and " shop " both lead to "/shop"; empty for any other text.
    [[nodiscard]] static QString firstRouteForLoginType(const QString& loginType);
    // The login type as it is stored: trimmed and lower-cased.
    [[nodiscard]] static QString normalizedLoginType(const QString& loginType);

    // Stores the user id of the account signing in. When it is another account than the one
    // signed in last (another user id, or any sign-in after a session expiry), the previous
    // account's controllers and cached lists go first, as at logout, so that no business sees
    // another's customers or employees. The account is then open in the registry: what its
    // screens register goes with its logout.
    static void startAccount(qint64 userId);

    // The controller of a sign-in screen, registered outside any account: a sign-in that
    // hands one account over to the next must not end the screen that runs it.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> signInController() {
        auto& registry = platform::state::Registry::instance();
        const platform::state::AccountPause pause = registry.pauseAccount();
        return registry.put<T>([] { return std::make_shared<T>(); });
    }

    // Takes the keyboard focus from whatever field has it.
    static void dismissKeyboard();

    // The device's push token for the code check: the stored one, else the push service is
    // asked (up to 5 attempts). Where the platform has no push service nothing is asked or
    // waited for. Never throws.
    static QCoro::Task<std::optional<QString>> deviceToken();
};

} // namespace corvane
