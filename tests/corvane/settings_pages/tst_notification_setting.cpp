// "Notification Settings" against the API double: which rows a login type shows, the load and
// its gate (nothing is sent until the settings loaded), the row switches saving the whole set
// at once, the bulk actions through the 400 ms pause, saves one at a time, a refusal putting
// the switches back, and a bulk change sent when the page closes.
#include "support/open_requests.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/settings/controllers/notification_setting_controller.h"
#include "corvane/widget/screen/settings/ui/notification_setting_page.h"
#include "support/fake_answer.h"
#include "support/run_task.h"

#include <QPushButton>
#include <QTest>

using corvane::NotificationRow;
using corvane::NotificationSettingController;
using corvane::NotificationSettingPage;
using Kind = NotificationSettingController::Kind;

namespace {

// Drives the settings page and its controller against a scripted server and a clock that moves
// when a test advances it. A test primes answers, opens the page through NotificationFixture,
// clicks or calls the controller, then reads the recorded saves as well as the widgets. Row
// switches save without the clock moving, while the bulk buttons need it advanced by kSaveDelayMs.
// Held answers keep a save in flight so that overlaps are repeatable. Most expected values trace
// back to this default answer, in which employee_notification is the one row switched off and
// customer_review the one muted.
const QByteArray kSettings =
    R"({"status":1,"notification":{"id":1,"user_id":7,"job_card":1,"customer_review":1,)"
    R"("employee_notification":0,"business_profile_like":1,"all_mute":0,"job_card_mute":0,)"
    R"("customer_review_mute":1,"employee_notification_mute":0,"business_profile_like_mute":0}})";

// The expected body of a save, compared as an ordered list, so a missing, extra or moved key
// fails. kSettings has no is_mute, so the client has to produce that one itself.
const QStringList kKeys{"job_card",
                        "customer_review",
                        "employee_notification",
                        "business_profile_like",
                        "is_mute",
                        "all_mute",
                        "job_card_mute",
                        "customer_review_mute",
                        "employee_notification_mute",
                        "business_profile_like_mute"};

// env is declared before window, so window is destroyed first, while the environment still exists.
// Swapping the two members would reverse that.
struct NotificationFixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;

    // Both endpoints are primed before a page exists, because opening the page starts the load. A
    // test may replace either answer later, as long as it does so before the request it is meant
    // for.
    explicit NotificationFixture(const QByteArray& list = kSettings) {
        env.answer(QStringLiteral("notification_setting_list"), list);
        env.answer(QStringLiteral("notification_setting_update"), R"({"status":1})");
    }
    // Returns once isLoading is down, which also happens after a failed load, so callers check
    // isLoaded when the outcome matters. The window is shown because Qt reports a child as not
    // visible while its window is hidden, and tests assert isVisible. The pointer must not be used
    // once the page has closed.
    NotificationSettingPage* open(const QString& loginType) {
        window.navigator.push(
            [loginType](const auto&) { return new NotificationSettingPage(loginType); },
            QStringLiteral("/notificationSetting"));
        window.window.resize(520, 900);
        window.window.show();
        auto* page = qobject_cast<NotificationSettingPage*>(window.navigator.currentPage());
        hometest::spinUntil([page] { return !page->controller()->isLoading.get(); });
        return page;
    }
    [[nodiscard]] QList<testsupport::RecordedRequest> saves() const {
        return env.requestsTo(QStringLiteral("notification_setting_update"));
    }
    // Waits for the whole run of saves, not for one request: isSaving stays up between a save and
    // the one queued behind it. Call it after the expected save has been seen, because it returns
    // at once if no save has begun.
    void settle(NotificationSettingController* c) {
        hometest::spinUntil([c] { return !c->isSaving.get(); });
    }
};

// The value comes back as JSON text: a number reads 0, while a string keeps its quotes. That is
// how the tests tell the numbers of most keys from the quoted text of is_mute.
QString sent(const testsupport::RecordedRequest& request, const char* key) {
    return hometest::valueOf(request, key);
}

} // namespace

