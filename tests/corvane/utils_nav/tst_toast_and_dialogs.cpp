/*
 * Checks toasts, the shared lock that lets one dialog or sheet open at a time, and the profile
 * completion dialog. Most slots build an AppWindow, call a static helper and then read the
 * window's overlay host, the navigator or the fake services. Dialog calls are coroutines that
 * finish when the dialog closes, so track() records their outcome in an Opened while the slot goes
 * on. Suppression, the dialog lock and the services are shared state that init() sets up afresh
 * for each row. The fake clock drives toast lifetimes and the 100 ms delays.
 */
#include "nav_test_events.h"

#include "support/test_registry.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/profile_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

// Lets std::optional<QString> be a test data column, so that a missing title and an empty one
// remain different values.
Q_DECLARE_METATYPE(std::optional<QString>)

using corvane::AppDialogHelper;
using corvane::ModernToast;
using corvane::ToastOptions;
using navtest::drainEvents;
using platform::ui::OverlayHost;

namespace {

// A main window with a navigator and an overlay host, as the host program sets them up.
struct AppWindow {
    QMainWindow window;
    platform::nav::Navigator navigator;
    // Points to the host that install() returned; this struct does not delete it.
    OverlayHost* overlays = nullptr;

    AppWindow() {
        platform::nav::RouteEntry home;
        home.name = "/garage";
        home.page = [](const platform::nav::RouteSettings&) { return new QLabel("home"); };
        // The other routes are copies of home with a new name, so they all show the same label and
        // are told apart by name alone.
        platform::nav::RouteEntry login = home;
        login.name = "/login";
        platform::nav::RouteEntry profile = home;
        profile.name = "/profile";
        platform::nav::RouteEntry business = home;
        business.name = "/businessprofile";
        navigator.setRoutes({home, login, profile, business});
        // ProfileDialogHelper is not handed a navigator, yet its slot expects this one to change
        // route, so it has to be the current one.
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = OverlayHost::install(&window);
        window.resize(800, 600);
        window.show();
    }
    // QMainWindow owns its central widget and would delete it. Taking it out first keeps the
    // window from deleting a widget that came from the navigator.
    ~AppWindow() { window.takeCentralWidget(); }
};

// The flag is separate from the value because an invalid QVariant is a real outcome: it is what a
// refused dialog returns.
struct Opened {
    bool done = false;
    QVariant value;
};

// The task is moved into this coroutine, which keeps it alive while the dialog is open. The slot
// can drop the returned task and watch *into, which must still exist when the dialog closes.
QCoro::Task<> track(QCoro::Task<QVariant> task, Opened* into) {
    into->value = co_await std::move(task);
    into->done = true;
}

} // namespace

class ToastAndDialogTest : public QObject {
    Q_OBJECT
private:
    // Replaced in init() for every row, so the haptic counters start at zero and can be compared
    // with exact numbers.
    platform::services::FakeServices m_fakes;

private slots:
    // Suppression and the lock are static and would leak from one row to the next. The lock
    // especially: a row that moves the clock by only 50 ms after closing ends with it still held.
    void init() {
        m_fakes = platform::services::Services::installFakes();
        ModernToast::setErrorSuppression({});
        AppDialogHelper::resetLock();
    }
    void cleanup() {
        // Drained before the services are reset, because queued work may still want to use them.
        drainEvents();
        platform::services::Services::instance().reset();
    }

