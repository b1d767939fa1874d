// How long a dialog or sheet lives: replacing the whole navigation stack (a session that
// expired, a logout, the end of sign-in) closes every dialog and sheet over it as cancelled and
// frees the dialog lock, and a dialog asked for by a screen or controller that has gone opens
// nothing.
#include "dialog_app.h"

#include "corvane/utils/helper/profile_dialog_helper.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/completion.h"
#include "platform/services/services.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/ui/modal_layer.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QListWidget>
#include <QPointer>

#include <chrono>

using corvane::AppDialogHelper;
using corvane::Constants;
using corvane::LocationHelper;
using dialogtest::Answer;
using dialogtest::DialogApp;
using dialogtest::drainEvents;
using platform::services::LocationPermission;
using testsupport::FakeAnswer;
using namespace std::chrono_literals;

namespace {

enum class Opened { Disclosure, Confirmation, Sheet };
enum class Replaced { Expiry, Logout, SignInExit };

// The location state of a caller of the location helper (a home controller's fields).
struct LocationCaller : QObject {
    platform::state::Rx<bool> loading{false};
    platform::state::Rx<QString> latitude;
    platform::state::Rx<QString> longitude;
    platform::state::Rx<QString> location;

    LocationHelper::Target target() {
        return {this, &loading, &latitude, &longitude, &location, {}};
    }
};

QCoro::Task<QVariant> locate(LocationHelper::Target target) {
    auto locating = LocationHelper::getCurrentLocation(std::move(target), 10s);
    const bool found = co_await std::move(locating);
    co_return found ? QVariant(true) : QVariant();
}

QWidget* choiceSheet() {
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("choiceSheet"));
    list->addItems({QStringLiteral("Today"), QStringLiteral("This week")});
    return list;
}

// A position source whose service and permission checks answer only when released.
class HeldLocation final : public platform::services::Location {
public:
    enum class Step { None, Service, Permission };
    Step held = Step::None;
    bool serviceEnabled = true;
    LocationPermission permission = LocationPermission::WhileInUse;

    [[nodiscard]] bool isWaiting() const { return waiting_; }
    void release() { gate_->complete(); }

    QCoro::Task<bool> isServiceEnabled() override {
        co_await hold(Step::Service);
        co_return serviceEnabled;
    }
    QCoro::Task<LocationPermission> checkPermission() override {
        co_await hold(Step::Permission);
        co_return permission;
    }
    QCoro::Task<LocationPermission> requestPermission() override { co_return permission; }
    QCoro::Task<platform::services::GeoPosition>
    currentPosition(platform::services::LocationAccuracy,
                    std::optional<std::chrono::milliseconds>) override {
        co_return platform::services::GeoPosition{12.25, 77.5, 5, {}};
    }
    bool openAppSettings() override { return false; }
    bool openLocationSettings() override { return false; }

private:
    QCoro::Task<> hold(Step step) {
        if (held != step)
            co_return;
        waiting_ = true;
        co_await platform::async::detail::Completion::wait(gate_);
        waiting_ = false;
    }
    bool waiting_ = false;
    std::shared_ptr<platform::async::detail::Completion> gate_ =
        std::make_shared<platform::async::detail::Completion>();
};

// A business home's stand-in: a controller registered by its shell's route.
class ShellController final : public platform::state::Controller {};

// What happens while a home's profile-completion dialog waits for the login type.
enum class Meanwhile { Expiry, RoleSwitch, Suppressed };

} // namespace

Q_DECLARE_METATYPE(Opened)
Q_DECLARE_METATYPE(Replaced)
Q_DECLARE_METATYPE(Meanwhile)

