// The draft auto-save of a job sheet form: the status, duplicate, 5-second and empty-form stops,
// the snapshot that decides whether anything changed, the create of the first draft and the
// updates after it, a failed draft tried again, and a job sheet whose load failed left alone.
#include "support/test_registry.h"

#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/jobsheet/jobsheet_metatypes.h"
#include "platform/config/app_config.h"
#include "support/log_capture.h"
#include "support/refused_port.h"

#include <QTest>

#include <functional>
#include <optional>

using corvane::GenericJobsheetController;
using jobsheettest::Fixture;
using jobsheettest::kCreate;
using jobsheettest::kCreated;
using jobsheettest::kDetail;
using jobsheettest::kUpdate;
using jobsheettest::settle;

using Change = std::function<void(GenericJobsheetController&)>;

// The one snapshot the controller logged since `log` was emptied.
QString loggedSnapshot(const testsupport::LogCapture& log) {
    const QString start = QStringLiteral("Calculating hash: ");
    const QStringList lines = log.withStart(start);
    // Any count but one comes back as text, such as "<0 snapshots>". The compare in the test then
    // fails with that count in its message, and first() is never called on an empty list.
    if (lines.size() != 1)
        return QStringLiteral("<%1 snapshots>").arg(lines.size());
    // The whole prefix is the separator, so part 0 is the empty text before it and part 1 onward
    // is the snapshot itself.
    return lines.first().section(start, 1);
}

namespace {

// These four must match the controller's log text word for word, because logged() compares whole
// lines and adds only the logger's prefix.
const QString kDuplicate = QStringLiteral("saveAsDraft: already saving, skipping duplicate call");
const QString kTooRecent = QStringLiteral("saveAsDraft: saved too recently, skipping");
const QString kNoChange =
    QStringLiteral("saveAsDraft: No changes detected (hash match), skipping auto-save.");
const QString kSettled =
    QStringLiteral("saveAsDraft: skipping because current status is Ready or Delivered");

// The id is optional so that a test can also pick a service without one; the snapshot treats that
// case differently.
corvane::ServiceListVehicleService pricedService(std::optional<qint64> id) {
    corvane::ServiceListVehicleService s;
    s.id = id;
    s.price = 100;
    return s;
}

// A controller with its window, fake server and log, ready to save drafts. Tests change the form
// through `c`, call draft(), then judge the result by the requests counted and the lines logged.
struct DraftForm : Fixture {
    hometest::AppWindow window;
    GenericJobsheetController* c = nullptr;
    testsupport::LogCapture log;

    explicit DraftForm(const QString& login = QStringLiteral("garage")) {
        c = &make(login);
        settle();
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        // Default answers under which both saves succeed. A test that needs a failure sets its own
        // answer after this.
        answer(kCreate, kCreated);
        answer(kUpdate, R"({"status":1,"message":"Done"})");
    }
    // A form worth a draft: a vehicle and one picked service.
    void fill() {
        c->selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        c->meterReadingController.setText(QStringLiteral("1200"));
        // Price field and service share id 31, so the price case further down can reach the same
        // field by that id.
        selection().getPriceController(31, QStringLiteral("100"));
        selection().selectedServices.add(pricedService(31));
        settle();
    }
    // Runs one save to its end, then lets its follow-up work settle. It is unforced by default, so
    // the 5-second stop applies unless a test passes true.
    void draft(bool force = false) {
        testsupport::runTask(c->saveAsDraft(force));
        settle();
    }
    // Creates and updates together, for checks where it only matters whether anything went out.
    [[nodiscard]] int sent() const { return count(kCreate) + count(kUpdate); }
    // Looks through everything logged since the last clear. A test that means only its latest
    // draft must call log.clear() before it.
    [[nodiscard]] bool logged(const QString& line) const {
        return log.texts().contains(corvane::AppLogger::kPrefix + line);
    }
    // Moves the fixture's clock, so the 5-second rule is tested without real waiting.
    void later(qint64 ms) { env.clock.advance(ms); }
};

} // namespace

