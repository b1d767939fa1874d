// Ends the signed-in session on the user's request: a confirmation dialog, then "logout" on the
// server, the release of the account's controllers (LogoutCleanup), the removal of the session
// keys and "/login" in place of the whole navigation stack.
//
// The local session always ends once the user has confirmed: when the server refuses, cannot
// be reached or answers with another HTTP status, an error toast says so and the clean-up still
// runs, so that no account stays signed in on a shared device against the user's wish.
//
// Each role's "More" screen registers one (not permanent) and hands showLogoutDialog to its
// "Logout" button.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

class LogoutController final : public platform::state::Controller {
    Q_OBJECT
public:
    // The wait between closing the dialog and starting the logout.
    static constexpr int closeDelayMs = 100;
    // The start of the error toast when the server could not be told.
    static const QString kServerNotTold;

    explicit LogoutController(QObject* parent = nullptr);
    ~LogoutController() override;

    // True while logoutUser runs.
    platform::state::Rx<bool> isLoading{false};

    // Opens the confirmation dialog (not closed by a tap outside); returns at once. Does
    // nothing while another dialog holds the app's dialog lock.
    void showLogoutDialog();

    // Tells the server, then ends the local session whatever the server answered.
    QCoro::Task<> logoutUser();
};

} // namespace corvane