// Replacing the whole stack with the dialog or sheet of the replaced screens still open.
class StackReplaceClosesDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { drainEvents(); }

    void replacingTheStackCancelsWhatIsOpen_data() {
        QTest::addColumn<Opened>("opened");
        QTest::addColumn<Replaced>("replaced");
        const std::pair<const char*, Opened> dialogs[] = {
            {"location disclosure", Opened::Disclosure},
            {"confirmation", Opened::Confirmation},
            {"bottom sheet", Opened::Sheet},
        };
        const std::pair<const char*, Replaced> replaces[] = {
            {"session expiry", Replaced::Expiry},
            {"logout", Replaced::Logout},
            {"sign-in exit", Replaced::SignInExit},
        };
        for (const auto& [dialogName, dialog] : dialogs)
            for (const auto& [replaceName, replace] : replaces)
                QTest::addRow("%s, %s", dialogName, replaceName) << dialog << replace;
    }
    void replacingTheStackCancelsWhatIsOpen() {
        QFETCH(Opened, opened);
        QFETCH(Replaced, replaced);
        DialogApp app;
        app.server.setAnswer(QStringLiteral("/api/logout"), FakeAnswer::json(R"({"status":1})"));
        app.answerExpired(QStringLiteral("notification_count"));
        // The signed-in shell with a detail page over it, or the sign-in screen before its exit.
        if (replaced == Replaced::SignInExit) {
            app.navigator.replaceAllNamed(QStringLiteral("/login"));
        } else {
            app.navigator.replaceAllNamed(QStringLiteral("/customer"));
            app.navigator.pushNamed(QStringLiteral("/details"));
        }
        drainEvents();

        LocationCaller caller;
        std::shared_ptr<Answer> answer;
        switch (opened) {
        case Opened::Disclosure:
            answer = dialogtest::start(locate(caller.target()));
            break;
        case Opened::Confirmation:
            answer = dialogtest::start(AppDialogHelper::getDialog(
                new corvane::YesNoDialog(QStringLiteral("Delete entry"),
                                         QStringLiteral("Delete this entry?")),
                false));
            break;
        case Opened::Sheet:
            answer = dialogtest::start(
                AppDialogHelper::showModalBottomSheet(app.pageField(), choiceSheet));
            break;
        }
        QCOMPARE(app.overlays->modalCount(), 1);
        QVERIFY(AppDialogHelper::isLocked());

        corvane::LogoutController logout;
        switch (replaced) {
        case Replaced::Expiry:
            app.send(QStringLiteral("notification_count"));
            QTRY_COMPARE(app.navigator.stackNames(), QStringList{"/login"});
            break;
        case Replaced::Logout:
            platform::async::fireAndForget(logout.logoutUser());
            QTRY_COMPARE(app.navigator.stackNames(), QStringList{"/login"});
            break;
        case Replaced::SignInExit:
            app.navigator.replaceAllNamed(QStringLiteral("/customer"));
            QCOMPARE(app.navigator.stackNames(), QStringList{"/customer"});
            break;
        }

        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
        QTRY_VERIFY(answer->done);
        QVERIFY2(!answer->value.isValid(), qPrintable(answer->value.toString()));
        if (opened == Opened::Disclosure) {
            QVERIFY(!caller.loading.get());
            QVERIFY(!app.fakes.preferences->containsKey(Constants::kLocationDisclosureAccepted));
        }
        QLineEdit* field = app.pageField();
        QVERIFY(field != nullptr);
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
    }

    // The dialog that the replaced screens had open is gone at once: the next screen opens its
    // own without waiting, and the release the closed one scheduled leaves the new lock alone.
    void theNextScreensDialogOpensAtOnceAndKeepsItsLock() {
        DialogApp app;
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        const auto first = dialogtest::start(AppDialogHelper::getDialog(
            new corvane::YesNoDialog(QStringLiteral("Remove"), QStringLiteral("Remove it?"))));
        QCOMPARE(app.overlays->modalCount(), 1);

        app.navigator.replaceAllNamed(QStringLiteral("/login"));
        const auto second = dialogtest::start(AppDialogHelper::getDialog(
            new corvane::YesNoDialog(QStringLiteral("Welcome"), QStringLiteral("Go on?"))));
        QCOMPARE(app.overlays->modalCount(), 1);
        QCOMPARE(app.topTitle(), QStringLiteral("Welcome"));
        QTRY_VERIFY(first->done);
        QVERIFY(!first->value.isValid());

        // Past the closed dialog's release: the open one still holds the lock.
        app.clock.advance(AppDialogHelper::releaseDelayMs * 2);
        drainEvents();
        QVERIFY(AppDialogHelper::isLocked());
        const auto third = dialogtest::start(AppDialogHelper::getDialog(
            new corvane::YesNoDialog(QStringLiteral("Again"), QStringLiteral("Again?"))));
        QVERIFY(third->done);
        QCOMPARE(app.overlays->modalCount(), 1);
        QVERIFY(!second->done);
    }

    // A dialog that a page pushed over it had covered closes with the rest.
    void aCoveredDialogClosesToo() {
        DialogApp app;
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        const auto covered = dialogtest::start(AppDialogHelper::getDialog(
            new corvane::YesNoDialog(QStringLiteral("Pick"), QStringLiteral("Pick one?"))));
        // A page opened from inside the dialog shows above it.
        app.navigator.pushNamed(QStringLiteral("/details"));
        QCOMPARE(app.overlays->modalCount(), 1);
        QVERIFY(app.overlays->topLayer() == nullptr);

        app.navigator.replaceAllNamed(QStringLiteral("/login"));
        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
        QTRY_VERIFY(covered->done);
        QVERIFY(!covered->value.isValid());
        QLineEdit* field = app.pageField();
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
    }

    // Pushing and replacing the top page leave the dialogs of the stack alone.
    void aPartialChangeKeepsTheDialog_data() {
        QTest::addColumn<bool>("push");
        QTest::newRow("push") << true;
        QTest::newRow("replace the top") << false;
    }
    void aPartialChangeKeepsTheDialog() {
        QFETCH(bool, push);
        DialogApp app;
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        const auto answer = dialogtest::start(AppDialogHelper::getDialog(
            new corvane::YesNoDialog(QStringLiteral("Keep"), QStringLiteral("Keep it?"))));
        if (push)
            app.navigator.pushNamed(QStringLiteral("/details"));
        else
            app.navigator.replaceNamed(QStringLiteral("/garage"));
        drainEvents();
        QCOMPARE(app.overlays->modalCount(), 1);
        QVERIFY(!answer->done);
        QVERIFY(AppDialogHelper::isLocked());
    }
};