// Each test builds its own DraftForm, so drafts, clock and log do not carry over between tests.
// SaveGuard is reset separately by the one test that depends on it.
class JobsheetDraftTest : public QObject {
    Q_OBJECT

private slots:
    // The status is matched whatever its case, and as a whole: "job done" stops a save while
    // "Closed Job" does not. The logged line names only Ready and Delivered, yet it is expected
    // for all four stopping statuses.
    void settledStatusesSaveNothing_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("saves");
        QTest::newRow("ready") << "Ready" << false;
        QTest::newRow("job done, lower case") << "job done" << false;
        QTest::newRow("awaiting pickup") << "Awaiting Customer Pickup" << false;
        QTest::newRow("delivered, capitals") << "DELIVERED" << false;
        QTest::newRow("closed job") << "Closed Job" << true;
        QTest::newRow("rework") << "Rework" << true;
        QTest::newRow("no status") << "" << true;
    }
    void settledStatusesSaveNothing() {
        QFETCH(QString, status);
        QFETCH(bool, saves);
        // Force does not lift the status stop. The form is rebuilt for each pass, because a second
        // draft on a saved form would not send another create and the count of 1 would prove
        // nothing.
        for (const bool force : {false, true}) {
            DraftForm f;
            f.fill();
            f.c->jobStatus.set(status);
            f.draft(force);
            QCOMPARE(f.count(kCreate), saves ? 1 : 0);
            QCOMPARE(f.logged(kSettled), !saves);
            // The saving flag has to be down after a skipped draft as well; left up, it would make
            // later drafts look like duplicates.
            QVERIFY(!f.c->isSavingDraft.get());
        }
    }

    void secondCallWhileTheFirstWaitsIsSkipped() {
        DraftForm f;
        f.fill();
        // The server holds this answer back, which keeps the first save under way while the second
        // call is made.
        f.queueHeld(kCreate, kCreated);
        // The save starts at the call itself: its request reaches the server before runTask is
        // given the task. Forcing both calls rules out the 5-second stop as the reason for the
        // skip.
        auto first = f.c->saveAsDraft(true);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/") + kCreate, 1));
        QVERIFY(f.c->isSavingDraft.get());
        f.draft(true);
        QVERIFY(f.logged(kDuplicate));
        // The answer must be released before the first task is waited for, or that wait would
        // depend on an answer still being held.
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(first));
        QCOMPARE(f.count(kCreate), 1);
        QVERIFY(!f.c->isSavingDraft.get());
    }

    void fiveWholeSecondsBetweenDrafts() {
        DraftForm f;
        f.fill();
        f.draft();
        QCOMPARE(f.sent(), 1);
        // The reading changes before each further draft, so an unchanged snapshot cannot be what
        // stops it.
        f.c->meterReadingController.setText(QStringLiteral("1300"));

        f.later(3000);
        f.log.clear();
        f.draft(true);
        // Forced: past the gate, on to the snapshot, which changed.
        QVERIFY(!f.logged(kTooRecent));
        QCOMPARE(f.sent(), 2);

        f.c->meterReadingController.setText(QStringLiteral("1400"));
        // 4900 ms after the forced draft is 7900 ms after the first one. The skip therefore shows
        // that a forced save restarts the 5 seconds too.
        f.later(4900);
        f.log.clear();
        f.draft();
        QVERIFY(f.logged(kTooRecent));
        QCOMPARE(f.sent(), 2);
        QVERIFY(!f.c->isSavingDraft.get());

        // This makes exactly 5000 ms since the forced draft, which is enough. The skipped call in
        // between did not restart the wait.
        f.later(100);
        f.draft();
        QCOMPARE(f.sent(), 3);
    }

    // Force lifts only the time stop. An unchanged form is still not sent again.
    void forcedWithinTheGateComparesTheSnapshot() {
        DraftForm f;
        f.fill();
        f.draft();
        f.later(3000);
        f.log.clear();
        f.draft(true);
        QVERIFY(f.logged(kNoChange));
        QCOMPARE(f.sent(), 1);
    }

    void emptyFormSavesNothingAndRecordsNothing() {
        DraftForm f;
        // A meter reading alone does not make a form worth saving, and neither does an owner name
        // made of blanks.
        f.c->meterReadingController.setText(QStringLiteral("1200"));
        f.c->ownerName().setText(QStringLiteral("   "));
        f.draft(true);
        QCOMPARE(f.sent(), 0);
        // The empty-form stop comes before the snapshot is taken, so not even a hash line is
        // logged.
        QVERIFY(f.log.withStart(QStringLiteral("Calculating hash: ")).isEmpty());
        QVERIFY(!f.c->isSavingDraft.get());
        // Neither the time nor a snapshot was kept: an unforced call right away saves.
        f.c->ownerName().setText(QStringLiteral("Ravi"));
        f.draft();
        QCOMPARE(f.count(kCreate), 1);
    }

    void onlyTheSnapshotFieldsCount_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("saves");
        QTest::newRow("unchanged") << Change([](GenericJobsheetController&) {}) << false;
        // The lambda is wrapped in Change because a row's value must have exactly the type its
        // column was declared with.
        QTest::newRow("service price") << Change([](GenericJobsheetController& c) {
            c.serviceSelectionController->getPriceController(31, {})->setText(
                QStringLiteral("450"));
        }) << false;
        QTest::newRow("service quantity") << Change([](GenericJobsheetController& c) {
            // The service is replaced by one with the same id and another quantity. The snapshot
            // lists services by id only, so it reads "31" before and after.
            c.serviceSelectionController->selectedServices.clear();
            auto s = pricedService(31);
            s.quantity = QStringLiteral("3");
            c.serviceSelectionController->selectedServices.add(s);
        }) << false;
        QTest::newRow("remark") << Change([](GenericJobsheetController& c) {
            c.remarkController.setText(QStringLiteral("check brakes"));
        }) << false;
        // Here the id list goes from "31" to "31,32", so the draft is sent.
        QTest::newRow("service added") << Change([](GenericJobsheetController& c) {
            c.serviceSelectionController->selectedServices.add(pricedService(32));
        }) << true;
        QTest::newRow("service removed") << Change([](GenericJobsheetController& c) {
            c.serviceSelectionController->selectedServices.clear();
        }) << true;
        QTest::newRow("meter reading") << Change([](GenericJobsheetController& c) {
            c.meterReadingController.setText(QStringLiteral("1250"));
        }) << true;
        // The reading is trimmed before it enters the snapshot: " 1200 " equals the "1200" from
        // fill().
        QTest::newRow("meter reading, blanks only") << Change([](GenericJobsheetController& c) {
            c.meterReadingController.setText(QStringLiteral(" 1200 "));
        }) << false;
    }
    void onlyTheSnapshotFieldsCount() {
        QFETCH(Change, change);
        QFETCH(bool, saves);
        DraftForm f;
        f.fill();
        // Takes the filled form as already saved. Without this baseline the first draft has
        // nothing to match, and even the unchanged row would send a create.
        f.c->seedDraftBaselineHash();
        change(*f.c);
        settle();
        f.draft();
        QCOMPARE(f.sent(), saves ? 1 : 0);
        QCOMPARE(f.logged(kNoChange), !saves);
    }

    void firstDraftCreatesLaterOnesUpdate() {
        DraftForm f;
        f.fill();
        f.draft();
        QCOMPARE(f.count(kCreate), 1);
        QCOMPARE(f.last(kCreate).field(QStringLiteral("draft_tag")), QStringLiteral("draft"));
        QCOMPARE(f.last(kCreate).field(QStringLiteral("vehicle_id")), QStringLiteral("1"));
        // After the create the form holds id 88 and is in edit mode, which is what turns the next
        // draft into an update.
        QCOMPARE(f.c->selectedJobsheetId.get(), std::optional(QStringLiteral("88")));
        QVERIFY(f.c->isEditMode.get());
        QCOMPARE(f.window.toast(), QString());

        f.later(5000);
        // The 5 seconds are over but nothing changed, so the count stays at 1.
        f.draft();
        QCOMPARE(f.sent(), 1);
        f.c->selectedEmployees.add(corvane::EmployeeListData{.id = 12});
        // The clock has not moved since the unchanged draft, yet this one is sent: a draft stopped
        // by the snapshot does not restart the 5 seconds.
        f.draft();
        QCOMPARE(f.count(kCreate), 1);
        QCOMPARE(f.count(kUpdate), 1);
        QCOMPARE(f.last(kUpdate).field(QStringLiteral("jobsheet_id")), QStringLiteral("88"));
        QCOMPARE(f.last(kUpdate).field(QStringLiteral("draft_tag")), QStringLiteral("draft"));
    }

    void failedDraftIsTriedAgain() {
        DraftForm f;
        f.fill();
        f.env.answer(kCreate, R"({"status":0})", 500);
        f.draft();
        QCOMPARE(f.count(kCreate), 1);
        QVERIFY(!f.c->isEditMode.get());
        // A failed attempt still starts the 5 seconds: at 4000 ms nothing is sent, at 5000 ms the
        // create goes out again.
        f.later(4000);
        f.draft();
        QCOMPARE(f.count(kCreate), 1);
        f.later(1000);
        f.answer(kCreate, kCreated);
        // The form is the same as in the failed attempt, so this second create shows that a
        // failure keeps no snapshot. The later draft, after a success, is stopped as unchanged.
        f.draft();
        QCOMPARE(f.count(kCreate), 2);
        f.later(5000);
        f.draft();
        QCOMPARE(f.sent(), 2);
        QVERIFY(f.logged(kNoChange));
    }

    // The first draft's create lost its answer and the job cards could not be read after it:
    // the next draft looks for it before sending anything. Found (a job card of the vehicle
    // not listed before): that job card is updated. Nothing found: it is created once. No
    // check possible: nothing is sent, and the user is told (creates sent 1, 2, 1).
    void aLostDraftCreateIsLookedForFirst_data() {
        QTest::addColumn<QString>("check");
        QTest::newRow("found") << "found";
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("failing") << "failing";
    }
    void aLostDraftCreateIsLookedForFirst() {
        QFETCH(QString, check);
        // The guard's state lives outside the form. It is cleared here as well as at the end, so a
        // row that stopped early on a failed check does not affect the next one.
        corvane::SaveGuard::reset();
        DraftForm f;
        f.fill();
        const QString list = QStringLiteral("/api/garage_shop_jobcard_list");
        const QString create = QStringLiteral("/api/") + kCreate;
        // The queued list answers are used in order: the first gives the job cards known before
        // the create, here only 40, and the second fails the look-up after it.
        f.env.server.queueAnswer(list, testsupport::FakeAnswer::json(
                                           R"({"status":1,"data":[{"id":40,"vehicle_id":1}]})"));
        f.env.server.queueAnswer(
            list, testsupport::FakeAnswer::raw("<html>down</html>", "text/html", 500));
        // The create is counted by the server but its answer is dropped, so the form cannot tell
        // whether a job card was made.
        f.env.server.queueAnswer(create, testsupport::FakeAnswer::json(kCreated).droppedInstead());
        f.draft();
        QCOMPARE(f.count(kCreate), 1);
        QVERIFY(!f.c->isEditMode.get());
        QCOMPARE(f.window.toast(), QString());

        // Card 40 was known before, so in the "found" list only 52 is new and is taken as the lost
        // draft. In the "nothing" list no card is new, which allows a second create.
        if (check == QLatin1String("found"))
            f.env.server.setAnswer(
                list,
                testsupport::FakeAnswer::json(
                    R"({"status":1,"data":[{"id":52,"vehicle_id":1},{"id":40,"vehicle_id":1}]})"));
        else if (check == QLatin1String("nothing"))
            f.env.server.setAnswer(list, testsupport::FakeAnswer::json(
                                             R"({"status":1,"data":[{"id":40,"vehicle_id":1}]})"));
        else
            f.env.server.setAnswer(
                list, testsupport::FakeAnswer::raw("<html>down</html>", "text/html", 500));
        f.later(5000);
        // The changed reading also lets the "found" row check that the update carries the form as
        // it is now, not as it was in the lost create.
        f.c->meterReadingController.setText(QStringLiteral("1300"));
        f.draft();
        QVERIFY(f.env.server.roundTrip());
        if (check == QLatin1String("found")) {
            QCOMPARE(f.count(kCreate), 1);
            QCOMPARE(f.count(kUpdate), 1);
            QCOMPARE(f.last(kUpdate).field(QStringLiteral("jobsheet_id")), QStringLiteral("52"));
            QCOMPARE(f.last(kUpdate).field(QStringLiteral("meter_reading")),
                     QStringLiteral("1300"));
            QCOMPARE(f.c->selectedJobsheetId.get(), std::optional(QStringLiteral("52")));
            // The found card is also recorded as the form's own draft, not just as the selected
            // job sheet.
            QCOMPARE(f.c->ownDraftId(), std::optional(QStringLiteral("52")));
        } else if (check == QLatin1String("nothing")) {
            // One lost create plus one new one; the form then takes the id 88 from the second.
            QCOMPARE(f.count(kCreate), 2);
            QCOMPARE(f.count(kUpdate), 0);
            QCOMPARE(f.c->selectedJobsheetId.get(), std::optional(QStringLiteral("88")));
        } else {
            // The one request counted is the lost create. This is the case where a draft does show
            // a toast.
            QCOMPARE(f.sent(), 1);
            QCOMPARE(f.window.toast(), GenericJobsheetController::kDraftUnconfirmed);
            QVERIFY(!f.c->isEditMode.get());
        }
        QVERIFY(!f.c->isSavingDraft.get());
        corvane::SaveGuard::reset();
    }

    // A normal reply with status 0 counts as a failure just like an HTTP error: the unchanged form
    // is created again after 5 seconds, and no toast appears.
    void refusedStatusIsTriedAgain() {
        DraftForm f;
        f.fill();
        f.answer(kCreate, R"({"status":0,"message":"Not now"})");
        f.draft();
        f.later(5000);
        f.draft();
        QCOMPARE(f.count(kCreate), 2);
        QCOMPARE(f.window.toast(), QString());
    }

    void editModeWithoutIdSendsAndRecordsNothing() {
        DraftForm f;
        f.fill();
        f.c->isEditMode.set(true);
        // An id of blanks counts as no id, so in edit mode there is nothing to update and no
        // create is sent in its place.
        f.c->selectedJobsheetId.set(QStringLiteral("  "));
        f.draft();
        QCOMPARE(f.sent(), 0);
        f.c->selectedJobsheetId.set(QStringLiteral(" 41 "));
        // Sent without moving the clock, so the stopped draft kept no time. The id goes out
        // trimmed, " 41 " as "41".
        f.draft();
        QCOMPARE(f.count(kUpdate), 1);
        QCOMPARE(f.last(kUpdate).field(QStringLiteral("jobsheet_id")), QStringLiteral("41"));
    }

    void jobsheetThatFailedToLoadIsLeftAlone() {
        DraftForm f;
        f.c->isEditMode.set(true);
        {
            testsupport::RefusedPort port;
            // The override ends with this block, so only this load is sent to the refused port and
            // later requests reach the fake server again.
            platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
            testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("5")));
        }
        QVERIFY(f.c->isJobsheetNotLoaded());
        // The form is filled and the draft forced, so neither the empty-form stop nor the time
        // stop can explain why nothing is sent.
        f.fill();
        f.draft(true);
        QCOMPARE(f.sent(), 0);
        QCOMPARE(f.window.toast(), QString());
        QVERIFY(!f.c->isSavingDraft.get());

        f.later(1500);
        f.answer(kDetail, R"({"status":1,"data":[{"id":5,"vehicle_id":1}]})");
        // A successful load of the same job sheet lifts the block on drafts.
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("5")));
        QVERIFY(!f.c->isJobsheetNotLoaded());
        f.c->isEditMode.set(true);
        f.fill();
        // The baseline is taken before the reading changes, so the update below is caused by that
        // change.
        f.c->seedDraftBaselineHash();
        f.c->meterReadingController.setText(QStringLiteral("1300"));
        f.draft();
        QCOMPARE(f.count(kUpdate), 1);
        QCOMPARE(f.last(kUpdate).field(QStringLiteral("jobsheet_id")), QStringLiteral("5"));
    }

    // Fixes the order and the format of the snapshot's 23 fields, separated by bars. Moving a
    // field or writing it differently changes the result for the same form and breaks this
    // comparison.
    void snapshotOfAFixedForm() {
        DraftForm f;
        GenericJobsheetController& c = *f.c;
        c.selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        c.selectedCustomer.set(jobsheettest::customer(21));
        // Settling here lets whatever the vehicle and the customer set off finish before the texts
        // below are typed.
        settle();
        c.coreServiceId.set(4);
        corvane::SubCategoryServiceListData core;
        core.id = 9;
        c.selectedCoreService.set(core);
        corvane::DashboardShopProductListItems product;
        product.id = 11;
        c.selectedProduct().set(product);
        settle();
        c.meterReadingController.setText(QStringLiteral(" 1200 "));
        c.advancePaymentController.setText(QStringLiteral("100 "));
        c.followUpDateTime.set(QDateTime(QDate(2024, 3, 5), QTime(14, 5)));
        c.fuelLevel.set(3);
        c.fuelKmController.setText(QStringLiteral("250"));
        corvane::ReminderKmListReminderKm km;
        km.id = 2;
        // The kilometre reminder enters the snapshot by its name, while the month reminder enters
        // by its id, 6.
        km.name = QStringLiteral("10,000 KM");
        c.customListController->selectedReminderKm.set(km);
        corvane::RemindermonthListReminderMonth month;
        month.id = 6;
        c.customListController->selectedReminderMonth.set(month);
        c.insurance.set(QStringLiteral("Yes"));
        // An employee without an id is kept as "null", giving "12,null".
        c.selectedEmployees.assignAll(
            {corvane::EmployeeListData{.id = 12}, corvane::EmployeeListData{}});
        c.ownerName().setText(QStringLiteral(" Ravi "));
        c.mobile().setText(QStringLiteral("9876500007"));
        c.email().setText(QStringLiteral("r@x.in"));
        c.productNameController().setText(QStringLiteral("Phone"));
        c.brandNameController().setText(QStringLiteral("Acme"));
        // A service without an id is left out instead, so three picked services give "31,32".
        f.selection().selectedServices.assignAll(
            {pricedService(31), pricedService(std::nullopt), pricedService(32)});
        corvane::ComplainListComplaints complaint;
        complaint.id = 30;
        f.selection().selectedComplaints.add(complaint);
        corvane::VehicleProductListVehicleProducts part;
        part.id = 41;
        f.selection().selectedVehicleProducts.add(part);
        settle();
        // loggedSnapshot() accepts exactly one snapshot, so anything logged while the form was
        // being filled has to go first.
        f.log.clear();
        const QString expected =
            QStringLiteral("1|4|1200|100|2024-03-05T14:05:00.000|3|250|10,000 KM|6|Yes|9|11|"
                           "12,null|Before,After|Ravi|9876500007|r@x.in|21|Phone|Acme|31,32|30|41");
        // A draft saved with the two photo marks snapshots the form once.
        testsupport::runTask(
            c.saveAsDraft(true, {.imageStatuses = QStringLiteral("Before,After")}));
        QCOMPARE(loggedSnapshot(f.log), expected);
    }

    // Shows how each kind of unset field is written: "null" for a missing vehicle, date or
    // customer, nothing for blank texts and empty lists, and 0 for the fuel level. The bars stay,
    // so there are still 23 fields.
    void snapshotOfAnEmptyForm() {
        DraftForm f;
        // The baseline the form takes when it opens.
        f.log.clear();
        f.c->seedDraftBaselineHash();
        QCOMPARE(loggedSnapshot(f.log),
                 QStringLiteral("null|null|||null|0||null|null||null|null||||||null|||||"));
    }
};

VELKORA_TEST(JobsheetDraftTest)

#include "tst_jobsheet_draft.moc"
