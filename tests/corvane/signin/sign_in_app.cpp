/*
 * Builds the sign-in app on fake services for one test and takes it down again. Construction
 * resets helper state, then puts the navigator's host and an overlay host into the window; toasts
 * are read back through that overlay host. Waiting spins the Qt event loop on the calling thread
 * instead of sleeping, so timers and posted events keep running meanwhile. The free functions at
 * the end build JSON for the fake server.
 */
#include "sign_in_app.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/core/constants.h"
#include "corvane/pages/app_pages.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/screens/register/sms_consent_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <boost/json/serialize.hpp>

namespace signintest {

// Members are built in the header's order: clock and server come before scopedClock_ and config_,
// which take them as arguments, so that order must be kept.
SignInApp::SignInApp()
    : fakes(platform::services::Services::installFakes())
    , scopedClock_(clock)
    , config_(server.baseUrl(), server.baseUrl()) {
    // These helpers hold static state that outlives a SignInApp; a value left by an earlier test
    // would otherwise still apply here.
    corvane::ApiHelper::resetSessionExpiryState();
    corvane::DeviceInfoHelper::clearCache();
    corvane::Constants::fcmToken.clear();
    corvane::SmsConsentHelper::setRetriever({});
    corvane::ModernToast::setErrorSuppression({});
    // A desktop without push messages, as the real one, whose keychain answers later.
    fakes.pushMessaging->setAvailable(false);
    fakes.secureStore->setAnswersLater(true);

    navigator.setRoutes(corvane::AppPages::routes());
    navigator.makeCurrent();
    window.setCentralWidget(navigator.host());
    overlays_ = platform::ui::OverlayHost::install(&window);
    window.resize(420, 760);
    window.show();
}

SignInApp::~SignInApp() {
    corvane::SmsConsentHelper::cleanupSmsListeners();
    platform::state::Registry::instance().removeAll();
    // The pages go while window and services still exist. The loop also ends when back() returns
    // false, so a page that can't be left doesn't hang the teardown.
    while (navigator.depth() > 0 && navigator.back()) {
    }
    // Takes the host out of the window's ownership, so that the window's destructor doesn't delete
    // it.
    window.takeCentralWidget();
    settle();
    platform::services::Services::instance().reset();
}

QString SignInApp::toastText() const {
    platform::ui::ToastBar* bar = overlays_ ? overlays_->toast() : nullptr;
    return bar ? bar->text() : QString();
}

bool SignInApp::toastIsError() const {
    platform::ui::ToastBar* bar = overlays_ ? overlays_->toast() : nullptr;
    return bar != nullptr && bar->spec().icon == QStringLiteral("error");
}

void SignInApp::dismissToast() {
    if (overlays_)
        overlays_->dismissToast();
}

bool SignInApp::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    // Every event wakes the loop, the deadline's too.
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Asked once more, so a condition met in the same pass as the deadline still counts as
    // success.
    return done();
}

bool SignInApp::waitFor(platform::state::Rx<bool>& flag, bool value, int timeoutMs) {
    return waitUntil([&flag, value] { return flag.get() == value; }, timeoutMs);
}

void SignInApp::settle() {
    // An event handled in one round can post another or schedule a delete, hence several rounds;
    // the fixed number keeps endless posting from blocking the test.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QByteArray q(const char* text) {
    QByteArray json(text);
    // Every apostrophe is replaced, so a value can't contain one itself.
    json.replace('\'', '"');
    return json;
}

QByteArray verifyPhoneAnswer(int registerStep, const QString& loginType, const QString& message) {
    boost::json::object user;
    user["id"] = 77;
    user["userToken"] = "tok-77";
    user["verify_sms"] = 1;
    // Step 1 gives 0 here, steps 2 and 3 give 1.
    user["verify_email"] = registerStep >= 2 ? 1 : 0;
    user["category_id"] = 3;
    user["countryCode"] = "+91";
    boost::json::object root;
    root["status"] = 1;
    root["message"] = message.toStdString();
    root["email_verifyed"] = 0;
    root["register_step"] = registerStep;
    root["login_type"] = loginType.toStdString();
    root["user_data"] = user;
    return QByteArray::fromStdString(boost::json::serialize(root));
}

} // namespace signintest
