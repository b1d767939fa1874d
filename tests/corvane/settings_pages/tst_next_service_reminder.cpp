// "Job Card Setting" against the API double: the preselection rules, the first load (lists
// fetched only when empty, late lists still preselecting, a pick made before they arrive
// kept), the save's body and each answer (only an accepted save closes the page and moves the
// shared setting), one save at a time, the month check, and the page driven by keys.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/settings/controllers/next_service_reminder_controller.h"
#include "corvane/widget/screen/settings/ui/next_service_reminder_form.h"
#include "support/fake_answer.h"
#include "support/run_task.h"

#include <QLabel>
#include <QTest>

using corvane::CustomListController;
using corvane::NextServiceReminderController;
using corvane::NextServiceReminderForm;
using corvane::ReminderKmListReminderKm;
using corvane::RemindermonthListReminderMonth;

namespace {

// The three default answers fit together, so a plain load can be traced: the stored 5000 equals no
// kilometre id, but the digits of "5,000 KM" give 5000 and pick id 2, while the stored month id 3
// picks "6 Months". Changing one of these answers shifts the expected picks in several tests.
const QByteArray kKm = R"({"status":1,"reminder_km":[{"id":1,"name":"1,000 KM"},)"
                       R"({"id":2,"name":"5,000 KM"},{"id":3,"name":"10,000 KM"}]})";
const QByteArray kMonths = R"({"status":1,"reminder_month":[{"id":1,"name":"1 Month"},)"
                           R"({"id":2,"name":"3 Months"},{"id":3,"name":"6 Months"}]})";
// Kilometres are stored as a distance and months as an option id, which is why the two are matched
// by different rules.
const QByteArray kSetting =
    R"({"status":1,"profile_setting":{"reminder_km":5000,"reminder_month_id":3}})";

// Builds an option as a list answer would deliver it, so a test can seed a list or make a pick
// without a request.
ReminderKmListReminderKm km(qint64 id, const char* name) {
    ReminderKmListReminderKm option;
    option.id = id;
    option.name = QString::fromUtf8(name);
    return option;
}

RemindermonthListReminderMonth month(qint64 id, const char* name) {
    RemindermonthListReminderMonth option;
    option.id = id;
    option.name = QString::fromUtf8(name);
    return option;
}

// State shared by the tests that need the API double. Members are destroyed in reverse order, so
// the fixture's share of the controller goes before the window and the environment.
struct ReminderFixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;
    std::shared_ptr<NextServiceReminderController> c;

