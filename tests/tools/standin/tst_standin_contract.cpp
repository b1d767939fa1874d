// The stand-in's answers against the app's own readers: a business with job cards, payments,
// a review, remarks, garments, an AMC sale and a cart is set up through the endpoints, then
// each list the app pages through is read by the model the app reads it with. The test fails
// when a field the reader needs is missing or of the wrong kind (it then reads as none), when
// a value reads back different from what was stored (money to the paisa), when a status is
// outside the role's list, a date or age is not in the form the app shows, or the list's
// paging key is missing.
#include "support/test_registry.h"

#include "job_card_contract.h"
#include "signed_in_standin.h"

#include "standin/amc_endpoints.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/activity_card_list_entity.h"
#include "corvane/models/entity/dashboard_shop_product_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/models/entity/hsn_code_entity.h"
#include "corvane/models/entity/job_card_history_list_entity.h"
#include "corvane/models/entity/review_list_entity.h"
#include "corvane/models/response/garment_list_response.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/screen/amc/models/amc_subscription_list_response.h"

#include "platform/json/text_forms.h"

#include <QTest>

#include <functional>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;
using standintest::asAppReads;
using standintest::intAt;
using standintest::paiseAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

using JobCardList = corvane::GarageShopCustomerEmployeeReminderJobCardListEntity;

// A garage with two job cards (one in "Parts Pending" with a reminder, an advance, a received
// payment and a discount; one paid in full), a review, a remark on the first card, a garment,
// an AMC plan sold part-paid and a product in its cart.
struct ContractFixture : SignedInStandin {
    // Ids filled in by the constructor and used by the checks to find their rows; 0 means not set
    // yet. The last two are job cards.
    qint64 customer = 0;
    qint64 vehicle = 0;
    // The card with money still owed, and the one whose values are checked in detail.
    qint64 due = 0;
    // The card paid in full, which must count in totals but stay out of the due list.
    qint64 paid = 0;

    // Builds the garage in the order the rows depend on each other: the vehicle needs the
    // customer, the cards need the vehicle, and the payments, statuses and remark need a saved
    // card. The values written here are the ones the checks expect, so a change here has to be
    // matched there.
    ContractFixture() {
        signInGarage(QStringLiteral("9123400002"));
        auto& store = server.store();
        const QString now = server.nowText();
        customer = store.insert(QStringLiteral("INSERT INTO customers (owner_id, name, phone,"
                                               " created_at) VALUES (?, 'Meera', '98000', ?)"),
                                {me, now});
        vehicle = store.insert(QStringLiteral("INSERT INTO vehicles (owner_id, customer_id,"
                                              " vehicle_number, created_at) VALUES (?, ?,"
                                              " 'GJ01 AB 1234', ?)"),
                               {me, customer, now});
        // The amounts have paise on purpose, to show whether a list keeps them. Of 1000.50, the
        // advance takes 200.25, the later payment 300 and the discount 100, which leaves 400.25
        // due. The reminder falls at 30000 + 5000 = 35000 km. The month field is an id and not a
        // number of months: id 2 is expected to give three months.
        due = save({{QStringLiteral("vehicle_id"), QString::number(vehicle)},
                    {QStringLiteral("meter_reading"), QStringLiteral("30000")},
                    {QStringLiteral("reminder_km"), QStringLiteral("5000")},
                    {QStringLiteral("reminder_month_id"), QStringLiteral("2")},
                    {QStringLiteral("final_total_amount"), QStringLiteral("1000.50")},
                    {QStringLiteral("payment_amount"), QStringLiteral("200.25")},
                    {QStringLiteral("payment_by"), QStringLiteral("Cash")},
                    {QStringLiteral("payment_date"), QStringLiteral("05-03-2024 02:05 PM")},
                    {QStringLiteral("payment_type"), QStringLiteral("Advance Payment")},
                    {QStringLiteral("discount_amount"), QStringLiteral("100")}});
        pay(due, QStringLiteral("300"));
        status(due, QStringLiteral("Parts Pending"));
        // The payment equals the total and there is no discount, so nothing remains due on this
        // card.
        paid = save({{QStringLiteral("vehicle_id"), QString::number(vehicle)},
                     {QStringLiteral("final_total_amount"), QStringLiteral("500")}});
        pay(paid, QStringLiteral("500"));
        status(paid, QStringLiteral("Delivered"));

        store.insert(QStringLiteral("INSERT INTO reviews (business_id, customer_id, user_name,"
                                    " rating, message, created_at) VALUES (?, 1, 'Meera', 4,"
                                    " 'Quick work', ?)"),
                     {me, now});
        JsonObject remark;
        remark["jobsheet_id"] = toJsonString(QString::number(due));
        remark["remark"] = "Parts ordered";
        client->post(QStringLiteral("garage_shop_customer_jobsheet_remark_add_update"), remark);
        JsonObject garment;
        garment["name"] = "Saree";
        garment["price"] = "120";
        client->post(QStringLiteral("garment_create"), garment);
        // The plan is created directly on the server object because the sale needs its id; the
        // sale itself goes through the endpoint. Paying 1000 of 2999 is what makes the
        // subscription "partial".
        const qint64 plan =
            server.amc().addPlan(me, QStringLiteral("Gold"), QStringLiteral("2999.00"),
                                 {{.serviceId = 1, .name = QStringLiteral("Wash"), .quantity = 4}});
        JsonObject sale;
        sale["amc_plan_id"] = toJsonString(QString::number(plan));
        sale["customer_id"] = toJsonString(QString::number(customer));
        sale["paid_amount"] = "1000";
        sale["payment_method"] = "Cash";
        client->post(QStringLiteral("purchase_amc"), sale);
        JsonObject cart;
        // Uses the lowest product id found in the catalogue, so the cart does not depend on a
        // fixed number.
        cart["product_id"] = toJsonString(QString::number(
            store.number(QStringLiteral("SELECT min(id) FROM catalogue WHERE kind = 'product'"))));
        cart["quantity"] = "2";
        client->post(QStringLiteral("cart_add_remove"), cart);
    }

