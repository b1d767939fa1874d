/*
 * Drives the follow-up cards and the list screen that shows them against a server double and a
 * clock the tests move by hand. Card tests build a record from JSON, then read labels by object
 * name or click the status pill, which opens a remark thread and requests its rows. The id of the
 * open card is shared by all cards, so opening one closes another. List tests fill or query the
 * salesman controller's followUpList; answers are queued before the screen is shown, because
 * showing it with an empty list sends the first request.
 */
#include "follow_up_fixture.h"
#include "salesmen_lists_fixture.h"

#include "corvane/controllers_customer/customer_fixture.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/generic_follow_up_list.h"
#include "corvane/screens/salesmen/widgets/follow_up_garage_card.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/state/registry.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using corvane::FollowUpGarageCard;
using corvane::GenericFollowUpList;
using corvane::GenericSalesmenHomeController;
using customertest::Environment;
using salesmenlists::garageOf;
using salesmenlists::salesman;

namespace {

// Each endpoint name selects both the answer the double gives and the requests a test counts.
const QString kFollowUps = QStringLiteral("garage_shop_follow_up_list");
const QString kRemarks = QStringLiteral("salesman_garage_shop_remark_list");

QString shown(const QWidget& card, const char* name) {
    const auto* label = card.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<none>");
}

// Without a parent the caller owns the card, so those tests wrap it in a unique_ptr; with one, the
// parent widget deletes it.
FollowUpGarageCard* cardOf(const QByteArray& json, QWidget* parent = nullptr) {
    return new FollowUpGarageCard(garageOf(json), {}, parent);
}

} // namespace

class FollowUpsTest : public QObject {
    Q_OBJECT

private slots:
    // Three records cover the fallbacks: a value, a placeholder "N/A" for name and date, or no
    // label at all for rating, chip and remark.
    void cardValues() {
        std::unique_ptr<FollowUpGarageCard> full(cardOf(salesmenlists::kFollowUpFull));
        QCOMPARE(shown(*full, "followUpName"), QStringLiteral("Krishna Motors"));
        QCOMPARE(shown(*full, "followUpRating"), QStringLiteral("★ 4.5"));
        // " Pune " is trimmed and the blank state skipped, so no empty part is left between the
        // commas.
        QCOMPARE(shown(*full, "followUpPlace"), QStringLiteral("Pune, India"));
        QCOMPARE(shown(*full, "followUpServices"), QStringLiteral("AC Repair"));
        QCOMPARE(shown(*full, "callStatusChip"), QStringLiteral("INTERESTED"));
        QCOMPARE(shown(*full, "followUpEmployee"), QStringLiteral("Demo Salesman"));
        QCOMPARE(shown(*full, "followUpVisitDate"), QStringLiteral("2026-12-10"));
        // This record has a last visit date but no follow_up_date; the two labels are filled
        // independently.
        QCOMPARE(shown(*full, "followUpDate"), QStringLiteral("N/A"));
        QCOMPARE(shown(*full, "followUpRemark"), QStringLiteral("<none>"));
        QVERIFY(!full->callButton()->params().isDisabled);
        QVERIFY(!full->whatsAppButton()->params().isDisabled);

        std::unique_ptr<FollowUpGarageCard> partner(
            cardOf(salesmenlists::kFollowUpPartnerPhoneOnly));
        QCOMPARE(shown(*partner, "followUpName"), QStringLiteral("N/A"));
        // A rating of 0 shows no label, rather than "★ 0.0".
        QCOMPARE(shown(*partner, "followUpRating"), QStringLiteral("<none>"));
        QCOMPARE(shown(*partner, "callStatusChip"), QStringLiteral("<none>"));
        QCOMPARE(shown(*partner, "followUpDate"), QStringLiteral("2026-12-20"));
        QCOMPARE(shown(*partner, "followUpRemark"), QStringLiteral("Call after lunch"));
        // The partner's phone does not count: the business's own is empty.
        QVERIFY(partner->callButton()->params().isDisabled);
        QVERIFY(partner->whatsAppButton()->params().isDisabled);

        std::unique_ptr<FollowUpGarageCard> bare(cardOf(salesmenlists::kFollowUpBare));
        // Without a last_followup the whole box is left out, not shown with placeholders.
        QVERIFY(bare->findChild<QWidget*>(QStringLiteral("lastFollowUpBox")) == nullptr);
        QCOMPARE(shown(*bare, "followUpRating"), QStringLiteral("<none>"));
    }

