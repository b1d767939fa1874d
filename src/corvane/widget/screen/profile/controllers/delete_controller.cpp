#include "corvane/widget/screen/profile/controllers/delete_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/screen/account/models/delete_account_entity.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"

#include <QPointer>

#include <optional>

namespace corvane {

namespace {

const QString kLogPrefix = QStringLiteral("Error fetching Delete: ");

// The device side of a deletion the server confirmed. Touches no controller member: the
// controller may be released by the clean-up itself, and an answer that arrives after the
// screen closed must still sign the device out.
QCoro::Task<> signOutDeletedAccount(QString message) {
    auto removing = Constants::removeAccessToken();
    co_await std::move(removing);
    auto& store = Constants::prefs();
    store.setBool(Constants::kIsLoggedIn, false);
    for (const QLatin1String key :
         {Constants::kUserId, Constants::kSelectedLoginType, Constants::kSelectedCategoryId,
          Constants::kSelectedSubCategoryId, Constants::kVerifySms, Constants::kVerifyEmail,
          Constants::kUsername, Constants::kEmail, Constants::kPhoneNumber,
          Constants::kCountryCode})
        store.remove(key);

    auto& registry = platform::state::Registry::instance();
    LogoutCleanup::runStep(registry, LogoutCleanup::Step::CustomList,
                           QStringLiteral("Error clearing CustomListController on logout: "));
    for (const LogoutCleanup::Step step :
         {LogoutCleanup::Step::GenericCustomer, LogoutCleanup::Step::GenericVehicle,
          LogoutCleanup::Step::GenericEntry, LogoutCleanup::Step::QuickEntry})
        LogoutCleanup::runStep(registry, step, LogoutCleanup::failureText(step));
    // Nothing of the deleted account stays in memory for the next sign-in: the loaded profile,
    // the branches and every other controller of the account go as at a logout.
    LogoutCleanup::run(registry);

    ModernToast::showSuccess(message.isEmpty() ? DeleteController::kDeletedText : message);
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr || navigator->replaceAllNamed(QStringLiteral("/login")) == nullptr)
        AppLogger::e(QStringLiteral("Could not open the sign-in screen after the deletion"));
}

} // namespace

DeleteController::DeleteController(QObject* parent)
    : platform::state::Controller(parent) {}

DeleteController::~DeleteController() = default;

void DeleteController::showDeleteAccountDialog() {
    if (isDeleting.get())
        return;
    const QPointer<DeleteController> self(this);
    CustomLogoutDialog::Params params;
    params.title = kDialogTitle;
    params.message = kDialogMessage;
    params.icon = QStringLiteral("delete_forever");
    params.color = detail::argb(Shades::materialRed);
    params.confirmText = QStringLiteral("Delete");
    params.cancelText = QStringLiteral("Cancel");
    params.showCancel = true;
    params.onConfirm = [self] {
        AppNavigation::back();
        if (self)
            platform::async::fireAndForget(self->deleteUser(), self.data());
    };
    auto* dialog = new CustomLogoutDialog(std::move(params));
    dialog->setObjectName(QStringLiteral("deleteAccountDialog"));
    platform::async::fireAndForget(AppDialogHelper::getDialog(dialog, false, this), this);
}

QCoro::Task<> DeleteController::deleteUser() {
    if (isDeleting.get())
        co_return;
    isDeleting.set(true);
    const QPointer<DeleteController> self(this);
    // No owner: the answer is handled even when the screen that asked has closed meanwhile.
    auto sending = ControllerRequest::post(nullptr, kEndpoint, {});
    const ApiResult result = co_await std::move(sending);
    // The session ended meanwhile (expiry): the sign-in screen shows; nothing is said there.
    if (result.ownerGone()) {
        if (self)
            self->isDeleting.set(false);
        co_return;
    }

    std::optional<DeleteAccountEntity> answer;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kLogPrefix);
    } else if (!result.isHttpOk()) {
        AppLogger::e(kLogPrefix + QStringLiteral("HTTP status %1").arg(result.httpStatus()));
    } else {
        answer = ControllerRequest::read(result, kLogPrefix, &DeleteAccountEntity::fromJson);
    }

    if (!answer) {
        ModernToast::showError(kUnknownError);
    } else if (answer->success.value_or(false)) {
        auto signingOut = signOutDeletedAccount(answer->message.value_or(QString()));
        co_await std::move(signingOut);
    } else {
        const QString message = answer->message.value_or(QString());
        ModernToast::showError(message.isEmpty() ? kUnknownError : message);
    }
    if (self)
        self->isDeleting.set(false);
}

} // namespace corvane