class NotificationSettingTest : public QObject {
    Q_OBJECT

private slots:
    // Garage and SHOP get four rows in spite of their capitals, as "garage" and "shop" do
    // elsewhere in the tests. garage_employee starts with a business type but gets one row, so
    // matching by prefix would fail here. An empty type gets the single row too.
    void rowsByLoginType_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<int>("rows");
        QTest::newRow("Garage") << "Garage" << 4;
        QTest::newRow("SHOP") << "SHOP" << 4;
        QTest::newRow("used_vehicle_dealer") << "used_vehicle_dealer" << 4;
        QTest::newRow("garage_employee") << "garage_employee" << 1;
        QTest::newRow("user") << "user" << 1;
        QTest::newRow("empty") << "" << 1;
    }
    void rowsByLoginType() {
        QFETCH(QString, loginType);
        QFETCH(int, rows);
        NotificationFixture f;
        NotificationSettingPage* page = f.open(loginType);
        QCOMPARE(page->rows().size(), rows);
    }

    // The enabled column follows the order of Kind: job card, customer review, employee
    // notification, business profile like. A key that is absent or unusable leaves its default,
    // which is on for enabled and off for muted.
    void load_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<bool>("reviewMuted");
        QTest::newRow("numbers") << kSettings << 200 << true << QList<bool>{true, true, false, true}
                                 << true;
        QTest::newRow("digits as texts")
            << QByteArray(
                   R"({"status":1,"notification":{"job_card":"0","customer_review_mute":"1"}})")
            << 200 << true << QList<bool>{false, true, true, true} << true;
        // customer_review shows the rule: read as a boolean, false would switch the row off, but
        // the default true is expected.
        QTest::newRow("real number and boolean count as missing")
            << QByteArray(R"({"status":1,"notification":{"job_card":1.0,"customer_review":false}})")
            << 200 << true << QList<bool>{true, true, true, true} << false;
        QTest::newRow("no notification object") << QByteArray(R"({"status":1})") << 200 << true
                                                << QList<bool>{true, true, true, true} << false;
        // The body holds job_card 0, yet the row is expected to be on: a refused answer is dropped
        // whole, not applied in part.
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"notification":{"job_card":0}})")
                                  << 200 << false << QList<bool>{true, true, true, true} << false;
        // A good body under a failing HTTP code is ignored too. kSettings would switch
        // employee_notification off and mute customer_review, and neither may happen.
        QTest::newRow("HTTP 500") << kSettings << 500 << false
                                  << QList<bool>{true, true, true, true} << false;
    }
    void load() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, loaded);
        QFETCH(QList<bool>, enabled);
        QFETCH(bool, reviewMuted);
        NotificationFixture f;
        // Replaces the answer primed by the fixture. It has to come before open, which sends the
        // request.
        f.env.answer(QStringLiteral("notification_setting_list"), answer, http);
        NotificationSettingPage* page = f.open(QStringLiteral("garage"));
        NotificationSettingController* c = page->controller();
        QCOMPARE(c->isLoaded.get(), loaded);
        // The index serves both as a Kind and as a position in the expected list, so the enum
        // values and the data rows must keep the same order from 0 to 3.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(c->enabled.at(k).get(), enabled.at(k));
        QCOMPARE(c->muted.at(Kind::CustomerReview).get(), reviewMuted);
        // Until a load succeeded everything is inert and the retry line shows.
        QCOMPARE(page->loadFailedLine()->isVisible(), !loaded);
        QCOMPARE(page->enableAllButton()->isEnabled(), loaded);
        QCOMPARE(page->rows().first()->enabledSwitch()->isEnabled(), loaded);
    }

    // Tries two ways to a save while nothing is loaded: a bulk action whose pause runs out, and
    // the direct silent update. Without the gate, either could write over stored settings that the
    // client never managed to read.
    void failedLoadSendsNothingUntilRetry() {
        NotificationFixture f;
        f.env.answer(QStringLiteral("notification_setting_list"), kSettings, 500);
        NotificationSettingPage* page = f.open(QStringLiteral("garage"));
        NotificationSettingController* c = page->controller();
        // Calls the controller directly, to test its own gate and not the disabled widgets in
        // front of it.
        c->disableAllNotifications(true);
        f.env.clock.advance(NotificationSettingController::kSaveDelayMs);
        testsupport::runTask(c->updateSettingsSilently());
        QCOMPARE(f.saves().size(), 0);
        // Primed before the click, or the retry would receive the 500 answer again.
        f.env.answer(QStringLiteral("notification_setting_list"), kSettings);
        QTest::mouseClick(page->retryButton(), Qt::LeftButton);
        hometest::spinUntil([c] { return c->isLoaded.get(); });
        QVERIFY(!page->loadFailedLine()->isVisible());
        QVERIFY(page->rows().first()->enabledSwitch()->isEnabled());
        // The two expected values differ, so neither the defaults (all on) nor the earlier disable
        // (all off) could satisfy both lines. They must come from the retried load.
        QCOMPARE(c->enabled.at(Kind::EmployeeNotification).get(), false);
        QCOMPARE(c->enabled.at(Kind::JobCard).get(), true);
    }

    // The clock is not advanced here, so the save can arrive only if a row switch bypasses the
    // pause of the bulk actions.
    void rowSwitchSavesTheWholeSetAtOnce() {
        NotificationFixture f;
        NotificationSettingPage* page = f.open(QStringLiteral("garage"));
        NotificationRow* review = page->rows().at(Kind::CustomerReview);
        QVERIFY(review->showsMutedBadge());
        QTest::mouseClick(review->enabledSwitch(), Qt::LeftButton);
        hometest::spinUntil([&f] { return f.saves().size() == 1; });
        f.settle(page->controller());
        const auto save = f.saves().first();
        QCOMPARE(hometest::keysOf(save), kKeys);
        QCOMPARE(sent(save, "customer_review"), QStringLiteral("0"));
        // One muted row does not raise is_mute. With all four rows muted it reads "true" in the
        // next test.
        QCOMPARE(sent(save, "is_mute"), QStringLiteral("\"false\""));
        // A row switched off keeps its mute value, sent as stored, and hides its panel.
        QCOMPARE(sent(save, "customer_review_mute"), QStringLiteral("1"));
        QVERIFY(!review->isMutePanelShown());
        QVERIFY(!review->showsMutedBadge());
    }

    // Reaches the locked state by muting row after row, then leaves it through the bulk button.
    // allMute has to turn on by itself when the last row is muted, as no step here sets it.
    void mutingEveryRowLocksTheMuteSwitches() {
        NotificationFixture f;
        NotificationSettingPage* page = f.open(QStringLiteral("garage"));
        NotificationSettingController* c = page->controller();
        // employee_notification loads as off, and a row that is off hides its mute panel, so all
        // rows are switched on before their mute switches are clicked. This save is completed
        // first so that it does not mix with those of the clicks.
        c->enableAllNotifications(true);
        f.env.clock.advance(NotificationSettingController::kSaveDelayMs);
        hometest::spinUntil([&f] { return f.saves().size() == 1; });
        f.settle(c);
        // customer_review is already muted by the loaded answer. Clicking it as well would unmute
        // it, and the wait for allMute would not end.
        for (NotificationRow* row : page->rows())
            if (!row->muteSwitch()->value())
                QTest::mouseClick(row->muteSwitch(), Qt::LeftButton);
        hometest::spinUntil([c] { return c->allMute.get(); });
        f.settle(c);
        QCOMPARE(page->muteAllButton()->text(), QStringLiteral("Unmute All"));
        for (NotificationRow* row : page->rows()) {
            QVERIFY(row->isMuteLocked());
            QVERIFY(!row->muteSwitch()->isEnabled());
            QCOMPARE(row->muteText(), QStringLiteral("Sounds & banners silenced"));
        }
        QCOMPARE(sent(f.saves().last(), "is_mute"), QStringLiteral("\"true\""));
        // Clicks made during a save can be merged into the next one, so the number of saves so far
        // is read here and not assumed.
        const qsizetype before = f.saves().size();
        QTest::mouseClick(page->muteAllButton(), Qt::LeftButton);
        f.env.clock.advance(NotificationSettingController::kSaveDelayMs);
        hometest::spinUntil([&f, before] { return f.saves().size() == before + 1; });
        f.settle(c);
        // One press has to clear the overall key and the four row keys together. Clearing all_mute
        // alone would leave the single rows silenced.
        for (const char* key : {"all_mute", "job_card_mute", "customer_review_mute",
                                "employee_notification_mute", "business_profile_like_mute"})
            QCOMPARE(sent(f.saves().last(), key), QStringLiteral("0"));
        QCOMPARE(page->muteAllButton()->text(), QStringLiteral("Mute All"));
    }

    // Both login types send customer_review, but the employee page has no row for it. There
    // "Disable All" leaves the key at its loaded 1, while a business sends 0.
    void bulkActionsWithinThePauseSendOnce_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("review"); // customer_review sent after "Disable All"
        QTest::newRow("business") << "shop"
                                  << "0";
        QTest::newRow("employee: only the job card changes") << "shop_employee"
                                                             << "1";
    }
    void bulkActionsWithinThePauseSendOnce() {
        QFETCH(QString, loginType);
        QFETCH(QString, review);
        NotificationFixture f;
        NotificationSettingPage* page = f.open(loginType);
        QTest::mouseClick(page->enableAllButton(), Qt::LeftButton);
        f.env.clock.advance(200);
        QTest::mouseClick(page->disableAllButton(), Qt::LeftButton);
        // The first click is at 0 ms and the second at 200, and this moves the time to 599, one
        // short of 200 + 400. Had the second click not restarted the pause, the first timer would
        // have fired at 400 and a save would be counted below.
        f.env.clock.advance(NotificationSettingController::kSaveDelayMs - 1);
        // The round trip gives a request sent too early time to be recorded, so that zero means
        // none was sent and not that none was seen yet.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.saves().size(), 0);
        f.env.clock.advance(1);
        hometest::spinUntil([&f] { return f.saves().size() == 1; });
        f.settle(page->controller());
        // Counted again after saving has settled, which would reveal a second save queued behind
        // the first.
        QCOMPARE(f.saves().size(), 1);
        QCOMPARE(sent(f.saves().first(), "job_card"), QStringLiteral("0"));
        QCOMPARE(sent(f.saves().first(), "customer_review"), review);
        // "Mute All" sets every mute key whatever rows show.
        QTest::mouseClick(page->muteAllButton(), Qt::LeftButton);
        f.env.clock.advance(NotificationSettingController::kSaveDelayMs);
        hometest::spinUntil([&f] { return f.saves().size() == 2; });
        f.settle(page->controller());
        QCOMPARE(sent(f.saves().last(), "business_profile_like_mute"), QStringLiteral("1"));
        QCOMPARE(sent(f.saves().last(), "all_mute"), QStringLiteral("1"));
    }

    // Holding the answer keeps the first save open while another row is clicked. That change must
    // wait, then go out together with the first one, because each save carries the whole set.
    void aChangeDuringASaveIsSentAfterIt() {
        NotificationFixture f;
        NotificationSettingPage* page = f.open(QStringLiteral("garage"));
        NotificationSettingController* c = page->controller();
        f.env.server.setAnswer(QStringLiteral("/api/notification_setting_update"),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        QTest::mouseClick(page->rows().at(Kind::JobCard)->enabledSwitch(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/notification_setting_update"), 1));
        QVERIFY(page->savingIndicator()->isVisible());
        QTest::mouseClick(page->rows().at(Kind::BusinessProfileLike)->enabledSwitch(),
                          Qt::LeftButton);
        // A save sent in parallel would be recorded by now. Two open saves could be handled out of
        // order and leave the older set stored.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.saves().size(), 1);
        // Releasing the first save lets the queued one start, and that is the request held next.
        // isSaving is checked while it is held, so the flag must still be up for the second save.
        f.env.server.releaseHeld(QStringLiteral("/api/notification_setting_update"));
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/notification_setting_update"), 1));
        QVERIFY(c->isSaving.get());
        f.env.server.releaseHeld(QStringLiteral("/api/notification_setting_update"));
        f.settle(c);
        QCOMPARE(f.saves().size(), 2);
        // The first body keeps the old 1 although the second click came before its answer: a body
        // is fixed when it is sent.
        QCOMPARE(sent(f.saves().at(0), "business_profile_like"), QStringLiteral("1"));
        QCOMPARE(sent(f.saves().at(1), "business_profile_like"), QStringLiteral("0"));
        QCOMPARE(sent(f.saves().at(1), "job_card"), QStringLiteral("0"));
        QVERIFY(!page->savingIndicator()->isVisible());
    }

    // A refusal is either status 0 or a failing HTTP code. The last row answers status 1 under a
    // 500 and still counts as refused. The server's message is shown if there is one, otherwise a
    // fixed text.
    void aRefusalPutsTheSwitchesBack_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Try later"})") << 200
                                 << "Try later";
        QTest::newRow("refused without message")
            << QByteArray(R"({"status":0})") << 200 << "Failed to save settings";
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1})") << 500
                                  << "Failed to save settings";
    }
    void aRefusalPutsTheSwitchesBack() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QString, toast);
        NotificationFixture f;
        NotificationSettingPage* page = f.open(QStringLiteral("garage"));
        NotificationSettingController* c = page->controller();
        f.env.server.setAnswer(QStringLiteral("/api/notification_setting_update"),
                               testsupport::FakeAnswer::json(answer, http).heldBack());
        QTest::mouseClick(page->rows().at(Kind::JobCard)->enabledSwitch(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/notification_setting_update"), 1));
        // The switch moves before the server has answered. Without this check, a switch that had
        // never moved would pass the later checks as put back.
        QVERIFY(!c->enabled.at(Kind::JobCard).get());
        // A change queued behind the refused save is not sent.
        QTest::mouseClick(page->rows().at(Kind::CustomerReview)->enabledSwitch(), Qt::LeftButton);
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/notification_setting_update")));
        f.settle(c);
        // The refusal is read, and what reading it would send is in.
        QTRY_VERIFY(testsupport::noOpenRequests());
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.saves().size(), 1);
        // Both rows return to their loaded state, the queued change along with the refused one.
        // CustomerReview was never sent, so leaving it off would show a state the server does not
        // hold.
        QVERIFY(c->enabled.at(Kind::JobCard).get());
        QVERIFY(c->enabled.at(Kind::CustomerReview).get());
        QVERIFY(page->rows().at(Kind::JobCard)->enabledSwitch()->value());
        QVERIFY(f.window.toast().endsWith(toast));
    }

    // The clock stands still until after the close, so the save cannot come from the pause running
    // out. Closing the page has to send it.
    void aPendingBulkSaveIsSentWhenThePageCloses() {
        NotificationFixture f;
        NotificationSettingPage* page = f.open(QStringLiteral("garage"));
        QTest::mouseClick(page->disableAllButton(), Qt::LeftButton);
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.saves().size(), 0);
        // From here on page must not be used. The checks read the server's record instead.
        f.window.navigator.back();
        hometest::spinUntil([&f] { return f.saves().size() == 1; });
        QCOMPARE(f.saves().size(), 1);
        QCOMPARE(sent(f.saves().first(), "job_card"), QStringLiteral("0"));
        // No timer outlives the controller: nothing more is sent later.
        f.env.clock.advance(NotificationSettingController::kSaveDelayMs * 2);
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.saves().size(), 1);
    }

    // Sends key events instead of calling the controller, which covers the tab order of the two
    // bulk buttons and toggling a switch with Space.
    void keyboardReachesEveryControl() {
        NotificationFixture f;
        NotificationSettingPage* page = f.open(QStringLiteral("garage"));
        page->enableAllButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page->enableAllButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->disableAllButton());
        // A garage shows four rows, so a Kind value doubles as a row index. With a login type that
        // shows one row, this index would be out of range.
        NotificationRow* row = page->rows().at(Kind::BusinessProfileLike);
        QVERIFY(row->enabledSwitch()->focusPolicy() & Qt::TabFocus);
        row->enabledSwitch()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(row->enabledSwitch(), Qt::Key_Space);
        hometest::spinUntil([&f] { return f.saves().size() == 1; });
        f.settle(page->controller());
        QCOMPARE(sent(f.saves().first(), "business_profile_like"), QStringLiteral("0"));
    }
};

VELKORA_TEST(NotificationSettingTest)
#include "tst_notification_setting.moc"
