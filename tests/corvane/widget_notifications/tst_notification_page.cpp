/*
 * Shows a real NotificationPage in the test window and checks what the user sees and what reaches
 * the server. Most tests open it through openPage, which scripts both lists, waits for the
 * controller and lets the widgets settle. The helpers then read the widget tree by type or object
 * name and leave out hidden widgets. Input comes as clicks, keys and tab taps; since the page
 * follows the controller's state with a delay, tests wait for the state first and look widgets up
 * afterwards.
 */
#include "notification_fixture.h"

#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/notifications/notification_card.h"
#include "corvane/widget/notifications/notification_page.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/ui/overlay_host.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using corvane::NotificationCard;
using corvane::NotificationController;
using corvane::NotificationPage;
using customertest::spinUntil;
using namespace notificationtest;

namespace {

// The page inside the test window, after both lists are in.
NotificationPage* openPage(Environment& env, const QByteArray& user, const QByteArray& admin) {
    // Both answers have to be in place before the page exists, because its controller fetches the
    // lists on its own.
    env.answer(kUserList, user);
    env.answer(kAdminList, admin);
    // The navigator's host is the parent and so owns the page; the tests do not delete it.
    auto* page = new NotificationPage(env.app->navigator.host());
    page->resize(600, 800);
    page->show();
    spinUntil([page] { return !page->controller()->isLoading.get(); });
    // The result is dropped on purpose: this is only a wait, and the tests check the outcome
    // themselves.
    [[maybe_unused]] const bool answered = env.waitUntilAnswered();
    customertest::settle();
    return page;
}

QStringList tabTexts(const NotificationPage* page) {
    QStringList texts;
    const auto* bar = page->findChild<corvane::CustomSegmentedTabBar*>();
    // Without a tab bar the loop does not start and the list stays empty, so a comparison fails
    // instead of a null pointer being used.
    for (int i = 0; bar != nullptr && i < bar->segmentCount(); ++i)
        texts.append(qobject_cast<QAbstractButton*>(bar->segment(i))->text());
    return texts;
}

// The order is that of findChildren. Tests that use an index rely on it matching the order of the
// rows.
QList<NotificationCard*> cardsOf(const NotificationPage* page) {
    QList<NotificationCard*> cards;
    for (NotificationCard* card : page->findChildren<NotificationCard*>())
        if (card->isVisible())
            cards.append(card);
    return cards;
}

// The rows of the current tab in the list (only the cards near the view are built).
int rowsOf(const NotificationPage* page) {
    const auto* list = page->findChild<corvane::PagedListView*>(QStringLiteral("notificationList"));
    // A hidden list counts as 0 rows, the same as none at all. rowCount covers the records without
    // a card too.
    return list != nullptr && list->isVisible() ? list->rowCount() : 0;
}

QPushButton* markAllButton(const NotificationPage* page) {
    // A rebuilt app bar's old button may still wait for its deletion, hidden.
    for (QPushButton* button : page->findChildren<QPushButton*>(QStringLiteral("markAllButton")))
        if (button->isVisible())
            return button;
    // Null is an expected result: it says that the current tab offers no such action.
    return nullptr;
}

} // namespace

