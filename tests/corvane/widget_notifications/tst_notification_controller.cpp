/*
 * Drives NotificationController against the scripted answers of Environment and checks what its
 * lists hold, how it counts unread records and which requests it sends. A test usually opens the
 * controller with openWith, which scripts both list answers and returns once isLoading has fallen,
 * then scripts the marking answers and runs one controller task to its end. Held answers stop a
 * fetch or a marking in the middle, so that the flags can be read while it runs. The controller
 * lives in the Registry singleton, where a second put gets the existing one back until logout
 * cleanup removes it.
 */
#include "notification_fixture.h"

#include "corvane/utils/logout_cleanup.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::NotificationController;
using corvane::NotificationListNotification;
using customertest::keysOf;
using customertest::valueOf;
using namespace notificationtest;

// QtTest runs the private slots; a slot ending in _data fills the table from which the slot of the
// same name fetches its columns, once per row. The Environment is built inside the test body, so
// request counts start afresh with each row.
class NotificationControllerTest : public QObject {
    Q_OBJECT

private slots:
    void openingPostsBothListsWithAnEmptyBody() {
        Environment env;
        const auto controller =
            openWith(env, listOf({record(1, 0), record(2, 1)}), listOf({record(9, 0)}));
        // Exactly one request per list: the fetch of the start hook is the only one, and nothing
        // asks again once the answers are in.
        QCOMPARE(env.countOf(kUserList), 1);
        QCOMPARE(env.countOf(kAdminList), 1);
        QCOMPARE(keysOf(env.requestsTo(kUserList).first()), QStringList{});
        QCOMPARE(keysOf(env.requestsTo(kAdminList).first()), QStringList{});
        QCOMPARE(idsOf(controller->userNotifications.get()), (QList<qint64>{1, 2}));
        QCOMPARE(idsOf(controller->adminNotifications.get()), (QList<qint64>{9}));
        const NotificationListNotification first = controller->userNotifications.get().first();
        // The record carries "is_read" as the text "0", so this checks that the value is present
        // and that it was turned into a number. An optional without a value would not compare
        // equal to 0.
        QCOMPARE(first.isRead, std::optional<qint64>(0));
        QCOMPARE(first.timeAgo, std::optional<QString>("2 hours ago"));
    }

