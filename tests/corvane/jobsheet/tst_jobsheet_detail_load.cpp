// A stored job sheet loaded into the form: the repeat guards, the fields of the record, the
// picked services, spare parts and complaints with their prices, GST, commissions and ticks,
// nothing left of the job sheet shown before, only the latest load writing, and the not-loaded
// mark of a load that failed.
#include "support/test_registry.h"

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "platform/config/app_config.h"
#include "support/log_capture.h"
#include "support/refused_port.h"

#include <QTest>

#include <functional>
#include <optional>

using corvane::GenericJobsheetController;
using jobsheettest::Fixture;
using jobsheettest::kDetail;
using jobsheettest::settle;

using Reader = std::function<QString(GenericJobsheetController&)>;
// QFETCH and addColumn need a registered metatype to carry a std::function as a column of
// recordFields_data. The macro specializes a Qt template, so it has to stand at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(Reader)

namespace {

// The server's waitForHeld and releaseHeld calls take this path, while answer, queueHeld and count
// take kDetail. Both must mean the same request, or a test would wait for a load that never shows
// up as held.
const QString kDetailPath = QStringLiteral("/api/garage_shop_jobcard_list");

// The record is pasted in unchecked, so it must be one complete JSON object: {"id":5} becomes
// {"status":1,"data":[{"id":5}]}.
QByteArray answerWith(const QByteArray& record) {
    return QByteArray(R"({"status":1,"data":[)") + record + "]}";
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A function-local static, because the getEmployeeList callback returns a reference that has to
// outlive every controller made here. It is shared by all tests of the class, so init() empties
// it. The controller sees the live list, and a test may fill it after the form was built.
platform::state::RxList<corvane::EmployeeListData>& knownEmployees() {
    static platform::state::RxList<corvane::EmployeeListData> list;
    return list;
}

// A fixture with one controller ready to load. It is built in a fixed order: the callbacks first,
// since make() takes them, then the controller, then the master lists in which a load looks up
// reminders and the job card type.
struct DetailForm : Fixture {
    GenericJobsheetController* c = nullptr;

    explicit DetailForm(const QString& login = QStringLiteral("garage")) {
        corvane::GenericJobsheetCallbacks callbacks;
        // The return type has to be written out. Without it the lambda would deduce a plain RxList
        // and return a copy instead of the shared list.
        callbacks.getEmployeeList = []() -> platform::state::RxList<corvane::EmployeeListData>& {
            return knownEmployees();
        };
        c = &make(login, callbacks);
        settle();
        // Master lists already loaded: the load looks its selections up without fetching.
        QList<corvane::RemindermonthListReminderMonth> months;
        // Gives "3 Months" and "6 Months" under ids 3 and 6. The reminder rows of
        // recordFields_data expect exactly these names.
        for (const qint64 id : {3, 6}) {
            corvane::RemindermonthListReminderMonth month;
            month.id = id;
            month.name = QStringLiteral("%1 Months").arg(id);
            months.append(month);
        }
        lists().reminderMonthList.assignAll(months);
        QList<corvane::ReminderKmListReminderKm> kms;
        // The names carry a thousands comma on purpose: records send 5000 as a number, so a plain
        // text comparison with "5,000 KM" would find nothing.
        for (const char* name : {"1,000 KM", "5,000 KM"}) {
            corvane::ReminderKmListReminderKm km;
            // Taken before the append, so the ids run 1, 2.
            km.id = kms.size() + 1;
            km.name = QString::fromLatin1(name);
            kms.append(km);
        }
        lists().reminderKmList.assignAll(kms);
        // Id 4 is the jobcard_type_id that nothingOfThePreviousJobsheetStays() loads and then
        // expects to be gone.
        corvane::JobCardTypeData type;
        type.id = 4;
        type.name = QStringLiteral("Paid");
        lists().jobCardTypeList.assignAll({type});
    }
    // Sets the answer first and then runs the load to its end, so a caller can check the form at
    // once. The id asked for and the "id" in the record are independent, and many records have
    // none. A second load of the same id needs later(1500) before it, or the repeat guard skips
    // it.
    void load(const QString& id, const QByteArray& record) {
        answer(kDetail, answerWith(record));
        testsupport::runTask(c->fetchJobListDetail(id));
    }
    // Moves the app clock without real waiting. The repeat guard is measured on this clock, so its
    // limit can be tested to the millisecond.
    void later(qint64 ms) { env.clock.advance(ms); }
};

} // namespace

// Each test builds its own DetailForm, so no form state passes from one to the next; the employee
// list is the one thing shared here. Qt Test finds the tests as private slots and pairs a slot
// with the one of the same name ending in _data.
class JobsheetDetailLoadTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so an
    // employee added for one row is not known to the next.
    void init() { knownEmployees().clear(); }