// What the customer home asked for before its session expired.
class ExpiredHomeOpensNothingTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { drainEvents(); }

    // The home's start-up location fetch is on its way when the session expires: waiting for
    // the user's answer to the disclosure, or for the platform's service or permission check,
    // after which it would show a refusal dialog.
    void locationFetchOfAnExpiredHome_data() {
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("readLine");
        QTest::newRow("disclosure open") << int(HeldLocation::Step::None) << QString();
        QTest::newRow("service check, then off")
            << int(HeldLocation::Step::Service) << "Location services are disabled";
        QTest::newRow("permission check, then refused")
            << int(HeldLocation::Step::Permission) << "Location permission denied";
    }
    void locationFetchOfAnExpiredHome() {
        QFETCH(int, held);
        QFETCH(QString, readLine);
        const auto step = static_cast<HeldLocation::Step>(held);
        testsupport::LogCapture log;
        DialogApp app;
        auto location = std::make_shared<HeldLocation>();
        location->held = step;
        location->serviceEnabled = step != HeldLocation::Step::Service;
        location->permission = step == HeldLocation::Step::Permission
                                   ? LocationPermission::DeniedForever
                                   : LocationPermission::WhileInUse;
        platform::services::Services::instance().setLocation(location);
        if (step != HeldLocation::Step::None)
            app.fakes.preferences->setBool(Constants::kLocationDisclosureAccepted, true);
        app.answerExpired(QStringLiteral("notification_count"));
        // The customer shell registers the home controller for its route, as the booking
        // controller of the real shell does.
        std::weak_ptr<corvane::GenericUserHomeController> home;
        app.bindings[QStringLiteral("/customer")] = [&home] {
            home = platform::state::Registry::instance().put<corvane::GenericUserHomeController>(
                [] { return std::make_shared<corvane::GenericUserHomeController>(); });
        };
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        QVERIFY(!home.expired());
        if (step == HeldLocation::Step::None)
            QTRY_COMPARE(app.topTitle(), QStringLiteral("Location Access"));
        else
            QTRY_VERIFY(location->isWaiting());

        app.send(QStringLiteral("notification_count"));
        QTRY_COMPARE(app.navigator.stackNames(), QStringList{"/login"});
        if (step != HeldLocation::Step::None) {
            location->release();
            QTRY_VERIFY(!log.withStart(readLine).isEmpty());
        }

        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
        QLineEdit* field = app.pageField();
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
    }

    // A business home asks for the profile-completion dialog; while the login type it waits
    // for is on its way, the home's stack is replaced (by the sign-in screen after an expiry,
    // or by another role's shell), or the home is told not to ask (its profile is being saved).
    void profileCompletionOfAReplacedHome_data() {
        QTest::addColumn<Meanwhile>("meanwhile");
        QTest::newRow("session expiry") << Meanwhile::Expiry;
        QTest::newRow("role switch") << Meanwhile::RoleSwitch;
        QTest::newRow("suppressed while asking") << Meanwhile::Suppressed;
    }
    void profileCompletionOfAReplacedHome() {
        QFETCH(Meanwhile, meanwhile);
        DialogApp app;
        app.server.queueAnswer(
            QStringLiteral("/api/login_type"),
            FakeAnswer::json(R"({"status":1,"login_type":"garage"})").heldBack());
        app.answerExpired(QStringLiteral("notification_count"));
        corvane::ProfileDialogHelper::setLoginTypeFetcher([]() -> QCoro::Task<QString> {
            auto asking =
                corvane::ControllerRequest::post(nullptr, QStringLiteral("login_type"), {});
            const corvane::ApiResult result = co_await std::move(asking);
            co_return result.isHttpOk() ? QStringLiteral("garage") : QString();
        });
        std::shared_ptr<ShellController> shell;
        app.bindings[QStringLiteral("/garage")] = [&shell] {
            shell = platform::state::Registry::instance().put<ShellController>(
                std::make_shared<ShellController>());
        };
        app.navigator.replaceAllNamed(QStringLiteral("/garage"));
        auto suppressed = std::make_shared<bool>(false);
        const auto answer = dialogtest::start(
            [](const QObject* owner, std::shared_ptr<bool> suppressed) -> QCoro::Task<QVariant> {
                // Named, not a temporary of the awaited expression: GCC 12 destroys those
                // twice.
                corvane::ProfileDialogHelper::SuppressedCheck check = [suppressed] {
                    return *suppressed;
                };
                auto showing = corvane::ProfileDialogHelper::showProfileCompletionDialog(
                    std::move(check), owner);
                co_await std::move(showing);
                co_return QVariant();
            }(shell.get(), suppressed));
        QVERIFY(app.server.waitForHeld(QStringLiteral("/api/login_type"), 1));

        switch (meanwhile) {
        case Meanwhile::Expiry:
            app.send(QStringLiteral("notification_count"));
            QTRY_COMPARE(app.navigator.stackNames(), QStringList{"/login"});
            QVERIFY(shell->isClosed());
            break;
        case Meanwhile::RoleSwitch:
            app.navigator.replaceAllNamed(QStringLiteral("/customer"));
            QVERIFY(shell->isClosed());
            break;
        case Meanwhile::Suppressed:
            *suppressed = true;
            break;
        }
        QVERIFY(app.server.releaseHeld(QStringLiteral("/api/login_type")));
        QTRY_VERIFY(answer->done || app.overlays->modalCount() > 0);
        corvane::ProfileDialogHelper::setLoginTypeFetcher({});
        QCOMPARE(app.topTitle(), QString());
        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
    }

    // The same business home, still there: its dialog opens.
    void profileCompletionOfALiveHome() {
        DialogApp app;
        std::shared_ptr<ShellController> shell;
        app.bindings[QStringLiteral("/garage")] = [&shell] {
            shell = platform::state::Registry::instance().put<ShellController>(
                std::make_shared<ShellController>());
        };
        app.navigator.replaceAllNamed(QStringLiteral("/garage"));
        const auto answer = dialogtest::start([](const QObject* owner) -> QCoro::Task<QVariant> {
            auto showing = corvane::ProfileDialogHelper::showProfileCompletionDialog({}, owner);
            co_await std::move(showing);
            co_return QVariant();
        }(shell.get()));
        QTRY_COMPARE(app.topTitle(), QStringLiteral("Complete Your Business Profile"));
        QVERIFY(!answer->done);
    }

    // A location fetch for a screen that is destroyed while the platform's service check is
    // on its way: the check's answer leads to no dialog.
    void locationFetchOfADestroyedScreen() {
        testsupport::LogCapture log;
        DialogApp app;
        auto location = std::make_shared<HeldLocation>();
        location->held = HeldLocation::Step::Service;
        location->serviceEnabled = false;
        platform::services::Services::instance().setLocation(location);
        app.fakes.preferences->setBool(Constants::kLocationDisclosureAccepted, true);
        auto* screen = new QWidget(&app.window);
        std::optional<std::optional<platform::services::GeoPosition>> found;
        platform::async::fireAndForget(
            [](QObject* owner, std::optional<std::optional<platform::services::GeoPosition>>& out)
                -> QCoro::Task<> {
                out = co_await LocationHelper::getCurrentPosition(
                    platform::services::LocationAccuracy::Medium, std::nullopt, owner);
            }(screen, found));
        QTRY_VERIFY(location->isWaiting());
        delete screen;
        location->release();
        QTRY_VERIFY(found.has_value());
        QVERIFY(!found->has_value());
        QVERIFY(!log.withStart(QStringLiteral("Location services are disabled")).isEmpty());
        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
    }
};

