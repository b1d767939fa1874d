/*
 * Brings the app up in a fixed order: push and crash reporting, the route for unhandled errors,
 * the session store, the hooks between modules, the notification permission, then the root
 * component. The steps that suspend are awaited one by one, so the root component starts with the
 * store registered and the hooks set. Push token work is put on a timer at the end and is not
 * waited for; its first round hands over to the retry chain. A missing service address is reported
 * but does not stop startup.
 */
#include "corvane/app_startup.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/notification_helper.h"
#include "corvane/utils/helper/profile_dialog_helper.h"
#include "corvane/utils/helper/push_token_retry.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/controllers/commission_helper.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/garage_emp_home_hooks.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/screen/profile/controllers/branch_change_helper.h"
#include "corvane/widget/screen/remark/remark_screen_panel.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/config/app_config.h"
#include "platform/config/service_address.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/preferences.h"
#include "platform/services/push_crash_startup.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <QPointer>

#include <exception>

namespace corvane {

namespace {

using platform::services::Services;

void initializePushAndCrashReporting() {
    // Neither a false return nor a std::exception stops startup: each is only logged. Anything
    // else thrown still leaves this function and ends main early.
    try {
        if (!Services::instance().pushCrashStartup().initialize())
            AppLogger::d(QStringLiteral("Push messaging and crash reporting are unavailable"));
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Push messaging and crash reporting did not start: ") +
                     QString::fromUtf8(error.what()));
    }
}

// Opens the session store: the token moves to the secure store when an earlier installation
// left it in the plain one, and the store joins the registry for the code that looks it up
// there. The services own the store; the registry only points at it.
QCoro::Task<> openPreferences() {
    // Awaited before the store is registered, so code that finds the store through the registry
    // never gets it with the move still under way.
    co_await Constants::migrateAccessToken();
    platform::services::Preferences& store = Constants::prefs();
    // The deleter does nothing on purpose: with the default one, dropping the last shared_ptr
    // would delete an object that the services still own.
    platform::state::Registry::instance().put<platform::services::Preferences>(
        std::shared_ptr<platform::services::Preferences>(&store, [](auto*) {}));
}

// The profile-completion dialog reads the login type from the server first.
QCoro::Task<QString> fetchLoginTypeText() {
    // No entity and an entity without a login type both end as an empty string, so the caller
    // cannot tell the two apart.
    auto fetch = LoginTypeHelper::fetchLoginType(false);
    const std::optional<LoginTypeEntity> entity = co_await std::move(fetch);
    co_return entity ? entity->loginType.value_or(QString()) : QString();
}

} // namespace

const QString AppStartup::kNoServiceAddress =
    QStringLiteral("This build has no service address, so nothing can be sent. Build the app "
                   "with VELKORA_API_BASE_URL set to the service's address.");

const QString AppStartup::kPlainHttpServiceAddress =
    QStringLiteral("This build's service address uses plain http, so nothing is sent to it. "
                   "Build the app with VELKORA_API_BASE_URL set to the service's https address.");

namespace {

// No request can reach the service: said in the log and, held for a while, on screen.
void reportNoRequestSent(const QString& logLine, const QString& shown) {
    AppLogger::e(logLine);
    ToastOptions options;
    options.durationMs = AppStartup::kNoServiceAddressToastMs;
    options.forceShow = true;
    ModernToast::showError(shown, nullptr, options);
}

} // namespace

// Returns true when a problem was reported, false when an address is set. The empty address is
// tested first; the refusal check only picks which of the two messages fits, so a refused address
// is reported only if apiBaseUrl() is empty as well.
bool AppStartup::reportMissingServiceAddress() {
    if (!platform::config::AppConfig::apiBaseUrl().isEmpty())
        return false;
    if (platform::config::ServiceAddress::builtApiAddressRefused()) {
        reportNoRequestSent(QStringLiteral("Service address refused: the build setting "
                                           "VELKORA_API_BASE_URL uses plain http to a host that "
                                           "is not this machine, so no request is sent to it."),
                            kPlainHttpServiceAddress);
        return true;
    }
    reportNoRequestSent(QStringLiteral("No service address: the build setting "
                                       "VELKORA_API_BASE_URL is empty, so no request can reach "
                                       "the service. Configure the build with "
                                       "-DVELKORA_API_BASE_URL=<the service's address>."),
                        kNoServiceAddress);
    return true;
}

