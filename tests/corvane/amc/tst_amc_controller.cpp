// The AMC plan controller: the plan price from the covered services (exact money), the request
// bodies, the checks, the offer dates, loading a plan into the form, and the answers of the
// create, update, delete and list requests.
#include "amc_plan_fixture.h"

#include "corvane/api/save_guard.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using amcplan::Fixture;
using amcplan::kCreate;
using amcplan::kDelete;
using amcplan::kPlans;
using amcplan::kTypes;
using amcplan::kUpdate;
using amcplan::plansAnswer;
using corvane::AmcController;
using platform::number::Money;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

// The "services" text of a body, decoded and written compactly again.
QString servicesOf(const testsupport::RecordedRequest& request) {
    // The services travel as a text that holds JSON, not as a nested array. Parsing and rewriting
    // it makes spacing irrelevant, while the order of the services and of their keys is still
    // compared.
    const QString text = hometest::textOf(request, "services");
    return platform::json::compactJson(platform::json::parseJson(text.toUtf8()));
}

// A plan with the awkward forms together: two date formats, a null text, prices as text and as
// number, service 10 given twice and a service without an id. Its stored price of 1800 differs on
// purpose from what its services add up to, 600.5 + 1000 = 1600.5, so a test can tell which of the
// two the form shows.
const QByteArray kMenPlan =
    "{\"id\":7,\"name\":\"Gold\",\"price_inr\":\"1800\",\"offer_price_inr\":\"1499\","
    "\"offer_start_date\":\"2026-04-01 00:00:00\",\"offer_end_date\":\"31-03-2027\","
    "\"included_services\":\"Free pickup\",\"excluded_services\":null,\"amc_types\":\"Men\","
    "\"services\":[{\"service_id\":10,\"service_name\":\"Wash\",\"quantity\":3,\"price\":\"500\"},"
    "{\"service_id\":11,\"service_name\":\"Polish\",\"quantity\":5,\"price\":1000},"
    "{\"service_id\":10,\"service_name\":\"Wash\",\"quantity\":4,\"price\":\"600.5\"},"
    "{\"service_name\":\"No id\",\"quantity\":1,\"price\":\"99\"}]}";

} // namespace

// Nothing in these tests asks for a calculation. Changing selectedServices is what makes the
// controller add up the prices and write the sum into priceController.
class AmcPlanPriceTest : public QObject {
    Q_OBJECT
private slots:
    void priceIsTheExactSumOfTheServices_data() {
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QString>("total");
        QTest::newRow("none") << QStringList{} << "0";
        QTest::newRow("separators and a fraction") << QStringList{"1,200", "300.5"} << "1500.5";
        // As doubles these add up to 0.30000000000000004. In whole paise they are 10 + 20 = 30,
        // written as 0.3.
        QTest::newRow("tenths add exactly") << QStringList{"0.1", "0.2"} << "0.3";
        // 1.005 is 100.5 paise, and the half goes up to 101. Read as a double it would fall just
        // short of the half and give 1.
        QTest::newRow("a half paisa rounds away from zero") << QStringList{"1.005"} << "1.01";
        QTest::newRow("two decimals kept") << QStringList{"99.05"} << "99.05";
        // 50 + 50 + 100 paise make 200, and a whole amount is written without decimals.
        QTest::newRow("whole after adding") << QStringList{"0.5", "0.50", "1"} << "2";
        // A price that cannot be read adds nothing, and the readable ones beside it still count.
        QTest::newRow("unreadable counts 0") << QStringList{"abc", "250"} << "250";
    }
    void priceIsTheExactSumOfTheServices() {
        QFETCH(QStringList, prices);
        QFETCH(QString, total);
        Fixture f;
        // Each service gets its own id because typed prices are kept by id; a shared id would
        // replace the earlier price. pick() stores the price before it adds the entry, since
        // adding the entry is what sets off the sum.
        for (qsizetype i = 0; i < prices.size(); ++i)
            f.pick(10 + i, QStringLiteral("S"), prices.at(i));
        // With no service picked no sum has been written yet, so the field is still empty although
        // the total itself reads "0".
        QCOMPARE(f.amc->priceController.text(), prices.isEmpty() ? QString() : total);
        QCOMPARE(AmcController::formatCurrency(f.amc->getTotalServicesCost()), total);
        if (!prices.isEmpty()) {
            // A written sum marks the field as touched, as typing would, and the error flag
            // follows the sum: on when it is not above zero.
            QVERIFY(f.amc->priceTouched.get());
            QCOMPARE(f.amc->priceHasError.get(), !f.amc->getTotalServicesCost().isPositive());
        }
    }

    void clearingTheSelectionWritesZero() {
        Fixture f;
        f.pick(10, QStringLiteral("Wash"), QStringLiteral("500"));
        // Emptying the selection counts as a change and writes a sum of nothing. A cleared form
        // therefore holds "0" where a fresh one holds an empty text, and the touched mark must
        // still be off afterwards.
        f.amc->clearForm();
        QCOMPARE(f.amc->priceController.text(), QStringLiteral("0"));
        QVERIFY(!f.amc->priceTouched.get());
    }

    void listPriceWhenNothingWasTyped() {
        Fixture f;
        corvane::ServiceListVehicleService service;
        service.id = 12;
        service.price = 249.5;
        // Added without an entry in priceControllers, so the sum falls back to the service's own
        // list price, a double, and writes 249.5.
        f.amc->serviceSelectionController->selectedServices.add(service);
        QCOMPARE(f.amc->priceController.text(), QStringLiteral("249.5"));
    }