// A dialog or sheet asked for by a screen that has gone opens nothing: the caller gets nothing
// at once, and the lock stays free.
class GoneAskerOpensNothingTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { drainEvents(); }

    void aRemovedPageAsks_data() {
        QTest::addColumn<QString>("removal");
        QTest::addColumn<bool>("sheet");
        for (const char* removal : {"back", "replaced", "whole stack"}) {
            QTest::addRow("%s, dialog", removal) << QString::fromLatin1(removal) << false;
            QTest::addRow("%s, sheet", removal) << QString::fromLatin1(removal) << true;
        }
    }
    void aRemovedPageAsks() {
        QFETCH(QString, removal);
        QFETCH(bool, sheet);
        DialogApp app;
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        app.navigator.pushNamed(QStringLiteral("/details"));
        const QPointer<QLineEdit> asker = app.pageField();
        if (removal == QLatin1String("back"))
            app.navigator.back();
        else if (removal == QLatin1String("replaced"))
            app.navigator.replaceNamed(QStringLiteral("/garage"));
        else
            app.navigator.replaceAllNamed(QStringLiteral("/login"));
        // The removed page is deleted on a later turn; it asks before that.
        QVERIFY(asker != nullptr);

        int built = 0;
        const AppDialogHelper::ContentBuilder build = [&built] {
            ++built;
            return choiceSheet();
        };
        const auto answer =
            dialogtest::start(sheet ? AppDialogHelper::showModalBottomSheet(asker, build)
                                    : AppDialogHelper::showDialog(asker, build));
        QVERIFY(answer->done);
        QVERIFY(!answer->value.isValid());
        QCOMPARE(built, 0);
        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
    }

    // Widgets still on the stack ask as before: the top page, a page under it, and a widget
    // outside the navigator's pages (a dialog's own content is one; here, a free window).
    void aLiveScreenAsks_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("top page") << "top";
        QTest::newRow("covered page") << "covered";
        QTest::newRow("outside the pages") << "outside";
        QTest::newRow("the navigator's own widget") << "host";
        QTest::newRow("in the navigator's widget, on no page") << "in host";
    }
    void aLiveScreenAsks() {
        QFETCH(QString, where);
        DialogApp app;
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        QWidget* asker = app.pageField();
        QWidget outside;
        if (where == QLatin1String("covered")) {
            app.navigator.pushNamed(QStringLiteral("/details"));
        } else if (where == QLatin1String("outside")) {
            outside.setParent(&app.window);
            asker = &outside;
        } else if (where == QLatin1String("host")) {
            asker = app.navigator.host();
        } else if (where == QLatin1String("in host")) {
            asker = new QWidget(app.navigator.host());
        }
        const auto answer = dialogtest::start(AppDialogHelper::showDialog(asker, choiceSheet));
        QCOMPARE(app.overlays->modalCount(), 1);
        QVERIFY(!answer->done);
        app.overlays->closeTop(QStringLiteral("Today"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value.toString(), QStringLiteral("Today"));
    }

    // A sheet asked for from inside a dialog that has just closed.
    void aClosedDialogsContentAsks() {
        DialogApp app;
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        auto* inside = new QLineEdit;
        app.overlays->showDialog(inside);
        platform::ui::ModalLayer* layer = app.overlays->topLayer();
        QVERIFY(layer != nullptr);
        layer->close();
        QVERIFY(layer->isClosed());
        const auto answer =
            dialogtest::start(AppDialogHelper::showModalBottomSheet(inside, choiceSheet));
        QVERIFY(answer->done);
        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
    }

    // A controller that has been closed (by its registry or its owner) asks; a live one opens.
    void aClosedControllerAsks_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("closed");
        for (const char* call : {"getDialog", "getBottomSheet", "showDialog"}) {
            QTest::addRow("%s, closed", call) << QString::fromLatin1(call) << true;
            QTest::addRow("%s, live", call) << QString::fromLatin1(call) << false;
        }
    }
    void aClosedControllerAsks() {
        QFETCH(QString, call);
        QFETCH(bool, closed);
        DialogApp app;
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        ShellController controller;
        controller.initialize();
        if (closed)
            controller.close();
        QPointer<QWidget> content = choiceSheet();
        std::shared_ptr<Answer> answer;
        if (call == QLatin1String("getDialog")) {
            answer = dialogtest::start(AppDialogHelper::getDialog(content, true, &controller));
        } else if (call == QLatin1String("getBottomSheet")) {
            answer = dialogtest::start(
                AppDialogHelper::getBottomSheet(content, std::nullopt, false, &controller));
        } else {
            QWidget* made = content;
            answer = dialogtest::start(AppDialogHelper::showDialog(
                nullptr, [made] { return made; }, true, &controller));
            if (closed)
                delete content.data(); // the builder never ran: the test's own widget
        }
        if (!closed) {
            QCOMPARE(app.overlays->modalCount(), 1);
            QVERIFY(AppDialogHelper::isLocked());
            return;
        }
        QVERIFY(answer->done);
        QVERIFY(!answer->value.isValid());
        QVERIFY(content == nullptr);
        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
    }

    // The location helper asks nothing for a closed controller: no disclosure, no dialog.
    void locationPromptsOfAClosedController() {
        DialogApp app;
        app.navigator.replaceAllNamed(QStringLiteral("/customer"));
        ShellController controller;
        controller.initialize();
        controller.close();
        std::optional<std::optional<platform::services::GeoPosition>> found;
        platform::async::fireAndForget(
            [](QObject* owner, std::optional<std::optional<platform::services::GeoPosition>>& out)
                -> QCoro::Task<> {
                out = co_await LocationHelper::getCurrentPosition(
                    platform::services::LocationAccuracy::Medium, std::nullopt, owner);
            }(&controller, found));
        QTRY_VERIFY(found.has_value());
        QVERIFY(!found->has_value());
        QCOMPARE(app.overlays->modalCount(), 0);
        QVERIFY(!AppDialogHelper::isLocked());
        QCOMPARE(app.fakes.location->positionRequestCount(), 0);
    }
};

VELKORA_TEST(StackReplaceClosesDialogsTest)
VELKORA_TEST(ExpiredHomeOpensNothingTest)
VELKORA_TEST(GoneAskerOpensNothingTest)
#include "tst_dialog_lifetimes.moc"
