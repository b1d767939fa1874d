// The app as its program runs it, signed in, inside a benchmark's process: the program's window
// and start-up, with the session a sign-in leaves (the preferences of a signed-in user and the
// token in an in-memory secure store), against the stand-in of the service in the same process.
// And what such a benchmark samples: the kernel's and the allocator's memory figures, and the
// event loop run until a condition holds, with the test clock following real time.
#pragma once

#include "application_setup.h"
#include "bench_options.h"
#include "bench_process_memory.h"
#include "main_app_window.h"

#include "corvane/app_startup.h"
#include "corvane/core/constants.h"
#include "corvane/my_app.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/preferences.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <stdlib.h>

#include <functional>
#include <memory>

namespace benchsupport {

// ---- What the kernel and the allocator count.

struct Memory {
    double rssMb = 0;
    double heapMb = 0;
};

inline Memory memoryNow() {
    return {statusMb("VmRSS"), heapBytes() / (1024.0 * 1024.0)};
}

// What the event loop does before a frame: posted events (layout requests, polish, shows) and
// deferred deletes are handled.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same, without the answers that came meanwhile: only the widgets' own posted events run
// (answers reach the app as queued calls, which stay queued).
inline void settleWidgets() {
    for (const QEvent::Type type : {QEvent::PolishRequest, QEvent::LayoutRequest,
                                    QEvent::UpdateRequest, QEvent::DeferredDelete})
        QCoreApplication::sendPostedEvents(nullptr, type);
}

// Runs the event loop until `done` holds, moving the test clock on with real time (as the
// system clock would move) while it runs; false after `limitMs`.
inline bool runUntil(platform::async::FakeClock& clock, const std::function<bool()>& done,
                     qint64 limitMs = 60000) {
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer real;
    real.start();
    qint64 followed = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 elapsed = real.elapsed();
        clock.advance(elapsed - followed);
        followed = elapsed;
        if (done() || elapsed > limitMs)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
}

// The app as the program runs it: its window and start-up, signed in as `loginType` with the
// user id `userId` and the session token `token`.
class SignedInApp final {
public:
    SignedInApp(const QString& loginType, qint64 userId, const QString& token) {
        namespace ps = platform::services;
        using corvane::Constants;
        window_ = std::make_unique<host::MainAppWindow>();
        // The session as sign-in leaves it: the token in the secure store (answering on a later
        // turn, as a keyring does) and the preferences of a signed-in user.
        auto secure = std::make_shared<ps::FakeSecureStore>();
        secure->setAnswersLater(true);
        secure->setEntry(Constants::kAccessToken, token);
        ps::Services::instance().setSecureStore(secure);
        ps::Preferences& prefs = ps::Services::instance().preferences();
        prefs.setBool(Constants::kIsLoggedIn, true);
        prefs.setString(Constants::kSelectedLoginType, loginType);
        prefs.setInt(Constants::kVerifySms, 1);
        prefs.setInt(Constants::kVerifyEmail, 1);
        prefs.setInt(Constants::kUserId, userId);

        host::MainAppWindow* window = window_.get();
        platform::async::fireAndForget(corvane::AppStartup::main([window] {
            new corvane::MyApp(window, [window](QWidget* page) { window->setRootPage(page); });
        }));
        window_->show();
    }

    ~SignedInApp() {
        window_->close();
        window_.reset();
        settle();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }

    SignedInApp(const SignedInApp&) = delete;
    SignedInApp& operator=(const SignedInApp&) = delete;

    [[nodiscard]] host::MainAppWindow& window() const { return *window_; }

private:
    std::unique_ptr<host::MainAppWindow> window_;
};

// A home folder of this run's own: the app's preferences, window frame and caches stay apart
// from the user's. Remove it with removePrivateHome at the end.
inline QByteArray makePrivateHome() {
    char home[] = "/tmp/velkora-bench-home-XXXXXX";
    if (mkdtemp(home) == nullptr)
        return {};
    const QByteArray root(home);
    for (const char* sub : {"/config", "/data", "/cache", "/runtime"})
        QDir().mkpath(QString::fromLocal8Bit(root + sub));
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    return root;
}

inline void removePrivateHome(const QByteArray& home) {
    if (home.startsWith("/tmp/velkora-bench-home-"))
        QDir(QString::fromLocal8Bit(home)).removeRecursively();
}

// The main of a benchmark program that runs the signed-in app: offscreen (its figures are the
// offscreen ones, whatever display the run has), in a home folder of its own, with the
// program's application set-up; `run` runs once.
inline int runSignedInAppBenchmark(int argc, char** argv, const char* name,
                                   void (*run)(benchmark::State&)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray home = makePrivateHome();
    QApplication app(argc, argv);
    host::configureApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    takeShortOption(argc, argv);
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
    const int result = runBenchmarks(argc, argv);
    removePrivateHome(home);
    return result;
}

} // namespace benchsupport
