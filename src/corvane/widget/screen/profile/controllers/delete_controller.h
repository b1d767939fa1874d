// Deletes the signed-in user's own account ("deletemyaccount", identified by the bearer token
// alone). On success the device is signed out completely: the session keys go, every controller
// holding the account's data is released (as a logout releases them), a toast confirms and
// "/login" replaces the whole navigation stack. A refusal, an HTTP error or a failed request
// shows an error toast and leaves the sign-in and all data as they were.
//
// The profile screen registers it (the first registration wins) and opens the confirmation:
//
//     auto deletion = platform::state::Registry::instance().put<corvane::DeleteController>(
//         [] { return std::make_shared<corvane::DeleteController>(); });
//     deletion->showDeleteAccountDialog();
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

class DeleteController final : public platform::state::Controller {
    Q_OBJECT
public:
    static inline const QString kEndpoint = QStringLiteral("deletemyaccount");
    static inline const QString kDialogTitle = QStringLiteral("Delete Account");
    static inline const QString kDialogMessage =
        QStringLiteral("Once you delete your account, all your data and activity will be "
                       "permanently removed. Are you sure you want to continue?");
    static inline const QString kDeletedText = QStringLiteral("Account deleted successfully");
    static inline const QString kUnknownError = QStringLiteral("Unknown error");

    explicit DeleteController(QObject* parent = nullptr);
    ~DeleteController() override;

    // On from the start of deleteUser until its answer is handled.
    platform::state::Rx<bool> isDeleting{false};

    // The confirmation ("Cancel" / "Delete"), not closed by a click outside it. "Delete" closes
    // it and starts deleteUser without waiting. Nothing opens while a deletion runs or while
    // another dialog holds the app's dialog lock.
    void showDeleteAccountDialog();

    // Asks the server to delete the account and handles its answer. A call while one runs
    // returns at once.
    QCoro::Task<> deleteUser();
};

} // namespace corvane
