// The WhatsApp dashboard screen offscreen: it opens on "Settings" with zeros until the answer
// lands, the preset filter sends its range, the bottom bar alone changes the page and the
// title, the inert buttons and pages do nothing, and only the menu rows of the template and
// campaign lists fetch again, and only when their page closes with true.
#include "support/open_requests.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/whatsapp_dashboard_screen.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/web_menu_item.h"
#include "platform/ui/date_range_picker.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::WhatsAppDashboardController;
using corvane::WhatsAppDashboardScreen;
using testsupport::FakeAnswer;

namespace {

// The full path, for calls made straight on env->server. env->answer() takes the name without
// "/api/".
const QString kDashboardPath = QStringLiteral("/api/whatsapp_dashboard_report");

// Reads what a tile shows through its accessible name. A missing tile gives an empty text, so a
// contains() check fails instead of crashing on null.
QString tileValue(corvane::StatCard* card) {
    return card ? card->accessibleName() : QString();
}

} // namespace

class WhatsAppDashboardScreenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<hometest::ApiEnvironment> env;
    // The window and its navigator hold the screen under test. cleanup() drops them before env, so
    // the screen goes while the server it talks to is still there.
    std::unique_ptr<hometest::AppWindow> app;
    // The destinations belong to the screen class and not to one screen, so what init() puts there
    // would carry over into later tests unless it is put back.
    WhatsAppDashboardScreen::Destinations saved;

    // Pushes the screen as a route and returns the navigator's current page, or null if that is of
    // another type. The navigator keeps the page, so the pointer is good just as long as the route
    // is open.
    WhatsAppDashboardScreen* open() {
        app->navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new WhatsAppDashboardScreen();
            },
            QStringLiteral("/whatsappIntegration"));
        auto* screen = qobject_cast<WhatsAppDashboardScreen*>(app->navigator.currentPage());
        // A few event turns let work queued by the push run before a test looks at the screen.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        return screen;
    }
    // Counts from init() on, so the fetch made on opening is the first one.
    int asked() const { return int(env->server.requestsTo(kDashboardPath).size()); }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(560, 900);
        // The window has to be shown, since isVisible() on a page is true only if its ancestors
        // are shown too.
        app->window.show();
        saved = WhatsAppDashboardScreen::destinations();
        // A list page that closes with true when its button is clicked.
        const auto closing = [] {
            auto* page = new QWidget();
            auto* button = new QToolButton(page);
            button->setObjectName(QStringLiteral("closeWithTrue"));
            // The navigator is looked up when the button is clicked, not when the page is built.
            // The page is the context object, so the connection ends with it.
            QObject::connect(button, &QToolButton::clicked, page,
                             [] { platform::nav::Navigator::current()->back(true); });
            return static_cast<QWidget*>(page);
        };
        // Tile and menu row can now open a list that closes with true on demand, without the real
        // list pages and their requests.
        WhatsAppDashboardScreen::destinations().templates = closing;
        WhatsAppDashboardScreen::destinations().campaigns = closing;
    }
    void cleanup() {
        WhatsAppDashboardScreen::destinations() = saved;
        app.reset();
        env.reset();
    }

    void opensOnSettingsWithZerosThenTheAnswer() {
        // Held back, so that the zeros can be seen for as long as needed before the answer lands.
        env->server.setAnswer(kDashboardPath,
                              FakeAnswer::json(R"({"status":1,"totoal_templates":6,)"
                                               R"("sent":12,"sent_charge":"3.5"})")
                                  .heldBack());
        WhatsAppDashboardScreen* screen = open();
        QCOMPARE(screen->currentTab(), int(WhatsAppDashboardScreen::Settings));
        QCOMPARE(screen->title(), QStringLiteral("Settings"));
        QVERIFY(env->server.waitForHeld(kDashboardPath, 1));
        screen->tile(QStringLiteral("Sent"))->refresh();
        QVERIFY(tileValue(screen->tile(QStringLiteral("Sent"))).contains(QStringLiteral("0")));
        QVERIFY(env->server.releaseHeld(kDashboardPath));
        // Count and charge come together in one text: 12 with "3.5" reads "12 - ₹3.50".
        QTRY_VERIFY_WITH_TIMEOUT(
            tileValue(screen->tile(QStringLiteral("Sent"))).contains(QStringLiteral("12 - ₹3.50")),
            5000);
        QVERIFY(tileValue(screen->tile(QStringLiteral("Templates"))).contains(QStringLiteral("6")));
        // The answer has no failed count, so the tile goes on showing 0.
        QVERIFY(tileValue(screen->tile(QStringLiteral("Failed"))).contains(QStringLiteral("0")));
    }

    void presetSendsItsRangeAndReopeningKeepsIt() {
        // Set before the preset is chosen, because the range is counted from this day: 10 March
        // less 6 days gives 4 March.
        env->clock.setDateTime(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        env->answer(QStringLiteral("whatsapp_dashboard_report"), R"({"status":1})");
        WhatsAppDashboardScreen* screen = open();
        QVERIFY(env->server.waitForRequestsTo(kDashboardPath, 1));
        screen->dateFilter()->openMenu();
        // The menu may not be there at once after openMenu(), so it is polled for before its items
        // are read.
        QTRY_VERIFY_WITH_TIMEOUT(screen->dateFilter()->menu() != nullptr, 5000);
        for (corvane::WebMenuItem* item : screen->dateFilter()->menuItems())
            if (item->label() == QLatin1String("Last 7 Days"))
                item->click();
        // The second request is the preset's; the first was sent on opening.
        QVERIFY(env->server.waitForRequestsTo(kDashboardPath, 2));
        QCOMPARE(QString::fromUtf8(env->server.requestsTo(kDashboardPath).last().body),
                 QStringLiteral(R"({"start_date":"2026-03-04","end_date":"2026-03-10"})"));
        QTRY_VERIFY_WITH_TIMEOUT(screen->dateFilter()->hasSelection(), 5000);
        // Closed and opened again: the same controller asks again with its range.
        QVERIFY(app->navigator.back());
        // After going back the old page may be deleted, so its pointer is compared here but not
        // used again.
        QTRY_VERIFY(app->navigator.currentPage() != screen);
        // The new screen is not needed, just the request it causes. A controller without a range
        // would send "{}", so the dates in the third body show that the state outlived the first
        // screen.
        open();
        QVERIFY(env->server.waitForRequestsTo(kDashboardPath, 3));
        QCOMPARE(QString::fromUtf8(env->server.requestsTo(kDashboardPath).last().body),
                 QStringLiteral(R"({"start_date":"2026-03-04","end_date":"2026-03-10"})"));
    }

    // "Custom Range" opens the picker within 1 Jan 2000 and 1 Jan 2100 with nothing chosen;
    // the confirmed days are sent. Opened again it shows that range, and "Cancel" changes
    // nothing and asks nothing.
    void customRangeSendsThePickedDaysAndCancelKeepsThem() {
        env->clock.setDateTime(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        env->answer(QStringLiteral("whatsapp_dashboard_report"), R"({"status":1})");
        WhatsAppDashboardScreen* screen = open();
        QVERIFY(env->server.waitForRequestsTo(kDashboardPath, 1));
        // Opens the menu, clicks "Custom Range" and waits for the dialog. The waiting macros sit
        // in inner lambdas because this one returns a pointer. If a wait fails the result is null,
        // which the QVERIFY(picker) after each call catches.
        const auto openPicker = [&] {
            platform::ui::DateRangePickerDialog* picker = nullptr;
            screen->dateFilter()->openMenu();
            [&] { QTRY_VERIFY_WITH_TIMEOUT(screen->dateFilter()->menu() != nullptr, 5000); }();
            for (corvane::WebMenuItem* item : screen->dateFilter()->menuItems())
                if (item->label() == QLatin1String("Custom Range"))
                    item->click();
            [&] {
                // The pointer is assigned inside the polled condition. While something else or
                // nothing is on top the cast gives null and the polling goes on, so picker ends up
                // as the dialog itself.
                QTRY_VERIFY_WITH_TIMEOUT(
                    (picker = qobject_cast<platform::ui::DateRangePickerDialog*>(
                         app->overlays->topModalContent())) != nullptr,
                    5000);
            }();
            return picker;
        };
        platform::ui::DateRangePickerDialog* picker = openPicker();
        QVERIFY(picker);
        QCOMPARE(picker->startCalendar()->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(picker->endCalendar()->maximumDate(), QDate(2100, 1, 1));
        QVERIFY(!picker->start() && !picker->end());
        picker->chooseStart(QDate(2026, 2, 1));
        picker->chooseEnd(QDate(2026, 2, 15));
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(kDashboardPath, 2));
        QCOMPARE(QString::fromUtf8(env->server.requestsTo(kDashboardPath).last().body),
                 QStringLiteral(R"({"start_date":"2026-02-01","end_date":"2026-02-15"})"));
        // The same controller serves both openings, since the screen stays open beneath the
        // dialog.
        WhatsAppDashboardController* c = screen->controller();
        QCOMPARE(c->selectedPresetLabel.get(), QStringLiteral("Custom Range"));

        picker = openPicker();
        QVERIFY(picker);
        QCOMPARE(picker->start(), std::optional<QDate>(QDate(2026, 2, 1)));
        QCOMPARE(picker->end(), std::optional<QDate>(QDate(2026, 2, 15)));
        // A day other than the sent one is chosen before "Cancel". Without this change a dialog
        // that applied its days on cancel would look the same as one that dropped them.
        picker->chooseStart(QDate(2026, 1, 1));
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(app->overlays->topModalContent() == nullptr, 5000);
        // After the round trip the count must still be 2: the fetch on opening and the one for the
        // picked days.
        QVERIFY(env->server.roundTrip());
        QCOMPARE(asked(), 2);
        QCOMPARE(c->startDate.get(), std::optional<QDate>(QDate(2026, 2, 1)));
        QCOMPARE(c->endDate.get(), std::optional<QDate>(QDate(2026, 2, 15)));
        QCOMPARE(c->selectedPresetLabel.get(), QStringLiteral("Custom Range"));
    }

    void onlyTheBarChangesThePage() {
        env->answer(QStringLiteral("whatsapp_dashboard_report"), R"({"status":1})");
        WhatsAppDashboardScreen* screen = open();
        QVERIFY(env->server.waitForRequestsTo(kDashboardPath, 1));
        const QStringList labels = WhatsAppDashboardScreen::tabLabels();
        // The order matters as much as the words, as the enum values serve as indexes into
        // tabButtons() below: Calls has to be the second button.
        QCOMPARE(labels, (QStringList{"Chats", "Calls", "Updates", "Settings"}));
        // The app bar's three buttons do nothing.
        QCOMPARE(screen->appBarButtons().size(), 3);
        for (QToolButton* button : screen->appBarButtons())
            button->click();
        QVERIFY(env->server.roundTrip());
        // Still the same page, so none of the buttons pushed a route.
        QCOMPARE(app->navigator.currentPage(), screen);
        QCOMPARE(screen->currentTab(), int(WhatsAppDashboardScreen::Settings));
        screen->tabButtons().at(WhatsAppDashboardScreen::Calls)->click();
        QCOMPARE(screen->title(), QStringLiteral("Calls"));
        QVERIFY(screen->page(WhatsAppDashboardScreen::Calls)->isVisible());
        // The page offers no button at all, so there is nothing on it that could start an action.
        QVERIFY(screen->page(WhatsAppDashboardScreen::Calls)
                    ->findChildren<QAbstractButton*>()
                    .isEmpty());
        screen->tabButtons().at(WhatsAppDashboardScreen::Chats)->click();
        QCOMPARE(screen->title(), QStringLiteral("Chats"));
        QVERIFY(screen->page(WhatsAppDashboardScreen::Chats)->isVisible());
        // Changing pages asks nothing; the one request is from opening.
        QCOMPARE(asked(), 1);
    }

    void onlyTheMenuRowsFetchAfterTrue() {
        env->answer(QStringLiteral("whatsapp_dashboard_report"), R"({"status":1})");
        WhatsAppDashboardScreen* screen = open();
        QVERIFY(env->server.waitForRequestsTo(kDashboardPath, 1));
        // Plays one full visit: waits for the list page, clicks its button and waits until the
        // dashboard is back. The dashboard stays in the navigator under the list, so the captured
        // pointer remains good.
        const auto closeWithTrue = [this, screen] {
            QTRY_VERIFY(app->navigator.currentPage() != screen);
            auto* button = app->navigator.currentPage()->findChild<QToolButton*>(
                QStringLiteral("closeWithTrue"));
            // The button is missing if some other page was opened; the check stops the lambda
            // before the click would use null.
            QVERIFY(button != nullptr);
            button->click();
            QTRY_VERIFY(app->navigator.currentPage() == screen);
        };
        // The tile's list closed with true fetches nothing.
        screen->tile(QStringLiteral("Templates"))->click();
        closeWithTrue();
        // A failed check inside closeWithTrue ends only the lambda, so the way back is confirmed
        // here once more.
        QCOMPARE(app->navigator.currentPage(), screen);
        QVERIFY(env->server.roundTrip());
        QCOMPARE(asked(), 1);
        // The row's list closed with true fetches once; closed plainly, nothing.
        qobject_cast<QAbstractButton*>(screen->menuRow(QStringLiteral("Message Templates")))
            ->click();
        closeWithTrue();
        // Same page and same result as with the tile, but this time a second request follows, so
        // it is the row that reacts to true.
        QVERIFY(env->server.waitForRequestsTo(kDashboardPath, 2));
        qobject_cast<QAbstractButton*>(screen->menuRow(QStringLiteral("Campaigns")))->click();
        QTRY_VERIFY(app->navigator.currentPage() != screen);
        // Goes back without a result, unlike the button's back(true).
        QVERIFY(app->navigator.back());
        QTRY_VERIFY(app->navigator.currentPage() == screen);
        // Waits until no request is open, so that a fetch still under way is in the count when it
        // is compared with 2.
        QTRY_VERIFY(testsupport::noOpenRequests());
        QVERIFY(env->server.roundTrip());
        QCOMPARE(asked(), 2);
    }
};

VELKORA_TEST(WhatsAppDashboardScreenTest)
#include "tst_whatsapp_dashboard_screen.moc"
