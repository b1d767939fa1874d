// The "WhatsApp Campaigns" page offscreen: what a card shows of each kind of campaign (badge,
// labels, date and time in the local zone, the toggle), paging only while a next page is due
// and none is loading, the pause or start confirmation and the card veiled while its change
// runs, the empty texts under the totals, and the reload after a created campaign only.
#include "campaign_screen_fixture.h"

#include "corvane/screens/whatsapp/campaigns/campaign_summary_strip.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/json/json.h"
#include "support/stray_windows.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <ctime>

using campaignscreentest::campaigns;
using campaignscreentest::Fixture;
using campaignscreentest::kList;
using campaignscreentest::kStatus;
using campaignscreentest::listAnswer;
using corvane::CampaignCardText;
using corvane::WhatsAppCampaignCard;
using corvane::WhatsAppCampaignData;
using corvane::WhatsAppCampaignListScreen;

namespace {

// Sets TZ for as long as the object lives and puts the former value back at its end; an empty zone
// leaves the environment alone. TZ belongs to the whole process, so a zone left behind would shift
// the times of whatever test runs next.
class ZoneScope {
public:
    explicit ZoneScope(const QByteArray& zone)
        : old_(qgetenv("TZ")) {
        if (!zone.isEmpty()) {
            qputenv("TZ", zone);
            // The local time functions of the C library may keep the zone they read earlier, so a
            // changed TZ is announced with tzset(), here and again after the restore.
            tzset();
        }
        changed_ = !zone.isEmpty();
    }
    ~ZoneScope() {
        if (!changed_)
            return;
        // qgetenv() gives an empty array for an unset variable, so an empty old value is put back
        // by unsetting. Setting TZ to an empty string instead would usually mean UTC rather than
        // the zone of the system.
        if (old_.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", old_);
        tzset();
    }

private:
    QByteArray old_;
    bool changed_ = false;
};

} // namespace

// cards() builds a single card straight from a JSON row, with no screen or server. The other slots
// open the whole list screen through a Fixture of their own and count the requests per endpoint,
// which is how they tell that the screen asked for something or kept still.
class CampaignListScreenTest : public QObject {
    Q_OBJECT
private slots:
    void cards_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("toggle"); // the verb, empty for none
        const int completed = int(CampaignCardText::Badge::completed);
        const int pending = int(CampaignCardText::Badge::pending);
        const int other = int(CampaignCardText::Badge::other);
        // A missing status is shown as PENDING but gives no toggle, unlike the row further down
        // whose status is the word "pending" and which offers Start. The time names no zone, so
        // 21:05 stays 21:05 and is written 09:05 PM.
        QTest::newRow("no status: pending, no toggle")
            << QByteArray(R"({"id":1,"schedule_at":"2025-03-07 21:05:00"})") << QByteArray()
            << "PENDING" << pending << "All Types"
            << "N/A"
            << "07 Mar 2025"
            << "09:05 PM"
            << "";
        // An empty customer_type reads "All Types", the same as a missing one. In the same way an
        // empty schedule_type in the "pending" row reads "N/A".
        QTest::newRow("Completed in any case: green, no toggle")
            << QByteArray(R"({"id":1,"status":"Completed","customer_type":""})") << QByteArray()
            << "COMPLETED" << completed << "All Types"
            << "N/A"
            << "-"
            << ""
            << "";
        QTest::newRow("paused: play")
            << QByteArray(R"({"id":1,"status":"paused","customer_type":"account_customer",)"
                          R"("schedule_type":"now"})")
            << QByteArray() << "PAUSED" << other << "Account customer"
            << "Now"
            << "-"
            << ""
            << "Start";
        QTest::newRow("Running: pause")
            << QByteArray(R"({"id":1,"status":"Running","schedule_type":"later"})") << QByteArray()
            << "RUNNING" << other << "All Types"
            << "Later"
            << "-"
            << ""
            << "Pause";
        QTest::newRow("pending: start")
            << QByteArray(R"({"id":1,"status":"pending","schedule_type":""})") << QByteArray()
            << "PENDING" << pending << "All Types"
            << "N/A"
            << "-"
            << ""
            << "Start";
        QTest::newRow("unknown word: blue, start")
            << QByteArray(R"({"id":1,"status":"queued"})") << QByteArray() << "QUEUED" << other
            << "All Types"
            << "N/A"
            << "-"
            << ""
            << "Start";
        // "running" would offer Pause, but the status request names its campaign by id, so a row
        // without one gets no button.
        QTest::newRow("no id: no toggle") << QByteArray(R"({"status":"running"})") << QByteArray()
                                          << "RUNNING" << other << "All Types"
                                          << "N/A"
                                          << "-"
                                          << ""
                                          << "";
        // 10:00 UTC plus the 5:30 hours of Asia/Kolkata is 15:30, shown as 03:30 PM. The rows
        // whose times carry no zone keep their hour as written and therefore need no fixed TZ.
        QTest::newRow("a zone converted to local time")
            << QByteArray(R"({"id":1,"status":"start","schedule_at":"2025-03-07T10:00:00Z"})")
            << QByteArray("Asia/Kolkata") << "START" << other << "All Types"
            << "N/A"
            << "07 Mar 2025"
            << "03:30 PM"
            << "Pause";
        QTest::newRow("no schedule time: the creation")
            << QByteArray(R"({"id":1,"status":"pause","created_at":"2025-01-02T08:15:00"})")
            << QByteArray() << "PAUSE" << other << "All Types"
            << "N/A"
            << "02 Jan 2025"
            << "08:15 AM"
            << "Start";
        // A date that can't be read gives "-" and an empty time, as a missing one does. This row
        // has no created_at, so it says nothing about a fallback from an unreadable schedule time.
        QTest::newRow("unreadable date")
            << QByteArray(R"({"id":1,"status":"pause","schedule_at":"someday"})") << QByteArray()
            << "PAUSE" << other << "All Types"
            << "N/A"
            << "-"
            << ""
            << "Start";
    }
    void cards() {
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, zone);
        QFETCH(QString, badge);
        QFETCH(int, kind);
        QFETCH(QString, type);
        QFETCH(QString, schedule);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, toggle);
        // Must come before the row is parsed and the card is built, so that the zone is in force
        // wherever the conversion takes place, and must last until the comparisons are done.
        const ZoneScope scope(zone);
        const WhatsAppCampaignData data =
            WhatsAppCampaignData::fromJson(platform::json::parseJsonObject(row));
        // Nothing of the card shows on its own while it is built.
        const testsupport::StrayWindows strays;
        const WhatsAppCampaignCard card(data, nullptr, {}, {});
        QCOMPARE(strays.shown(), QStringList());
        // The time label exists in every row and is hidden when there is no time. The card itself
        // is never shown, so isVisible() would be false in any case; isVisibleTo() asks whether
        // the label would appear along with the card.
        const auto* clock = card.findChild<QLabel*>(QStringLiteral("campaignTime"));
        QVERIFY(clock != nullptr);
        QCOMPARE(clock->isVisibleTo(&card), !time.isEmpty());
        const CampaignCardText& shown = card.shown();
        QCOMPARE(shown.badgeText, badge);
        QCOMPARE(int(shown.badge), kind);
        QCOMPARE(shown.customerTypeLabel, type);
        QCOMPARE(shown.scheduleLabel, schedule);
        QCOMPARE(shown.date, date);
        QCOMPARE(shown.time, time);
        // A card without a toggle gives a null QString here, which compares equal to the empty
        // text in the table.
        QCOMPARE(card.toggleButton() ? card.toggleButton()->accessibleName() : QString(), toggle);
        // None of the rows has a campaign_title, so the same fallback title is expected
        // throughout.
        QCOMPARE(shown.title, QStringLiteral("Unnamed Campaign"));
    }

    // Page 1 of 2 brings 12 campaigns, and page 2 brings two more with the ids 13 and 14. The
    // request count may rise by one in the whole test, however often the list is scrolled to its
    // end.
    void pagingOnlyWhenDueAndIdle() {
        Fixture f;
        f.env.answer(kList, listAnswer(campaigns(12), 2));
        WhatsAppCampaignListScreen* screen = f.openList();
        auto* c = screen->controller();
        QVERIFY(c->hasMore.get());
        // Held back so that the page stays on its way: the second scroll has to fall into the time
        // when isLoadingMore is up.
        f.env.server.setAnswer(
            campaignscreentest::path(kList),
            testsupport::FakeAnswer::json(listAnswer(campaigns(2, 13), 2)).heldBack());
        const int before = f.requestsTo(kList);
        QScrollBar* bar = screen->list()->verticalScrollBar();
        bar->setValue(bar->maximum());
        f.settle();
        QTRY_COMPARE(f.requestsTo(kList), before + 1);
        QVERIFY(c->isLoadingMore.get());
        // A second scroll while that page loads asks for nothing.
        bar->setValue(bar->maximum() - 10);
        // The bar was first moved 10 away from the end because a scroll bar reports a change only
        // when its value differs; setting the maximum twice in a row would test nothing.
        bar->setValue(bar->maximum());
        // Time passes before the count is checked, so that a request sent with a delay would still
        // be noticed.
        f.pass(1500);
        QCOMPARE(f.requestsTo(kList), before + 1);
        f.env.server.releaseHeld(campaignscreentest::path(kList));
        QTRY_COMPARE(c->campaigns.size(), 14);
        QVERIFY(!c->hasMore.get());
        // At the end with no more pages nothing is asked.
        screen->list()->layoutNow();
        // The layout was brought up to date just before, so maximum() now includes the two added
        // rows and this is the true end of the list.
        bar->setValue(bar->maximum());
        f.pass(1500);
        bar->setValue(0);
        bar->setValue(bar->maximum());
        f.pass(100);
        QCOMPARE(f.requestsTo(kList), before + 1);
    }

    // The toggle is pressed twice. The first press is cancelled and must send nothing; the second
    // is confirmed and sends one request, during which the pressed card alone is busy.
    void toggleAsksThenPostsAndVeilsOnlyItsCard() {
        Fixture f;
        WhatsAppCampaignListScreen* screen = f.openList();
        WhatsAppCampaignCard* first = screen->cardAt(0);
        QVERIFY(first && first->toggleButton());
        QCOMPARE(first->toggleButton()->accessibleName(), QStringLiteral("Pause"));

        Fixture::click(first->toggleButton());
        QTRY_VERIFY(f.topModal());
        QCOMPARE(campaignscreentest::labelText(f.topModal(), QStringLiteral("dialogTitle")),
                 QStringLiteral("Pause Campaign"));
        QCOMPARE(campaignscreentest::labelText(f.topModal(), QStringLiteral("dialogMessage")),
                 QStringLiteral("Are you sure you want to Pause \"c1\"?"));
        QCOMPARE(
            campaignscreentest::button(f.topModal(), QStringLiteral("dialogConfirmButton"))->text(),
            QStringLiteral("Pause"));
        Fixture::click(campaignscreentest::button(
            f.topModal(), QStringLiteral("dialogCancelButton"), QStringLiteral("Cancel")));
        QTRY_VERIFY(!f.topModal());
        f.pass(200);
        QCOMPARE(f.requestsTo(kStatus), 0);

        // With the answer held back, the state between request and answer lasts long enough to
        // look at the cards.
        f.env.server.setAnswer(
            campaignscreentest::path(kStatus),
            testsupport::FakeAnswer::json(R"({"status":1,"message":"Paused"})").heldBack());
        // The card is looked up again at every step from here on. A pointer kept from before would
        // dangle if the list had replaced its cards in the meantime.
        Fixture::click(screen->cardAt(0)->toggleButton());
        QTRY_VERIFY(f.topModal());
        Fixture::click(
            campaignscreentest::button(f.topModal(), QStringLiteral("dialogConfirmButton")));
        QTRY_COMPARE(f.requestsTo(kStatus), 1);
        QCOMPARE(hometest::textOf(f.env.requestsTo(kStatus).first(), "status"),
                 QStringLiteral("pause"));
        QCOMPARE(hometest::valueOf(f.env.requestsTo(kStatus).first(), "campaign_id"),
                 QStringLiteral("1"));
        QVERIFY(screen->cardAt(0)->isBusy());
        QVERIFY(!screen->cardAt(1)->isBusy());
        QVERIFY(!screen->cardAt(2)->isBusy());
        f.env.server.releaseHeld(campaignscreentest::path(kStatus));
        QTRY_VERIFY(!screen->controller()->isStatusUpdating.get());
        f.settle();
        // An accepted change gives the row the requested word "pause", and the toggle for that
        // word is Start.
        QCOMPARE(screen->cardAt(0)->toggleButton()->accessibleName(), QStringLiteral("Start"));
        QVERIFY(!screen->cardAt(0)->isBusy());
    }

    // The same empty answer has to give two different texts, depending on whether a search term is
    // set, while the totals of the first load stay in view.
    void searchWithoutMatchKeepsTheTotals() {
        Fixture f;
        WhatsAppCampaignListScreen* screen = f.openList();
        QVERIFY(!screen->showsSpinner());
        QCOMPARE(screen->summaryStrip()->amountOf(QStringLiteral("Sent")), QStringLiteral("4"));
        // This answer carries no summary, so the strip can't owe its place on the screen to new
        // totals.
        f.env.answer(kList, R"({"status":1,"data":[],"total_page":1})");
        screen->searchField()->editor()->setFocus();
        QTest::keyClicks(screen->searchField()->editor(), QStringLiteral("zz"));
        // The search is sent only after a pause in typing, so the wait goes 100 ms past that
        // delay.
        f.pass(int(corvane::WhatsAppCampaignController::kSearchDelayMs) + 100);
        QTRY_COMPARE(screen->controller()->campaigns.size(), 0);
        f.settle();
        QVERIFY(screen->emptyState());
        QCOMPARE(screen->emptyState()->shownText(),
                 QStringLiteral("No campaigns match your search."));
        QVERIFY(screen->summaryStrip()->isVisibleTo(screen));
        QCOMPARE(hometest::textOf(f.env.requestsTo(kList).last(), "search"), QStringLiteral("zz"));
        // Cleared: every campaign of none is "No Campaigns Found".
        screen->searchField()->clear();
        f.pass(int(corvane::WhatsAppCampaignController::kSearchDelayMs) + 100);
        QCOMPARE(screen->emptyState()->shownText(), QStringLiteral("No Campaigns Found"));
    }

    // The value handed back when the form closes decides: back() without one leaves the list as it
    // is, back(true) loads it again.
    void createReloadsOnlyAfterACreatedCampaign() {
        Fixture f;
        auto& pages = WhatsAppCampaignListScreen::destinations();
        // destinations() returns a reference to an object that outlives this slot, so the former
        // value is copied here and written back on the last line.
        const auto saved = pages;
        // A bare widget is enough as the form, because nothing in it is used; what counts is how
        // the page is left.
        pages.createForm = [] { return new QWidget(); };
        WhatsAppCampaignListScreen* screen = f.openList();
        const int before = f.requestsTo(kList);
        Fixture::click(screen->addButton());
        f.settle();
        QVERIFY(f.app.navigator.currentPage() != screen);
        f.app.navigator.back();
        f.pass(300);
        QCOMPARE(f.requestsTo(kList), before);
        Fixture::click(screen->addButton());
        f.settle();
        f.app.navigator.back(true);
        QTRY_COMPARE(f.requestsTo(kList), before + 1);
        // The reload sends the page and no "search" key, since no term is set.
        QCOMPARE(hometest::keysOf(f.env.requestsTo(kList).last()), QStringList({"page"}));
        pages = saved;
    }
};

// Q_OBJECT in a .cpp file needs the moc output included after the class, so the .moc line below
// must stay and must keep the name of this file.
VELKORA_TEST(CampaignListScreenTest)
#include "tst_campaign_list_screen.moc"