    // Amounts come in as whole paise. Zeros at the end are dropped, so 150050 becomes 1500.5, but
    // the zero inside 9905 has to stay: 99.05, not 99.5.
    void formatCurrency_data() {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(150000) << "1500";
        QTest::newRow("half") << qint64(150050) << "1500.5";
        QTest::newRow("paise") << qint64(9905) << "99.05";
        QTest::newRow("zero") << qint64(0) << "0";
    }
    void formatCurrency() {
        QFETCH(qint64, paise);
        QTEST(AmcController::formatCurrency(Money::fromPaise(paise)), "text");
    }
};

class AmcPlanBodyTest : public QObject {
    Q_OBJECT
private slots:
    void createBodyInOrder() {
        Fixture f;
        f.env.answer(kCreate, "{\"status\":1}");
        // A successful create loads the plan list again, so that request needs an answer too.
        f.env.answer(kPlans, plansAnswer({}));
        f.amc->planNameController.setText(QStringLiteral("  Gold Care "));
        f.amc->packageTypeTextController.setText(QStringLiteral("Car"));
        f.pick(12, QStringLiteral("Wash"), QStringLiteral("1,200"));
        f.pick(15, QStringLiteral("Polish"), QStringLiteral("300.5"));
        f.amc->offerPriceController.setText(QStringLiteral("999"));
        // The end date is not set anywhere in this test. Setting the start fills it in a year
        // later, which is where 2027-05-10 in the body comes from.
        f.amc->offerStartDate.set(QDate(2026, 5, 10));
        QVERIFY(runTask(f.amc->createPackage()));
        const auto sent = f.env.requestsTo(kCreate);
        // One request exactly: a save must not go out twice, as that could store two plans.
        QCOMPARE(sent.size(), 1);
        // Empty benefits are left out by the client.
        QCOMPARE(hometest::keysOf(sent.at(0)),
                 (QStringList{"name", "price_inr", "offer_price_inr", "offer_start_date",
                              "offer_end_date", "services", "amc_types"}));
        // The name was typed with blanks around it and goes out trimmed.
        QCOMPARE(hometest::textOf(sent.at(0), "name"), QStringLiteral("Gold Care"));
        // The price is the sum the controller wrote, 1200 + 300.5, sent as plain text without a
        // separator.
        QCOMPARE(hometest::textOf(sent.at(0), "price_inr"), QStringLiteral("1500.5"));
        QCOMPARE(hometest::textOf(sent.at(0), "offer_start_date"), QStringLiteral("2026-05-10"));
        QCOMPARE(hometest::textOf(sent.at(0), "offer_end_date"), QStringLiteral("2027-05-10"));
        // The id goes out as text but the price as a number, with the comma of "1,200" gone.
        // Services picked in the sheet carry a quantity of 1.
        QCOMPARE(servicesOf(sent.at(0)),
                 QStringLiteral("[{\"service_id\":\"12\",\"price\":1200,\"quantity\":1},"
                                "{\"service_id\":\"15\",\"price\":300.5,\"quantity\":1}]"));
    }

    void typeAndEmptyValues_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("sent");
        // Men is the one type here that is rewritten, whatever its case or padding. Women goes out
        // as it stands, so this is not a general change to capitals.
        QTest::newRow("Men") << "Men"
                             << "MEN";
        QTest::newRow("men padded") << " men "
                                    << "MEN";
        QTest::newRow("Women") << "Women"
                               << "Women";
    }
    void typeAndEmptyValues() {
        QFETCH(QString, type);
        QFETCH(QString, sent);
        Fixture f;
        f.amc->packageTypeTextController.setText(type);
        // The body is built directly, without the checks or a request. That allows a nearly empty
        // form and shows the values before the client leaves out the empty ones.
        const boost::json::object body = f.amc->planBody();
        QCOMPARE(platform::json::toQString(body.at("amc_types").as_string()), sent);
        QCOMPARE(platform::json::toQString(body.at("offer_start_date").as_string()), QString());
        QCOMPARE(platform::json::toQString(body.at("included_services").as_string()), QString());
        // No services still gives the text of an empty array, not an empty text.
        QCOMPARE(platform::json::toQString(body.at("services").as_string()), QStringLiteral("[]"));
    }

    // A missing id becomes the text "0" and the service stays in the list, priced here by its own
    // list price because nothing was typed.
    void serviceWithoutIdGoesOutAsZero() {
        Fixture f;
        corvane::ServiceListVehicleService service;
        service.price = 99.0;
        f.amc->serviceSelectionController->selectedServices.add(service);
        QCOMPARE(f.amc->servicesJson(),
                 QStringLiteral("[{\"service_id\":\"0\",\"price\":99,\"quantity\":1}]"));
    }
};