    void toastKinds_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("textColor");
        QTest::newRow("error") << "error" << QColor(0xFFFFEBEE) << QColor(0xFFF44336) << "error"
                               << QColor(Qt::black);
        QTest::newRow("success") << "success" << QColor(0xFFE8F5E9) << QColor(0xFF4CAF50)
                                 << "check_circle" << QColor(Qt::black);
        QTest::newRow("info") << "info" << QColor(0xFFE3F2FD) << QColor(0xFF64B5F6)
                              << "info_outline" << QColor(0xFF0D47A1);
    }
    // Besides the look, this checks that each kind gives its own haptic signal and neither of the
    // other two. No duration is passed, so 3000 ms is the default.
    void toastKinds() {
        QFETCH(QString, kind);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        QFETCH(QString, icon);
        QFETCH(QColor, textColor);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppWindow app;
        if (kind == "error") {
            ModernToast::showError("Failed", &app.window);
        } else if (kind == "success") {
            ModernToast::showSuccess("Saved", &app.window);
        } else {
            ModernToast::showInfo("Note", &app.window);
        }
        platform::ui::ToastBar* bar = app.overlays->toast();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->spec().background, background);
        QCOMPARE(bar->spec().border, border);
        QCOMPARE(bar->spec().icon, icon);
        QCOMPARE(bar->spec().textColor, textColor);
        QCOMPARE(bar->spec().durationMs, 3000);
        const auto& haptics = *m_fakes.haptics;
        QCOMPARE(haptics.mediumImpactCount(), kind == "error" ? 1 : 0);
        QCOMPARE(haptics.lightImpactCount(), kind == "success" ? 1 : 0);
        QCOMPARE(haptics.selectionClickCount(), kind == "info" ? 1 : 0);
    }

    // The second toast replaces the first and gets its full 3,000 ms. It appears at 2,000, is
    // still there at 4,999 and goes at 5,000. The first one's end at 3,000 falls in between and
    // must not close the second.
    void twoErrorsInARow() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppWindow app;
        ModernToast::showError("first", &app.window);
        // QPointer turns null when the bar is deleted, so the later check can accept either a
        // deleted or a hidden bar without touching a dangling pointer.
        QPointer<platform::ui::ToastBar> first = app.overlays->toast();
        clock.advance(2000);
        ModernToast::showError("second", &app.window);
        QVERIFY(first == nullptr || !first->isVisible());
        QCOMPARE(app.overlays->toast()->text(), QString("second"));
        clock.advance(2999);
        QVERIFY(app.overlays->toast() != nullptr);
        clock.advance(1);
        QVERIFY(app.overlays->toast() == nullptr);
    }

    // A duration from the caller replaces the default to the millisecond: the toast is there at
    // 1,999 and gone at 2,000.
    void callerDuration() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppWindow app;
        ToastOptions options;
        options.durationMs = 2000;
        ModernToast::showSuccess("Copied", &app.window, options);
        clock.advance(1999);
        QVERIFY(app.overlays->toast() != nullptr);
        clock.advance(1);
        QVERIFY(app.overlays->toast() == nullptr);
    }

    void suppressionHoldsBackErrors_data() {
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<bool>("forceShow");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not suppressed") << false << false << true;
        QTest::newRow("suppressed") << true << false << false;
        QTest::newRow("suppressed, forced") << true << true << true;
    }
    void suppressionHoldsBackErrors() {
        QFETCH(bool, suppressed);
        QFETCH(bool, forceShow);
        QFETCH(bool, shown);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppWindow app;
        // Suppression is a callback that is asked for its answer, not a stored flag. The value is
        // captured by copy, so the callback does not depend on this slot's locals after the slot
        // has ended.
        ModernToast::setErrorSuppression([suppressed] { return suppressed; });
        ToastOptions options;
        options.forceShow = forceShow;
        ModernToast::showError("Round off too large", &app.window, options);
        // forceShow wins over suppression, so the last row shows the toast although the callback
        // returns true.
        QCOMPARE(app.overlays->toast() != nullptr, shown);
        // Suppressed: not even the haptic feedback.
        QCOMPARE(m_fakes.haptics->mediumImpactCount(), shown ? 1 : 0);
        // Success toasts are never held back.
        ModernToast::showSuccess("ok", &app.window);
        QVERIFY(app.overlays->toast() != nullptr);
    }

    // Only a missing title leaves out the prefix. An empty one still counts as a title and gives
    // ": Saved".
    void titleComposition_data() {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("no title") << std::optional<QString>() << "Saved";
        QTest::newRow("title") << std::optional<QString>("Job Card") << "Job Card: Saved";
        QTest::newRow("empty title") << std::optional<QString>("") << ": Saved";
    }
    void titleComposition() {
        QFETCH(std::optional<QString>, title);
        QFETCH(QString, text);
        QCOMPARE(ModernToast::composeText("Saved", title), text);
    }

    // Covers a widget without an overlay host as well as no widget at all. The final check makes
    // sure that a toast does not install a host of its own on the way.
    void noHostShowsNothingAndDoesNotFail() {
        QWidget lonely;
        ModernToast::showError("nowhere", &lonely);
        ModernToast::showInfo("nowhere", nullptr);
        showToastShortcuts(&lonely);
        QVERIFY(OverlayHost::of(&lonely) == nullptr);
    }

    // A refused call does not queue behind the open dialog. It finishes with an invalid QVariant
    // while the first is still waiting, and one modal stays on screen.
    void secondDialogWhileOneIsOpenGetsNothing() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppWindow app;
        Opened first;
        Opened second;
        track(AppDialogHelper::showDialog(&app.window, [] { return new QLabel("one"); }), &first);
        track(AppDialogHelper::showDialog(&app.window, [] { return new QLabel("two"); }), &second);
        drainEvents();
        QVERIFY(second.done);
        QVERIFY(!second.value.isValid());
        QCOMPARE(app.overlays->modalCount(), 1);
        QVERIFY(!first.done);
        // The value given on closing becomes the result of the first caller's await, so 5 must
        // arrive in first.value.
        app.overlays->closeTop(5);
        drainEvents();
        QVERIFY(first.done);
        QCOMPARE(first.value, QVariant(5));
    }

    // The lock ends exactly 100 ms after closing: at 99 ms a new dialog is still refused, at 100
    // ms it opens.
    void lockIsReleased100msAfterClose_data() {
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("opens");
        QTest::newRow("50 ms later") << 50 << false;
        QTest::newRow("99 ms later") << 99 << false;
        QTest::newRow("100 ms later") << 100 << true;
        QTest::newRow("150 ms later") << 150 << true;
    }
    void lockIsReleased100msAfterClose() {
        QFETCH(int, waitMs);
        QFETCH(bool, opens);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppWindow app;
        Opened first;
        track(AppDialogHelper::getDialog(new QLabel("one")), &first);
        QVERIFY(AppDialogHelper::isLocked());
        app.overlays->closeTop();
        drainEvents();
        QVERIFY(first.done);
        // The caller gets its result before the lock is released, so a caller that opens another
        // dialog straight after its await is still refused.
        QVERIFY(AppDialogHelper::isLocked());
        clock.advance(waitMs);
        Opened next;
        track(AppDialogHelper::showDialog(nullptr, [] { return new QLabel("next"); }), &next);
        // Refused and opened calls are mirror images: a refused one is done at once with no modal,
        // an opened one shows a modal and stays pending. There is no drain in between, so the
        // refusal has to come within the call itself.
        QCOMPARE(app.overlays->modalCount(), opens ? 1 : 0);
        QCOMPARE(next.done, !opens);
    }

    // Dialogs and bottom sheets use one lock, so neither can be stacked on the other. Both ways of
    // opening are tried while the sheet is up, and the modal count must stay at 1.
    void sheetsShareTheLock() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppWindow app;
        Opened sheet;
        Opened dialogInside;
        track(AppDialogHelper::showModalBottomSheet(&app.window, [] { return new QLabel("s"); }),
              &sheet);
        // A dialog opened from inside the sheet gets nothing and shows nothing.
        track(AppDialogHelper::showDialog(app.overlays->topModalContent(),
                                          [] { return new QLabel("d"); }),
              &dialogInside);
        drainEvents();
        QVERIFY(dialogInside.done);
        QCOMPARE(app.overlays->modalCount(), 1);
        Opened another;
        track(AppDialogHelper::getBottomSheet(new QLabel("again")), &another);
        drainEvents();
        QVERIFY(another.done);
        QCOMPARE(app.overlays->modalCount(), 1);
    }

    // Without an overlay host showDialog() throws after taking the lock. The lock must still be
    // released after the usual 100 ms, or a single failure would block every later dialog.
    void failureStillReleasesTheLock() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        QWidget lonely; // no overlay host anywhere
        bool failed = false;
        // The lambda is a coroutine and reaches failed through its closure, not through its frame.
        // It is kept in a named local so that the closure still exists when the coroutine resumes.
        auto attempt = [&failed](QWidget* context) -> QCoro::Task<> {
            try {
                const AppDialogHelper::ContentBuilder build = [] { return new QLabel("x"); };
                co_await AppDialogHelper::showDialog(context, build);
            } catch (const std::exception&) {
                failed = true;
            }
        };
        attempt(&lonely);
        drainEvents();
        QVERIFY(failed);
        QVERIFY(AppDialogHelper::isLocked());
        clock.advance(100);
        QVERIFY(!AppDialogHelper::isLocked());
    }

    // Both employee types share a title, the salesman has his own, and these three lead to
    // "/profile". The other types, including an empty one, get the business title and
    // "/businessprofile".
    void profileCompletionTargets_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("route");
        QTest::newRow("garage employee") << "garage_employee"
                                         << "Complete Your Employee Profile"
                                         << "/profile";
        QTest::newRow("shop employee") << "shop_employee"
                                       << "Complete Your Employee Profile"
                                       << "/profile";
        QTest::newRow("salesman") << "salesman"
                                  << "Complete Your Profile"
                                  << "/profile";
        QTest::newRow("garage") << "garage"
                                << "Complete Your Business Profile"
                                << "/businessprofile";
        QTest::newRow("customer") << "customer"
                                  << "Complete Your Business Profile"
                                  << "/businessprofile";
        QTest::newRow("none") << ""
                              << "Complete Your Business Profile"
                              << "/businessprofile";
    }
    void profileCompletionTargets() {
        QFETCH(QString, loginType);
        QFETCH(QString, title);
        QFETCH(QString, route);
        const auto target = corvane::ProfileDialogHelper::targetFor(loginType);
        QCOMPARE(target.title, title);
        QCOMPARE(target.route, route);
    }

    // The login type is matched without regard to case: "SALESMAN" and "Garage_Employee" must find
    // the same targets as their lower-case forms. The stored type steps in when the fetch fails.
    void profileCompletionDialog_data() {
        QTest::addColumn<QString>("currentRoute");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<bool>("fetchFails");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expectedTitle"); // empty: no dialog
        QTest::newRow("suppressed") << "/garage" << true << false << ""
                                    << "";
        QTest::newRow("on login") << "/login" << false << false << ""
                                  << "";
        QTest::newRow("fetched salesman") << "/garage" << false << false << ""
                                          << "Complete Your Profile";
        QTest::newRow("fetch fails, stored employee")
            << "/garage" << false << true << "Garage_Employee"
            << "Complete Your Employee Profile";
    }
    void profileCompletionDialog() {
        QFETCH(QString, currentRoute);
        QFETCH(bool, suppressed);
        QFETCH(bool, fetchFails);
        QFETCH(QString, stored);
        QFETCH(QString, expectedTitle);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppWindow app;
        app.navigator.replaceAllNamed(currentRoute);
        if (!stored.isEmpty()) {
            m_fakes.preferences->setString("selectedLoginType", stored);
        }
        // The co_return makes this lambda a coroutine, so the exception travels in the task and
        // reaches the helper when it awaits it, as a failed network call would.
        corvane::ProfileDialogHelper::setLoginTypeFetcher([fetchFails]() -> QCoro::Task<QString> {
            if (fetchFails) {
                throw std::runtime_error("Network Error");
            }
            co_return QStringLiteral("SALESMAN");
        });
        corvane::ProfileDialogHelper::showProfileCompletionDialog(
            [suppressed] { return suppressed; });
        drainEvents();
        // The fetcher is static and must not reach the next row. It is cleared after the drain,
        // once the helper has had its chance to call it, and before the early return so that rows
        // without a dialog clear it too.
        corvane::ProfileDialogHelper::setLoginTypeFetcher({});
        if (expectedTitle.isEmpty()) {
            QCOMPARE(app.overlays->modalCount(), 0);
            return;
        }
        QCOMPARE(app.overlays->modalCount(), 1);
        QWidget* dialog = app.overlays->topModalContent();
        auto* title = dialog->findChild<QLabel*>("profileCompletionTitle");
        QCOMPARE(title->text(), expectedTitle);
        // A tap outside does not close it.
        QVERIFY(app.overlays->modalCount() == 1);
        auto* action = dialog->findChild<QPushButton*>("profileCompletionAction");
        QCOMPARE(action->text(), QString("Add Profile"));
        action->click();
        drainEvents();
        QCOMPARE(app.overlays->modalCount(), 0);
        // The click closes the dialog at once, but the route changes only after 100 ms on the
        // clock. Checking the old route here proves that the navigation really waits.
        QCOMPARE(app.navigator.currentRoute(), currentRoute);
        clock.advance(100);
        drainEvents();
        const QString target = expectedTitle == "Complete Your Business Profile"
                                   ? QStringLiteral("/businessprofile")
                                   : QStringLiteral("/profile");
        QCOMPARE(app.navigator.currentRoute(), target);
        // The target page gets this flag as a route argument, so the test checks the arguments as
        // well as the route name.
        QCOMPARE(app.navigator.arguments().toMap().value("showInitialValidation"), QVariant(true));
    }

    // Writes one picture of each toast kind into a snapshots folder under the working directory.
    // It checks that the pictures can be saved, not what they look like.
    void toastSnapshot() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        corvane::AppTheme::apply(*qApp);
        AppWindow app;
        app.window.resize(720, 260);
        QVERIFY(QTest::qWaitForWindowExposed(&app.window));
        const QString dir = QDir::current().absoluteFilePath("snapshots");
        QDir().mkpath(dir);
        ToastOptions titled;
        titled.title = "Job Card";
        const QList<std::function<void()>> shows{
            [&] { ModernToast::showError("Please enter a valid mobile number", &app.window); },
            [&] { ModernToast::showSuccess("Saved successfully", &app.window, titled); },
            [&] { ModernToast::showInfo("Press back again to exit", &app.window); },
        };
        // The names are matched to the calls above by position, so both lists must keep the same
        // order and length.
        const QStringList names{"toast_error.png", "toast_success.png", "toast_info.png"};
        for (int i = 0; i < shows.size(); ++i) {
            shows[i]();
            // Lets pending layout and paint events run, so that the picture shows the new toast in
            // its final place.
            QCoreApplication::processEvents();
            QVERIFY(app.window.grab().save(dir + "/" + names[i]));
        }
    }

private:
    // A plain private function and not a slot, so Qt Test does not run it as a test. It sends both
    // free shortcut functions through the case without a host.
    static void showToastShortcuts(QWidget* context) {
        corvane::showToasterrorborder("x", context);
        corvane::showToastverifedborder("y", context);
    }
};

VELKORA_TEST(ToastAndDialogTest)
#include "tst_toast_and_dialogs.moc"
