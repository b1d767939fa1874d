// Renders the notification page to PNG files under gallery/ beside this test program, for
// people to look at: read and unread cards of both kinds, the tabs with their counts, the empty
// state and the mark-read confirmation.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/notifications/notification_card.h"
#include "corvane/widget/notifications/notification_page.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget_notifications/notification_fixture.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using corvane::NotificationPage;
using gallerytest::galleryDir;
using gallerytest::savePicture;

namespace {

// Both answers are queued before the page exists, so its first load already finds them. The
// navigator's host is the parent and owns the page, so the caller must not delete it, and the
// pointer is good only while the environment lives.
NotificationPage* openPage(customertest::Environment& env, const QByteArray& user,
                           const QByteArray& admin) {
    env.answer(notificationtest::kUserList, user);
    env.answer(notificationtest::kAdminList, admin);
    auto* page = new NotificationPage(env.app->navigator.host());
    page->resize(420, 760);
    page->show();
    // Loading ends before the cards are necessarily laid out, so settle() follows to let the list
    // and the tab counts catch up.
    customertest::spinUntil([page] { return !page->controller()->isLoading.get(); });
    customertest::settle();
    return page;
}

} // namespace

// Every slot has its own environment, so the lists queued for one picture do not reach the next.
class NotificationGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void cardsAndTabs() {
        customertest::Environment env;
        // 120 generated records and the one appended below make 121 for the user; the two admin
        // records bring the total to the 123 rows checked further down. Change these numbers
        // together.
        QList<QByteArray> users = notificationtest::records(120, 1, 0);
        users.append(notificationtest::record(200, 1, "Invoice paid"));
        auto* page =
            openPage(env, notificationtest::listOf(users),
                     notificationtest::listOf(
                         {notificationtest::record(300, 0, "Scheduled maintenance tonight"),
                          notificationtest::record(250, 1, "Welcome to the new dashboard")}));
        // The list is found by its object name and counts the rows of both kinds, including those
        // outside the visible part. It proves that both answers arrived before the picture is
        // saved.
        QCOMPARE(page->findChild<corvane::PagedListView*>(QStringLiteral("notificationList"))
                     ->rowCount(),
                 123);
        savePicture(page, QStringLiteral("notification_cards_and_tabs"));
    }

    void emptyState() {
        customertest::Environment env;
        // Both lists have to be empty, as a single record of either kind would put a card on the
        // page.
        auto* page = openPage(env, notificationtest::listOf({}), notificationtest::listOf({}));
        savePicture(page, QStringLiteral("notification_empty"));
    }

    void confirmation() {
        customertest::Environment env;
        auto* page = openPage(env, notificationtest::listOf({notificationtest::record(1, 0)}),
                              notificationtest::listOf({}));
        // The button is found by its object name. The confirmation opens after the click returns,
        // so the next step waits for modal content in the overlays.
        page->findChild<QPushButton*>(QStringLiteral("markAllButton"))->click();
        QVERIFY(customertest::spinUntil(
            [&env] { return env.app->overlays->topModalContent() != nullptr; }));
        customertest::settle();
        // The whole window is saved and not the page, because the confirmation lies in the
        // window's overlays and would be absent from a grab of the page.
        savePicture(&env.app->window, QStringLiteral("notification_confirmation"));
    }
};

VELKORA_TEST(NotificationGalleryTest)
#include "tst_notification_gallery.moc"