    // Creates a job card from form fields and gives its id, which the answer holds inside
    // "garage_jobsheet" and not at the top level.
    qint64 save(const QList<QPair<QString, QString>>& fields) {
        const JsonObject created =
            client->multipart(QStringLiteral("garage_shop_jobcard_create"), fields);
        return intAt(created.at("garage_jobsheet").as_object(), "id");
    }
    // Adds a payment of the "Received Payment" kind; an advance is given when the card is created
    // instead. No date is sent, yet checkJobCard expects a well-formed one on the listed payment.
    void pay(qint64 id, const QString& amount) {
        JsonObject body;
        body["jobsheet_id"] = toJsonString(QString::number(id));
        body["payment_type"] = "Received Payment";
        body["payment_by"] = "Bank";
        body["payment_amount"] = toJsonString(amount);
        client->post(QStringLiteral("garage_shop_jobcard_payment_add"), body);
    }
    // Sets the status by its displayed wording, such as "Parts Pending", which is also how the
    // lists give it back.
    void status(qint64 id, const QString& word) {
        JsonObject body;
        body["jobsheet_id"] = toJsonString(QString::number(id));
        body["status"] = toJsonString(word);
        client->post(QStringLiteral("garage_shop_jobcard_status_update"), body);
    }
};

// Gives an empty list when the key is missing or holds something other than an array, so a field
// the reader lost fails a size check. The result refers into the object passed in, which must
// outlive it; the shared empty array is static for the same reason.
const JsonArray& listOrEmpty(const JsonObject& object, const char* key) {
    static const JsonArray none;
    const Json* value = platform::json::find(object, key);
    return value != nullptr && value->is_array() ? value->get_array() : none;
}

// Finds a row by id so that a check need not rely on the order of the list. Gives null when there
// is none; otherwise the pointer is good only as long as the array is.
const JsonObject* withId(const JsonArray& rows, qint64 id) {
    for (const Json& row : rows) {
        if (row.is_object() && intAt(row.as_object(), "id") == id)
            return &row.as_object();
    }
    return nullptr;
}

// Takes the allowed statuses from the app's own list, so the test follows the app when that list
// changes.
QStringList garageStatuses() {
    QStringList values;
    for (const corvane::StatusEntry& entry : corvane::StatusListHelper::getJobCardStatusList())
        values.append(entry.value);
    return values;
}