class AmcPlanChecksTest : public QObject {
    Q_OBJECT
private slots:
    // Each rule failing alone, the others passing.
    void firstFailingLabel_data() {
        QTest::addColumn<QString>("breaks");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("name") << "name"
                              << "Plan Name";
        QTest::newRow("type") << "type"
                              << "Package Type";
        // Emptying the selection also brings the price down to 0, and the offer of 999 is then no
        // longer below it. The expected label therefore relies on the services being checked
        // before the offer.
        QTest::newRow("services") << "services"
                                  << "At least one service";
        // An emptied price must be reported before the comparison with the offer, which 999 could
        // not pass against no price.
        QTest::newRow("price") << "price"
                               << "Price";
        QTest::newRow("offer") << "offer"
                               << "Offer Price";
        // The offer is typed as "1,500.00" against a price of "1500": the amounts are compared and
        // not their texts, and equal amounts fail.
        QTest::newRow("offer equal")
            << "offer equal"
            << "Offer Price (Offer Price must be less than original Price)";
        // Taking the start away leaves the end that was filled in with it. That is why the end
        // shows no error in this row.
        QTest::newRow("start") << "start"
                               << "Offer Start Date";
        QTest::newRow("end") << "end"
                             << "Offer End Date";
    }
    void firstFailingLabel() {
        QFETCH(QString, breaks);
        QFETCH(QString, label);
        Fixture f;
        f.fillValidPlan();
        // A name made of blanks counts as missing.
        if (breaks == QLatin1String("name"))
            f.amc->planNameController.setText(QStringLiteral("   "));
        else if (breaks == QLatin1String("type"))
            f.amc->packageTypeTextController.clear();
        else if (breaks == QLatin1String("services"))
            f.amc->serviceSelectionController->selectedServices.clear();
        else if (breaks == QLatin1String("price"))
            f.amc->priceController.clear();
        else if (breaks == QLatin1String("offer"))
            f.amc->offerPriceController.clear();
        else if (breaks == QLatin1String("offer equal"))
            f.amc->offerPriceController.setText(QStringLiteral("1,500.00"));
        else if (breaks == QLatin1String("start"))
            f.amc->offerStartDate.set(std::nullopt);
        else if (breaks == QLatin1String("end"))
            f.amc->offerEndDate.set(std::nullopt);
        // No failing rule comes back as an empty optional, which value_or turns into the empty
        // label of the first row.
        QCOMPARE(f.amc->validateAllFields().value_or(QString()), label);
        QVERIFY(f.amc->showAllErrors.get());
        QCOMPARE(f.amc->nameHasError.get(), breaks == QLatin1String("name"));
        QCOMPARE(f.amc->nameIsValid.get(), breaks != QLatin1String("name"));
        QCOMPARE(f.amc->typeHasError.get(), breaks == QLatin1String("type"));
        // The flag stands for a missing offer price. An offer that is too high does not raise it
        // and is reported through the label alone.
        QCOMPARE(f.amc->offerPriceHasError.get(), breaks == QLatin1String("offer"));
        QCOMPARE(f.amc->startDateHasError.get(), breaks == QLatin1String("start"));
        QCOMPARE(f.amc->endDateHasError.get(), breaks == QLatin1String("end"));
        // The yes-or-no check has to agree with the labelled one on the same form, or a plan could
        // pass one and be refused by the other.
        QCOMPARE(f.amc->validateFields(), label.isEmpty());
    }

    void offerMustBeBelowThePrice_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<bool>("passes");
        QTest::newRow("499 below 500") << "500"
                                       << "499" << true;
        QTest::newRow("500 equals 500") << "500"
                                        << "500" << false;
        QTest::newRow("a paisa below") << "500"
                                       << "499.99" << true;
        // 10 paise against 11: the smallest step above the price is already refused, as the row
        // before accepts the smallest step below.
        QTest::newRow("a paisa above") << "0.1"
                                       << "0.11" << false;
        // An unreadable offer is read as 0, which lies below 500 and passes. The rule does not
        // look at whether the text is a number.
        QTest::newRow("unreadable offer counts 0") << "500"
                                                   << "abc" << true;
        // Zero is not below zero: the comparison is strict even for a price of nothing.
        QTest::newRow("price 0, offer 0") << "0"
                                          << "0" << false;
    }
    void offerMustBeBelowThePrice() {
        QFETCH(QString, price);
        QFETCH(QString, offer);
        QFETCH(bool, passes);
        Fixture f;
        f.amc->planNameController.setText(QStringLiteral("Gold"));
        f.amc->packageTypeTextController.setText(QStringLiteral("Car"));
        f.pick(10, QStringLiteral("Wash"), price);
        f.amc->offerPriceController.setText(offer);
        f.amc->offerStartDate.set(QDate(2026, 1, 1));
        // This asks about one label and nothing else. An empty optional, meaning a valid form,
        // also differs from the label and so counts as passing.
        QCOMPARE(f.amc->validateAllFields() !=
                     QStringLiteral("Offer Price (Offer Price must be less than original Price)"),
                 passes);
    }

    void zeroPricePassesThePriceRule() {
        Fixture f;
        f.fillValidPlan();
        // Written over the sum by hand. "0" is a filled-in price, so the price rule lets it
        // through, and the plan fails one step later because 999 is not below 0.
        f.amc->priceController.setText(QStringLiteral("0"));
        QCOMPARE(f.amc->validateAllFields().value_or(QString()),
                 QStringLiteral("Offer Price (Offer Price must be less than original Price)"));
        // The sum raises this flag for a total of zero, but the checks judge by whether the field
        // is filled in. After them a price of 0 carries no error.
        QVERIFY(!f.amc->priceHasError.get());
    }
};