void AppStartup::routeErrorsToCrashReporting() {
    // The crash reporter is looked up when an error arrives, not when the handler is set. A place
    // "sync" and a message "timeout" are recorded as "sync: timeout". If recording throws a
    // std::exception, the error goes to the log instead, so it is not lost and the handler does
    // not fail in turn.
    platform::async::setUnhandledErrorHandler([](const QString& where, const QString& message) {
        const QString error = where + QStringLiteral(": ") + message;
        try {
            Services::instance().crashReporter().recordError(error, QString(), /*fatal=*/true);
        } catch (const std::exception&) {
            AppLogger::f(QStringLiteral("Unhandled error in ") + error);
        }
    });
}

QCoro::Task<> AppStartup::main(std::function<void()> runRootComponent) {
    WebShortcutHelper::instance().init();
    initializePushAndCrashReporting();
    // Set before the first co_await, so the handler is in place before startup can suspend and let
    // other work run.
    routeErrorsToCrashReporting();
    co_await openPreferences();
    ProfileDialogHelper::setLoginTypeFetcher(fetchLoginTypeText);
    installHooks();
    co_await requestNotificationPermission();
    if (runRootComponent)
        runRootComponent();
    // The result is ignored: with or without an address, the push start below is still scheduled.
    reportMissingServiceAddress();
    initAsync(PushTokenRetry::instance());
}

// These hooks are static, so they hold for the whole process. main sets them before the root
// component runs; a screen opened earlier would find them unset.
void AppStartup::installHooks() {
    // The home's dropdown and selected branches are the change's two holders, its busy flag
    // the change's loading flag.
    GarageEmpHomeHooks::setBranchChange([](GetBranchListBranchs branch,
                                           BranchChangeHelper::BranchHolder& dropdownBranch,
                                           BranchChangeHelper::BranchHolder& selectedBranch,
                                           platform::state::Rx<bool>& busy, const QObject* home) {
        // The argument order changes here: the hook receives dropdown, selected, busy, while
        // changeBranch takes dropdown, busy, selected.
        return BranchChangeHelper::changeBranch(std::move(branch), dropdownBranch, busy,
                                                selectedBranch, home);
    });
    // An employee reassignment carries the commission rows of every item on the job sheet.
    CustomAddUpdateController::setCommissionBuilder(&CommissionHelper::buildCommissionJson);
    // The cards' remark panels show the record's remark thread.
    RemarkPanelFactory::setBuilder(&buildRemarkScreenPanel);
}

void AppStartup::initAsync(PushTokenRetry& retries) {
    // The pointer turns null when the retry object is destroyed, so if that happens during the
    // delay, nothing is started and no dangling reference is used.
    const QPointer<PushTokenRetry> chain(&retries);
    platform::async::Clock::instance().callAfter(kPushStartDelayMs, &retries, [chain] {
        if (chain)
            platform::async::fireAndForget(pushStartup(*chain), chain);
    });
}

QCoro::Task<> AppStartup::pushStartup(PushTokenRetry& retries) {
    // Taken before the first co_await, because `retries` may be destroyed while this coroutine is
    // suspended. After that point use only `chain`, and test it first.
    const QPointer<PushTokenRetry> chain(&retries);
    co_await initializeFirebaseMessaging();
    try {
        // Loaded before ensureFcmToken runs. An unreadable stored token is only logged, so the
        // attempts below still take place.
        Constants::loadFcmToken();
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("The stored push token is unreadable: ") +
                     QString::fromUtf8(error.what()));
    }
    co_await ensureFcmToken(kStartupTokenAttempts);
    if (chain)
        chain->scheduleNext();
}

} // namespace corvane
