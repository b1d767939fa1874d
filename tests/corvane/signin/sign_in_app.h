// The app as the sign-in tests drive it: fake platform services, a fake clock, the loopback API
// double, and a main window whose navigator holds the app's route table and whose overlay host
// shows the toasts.
#pragma once

#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/rx.h"
#include "support/fake_api_server.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform::ui {
class OverlayHost;
}

namespace signintest {

class SignInApp final {
public:
    SignInApp();
    ~SignInApp();
    SignInApp(const SignInApp&) = delete;
    SignInApp& operator=(const SignInApp&) = delete;

    platform::services::FakeServices fakes;
    platform::async::FakeClock clock;
    testsupport::FakeApiServer server;
    QMainWindow window;
    platform::nav::Navigator navigator;

    // The text of the toast shown now; empty when none.
    [[nodiscard]] QString toastText() const;
    // True for an error toast, false for any other or none.
    [[nodiscard]] bool toastIsError() const;
    void dismissToast();

    [[nodiscard]] QStringList stack() const { return navigator.stackNames(); }
    template <typename T>
    [[nodiscard]] T* page() const {
        return qobject_cast<T*>(navigator.currentPage());
    }

    // Runs the event loop until `done` holds (checked whenever one of the loop's events has
    // run), at most `timeoutMs`; false on time-out.
    bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // Runs the event loop until `flag` reads `value`.
    bool waitFor(platform::state::Rx<bool>& flag, bool value, int timeoutMs = 5000);
    // Lets posted events, deferred deletes and next-turn work run.
    static void settle();

private:
    platform::async::ScopedClock scopedClock_;
    platform::config::AppConfig::ScopedOverride config_;
    platform::ui::OverlayHost* overlays_ = nullptr;
};

// A JSON text written with ' for " (so that fixtures need neither escapes nor raw strings).
[[nodiscard]] QByteArray q(const char* text);

// The JSON text of a "verifyphone" answer with a user record.
[[nodiscard]] QByteArray verifyPhoneAnswer(int registerStep, const QString& loginType,
                                           const QString& message = QStringLiteral("Verified"));

} // namespace signintest
