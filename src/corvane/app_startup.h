// The start-up sequence of the app, run once by the host program after it registered the
// platform services: each step ends before the next begins.
//
//     fireAndForget(AppStartup::main([&] { root = new MyApp(&window, install); }));
//
// 1. (the host made the application object)  2. the keyboard-shortcut registry  3. push
// messaging and crash reporting  4-5. errors that escape every screen go to crash reporting as
// fatal  6. the session store (a token left in the plain store moves to the secure one; the
// store is registered)  7. notification permission  8. the root component  9. (locale data is
// built in)  10. 300 ms later, in the background: push messaging and the device's push token,
// with its retry chain. A build without a service address says so once, after step 8.
#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace corvane {

class PushTokenRetry;

class AppStartup final {
public:
    AppStartup() = delete;

    static constexpr int kPushStartDelayMs = 300;
    static constexpr int kStartupTokenAttempts = 5;
    // The missing service address stays on screen long enough to be read.
    static constexpr int kNoServiceAddressToastMs = 10000;

    // The whole sequence; runRootComponent builds the root component (step 8).
    static QCoro::Task<> main(std::function<void()> runRootComponent);

    // Step 10: schedules pushStartup once, kPushStartDelayMs from now, and returns at once.
    static void initAsync(PushTokenRetry& retries);
    // Messaging set-up, the cached token, the token with five attempts, then the retry chain.
    // Never throws.
    static QCoro::Task<> pushStartup(PushTokenRetry& retries);

    // Installs the app-wide hooks of the lower layers: the business home's branch change and
    // the commission rows of an employee assignment.
    static void installHooks();

    // Sends errors that no caller could take to crash reporting, as fatal errors.
    static void routeErrorsToCrashReporting();

    // The toast shown when the build has no service address.
    static const QString kNoServiceAddress;
    // What the user is told when the build's service address uses plain http to another host.
    static const QString kPlainHttpServiceAddress;
    // When the build was made without a service address (VELKORA_API_BASE_URL), no request
    // can reach the service: says so in the log and in a toast naming the setting, and
    // returns true. Says nothing and returns false when the address is set.
    static bool reportMissingServiceAddress();
};

} // namespace corvane