class AmcPlanDatesTest : public QObject {
    Q_OBJECT
private slots:
    void endDefaultsToAYearOn_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("endBefore");
        QTest::addColumn<QDate>("endAfter");
        QTest::newRow("plain") << QDate(2026, 5, 10) << QDate() << QDate(2027, 5, 10);
        // 2029 has no 29 February and the day rolls over into March. QDate::addYears would give 28
        // February, so replacing the calculation with it would change this result.
        QTest::newRow("29 February") << QDate(2028, 2, 29) << QDate() << QDate(2029, 3, 1);
        QTest::newRow("31 December") << QDate(2026, 12, 31) << QDate() << QDate(2027, 12, 31);
        // An end that is already set is kept, even when it is less than a year after the start.
        QTest::newRow("end already set")
            << QDate(2026, 5, 10) << QDate(2026, 8, 1) << QDate(2026, 8, 1);
    }
    void endDefaultsToAYearOn() {
        QFETCH(QDate, start);
        QFETCH(QDate, endBefore);
        QFETCH(QDate, endAfter);
        Fixture f;
        if (endBefore.isValid())
            f.amc->offerEndDate.set(endBefore);
        // Raised by hand to see who clears it. Filling in the end takes the error away and marks
        // the field as touched; an end that is kept leaves both as they were.
        f.amc->endDateHasError.set(true);
        f.amc->offerStartDate.set(start);
        QCOMPARE(f.amc->offerEndDate.get(), std::optional<QDate>(endAfter));
        QCOMPARE(f.amc->endDateTouched.get(), !endBefore.isValid());
        QCOMPARE(f.amc->endDateHasError.get(), endBefore.isValid());
    }

    void flexibleDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("date and time") << "2026-04-01 00:00:00" << QDate(2026, 4, 1);
        QTest::newRow("ISO date") << "2026-04-01" << QDate(2026, 4, 1);
        // The day is taken as written. Moving 18:30 UTC to local time would make it 2 April in
        // zones from five and a half hours ahead.
        QTest::newRow("ISO date-time") << "2026-04-01T18:30:00Z" << QDate(2026, 4, 1);
        QTest::newRow("day-month-year") << "01-04-2026" << QDate(2026, 4, 1);
        // The day comes first, so 1/4 is 1 April and not 4 January. Blanks around the text, single
        // digits and slashes are accepted.
        QTest::newRow("short with slashes") << " 1/4/2026 " << QDate(2026, 4, 1);
        // February 2025 has 28 days, so day 31 runs 3 days over and lands on 3 March.
        QTest::newRow("day rolls over") << "31-02-2025" << QDate(2025, 3, 3);
        // Month 13 of 2025 is January of the next year.
        QTest::newRow("month rolls over") << "01-13-2025" << QDate(2026, 1, 1);
        // Rolling over works upwards only: day 0 is refused and does not become the last day of
        // March.
        QTest::newRow("day 0") << "00-04-2026" << QDate();
        QTest::newRow("words") << "April 1" << QDate();
        QTest::newRow("empty") << "" << QDate();
        // A year of two digits is refused, so no century has to be assumed.
        QTest::newRow("two-digit year") << "01-04-26" << QDate();
    }
    void flexibleDates() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // An unreadable text gives an empty optional. An invalid QDate stands for it here, which
        // lets the table keep a single date column.
        QCOMPARE(AmcController::parseFlexibleDate(text).value_or(QDate()), date);
    }
};

class AmcPlanLoadTest : public QObject {
    Q_OBJECT
private slots:
    void unknownPlanStaysInCreateMode() {
        Fixture f;
        f.amc->packageList.assignAll(
            {corvane::AmcListPlans::fromJson(platform::json::parseJsonObject(kMenPlan))});
        // The plan is looked up in the list already loaded, and the list holds just plan 7.
        f.amc->loadPlanDetails(QStringLiteral("99"));
        QCOMPARE(f.window.toast(), QStringLiteral("Plan not found"));
        // The id decides what submitForm does: with one it updates, without one it creates. A
        // failed load must not leave 99 behind.
        QVERIFY(!f.amc->amcPlanId.has_value());
        QVERIFY(f.amc->planNameController.text().isEmpty());
        QVERIFY(!f.amc->isLoading.get());
    }

    void loadsThePlanIntoTheForm() {
        Fixture f;
        f.amc->packageList.assignAll(
            {corvane::AmcListPlans::fromJson(platform::json::parseJsonObject(kMenPlan))});
        // Switched on beforehand to show that loading a plan also ends the display of errors from
        // an earlier attempt.
        f.amc->showAllErrors.set(true);
        f.amc->loadPlanDetails(QStringLiteral("7"));
        QCOMPARE(f.amc->amcPlanId, QStringLiteral("7"));
        QVERIFY(!f.amc->showAllErrors.get());
        QCOMPARE(f.amc->planNameController.text(), QStringLiteral("Gold"));
        QCOMPARE(f.amc->offerPriceController.text(), QStringLiteral("1499"));
        QCOMPARE(f.amc->includedServicesController.text(), QStringLiteral("Free pickup"));
        // The plan has null here, and the field must come out empty.
        QCOMPARE(f.amc->excludedServicesController.text(), QString());
        // The form shows the type as the plan has it. The capitals MEN appear only in the request
        // body.
        QCOMPARE(f.amc->packageTypeTextController.text(), QStringLiteral("Men"));
        QCOMPARE(f.amc->offerStartDate.get(), std::optional<QDate>(QDate(2026, 4, 1)));
        // This is the plan's own end, read from "31-03-2027". The default of a year after the
        // start would have been 1 April 2027, so the stored end has to win over it.
        QCOMPARE(f.amc->offerEndDate.get(), std::optional<QDate>(QDate(2027, 3, 31)));
        // Service 10 once, at its later price; the stored "price_inr" is not shown.
        const auto& selected = f.amc->serviceSelectionController->selectedServices.get();
        // Four entries come down to two: service 10 appears twice and is merged in its first
        // place, and the entry without an id is left out.
        QCOMPARE(selected.size(), qsizetype(2));
        QCOMPARE(selected.at(0).id, qint64(10));
        QCOMPARE(selected.at(1).id, qint64(11));
        QCOMPARE(f.amc->serviceSelectionController->priceControllers.value(10)->text(),
                 QStringLiteral("600.5"));
        // 600.5 + 1000. The quantities, 4 and 5 here, do not multiply the prices, and the stored
        // 1800 plays no part.
        QCOMPARE(f.amc->priceController.text(), QStringLiteral("1600.5"));
        QVERIFY(!f.amc->isLoading.get());
    }

