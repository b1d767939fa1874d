// Saving a job sheet: the create request (fields, item records, photos), its answers, the AMC
// plan sale, drafts and one save at a time; the update request, the payment entries it records
// and the status moves; the date texts and the photo deletion.
#include "support/lost_answer_rows.h"
#include "support/test_registry.h"

#include "corvane/api/save_guard.h"
#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/jobsheet/jobsheet_metatypes.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/payment_entry_check.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "support/refused_port.h"
#include "support/test_paths.h"

#include <QFile>

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using corvane::GenericJobsheetController;
using jobsheettest::Fixture;
using jobsheettest::kCreate;
using jobsheettest::kCreated;
using jobsheettest::kUpdate;
using jobsheettest::settle;

using Setup = std::function<void(GenericJobsheetController&)>;

namespace {

// Endpoint names without the "/api/" prefix. The fixture's helpers, such as count, last and
// queueHeld, take them in this form, while calls made directly on env.server need the prefix
// added.
const QString kPaymentAdd = QStringLiteral("garage_shop_jobcard_payment_add");
const QString kPaymentUpdate = QStringLiteral("garage_shop_jobcard_payment_update");
const QString kImageDelete = QStringLiteral("garage_shop_jobcard_image_delete");
const QString kPurchase = QStringLiteral("purchase_amc");

// Reads an expected text from the test data folder. If the file cannot be opened, a marker with
// its name is returned, so the comparison fails with a readable reason instead of comparing
// against an empty text. Trimming removes a final line break, which would otherwise spoil a
// byte-exact comparison.
QString fixture(const QString& name) {
    QFile file(testsupport::testDataDir() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing fixture ") + name + QLatin1Char('>');
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The plain fields of a multipart request as "name=value", in the order sent.
QStringList fieldsOf(const testsupport::RecordedRequest& request) {
    QStringList out;
    for (const auto& part : request.parts) {
        // Photos are skipped because they have no plain text to show. Use namesOf where file parts
        // matter too.
        if (!part.isFile())
            out << part.name + QLatin1Char('=') + part.text();
    }
    return out;
}

// Part names with files and repeats included, in the order sent, so a test can count how often a
// key occurs or compare the positions of two keys.
QStringList namesOf(const testsupport::RecordedRequest& request) {
    QStringList out;
    for (const auto& part : request.parts)
        out << part.name;
    return out;
}

QString jsonField(const testsupport::RecordedRequest& request, const char* key) {
    const auto* value = request.json().as_object().if_contains(key);
    return value ? platform::json::anyAsText(*value) : QStringLiteral("<none>");
}

// An entry for the list of cash and bank accounts. The group matters as well as the name: an
// account "Till" in the group "Cash-in-hand" is sent as payment_by "Cash".
corvane::CustomerListData account(qint64 id, const QString& name, const QString& group) {
    corvane::CustomerListData one;
    one.id = id;
    one.username = name;
    one.groupName = group;
    return one;
}

// A job sheet form ready to be saved: the fixture, a window whose toast can be read, and callbacks
// that record what the controller reports. The callbacks capture this, so a SaveForm must stay
// where it was built and must not be copied or moved. The pointer c refers to the controller
// returned by make, and nothing in this struct deletes it.
struct SaveForm : Fixture {
    hometest::AppWindow window;
    GenericJobsheetController* c = nullptr;
    // One text for each status callback, as "id:status", for example "41:Delivered", in the order
    // of the calls.
    QStringList statusMoves;

    // Both lists are filled only if the constructor was told to capture them. Otherwise the
    // callback stays unset and the test reads the message from the window's toast instead.
    QStringList successes;
    QStringList errors;

    // The callbacks have to be complete before make is called, since they are handed over there.
    // Leaving out the status callback is itself a case under test, see
    // noStatusCallbackMovesNothing.
    explicit SaveForm(const QString& login = QStringLiteral("garage"),
                      bool withStatusCallback = true, bool captureSuccess = false,
                      bool captureErrors = false) {
        corvane::GenericJobsheetCallbacks callbacks;
        if (captureSuccess) {
            callbacks.onSuccessMessage = [this](const QString& message, QWidget*) {
                successes << message;
            };
        }
        if (captureErrors) {
            callbacks.onErrorMessage = [this](const QString& message, QWidget*) {
                errors << message;
            };
        }
        if (withStatusCallback) {
            // The callback is a coroutine, so it takes its texts by value: they are then kept in
            // the coroutine's own frame and do not depend on the caller's strings. It finishes
            // without waiting for anything.
            callbacks.onStatusUpdate = [this](QString id, QString status) -> QCoro::Task<> {
                statusMoves << id + QLatin1Char(':') + status;
                co_return;
            };
        }
        c = &make(login, callbacks);
        settle();
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
    }
    // A garage form that passes validation.
    void fillGarage() {
        // The vehicle brings its customer along: the 7 passed here is what the AMC sale later
        // sends as customer_id.
        c->selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        c->meterReadingController.setText(QStringLiteral("1200"));
        corvane::ComplainListComplaints complaint;
        complaint.id = 30;
        selection().selectedComplaints.add(complaint);
        // This replaces any status set earlier. A test that needs another status must set it after
        // this call, or keep it and put it back as statusMoves does.
        c->jobStatus.set(QStringLiteral("Created"));
        settle();
    }
    // A service shop's form that passes validation: a customer typed by number and a service.
    void fillShop() {
        c->coreBusiness.set(QStringLiteral("Service"));
        c->mobileCountry.set(corvane::CountryInfo{QStringLiteral("India"), QStringLiteral("IN"),
                                                  QStringLiteral("+91"), QString()});
        // The number is typed without the country code and is sent the same way, as
        // mobile_number=9876543210.
        c->mobile().setText(QStringLiteral("9876543210"));
        c->ownerName().setText(QStringLiteral("Asha"));
        c->jobStatus.set(QStringLiteral("Created"));
        addService(10, QStringLiteral("100"));
        settle();
    }
    // Adds a picked service whose typed price differs from its own. The entry's price is 1 and the
    // given text goes into the price field, so a test can tell which of them was sent. With an
    // empty quantity the entry's quantity is left unset.
    void addService(qint64 id, const QString& price, const QString& quantity = {},
                    bool amc = false) {
        corvane::ServiceListVehicleService s;
        s.id = id;
        s.price = 1;
        if (!quantity.isEmpty())
            s.quantity = quantity;
        if (amc)
            s.isAmcService = QStringLiteral("1");
        // The text is set again on the controller that comes back, so the field holds the given
        // price whatever the controller started with.
        selection().getPriceController(id, price)->setText(price);
        selection().selectedServices.add(s);
    }
    void addPart(qint64 id, double quantity) {
        corvane::VehicleProductListVehicleProducts p;
        p.id = id;
        p.name = QStringLiteral("Part %1").arg(id);
        p.price = 10;
        selection().getVehicleProductQuantityController(id, quantity);
        selection().selectedVehicleProducts.add(p);
    }
    // Runs a create to its end and returns the save's own result. It first gives the endpoint a
    // success answer, unless the test has registered one of its own.
    bool create(std::optional<QString> vehicleId = std::nullopt,
                corvane::JobsheetSaveOptions options = {}) {
        answerIfUnset(kCreate, kCreated);
        return testsupport::runTask(c->addJobSheet({}, {}, vehicleId, {}, options));
    }
    bool update(const QString& id = QStringLiteral("41"),
                corvane::JobsheetSaveOptions options = {}) {
        // The default answer carries the message "Done", which is the text that the toast checks
        // of the update tests look for.
        answerIfUnset(kUpdate, R"({"status":1,"message":"Done"})");
        return testsupport::runTask(c->editJobSheet({}, {}, id, std::nullopt, {}, options));
    }
    // Keeps a test's own answer in force. A test that sets its answer directly on env.server has
    // to add the endpoint to answered itself, or create and update would put their default answer
    // in its place.
    void answerIfUnset(const QString& endpoint, const QByteArray& json) {
        if (!answered.contains(endpoint))
            answer(endpoint, json);
    }
    // Registers an answer and notes the endpoint, so that create and update leave it alone.
    void answerOnce(const QString& endpoint, const QByteArray& json, int status = 200) {
        env.answer(endpoint, json, status);
        answered << endpoint;
    }
    // Endpoints, without prefix, for which the test has chosen the answer.
    QStringList answered;
};

} // namespace

// Each test builds its own SaveForm, and drives it either through create and update or, where it
// must act while a request is on its way, by starting the save task directly. SaveGuard is reached
// through static functions and so outlives a form, which is why the tests that lose an answer and
// then check the job card list reset it before they begin.
class JobsheetSaveTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names a login, a change made to a valid garage form, the "name=value" fields that
    // must be sent and the names that must not appear at all.
    void createRequest_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const Setup none = [](GenericJobsheetController&) {};
        // A vehicle is picked in the form, yet vehicle_id is left out because none was passed to
        // the save. The fuel level has a default and is sent as 0 without being touched.
        QTest::newRow("no vehicle id, no reminder")
            << "garage" << none << QStringList{"meter_reading=1200", "fuel_level=0"}
            << QStringList{"vehicle_id",
                           "reminder_km",
                           "reminder_month_id",
                           "account_id",
                           "employee_service_commisson",
                           "quantity"};
        // The number is taken from the reminder's name and not from its id 2: "10,000 KM" loses
        // the comma and the unit and is sent as 10000.
        QTest::newRow("reminder km") << "garage" << Setup([](GenericJobsheetController& c) {
            corvane::ReminderKmListReminderKm km;
            km.id = 2;
            km.name = QStringLiteral("10,000 KM");
            c.customListController->selectedReminderKm.set(km);
        }) << QStringList{"reminder_km=10000"}
                                     << QStringList{"reminder_month_id"};
        // The account's group decides payment_by, so "Till" in "Cash-in-hand" is sent as "Cash".
        // The payment date is the follow-up time in 12-hour form, 14:05 becoming 02:05 PM, and the
        // amount "500.50" loses its last zero. Without a received payment no received_payment_type
        // is sent.
        QTest::newRow("garage advance by cash group")
            << "garage" << Setup([](GenericJobsheetController& c) {
                   c.genericCustomerController->cashBankAccounts.assignAll(
                       {account(5, QStringLiteral("Till"), QStringLiteral("Cash-in-hand"))});
                   c.advancePaymentAccountId.set(5);
                   c.advancePaymentAccountName.set(QStringLiteral("Till"));
                   c.advancePaymentController.setText(QStringLiteral("500.50"));
                   c.setFollowUpDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 5)));
               })
            << QStringList{"account_id=5", "payment_by=Cash", "payment_date=05-03-2024 02:05 PM",
                           "payment_amount=500.5", "payment_type=Advance Payment"}
            << QStringList{"received_payment_type"};
        // Account 6 is not in the list of accounts, so there is no group to go by. The chosen name
        // is sent in its place, with the spaces around it cut off.
        QTest::newRow("account not listed: its name")
            << "garage" << Setup([](GenericJobsheetController& c) {
                   c.advancePaymentAccountId.set(6);
                   c.advancePaymentAccountName.set(QStringLiteral(" HDFC "));
                   c.advancePaymentController.setText(QStringLiteral("100"));
               })
            << QStringList{"payment_by=HDFC"} << QStringList{};
        // A picked part brings a top-level quantity with two decimals, 1.0 becoming "1.00". The
        // first row shows that without parts the key is left out.
        QTest::newRow("part and top-level quantity")
            << "garage" << Setup([](GenericJobsheetController& c) {
                   corvane::VehicleProductListVehicleProducts p;
                   p.id = 20;
                   p.price = 10;
                   c.serviceSelectionController->getVehicleProductQuantityController(20, 1.0);
                   c.serviceSelectionController->selectedVehicleProducts.add(p);
               })
            << QStringList{"quantity=1.00"} << QStringList{};
        // With an employee login the user id from the preferences is sent as the employee. No
        // service or part is picked here, so both commission lists go out empty, but they do go
        // out, unlike in the first row.
        QTest::newRow("employee login placeholder")
            << "garage_employee" << Setup([](GenericJobsheetController&) {
                   platform::services::Services::instance().preferences().setString(
                       corvane::Constants::kUserId, QStringLiteral("17"));
               })
            << QStringList{"employee_id=17", "employee_service_commisson=[]",
                           "employee_product_commission=[]"}
            << QStringList{};
        QTest::newRow("picked employees") << "garage" << Setup([](GenericJobsheetController& c) {
            corvane::EmployeeListData e;
            e.id = 4;
            c.selectedEmployees.add(e);
        }) << QStringList{"employee_id=4"} << QStringList{};
    }
    void createRequest() {
        QFETCH(QString, login);
        QFETCH(Setup, setup);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        SaveForm f(login);
        f.fillGarage();
        // The row's change is applied after the form is filled, so it can override what fillGarage
        // put in.
        setup(*f.c);
        QVERIFY(f.create());
        const QStringList fields = fieldsOf(f.last(kCreate));
        for (const QString& expected : present)
            QVERIFY2(fields.contains(expected), qPrintable(expected + " in " + fields.join('&')));
        // Absence is checked by name, so a key sent with an empty value fails as well.
        const QStringList names = namesOf(f.last(kCreate));
        for (const QString& key : absent)
            QVERIFY2(!names.contains(key), qPrintable(key));
    }

    // Under an employee login the controller puts in an entry called "Employee" for the user,
    // without anyone having been picked. That entry also owns the commission record of the picked
    // service.
    void employeeLoginGetsThePlaceholder() {
        SaveForm f(QStringLiteral("garage_employee"));
        f.fillGarage();
        platform::services::Services::instance().preferences().setString(
            corvane::Constants::kUserId, QStringLiteral("17"));
        f.addService(10, QStringLiteral("100"));
        // The create is refused on purpose. A success would reset the form, and the entry could no
        // longer be looked at.
        f.answerOnce(kCreate, R"({"status":0,"message":"Nope"})");
        QVERIFY(!f.create());
        QCOMPARE(f.c->selectedEmployees.size(), 1);
        QCOMPARE(f.c->selectedEmployees.at(0).username, std::optional(QStringLiteral("Employee")));
        // The whole text is compared, so the order of the keys counts, and also that the ids, the
        // commission and is_check are sent as strings.
        QVERIFY(fieldsOf(f.last(kCreate))
                    .contains(QStringLiteral("employee_service_commisson=[{\"employee_id\":\"17\","
                                             "\"service_id\":\"10\",\"commission\":\"0\","
                                             "\"is_check\":\"0\"}]")));
    }

    // Advance and received payment each have an account in the form, but the request has room for
    // one account_id. With 12 for the advance and 15 for the received payment, 15 is sent.
    void shopAdvanceAndReceivedShareOneAccount() {
        SaveForm f(QStringLiteral("shop"));
        f.fillShop();
        f.c->advancePaymentAccountId.set(12);
        f.c->advancePaymentAccountName.set(QStringLiteral("Cash"));
        f.c->advancePaymentController.setText(QStringLiteral("50"));
        f.c->receivedPaymentAccountId.set(15);
        f.c->receivedPaymentAccountName.set(QStringLiteral("Bank"));
        f.c->receivedPaymentController.setText(QStringLiteral("1,000"));
        settle();
        // The answer has no message, so the toast checked at the end is the controller's own text.
        f.answerOnce(kCreate, R"({"status":1})");
        QVERIFY(f.create());
        const QStringList names = namesOf(f.last(kCreate));
        QCOMPARE(names.count(QStringLiteral("account_id")), 1);
        // account_id has to come before payment_by. If payment_by were not sent, indexOf would
        // give -1 and the check would fail too, since account_id is known from the count above to
        // be there.
        QVERIFY(names.indexOf(QStringLiteral("account_id")) <
                names.indexOf(QStringLiteral("payment_by")));
        const QStringList fields = fieldsOf(f.last(kCreate));
        QVERIFY(fields.contains(QStringLiteral("account_id=15")));
        QVERIFY(fields.contains(QStringLiteral("received_payment_amount=1000")));
        QVERIFY(fields.contains(QStringLiteral("mobile_number=9876543210")));
        QVERIFY(!names.contains(QStringLiteral("vehicle_id")));
        QCOMPARE(f.window.toast(), QStringLiteral("Jobsheet Created"));
    }

    // Typed price and quantity beside what the record carries. A whole quantity is sent without
    // decimals and 1.5 as "1.50"; a quantity of 0 or none at all becomes 1. A price that cannot be
    // read falls back to the entry's own price, which addService sets to 1.
    void serviceRecords_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("sentPrice");
        QTest::addColumn<QString>("sentQuantity");
        QTest::newRow("whole") << "250.0"
                               << "2"
                               << "250"
                               << "2";
        QTest::newRow("fractions") << "99.5"
                                   << "1.5"
                                   << "99.5"
                                   << "1.50";
        QTest::newRow("quantity 0") << "40"
                                    << "0"
                                    << "40"
                                    << "1";
        QTest::newRow("unreadable price: the entry's") << "abc"
                                                       << ""
                                                       << "1"
                                                       << "1";
    }
    void serviceRecords() {
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(QString, sentPrice);
        QFETCH(QString, sentQuantity);
        SaveForm f;
        f.addService(10, price, quantity);
        // The records are read straight from the controller, so no valid form and no request are
        // needed.
        const auto records = f.c->serviceTypeJson();
        QCOMPARE(records.size(), std::size_t(1));
        const auto& record = records[0].as_object();
        // The price is compared as JSON text, where a string would show its quotes. The test thus
        // proves that a number is sent, and that 250.0 is written as 250. The quantity is compared
        // as plain text, whichever JSON type it has.
        QCOMPARE(platform::json::compactJson(record.at("price")), sentPrice);
        QCOMPARE(platform::json::anyAsText(record.at("quantity")), sentQuantity);
    }

    // Five garment rows are added and one is sent. A row is left out if it is not ticked, costs
    // nothing, or has a quantity of 0 or one that cannot be read. This differs from services,
    // where a quantity of 0 is sent as 1.
    void laundryRowsLeftOut() {
        SaveForm f(QStringLiteral("shop"));
        f.c->coreBusiness.set(QStringLiteral("LAUNDRY"));
        const auto line = [&f](const QString& name, const QString& quantity, double price,
                               bool ticked) {
            // The row's id is made from the current size of the list, giving g0, g1 and so on, so
            // no two rows share an id.
            auto row = std::make_shared<corvane::LaundryGarmentItem>(
                QStringLiteral("g%1").arg(f.c->garmentItems.size()), QString(), QStringLiteral("4"),
                name, 1, price, [] {});
            row->garmentNameController.set(name);
            row->garmentName.set(name);
            row->quantityController.set(quantity);
            row->price.set(price);
            row->isSelected.set(ticked);
            f.c->garmentItems.add(row);
        };
        line(QStringLiteral("Unticked"), QStringLiteral("1"), 50, false);
        line(QStringLiteral("Free"), QStringLiteral("1"), 0, true);
        line(QStringLiteral("None"), QStringLiteral("0"), 50, true);
        line(QStringLiteral("Text"), QStringLiteral("two"), 50, true);
        line(QStringLiteral("Shirt"), QStringLiteral("2"), 50, true);
        const auto records = f.c->garmentItemsJson();
        QCOMPARE(records.size(), std::size_t(1));
        const auto& record = records[0].as_object();
        QCOMPARE(platform::json::anyAsText(record.at("garment_id")), QStringLiteral("0"));
        QCOMPARE(platform::json::anyAsText(record.at("fabric_type_id")), QStringLiteral("4"));
        // A garment's whole price keeps its decimal, 50.0, while a service's price of 250.0 is
        // written as 250.
        QCOMPARE(platform::json::compactJson(record.at("price")), QStringLiteral("50.0"));
        QCOMPARE(platform::json::anyAsText(record.at("quantity")), QStringLiteral("2"));
        QVERIFY(!record.contains("service_type_id"));
        // Outside the laundry flow there are no garment records.
        f.c->coreBusiness.set(QStringLiteral("Service"));
        // The garment rows are still in the list at this point. Changing the core business alone
        // is enough to keep them out of the request.
        QVERIFY(f.c->garmentItemsJson().empty());
    }

    // Compares the complete service list with a stored text, so a change in key order, number
    // format or a default value shows up here. The two services differ on purpose: 10 has a
    // quantity and GST switched on, 11 has neither and is marked as an AMC service.
    void serviceListIsByteExact() {
        SaveForm f;
        // The subscription first: choosing one marks the picked services again.
        corvane::VehicleAmcSubscription plan;
        plan.id = 70;
        f.selection().selectedAmcSubscription.set(plan);
        f.addService(10, QStringLiteral("250.5"), QStringLiteral("2"));
        f.addService(11, QStringLiteral("300"), {}, true);
        f.selection()
            .getServiceGstTaxController(10, QStringLiteral("18"))
            ->setText(QStringLiteral("18"));
        f.selection().serviceIsGstOn.insert(10, true);
        QCOMPARE(platform::json::compactJson(f.c->serviceTypeJson()),
                 fixture(QStringLiteral("two_services.json")));
    }

    // The server's message is shown if there is one, otherwise the controller's own text. For an
    // HTTP error the status text is added to it, as in "Jobsheet creation failed: Internal Server
    // Error".
    void createAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("success") << kCreated << 200 << true << "Jobsheet Created";
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Duplicate"})") << 200
                                 << false << "Duplicate";
        QTest::newRow("refused without message")
            << QByteArray(R"({"status":0})") << 200 << false << "Jobsheet creation failed";
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":0})") << 500 << false
                                  << "Jobsheet creation failed: Internal Server Error";
    }
    void createAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        SaveForm f;
        f.fillGarage();
        f.answerOnce(kCreate, answer, httpStatus);
        QCOMPARE(f.create(), saved);
        QCOMPARE(f.window.toast(), toast);
        // The loading flag has to come down after a failure as well as after a success.
        QVERIFY(!f.c->isLoading.get());
        // A success resets the form (and edit mode); a failure keeps what was typed.
        QCOMPARE(f.c->meterReadingController.text().isEmpty(), saved);
        QVERIFY(!f.c->isEditMode.get());
    }

    // A new job card whose answer never came is not called failed: page 1 of the job cards is
    // read before and after. Found (a job card of the vehicle not listed before): the save's
    // own success. Nothing: the form keeps what was typed and the next press sends once more.
    // No check possible: the next press checks again and sends nothing (creates sent 1, 2, 1).
    void aLostCreateIsChecked_data() { testsupport::addLostAnswerRows(); }
    // Loses the first answer to a create and then presses save again where the first press failed.
    // The order of the registered answers is the script: queued answers are used up first, and the
    // standing one serves whatever follows.
    void aLostCreateIsChecked() {
        QFETCH(QString, fault);
        QFETCH(QString, check);
        corvane::SaveGuard::reset();
        SaveForm f;
        f.fillGarage();
        const QString path = QStringLiteral("/api/") + kCreate;
        const auto created = testsupport::FakeAnswer::json(kCreated);
        // The first create is stored by the server as far as the client can tell, but its answer
        // is either cut off in the body or dropped altogether. Both faults must lead to the same
        // check.
        f.env.server.queueAnswer(path, fault == QLatin1String("cut body")
                                           ? created.cutShortInstead()
                                           : created.droppedInstead());
        // This answer waits for the second press. Registering it here also keeps create from
        // setting its own.
        f.answerOnce(kCreate, kCreated);
        const QString list = QStringLiteral("/api/garage_shop_jobcard_list");
        // The list as read before the save. Card 40 already belongs to vehicle 7, so finding it
        // again afterwards proves nothing.
        const QByteArray before =
            R"({"status":1,"data":[{"id":40,"vehicle_id":7},{"id":39,"vehicle_id":8}]})";
        f.env.server.queueAnswer(list, testsupport::FakeAnswer::json(before));
        // The list as read after the save. In "found", card 52 is new and belongs to vehicle 7,
        // with the id sent as a string to show that "7" and 7 match. In "nothing", card 53 is new
        // too but belongs to vehicle 8, so it does not count. In the remaining case the list
        // answers with an HTML error page and the check cannot be made.
        if (check == QLatin1String("found"))
            f.env.server.setAnswer(
                list,
                testsupport::FakeAnswer::json(
                    R"({"status":1,"data":[{"id":52,"vehicle_id":"7"},{"id":40,"vehicle_id":7}]})"));
        else if (check == QLatin1String("nothing"))
            f.env.server.setAnswer(
                list,
                testsupport::FakeAnswer::json(
                    R"({"status":1,"data":[{"id":53,"vehicle_id":8},{"id":40,"vehicle_id":7}]})"));
        else
            f.env.server.setAnswer(
                list, testsupport::FakeAnswer::raw("<html>down</html>", "text/html", 500));
        const bool found = check == QLatin1String("found");
        // The vehicle id is passed this time, because it is what the cards in the list are
        // compared with.
        QCOMPARE(f.create(QStringLiteral("7")), found);
        QCOMPARE(f.count(kCreate), 1);
        QVERIFY(!f.c->isLoading.get());
        if (found) {
            QCOMPARE(f.window.toast(), QStringLiteral("Jobsheet Created"));
            QVERIFY(f.c->meterReadingController.text().isEmpty());
            return;
        }
        // The two failures are worded differently: after a completed check the user learns that
        // nothing was stored, after a failed one that the result is not known.
        const QString said = check == QLatin1String("nothing") ? corvane::SaveGuard::kNotStored
                                                               : corvane::SaveGuard::kUnconfirmed;
        QCOMPARE(f.window.toast(), said);
        QCOMPARE(f.c->meterReadingController.text(), QStringLiteral("1200"));

        const bool nothing = check == QLatin1String("nothing");
        // If the check found nothing, the second press sends the create again and gets the good
        // answer, making two requests. If the result is still unknown, the list is asked once
        // more, fails again, and the count stays at one.
        QCOMPARE(f.create(QStringLiteral("7")), nothing);
        QCOMPARE(f.count(kCreate), nothing ? 2 : 1);
        if (!nothing)
            QCOMPARE(f.window.toast(), corvane::SaveGuard::kUnconfirmed);
        corvane::SaveGuard::reset();
    }

    // No server answers at all here, because the connection is refused. With no error callback
    // set, the toast gives a general text without technical detail.
    void createTransportFailure() {
        SaveForm f;
        f.fillGarage();
        testsupport::RefusedPort port;
        // The API address is replaced only now and only until the end of the scope, so the
        // requests made while the form was set up still went to the fake server.
        platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
        QVERIFY(!f.create());
        QCOMPARE(f.window.toast(), QStringLiteral("Something went wrong. Please try again."));
        QVERIFY(!f.c->isLoading.get());
    }

    // The same refused connection as in createTransportFailure, but with an error callback
    // installed. The message then goes to the callback and starts with "Error: ". Only the start
    // is compared, since the rest depends on the network layer.
    void createFailureThroughCallback() {
        Fixture f;
        hometest::AppWindow window;
        QString told;
        corvane::GenericJobsheetCallbacks callbacks;
        callbacks.onErrorMessage = [&told](const QString& message, QWidget*) { told = message; };
        auto& c = f.make(QStringLiteral("garage"), callbacks);
        settle();
        c.selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        c.meterReadingController.setText(QStringLiteral("1200"));
        corvane::ComplainListComplaints complaint;
        complaint.id = 30;
        f.selection().selectedComplaints.add(complaint);
        c.jobStatus.set(QStringLiteral("Created"));
        settle();
        testsupport::RefusedPort port;
        platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
        QVERIFY(!testsupport::runTask(c.addJobSheet({}, {}, std::nullopt, {})));
        QVERIFY2(told.startsWith(QStringLiteral("Error: ")), qPrintable(told));
    }

    // A sale that works adds no message of its own. A refused one is reported, but the create
    // still counts as successful in both rows, because the job sheet has already been stored.
    void amcPlanSoldAfterCreation_data() {
        QTest::addColumn<QByteArray>("purchase");
        QTest::addColumn<QString>("toast");
        QTest::newRow("sold") << QByteArray(R"({"status":1})") << "";
        QTest::newRow("refused")
            << QByteArray(R"({"status":0})")
            << "Failed to purchase AMC plan. Please try again from Service selection.";
    }
    void amcPlanSoldAfterCreation() {
        QFETCH(QByteArray, purchase);
        QFETCH(QString, toast);
        // The save's own message goes to the callback (a garage role with a screen), so the
        // toast shows what the sale said.
        SaveForm f(QStringLiteral("garage"), true, true);
        f.fillGarage();
        f.answer(kPurchase, purchase);
        corvane::AmcListPlans plan;
        plan.id = 5;
        // The decimals are cut off and not rounded: 999.99 is sent as 999, where rounding would
        // give 1000.
        plan.effectivePrice = QStringLiteral("999.99");
        f.selection().selectedAmcPlan.set(plan);
        QVERIFY(f.create(std::nullopt, {.context = &f.window.window}));
        QCOMPARE(f.count(kPurchase), 1);
        QCOMPARE(jsonField(f.last(kPurchase), "paid_amount"), QStringLiteral("999"));
        // The customer comes from the picked vehicle, and the payment method is "Cash" without any
        // choice having been made in the form.
        QCOMPARE(jsonField(f.last(kPurchase), "customer_id"), QStringLiteral("7"));
        QCOMPARE(jsonField(f.last(kPurchase), "amc_plan_id"), QStringLiteral("5"));
        QCOMPARE(jsonField(f.last(kPurchase), "payment_method"), QStringLiteral("Cash"));
        QCOMPARE(f.successes, QStringList{QStringLiteral("Jobsheet Created")});
        QCOMPARE(f.window.toast(), toast);
    }

    // A draft is stored from an unfinished form, without validation and without a toast. What
    // belongs to a real save stays behind: the payment and discount fields are filled but not
    // sent, and the chosen AMC plan is neither sold nor cleared, so a later real save can still
    // sell it.
    void draftCreate() {
        SaveForm f;
        f.c->advancePaymentAccountId.set(5);
        f.c->advancePaymentController.setText(QStringLiteral("100"));
        f.c->receivedDiscountController.setText(QStringLiteral("10"));
        f.c->selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        settle();
        corvane::AmcListPlans plan;
        plan.id = 5;
        f.selection().selectedAmcPlan.set(plan);
        // Nothing validated: the meter reading is empty.
        QVERIFY(f.create(QStringLiteral("1"), {.draftTag = QStringLiteral("draft")}));
        QCOMPARE(f.window.toast(), QString());
        // The id from the server's answer is taken over and edit mode goes on. Both are needed for
        // the next save to update this job sheet instead of creating a second one.
        QCOMPARE(f.c->selectedJobsheetId.get(), std::optional(QStringLiteral("88")));
        QVERIFY(f.c->isEditMode.get());
        const QStringList names = namesOf(f.last(kCreate));
        for (const char* key : {"account_id", "payment_amount", "payment_by", "discount_amount",
                                "discount_account_id"})
            QVERIFY2(!names.contains(QLatin1String(key)), key);
        QVERIFY(fieldsOf(f.last(kCreate)).contains(QStringLiteral("draft_tag=draft")));
        QCOMPARE(f.count(kPurchase), 0);
        QVERIFY(f.selection().selectedAmcPlan.get().has_value());
    }

    // A draft's create whose answer was cut short works unseen: no toast ("Something went
    // wrong. Please try again." would have the user save again), nothing sent again.
    void aLostDraftCreateSaysNothing() {
        SaveForm f;
        f.c->selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        settle();
        f.env.server.setAnswer(QStringLiteral("/api/") + kCreate,
                               testsupport::FakeAnswer::json(kCreated).cutShortInstead());
        // The answer was set directly on the server, so the endpoint has to be noted by hand.
        // Otherwise create would replace the cut answer with a complete one and the test would
        // check nothing.
        f.answered << kCreate;
        QVERIFY(!f.create(QStringLiteral("1"), {.draftTag = QStringLiteral("draft")}));
        QCOMPARE(f.window.toast(), QString());
        QVERIFY(f.errors.isEmpty());
        QVERIFY(!f.c->isLoading.get());
        QCOMPARE(f.count(kCreate), 1);
    }

    // The screen a save was started from closes before the answer comes (the user moved on, or
    // the window went). The save stands; its success is said nowhere (not through the closed
    // screen's callbacks, not on the window in front), while a refusal is still said on the
    // window in front, not through the closed screen: the user must learn the card was not
    // saved.
    void aScreenClosedBeforeTheAnswer_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        const QByteArray refused(R"({"status":0,"message":"Nope"})");
        // Four rows for each of the two logins: create and update, each accepted and refused. The
        // toast is empty after a success and shows the server's "Nope" after a refusal.
        for (const char* login : {"garage", "shop"}) {
            QTest::addRow("%s, created", login) << login << false << kCreated << QString();
            QTest::addRow("%s, creation refused", login) << login << false << refused << "Nope";
            QTest::addRow("%s, updated", login)
                << login << true << QByteArray(R"({"status":1,"message":"Done"})") << QString();
            QTest::addRow("%s, update refused", login) << login << true << refused << "Nope";
        }
    }
    void aScreenClosedBeforeTheAnswer() {
        QFETCH(QString, login);
        QFETCH(bool, update);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        // All callbacks are recorded, so a message sent through the closed screen would show up in
        // successes or errors instead of going unnoticed.
        SaveForm f(login, true, true, true);
        if (login == QLatin1String("shop"))
            f.fillShop();
        else
            f.fillGarage();
        // The screen is a child of the window but is owned here. Deleting a child takes it off its
        // parent in Qt, so the window will not delete it a second time.
        auto screen = std::make_unique<QWidget>(&f.window.window);
        const QString endpoint = update ? kUpdate : kCreate;
        f.queueHeld(endpoint, answer);
        const corvane::JobsheetSaveOptions options{.context = screen.get()};
        // The task is kept and not yet run to its end, so the test can go on while the server
        // holds the answer.
        auto saving =
            update ? f.c->editJobSheet({}, {}, QStringLiteral("41"), std::nullopt, {}, options)
                   : f.c->addJobSheet({}, {}, std::nullopt, {}, options);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/") + endpoint, 1));
        // The screen is deleted only after the request has reached the server. The pointer in the
        // options is stale from here on, so the rest of the save must not use it.
        screen.reset();
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(saving));
        settle();
        QCOMPARE(f.count(endpoint), 1);
        QCOMPARE(f.successes, QStringList());
        QCOMPARE(f.errors, QStringList());
        QCOMPARE(f.window.toast(), toast);
    }

    // The second save is run to its end while the first one's answer is still held. It therefore
    // has to refuse at once; if it waited for the first, this test would not get past that line.
    void secondPressWhileSavingIsRefused() {
        SaveForm f;
        f.fillGarage();
        f.queueHeld(kCreate, kCreated);
        auto first = f.c->addJobSheet({}, {}, std::nullopt, {});
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/") + kCreate, 1));
        QVERIFY(!testsupport::runTask(f.c->addJobSheet({}, {}, std::nullopt, {})));
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(testsupport::runTask(std::move(first)));
        QCOMPARE(f.count(kCreate), 1);
    }

    // A normal save started while a draft is being created must not create a second job sheet. It
    // waits for the draft's answer, takes the id 88 from it and turns into an update.
    void createDuringADraftUpdatesTheDraftedJobsheet() {
        SaveForm f;
        f.fillGarage();
        f.queueHeld(kCreate, kCreated);
        auto draft =
            f.c->addJobSheet({}, {}, std::nullopt, {}, {.draftTag = QStringLiteral("draft")});
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/") + kCreate, 1));
        f.answer(kUpdate, R"({"status":1})");
        auto normal = f.c->addJobSheet({}, {}, std::nullopt, {});
        settle();
        // Nothing may be sent yet: the update needs an id, and that is known only when the draft's
        // answer arrives.
        QCOMPARE(f.count(kUpdate), 0);
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(testsupport::runTask(std::move(draft)));
        QVERIFY(testsupport::runTask(std::move(normal)));
        QCOMPARE(f.count(kCreate), 1);
        QCOMPARE(f.count(kUpdate), 1);
        QCOMPARE(f.last(kUpdate).field(QStringLiteral("jobsheet_id")), QStringLiteral("88"));
    }

    // The page leaves (its draft is asked for) while the form's own create is on its way. The
    // create carries what was typed: accepted, no draft follows (else the job card is stored
    // twice, once as a draft); refused, the draft keeps the input; lost with no check possible
    // (perhaps stored), no draft either. Creates sent: 1, 2, 1.
    void draftAskedWhileTheSaveRunsWaitsForItsEnd_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("creates");
        QTest::newRow("accepted") << "accepted" << 1;
        QTest::newRow("refused") << "refused" << 2;
        QTest::newRow("lost, no check") << "lost" << 1;
    }
    void draftAskedWhileTheSaveRunsWaitsForItsEnd() {
        QFETCH(QString, end);
        QFETCH(int, creates);
        corvane::SaveGuard::reset();
        SaveForm f;
        f.fillGarage();
        const QString create = QStringLiteral("/api/") + kCreate;
        if (end == QLatin1String("accepted")) {
            f.queueHeld(kCreate, kCreated);
        } else if (end == QLatin1String("refused")) {
            f.queueHeld(kCreate, R"({"status":0,"message":"Try later"})");
        } else {
            // For the lost create the job card list fails as well, so the save cannot find out
            // whether it was stored.
            f.env.answer(QStringLiteral("garage_shop_jobcard_list"), "<html>down</html>", 500);
            f.env.server.queueAnswer(
                create, testsupport::FakeAnswer::json(kCreated).droppedInstead().heldBack());
        }
        auto normal = f.c->addJobSheet({}, {}, std::nullopt, {});
        QVERIFY(f.env.server.waitForHeld(create, 1));
        // Asking for the draft finishes while the create is still held, so the request is
        // remembered for later and not waited for here.
        testsupport::runTask(f.c->saveAsDraft(true));
        QCOMPARE(f.count(kCreate), 1);
        // This is the answer for a draft that may follow; the held create already has its own. It
        // has to be in place before the release, because a refusal can send the draft right away.
        f.answer(kCreate, kCreated);
        QVERIFY(f.env.server.releaseHeld());
        QCOMPARE(testsupport::runTask(std::move(normal)), end == QLatin1String("accepted"));
        // The draft is sent in the background after the normal save has ended, so the test waits
        // for it to arrive.
        if (creates > 1)
            QVERIFY(hometest::spinUntil([&f, creates] { return f.count(kCreate) >= creates; }));
        // After the round trip a create sent too much would have reached the server, and the exact
        // count below would show it.
        QVERIFY(f.env.server.roundTrip());
        settle();
        QCOMPARE(f.count(kCreate), creates);
        if (creates > 1)
            QCOMPARE(f.last(kCreate).field(QStringLiteral("draft_tag")), QStringLiteral("draft"));
        else
            QCOMPARE(f.last(kCreate).field(QStringLiteral("draft_tag")), QString());
        // The round trip proves what was sent; the draft's own answer is read after it.
        QTRY_VERIFY(!f.c->isSavingDraft.get());
        corvane::SaveGuard::reset();
    }

    // The afternoon row is the plain case. The other two are the edges of a 12-hour clock: half
    // past midnight is 12:30 AM, not 00:30, and five past noon stays 12:05 PM.
    void dateTexts_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("payment");
        QTest::newRow("afternoon") << QTime(14, 5) << "05-03-2024 02:05 PM";
        QTest::newRow("after midnight") << QTime(0, 30) << "05-03-2024 12:30 AM";
        QTest::newRow("noon") << QTime(12, 5) << "05-03-2024 12:05 PM";
    }
    void dateTexts() {
        QFETCH(QTime, time);
        QFETCH(QString, payment);
        const QDateTime when(QDate(2024, 3, 5), time);
        {
            // The advance's date as a new job sheet sends it.
            SaveForm f;
            f.fillGarage();
            // The account is listed and an amount is typed so that the create carries an advance
            // payment, which is where the payment date is sent.
            f.c->genericCustomerController->cashBankAccounts.assignAll(
                {account(5, QStringLiteral("Till"), QStringLiteral("Cash-in-hand"))});
            f.c->advancePaymentAccountId.set(5);
            f.c->advancePaymentAccountName.set(QStringLiteral("Till"));
            f.c->advancePaymentController.setText(QStringLiteral("500.50"));
            f.c->setFollowUpDateTime(when);
            QVERIFY(f.create());
            QVERIFY(fieldsOf(f.last(kCreate)).contains(QStringLiteral("payment_date=") + payment));
        }
        // A second form for the text on the screen. The first one is gone by now, since its block
        // has ended.
        SaveForm f;
        // The error is raised beforehand to show that choosing a time clears it.
        f.c->followUpError.set(true);
        f.c->setFollowUpDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 5)));
        // The form shows a 24-hour time with slashes, while the request uses dashes and a 12-hour
        // time. The two formats are separate and must not be merged.
        QCOMPARE(f.c->followUpDateTimeText.get(), QStringLiteral("05/03/2024 at 14:05"));
        QVERIFY(!f.c->followUpError.get());
        QVERIFY(f.c->followUpSuccess.get());
    }

    // Success can be told by either "status" or "success". The text comes from "msg" if the server
    // sent one, and otherwise from the controller, with the HTTP status text added for a 404.
    void imageDelete_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << QByteArray(R"({"status":1})") << 200 << true
                                 << "Image deleted successfully";
        QTest::newRow("success flag")
            << QByteArray(R"({"success":1,"msg":"Gone"})") << 200 << true << "Gone";
        QTest::newRow("refused") << QByteArray(R"({"status":0,"msg":"In use"})") << 200 << false
                                 << "In use";
        QTest::newRow("HTTP 404") << QByteArray(R"({})") << 404 << false
                                  << "Failed to delete image: Not Found";
    }
    void imageDelete() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, deleted);
        QFETCH(QString, toast);
        SaveForm f;
        f.env.answer(kImageDelete, answer, httpStatus);
        QCOMPARE(testsupport::runTask(f.c->deleteJobcardImage(QStringLiteral("9"))), deleted);
        QCOMPARE(jsonField(f.last(kImageDelete), "image_id"), QStringLiteral("9"));
        QCOMPARE(f.window.toast(), toast);
    }

    void imageDeleteTransportFailure() {
        SaveForm f;
        testsupport::RefusedPort port;
        platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
        QVERIFY(!testsupport::runTask(f.c->deleteJobcardImage(QStringLiteral("9"))));
        // Only the start is compared, because the text after the colon comes from the network
        // layer.
        QVERIFY(f.window.toast().startsWith(
            QStringLiteral("Something went wrong. Please try again.: ")));
    }

    // An id made of spaces counts as no id. The form itself is valid, so the refusal can come only
    // from the id, and it happens before anything is sent.
    void updateNeedsAnId() {
        SaveForm f;
        f.fillGarage();
        QVERIFY(!f.update(QStringLiteral("  ")));
        QCOMPARE(f.window.toast(),
                 QStringLiteral("Job Sheet ID is required to update the job sheet."));
        QCOMPARE(f.count(kUpdate), 0);
        QVERIFY(!f.c->isLoading.get());
    }

    // An update does not carry the advance payment itself. The amount, date and type stay out of
    // the update and are sent afterwards in a request of their own, or the advance would be
    // recorded twice.
    void updateRequest() {
        SaveForm f;
        f.fillGarage();
        // A name is set but no account id. That is enough for the payment, and payment_by takes
        // the name as it stands.
        f.c->advancePaymentAccountName.set(QStringLiteral("Petty cash"));
        f.c->advancePaymentController.setText(QStringLiteral("100"));
        f.c->setFollowUpDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 5)));
        f.answer(kPaymentAdd, R"({"status":1,"payment_id":3})");
        QVERIFY(f.update(QStringLiteral(" 41 ")));
        const QStringList names = namesOf(f.last(kUpdate));
        // The id is sent as the first part, and the spaces typed around 41 are gone.
        QCOMPARE(names.first(), QStringLiteral("jobsheet_id"));
        QCOMPARE(f.last(kUpdate).field(QStringLiteral("jobsheet_id")), QStringLiteral("41"));
        for (const char* key : {"payment_date", "payment_amount", "payment_type"})
            QVERIFY2(!names.contains(QLatin1String(key)), key);
        QCOMPARE(f.last(kUpdate).field(QStringLiteral("payment_by")), QStringLiteral("Petty cash"));
        // "Created" is not a settlement: the advance is recorded.
        QCOMPARE(f.count(kPaymentAdd), 1);
        QCOMPARE(jsonField(f.last(kPaymentAdd), "payment_type"), QStringLiteral("Advance Payment"));
        // The date of the entry is the follow-up time set above, in the same 12-hour form as in a
        // create.
        QCOMPARE(jsonField(f.last(kPaymentAdd), "payment_date"),
                 QStringLiteral("05-03-2024 02:05 PM"));
        QCOMPARE(f.window.toast(), QStringLiteral("Done"));
    }

    // With the known entry 33 the discount is changed in place, so one entry is added for the
    // advance and one is updated. Without a known id the discount is a new entry too, which makes
    // two additions and no update.
    void shopPayments_data() {
        QTest::addColumn<QString>("knownDiscountId");
        QTest::addColumn<int>("adds");
        QTest::addColumn<int>("updates");
        QTest::newRow("known discount entry") << "33" << 1 << 1;
        QTest::newRow("new discount entry") << "" << 2 << 0;
    }
    void shopPayments() {
        QFETCH(QString, knownDiscountId);
        QFETCH(int, adds);
        QFETCH(int, updates);
        SaveForm f(QStringLiteral("shop"));
        f.c->coreBusiness.set(QStringLiteral("Service"));
        f.c->mobileCountry.set(corvane::CountryInfo{QStringLiteral("India"), QStringLiteral("IN"),
                                                    QStringLiteral("+91"), QString()});
        f.c->mobile().setText(QStringLiteral("9876543210"));
        f.c->ownerName().setText(QStringLiteral("Asha"));
        f.c->jobStatus.set(QStringLiteral("Created"));
        f.addService(10, QStringLiteral("100"));
        // The form has no discount account chosen. The id 9 expected below comes from this
        // account, so the list must hold it before the update runs.
        f.c->genericCustomerController->cashBankAccounts.assignAll(
            {account(9, QStringLiteral("Discount"), QStringLiteral("Indirect"))});
        f.c->advancePaymentAccountId.set(12);
        f.c->advancePaymentAccountName.set(QStringLiteral("Cash"));
        f.c->advancePaymentController.setText(QStringLiteral("500.50"));
        f.c->receivedDiscountController.setText(QStringLiteral("50"));
        f.c->discountPaymentId.set(knownDiscountId);
        settle();
        // The amounts are typed directly into the fields, so the totals are worked out again
        // before the save uses them.
        f.c->recalculateTotalsPublic();
        settle();
        f.answer(kPaymentAdd, R"({"status":1,"data":{"payment_id":61}})");
        f.answer(kPaymentUpdate, R"({"status":1})");
        QVERIFY2(f.update(), qPrintable(f.window.toast()));
        const auto added = f.env.requestsTo(kPaymentAdd);
        QCOMPARE(added.size(), adds);
        QCOMPARE(f.count(kPaymentUpdate), updates);
        // The advance is recorded before the discount, which is why the entries are read by
        // position here and below.
        QCOMPARE(jsonField(added.at(0), "payment_type"), QStringLiteral("Advance Payment"));
        QCOMPARE(jsonField(added.at(0), "payment_amount"), QStringLiteral("500.5"));
        QCOMPARE(jsonField(added.at(0), "account_id"), QStringLiteral("12"));
        if (updates == 1) {
            QCOMPARE(jsonField(f.last(kPaymentUpdate), "payment_id"), QStringLiteral("33"));
            QCOMPARE(jsonField(f.last(kPaymentUpdate), "discount_amount"), QStringLiteral("50"));
        } else {
            QCOMPARE(jsonField(added.at(1), "payment_type"), QStringLiteral("Discount"));
            QCOMPARE(jsonField(added.at(1), "discount_account_id"), QStringLiteral("9"));
        }
    }

    // The status decides which payment an update records. "Ready" and "Awaiting Customer Pickup"
    // settle the job and record the received 1000; "In Progress" does not and records the advance
    // of 200. The other amount is in the form each time but is not sent.
    void garagePaymentsByStatus_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("recorded");
        QTest::newRow("ready") << "Ready" << QStringList{"Received Payment=1000"};
        QTest::newRow("awaiting pickup")
            << "Awaiting Customer Pickup" << QStringList{"Received Payment=1000"};
        QTest::newRow("in progress") << "In Progress" << QStringList{"Advance Payment=200"};
    }
    void garagePaymentsByStatus() {
        QFETCH(QString, status);
        QFETCH(QStringList, recorded);
        SaveForm f;
        f.fillGarage();
        // The price matches the two payments together: 200 in advance and 1000 received make 1200.
        f.addService(10, QStringLiteral("1200"));
        f.c->advancePaymentAccountName.set(QStringLiteral("Cash"));
        f.c->advancePaymentController.setText(QStringLiteral("200"));
        f.c->receivedPaymentAccountId.set(5);
        f.c->receivedPaymentAccountName.set(QStringLiteral("Cash"));
        f.c->receivedPaymentController.setText(QStringLiteral("1,000"));
        f.answer(kPaymentAdd, R"({"status":1})");
        // The status is set after the form is filled: the validation of a settlement status is
        // not what this test is about.
        f.c->jobStatus.set(status);
        f.c->paymentReceiveOrPending.set(QStringLiteral("received"));
        f.c->recalculateTotalsPublic();
        settle();
        QVERIFY2(f.update(), qPrintable(f.window.toast()));
        // The entries are gathered as "type=amount" and the whole list is compared, so an
        // additional entry fails the test as well as a wrong one.
        QStringList got;
        for (const auto& request : f.env.requestsTo(kPaymentAdd))
            got << jsonField(request, "payment_type") + QLatin1Char('=') +
                       jsonField(request, "payment_amount");
        QCOMPARE(got, recorded);
    }

    // What is set in the form before an update, the status reported afterwards and the stored mark
    // delivered_edited_41. The same status can lead to different moves: "Rework" becomes "Created"
    // for a garage but "In Progress" for a shop.
    void statusMoves_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("finalStatus");
        QTest::addColumn<QString>("preference");
        QTest::newRow("garage delivered")
            << "garage"
            << Setup([](GenericJobsheetController& c) { c.markDeliveredOnSave.set(true); })
            << QStringList{"41:Delivered"} << "Delivered"
            << "true";
        // The mark is stored as true first, so the expected "none" proves that starting rework
        // after a delivery removes it.
        QTest::newRow("garage rework after delivery")
            << "garage" << Setup([](GenericJobsheetController& c) {
                   platform::services::Services::instance().preferences().setBool(
                       QStringLiteral("delivered_edited_41"), true);
                   c.isReworkAfterDelivery.set(true);
               })
            << QStringList{"41:Created"} << "Created"
            << "none";
        QTest::newRow("garage rework") << "garage" << Setup([](GenericJobsheetController& c) {
            c.jobStatus.set(QStringLiteral("Rework"));
        }) << QStringList{"41:Created"} << "Created"
                                       << "none";
        QTest::newRow("shop closed")
            << "shop" << Setup([](GenericJobsheetController& c) { c.markClosedOnSave.set(true); })
            << QStringList{"41:Closed Job"} << "Closed Job"
            << "none";
        QTest::newRow("shop rework after close")
            << "shop" << Setup([](GenericJobsheetController& c) { c.isReworkAfterClose.set(true); })
            << QStringList{"41:Rework"} << "Rework"
            << "none";
        QTest::newRow("shop rework") << "shop" << Setup([](GenericJobsheetController& c) {
            c.jobStatus.set(QStringLiteral("Rework"));
        }) << QStringList{"41:In Progress"}
                                     << "In Progress"
                                     << "none";
    }
    void statusMoves() {
        QFETCH(QString, login);
        QFETCH(Setup, setup);
        QFETCH(QStringList, moves);
        QFETCH(QString, finalStatus);
        QFETCH(QString, preference);
        SaveForm f(login);
        f.c->isEditMode.set(true);
        setup(*f.c);
        // A draft skips validation, and records no status: exercise the normal path with a
        // valid form.
        if (login == QLatin1String("garage")) {
            // The row may have set a status already. fillGarage would replace it with "Created",
            // so it is kept here and put back afterwards.
            const QString status = f.c->jobStatus.get();
            f.fillGarage();
            if (!status.isEmpty())
                f.c->jobStatus.set(status);
        } else {
            f.c->coreBusiness.set(QStringLiteral("Service"));
            f.c->mobileCountry.set(corvane::CountryInfo{
                QStringLiteral("India"), QStringLiteral("IN"), QStringLiteral("+91"), QString()});
            f.c->mobile().setText(QStringLiteral("9876543210"));
            f.c->ownerName().setText(QStringLiteral("Asha"));
            // A shop's form needs a status to be valid, but one set by the row must stay, since it
            // decides the move under test.
            if (f.c->jobStatus.get().isEmpty())
                f.c->jobStatus.set(QStringLiteral("Created"));
            f.addService(10, QStringLiteral("100"));
        }
        settle();
        QVERIFY(f.update());
        QCOMPARE(f.statusMoves, moves);
        // The stored value is an optional bool, so three cases are told apart: true, false and not
        // stored at all, which is written as "none".
        const auto stored = platform::services::Services::instance().preferences().getBool(
            QStringLiteral("delivered_edited_41"));
        QCOMPARE(stored ? (*stored ? QStringLiteral("true") : QStringLiteral("false"))
                        : QStringLiteral("none"),
                 preference);
        Q_UNUSED(finalStatus);
    }

    // Without a status callback the delivery cannot be carried out. The update still succeeds, but
    // the mark for an edited delivered job must not be stored, because no move took place.
    void noStatusCallbackMovesNothing() {
        SaveForm f(QStringLiteral("garage"), false);
        f.fillGarage();
        f.c->markDeliveredOnSave.set(true);
        QVERIFY(f.update());
        QVERIFY(!platform::services::Services::instance()
                     .preferences()
                     .getBool(QStringLiteral("delivered_edited_41"))
                     .has_value());
    }

    // The form is almost empty, yet the update goes through, since a draft is not validated. The
    // payment and the closing mark are in the form but have no effect. Unlike the create of a
    // draft, the update does show the server's message.
    void draftUpdateRecordsNothing() {
        SaveForm f(QStringLiteral("shop"));
        f.c->advancePaymentAccountId.set(12);
        f.c->advancePaymentAccountName.set(QStringLiteral("Cash"));
        f.c->advancePaymentController.setText(QStringLiteral("100"));
        f.c->markClosedOnSave.set(true);
        QVERIFY(f.update(QStringLiteral("41"), {.draftTag = QStringLiteral("draft")}));
        QCOMPARE(f.count(kPaymentAdd), 0);
        QVERIFY(f.statusMoves.isEmpty());
        QCOMPARE(f.window.toast(), QStringLiteral("Done"));
    }

    // The advance entry that follows an update answers after the user signed out and another
    // garage signed in: nothing is said on the next account's screens and nothing more is
    // sent under its session, whether the entry was accepted or refused.
    void anAdvanceAnsweredAfterSignOutChangesNothing_data() {
        QTest::addColumn<QByteArray>("late");
        QTest::newRow("accepted") << QByteArray(R"({"status":1,"payment_id":5})");
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Closed period"})");
    }
    void anAdvanceAnsweredAfterSignOutChangesNothing() {
        QFETCH(QByteArray, late);
        SaveForm f;
        f.fillGarage();
        f.c->markDeliveredOnSave.set(true);
        f.c->advancePaymentAccountName.set(QStringLiteral("Cash"));
        f.c->advancePaymentController.setText(QStringLiteral("100"));
        f.answer(kUpdate, R"({"status":1,"message":"Done"})");
        f.queueHeld(kPaymentAdd, late);
        auto updating = f.c->editJobSheet({}, {}, QStringLiteral("41"), std::nullopt, {}, {});
        // The held request is the advance entry. It is sent after the update was answered, so at
        // this point the update is done and just the entry is open.
        QVERIFY(f.env.server.waitForHeld(1));
        auto& registry = platform::state::Registry::instance();
        // The user signs out and another account is opened while the entry is still without its
        // answer.
        corvane::LogoutCleanup::run(registry);
        corvane::LogoutCleanup::openAccount(registry, 2);
        // Both the count and the toast are taken after the change of account, so that whatever the
        // change itself sent or showed is not blamed on the late answer.
        const int before = int(f.env.server.requests().size());
        const QString toast = f.window.toast();

        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(updating));
        QVERIFY(f.env.server.roundTrip());
        settle();
        QCOMPARE(int(f.env.server.requests().size()), before);
        QCOMPARE(f.window.toast(), toast);
        // The form was marked for delivery, and that move was still to come when the user signed
        // out. It must not be made under the new account.
        QVERIFY(f.statusMoves.isEmpty());
        // The registry is shared by the whole test process, so the account opened above is taken
        // out again before the next test.
        registry.setAccount({});
    }

    // An advance entry whose answer never came is never called failed nor sent again: the job
    // card is read before and after, and a new advance of that amount means it was stored.
    void aLostAdvanceEntryIsChecked_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("toast");
        const QString again =
            QStringLiteral("Advance Payment could not be recorded. Please add it again.");
        const QString unconfirmed = QStringLiteral(
            "We could not confirm that the Advance Payment was recorded. Check the job card's "
            "payments before adding it again.");
        // Two ways of losing the answer with three outcomes of the check give six rows. If the
        // entry is found, nothing but the update's own "Done" is shown; the other two texts tell
        // the user whether to add it again or to look first.
        for (const char* fault : {"cut body", "dropped"}) {
            QTest::addRow("%s, found", fault) << fault << "found"
                                              << "Done";
            QTest::addRow("%s, nothing", fault) << fault << "nothing" << again;
            QTest::addRow("%s, failing", fault) << fault << "failing" << unconfirmed;
        }
    }
    void aLostAdvanceEntryIsChecked() {
        QFETCH(QString, fault);
        QFETCH(QString, check);
        QFETCH(QString, toast);
        corvane::SaveGuard::reset();
        SaveForm f;
        f.fillGarage();
        f.c->advancePaymentAccountName.set(QStringLiteral("Cash"));
        f.c->advancePaymentController.setText(QStringLiteral("100"));
        const testsupport::FakeAnswer accepted =
            testsupport::FakeAnswer::json(R"({"status":1,"payment_id":5})");
        // The fault stays in place for every request to this endpoint, so sending the entry again
        // would not help, and the count below would give it away.
        f.env.server.setAnswer(QStringLiteral("/api/") + kPaymentAdd,
                               fault == QLatin1String("dropped") ? accepted.droppedInstead()
                                                                 : accepted.cutShortInstead());
        const QString list = QStringLiteral("/api/garage_shop_jobcard_list");
        // The card already has a payment of 50 before the entry is sent. In the list after it
        // there is a second one, with id 5 and the amount "100.00", which has to match the "100"
        // typed in the form although the texts differ.
        const QByteArray before =
            R"({"status":1,"data":[{"id":41,"jobsheet_advance_payments":[{"id":3,"payment_amount":"50"}]}]})";
        const QByteArray after =
            R"({"status":1,"data":[{"id":41,"jobsheet_advance_payments":[{"id":3,"payment_amount":"50"},{"id":5,"payment_amount":"100.00"}]}]})";
        // This list is used once, for the reading before the entry is sent. The answer set next
        // serves the reading after it.
        f.env.server.queueAnswer(list, testsupport::FakeAnswer::json(before));
        if (check == QLatin1String("found"))
            f.env.server.setAnswer(list, testsupport::FakeAnswer::json(after));
        else if (check == QLatin1String("nothing"))
            f.env.server.setAnswer(list, testsupport::FakeAnswer::json(before));
        else
            f.env.server.setAnswer(
                list, testsupport::FakeAnswer::raw("<html>down</html>", "text/html", 500));
        // The update was stored in all rows, so it returns true whatever became of the payment
        // entry.
        QVERIFY(f.update());
        QCOMPARE(f.window.toast(), toast);
        QCOMPARE(f.count(kPaymentAdd), 1);
        // The entry is remembered as unconfirmed only if the check could not be made. The key is
        // built from the job card, the kind of payment and the amount, so another amount would be
        // another entry.
        QCOMPARE(
            corvane::SaveGuard::isUnconfirmed(corvane::PaymentEntryCheck::key(
                QStringLiteral("41"), QStringLiteral("Advance Payment"), QStringLiteral("100"))),
            check == QLatin1String("failing"));
        corvane::SaveGuard::reset();
    }

    // A refused entry does not turn the update into a failure, since the job sheet is already
    // stored. The toast asks the user to add the payment again and does not show the server's own
    // "Closed period".
    void refusedPaymentEntryIsReported() {
        SaveForm f;
        f.fillGarage();
        f.c->advancePaymentAccountName.set(QStringLiteral("Cash"));
        f.c->advancePaymentController.setText(QStringLiteral("100"));
        f.answer(kPaymentAdd, R"({"status":0,"message":"Closed period"})");
        QVERIFY(f.update());
        QCOMPARE(f.window.toast(),
                 QStringLiteral("Advance Payment could not be recorded. Please add it again."));
    }

    // After a failed load the form may not hold what the server has, so saving it could overwrite
    // the job sheet with wrong values. The update is refused until a later load of the same job
    // sheet succeeds.
    void updateRefusedAfterAFailedLoad() {
        SaveForm f;
        f.fillGarage();
        f.env.answer(QStringLiteral("garage_shop_jobcard_list"), R"({"status":0})", 500);
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("41")));
        // The form is filled again after each load, so that it is valid and the refusal can come
        // only from the failed load.
        f.fillGarage();
        QVERIFY(!f.update());
        QCOMPARE(f.window.toast(),
                 QStringLiteral("This job sheet could not be loaded. Please open it again."));
        QCOMPARE(f.count(kUpdate), 0);
        f.env.clock.advance(1500);
        f.answer(QStringLiteral("garage_shop_jobcard_list"), R"({"status":1,"data":[{"id":41}]})");
        testsupport::runTask(f.c->fetchJobListDetail(QStringLiteral("41")));
        f.fillGarage();
        QVERIFY(f.update());
        QCOMPARE(f.count(kUpdate), 1);
    }
};

// As this class is declared in a .cpp file too, its .moc has to be included after it.
VELKORA_TEST(JobsheetSaveTest)

#include "tst_jobsheet_save.moc"