// The label and message tests call static functions and need no Environment. The others build
// their own, so answers and counts do not carry over.
class NotificationPageTest : public QObject {
    Q_OBJECT

private slots:
    void tabLabel_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << 0 << "User";
        QTest::newRow("one") << 1 << "User (1)";
        QTest::newRow("99") << 99 << "User (99)";
        // The border lies between 99, still shown as it is, and 100. At 0 the brackets go away
        // altogether.
        QTest::newRow("100") << 100 << "User (99+)";
        QTest::newRow("250") << 250 << "User (99+)";
    }
    void tabLabel() {
        QFETCH(int, count);
        QFETCH(QString, label);
        QCOMPARE(NotificationPage::tabLabel(QStringLiteral("User"), count), label);
    }

    void confirmationMessage_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("message");
        QTest::newRow("all") << 0 << "Are you sure you want to mark all notifications as read?";
        QTest::newRow("user") << 1
                              << "Are you sure you want to mark all user notifications as read?";
        QTest::newRow("admin") << 2
                               << "Are you sure you want to mark all admin notifications as read?";
    }
    void confirmationMessage() {
        QFETCH(int, tab);
        QFETCH(QString, message);
        QCOMPARE(NotificationPage::confirmationMessage(tab), message);
    }

    void tabsCountsAndTheMarkAllAction() {
        Environment env;
        // 100 unread user records and 5 admin ones make 105 for the first tab. The labels stop at
        // "99+", but the list must still have all 105 rows.
        auto* page = openPage(env, listOf(records(100, 1, 0)), listOf(records(5, 500, 0)));
        QCOMPARE(tabTexts(page), (QStringList{"All (99+)", "User (99+)", "Admin (5)"}));
        QVERIFY(markAllButton(page) != nullptr);
        QCOMPARE(rowsOf(page), 105);
    }

    void markAllIsAbsentOnATabWithoutUnread() {
        Environment env;
        auto* page = openPage(env, listOf({record(1, 1)}), listOf({record(9, 0)}));
        QCOMPARE(tabTexts(page), (QStringList{"All (1)", "User", "Admin (1)"}));
        QVERIFY(markAllButton(page) != nullptr);
        page->findChild<corvane::CustomSegmentedTabBar*>()->tap(1);
        customertest::settle();
        // Gives a request that the tab change might have sent time to arrive, so that the count
        // below would include it.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(page->controller()->currentTab.get(), 1);
        // The user tab holds only a read record, so the button goes, while the card itself stays
        // listed.
        QVERIFY(markAllButton(page) == nullptr);
        QCOMPARE(cardsOf(page).size(), 1);
        QCOMPARE(env.countOf(kUserList), 1); // changing the tab fetches nothing
    }

    void emptyStateAndSpinner() {
        Environment env;
        // The held answer keeps the page loading. openPage would wait for the end of loading and
        // could not show the state in between.
        env.queueHeld(kUserList, listOf({}));
        env.answer(kAdminList, listOf({}));
        auto* page = new NotificationPage(env.app->navigator.host());
        page->show();
        QVERIFY(env.waitForHeld(kUserList));
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("loadingPage")) != nullptr);
        QVERIFY(env.release(kUserList));
        QVERIFY(spinUntil([page] { return !page->controller()->isLoading.get(); }));
        // The flag falls before the widgets have followed, so the empty state is looked up only
        // after they have settled.
        customertest::settle();
        auto* title = page->findChild<QLabel*>(QStringLiteral("emptyTitle"));
        QVERIFY(title != nullptr && title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("No notifications yet"));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("emptyText"))->text(),
                 QStringLiteral("When you receive notifications, they'll appear here"));
        QVERIFY(markAllButton(page) == nullptr);
    }

    void clickOnAnUnreadCardMarksIt() {
        Environment env;
        // On the first tab the higher id comes first, so the unread admin record 7 is card 0 and
        // the read user record 3 is card 1.
        auto* page = openPage(env, listOf({record(3, 1, "Paid")}), listOf({record(7, 0, "Hi")}));
        env.answer(kMarkOne, R"({"status":1})");
        const QList<NotificationCard*> cards = cardsOf(page);
        QCOMPARE(cards.size(), 2);
        QVERIFY(!cards.at(0)->looksRead()); // id 7 (admin) first
        QCOMPARE(cards.at(0)->findChild<QLabel*>(QStringLiteral("kind"))->text(),
                 QStringLiteral("Admin Notification"));
        QCOMPARE(cards.at(1)->findChild<QLabel*>(QStringLiteral("kind"))->text(),
                 QStringLiteral("User Notification"));
        // The read card is clicked first. If that sent a request, the count at the end would be 2
        // and the first request would carry the type "user".
        QTest::mouseClick(cards.at(1), Qt::LeftButton); // read: nothing is sent
        QTest::mouseClick(cards.at(0), Qt::LeftButton);
        QVERIFY(env.waitFor(kMarkOne, 1));
        QVERIFY(spinUntil([page] { return page->controller()->unreadAllCount() == 0; }));
        customertest::settle();
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kMarkOne), 1);
        QCOMPARE(customertest::valueOf(env.requestsTo(kMarkOne).first(), "type"),
                 QStringLiteral("admin"));
        // The cards are fetched anew, because the list may have been rebuilt after the marking and
        // the earlier pointers may no longer be the ones shown.
        QVERIFY(cardsOf(page).at(0)->looksRead());
        QCOMPARE(tabTexts(page), (QStringList{"All", "User", "Admin"}));
    }

    void confirmingMarksTheTabAndF5Refreshes() {
        Environment env;
        auto* page = openPage(env, listOf({record(1, 0)}), listOf({record(9, 0)}));
        env.answer(kMarkAll, R"({"status":1})");
        QTest::mouseClick(markAllButton(page), Qt::LeftButton);
        platform::ui::OverlayHost* overlays = env.app->overlays;
        // The dialog does not have to be up when the click returns, so the test waits for it.
        QVERIFY(spinUntil([overlays] { return overlays->topModalContent() != nullptr; }));
        auto* dialog = qobject_cast<corvane::CustomLogoutDialog*>(overlays->topModalContent());
        QVERIFY(dialog != nullptr);
        bool messageShown = false;
        // The message may be in any label of the dialog, so all of them are searched for the text
        // of tab 0.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            messageShown =
                messageShown || label->text() == NotificationPage::confirmationMessage(0);
        QVERIFY(messageShown);
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Mark as Read"));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(env.waitFor(kMarkAll, 1));
        QVERIFY(spinUntil([page] { return page->controller()->unreadAllCount() == 0; }));
        QVERIFY(spinUntil([overlays] { return overlays->topModalContent() == nullptr; }));
        QCOMPARE(env.countOf(kMarkAll), 1);

        // The key is sent to the page itself, which gets the focus first after the dialog has
        // gone.
        page->setFocus();
        QTest::keyClick(page, Qt::Key_F5);
        // The count includes the fetch at opening, so 2 means exactly one more request for each
        // list.
        QVERIFY(env.waitFor(kUserList, 2));
        QVERIFY(env.waitFor(kAdminList, 2));
    }

    // The dialog stays on an outside tap; opened while a marking runs, its confirm button is
    // busy and a press sends nothing more.
    void confirmationWhileAMarkingRuns() {
        Environment env;
        auto* page = openPage(env, listOf({record(1, 0), record(2, 0)}), listOf({}));
        // On the user tab records are marked one by one. Two unread records give two requests, and
        // the first can be held while the second waits its turn.
        page->findChild<corvane::CustomSegmentedTabBar*>()->tap(1);
        customertest::settle();
        env.queueHeld(kMarkOne, R"({"status":1})");
        env.queue(kMarkOne, R"({"status":1})");
        markAllButton(page)->click();
        platform::ui::OverlayHost* overlays = env.app->overlays;
        QVERIFY(spinUntil([overlays] { return overlays->topModalContent() != nullptr; }));
        auto* dialog = qobject_cast<corvane::CustomLogoutDialog*>(overlays->topModalContent());
        QVERIFY(dialog != nullptr);
        // The click goes to the widget two levels above the dialog, near its corner and thus
        // beside the dialog.
        QTest::mouseClick(dialog->parentWidget()->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        customertest::settle();
        QCOMPARE(overlays->modalCount(), 1);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(env.waitForHeld(kMarkOne, 1));
        // The dialog closes while the answer is still held, so it does not wait for the marking to
        // end.
        QVERIFY(spinUntil([overlays] { return overlays->modalCount() == 0; }));

        corvane::AppDialogHelper::resetLock(); // the closed dialog's lock, released 100 ms later
        // Called directly, without the button: the confirmation opens even though a marking is
        // running, and only its confirm button is blocked.
        page->showConfirmation();
        QVERIFY(spinUntil([overlays] { return overlays->topModalContent() != nullptr; }));
        auto* second = qobject_cast<corvane::CustomLogoutDialog*>(overlays->topModalContent());
        QVERIFY(second != nullptr && second->isConfirmBusy());
        QTest::mouseClick(second->confirmButton(), Qt::LeftButton);
        // With the first answer out, the run sends its second request, which the queued answer
        // settles at once.
        QVERIFY(env.release(kMarkOne));
        QVERIFY(spinUntil([page] { return !page->controller()->isMarkingRead.get(); }));
        QVERIFY(env.server->roundTrip());
        // Both requests belong to the first run, one for each record. The press on the busy button
        // added none.
        QCOMPARE(env.countOf(kMarkOne), 2);
        QCOMPARE(page->controller()->unreadUserCount(), 0);
        // The second dialog does not close by itself when the marking ends, so it is cancelled
        // here.
        QTest::mouseClick(second->cancelButton(), Qt::LeftButton);
        QVERIFY(spinUntil([overlays] { return overlays->modalCount() == 0; }));
    }
};

VELKORA_TEST(NotificationPageTest)
#include "tst_notification_page.moc"