    void menTypeChoice_data() {
        QTest::addColumn<QByteArray>("types");
        QTest::addColumn<QString>("plansType");
        QTest::addColumn<qint64>("chosen"); // 0: none
        // For a plan of type Men an entry matches by its name or by the id 8, and the first match
        // in list order is taken. This row and the next hold the same two entries in opposite
        // order and choose differently.
        QTest::newRow("Men before id 8")
            << QByteArray("[{\"id\":3,\"name\":\"Men\"},{\"id\":8,\"name\":\"X\"}]") << "Men"
            << qint64(3);
        QTest::newRow("id 8 before Men")
            << QByteArray("[{\"id\":8,\"name\":\"X\"},{\"id\":3,\"name\":\"Men\"}]") << "Men"
            << qint64(8);
        QTest::newRow("MEN by id 8 alone")
            << QByteArray("[{\"id\":2,\"name\":\"Car\"},{\"id\":8,\"name\":\"Gents\"}]") << "MEN"
            << qint64(8);
        // The id 8 counts for Men alone. A plan of type Car passes over it and is found by name.
        QTest::newRow("other names only by name")
            << QByteArray("[{\"id\":8,\"name\":\"X\"},{\"id\":4,\"name\":\"Car\"}]") << "Car"
            << qint64(4);
        QTest::newRow("not found")
            << QByteArray("[{\"id\":8,\"name\":\"X\"}]") << "Bike" << qint64(0);
    }
    void menTypeChoice() {
        QFETCH(QByteArray, types);
        QFETCH(QString, plansType);
        QFETCH(qint64, chosen);
        Fixture f;
        // The types are read here from "package_types", while the request test further down
        // answers with "amc_types". Both keys have to be understood.
        const auto answer = corvane::AmcTypeListResponse::fromJson(
            platform::json::parseJsonObject("{\"package_types\":" + types + "}"));
        f.amc->packageTypes.assignAll(*answer.types);
        corvane::AmcListPlans plan;
        plan.id = 7;
        plan.amcTypes = plansType;
        f.amc->packageList.assignAll({plan});
        f.amc->loadPlanDetails(QStringLiteral("7"));
        // 0 stands for no chosen type and -1 for a chosen one without an id, so the two cannot be
        // confused.
        QCOMPARE(f.amc->selectedPackageType.get()
                     ? f.amc->selectedPackageType.get()->id.value_or(-1)
                     : qint64(0),
                 chosen);
        // The text is filled in even when no entry matches, as with Bike, so saving the plan again
        // does not lose its type.
        QCOMPARE(f.amc->packageTypeTextController.text(), plansType);
    }

    void emptyTypeKeepsTheChosenOne() {
        Fixture f;
        f.amc->packageTypeTextController.setText(QStringLiteral("Car"));
        f.amc->selectedPackageType.set(
            corvane::AmcTypeListTypes{.id = 4, .name = QStringLiteral("Car")});
        corvane::AmcListPlans plan;
        plan.id = 7;
        // A plan with an empty type says nothing about it, so the text and the choice made earlier
        // both stay.
        plan.amcTypes = QString();
        f.amc->packageList.assignAll({plan});
        f.amc->loadPlanDetails(QStringLiteral("7"));
        QCOMPARE(f.amc->packageTypeTextController.text(), QStringLiteral("Car"));
        QCOMPARE(f.amc->selectedPackageType.get()->id, qint64(4));
    }

