// Asks a signed-in user whose profile is incomplete to complete it: a dialog that cannot be
// dismissed by a tap outside, whose one button opens the profile screen of the user's role
// with its missing fields shown at once.
#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QObject;

namespace corvane {

class ProfileDialogHelper final {
public:
    struct Target {
        QString title;
        QString route;
    };

    // The title and target route for a login type (lower case).
    [[nodiscard]] static Target targetFor(const QString& loginType);

    // Fetches the login type from the server ("login_type"); an empty text, or an error, falls
    // back to the stored "selectedLoginType". Unset, only the stored type is used.
    using LoginTypeFetcher = std::function<QCoro::Task<QString>()>;
    static void setLoginTypeFetcher(LoginTypeFetcher fetcher);

    // Does nothing while `suppressed()` says so (unset: never suppressed), or on "/login" or
    // "/"; else shows the dialog (through the app-wide dialog lock) and returns when it closes.
    // The dialog is asked for `owner` (the home controller; null: no one in particular): once
    // it has gone, or it was suppressed or the app is on "/login" or "/" by the time the login
    // type is known, nothing opens.
    using SuppressedCheck = std::function<bool()>;
    static QCoro::Task<> showProfileCompletionDialog(SuppressedCheck suppressed,
                                                     const QObject* owner = nullptr);

    // The wait between closing the dialog and opening the profile screen.
    static constexpr int navigationDelayMs = 100;
};

} // namespace corvane