// One job card record as the app reads it, against what the fixture stored.
void checkJobCard(const ContractFixture& f, const JsonObject& card) {
    // The checks down to the id comparison hold for either card. The rest are for the card with
    // money due, because its amounts are the ones with known parts.
    QVERIFY2(garageStatuses().contains(textAt(card, "status")), qPrintable(textAt(card, "status")));
    QVERIFY(standintest::isWordedAge(textAt(card, "time_ago")));
    // The fixture saved the cards moments ago by the same clock, so the creation date has to be
    // today on that clock and not on the machine's.
    QCOMPARE(textAt(card, "created_date"),
             f.clock.now().date().toString(QStringLiteral("dd-MM-yyyy")));
    if (intAt(card, "id") != f.due)
        return;
    QCOMPARE(textAt(card, "status"), QStringLiteral("Parts Pending"));
    // Amounts are compared as whole paise, so 1000.50 is 100050 and no rounding of fractions can
    // blur the result.
    QCOMPARE(paiseAt(card, "final_total_amount"), 100050);
    QCOMPARE(paiseAt(card, "advance_amount"), 20025);
    // The advance counts as paid: 20025 + 30000 = 50025.
    QCOMPARE(paiseAt(card, "total_paid"), 50025);
    QCOMPARE(paiseAt(card, "total_discount"), 10000);
    // The discount lowers what is owed but is not counted as paid: 100050 - 50025 - 10000 = 40025.
    QCOMPARE(paiseAt(card, "due_amount"), 40025);
    QCOMPARE(intAt(card, "next_reminder_km"), 35000);
    // addMonths keeps to the end of a shorter month, so three months after 30 November 2023 is 29
    // February 2024. The expected date is worked out with the same call rather than by counting
    // days.
    QCOMPARE(textAt(card, "next_reminder_date"),
             f.clock.now().date().addMonths(3).toString(QStringLiteral("dd-MM-yyyy")));
    // One entry in each list: the advance and the discount come from creating the card, the
    // received payment from pay().
    for (const char* list : {"jobsheet_advance_payments", "jobsheet_received_payments",
                             "jobsheet_discount_payments"}) {
        QCOMPARE(listOrEmpty(card, list).size(), std::size_t(1));
        const QString date = textAt(listOrEmpty(card, list).at(0).as_object(), "payment_date");
        QVERIFY2(standintest::isPaymentDate(date), qPrintable(date));
    }
    // The advance is the payment whose date the fixture sent, so here the exact text must come
    // back and not just the right form.
    QCOMPARE(
        textAt(listOrEmpty(card, "jobsheet_advance_payments").at(0).as_object(), "payment_date"),
        QStringLiteral("05-03-2024 02:05 PM"));
}

using Check = std::function<void(const ContractFixture&, const JsonObject& answer)>;

} // namespace

// Test data columns carry their values through Qt's meta-type system, so the function type has to
// be declared to it. The macro must stand outside any namespace, which is why it follows the
// closing brace.
Q_DECLARE_METATYPE(Check)

class StandinContractTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs an endpoint and a body with the check for its answer. Most checks pass the
    // raw answer through the app's model first and look at the result, so a field the model cannot
    // read is missing there even if the raw answer had it. The rows are built before any fixture
    // exists, so ids appear in the bodies as the words VEHICLE and DUE.
    void answersReadByTheApp_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("body");
        QTest::addColumn<Check>("check");

        QTest::newRow("job card list")
            << "garage_shop_jobcard_list"
            << "{}" << Check([](const ContractFixture& f, const JsonObject& raw) {
                   const JsonObject read = asAppReads<JobCardList>(raw);
                   QCOMPARE(intAt(read, "total_page"), 1);
                   QCOMPARE(listOrEmpty(read, "data").size(), std::size_t(2));
                   for (const Json& card : listOrEmpty(read, "data"))
                       checkJobCard(f, card.as_object());
               });
        QTest::newRow("due payment list")
            << "garage_shop_jobcard_due_payment_list"
            << "{}" << Check([](const ContractFixture& f, const JsonObject& raw) {
                   const JsonObject read = asAppReads<JobCardList>(raw);
                   QCOMPARE(intAt(read, "total_page"), 1);
                   // Two cards exist, but the one paid in full must not be listed here.
                   QCOMPARE(listOrEmpty(read, "data").size(), std::size_t(1));
                   checkJobCard(f, listOrEmpty(read, "data").at(0).as_object());
               });
        QTest::newRow("reminder list")
            << "garage_shop_jobcard_reminder_list"
            << "{}" << Check([](const ContractFixture& f, const JsonObject& raw) {
                   const JsonObject read = asAppReads<JobCardList>(raw);
                   QCOMPARE(intAt(read, "total_page"), 1);
                   // Must come before the next line, which uses the pointer: a failed QVERIFY
                   // leaves the function, so a missing card ends the check here.
                   QVERIFY(withId(listOrEmpty(read, "data"), f.due) != nullptr);
                   checkJobCard(f, *withId(listOrEmpty(read, "data"), f.due));
               });
        QTest::newRow("dashboard")
            << "garage_shop_dashboard_overview"
            << "{}" << Check([](const ContractFixture&, const JsonObject& raw) {
                   // Keeps the typed object instead of going straight to JSON, because the counts
                   // and the status map are needed as the app holds them. The fallback of -1 keeps
                   // a missing count from passing as a real one.
                   const auto read = corvane::GarageShopDashBoardOverViewEntity::fromJson(raw);
                   QCOMPARE(read.totalJobsheet.value_or(-1), 2);
                   QCOMPARE(read.totalDuePaymentJobsheetCount.value_or(-1), 1);
                   const JsonObject back = read.toJson();
                   // The totals are expected in whole rupees with the paise dropped: 1000.50 + 500
                   // is 1500.50 and reads as 1500. In the same way 500.25 + 500 reads as 1000, and
                   // the 400.25 still due as 400.
                   QCOMPARE(paiseAt(back, "total_amount"), 150000); // 1500.50
                   QCOMPARE(paiseAt(back, "total_paid"), 100000);   // 1000.25
                   QCOMPARE(paiseAt(back, "total_due"), 40000);     // 400.25
                   const auto chips = corvane::StatusListHelper::mapJobStatusCounts(
                       read.jobsheetStatusCounts, QStringLiteral("garage"));
                   QVERIFY(chips.has_value());
                   QCOMPARE(chips->value(QStringLiteral("all")).value_or(-1), 2);
                   // The card's status is "Parts Pending", yet the app's helper counts it under
                   // "products pending", so the key here is the chip's name and not the status
                   // wording.
                   QCOMPARE(chips->value(QStringLiteral("products pending")).value_or(-1), 1);
                   QCOMPARE(chips->value(QStringLiteral("delivered")).value_or(-1), 1);
               });
        QTest::newRow("repair history")
            << "repair_history_list"
            << "{\"vehicle_id\":\"VEHICLE\"}"
            << Check([](const ContractFixture& f, const JsonObject& raw) {
                   const JsonObject read = asAppReads<corvane::JobCardHistoryListEntity>(raw);
                   QCOMPARE(intAt(read, "total_page"), 1);
                   const JsonObject* row = withId(listOrEmpty(read, "repair_history"), f.due);
                   QVERIFY(row != nullptr);
                   // Not invoiced: no invoice number, as the job card list gives.
                   QVERIFY(!row->contains("invoice_number") || row->at("invoice_number").is_null());
                   // The history gives whole rupees where the job card list keeps the paise: the
                   // same card reads 1000 here and 1000.50 there, and its due amount 400 instead
                   // of 400.25.
                   QCOMPARE(paiseAt(*row, "total_amount"), 100000);
                   QCOMPARE(paiseAt(*row, "advance_amount"), 20000);
                   QCOMPARE(paiseAt(*row, "total_paid"), 50000);
                   QCOMPARE(paiseAt(*row, "due_amount"), 40000);
                   QCOMPARE(intAt(*row, "next_reminder_km"), 35000);
                   QVERIFY(standintest::isWordedAge(textAt(*row, "time_ago")));
               });
        QTest::newRow("amc subscriptions")
            << "amc_subscription_list"
            << "{}" << Check([](const ContractFixture&, const JsonObject& raw) {
                   const JsonObject read = asAppReads<corvane::AmcSubscriptionListResponse>(raw);
                   const JsonObject& sold = listOrEmpty(read, "amc_list").at(0).as_object();
                   // The plan was priced at "2999.00"; the amount is expected back without the
                   // empty decimals.
                   QCOMPARE(textAt(sold, "amount"), QStringLiteral("2999"));
                   QCOMPARE(textAt(sold, "paid_amount"), QStringLiteral("1000"));
                   QCOMPARE(textAt(sold, "payment_status"), QStringLiteral("partial"));
               });
        QTest::newRow("reviews")
            << "garage_shop_review_list"
            << "{}" << Check([](const ContractFixture&, const JsonObject& raw) {
                   const JsonObject read = asAppReads<corvane::ReviewListEntity>(raw);
                   QCOMPARE(intAt(read, "total_page"), 1);
                   const JsonObject& review = listOrEmpty(read, "review").at(0).as_object();
                   QCOMPARE(intAt(review, "rating"), 4);
                   QVERIFY(standintest::isWordedAge(textAt(review, "time_ago")));
               });
        QTest::newRow("activity") << "garage_shop_activity_list"
                                  << "{\"jobsheet_id\":\"DUE\"}"
                                  << Check([](const ContractFixture&, const JsonObject& raw) {
                                         const JsonObject read =
                                             asAppReads<corvane::ActivityCardListEntity>(raw);
                                         QCOMPARE(intAt(read, "total_page"), 1);
                                         QCOMPARE(intAt(read, "current_page"), 1);
                                         // Asks only that something was recorded for the card, not
                                         // how much, and prints the raw answer on failure to show
                                         // what came instead.
                                         QVERIFY2(!listOrEmpty(read, "data").empty(),
                                                  qPrintable(platform::json::compactJson(raw)));
                                     });
        QTest::newRow("garments") << "garment_list"
                                  << "{}"
                                  << Check([](const ContractFixture&, const JsonObject& raw) {
                                         const JsonObject read =
                                             asAppReads<corvane::GarmentListResponse>(raw);
                                         // The paging key is spelled "totalPages" in this list,
                                         // while the job card, review and history lists use
                                         // "total_page". Each check has to use the spelling its
                                         // own reader knows.
                                         QCOMPARE(intAt(read, "totalPages"), 1);
                                         QCOMPARE(listOrEmpty(read, "garments").size(),
                                                  std::size_t(1));
                                     });
        QTest::newRow("hsn search")
            << "hsn_code_search"
            << "{\"search\":\"\"}" << Check([](const ContractFixture&, const JsonObject& raw) {
                   const JsonObject read = asAppReads<corvane::HsnCodeEntity>(raw);
                   // An empty search must still find codes. The number of pages is left open, so
                   // the check does not depend on how many codes there are.
                   QVERIFY(intAt(read, "totalPages") >= 1);
                   QVERIFY(!listOrEmpty(read, "data").empty());
               });
        QTest::newRow("cart") << "cart_product_list"
                              << "{}" << Check([](const ContractFixture&, const JsonObject& raw) {
                                     const JsonObject read =
                                         asAppReads<corvane::DashboardShopProductListEntity>(raw);
                                     QCOMPARE(intAt(read, "totalPages"), 1);
                                     // The fixture put two pieces of one product in the cart,
                                     // which is one item: the list counts products and not pieces.
                                     QCOMPARE(listOrEmpty(read, "items").size(), std::size_t(1));
                                 });
    }
    // Every row gets a new fixture, so no check sees what another has changed.
    void answersReadByTheApp() {
        QFETCH(QString, endpoint);
        QFETCH(QString, body);
        QFETCH(Check, check);
        ContractFixture f;
        // Puts the real ids into the body now that the fixture has them. A body without these
        // words stays as it is.
        body.replace(QStringLiteral("VEHICLE"), QString::number(f.vehicle));
        body.replace(QStringLiteral("DUE"), QString::number(f.due));
        const JsonObject answer =
            f.client->post(endpoint, platform::json::parseJsonObject(body.toStdString()));
        // Looks for a refusal before the fields are checked, so a refused request is not reported
        // as a missing field.
        QCOMPARE(intAt(answer, "status") == 0, false);
        // A failed comparison inside the check leaves just the check and not this method, so
        // nothing that relies on its success may follow.
        check(f, answer);
    }
};

VELKORA_TEST(StandinContractTest)
#include "tst_standin_contract.moc"