    // The covered quantities go back as they came (the later one for a repeated id); a
    // service picked in the sheet afterwards covers 1.
    void updateSendsThePlansQuantities() {
        Fixture f;
        f.env.answer(kUpdate, "{\"status\":1,\"message\":\"Saved\"}");
        // A successful update loads the list again and needs this answer.
        f.env.answer(kPlans, plansAnswer({kMenPlan}));
        f.amc->packageList.assignAll(
            {corvane::AmcListPlans::fromJson(platform::json::parseJsonObject(kMenPlan))});
        f.amc->loadPlanDetails(QStringLiteral("7"));
        // Added after the load, so the plan has no quantity for service 20. It also raises the
        // price to 1700.5, and the plan's offer of 1499 still passes the check.
        f.pick(20, QStringLiteral("Oil"), QStringLiteral("100"));
        // submitForm is not told to update: it goes by the id that loading the plan left behind.
        QVERIFY(runTask(f.amc->submitForm()));
        const auto sent = f.env.requestsTo(kUpdate);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hometest::keysOf(sent.at(0)).constFirst(), QStringLiteral("amc_plan_id"));
        QCOMPARE(hometest::textOf(sent.at(0), "amc_plan_id"), QStringLiteral("7"));
        // Shown in the form as Men, sent as MEN.
        QCOMPARE(hometest::textOf(sent.at(0), "amc_types"), QStringLiteral("MEN"));
        // Service 10 carries the price and the quantity of its later entry, 600.5 and 4, not the
        // 500 and 3 of the first. Taking the two from different entries would change the plan on a
        // mere save.
        QCOMPARE(servicesOf(sent.at(0)),
                 QStringLiteral("[{\"service_id\":\"10\",\"price\":600.5,\"quantity\":4},"
                                "{\"service_id\":\"11\",\"price\":1000,\"quantity\":5},"
                                "{\"service_id\":\"20\",\"price\":100,\"quantity\":1}]"));
        QVERIFY(f.env.requestsTo(kCreate).isEmpty());
        // Saved: back in create mode with an empty form.
        QVERIFY(!f.amc->amcPlanId.has_value());
        QVERIFY(f.amc->planNameController.text().isEmpty());
    }
};

class AmcPlanRequestsTest : public QObject {
    Q_OBJECT
private slots:
    void saveAnswers_data() {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        // Both kinds of save run through the same five answers. They differ in the request that is
        // sent and in the texts used when the server gives no message.
        for (const bool update : {false, true}) {
            const char* kind = update ? "update " : "create ";
            const QString done = update ? QStringLiteral("Package updated successfully")
                                        : QStringLiteral("Package created successfully");
            const QString failed = update ? QStringLiteral("Failed to update package")
                                          : QStringLiteral("Failed to create package");
            QTest::addRow("%sstatus 1 with message", kind)
                << update << QByteArray("{\"status\":1,\"message\":\"Plan saved\"}") << 200 << true
                << "Plan saved";
            QTest::addRow("%sstatus 1 without message", kind)
                << update << QByteArray("{\"status\":1}") << 200 << true << done;
            QTest::addRow("%sstatus 0", kind)
                << update << QByteArray("{\"status\":0,\"message\":\"Name taken\"}") << 200 << false
                << "Name taken";
            QTest::addRow("%sstatus 0 without message", kind)
                << update << QByteArray("{\"status\":0}") << 200 << false << failed;
            // The body claims success with a message, but the HTTP code is judged first: neither
            // the status nor the "x" is used.
            QTest::addRow("%sHTTP 500", kind)
                << update << QByteArray("{\"status\":1,\"message\":\"x\"}") << 500 << false
                << failed;
        }
    }
    void saveAnswers() {
        QFETCH(bool, update);
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        Fixture f;
        f.env.answer(update ? kUpdate : kCreate, answer, http);
        f.env.answer(kPlans, plansAnswer({}));
        f.fillValidPlan();
        // The id alone switches the form to updating; no plan has to be loaded for it.
        if (update)
            f.amc->amcPlanId = QStringLiteral("7");
        QCOMPARE(runTask(f.amc->submitForm()), saved);
        QCOMPARE(f.window.toast(), toast);
        QVERIFY(!f.amc->isSubmitting.get());
        // The list is loaded again after a save that worked. A refused one changed nothing on the
        // server, so no request is spent on it.
        QCOMPARE(f.env.requestsTo(kPlans).size(), saved ? 1 : 0);
        // A refused save keeps every field.
        QCOMPARE(f.amc->planNameController.text().isEmpty(), saved);
        // A refused update must keep its id: without it the next attempt would create a second
        // plan. A successful one drops it with the rest of the form.
        QCOMPARE(f.amc->amcPlanId.has_value(), update && !saved);
    }

    void refusedConnection_data() {
        QTest::addColumn<bool>("update");
        QTest::newRow("create") << false;
        QTest::newRow("update") << true;
    }
    void refusedConnection() {
        QFETCH(bool, update);
        Fixture f;
        testsupport::LogCapture log;
        f.fillValidPlan();
        if (update)
            f.amc->amcPlanId = QStringLiteral("7");
        testsupport::RefusedPort port;
        // From here on requests go to a port that refuses the connection, so no answer arrives,
        // not even a failing one.
        platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
        QVERIFY(!runTask(f.amc->submitForm()));
        // The toast has a fixed text. The cause goes to the log, after the colon.
        QCOMPARE(f.window.toast(), update ? QStringLiteral("Error updating package")
                                          : QStringLiteral("Error creating package"));
        QCOMPARE(log.withStart(update ? QStringLiteral("Error updating package: ")
                                      : QStringLiteral("Error creating package: "))
                     .size(),
                 1);
        QVERIFY(!f.amc->isSubmitting.get());
    }

    // A create whose answer was cut short may be stored: it says so and keeps the form, never
    // "Error creating package" (which a user answers by saving again); nothing is sent again.
    void lostAnswerIsUnconfirmed() {
        Fixture f;
        testsupport::LogCapture log;
        // Unlike a refused connection, the request does reach the server here, which records it,
        // and then the answer breaks off. The plan may therefore exist already.
        f.env.server.setAnswer(u"/api/"_qs + kCreate,
                               FakeAnswer::json(R"({"status":1})").cutShortInstead());
        f.fillValidPlan();
        QVERIFY(!runTask(f.amc->submitForm()));
        QCOMPARE(f.window.toast(), corvane::SaveGuard::kUnconfirmed);
        QVERIFY(!f.amc->planNameController.text().isEmpty());
        QVERIFY(!f.amc->isSubmitting.get());
        QCOMPARE(f.env.requestsTo(kCreate).size(), 1);
    }

