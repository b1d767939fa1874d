#include "corvane/core/constants.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "platform/async/shared_operation.h"
#include "platform/services/preferences.h"
#include "platform/services/secure_store.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"

#include <QScopeGuard>

namespace corvane {

namespace {

platform::services::SecureStore& secureStore() {
    return platform::services::Services::instance().secureStore();
}

// Concurrent token operations share one move instead of racing each other.
// The signed-in account's own choices and links: the next account to sign in on this device
// must start without them (another business's branch or profile id would address its data).
void removeAccountKeys() {
    auto& store = Constants::prefs();
    for (const QLatin1String key :
         {Constants::kSelectedBranchId, Constants::kBussinessProfileId, Constants::kReferralLink,
          Constants::kSavedReferralCode, Constants::kIsSwitchCustomer,
          Constants::kSelectedBusinessMode, Constants::kRegistrationStep})
        store.remove(key);
    Constants::isSwitchCustomer = false;
}

platform::async::SharedOperation<void>& migration() {
    static platform::async::SharedOperation<void> operation;
    return operation;
}

QCoro::Task<> moveTokenToSecureStore() {
    auto& plain = Constants::prefs();
    const std::optional<platform::services::PreferenceValue> stored =
        plain.value(Constants::kAccessToken);
    if (!stored)
        co_return;
    const QString* token = std::get_if<QString>(&*stored);
    if (!token) {
        // A token of another kind was never usable; keeping it would only fail every read.
        AppLogger::w(QStringLiteral("Discarding an access token of the wrong kind in preferences"));
        plain.remove(Constants::kAccessToken);
        co_return;
    }
    if (!token->isEmpty())
        co_await secureStore().write(Constants::kAccessToken, *token);
    plain.remove(Constants::kAccessToken);
}

} // namespace

QString Constants::fcmToken;
bool Constants::isSwitchCustomer = false;
qint64 Constants::maxEmployeeJobSheetCreate = 0;

platform::services::Preferences& Constants::prefs() {
    return platform::services::Services::instance().preferences();
}

platform::services::Preferences& prefs() {
    return Constants::prefs();
}

void Constants::saveFcmToken(const QString& token) {
    fcmToken = token;
    prefs().setString(kFcmToken, token);
}

void Constants::loadFcmToken() {
    fcmToken = prefs().getString(kFcmToken).value_or(QString());
}

void Constants::saveSwitchCustomer(bool value) {
    isSwitchCustomer = value;
    prefs().setBool(kIsSwitchCustomer, value);
}

void Constants::loadSwitchCustomer() {
    isSwitchCustomer = prefs().getBool(kIsSwitchCustomer).value_or(false);
}

void Constants::saveMaxEmployeeJobSheetCreate(qint64 value) {
    maxEmployeeJobSheetCreate = value;
    prefs().setInt(kMaxEmployeeJobSheetCreate, value);
}

void Constants::loadMaxEmployeeJobSheetCreate() {
    maxEmployeeJobSheetCreate = prefs().getInt(kMaxEmployeeJobSheetCreate).value_or(0);
}

void Constants::loadAllSiteSettings() {
    loadMaxEmployeeJobSheetCreate();
}

void Constants::saveSelectedBusinessMode(const QString& mode) {
    if (mode.isEmpty())
        prefs().remove(kSelectedBusinessMode);
    else
        prefs().setString(kSelectedBusinessMode, mode.toLower());
}

std::optional<QString> Constants::getSelectedBusinessMode() {
    return prefs().getString(kSelectedBusinessMode);
}

QCoro::Task<> Constants::migrateAccessToken() {
    try {
        if (!prefs().containsKey(kAccessToken))
            co_return;
        co_await migration().run([] { return moveTokenToSecureStore(); });
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error moving the access token to the secure store: ") +
                     QString::fromUtf8(error.what()));
    }
}

QCoro::Task<QString> Constants::readAccessToken() {
    co_await migrateAccessToken();
    const std::optional<QString> token = co_await secureStore().read(kAccessToken);
    co_return token.value_or(QString());
}

QCoro::Task<> Constants::writeAccessToken(QString token) {
    // The session's copy goes before and after: no read that overlaps the write is kept.
    Session::forgetAccessToken();
    const auto forget = qScopeGuard([] { Session::forgetAccessToken(); });
    co_await migrateAccessToken();
    co_await secureStore().write(kAccessToken, token);
    // A token that could not be moved earlier must not come back over the new one.
    if (prefs().containsKey(kAccessToken))
        prefs().remove(kAccessToken);
}

QCoro::Task<> Constants::removeAccessToken() {
    Session::forgetAccessToken();
    const auto forget = qScopeGuard([] { Session::forgetAccessToken(); });
    co_await migrateAccessToken();
    // A token that could not be moved earlier must not outlive the session either.
    if (prefs().containsKey(kAccessToken))
        prefs().remove(kAccessToken);
    co_await secureStore().remove(kAccessToken);
}

QCoro::Task<> Constants::clearSessionExpiryKeys() {
    co_await removeAccessToken();
    prefs().setBool(kIsLoggedIn, false);
    prefs().remove(kSelectedLoginType);
    prefs().remove(kSelectedCategoryId);
    removeAccountKeys();
}

QCoro::Task<> Constants::clearLogoutKeys() {
    co_await removeAccessToken();
    auto& store = prefs();
    store.setBool(kIsLoggedIn, false);
    for (const QLatin1String key :
         {kUserId, kSelectedLoginType, kSelectedCategoryId, kSelectedSubCategoryId, kVerifySms,
          kVerifyEmail, kUsername, kEmail, kPhoneNumber, kCountryCode})
        store.remove(key);
    removeAccountKeys();
}

} // namespace corvane