    // Registers an accepting answer for each endpoint. A test that needs another one sets it after
    // construction but before make(), because the load starts there; the save answer can also be
    // replaced later.
    ReminderFixture() {
        env.answer(QStringLiteral("reminder_km_list"), kKm);
        env.answer(QStringLiteral("reminder_month_list"), kMonths);
        env.answer(QStringLiteral("profile_setting_list"), kSetting);
        env.answer(QStringLiteral("profile_setting_update"), R"({"status":1,"message":"Saved."})");
    }
    // The page's controller once its first load has ended; null when it has not in time.
    NextServiceReminderController* make() {
        // Putting the controller into the registry also sets off its first load; no test calls a
        // load itself. Anything the load should find, such as a filled list, has to be in place
        // before this line.
        c = platform::state::Registry::instance().put<NextServiceReminderController>(
            [] { return std::make_shared<NextServiceReminderController>(); });
        // Spins the event loop until the flag drops or Qt's default timeout passes. QVERIFY cannot
        // be used here because it returns without a value, so failure is reported as null and
        // callers check the pointer.
        if (!QTest::qWaitFor([this] { return !c->isInitializing.get(); }))
            return nullptr;
        return c.get();
    }
    // Counts as the proof of what was sent: an empty list means a save was stopped before it
    // reached the server.
    [[nodiscard]] QList<testsupport::RecordedRequest> saves() const {
        return env.requestsTo(QStringLiteral("profile_setting_update"));
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Because a Q_OBJECT class sits in a .cpp file, the moc output has to be
// included at the end.
class NextServiceReminderTest : public QObject {
    Q_OBJECT

private slots:
    void preselection_data() {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("expected"); // the id chosen; 0 for none
        // Options: id 5000 "1,000 KM"; id 2 "5,000 KM"; id 3 "10,000 KM".
        QTest::newRow("by name digits") << qint64(10000) << qint64(3);
        // No name here has the digits 2, so only the id can match.
        QTest::newRow("by id") << qint64(2) << qint64(2);
        // The stored 5000 is the id of the first option and also the digits of the second one's
        // name. The first option wins because the list is walked in order; neither kind of match
        // outranks the other.
        QTest::newRow("id and name both match: first in list order")
            << qint64(5000) << qint64(5000);
        QTest::newRow("neither") << qint64(7000) << qint64(0);
    }
    void preselection() {
        QFETCH(qint64, stored);
        QFETCH(qint64, expected);
        const QList<ReminderKmListReminderKm> options{km(5000, "1,000 KM"), km(2, "5,000 KM"),
                                                      km(3, "10,000 KM")};
        const auto chosen = NextServiceReminderController::matchKm(options, stored);
        // An empty result is mapped to 0, which none of the three options uses as its id, so "no
        // match" cannot be mistaken for a pick.
        QCOMPARE(chosen ? *chosen->id : 0, expected);
        // An option without digits in its name never matches by name.
        QVERIFY(!NextServiceReminderController::matchKm({km(9, "KM")}, 0));
        // With only month 1 on offer, a stored 4 must give an empty result rather than fall back
        // to the first option.
        QVERIFY(!NextServiceReminderController::matchMonth({month(1, "1 Month")}, 4));
    }

    // The chip text keeps only the digits: the thousands separator and the unit are dropped, and a
    // missing name gives an empty text.
    void chipTexts() {
        QCOMPARE(NextServiceReminderController::kmChipText(QStringLiteral("5,000 KM")),
                 QStringLiteral("5000"));
        QCOMPARE(NextServiceReminderController::kmChipText(std::nullopt), QString());
        QCOMPARE(NextServiceReminderController::monthChipText(QStringLiteral("3 Months")),
                 QStringLiteral("3"));
        QCOMPARE(NextServiceReminderController::monthChipText(QStringLiteral("1 Month")),
                 QStringLiteral("1"));
    }

    void firstLoadFetchesOnlyWhatIsMissing() {
        ReminderFixture f;
        // The list controller is registered first so that the page's controller finds this filled
        // instance during its load.
        auto lists = platform::state::Registry::instance().put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); });
        // One option is enough to make the list count as filled. It is also the one the stored
        // 5000 matches, so the pick below shows that the existing list was used.
        lists->reminderKmList.assignAll({km(2, "5,000 KM")});
        NextServiceReminderController* c = f.make();
        QVERIFY(c);
        QCOMPARE(f.env.requestsTo(QStringLiteral("reminder_km_list")).size(), 0);
        QCOMPARE(f.env.requestsTo(QStringLiteral("reminder_month_list")).size(), 1);
        QCOMPARE(f.env.requestsTo(QStringLiteral("profile_setting_list")).size(), 1);
        QVERIFY(c->selectedReminderKm.get() && c->selectedReminderMonth.get());
        QCOMPARE(c->selectedReminderKm.get()->id, 2);
        QCOMPARE(c->selectedReminderMonth.get()->name, QStringLiteral("6 Months"));
    }

    void lateListsStillPreselect() {
        ReminderFixture f;
        auto lists = platform::state::Registry::instance().put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); });
        // Another screen's month fetch is under way: this page's fetch joins it, and the page
        // picks from that one answer.
        f.env.server.setAnswer(QStringLiteral("/api/reminder_month_list"),
                               testsupport::FakeAnswer::json(kMonths).heldBack());
        // The call already sends the request; the task is kept and run to its end only after the
        // answer is released.
        auto other = lists->fetchReminderMonths();
        // Makes sure the first request has reached the server before the page's controller exists,
        // otherwise there would be nothing to join.
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/reminder_month_list"), 1));
        auto c = platform::state::Registry::instance().put<NextServiceReminderController>(
            [] { return std::make_shared<NextServiceReminderController>(); });
        f.env.server.roundTrip();
        // The load must not count as ended while the joined fetch is open, and no month can be
        // picked yet.
        QVERIFY(c->isInitializing.get());
        QVERIFY(!c->selectedReminderMonth.get());
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/reminder_month_list")));
        QVERIFY(testsupport::runTask(std::move(other)));
        QTRY_VERIFY(!c->isInitializing.get());
        QVERIFY(c->selectedReminderMonth.get());
        QCOMPARE(c->selectedReminderMonth.get()->id, 3);
        // Two callers, one request: the page's load did not send a second one.
        QCOMPARE(f.env.requestsTo(QStringLiteral("reminder_month_list")).size(), 1);
    }

    void aPickBeforeTheListsArriveIsKept() {
        ReminderFixture f;
        // Holding back the setting keeps the load open, since the stored ids are needed for a
        // preselection.
        f.env.server.setAnswer(QStringLiteral("/api/profile_setting_list"),
                               testsupport::FakeAnswer::json(kSetting).heldBack());
        auto c = platform::state::Registry::instance().put<NextServiceReminderController>(
            [] { return std::make_shared<NextServiceReminderController>(); });
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/profile_setting_list"), 1));
        // The pick differs from the stored month id 3 on purpose. If the load overwrote it, the
        // check at the end would see 3 instead of 1.
        c->onReminderMonthSelected(month(1, "1 Month"));
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/profile_setting_list")));
        QTRY_VERIFY(!c->isInitializing.get());
        QVERIFY(c->selectedReminderMonth.get());
        QCOMPARE(c->selectedReminderMonth.get()->id, 1);
    }

    // The expected keys are in alphabetical order because the test sorts the sent ones before
    // comparing.
    void saveBody_data() {
        QTest::addColumn<bool>("withKm");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("month only") << false << QStringList{"reminder_month_id"};
        QTest::newRow("both") << true << QStringList{"reminder_km", "reminder_month_id"};
    }
    void saveBody() {
        QFETCH(bool, withKm);
        QFETCH(QStringList, keys);
        ReminderFixture f;
        // An empty setting keeps the load from preselecting anything. With the default one, 5000
        // km would be chosen and the "month only" row would send reminder_km as well.
        f.env.answer(QStringLiteral("profile_setting_list"),
                     R"({"status":1,"profile_setting":{}})");
        NextServiceReminderController* c = f.make();
        QVERIFY(c);
        if (withKm)
            c->onReminderKmSelected(km(3, "10,000 KM"));
        c->onReminderMonthSelected(month(2, "3 Months"));
        QVERIFY(testsupport::runTask(c->updateReminderSettings()));
        QCOMPARE(f.saves().size(), 1);
        QStringList sent = hometest::keysOf(f.saves().first());
        sent.sort();
        QCOMPARE(sent, keys);
        // The month is sent as the option's id, so "3 Months" goes out as 2, not 3. The expected
        // text includes the quotes, so the value must be sent quoted.
        QCOMPARE(hometest::valueOf(f.saves().first(), "reminder_month_id"),
                 QStringLiteral("\"2\""));
        // Kilometres go the other way: the digits of the name are sent, 10000, and not the
        // option's id 3.
        if (withKm)
            QCOMPARE(hometest::valueOf(f.saves().first(), "reminder_km"),
                     QStringLiteral("\"10000\""));
    }

    // The answer column holds a response body, except for the two markers "500" and "text", which
    // the test turns into an HTTP error and a non-JSON page.
    void saveAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << R"({"status":1,"message":"Saved."})" << true
                                  << "Success: Saved.";
        // Without a message from the server, the toast falls back to a fixed text, one for success
        // and another for refusal.
        QTest::newRow("accepted without message")
            << R"({"status":1})" << true << "Success: Settings updated successfully";
        QTest::newRow("refused") << R"({"status":0,"message":"Not allowed"})" << false
                                 << "Error: Not allowed";
        QTest::newRow("refused without message")
            << R"({"status":0})" << false << "Error: Failed to update reminder settings";
        QTest::newRow("HTTP 500") << "500" << false << "Error: Failed to update reminder settings";
        QTest::newRow("no JSON") << "text" << false
                                 << "Error: An error occurred while updating settings";
    }
    void saveAnswers() {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        ReminderFixture f;
        // The body says status 1 although the HTTP code is 500, so the row passes only if the HTTP
        // code alone makes the save fail.
        if (answer == QLatin1String("500"))
            f.env.answer(QStringLiteral("profile_setting_update"), R"({"status":1})", 500);
        else if (answer == QLatin1String("text"))
            f.env.server.setAnswer(QStringLiteral("/api/profile_setting_update"),
                                   testsupport::FakeAnswer::raw("<html>busy</html>", "text/html"));
        else
            f.env.answer(QStringLiteral("profile_setting_update"), answer.toUtf8());
        NextServiceReminderController* c = f.make();
        QVERIFY(c);
        // Both picks differ from the stored 5000 km and month id 3, so a change of the shared
        // setting is visible in the checks below.
        c->onReminderKmSelected(km(1, "1,000 KM"));
        c->onReminderMonthSelected(month(2, "3 Months"));
        // A plain label stands in for the page, as the save takes any widget. It travels in a
        // QPointer, which turns null if the widget is deleted while the save is running.
        auto* page = new QLabel(QStringLiteral("page"), &f.window.window);
        QCOMPARE(testsupport::runTask(c->updateReminderSettings(QPointer<QWidget>(page))), saved);
        QCOMPARE(f.window.toast(), toast);
        // The flag has to drop after failures too, not just after an accepted save.
        QVERIFY(!c->isSaving.get());
        // The shared setting follows an accepted save only.
        const auto setting = c->lists().profileSetting.get();
        // The setting takes the id for months (2) and the distance for kilometres (1000, from
        // "1,000 KM"). After a failed save both keep the loaded values.
        QCOMPARE(setting->reminderMonthId, saved ? 2 : 3);
        QCOMPARE(setting->reminderKm, saved ? 1000 : 5000);
        delete page;
    }

    void oneSaveAtATime() {
        ReminderFixture f;
        NextServiceReminderController* c = f.make();
        QVERIFY(c);
        // The held answer keeps the first save open for as long as the test needs. The preselected
        // month already satisfies the month check, so no pick is made.
        f.env.server.setAnswer(QStringLiteral("/api/profile_setting_update"),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        auto first = c->updateReminderSettings();
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/profile_setting_update"), 1));
        // The second call ends with false at once, without waiting for the first; the count at the
        // end shows that it sent nothing.
        QVERIFY(!testsupport::runTask(c->updateReminderSettings()));
        f.env.server.releaseHeld(QStringLiteral("/api/profile_setting_update"));
        QVERIFY(testsupport::runTask(std::move(first)));
        QCOMPARE(f.saves().size(), 1);
    }

    void missingMonthBlocksUntilPicked() {
        ReminderFixture f;
        // Month id 42 is not among the offered ids 1 to 3, so the load ends without a month
        // although one is stored.
        f.env.answer(QStringLiteral("profile_setting_list"),
                     R"({"status":1,"profile_setting":{"reminder_month_id":42}})");
        NextServiceReminderController* c = f.make();
        QVERIFY(c);
        QVERIFY(!c->selectedReminderMonth.get());
        auto* page = new QLabel(QStringLiteral("page"), &f.window.window);
        // The month check comes before the request: the result is false, the error mark is set and
        // nothing is sent.
        QVERIFY(!testsupport::runTask(c->updateReminderSettings(QPointer<QWidget>(page))));
        QCOMPARE(f.window.toast(),
                 QStringLiteral("Validation Error: Please select reminder month"));
        QVERIFY(c->reminderMonthError.get());
        QCOMPARE(f.saves().size(), 0);
        // Picking alone leaves the mark; the next save that finds a month clears it.
        c->onReminderMonthSelected(month(1, "1 Month"));
        QVERIFY(c->reminderMonthError.get());
        QVERIFY(testsupport::runTask(c->updateReminderSettings()));
        QVERIFY(!c->reminderMonthError.get());
        delete page;
    }

    void pageByKeysSavesAndCloses() {
        ReminderFixture f;
        // Here the page brings its own controller, so make() is not used and the fixture's pointer
        // stays empty.
        f.window.navigator.push([](const auto&) { return new NextServiceReminderForm(); },
                                QStringLiteral("jobCardSetting"));
        f.window.window.resize(480, 800);
        f.window.window.show();
        auto* page = qobject_cast<NextServiceReminderForm*>(f.window.navigator.currentPage());
        QVERIFY(page);
        NextServiceReminderController* c = page->controller();
        QTRY_VERIFY(!c->isInitializing.get());
        // One focus stop per option, so each chip can be reached by keyboard.
        QCOMPARE(page->kmStops().size(), 3);
        QCOMPARE(page->monthStops().size(), 3);
        QVERIFY(c->selectedReminderKm.get());
        QCOMPARE(c->selectedReminderKm.get()->id, 2);
        // Tab to the first month chip and press Space.
        corvane::KeyboardFocusHelper* first = page->monthStops().first();
        first->setFocus(Qt::TabFocusReason);
        // Space on the focused chip replaces the preselected month id 3 with id 1.
        QTest::keyClick(first, Qt::Key_Space);
        QVERIFY(c->selectedReminderMonth.get());
        QCOMPARE(c->selectedReminderMonth.get()->id, 1);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        // The click only starts the save, so the request has to be awaited.
        QTRY_COMPARE(f.saves().size(), 1);
        // The close delay counts from the success. Advancing the clock before the answer is
        // handled would leave the page open.
        QTRY_VERIFY(!c->isSaving.get());
        // The kilometres were never touched here; the preselected 5000 is sent along with the new
        // month.
        QCOMPARE(hometest::valueOf(f.saves().first(), "reminder_km"), QStringLiteral("\"5000\""));
        QCOMPARE(hometest::valueOf(f.saves().first(), "reminder_month_id"),
                 QStringLiteral("\"1\""));
        // The page closes 200 ms after the success, on the app clock.
        QCOMPARE(f.window.navigator.currentRoute(), QStringLiteral("jobCardSetting"));
        // Moves the test's clock by the delay instead of waiting in real time. The route check
        // just before shows that the page is still open until then.
        f.env.clock.advance(NextServiceReminderForm::kCloseDelayMs);
        QTRY_COMPARE(f.window.navigator.currentRoute(), QStringLiteral("/garage"));
    }
};

VELKORA_TEST(NextServiceReminderTest)
#include "tst_next_service_reminder.moc"