    // Three reasons to stop before a request is made. The failed check shows no toast, unlike the
    // other two.
    void refusedBeforeSending_data() {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no token") << "no token"
                                  << "Authentication token not found";
        QTest::newRow("update without id") << "no id"
                                           << "Plan ID not found";
        QTest::newRow("failed check") << "check"
                                      << "";
    }
    void refusedBeforeSending() {
        QFETCH(QString, case_);
        QFETCH(QString, toast);
        Fixture f(case_ != QLatin1String("no token"));
        f.fillValidPlan();
        if (case_ == QLatin1String("check"))
            f.amc->planNameController.clear();
        // updatePackage is called directly, as submitForm would create when there is no id and not
        // reach this refusal.
        auto saving =
            case_ == QLatin1String("no id") ? f.amc->updatePackage() : f.amc->createPackage();
        QVERIFY(!runTask(std::move(saving)));
        QCOMPARE(f.window.toast(), toast);
        // Waits for an exchange with the server first, so that a request sent by mistake would
        // have arrived before the counts are read.
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.env.requestsTo(kCreate).isEmpty());
        QVERIFY(f.env.requestsTo(kUpdate).isEmpty());
        QVERIFY(!f.amc->isSubmitting.get());
    }

    void deleteAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("status 1 with message")
            << QByteArray("{\"status\":1,\"message\":\"Plan removed\"}") << 200 << true
            << "Plan removed";
        QTest::newRow("status 1") << QByteArray("{\"status\":1}") << 200 << true
                                  << "Package deleted successfully";
        QTest::newRow("status 0") << QByteArray("{\"status\":0,\"message\":\"In use\"}") << 200
                                  << false << "In use";
        QTest::newRow("HTTP 500") << QByteArray("{}") << 500 << false << "Failed to delete package";
    }
    void deleteAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, deleted);
        QFETCH(QString, toast);
        // No token: the status change does not ask for one.
        Fixture f(false);
        // The delete itself would go out without this token. The reload of the list after it needs
        // one, so it is added here.
        f.env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("tok"));
        f.env.answer(kDelete, answer, http);
        // The list after a delete comes from this answer. A refused delete does not ask for it and
        // keeps the two plans set below.
        f.env.answer(kPlans, plansAnswer({"{\"id\":8,\"name\":\"Silver\"}"}));
        f.amc->packageList.assignAll(
            {corvane::AmcListPlans{.id = 7}, corvane::AmcListPlans{.id = 8}});
        QCOMPARE(runTask(f.amc->deletePackage(QStringLiteral("7"))), deleted);
        QCOMPARE(f.window.toast(), toast);
        QCOMPARE(hometest::textOf(f.env.requestsTo(kDelete).at(0), "amc_plan_id"),
                 QStringLiteral("7"));
        QCOMPARE(f.amc->packageList.get().size(), qsizetype(deleted ? 1 : 2));
        QVERIFY(!f.amc->isLoading.get());
    }

    void deleteSendsWithoutAToken() {
        // Without a token the delete is still sent and succeeds, but the reload that would follow
        // stops before sending.
        Fixture f(false);
        f.env.answer(kDelete, "{\"status\":1}");
        QVERIFY(runTask(f.amc->deletePackage(QStringLiteral("7"))));
        QCOMPARE(f.env.requestsTo(kDelete).size(), 1);
        QVERIFY(f.env.requestsTo(kPlans).isEmpty());
    }

    void refusedDelete() {
        Fixture f;
        testsupport::RefusedPort port;
        platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
        QVERIFY(!runTask(f.amc->deletePackage(QStringLiteral("7"))));
        QCOMPARE(f.window.toast(), QStringLiteral("Error deleting package"));
        // The loading mark has to go out on the failing path as well, or the screen would stay
        // busy after the error.
        QVERIFY(!f.amc->isLoading.get());
    }
};

