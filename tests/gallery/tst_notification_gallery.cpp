// Renders the notification page to PNG files under gallery/ beside this test program, for
// people to look at: read and unread cards of both kinds, the tabs with their counts, the empty
// state and the mark-read confirmation.
#include "support/test_registry.h"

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
using namespace notificationtest;

namespace {

QString galleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

void save(QWidget* widget, const QString& name) {
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

NotificationPage* openPage(Environment& env, const QByteArray& user, const QByteArray& admin) {
    env.answer(kUserList, user);
    env.answer(kAdminList, admin);
    auto* page = new NotificationPage(env.app->navigator.host());
    page->resize(420, 760);
    page->show();
    customertest::spinUntil([page] { return !page->controller()->isLoading.get(); });
    customertest::settle();
    return page;
}

} // namespace

class NotificationGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void cardsAndTabs() {
        Environment env;
        QList<QByteArray> users = records(120, 1, 0);
        users.append(record(200, 1, "Invoice paid"));
        auto* page = openPage(env, listOf(users),
                              listOf({record(300, 0, "Scheduled maintenance tonight"),
                                      record(250, 1, "Welcome to the new dashboard")}));
        QCOMPARE(page->findChild<corvane::PagedListView*>(QStringLiteral("notificationList"))
                     ->rowCount(),
                 123);
        save(page, QStringLiteral("notification_cards_and_tabs"));
    }

    void emptyState() {
        Environment env;
        auto* page = openPage(env, listOf({}), listOf({}));
        save(page, QStringLiteral("notification_empty"));
    }

    void confirmation() {
        Environment env;
        auto* page = openPage(env, listOf({record(1, 0)}), listOf({}));
        page->findChild<QPushButton*>(QStringLiteral("markAllButton"))->click();
        QVERIFY(customertest::spinUntil(
            [&env] { return env.app->overlays->topModalContent() != nullptr; }));
        customertest::settle();
        save(&env.app->window, QStringLiteral("notification_confirmation"));
    }
};

VELKORA_TEST(NotificationGalleryTest)
#include "tst_notification_gallery.moc"