    // One thread open at a time across cards, by clicks on the pills.
    // The open thread's newest remark is the card's last follow-up: its remark, status and
    // day replace what the list gave, whatever the order of the thread's rows.
    void theThreadsNewestRemarkIsTheLastFollowUp() {
        Environment env;
        // Id 7 is from 5 January and id 4 from 2 January, so the first row must win. The card
        // starts with "interested" and 2026-12-10, which makes each replacement visible.
        env.answer(kRemarks, R"({"status":1,"data":[
            {"id":7,"remark":"Owner asked for a demo","status":"Call Back",
             "created_date":"2027-01-05 10:30:00","profile_id":3},
            {"id":4,"remark":"Spoke with the owner","status":"Interested",
             "created_date":"2027-01-02 10:00:00","profile_id":3}],"totalPages":1})");
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        auto* card = cardOf(salesmenlists::kFollowUpFull, &host);
        column->addWidget(card);
        host.resize(420, 900);
        host.show();
        customertest::settle();
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
        QVERIFY(env.waitFor(kRemarks, 1));
        // The request being counted does not mean its answer has reached the card, so the remark
        // is awaited before the other labels are compared.
        QVERIFY(customertest::spinUntil([&] {
            return shown(*card, "followUpRemark") == QLatin1String("Owner asked for a demo");
        }));
        QCOMPARE(shown(*card, "callStatusChip"), QStringLiteral("CALL BACK"));
        // Only the day of "2027-01-05 10:30:00" is shown.
        QCOMPARE(shown(*card, "followUpVisitDate"), QStringLiteral("2027-01-05"));
    }

    // The remark form offers the salesman's call statuses (the lead form's), in their order,
    // never the garage's job card statuses; none while they are not loaded.
    void theRemarkFormOffersTheCallStatuses() {
        Environment env;
        // callStatuses() is static and reads the registered controller, so the salesman has to be
        // registered before the list is filled.
        const auto home = salesman();
        QVERIFY(FollowUpGarageCard::callStatuses().isEmpty());
        QList<corvane::TelecallerStatusTelecallerCallStatus> statuses;
        // The third name is blank and must be dropped: three statuses go in, two are offered, in
        // the order given.
        for (const auto& [id, name] : {std::pair{1, "Interested"}, {6, "Call Back"}, {9, " "}})
            statuses.append({.id = id, .name = QString::fromLatin1(name)});
        home->customListController->telecallerStatusList.assignAll(statuses);
        QStringList offered;
        for (const auto& entry : FollowUpGarageCard::callStatuses())
            offered.append(entry.value);
        QCOMPARE(offered, (QStringList{"Interested", "Call Back"}));
    }

    // Follows the shared open-card id through opening, switching, closing, deletion and a change
    // of record; it must be empty whenever no thread is open.
    void oneOpenForm() {
        Environment env;
        // An empty thread leaves the cards' own last follow-up alone, so only the opening and
        // closing is under test.
        env.answer(kRemarks, R"({"status":1,"data":[]})");
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        auto* a = cardOf(salesmenlists::kFollowUpFull, &host);
        auto* b = cardOf(salesmenlists::kFollowUpPartnerPhoneOnly, &host);
        column->addWidget(a);
        column->addWidget(b);
        host.resize(420, 900);
        host.show();
        customertest::settle();

        QTest::mouseClick(a->statusPill(), Qt::LeftButton);
        QVERIFY(a->isRemarkFormOpen());
        QCOMPARE(FollowUpGarageCard::openCardId(), QStringLiteral("21"));
        // The open thread asks for the business's remarks.
        QVERIFY(env.waitFor(kRemarks, 1));
        QCOMPARE(customertest::valueOf(env.requestsTo(kRemarks).constFirst(), "profile_id"),
                 QStringLiteral("21"));

        // Opening b has to close a, moving the id from 21 to 22; a second click on the same pill
        // then closes b and empties the id.
        QTest::mouseClick(b->statusPill(), Qt::LeftButton);
        QVERIFY(!a->isRemarkFormOpen());
        QVERIFY(b->isRemarkFormOpen());
        QCOMPARE(FollowUpGarageCard::openCardId(), QStringLiteral("22"));
        QTest::mouseClick(b->statusPill(), Qt::LeftButton);
        QVERIFY(!b->isRemarkFormOpen());
        QCOMPARE(FollowUpGarageCard::openCardId(), QString());

        // A card disposed while open is forgotten; opening another runs no close of it.
        QTest::mouseClick(a->statusPill(), Qt::LeftButton);
        // Deleting the child also removes it from host and its layout, so host will not delete it
        // again.
        delete a;
        QCOMPARE(FollowUpGarageCard::openCardId(), QString());
        auto* c = cardOf(salesmenlists::kFollowUpBare, &host);
        column->addWidget(c);
        customertest::settle();
        QTest::mouseClick(c->statusPill(), Qt::LeftButton);
        QVERIFY(c->isRemarkFormOpen());

        // The row given another record closes its thread.
        c->setGarage(garageOf(salesmenlists::kFollowUpFull));
        QVERIFY(!c->isRemarkFormOpen());
        QCOMPARE(c->cardId(), QStringLiteral("21"));
        QCOMPARE(FollowUpGarageCard::openCardId(), QString());

        // A record without id: the pill does nothing.
        std::unique_ptr<FollowUpGarageCard> noId(cardOf(QByteArray("{}")));
        // Called directly instead of through a click. "{}" has no id, and without one there is
        // nothing to mark as open.
        noId->toggleRemarkForm();
        QVERIFY(!noId->isRemarkFormOpen());
    }

    // Rows already in the controller are reused when the screen opens, so no page is requested.
    void firstOpenWithRowsSendsNothing() {
        Environment env;
        auto home = salesman();
        home->followUpList.assignAll({garageOf(salesmenlists::kFollowUpFull)});
        GenericFollowUpList list(QStringLiteral("Follow Up"));
        list.resize(420, 800);
        list.show();
        customertest::settle();
        // Moving the clock and making a round trip gives a delayed request the chance to arrive
        // before zero is asserted.
        env.clock->advance(1000);
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kFollowUps), 0);
        // The controller's own start-up asks (login type, version) may still be answering.
        QTRY_VERIFY(!home->isLoading.get());
        QVERIFY(!list.showsSpinner());
        // The controller-wide busy flag turns the whole body into the spinner.
        home->isLoading.set(true);
        QVERIFY(list.showsSpinner());
        home->isLoading.set(false);
        QVERIFY(!list.showsSpinner());
    }

    // A search whose pause ends while a slow page 1 runs is sent, and its rows stay; the clear
    // button then reloads page 1 without "search".
    void searchWhileAPageRuns() {
        Environment env;
        auto home = salesman();
        // Holding the first answer keeps page 1 in flight while the search is typed; it has to be
        // queued before show() sends the request.
        env.queueHeld(kFollowUps, customertest::pageOf("garage", 2, 1));
        GenericFollowUpList list(QStringLiteral("Follow Up"));
        list.resize(420, 800);
        list.show();
        QVERIFY(env.waitForHeld(kFollowUps));
        env.queue(kFollowUps, customertest::pageOf("garage", 1, 9));
        QTest::keyClicks(list.searchField()->editor(), QStringLiteral("kr"));
        // The search goes out only after the pause, so "k" and "r" end up in one request, the
        // second overall.
        env.clock->advance(GenericFollowUpList::kSearchPauseMs);
        QVERIFY(env.waitFor(kFollowUps, 2));
        QCOMPARE(customertest::valueOf(env.requestsTo(kFollowUps).at(1), "search"),
                 QStringLiteral("kr"));
        // The search result must land before the held page is released; otherwise the test would
        // not show a late answer arriving last.
        QVERIFY(customertest::spinUntil([&] { return home->followUpList.size() == 1; }));
        QVERIFY(env.release(kFollowUps));
        QVERIFY(env.waitUntilAnswered());
        // The older page has now been answered too, yet the single row with id 9 stays: a
        // superseded answer must not overwrite the newer rows.
        QCOMPARE(home->followUpList.size(), 1);
        QCOMPARE(home->followUpList.at(0).id, std::optional<qint64>(9));

        env.queue(kFollowUps, customertest::pageOf("garage", 3, 1));
        QTest::mouseClick(list.searchField()->clearButton(), Qt::LeftButton);
        QVERIFY(env.waitFor(kFollowUps, 3));
        // The key itself must be absent; an empty "search" value would fail here.
        QVERIFY(!customertest::keysOf(env.requestsTo(kFollowUps).at(2)).contains("search"));
    }

    // The same empty answer gives two texts: one for a list with no follow-ups, another once "zz"
    // is being searched.
    void emptyStates() {
        Environment env;
        env.answer(kFollowUps, R"({"status":1,"garage":[]})");
        auto home = salesman();
        GenericFollowUpList list(QStringLiteral("Follow Up"));
        list.resize(420, 800);
        list.show();
        QVERIFY(env.waitFor(kFollowUps, 1));
        // findChildren also returns hidden labels, so visibility is checked to avoid matching a
        // text that is not on screen.
        const auto emptyShown = [&list](const QString& text) {
            for (const QLabel* label : list.findChildren<QLabel*>())
                if (label->isVisible() && label->text() == text)
                    return true;
            return false;
        };
        QVERIFY(customertest::spinUntil([&] { return emptyShown("No follow-ups yet"); }));
        QTest::keyClicks(list.searchField()->editor(), QStringLiteral("zz"));
        QVERIFY(customertest::spinUntil([&] { return emptyShown("No Data found"); }));
    }

    // Both operations are static and act on a live screen; with none they must return without
    // crashing, and the refresh task must finish without sending a request.
    void classOperationsWithoutALiveScreen() {
        Environment env;
        GenericFollowUpList::scrollToTop();
        testsupport::runTask(GenericFollowUpList::refresh());
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.server->requests().size(), 0);
    }
};

// Registers the class with the shared test runner; the moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
VELKORA_TEST(FollowUpsTest)
#include "tst_follow_ups.moc"