class AmcPlanFetchTest : public QObject {
    Q_OBJECT
private slots:
    void listAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<qsizetype>("plans");
        QTest::addColumn<QString>("log");
        QTest::newRow("two plans") << plansAnswer({"{\"id\":1}", "{\"id\":2}"}) << 200
                                   << qsizetype(2) << "Packages loaded: 2";
        QTest::newRow("status 0 keeps the list")
            << QByteArray("{\"status\":0,\"message\":\"No plans\"}") << 200 << qsizetype(1)
            << "Fetch packages status 0: No plans";
        // A status of 1 without a "plans" key is handled like a refusal: the log says status 0,
        // with nothing after the colon as there is no message.
        QTest::newRow("no plans key keeps the list")
            << QByteArray("{\"status\":1}") << 200 << qsizetype(1) << "Fetch packages status 0: ";
        QTest::newRow("HTTP 500") << QByteArray("{}") << 500 << qsizetype(1)
                                  << "Failed to load packages: 500";
        // The id is a text where a number is expected. Reading the plan fails, and the old list
        // stays whole.
        QTest::newRow("unreadable plan") << plansAnswer({"{\"id\":\"1\"}"}) << 200 << qsizetype(1)
                                         << "Error fetching packages: ";
    }
    void listAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(qsizetype, plans);
        QFETCH(QString, log);
        Fixture f;
        testsupport::LogCapture capture;
        f.env.answer(kPlans, answer, http);
        // One old plan, so that a kept list, size 1, can be told from a replaced one, size 2, and
        // from an emptied one.
        f.amc->packageList.assignAll({corvane::AmcListPlans{.id = 9}});
        runTask(f.amc->fetchPackageList());
        QCOMPARE(f.amc->packageList.get().size(), plans);
        QCOMPARE(capture.withStart(log).size(), 1);
        // A failed fetch of the list is written to the log and shows no toast, unlike a failed
        // save or delete.
        QCOMPARE(f.window.toast(), QString());
        QCOMPARE(f.env.requestsTo(kPlans).at(0).body, QByteArray("{}"));
        QVERIFY(!f.amc->isLoading.get());
    }

    void noTokenSendsNothing() {
        Fixture f(false);
        testsupport::LogCapture capture;
        f.amc->packageList.assignAll({corvane::AmcListPlans{.id = 9}});
        // Forced, so a list that is already loaded cannot be the reason why nothing is sent.
        runTask(f.amc->fetchPackageList(true));
        runTask(f.amc->fetchPackageTypeList());
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.env.server.requests().isEmpty());
        // A missing token empties the list, while a failing answer keeps it. The plans of a user
        // who is no longer signed in do not stay on view.
        QVERIFY(f.amc->packageList.get().isEmpty());
        QCOMPARE(
            capture
                .withStart(QStringLiteral("Authentication token not found for fetching packages"))
                .size(),
            1);
        QCOMPARE(capture
                     .withStart(QStringLiteral(
                         "Authentication token not found for fetching package types"))
                     .size(),
                 1);
        // Both fetches stop early here and still have to leave their loading marks off.
        QVERIFY(!f.amc->isLoading.get());
        QVERIFY(!f.amc->isLoadingTypes.get());
    }

    void typesLoadOnceUnlessForced() {
        Fixture f;
        testsupport::LogCapture capture;
        f.env.answer(kTypes, "{\"status\":1,\"amc_types\":[{\"id\":1,\"name\":\"Car\"}]}");
        runTask(f.amc->fetchPackageTypeList());
        // The second call finds the type of the first one and ends before a request. The log line
        // checked below is the sign of that.
        runTask(f.amc->fetchPackageTypeList());
        QCOMPARE(f.env.requestsTo(kTypes).size(), 1);
        // The empty search is left out: the request goes out as an empty object.
        QCOMPARE(f.env.requestsTo(kTypes).at(0).body, QByteArray("{}"));
        QCOMPARE(
            capture.withStart(QStringLiteral("Package types already loaded: 1, skipping API call."))
                .size(),
            1);
        // The forced fetch does go out, and its answer of status 0 leaves the type loaded earlier
        // in place.
        f.env.answer(kTypes, "{\"status\":0,\"message\":\"none\"}");
        runTask(f.amc->fetchPackageTypeList(true));
        QCOMPARE(f.env.requestsTo(kTypes).size(), 2);
        QCOMPARE(f.amc->packageTypes.get().size(), qsizetype(1));
        QCOMPARE(capture.withStart(QStringLiteral("Fetch package types status 0: none")).size(), 1);
        QVERIFY(!f.amc->isLoadingTypes.get());
    }

    // The older fetch's answer comes last and changes nothing.
    void newestPlanListWins() {
        Fixture f;
        // Answers are handed out in the order of the requests: the older fetch gets two plans, the
        // newer one gets plan 2 alone. Both are held back so the test decides which arrives first.
        f.env.server.queueAnswers(
            amcplan::apiPath(kPlans),
            {FakeAnswer::json(plansAnswer({"{\"id\":1}", "{\"id\":2}"})).heldBack(),
             FakeAnswer::json(plansAnswer({"{\"id\":2}"})).heldBack()});
        auto older = f.amc->fetchPackageList();
        // Without this wait the newer request could arrive first and take the answer meant for the
        // older one.
        QVERIFY(f.env.server.waitForHeld(1));
        auto newer = f.amc->fetchPackageList(true);
        QVERIFY(f.env.server.waitForHeld(2));
        QVERIFY(f.env.server.releaseNewestHeld(amcplan::apiPath(kPlans)));
        runTask(std::move(newer));
        QCOMPARE(f.amc->packageList.get().size(), qsizetype(1));
        // The newest fetch is done, so the loading mark is off although the older one is still
        // waiting.
        QVERIFY(!f.amc->isLoading.get());
        QVERIFY(f.env.server.releaseHeld());
        // The overtaken fetch still has to finish by itself. Its two plans are dropped, and it
        // must not change the loading mark either.
        runTask(std::move(older));
        QCOMPARE(f.amc->packageList.get().size(), qsizetype(1));
        QCOMPARE(f.amc->packageList.get().at(0).id, qint64(2));
        QVERIFY(!f.amc->isLoading.get());
    }
};

VELKORA_TEST(AmcPlanPriceTest)
VELKORA_TEST(AmcPlanBodyTest)
VELKORA_TEST(AmcPlanChecksTest)
VELKORA_TEST(AmcPlanDatesTest)
VELKORA_TEST(AmcPlanLoadTest)
VELKORA_TEST(AmcPlanRequestsTest)
VELKORA_TEST(AmcPlanFetchTest)
#include "tst_amc_controller.moc"