    // A refresh after a first list of ids 1 and 2: what the user list holds afterwards.
    void refreshAnswers_data() {
        // The first two columns shape the second answer for the user list, the third holds the ids
        // expected afterwards. The last is the start of the log line expected; an empty one skips
        // the log check.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("logged");

        QTest::newRow("new list") << listOf({record(5, 0)}) << 200 << QList<qint64>{5} << "";
        // For a list the "status" member in the body decides nothing: with HTTP 200 and a readable
        // list, ids 1 and 2 give way to 6 although the status is 0.
        QTest::newRow("status 0 still replaces")
            << listOf({record(6, 0)}, 0) << 200 << QList<qint64>{6} << "";
        // A missing "notification" member is an empty list and clears ids 1 and 2. That differs
        // from a member of the wrong type, which counts as an error and leaves them in place.
        QTest::newRow("no notification member is empty")
            << QByteArray(R"({"status":1})") << 200 << QList<qint64>{} << "";
        // The body alone would be accepted, since it is a well-formed list with id 7. Only the
        // HTTP status keeps it out.
        QTest::newRow("HTTP 500 keeps the list")
            << listOf({record(7, 0)}) << 500 << QList<qint64>{1, 2} << "";
        QTest::newRow("no JSON object keeps the list")
            << QByteArray("[1]") << 200 << QList<qint64>{1, 2}
            << "Error fetching User Notification List: ";
        QTest::newRow("unreadable list keeps it")
            << QByteArray(R"({"status":1,"notification":"x"})") << 200 << QList<qint64>{1, 2}
            << "Error fetching User Notification List: ";
    }
    void refreshAnswers() {
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, logged);
        Environment env;
        const auto controller =
            openWith(env, listOf({record(1, 0), record(2, 0)}), listOf({record(9, 0)}));
        testsupport::LogCapture log;
        // Only the user answer changes. The admin answer set by openWith stays in force, so each
        // row must end with admin id 9, whatever becomes of the user list.
        env.answer(kUserList, body, httpStatus);
        testsupport::runTask(controller->refreshNotifications());
        // One request from the opening and one from the refresh. The admin list is asked for a
        // second time as well, also in the rows where the user list fails.
        QCOMPARE(env.countOf(kUserList), 2);
        QCOMPARE(env.countOf(kAdminList), 2);
        QCOMPARE(idsOf(controller->userNotifications.get()), ids);
        QCOMPARE(idsOf(controller->adminNotifications.get()), (QList<qint64>{9}));
        if (!logged.isEmpty())
            QCOMPARE(log.withStart(logged).size(), 1);
        // The flag must fall on the failing paths too, or a page that waits for it would go on
        // loading.
        QVERIFY(!controller->isLoading.get());
    }

    void loadingLastsUntilBothListsAreIn() {
        Environment env;
        // The request for the user list arrives, but its answer waits for release. openWith cannot
        // be used here, because it waits for isLoading to fall, which needs both answers.
        env.queueHeld(kUserList, listOf({record(1, 0)}));
        env.answer(kAdminList, listOf({record(9, 0)}));
        const auto controller = platform::state::Registry::instance().put<NotificationController>(
            [] { return std::make_shared<NotificationController>(); });
        QVERIFY(env.waitForHeld(kUserList));
        // The admin list is stored as soon as its own answer is in; it does not wait for the user
        // list.
        QVERIFY(customertest::spinUntil(
            [&] { return controller->adminNotifications.get().size() == 1; }));
        QVERIFY(controller->isLoading.get()); // the admin list is in, the user list is not
        QVERIFY(env.release(kUserList));
        QVERIFY(customertest::spinUntil([&] { return !controller->isLoading.get(); }));
        QCOMPARE(idsOf(controller->userNotifications.get()), (QList<qint64>{1}));
    }

    void countsPerTab_data() {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("admin");
        QTest::addColumn<int>("userCount");
        QTest::addColumn<int>("adminCount");

        QTest::newRow("none unread")
            << listOf({record(1, 1), record(2, 1)}) << listOf({record(3, 1)}) << 0 << 0;
        QTest::newRow("one unread user")
            << listOf({record(1, 0), record(2, 1)}) << listOf({record(3, 1)}) << 1 << 0;
        // Admin ids start at 500 so that they do not meet the user ids 1 to 99.
        QTest::newRow("99 and 5") << listOf(records(99, 1, 0)) << listOf(records(5, 500, 0)) << 99
                                  << 5;
        // The controller gives the true number: 100 stays 100 and the sum is 105. Shortening to
        // "99+" is left to the labels of the page.
        QTest::newRow("100 and 5")
            << listOf(records(100, 1, 0)) << listOf(records(5, 500, 0)) << 100 << 5;
        // Neither a missing "is_read" nor another value counts as unread.
        QTest::newRow("no is_read, is_read 2")
            << listOf({record(1, -1), record(2, 2), record(3, 0)}) << listOf({record(4, -1)}) << 1
            << 0;
    }
    void countsPerTab() {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, admin);
        QFETCH(int, userCount);
        QFETCH(int, adminCount);
        Environment env;
        const auto controller = openWith(env, user, admin);
        QCOMPARE(controller->unreadUserCount(), userCount);
        QCOMPARE(controller->unreadAdminCount(), adminCount);
        QCOMPARE(controller->unreadAllCount(), userCount + adminCount);
        // The position is the tab index: all, user, admin, and then 3, an index beyond the three
        // tabs, which counts like the first. For the row "99 and 5" that is 104, 99, 5, 104.
        const QList<int> expected{userCount + adminCount, userCount, adminCount,
                                  userCount + adminCount};
        for (int tab = 0; tab < 4; ++tab) {
            controller->changeTab(tab);
            QCOMPARE(controller->getCurrentTabUnreadCount(), expected.at(tab));
        }
    }

    void allListIsAdminThenUserByIdDescending() {
        Environment env;
        // Neither answer is sorted as a whole, and id 3 appears in both with a different
        // "is_read": read for the admin, unread for the user. That difference is what tells the
        // two apart below.
        const auto controller = openWith(env, listOf({record(4, 0), record(3, 0)}),
                                         listOf({record(5, 1), record(-1, 0), record(3, 1)}));
        // Same id 3 in both lists shows twice, the admin one first; a missing id sorts as 0.
        const QList<NotificationListNotification> all = controller->allNotificationList();
        // The admin records 5, none, 3 come before the user records 4, 3, and sorting by id must
        // keep that order among equals. The record without an id sorts last because 0 is below 3;
        // idsOf shows it as -1.
        QCOMPARE(idsOf(all), (QList<qint64>{5, 4, 3, 3, -1}));
        QCOMPARE(all.at(2).isRead, std::optional<qint64>(1));
        QCOMPARE(all.at(3).isRead, std::optional<qint64>(0));
        // No tab has been chosen yet, so this also shows that the controller starts on the tab
        // with all records.
        QCOMPARE(idsOf(controller->getCurrentTabNotifications()), idsOf(all));
        controller->changeTab(1);
        QCOMPARE(idsOf(controller->getCurrentTabNotifications()), (QList<qint64>{4, 3}));
        controller->changeTab(2);
        // The single lists keep the order of the server's answer. Sorted by id, the record without
        // one would come last instead of standing between 5 and 3.
        QCOMPARE(idsOf(controller->getCurrentTabNotifications()), (QList<qint64>{5, -1, 3}));
        // By id: the user's record 3 shares its id with an admin record.
        QVERIFY(controller->isAdminNotification(controller->userNotifications.get().at(1)));
        // Id 4 occurs only in the user list, so this record is not taken for an admin one.
        QVERIFY(!controller->isAdminNotification(controller->userNotifications.get().at(0)));
    }

    void tapOnARecord_data() {
        // The row is a position in the chosen list. In the user list, row 0 is unread, row 1 is
        // read and row 2 has no "is_read".
        QTest::addColumn<bool>("adminList");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sentType"); // empty: nothing is sent

        QTest::newRow("unread admin") << true << 0 << "admin";
        QTest::newRow("unread user") << false << 0 << "user";
        QTest::newRow("read user") << false << 1 << "";
        QTest::newRow("user without is_read") << false << 2 << "";
    }
    void tapOnARecord() {
        QFETCH(bool, adminList);
        QFETCH(int, row);
        QFETCH(QString, sentType);
        Environment env;
        const auto controller =
            openWith(env, listOf({record(11, 0, "Hello"), record(12, 1), record(13, -1)}),
                     listOf({record(7, 0, "Hello")}));
        env.answer(kMarkOne, R"({"status":1})");
        testsupport::LogCapture log;
        // A reference to the observable list, not a copy of its content: the check after the tap
        // calls get() again and so sees the changed record.
        auto& list = adminList ? controller->adminNotifications : controller->userNotifications;
        testsupport::runTask(controller->handleNotificationTap(list.get().at(row)));
        // Both login_type lines are expected in each row, also where the record is already read.
        // They therefore do not depend on whether anything is sent.
        QCOMPARE(log.withStart("Notification login_type: ").size(), 1);
        QCOMPARE(log.withStart("Using notification login_type: garage").size(), 1);
        // A record that is read or has no "is_read" ends here: no request goes out, and the line
        // with the title is not logged either.
        if (sentType.isEmpty()) {
            QCOMPARE(env.countOf(kMarkOne), 0);
            QVERIFY(log.withStart("NotificationController: Notification tapped - ").isEmpty());
            return;
        }
        QCOMPARE(env.countOf(kMarkOne), 1);
        const auto request = env.requestsTo(kMarkOne).first();
        const QString id = adminList ? "7" : "11";
        // The type is checked apart from the value, because the id has to go out as text: "7", not
        // the number 7.
        QVERIFY(request.json().as_object().at("notification_id").is_string());
        QCOMPARE(valueOf(request, "notification_id"), id);
        QCOMPARE(valueOf(request, "type"), sentType);
        // The scripted list answer still says "0" for this record, so the 1 can only come from the
        // controller changing its own copy after the server accepted.
        QCOMPARE(list.get().at(row).isRead, std::optional<qint64>(1));
        QCOMPARE(
            log.withStart("NotificationController: Notification " + id + " marked as read").size(),
            1);
        QCOMPARE(log.withStart("NotificationController: Notification tapped - Hello").size(), 1);
        QVERIFY(!controller->isMarkingRead.get());
    }

    void failedMarkKeepsTheRecordUnread_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("toast");

        QTest::newRow("refused with a message")
            << QByteArray(R"({"status":0,"message":"Already gone"})") << 200 << "Already gone";
        QTest::newRow("refused without a message")
            << QByteArray(R"({"status":0})") << 200 << "Failed to mark notification as read";
        // Success needs the number 1. The text "1" is refused, although ids and "is_read" do come
        // as text, and without a message the default wording is shown.
        QTest::newRow("status as text is no success")
            << QByteArray(R"({"status":"1"})") << 200 << "Failed to mark notification as read";
        // The HTTP status goes before the body: "status":1 does not help against a 500. The toast
        // differs from the one for a refusal, as it asks to try again.
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1})") << 500
                                  << "Failed to mark notification as read. Please try again.";
        QTest::newRow("no JSON object")
            << QByteArray("[]") << 200 << "Network error. Please check your connection.";
    }
    void failedMarkKeepsTheRecordUnread() {
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        QFETCH(QString, toast);
        Environment env;
        const auto controller = openWith(env, listOf({}), listOf({record(7, 0)}));
        env.answer(kMarkOne, body, httpStatus);
        // The second argument picks the admin list. The result is false for each kind of failure,
        // and the toast is already set when the task ends.
        QVERIFY(!testsupport::runTask(controller->markAsRead(7, true)));
        QCOMPARE(env.app->toastText(), toast);
        QCOMPARE(env.app->toastKind(), QStringLiteral("error"));
        QCOMPARE(controller->adminNotifications.get().first().isRead, std::optional<qint64>(0));
        QCOMPARE(controller->unreadAdminCount(), 1);
        QVERIFY(!controller->isMarkingRead.get());
    }

    // After a failure 2 records stay unread: user 1 and admin 9. User 2 has no "is_read" and is
    // not counted, neither before nor after.
    void allTabMarksEverythingAtOnce_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("unreadAfter");

        QTest::newRow("accepted") << QByteArray(R"({"status":1})") << 200
                                  << "All notifications marked as read" << 0;
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Later"})") << 200
                                 << "Later" << 2;
        QTest::newRow("refused without a message")
            << QByteArray(R"({"status":0})") << 200 << "Failed to mark all notifications as read"
            << 2;
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1})") << 500
                                  << "Failed to mark all notifications as read. Please try again."
                                  << 2;
    }
    void allTabMarksEverythingAtOnce() {
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        QFETCH(QString, toast);
        QFETCH(int, unreadAfter);
        Environment env;
        const auto controller =
            openWith(env, listOf({record(1, 0), record(2, -1)}), listOf({record(9, 0)}));
        env.answer(kMarkAll, body, httpStatus);
        testsupport::runTask(controller->markCurrentTabAsRead());
        QCOMPARE(env.countOf(kMarkAll), 1);
        // The request names no ids and no type. One empty body stands for both lists, and no
        // request per record goes out beside it.
        QCOMPARE(keysOf(env.requestsTo(kMarkAll).first()), QStringList{});
        QCOMPARE(env.countOf(kMarkOne), 0);
        QCOMPARE(env.app->toastText(), toast);
        QCOMPARE(controller->unreadAllCount(), unreadAfter);
        if (unreadAfter == 0) // every record is read now, also the one without "is_read"
            QCOMPARE(controller->userNotifications.get().at(1).isRead, std::optional<qint64>(1));
        QVERIFY(!controller->isMarkingRead.get());
    }

    void userTabMarksEachUnreadRecordInTurn_data() {
        QTest::addColumn<int>("failing"); // the answer that fails (0 based); -1 for none
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("unreadAfter");

        // Unread in the user list are 4, 2 and the record without an id. Marking 4 and 2 leaves 1
        // unread; if the answer for 2 fails, only 4 is marked and 2 stay unread.
        QTest::newRow("all marked") << -1 << "All notifications in this tab marked as read"
                                    << "success" << 1;
        QTest::newRow("the second fails")
            << 1 << "Failed to mark notifications as read. Please try again."
            << "error" << 2;
    }
    void userTabMarksEachUnreadRecordInTurn() {
        QFETCH(int, failing);
        QFETCH(QString, toast);
        QFETCH(QString, kind);
        QFETCH(int, unreadAfter);
        Environment env;
        const auto controller =
            openWith(env, listOf({record(4, 0), record(3, 1), record(2, 0), record(-1, 0)}),
                     listOf({record(9, 0)}));
        controller->changeTab(1);
        // One answer for each of the three unread records, used up in the order of the requests.
        // Failing index 1 is thus the answer for id 2.
        for (int i = 0; i < 3; ++i) {
            if (i == failing)
                env.queue(kMarkOne, R"({"status":0,"message":"Locked"})");
            else
                env.queue(kMarkOne, R"({"status":1})");
        }
        testsupport::runTask(controller->markCurrentTabAsRead());
        const auto requests = env.requestsTo(kMarkOne);
        // All three requests are expected in both rows: a refused record does not end the run, and
        // the read record 3 is skipped.
        QCOMPARE(requests.size(), 3);
        QStringList ids;
        for (const auto& request : requests) {
            ids.append(valueOf(request, "notification_id"));
            QCOMPARE(valueOf(request, "type"), QStringLiteral("user"));
        }
        QCOMPARE(ids, (QStringList{"4", "2", "0"})); // a missing id goes as 0
        // The toast sums up the whole run. The server's message "Locked" for the single record is
        // not what stands there at the end.
        QCOMPARE(env.app->toastText(), toast);
        QCOMPARE(env.app->toastKind(), kind);
        // The record without an id is sent as 0 but matches no local record: it stays unread.
        QCOMPARE(controller->unreadUserCount(), unreadAfter);
        QVERIFY(NotificationController::isUnread(controller->userNotifications.get().at(3)));
        QCOMPARE(controller->unreadAdminCount(), 1);
        if (failing == 1)
            QCOMPARE(controller->userNotifications.get().at(2).isRead, std::optional<qint64>(0));
        QVERIFY(!controller->isMarkingRead.get());
    }

    void tabWithoutUnreadSendsNothing() {
        Environment env;
        // The unread record is in the user list, while the admin tab is the one chosen. Unread
        // records of another tab must not trigger a request.
        const auto controller = openWith(env, listOf({record(1, 0)}), listOf({record(9, 1)}));
        controller->changeTab(2);
        testsupport::runTask(controller->markCurrentTabAsRead());
        QCOMPARE(env.countOf(kMarkOne), 0);
        QCOMPARE(env.countOf(kMarkAll), 0);
        QCOMPARE(env.app->toastText(), QStringLiteral("No unread notifications in this tab"));
    }

    void markingFlagCoversTheWholeRunAndBlocksASecondOne() {
        Environment env;
        const auto controller = openWith(env, listOf({}), listOf({record(9, 0), record(8, 0)}));
        controller->changeTab(2);
        env.queueHeld(kMarkOne, R"({"status":1})");
        env.queueHeld(kMarkOne, R"({"status":1})");
        // The run starts with the call and stays suspended at the first held answer. The task is
        // kept so that it can be brought to its end further down.
        auto first = controller->markCurrentTabAsRead();
        QVERIFY(env.waitForHeld(kMarkOne, 1));
        QVERIFY(env.release(kMarkOne));
        QVERIFY(env.waitForHeld(kMarkOne, 1)); // the second record's request
        // Between the records the run still holds the flag, so a second confirmation is ignored.
        QVERIFY(controller->isMarkingRead.get());
        // This returns although the second answer is still held, so the call does not wait for the
        // running one. Had it sent requests, the count below would exceed 2.
        testsupport::runTask(controller->markCurrentTabAsRead());
        QVERIFY(env.release(kMarkOne));
        testsupport::runTask(std::move(first));
        QCOMPARE(env.countOf(kMarkOne), 2);
        QCOMPARE(env.countOf(kMarkAll), 0);
        QCOMPARE(controller->unreadAdminCount(), 0);
        QVERIFY(!controller->isMarkingRead.get());
    }

    void logoutRemovesTheControllerAndTheNextOpenFetchesAfresh() {
        Environment env;
        const auto first = openWith(env, listOf({record(1, 0)}), listOf({}));
        // An existing registration is reused and fetches nothing.
        const auto again = openWith(env, listOf({record(2, 0)}), listOf({}));
        QCOMPARE(again.get(), first.get());
        QCOMPARE(env.countOf(kUserList), 1);

        corvane::LogoutCleanup::run(platform::state::Registry::instance());
        QVERIFY(!platform::state::Registry::instance().isRegistered<NotificationController>());

        const auto next = openWith(env, listOf({record(2, 0)}), listOf({}));
        // `first` still owns the old controller, so its memory cannot be reused and different
        // addresses really mean different objects.
        QVERIFY(next.get() != first.get());
        // The same Environment goes on counting: one request from the first opening, one from the
        // new controller.
        QCOMPARE(env.countOf(kUserList), 2);
        QCOMPARE(idsOf(next->userNotifications.get()), (QList<qint64>{2}));
    }
};

VELKORA_TEST(NotificationControllerTest)
#include "tst_notification_controller.moc"