    void sameIdIsSkippedWhileInFlightAndShortlyAfter() {
        DetailForm f;
        testsupport::LogCapture log;
        // A held answer keeps its request open until the test releases it, which makes "in flight"
        // a state the test controls and not a matter of timing. The answers are queued in the
        // order the loads start below.
        f.queueHeld(kDetail, answerWith(R"({"id":5})"));
        f.queueHeld(kDetail, answerWith(R"({"id":6})"));
        auto first = f.c->fetchJobListDetail(QStringLiteral("5"));
        QVERIFY(f.env.server.waitForHeld(kDetailPath, 1));
        // Runs to its end while the first load of 5 is still held, so the duplicate returns
        // without waiting for that answer.
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("5")));
        QCOMPARE(log.withStart(QStringLiteral("fetchJobListDetail: request currently in flight for "
                                              "5, skipping duplicate call."))
                     .size(),
                 1);
        // Another id runs at once.
        auto other = f.c->fetchJobListDetail(QStringLiteral("6"));
        // Two requests are open at the same time, which shows that the in-flight guard works per
        // id and does not block other loads.
        QVERIFY(f.env.server.waitForHeld(kDetailPath, 2));
        QVERIFY(f.env.server.releaseHeld(kDetailPath));
        QVERIFY(f.env.server.releaseHeld(kDetailPath));
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(other));
        // Three calls so far, but only two requests: the duplicate of 5 never reached the server.
        QCOMPARE(f.count(kDetail), 2);

        // A failed load of 6 guards the id as well, for 1500 ms on the app clock.
        f.env.answer(kDetail, R"({"status":0})", 500);
        // Brings 6 out of the window left by its successful load, so that the failing load below
        // really goes out as the third request.
        f.later(1500);
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("6")));
        QCOMPARE(f.count(kDetail), 3);
        // One millisecond short of the window counted from the failed load, so the call is skipped
        // and the count stays at 3.
        f.later(1499);
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("6")));
        QCOMPARE(f.count(kDetail), 3);
        QCOMPARE(log.withStart(QStringLiteral("fetchJobListDetail: recently fetched for 6 within "
                                              "1.5s, skipping duplicate call."))
                     .size(),
                 1);
        // Now exactly 1500 ms have passed. The limit itself is already outside the window, so the
        // next call loads again.
        f.later(1);
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("6")));
        QCOMPARE(f.count(kDetail), 4);
    }

    // A reset while a load runs (the card was left before its answer came) starts another
    // job card: the late answer writes nothing into it, the spinner is down, and the same card
    // opened again loads at once.
    void resetEndsRunningLoad_data() {
        // The first flag picks the reset function, the second says whether the load was started
        // silently. A silent load never raised the spinner, so its row checks that a reset leaves
        // it down.
        QTest::addColumn<bool>("allFields");
        QTest::addColumn<bool>("silent");
        QTest::newRow("resetForm") << false << false;
        QTest::newRow("resetForm, silent load") << false << true;
        QTest::newRow("resetAllFormFields") << true << false;
    }
    void resetEndsRunningLoad() {
        QFETCH(bool, allFields);
        QFETCH(bool, silent);
        DetailForm f;
        f.queueHeld(kDetail, answerWith(R"({"id":5})"));
        auto first = f.c->fetchJobListDetail(QStringLiteral("5"), silent);
        QVERIFY(f.env.server.waitForHeld(kDetailPath, 1));
        // Settles the starting point: in the rows with a visible load the spinner is up here, so
        // finding it down after the reset means something.
        QCOMPARE(f.c->isLoading.get(), !silent);
        if (allFields)
            f.c->resetAllFormFields();
        else
            f.c->resetForm();
        // Checked before the answer is released, so it is the reset itself that lowers the spinner
        // and not the end of the old load.
        QVERIFY(!f.c->isLoading.get());
        // Stands for what the user types into the next card. The held record holds neither value,
        // so a late load that still filled the form would empty both fields.
        f.c->vehicleNumberController.setText(QStringLiteral("MH12"));
        f.c->meterReadingController.setText(QStringLiteral("77"));

        QVERIFY(f.env.server.releaseHeld(kDetailPath));
        // The overtaken load is run to its end, so the checks below come after everything it could
        // have written.
        testsupport::runTask(std::move(first));
        QCOMPARE(f.c->vehicleNumberController.text(), QStringLiteral("MH12"));
        QCOMPARE(f.c->meterReadingController.text(), QStringLiteral("77"));
        QCOMPARE(f.c->selectedJobsheetId.get(), std::optional<QString>());
        QVERIFY(!f.c->isLoading.get());
        QVERIFY(!f.c->isPopulatingForm.get());
        // A load ended by a reset does not count as failed, so the new card must not carry the
        // not-loaded mark.
        QVERIFY(!f.c->isJobsheetNotLoaded());

        // The clock has not moved since the first load of 5. The second request counted below
        // therefore shows that the reset also lifted the repeat guard for this id; otherwise the
        // user could not reopen the card straight away.
        f.answer(kDetail, answerWith(R"({"id":5})"));
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("5")));
        QCOMPARE(f.count(kDetail), 2);
        QCOMPARE(f.c->selectedJobsheetId.get(), std::optional<QString>(QStringLiteral("5")));
        QVERIFY(!f.c->isLoading.get());
    }

    void disposedControllerReturnsSilently() {
        DetailForm f;
        auto kept = f.c;
        // Taking the controller out of the registry disposes it, which the next line makes sure of
        // before anything is loaded.
        platform::state::Registry::instance().remove<GenericJobsheetController>();
        QVERIFY(kept->isDisposed());
        // Starts capturing only after the removal, so that lines logged while disposing are not
        // blamed on the load.
        testsupport::LogCapture log;
        testsupport::runTask(kept->fetchJobListDetail(QStringLiteral("5")));
        // No log line and no request: on a disposed controller the load ends before it does
        // anything that could be noticed.
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(f.count(kDetail), 0);
    }

    void silentLeavesLoadingAlone() {
        DetailForm f;
        f.queueHeld(kDetail, answerWith(R"({"id":5})"));
        auto silent = f.c->fetchJobListDetail(QStringLiteral("5"), true);
        QVERIFY(f.env.server.waitForHeld(kDetailPath, 1));
        // Read while the request is held, the only time at which a visible load would show the
        // spinner.
        QVERIFY(!f.c->isLoading.get());
        QVERIFY(f.env.server.releaseHeld(kDetailPath));
        testsupport::runTask(std::move(silent));
        QVERIFY(!f.c->isLoading.get());

        f.queueHeld(kDetail, answerWith(R"({"id":6})"));
        // The counterpart without the silent argument, to show that the spinner does go up by
        // default. It uses another id because 5 was loaded a moment ago and would be skipped.
        auto shown = f.c->fetchJobListDetail(QStringLiteral("6"));
        QVERIFY(f.env.server.waitForHeld(kDetailPath, 1));
        QVERIFY(f.c->isLoading.get());
        QVERIFY(f.env.server.releaseHeld(kDetailPath));
        testsupport::runTask(std::move(shown));
        QVERIFY(!f.c->isLoading.get());
    }

    // The form is first given a vehicle number, an owner, a service and a customer, so that every
    // check below has something to lose. A refusal, with status 0 in the body, must not leave the
    // former card's data standing under the job sheet now asked for.
    void refusedAnswerEmptiesTheForm() {
        DetailForm f;
        f.c->vehicleNumberController.setText(QStringLiteral("OLD1"));
        f.c->ownerName().setText(QStringLiteral("Old owner"));
        f.selection().selectedServices.add(corvane::ServiceListVehicleService{});
        f.c->selectedCustomer.set(jobsheettest::customer(3));
        f.answer(kDetail, R"({"status":0,"message":"nope"})");
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("5")));
        QVERIFY(f.c->vehicleNumberController.text().isEmpty());
        QVERIFY(f.c->ownerName().text().isEmpty());
        QVERIFY(f.selection().selectedServices.isEmpty());
        QVERIFY(!f.c->selectedCustomer.get());
        QVERIFY(f.c->isJobsheetNotLoaded());
    }

    // Each row is a record, a reader and the text expected from it. Turning every value into text
    // lets one test body cover numbers, dates, flags and lists alike.
    void recordFields_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QString>("expected");
        const Reader total = [](GenericJobsheetController& c) {
            return c.totalAmountWithTax.get().toTextWithoutPointZero();
        };
        const Reader roundOff = [](GenericJobsheetController& c) {
            return flag(c.isRoundOffEnabled.get());
        };
        const Reader birthday = [](GenericJobsheetController& c) {
            const auto date = c.birthDate().get();
            return date ? date->toString(Qt::ISODate) : QStringLiteral("none");
        };
        // Joins level and lock, since either field of the record can set the lock: a
        // fuel_level_check of "TRUE" locks at level 0, and a fuel_level of 3 locks without any
        // check, giving "3/true".
        const Reader fuel = [](GenericJobsheetController& c) {
            return QString::number(c.fuelLevel.get()) + QLatin1Char('/') +
                   flag(c.isFuelLevelLocked.get());
        };
        // Reads as "km/month", with "none" for a side where no entry was selected.
        const Reader reminders = [](GenericJobsheetController& c) {
            const auto& lists = *c.customListController;
            const auto km = lists.selectedReminderKm.get();
            const auto month = lists.selectedReminderMonth.get();
            return (km ? km->name.value_or(QString()) : QStringLiteral("none")) + QLatin1Char('/') +
                   (month ? month->name.value_or(QString()) : QStringLiteral("none"));
        };
        // Lists the assignees as id=name in their order, then the employee chosen in the service
        // selection after the slash. A "?" means no name at all, which keeps it apart from an
        // empty one.
        const Reader employees = [](GenericJobsheetController& c) {
            QStringList out;
            for (const auto& e : c.selectedEmployees.get())
                out << QString::number(e.id.value_or(0)) + QLatin1Char('=') +
                           e.username.value_or(QStringLiteral("?"));
            const auto first = c.serviceSelectionController->selectedEmployeeId.get();
            return out.join(QLatin1Char(',')) + QLatin1Char('/') +
                   (first ? QString::number(*first) : QStringLiteral("none"));
        };
        // Returns the number of lines when it is not one, so that a wrong count fails with a
        // readable text and at(0) is never called on an empty list.
        const Reader garment = [](GenericJobsheetController& c) {
            if (c.garmentItems.size() != 1)
                return QStringLiteral("lines: %1").arg(c.garmentItems.size());
            const auto& line = *c.garmentItems.at(0);
            return line.id + QLatin1Char('|') + line.garmentId.get() + QLatin1Char('|') +
                   QString::number(line.quantity.get()) + QLatin1Char('|') +
                   flag(line.isSelected.get());
        };
        const Reader transport = [](GenericJobsheetController& c) {
            return c.transportationAmountController.text();
        };
        const Reader invoice = [](GenericJobsheetController& c) {
            return c.calculatedInvoiceType.get() + QLatin1Char('/') + c.jobStatus.get() +
                   QLatin1Char('/') + c.selectedJobsheetId.get().value_or(QString());
        };

        QTest::newRow("total from the final total")
            << QByteArray(R"({"final_total_amount":1200.5})") << total << "1200.5";
        // The amount of -0.4 switches the round-off on although the flag says 0. The next two rows
        // show the other cases: off when both are 0, on by the flag alone.
        QTest::newRow("round-off by amount")
            << QByteArray(R"({"is_check_round_off":0,"round_off_amount":-0.4})") << roundOff
            << "true";
        QTest::newRow("no round-off")
            << QByteArray(R"({"is_check_round_off":0,"round_off_amount":0})") << roundOff
            << "false";
        QTest::newRow("round-off flag")
            << QByteArray(R"({"is_check_round_off":1})") << roundOff << "true";
        QTest::newRow("birthday ISO")
            << QByteArray(R"({"shopcustomer":{"birthday_date":"1990-12-25"}})") << birthday
            << "1990-12-25";
        // Both spellings must give the same date. With 25 in front, the text cannot be taken for
        // month first.
        QTest::newRow("birthday day first")
            << QByteArray(R"({"shopcustomer":{"birthday_date":"25-12-1990"}})") << birthday
            << "1990-12-25";
        // An unreadable date leaves the birthday unset but does not fail the load: recordFields()
        // checks for every row that the job sheet counts as loaded.
        QTest::newRow("birthday unreadable")
            << QByteArray(R"({"shopcustomer":{"birthday_date":"n/a"}})") << birthday << "none";
        QTest::newRow("fuel check TRUE")
            << QByteArray(R"({"fuel_level_check":"TRUE"})") << fuel << "0/true";
        QTest::newRow("fuel level") << QByteArray(R"({"fuel_level":3})") << fuel << "3/true";
        // The number 5000 finds "5,000 KM" by its digits, and the text "6" finds "6 Months", so
        // neither the comma nor the JSON type may matter.
        QTest::newRow("reminder km by digits, month by text")
            << QByteArray(R"({"reminder_km":5000,"reminder_month":"6"})") << reminders
            << "5,000 KM/6 Months";
        QTest::newRow("reminder month not a number")
            << QByteArray(R"({"reminder_month":"six"})") << reminders << "none/none";
        // Both fields are present and disagree; reminder_month_id wins, so the result is "3
        // Months" and not "6 Months".
        QTest::newRow("month id first")
            << QByteArray(R"({"reminder_month_id":3,"reminder_month":"6"})") << reminders
            << "none/3 Months";
        // Three rules in one record: employee 0 is dropped, an empty name is filled from the known
        // employees ("Known 8"), and a stored name is trimmed to "Asha". The chosen employee is
        // then 8, the first one left.
        QTest::newRow("assignees")
            << QByteArray(R"({"assigneemployee":[{"employee_id":0,"employee_name":"Zero"},)"
                          R"({"employee_id":8,"employee_name":""},)"
                          R"({"employee_id":3,"employee_name":" Asha "}]})")
            << employees << "8=Known 8,3=Asha/8";
        // Without an assignee list the garage employee becomes the only assignee. Id 7 is not
        // among the known employees, so it stays nameless.
        QTest::newRow("garage employee only")
            << QByteArray(R"({"garage_employee_id":7})") << employees << "7=?/7";
        // A garment stored without an id gets the app clock's milliseconds as its line id, which
        // is why the expected text is built from fixedNow(). The garment id stays empty and the
        // line comes back selected.
        QTest::newRow("garment without id")
            << QByteArray(R"({"jobsheet_garment":[{"name":"Shirt","quantity":2,"price":50}]})")
            << garment << QString::number(hometest::fixedNow().toMSecsSinceEpoch()) + "||2|true";
        // The whole number 50 appears with a decimal, "50.0", unlike the service price further
        // down, which shows "150".
        QTest::newRow("transportation")
            << QByteArray(R"({"transportation_amount":50})") << transport << "50.0";
        // An IGST amount above 0 makes the invoice type IGST, and the blanks around the status are
        // cut off.
        QTest::newRow("IGST, status and id")
            << QByteArray(R"({"id":41,"status":" Ready ","total_igst_amount":9})") << invoice
            << "IGST/Ready/41";
    }
    void recordFields() {
        QFETCH(QByteArray, record);
        QFETCH(Reader, read);
        QFETCH(QString, expected);
        DetailForm f;
        corvane::EmployeeListData known;
        known.id = 8;
        known.username = QStringLiteral("Known 8");
        // Added after the controller was made; this works because the callback hands out the list
        // itself and not a copy.
        knownEmployees().assignAll({known});
        f.load(QStringLiteral("41"), record);
        QCOMPARE(read(*f.c), expected);
        QVERIFY(!f.c->isJobsheetNotLoaded());
        // The flag must be down again after every load, whichever fields the record had.
        QVERIFY(!f.c->isPopulatingForm.get());
    }

    void shopCustomerFoundByPhone() {
        DetailForm f(QStringLiteral("shop"));
        f.c->coreBusiness.set(QStringLiteral("Service"));
        auto cached = jobsheettest::customer(12);
        cached.phoneno = QStringLiteral("9876500012");
        f.lists().customerList.assignAll({cached});
        // A customer_id of 0 counts as none, so the customer has to be found by phone number. The
        // number is stored with blanks around it and matches the cached customer only once
        // trimmed. The wing still comes from the record.
        f.load(QStringLiteral("5"),
               R"({"customer_id":0,"shopcustomer":{"phoneno":" 9876500012 ","state":"Goa",)"
               R"("wing":"B"}})");
        const auto chosen = f.c->selectedCustomer.get();
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->id, std::optional<qint64>(12));
        QCOMPARE(f.c->mobile().text(), QStringLiteral("9876500012"));
        QCOMPARE(f.c->customerSelectionController->wingController.text(), QStringLiteral("B"));
        QVERIFY(!f.c->isPopulatingForm.get());
    }

    void itemsComeBackAsPicked() {
        DetailForm f;
        corvane::ServiceListVehicleService listed;
        // Service 11 is in the catalogue with a name, a favourite mark and a rate of 5, all
        // differing from the stored line; service 12 is left out on purpose. The test thus covers
        // both a matched and an unmatched service.
        listed.id = 11;
        listed.name = QStringLiteral("Catalogue wash");
        listed.isFavourite = QStringLiteral("1");
        listed.gstTax = QStringLiteral("5");
        f.selection().serviceList.add(listed);
        corvane::ComplainListComplaints noise;
        noise.id = 30;
        noise.name = QStringLiteral("Noise");
        f.selection().complainServiceList.add(noise);
        // The record mixes ordinary lines with the awkward ones: empty names, quantities as text,
        // number and object, an employee and a complaint with id 0, and repeated parts and
        // complaints.
        f.load(QStringLiteral("5"),
               R"({"assigneemployee":[{"employee_id":3,"employee_name":"A"},)"
               R"({"employee_id":5,"employee_name":"B"}],)"
               R"("jobsheet_service":[)"
               R"({"service_id":12,"service_name":"","price":150.5,"gst_tax":18,)"
               R"("cgst_amount":9,"sgst_amount":9,"employee_commission":[)"
               R"({"employee_id":3,"commission":100},{"employee_id":5,"commission":250.5,)"
               R"("is_check":1},{"employee_id":8,"commission":400,"is_check_disabled":true},)"
               R"({"employee_id":0,"commission":900}]},)"
               R"({"service_id":11,"service_name":"Stored name","price":150,"is_gst":0,)"
               R"("cgst_amount":9}],)"
               R"("jobsheet_product":[)"
               R"({"product_id":20,"name":"Oil","price":80,"quantity":"2.5","is_gst":1},)"
               R"({"product_id":21,"name":"","quantity":3},)"
               R"({"product_id":22,"name":"Seal","quantity":{"a":1},"employee_commission":[)"
               R"({"employee_id":5,"commission":40,"is_check":2}]},)"
               R"({"product_id":20,"name":"Oil again","quantity":"7","is_gst":1}],)"
               R"("jobsheet_complaint":[{"complaint_id":30,"is_check":1},)"
               R"({"complaint_id":30,"is_check":1},{"complaint_id":31,"complaint_name":"Rattle"},)"
               R"({"complaint_id":31,"complaint_name":"Rattle"},)"
               R"({"complaint_id":0,"complaint_name":"Other","is_check":1}]})");
        auto& s = f.selection();

        QCOMPARE(s.selectedServices.size(), 2);
        const auto unmatched = s.selectedServices.at(0);
        // An empty stored name with no catalogue entry to replace it becomes a label made from the
        // id, so the line is not blank on screen.
        QCOMPARE(unmatched.name, std::optional(QStringLiteral("Service #12")));
        QVERIFY(!unmatched.isFavourite);
        QCOMPARE(unmatched.price, std::optional(150.5));
        QCOMPARE(s.priceControllers.value(12)->text(), QStringLiteral("150.5"));
        QCOMPARE(s.serviceGstTaxControllers.value(12)->text(), QStringLiteral("18.0"));
        QCOMPARE(s.serviceGstTaxs.value(12), QStringLiteral("18.0"));
        // Taxed, with neither a total nor a taxable amount to tell how: its "is_gst" (none here)
        // read as its label says, so GST on top.
        QVERIFY(!s.serviceIsGstOn.value(12));
        // Employees 3 and 5 assigned: the higher of their two.
        QCOMPARE(s.commissionControllers.value(12)->text(), QStringLiteral("250.5"));
        // Commissions are kept by employee first and by service second, so every employee's own
        // amount survives even though the field shows only one of them.
        QCOMPARE(f.c->employeeServiceCommissions.value(5).value(12), 250.5);
        QCOMPARE(f.c->getEmployeeServiceCheckStatus(5, 12), 1);
        // Employee 8 is not assigned, so the 400 is left out of the field above, but the disabled
        // tick is still kept.
        QVERIFY(f.c->getEmployeeServiceCheckDisabled(8, 12));
        // An employee id of 0 is no employee; its 900 must be neither stored nor shown as the
        // highest.
        QVERIFY(!f.c->employeeServiceCommissions.contains(0));

        const auto matched = s.selectedServices.at(1);
        // For a service found in the catalogue, the catalogue's name, favourite mark and rate win
        // over "Stored name".
        QCOMPARE(matched.name, std::optional(QStringLiteral("Catalogue wash")));
        QCOMPARE(matched.isFavourite, std::optional(QStringLiteral("1")));
        QCOMPARE(matched.gstTax, std::optional(QStringLiteral("5")));
        QCOMPARE(s.priceControllers.value(11)->text(), QStringLiteral("150"));
        // The stored line has no gst_tax, so the rate field shows 0 and does not fall back to the
        // catalogue's 5.
        QCOMPARE(s.serviceGstTaxControllers.value(11)->text(), QStringLiteral("0"));
        QVERIFY(!s.serviceIsGstOn.value(11));

        // Part 20 is stored twice and stays two entries: repeated parts are not merged.
        QCOMPARE(s.selectedVehicleProducts.size(), 4);
        // Quantities are kept by part id, so the two lines of part 20 share one. The first line's
        // 2.5 stays and the later "7" does not replace it.
        QCOMPARE(s.vehicleProductQuantityControllers.value(20)->get(), 2.5);
        QCOMPARE(s.vehicleProductQuantityControllers.value(21)->get(), 3.0);
        // The quantity of part 22 is an object and cannot be read as a number, so it falls back to
        // 1.
        QCOMPARE(s.vehicleProductQuantityControllers.value(22)->get(), 1.0);
        QCOMPARE(s.selectedVehicleProducts.at(1).name, std::optional(QStringLiteral("Part #21")));
        QVERIFY(s.productIsGstOn.value(20));
        // Only 1 was seen to tick above; the stored value 2 reads as not ticked.
        QCOMPARE(f.c->getEmployeeProductCheckStatus(5, 22), 0);
        QCOMPARE(s.vehicleProductCommissionControllers.value(22)->text(), QStringLiteral("40"));

        QStringList complaints;
        for (const auto& complaint : s.selectedComplaints.get())
            complaints << complaint.name.value_or(QString());
        // Complaint 30, found in the list, appears once although it was stored twice. Complaint 31
        // is not in the list, and both its lines stay.
        QCOMPARE(complaints, (QStringList{"Noise", "Rattle", "Rattle", "Other"}));
        QCOMPARE(f.c->getComplaintCheckStatus(30), 1);
        // The complaint with id 0 is listed as "Other", but its tick is not stored, since ticks
        // are kept by id.
        QVERIFY(!f.c->complaintCheckStatus.contains(0));
    }

    // A stored line reopens as it was billed, also one saved while the switch meant "taxed":
    // a total equal to price times quantity reads "With GST", tax on top "Plus GST", no tax
    // rate 0; the bill recomputed from the reopened items is the stored one.
    void storedLinesReopenAsBilled_data() {
        // The first two columns are the two halves of one record, the item line and the bill's
        // totals, which the test joins with a comma. A wantSwitch of true means the price includes
        // GST.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("totals");
        QTest::addColumn<bool>("wantSwitch");
        QTest::addColumn<QString>("wantRate");
        QTest::addColumn<QString>("wantTotal");

        // 13.55 twice on 150.5 gives 177.60, more than the price, so the tax was added on top. The
        // switch must come back off although is_gst is 1.
        QTest::newRow("earlier app, switch on, GST on top")
            << QByteArray(R"("jobsheet_service":[{"service_id":11,"price":150.5,"gst_tax":18,)"
                          R"("taxable_amount":150.5,"cgst_amount":13.55,"sgst_amount":13.55,)"
                          R"("igst_amount":0,"total_amount":177.6,"is_gst":1}])")
            << QByteArray(R"("total_taxable_amount":150.5,"total_cgst_amount":13.55,)"
                          R"("total_sgst_amount":13.55,"total_amount":177.6,)"
                          R"("final_total_amount":177.6)")
            << false << "18.0"
            << "177.60";
        // The total of 400 equals 200 times 2, which alone would read as GST included. With all
        // tax amounts at 0 the line was not taxed, so the rate becomes 0 in spite of the stored
        // 18.
        QTest::newRow("earlier app, switch off, untaxed")
            << QByteArray(R"("jobsheet_product":[{"product_id":21,"name":"Pads","price":200,)"
                          R"("quantity":"2.00","gst_tax":18,"taxable_amount":400,)"
                          R"("cgst_amount":0,"sgst_amount":0,"igst_amount":0,)"
                          R"("total_amount":400,"is_gst":0}])")
            << QByteArray(R"("total_taxable_amount":400,"total_amount":400,)"
                          R"("final_total_amount":400)")
            << false << "0"
            << "400.00";
        // 150.5 divided by 1.18 is 127.54, and 11.48 twice brings it back to 150.50. The total
        // equals the price, so the tax is already inside it.
        QTest::newRow("With GST")
            << QByteArray(R"("jobsheet_service":[{"service_id":11,"price":150.5,"gst_tax":18,)"
                          R"("taxable_amount":127.54,"cgst_amount":11.48,"sgst_amount":11.48,)"
                          R"("igst_amount":0,"total_amount":150.5,"is_gst":1}])")
            << QByteArray(R"("total_taxable_amount":127.54,"total_cgst_amount":11.48,)"
                          R"("total_sgst_amount":11.48,"total_amount":150.5,)"
                          R"("final_total_amount":150.5)")
            << true << "18.0"
            << "150.50";
        // 125.25 times 2 is 250.50, and 28 percent of that is 70.14, or 35.07 twice. The total of
        // 320.64 lies above price times quantity, so GST is on top; the quantity has to be counted
        // in to see this.
        QTest::newRow("Plus GST, two parts")
            << QByteArray(R"("jobsheet_product":[{"product_id":21,"name":"Pads","price":125.25,)"
                          R"("quantity":"2.00","gst_tax":28,"taxable_amount":250.5,)"
                          R"("cgst_amount":35.07,"sgst_amount":35.07,"igst_amount":0,)"
                          R"("total_amount":320.64,"is_gst":0}])")
            << QByteArray(R"("total_taxable_amount":250.5,"total_cgst_amount":35.07,)"
                          R"("total_sgst_amount":35.07,"total_amount":320.64,)"
                          R"("final_total_amount":320.64)")
            << false << "28.0"
            << "320.64";
    }
    void storedLinesReopenAsBilled() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, totals);
        QFETCH(bool, wantSwitch);
        QFETCH(QString, wantRate);
        QFETCH(QString, wantTotal);
        DetailForm f;
        // Both GST settings are on before the load, since the totals recomputed below have to
        // include tax.
        f.c->accountSettingCtrl()->isGst.set(1);
        f.c->accountSettingCtrl()->isSubGst.set(1);
        settle();
        f.load(QStringLiteral("5"), "{" + line + "," + totals + "}");
        settle();
        auto& s = f.selection();
        // The key in the line tells whether the row is about a part or a service, and with it the
        // id and the set of maps to read.
        const bool part = line.contains("jobsheet_product");
        const qint64 id = part ? 21 : 11;
        QCOMPARE(part ? s.getProductIsGstOn(id) : s.getServiceIsGstOn(id), wantSwitch);
        QCOMPARE(part ? s.productGstTaxs.value(id) : s.serviceGstTaxs.value(id), wantRate);
        QCOMPARE(f.c->finalTotalAmount.get().toFixed2(), wantTotal);
        QCOMPARE(f.c->totalAmountWithTax.get().toFixed2(), wantTotal);
        // Opening the selection again keeps the reading.
        s.updateGstStatus();
        QCOMPARE(part ? s.getProductIsGstOn(id) : s.getServiceIsGstOn(id), wantSwitch);
        // Computes the bill again from the reopened items, so a wrong reading cannot hide behind
        // the stored total. If the "With GST" row had its tax added on top, it would end at 177.60
        // instead of 150.50.
        f.c->recalculateTotalsPublic();
        settle();
        QCOMPARE(f.c->finalTotalAmount.get().toFixed2(), wantTotal);
    }

    // With nobody assigned, the highest of all stored commissions is shown, here 400. In
    // itemsComeBackAsPicked() the same amount was passed over because its employee was not among
    // the assignees.
    void commissionWithoutAssignees() {
        DetailForm f;
        f.load(QStringLiteral("5"),
               R"({"jobsheet_service":[{"service_id":12,"price":10,"employee_commission":[)"
               R"({"employee_id":3,"commission":100},{"employee_id":8,"commission":400}]}]})");
        QCOMPARE(f.selection().commissionControllers.value(12)->text(), QStringLiteral("400"));
    }

    void nothingOfThePreviousJobsheetStays() {
        DetailForm f;
        // Fills the fields that a record can set. The lines after it set by hand the discount,
        // payment and delivery values, which the next load has to clear as well.
        f.load(QStringLiteral("1"),
               R"({"id":1,"transportation_amount":40,"internal_notes":"Old notes",)"
               R"("remark":"Old remark","jobcard_type_id":4,"reminder_km":1000,)"
               R"("jobsheet_garment":[{"garment_id":2,"name":"Shirt"}]})");
        f.c->receivedDiscountController.setText(QStringLiteral("25"));
        f.c->receivedPaymentController.setText(QStringLiteral("300"));
        f.c->deliveryTypeName.set(QStringLiteral("Home"));
        f.c->expectedDeliveryDate.set(QDate(2024, 3, 9));
        QCOMPARE(f.c->garmentItems.size(), 1);
        // Kept beyond the list, so that the old line can still be asked about its state once the
        // next load has removed it.
        const auto oldLine = f.c->garmentItems.at(0);
        QVERIFY(f.lists().selectedJobCardType.get().has_value());

        // This record has nothing but an id, so whatever is found empty below was cleared by the
        // load and not overwritten. The id differs from the first, so the repeat guard does not
        // step in.
        f.load(QStringLiteral("2"), R"({"id":2})");
        QVERIFY(f.c->transportationAmountController.text().isEmpty());
        QVERIFY(f.c->internalNotesController.text().isEmpty());
        QVERIFY(f.c->remarkController.text().isEmpty());
        QVERIFY(f.c->receivedDiscountController.text().isEmpty());
        QVERIFY(f.c->receivedPaymentController.text().isEmpty());
        QVERIFY(f.c->deliveryTypeName.get().isEmpty());
        QVERIFY(!f.c->expectedDeliveryDate.get());
        QVERIFY(!f.lists().selectedJobCardType.get());
        QVERIFY(!f.lists().selectedReminderKm.get());
        QVERIFY(f.c->garmentItems.isEmpty());
        // Taking the line out of the list is not enough; it has to be disposed as well.
        QVERIFY(oldLine->isDisposed());
    }

    // A stored job card opened, then a new one made (the form reset for it, shop or garage):
    // the new one's "Date & Time" is now, so that its advance goes with a date.
    void aNewJobCardAfterAStoredOneStartsAtNow_data() {
        // The login also decides which reset the test calls: resetAllFormFields() for the shop,
        // resetForm() for the garage.
        QTest::addColumn<QString>("login");
        QTest::newRow("garage") << "garage";
        QTest::newRow("shop") << "shop";
    }
    void aNewJobCardAfterAStoredOneStartsAtNow() {
        QFETCH(QString, login);
        DetailForm f(login);
        f.load(QStringLiteral("5"), R"({"id":5,"status":"Created"})");
        // A stored card without a date shows none. The load must not put the current time in its
        // place, and this is the empty value the reset then has to fill.
        QVERIFY(!f.c->followUpDateTime.get());
        // Ninety minutes later "now" differs from the time at which the form was built, so a date
        // left over from then would not pass.
        f.later(90 * 60 * 1000);
        if (login == QLatin1String("shop"))
            f.c->resetAllFormFields();
        else
            f.c->resetForm();
        // Read after the reset and compared exactly, which holds because the app clock stands
        // still between the two.
        const QDateTime now = platform::async::Clock::instance().now().toLocalTime();
        QCOMPARE(f.c->followUpDateTime.get(), std::optional<QDateTime>(now));
        QVERIFY(!f.c->followUpDateTimeText.get().isEmpty());
    }

    void slowerOlderLoadDoesNotWrite() {
        DetailForm f;
        f.queueHeld(kDetail, answerWith(R"({"id":1,"vehicle_info":{"vehicle_number":"AAA1"}})"));
        f.queueHeld(kDetail, answerWith(R"({"id":2,"vehicle_info":{"vehicle_number":"BBB2"}})"));
        auto a = f.c->fetchJobListDetail(QStringLiteral("1"));
        QVERIFY(f.env.server.waitForHeld(kDetailPath, 1));
        auto b = f.c->fetchJobListDetail(QStringLiteral("2"));
        QVERIFY(f.env.server.waitForHeld(kDetailPath, 2));
        // Answers the newer load first, so the older one comes in last, the order in which it
        // could overwrite job sheet 2 with "AAA1".
        QVERIFY(f.env.server.releaseNewestHeld(kDetailPath));
        testsupport::runTask(std::move(b));
        QVERIFY(f.env.server.releaseHeld(kDetailPath));
        testsupport::runTask(std::move(a));
        QCOMPARE(f.c->vehicleNumberController.text(), QStringLiteral("BBB2"));
        QCOMPARE(f.c->selectedJobsheetId.get(), std::optional(QStringLiteral("2")));
        QVERIFY(!f.c->isLoading.get());
    }

    void failedLoadMarksTheJobsheetNotLoaded() {
        DetailForm f;
        {
            // The block limits the override: inside it the load meets a refused connection, and
            // after it requests go to the fixture's server again.
            testsupport::RefusedPort port;
            platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
            testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("5")));
        }
        QVERIFY(f.c->isJobsheetNotLoaded());
        QVERIFY(!f.c->isLoading.get());
        // A failed load starts the repeat guard too, so without this step the retry would be
        // skipped and the mark would stay.
        f.later(1500);
        f.load(QStringLiteral("5"), R"({"id":5})");
        QVERIFY(!f.c->isJobsheetNotLoaded());

        // The body says status 1, but the HTTP code is 404: the code alone is enough to make the
        // load count as failed.
        f.env.answer(kDetail, R"({"status":1})", 404);
        f.later(1500);
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("5")));
        QVERIFY(f.c->isJobsheetNotLoaded());
        // The mark belongs to the job sheet that failed to load, so starting another card has to
        // remove it.
        f.c->resetForm();
        QVERIFY(!f.c->isJobsheetNotLoaded());
    }
};

VELKORA_TEST(JobsheetDetailLoadTest)

#include "tst_jobsheet_detail_load.moc"
