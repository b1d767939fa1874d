// The job cards of the three flows against the stand-in, read as the app reads them: every
// status of each flow's list is taken by the status update and counted under the dashboard
// name the app's status chips look up; a garage, shop and laundry card saved with every field
// the job sheet save sends comes back the same from the list and from a reload; the
// dashboard's sums leave discounts out of the money paid and agree with the due payment list.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "job_card_contract.h"
#include "signed_in_standin.h"

#include "standin/job_card_words.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/widget/chips/status_list_helper.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;
using standintest::asAppReads;
using standintest::first;
using standintest::jsonAt;
using standintest::listAt;
using standintest::paiseAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

using JobCardList = corvane::GarageShopCustomerEmployeeReminderJobCardListEntity;
using Dashboard = corvane::GarageShopDashBoardOverViewEntity;
using corvane::StatusListHelper;

// Keeps the order of the list, and statusListsAreTheApps compares the result as a QStringList, so
// a status that moves to another place fails the test just as a missing one does.
QStringList valuesOf(const QList<corvane::StatusEntry>& list) {
    QStringList values;
    for (const corvane::StatusEntry& entry : list)
        values.append(entry.value);
    return values;
}

// A garage owner with a customer, a vehicle, two employees and a garment of its own.
struct JobCardFlowsFixture : SignedInStandin {
    // Row ids of the records the constructor makes. The tests send them back as text in form
    // fields and compare them with the ids the service answers.
    qint64 customer = 0;
    qint64 vehicle = 0;
    qint64 ravi = 0;
    qint64 asha = 0;
    qint64 shirt = 0;

    // Signing in has to come first: the inserts below write the owner into their rows, and the
    // garment is posted through the client. The vehicle also needs the id of the customer inserted
    // just before it.
    JobCardFlowsFixture() {
        signInDemoGarage(QStringLiteral("9123400001"));
        auto& store = server.store();
        const QString now = server.nowText();
        customer = store.insert(QStringLiteral("INSERT INTO customers (owner_id, name, phone,"
                                               " created_at) VALUES (?, 'Meera Iyer',"
                                               " '9800000001', ?)"),
                                {me, now});
        vehicle = store.insert(QStringLiteral("INSERT INTO vehicles (owner_id, customer_id,"
                                              " vehicle_number, created_at) VALUES (?, ?,"
                                              " 'GJ01 AB 1234', ?)"),
                               {me, customer, now});
        ravi = store.insert(
            QStringLiteral("INSERT INTO employees (owner_id, name) VALUES (?, 'Ravi')"), {me});
        asha = store.insert(
            QStringLiteral("INSERT INTO employees (owner_id, name) VALUES (?, 'Asha')"), {me});
        // The garment is made through the service and not with SQL, so it exists in whatever form
        // garment_create gives it. Its price is sent as text, as form values are.
        JsonObject garment;
        garment["name"] = "Shirt";
        garment["price"] = "40";
        client->post(QStringLiteral("garment_create"), garment);
        // The id is taken from the table and not from the answer. It is the right one because the
        // garment just posted has the highest id, so nothing may insert another garment between
        // these two steps.
        shirt = store.number(QStringLiteral("SELECT max(id) FROM garments"));
    }

    // A job card in `status` with a bill of `billPaise`, straight into the store.
    qint64 card(const QString& status, qint64 billPaise = 0) {
        // Bypasses the service, so the status is written exactly as the caller spells it and
        // without the status update's check. The number is one more than the highest in the table,
        // or 1 when the table is empty: coalesce turns the null maximum into 0.
        // dashboardSumsAndTheDueList relies on its first card getting number 1. One time text
        // fills both date columns, so a new card has equal creation and update times.
        const QString now = server.nowText();
        return server.store().insert(
            QStringLiteral("INSERT INTO job_cards (owner_id, number, customer_id, status,"
                           " final_total_paise, created_at, updated_at) VALUES (?, (SELECT"
                           " coalesce(max(number), 0) + 1 FROM job_cards), ?, ?, ?, ?, ?)"),
            {me, customer, status, billPaise, now, now});
    }

    // The amount is rupees as text, while card() takes paise: "200.25" here is 20025 there. The
    // key depends on the type, as a discount travels in discount_amount and other payments in
    // payment_amount. An empty date leaves payment_date out of the body altogether, which is the
    // case the "not sent" row of paymentDates tests.
    JsonObject pay(qint64 jobCard, const QString& type, const QString& amount,
                   const QString& date = {}) {
        JsonObject body;
        body["jobsheet_id"] = toJsonString(QString::number(jobCard));
        body["payment_type"] = toJsonString(type);
        body["payment_by"] = type == QLatin1String("Discount") ? "Discount" : "Cash";
        if (type == QLatin1String("Discount"))
            body["discount_amount"] = toJsonString(amount);
        else
            body["payment_amount"] = toJsonString(amount);
        if (!date.isEmpty())
            body["payment_date"] = toJsonString(date);
        return client->post(QStringLiteral("garage_shop_jobcard_payment_add"), body);
    }

    // The dashboard as the app reads it.
    JsonObject dashboard() {
        // Passes the answer through the app's entity before handing it back, so the tests check
        // the values that survive the app's own parsing and not the raw body.
        return asAppReads<Dashboard>(
            client->post(QStringLiteral("garage_shop_dashboard_overview")));
    }

    // One job card as the app's detail load reads it.
    JsonObject reload(qint64 jobCard) {
        // Uses the same endpoint as listed(), and the jobsheet_id in the body is what narrows the
        // answer to one card. The id goes as text, like the other ids these helpers send.
        JsonObject body;
        body["jobsheet_id"] = toJsonString(QString::number(jobCard));
        const JsonObject read =
            asAppReads<JobCardList>(client->post(QStringLiteral("garage_shop_jobcard_list"), body));
        return first(read, "data");
    }

    // The same job card as the app's home list reads it from page 1.
    JsonObject listed(qint64 jobCard) {
        // Sends no page and looks no further than this one answer. A card that is not in it comes
        // back as an empty object, so callers check for that before reading fields, as
        // savedJobCardComesBack does.
        const JsonObject read =
            asAppReads<JobCardList>(client->post(QStringLiteral("garage_shop_jobcard_list")));
        for (const Json& record : listAt(read, "data")) {
            if (standintest::intAt(record.as_object(), "id") == jobCard)
                return record.as_object();
        }
        return {};
    }

    // Collects the ids of the due payment list page by page, in the order answered. Nothing is
    // sorted or made unique, so a card repeated across two pages, or one out of place, shows up
    // when the result is compared with the expected list.
    QList<qint64> dueList() {
        QList<qint64> ids;
        for (qint64 page = 1;; ++page) {
            JsonObject body;
            body["page"] = toJsonString(QString::number(page));
            const JsonObject read = asAppReads<JobCardList>(
                client->post(QStringLiteral("garage_shop_jobcard_due_payment_list"), body));
            // Read again from each answer, and the loop ends once the page asked for reaches it.
            // With a total of 2 it asks for pages 1 and 2; with 0 or 1 it stops after the first
            // request, so an empty list ends the loop too.
            const qint64 pages = standintest::intAt(read, "total_page");
            for (const Json& record : listAt(read, "data"))
                ids.append(standintest::intAt(record.as_object(), "id"));
            if (page >= pages)
                return ids;
        }
    }
};

// A multipart form carries text, so list fields are sent as JSON written into a string. The
// compact form matters: savedJobCardComesBack edits a quantity by searching for its exact text
// without spaces.
QString items(const JsonArray& list) {
    return platform::json::compactJson(list);
}

// The fields of a save for `flow`, as the job sheet form of that flow sends them.
QList<QPair<QString, QString>> saveFields(const JobCardFlowsFixture& f, const QString& flow) {
    // A list of pairs keeps the fields in the order they were added and lets a caller append more,
    // as the update does with jobsheet_id. A flow other than "garage" or "shop" gets the laundry
    // fields.
    QList<QPair<QString, QString>> fields;
    const auto add = [&fields](const char* key, const QString& value) {
        fields.append({QString::fromLatin1(key), value});
    };
    // The garage branch completes this object with a service_id and sends it. The amount of 150
    // rupees is what the saved card is expected to show as 15000 paise under its assigned
    // employee.
    JsonObject commission;
    commission["employee_id"] = toJsonString(QString::number(f.ravi));
    commission["commission"] = "150";
    commission["is_check"] = "1";
    if (flow == QLatin1String("garage")) {
        // The amounts agree with one another: 250 times 2 is 500 taxable, 9 percent twice is 45
        // and 45, and 500 plus 90 makes the total of 590. Some values are text and others numbers,
        // so the save must accept both. The later checks expect these figures in paise, so a
        // change here has to be carried over to them.
        JsonObject service;
        service["service_id"] = "1";
        service["price"] = 250;
        service["hsn_code"] = "998714";
        service["gst"] = "18";
        service["is_gst"] = true;
        service["is_amc_used_service"] = false;
        service["quantity"] = "2";
        service["taxable_amount"] = 500;
        service["gst_tax"] = 18;
        service["sgst_percentage"] = 9;
        service["cgst_percentage"] = 9;
        service["igst_percentage"] = 0;
        service["sgst_amount"] = 45;
        service["cgst_amount"] = 45;
        service["igst_amount"] = 0;
        service["total_amount"] = 590;
        JsonObject complaint;
        complaint["complaint_id"] = "3";
        complaint["is_check"] = "1";
        // Ties the commission to the service line above, which has the same service_id. The saved
        // card is then expected to report the commission together with that line's total of 590 as
        // the employee's bill amount.
        commission["service_id"] = "1";
        add("vehicle_id", QString::number(f.vehicle));
        add("meter_reading", QStringLiteral("45210"));
        add("jobsheet_service", items(JsonArray{service}));
        add("jobsheet_complaint", items(JsonArray{complaint}));
        add("delivery_type_id", QStringLiteral("2"));
        add("expected_delivery_date", QStringLiteral("2024-03-05"));
        // Added to the meter reading of 45210 this gives the next reminder at 55210 km, which
        // savedJobCardComesBack and reminderListKilometres both expect.
        add("reminder_km", QStringLiteral("10000"));
        // An id and not a number of months: with id 3 the card is expected to set its next
        // reminder six months ahead.
        add("reminder_month_id", QStringLiteral("3"));
        add("jobcard_type_id", QStringLiteral("2"));
        add("employee_id", QString::number(f.ravi));
        // The advance goes into the business's cash account.
        const JsonObject accounts = f.client->post(QStringLiteral("customer_list"),
                                                   JsonObject{{"type", "cash_bank"}, {"page", 1}});
        // Takes the first account answered, so the list must hold at least one; at(0) on an empty
        // array fails before the save is sent. anyAsText turns the id into form text whether the
        // answer gives it as a number or a string.
        add("account_id",
            platform::json::anyAsText(accounts.at("data").as_array().at(0).as_object().at("id")));
        add("payment_by", QStringLiteral("Cash"));
        // A fixed date in the 12-hour payment form, so the test can expect the very same text back
        // from the saved card.
        add("payment_date", QStringLiteral("05-03-2024 02:05 PM"));
        // Has paise on purpose of the sums: 590.00 less 200.25 leaves 389.75, the due amount of
        // 38975 paise checked after the save.
        add("payment_amount", QStringLiteral("200.25"));
        add("payment_type", QStringLiteral("Advance Payment"));
        add("insurance", QStringLiteral("Yes"));
        add("fuel_level", QStringLiteral("3"));
        add("fuel_km", QStringLiteral("120"));
        add("internal_notes", QStringLiteral("Customer waits"));
        add("remark", QStringLiteral("Check the horn too"));
        add("round_off_amount", QStringLiteral("0.00"));
        add("transportation_amount", QStringLiteral("0"));
        add("final_total_amount", QStringLiteral("590.00"));
        add("employee_service_commisson", items(JsonArray{commission}));
        // An empty list still goes out as the text "[]", so the field is present in the form and
        // not left out.
        add("employee_product_commission", items(JsonArray{}));
    } else if (flow == QLatin1String("shop")) {
        // The customer is given both by id and by typed number and name, and they refer to the
        // same row: the number is the one the fixture's constructor stored.
        // typedCustomerOfAShopJobCard covers the cases where the id is left out or is 0.
        add("countryCode", QStringLiteral("+91"));
        add("mobile_number", QStringLiteral("9800000001"));
        add("name", QStringLiteral("Meera Iyer"));
        add("customer_id", QString::number(f.customer));
        add("service_id", QStringLiteral("2"));
        // A negative round-off, so the test also shows that the sign and the paise survive: it
        // must come back as -40 paise.
        add("round_off_amount", QStringLiteral("-0.40"));
        add("transportation_amount", QStringLiteral("50"));
        add("final_total_amount", QStringLiteral("1249.60"));
        add("product_id", QStringLiteral("7"));
        add("product_name", QStringLiteral("Split AC 1.5 Ton"));
        add("brand_name", QStringLiteral("Voltas"));
        add("received_payment_by", QStringLiteral("Bank"));
        // With the discount below, the bill works out as 1249.60 less 1000.10 less 49.60, leaving
        // 199.90 due. No payment date is sent in this flow, so the test can check the form of the
        // answered date but not its value.
        add("received_payment_amount", QStringLiteral("1000.10"));
        add("received_payment_type", QStringLiteral("Received Payment"));
        add("discount_amount", QStringLiteral("49.60"));
    } else {
        // Three pieces at 40.50 make 121.50 taxable. The 18 percent tax is 21.87, an odd number of
        // paise, so it splits into 10.94 and 10.93, and the total is 143.37. Unequal halves show
        // whether the two tax amounts are kept apart. The extra price of 10 is not part of this
        // sum.
        JsonObject garment;
        garment["garment_id"] = toJsonString(QString::number(f.shirt));
        garment["service_type_id"] = "2";
        garment["fabric_type_id"] = "1";
        garment["color_id"] = "4";
        // The update in savedJobCardComesBack searches for this quantity as the text "3" and
        // replaces it with "5", so both places must change together.
        garment["quantity"] = "3";
        garment["price"] = 40.5;
        garment["total_amount"] = 143.37;
        garment["extra_price"] = "10";
        garment["special_instructions"] = "No starch";
        garment["gst"] = "18";
        garment["is_gst"] = true;
        garment["taxable_amount"] = 121.5;
        garment["gst_tax"] = 18;
        garment["sgst_percentage"] = 9;
        garment["cgst_percentage"] = 9;
        garment["igst_percentage"] = 0;
        garment["sgst_amount"] = 10.94;
        garment["cgst_amount"] = 10.93;
        garment["igst_amount"] = 0;
        add("jobsheet_garment", items(JsonArray{garment}));
        add("customer_id", QString::number(f.customer));
        add("service_id", QStringLiteral("3"));
        // Brings the garment total of 143.37 down to the final 143.00.
        add("round_off_amount", QStringLiteral("-0.37"));
        add("transportation_amount", QStringLiteral("0"));
        add("final_total_amount", QStringLiteral("143.00"));
        add("flat_house_number", QStringLiteral("B-204"));
        add("building_society_name", QStringLiteral("Shanti Kunj"));
    }
    return fields;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the rows
// for the slot of the same name. The tests that talk to the service build their own
// JobCardFlowsFixture for each row, so counts, sums and card numbers start afresh and do not
// depend on the order of the tests.
class StandinJobCardFlowsTest : public QObject {
    Q_OBJECT
private slots:
    // The stand-in's status words are the app's lists, entry by entry.
    void statusListsAreTheApps() {
        // The comparison covers order and spelling as well as content, so a status added, renamed
        // or moved on one side has to be changed on the other too.
        QCOMPARE(standin::words::garageJobCardStatuses(),
                 valuesOf(StatusListHelper::getJobCardStatusList()));
        QCOMPARE(standin::words::shopJobCardStatuses(),
                 valuesOf(StatusListHelper::getShopJobCardStatusList()));
        QCOMPARE(standin::words::laundryJobCardStatuses(),
                 valuesOf(StatusListHelper::getLaundryJobCardStatusList()));
    }

    // The age of a record as the service words it, at a fixed time.
    void wordedAge_data() {
        // The rows sit on both sides of the changes of unit: 59 seconds is still "just now" and 60
        // is a minute. Ages round down, so 3599 seconds gives 59 minutes. 61 days counts as 2
        // months, and a time ahead of now does not produce a negative age.
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("worded");
        QTest::newRow("now") << qint64(0) << "just now";
        QTest::newRow("59 seconds") << qint64(59) << "just now";
        QTest::newRow("1 minute") << qint64(60) << "1 minute ago";
        QTest::newRow("59 minutes") << qint64(3599) << "59 minutes ago";
        QTest::newRow("2 hours") << qint64(7200) << "2 hours ago";
        QTest::newRow("1 day") << qint64(86400) << "1 day ago";
        QTest::newRow("29 days") << qint64(29 * 86400) << "29 days ago";
        QTest::newRow("2 months") << qint64(61 * 86400) << "2 months ago";
        QTest::newRow("1 year") << qint64(366 * 86400) << "1 year ago";
        QTest::newRow("in the future") << qint64(-500) << "just now";
    }
    void wordedAge() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, worded);
        // The function is given both times, so the result does not depend on the machine's clock.
        const QDateTime now(QDate(2026, 12, 17), QTime(12, 0));
        QCOMPARE(standin::words::wordedAge(now.addSecs(-secondsAgo), now), worded);
        // Other tests check time_ago with isWordedAge alone, since they do not fix the exact age.
        // Running it over these rows shows that the checker accepts the wordings the service
        // really gives.
        QVERIFY(standintest::isWordedAge(worded));
    }

    // Payment dates on the 12-hour clock: midnight and noon are 12.
    void paymentDateText_data() {
        // The date is the same in the four rows, 5 March 2024, written day first. Just the clock
        // varies: 14:05 becomes 02:05 PM, while 0:30 and 12:05 keep 12 as the hour and differ by
        // AM and PM.
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("afternoon") << QTime(14, 5) << "05-03-2024 02:05 PM";
        QTest::newRow("midnight") << QTime(0, 30) << "05-03-2024 12:30 AM";
        QTest::newRow("noon") << QTime(12, 5) << "05-03-2024 12:05 PM";
        QTest::newRow("morning") << QTime(9, 59) << "05-03-2024 09:59 AM";
    }
    void paymentDateText() {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(standin::words::paymentDateText(QDateTime(QDate(2024, 3, 5), time)), text);
        // The same moment in the database's own form must give the same text as the QDateTime
        // above.
        QCOMPARE(
            standin::words::paymentDateOfStored(
                QDateTime(QDate(2024, 3, 5), time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
            text);
        // A text already in the payment form must pass through unchanged, so the conversion can be
        // applied to a stored date without knowing which of the two forms it has.
        QCOMPARE(standin::words::paymentDateOfStored(text), text);
    }

    // Every status of each flow's list is taken, stored as the list spells it, listed again,
    // and counted where the flow's status chips look for it. The dashboard counts "Created"
    // as "Pending" and "Parts Pending" as "Products Pending"; the garage chips show no count
    // for "Rework".
    void everyStatusOfEachFlow_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<bool>("laundry");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("chip");
        // Adds one row per status of a list. The chip column holds the lower-case key expected in
        // the chip counts, and an empty chip means that the status has none.
        const auto rows = [](const char* flow, const QString& loginType, bool laundry,
                             const QList<corvane::StatusEntry>& list) {
            for (const corvane::StatusEntry& entry : list) {
                QString chip = entry.value.toLower();
                if (entry.value == QLatin1String("Created"))
                    chip = QStringLiteral("pending");
                if (entry.value == QLatin1String("Parts Pending"))
                    chip = QStringLiteral("products pending");
                // Tied to the login type because the exception belongs to the garage chips; a
                // "Rework" in another list would still be expected under its own name.
                if (loginType == QLatin1String("garage") && entry.value == QLatin1String("Rework"))
                    chip.clear();
                QTest::addRow("%s %s", flow, qPrintable(entry.value))
                    << loginType << laundry << entry.value << chip;
            }
        };
        rows("garage", QStringLiteral("garage"), false, StatusListHelper::getJobCardStatusList());
        rows("shop", QStringLiteral("shop"), false, StatusListHelper::getShopJobCardStatusList());
        // Laundry has no login type of its own here: it is a shop with the laundry flag set, and
        // that flag is what makes mapJobStatusCounts choose differently from the row above.
        rows("laundry", QStringLiteral("shop"), true,
             StatusListHelper::getLaundryJobCardStatusList());
    }
    void everyStatusOfEachFlow() {
        QFETCH(QString, loginType);
        QFETCH(bool, laundry);
        QFETCH(QString, status);
        QFETCH(QString, chip);
        JobCardFlowsFixture f;
        // The fixture's account stays as the constructor signed it in, whichever flow the row is
        // for. The flow comes into play later, when the counts are mapped to chips.
        const qint64 id = f.card(QStringLiteral("Ready"));
        JsonObject body;
        body["jobsheet_id"] = toJsonString(QString::number(id));
        // Sent in capitals while the reload expects the list's spelling. This shows that matching
        // ignores case and that the stored word is the list's and not the one sent.
        body["status"] = toJsonString(status.toUpper());
        const JsonObject answer =
            f.client->post(QStringLiteral("garage_shop_jobcard_status_update"), body);
        QCOMPARE(textAt(answer, "message"), QStringLiteral("Status updated successfully"));
        QCOMPARE(textAt(f.reload(id), "status"), status);

        // The entity is built directly instead of through dashboard(), because mapJobStatusCounts
        // needs its typed counts and dashboard() hands back JSON.
        const auto counts =
            Dashboard::fromJson(f.client->post(QStringLiteral("garage_shop_dashboard_overview")))
                .jobsheetStatusCounts;
        const auto chips = StatusListHelper::mapJobStatusCounts(counts, loginType, laundry);
        QVERIFY(chips.has_value());
        // One card exists, so "all" is 1 when its status has a chip. For a garage "Rework" it is
        // 0, as the total leaves out a status that has no chip. The fallback of -1 keeps a missing
        // key from passing as a count of 0.
        QCOMPARE(chips->value(QStringLiteral("all")).value_or(-1), chip.isEmpty() ? 0 : 1);
        if (!chip.isEmpty())
            QCOMPARE(chips->value(chip).value_or(-1), 1);
    }

    // Words outside every list, and a dashboard count name, are refused and change nothing.
    void unknownStatusesAreRefused_data() {
        // "Products Pending" is the dashboard's name for "Parts Pending", so accepting it would
        // store a word that is in no flow's list. The blank row holds two spaces and so is not an
        // empty text.
        QTest::addColumn<QString>("status");
        QTest::newRow("misspelt") << "In Progrss";
        QTest::newRow("count name") << "Products Pending";
        QTest::newRow("old word") << "Job Done";
        QTest::newRow("blank") << "  ";
    }
    void unknownStatusesAreRefused() {
        QFETCH(QString, status);
        JobCardFlowsFixture f;
        const qint64 id = f.card(QStringLiteral("Created"));
        JsonObject body;
        body["jobsheet_id"] = toJsonString(QString::number(id));
        body["status"] = toJsonString(status);
        const JsonObject answer =
            f.client->post(QStringLiteral("garage_shop_jobcard_status_update"), body);
        // This "status" is the answer's own flag, 0 for a refusal. The card's status word is read
        // separately by the reload below, which shows that the refused update left it alone.
        QCOMPARE(standintest::intAt(answer, "status"), 0);
        QCOMPARE(textAt(f.reload(id), "status"), QStringLiteral("Created"));
    }

    // A shop's job card names its customer by the number and name typed: a number the shop
    // knows is its customer, a new one becomes a customer of the shop (a form's new customer
    // has id 0).
    void typedCustomerOfAShopJobCard_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<bool>("known");
        // This number is the one the fixture's constructor gave its customer; the number in the
        // other two rows belongs to nobody in the store. An empty customerId means that the field
        // is not sent at all, which differs from sending "0".
        QTest::newRow("known number") << "9800000001"
                                      << "" << true;
        QTest::newRow("new number") << "9811122233"
                                    << "" << false;
        QTest::newRow("new customer of the form") << "9811122233"
                                                  << "0" << false;
    }
    void typedCustomerOfAShopJobCard() {
        QFETCH(QString, phone);
        QFETCH(QString, customerId);
        QFETCH(bool, known);
        JobCardFlowsFixture f;
        // The fixture signs in as a garage, so the user's row is changed to a shop before the job
        // card is created.
        f.server.store().exec(QStringLiteral("UPDATE users SET login_type = 'shop' WHERE id = ?"),
                              {f.me});
        QList<QPair<QString, QString>> fields{
            {QStringLiteral("mobile_number"), phone},
            {QStringLiteral("name"), QStringLiteral("Neha Gupta")},
            {QStringLiteral("countryCode"), QStringLiteral("+91")},
            {QStringLiteral("status"), QStringLiteral("Created")}};
        if (!customerId.isEmpty())
            fields.append({QStringLiteral("customer_id"), customerId});
        // Counted after the fixture is built, so its own customer is already included and the
        // difference comes from the save alone.
        const qint64 before =
            f.server.store().number(QStringLiteral("SELECT count(*) FROM customers"));
        const JsonObject created =
            f.client->multipart(QStringLiteral("garage_shop_jobcard_create"), fields);
        QCOMPARE(standintest::intAt(created, "status"), 1);
        const qint64 id = standintest::intAt(created.at("garage_jobsheet").as_object(), "id");
        // The customer is reached through the card's customer_id, so a card saved without a valid
        // customer gives no row and fails at the check below.
        const auto row = f.server.store().row(
            QStringLiteral("SELECT c.id, c.name, c.phone, c.owner_id FROM job_cards j JOIN"
                           " customers c ON c.id = j.customer_id WHERE j.id = ?"),
            {id});
        QVERIFY(row.has_value());
        QCOMPARE(row->value(QStringLiteral("phone")).toString(), phone);
        QCOMPARE(row->value(QStringLiteral("owner_id")).toLongLong(), f.me);
        // For a known number the id and the unchanged count together show that the existing
        // customer was used and no second one made with the same number. For a new number, exactly
        // one customer is added and takes the typed name.
        if (known) {
            QCOMPARE(row->value(QStringLiteral("id")).toLongLong(), f.customer);
            QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM customers")),
                     before);
        } else {
            QCOMPARE(row->value(QStringLiteral("name")).toString(), QStringLiteral("Neha Gupta"));
            QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM customers")),
                     before + 1);
        }
    }

    // A job card of each flow saved with every field its form sends comes back with the same
    // values from the home list and from the detail load.
    void savedJobCardComesBack_data() {
        QTest::addColumn<QString>("flow");
        QTest::newRow("garage") << "garage";
        QTest::newRow("shop") << "shop";
        QTest::newRow("laundry") << "laundry";
    }
    void savedJobCardComesBack() {
        QFETCH(QString, flow);
        JobCardFlowsFixture f;
        // Shop and laundry cards are both saved under the login type "shop"; what tells them apart
        // in this test is the set of fields sent.
        if (flow != QLatin1String("garage"))
            f.server.store().exec(QStringLiteral("UPDATE users SET login_type = 'shop' WHERE"
                                                 " id = ?"),
                                  {f.me});
        const JsonObject created =
            f.client->multipart(QStringLiteral("garage_shop_jobcard_create"), saveFields(f, flow));
        QCOMPARE(textAt(created, "message"), QStringLiteral("Jobsheet Created"));
        const qint64 id = standintest::intAt(created.at("garage_jobsheet").as_object(), "id");
        // The same checks run on the detail load and on the home list, so a field filled in by one
        // and not the other is noticed. The amounts below are in paise: a price of 250 rupees is
        // 25000.
        for (const JsonObject& card : {f.reload(id), f.listed(id)}) {
            QVERIFY(!card.empty());
            QCOMPARE(textAt(card, "status"), QStringLiteral("Created"));
            QVERIFY(standintest::isWordedAge(textAt(card, "time_ago")));
            if (flow == QLatin1String("garage")) {
                QCOMPARE(standintest::intAt(card, "vehicle_id"), f.vehicle);
                QCOMPARE(textAt(card, "meter_reading"), QStringLiteral("45210"));
                QCOMPARE(textAt(card, "delivery_date"), QStringLiteral("2024-03-05"));
                QCOMPARE(standintest::intAt(card, "reminder_km"), 10000);
                // Not sent by the form but worked out from it: 45210 on the meter plus the
                // reminder distance of 10000.
                QCOMPARE(standintest::intAt(card, "next_reminder_km"), 55210);
                QCOMPARE(standintest::intAt(card, "reminder_month_id"), 3);
                QCOMPARE(textAt(card, "reminder_month"), QStringLiteral("3"));
                // Counted from the fixture's clock, which the test must use instead of the system
                // time to arrive at the same day.
                QCOMPARE(textAt(card, "next_reminder_date"),
                         f.clock.now().date().addMonths(6).toString(QStringLiteral("dd-MM-yyyy")));
                QCOMPARE(standintest::intAt(card, "jobcard_type_id"), 2);
                QCOMPARE(textAt(card, "insurance"), QStringLiteral("Yes"));
                QCOMPARE(standintest::intAt(card, "fuel_level"), 3);
                QCOMPARE(standintest::intAt(card, "fuel_km"), 120);
                QCOMPARE(textAt(card, "internal_notes"), QStringLiteral("Customer waits"));
                QCOMPARE(textAt(card, "remark"), QStringLiteral("Check the horn too"));
                const JsonObject& service = first(card, "jobsheet_service");
                QCOMPARE(standintest::intAt(service, "service_id"), 1);
                QCOMPARE(paiseAt(service, "price"), 25000);
                QCOMPARE(paiseAt(service, "taxable_amount"), 50000);
                QCOMPARE(paiseAt(service, "sgst_amount"), 4500);
                QCOMPARE(paiseAt(service, "total_amount"), 59000);
                QCOMPARE(standintest::intAt(first(card, "jobsheet_complaint"), "complaint_id"), 3);
                QCOMPARE(paiseAt(card, "final_total_amount"), 59000);
                const JsonObject& advance = first(card, "jobsheet_advance_payments");
                QCOMPARE(paiseAt(advance, "payment_amount"), 20025);
                QCOMPARE(textAt(advance, "payment_date"), QStringLiteral("05-03-2024 02:05 PM"));
                QCOMPARE(textAt(advance, "payment_by"), QStringLiteral("Cash"));
                // The bill of 59000 less the advance of 20025. The advance was sent as plain
                // fields of the save, so this also shows that it was recorded as a payment on the
                // card.
                QCOMPARE(paiseAt(card, "due_amount"), 38975);
                // The assigned employee earns the commission stored on his service.
                const JsonObject& assigned = first(card, "assigneemployee");
                QCOMPARE(standintest::intAt(assigned, "employee_id"), f.ravi);
                QCOMPARE(paiseAt(assigned, "commission"), 15000);
                QCOMPARE(paiseAt(assigned, "bill_amount"), 59000);
            } else if (flow == QLatin1String("shop")) {
                QCOMPARE(standintest::intAt(card, "customer_id"), f.customer);
                QCOMPARE(jsonAt(card, "service_id"), QStringLiteral("2"));
                // The form sends just the service id, so the name must have been looked up by the
                // service. Its wording is left open.
                QVERIFY(!textAt(card, "service_name").isEmpty());
                QCOMPARE(jsonAt(card, "product_id"), QStringLiteral("7"));
                QCOMPARE(textAt(card, "product_name"), QStringLiteral("Split AC 1.5 Ton"));
                // The brand is sent as brand_name but read under two other names: company_name on
                // the card and brand_manufacturer in the nested product.
                QCOMPARE(textAt(card, "company_name"), QStringLiteral("Voltas"));
                const JsonObject& product = card.at("shopproduct").as_object();
                QCOMPARE(textAt(product, "name"), QStringLiteral("Split AC 1.5 Ton"));
                QCOMPARE(textAt(product, "brand_manufacturer"), QStringLiteral("Voltas"));
                QCOMPARE(paiseAt(card, "round_off_amount"), -40);
                QCOMPARE(paiseAt(card, "transportation_amount"), 5000);
                QCOMPARE(paiseAt(card, "final_total_amount"), 124960);
                const JsonObject& received = first(card, "jobsheet_received_payments");
                QCOMPARE(paiseAt(received, "payment_amount"), 100010);
                QVERIFY(standintest::isPaymentDate(textAt(received, "payment_date")));
                // The discount was one field of the form, yet it comes back as an entry in a list
                // of its own, apart from the received payments.
                QCOMPARE(paiseAt(first(card, "jobsheet_discount_payments"), "payment_amount"),
                         4960);
                // The discount of 4960 is not counted as paid but does lower what is due: 124960
                // less 100010 less 4960 is 19990.
                QCOMPARE(paiseAt(card, "total_paid"), 100010);
                QCOMPARE(paiseAt(card, "due_amount"), 19990);
            } else {
                QCOMPARE(standintest::intAt(card, "customer_id"), f.customer);
                const JsonArray& garments = listAt(card, "jobsheet_garment");
                QCOMPARE(garments.size(), std::size_t(1));
                const JsonObject& garment = garments.at(0).as_object();
                QCOMPARE(standintest::intAt(garment, "garment_id"), f.shirt);
                QCOMPARE(textAt(garment, "name"), QStringLiteral("Shirt"));
                QCOMPARE(standintest::intAt(garment, "service_type_id"), 2);
                // The form sent ids for the service type, fabric and colour; the names are filled
                // in on reading. These expected words therefore belong to ids 2, 1 and 4 and must
                // change if those ids do.
                QCOMPARE(textAt(garment, "service_type_name"), QStringLiteral("Wash & Iron"));
                QCOMPARE(standintest::intAt(garment, "fabric_type_id"), 1);
                QCOMPARE(textAt(garment, "fabric_type_name"), QStringLiteral("Cotton"));
                QCOMPARE(standintest::intAt(garment, "color_id"), 4);
                QCOMPARE(textAt(garment, "color_name"), QStringLiteral("Blue"));
                QCOMPARE(standintest::intAt(garment, "quantity"), 3);
                QCOMPARE(paiseAt(garment, "price"), 4050);
                QCOMPARE(paiseAt(garment, "taxable_amount"), 12150);
                QCOMPARE(paiseAt(garment, "sgst_amount"), 1094);
                QCOMPARE(paiseAt(garment, "cgst_amount"), 1093);
                QCOMPARE(paiseAt(garment, "total_amount"), 14337);
                // Sent as true and read back as 1, the numeric form the app's entity gives.
                QCOMPARE(standintest::intAt(garment, "is_gst"), 1);
                QCOMPARE(paiseAt(card, "final_total_amount"), 14300);
            }
        }

        // An update sends the whole form again; a flow's own fields follow it.
        QList<QPair<QString, QString>> changed = saveFields(f, flow);
        // The id is the one field the update has beyond those of the create.
        changed.append({QStringLiteral("jobsheet_id"), QString::number(id)});
        // The pairs are bound by reference, so the new values are written into the list that is
        // sent. A flow without either key passes through the loop unchanged.
        for (auto& [key, value] : changed) {
            if (key == QLatin1String("product_name"))
                value = QStringLiteral("Window AC 1 Ton");
            // Edits the JSON as text, and replace does nothing when the pattern is not found. The
            // reload's expected quantity of 5 would then fail, so a changed quantity or spacing in
            // saveFields does not go unnoticed.
            if (key == QLatin1String("jobsheet_garment"))
                value = value.replace(QStringLiteral("\"quantity\":\"3\""),
                                      QStringLiteral("\"quantity\":\"5\""));
        }
        const JsonObject updated =
            f.client->multipart(QStringLiteral("garage_shop_jobcard_update"), changed);
        QCOMPARE(textAt(updated, "message"), QStringLiteral("Jobsheet Updated"));
        const JsonObject card = f.reload(id);
        if (flow == QLatin1String("shop"))
            QCOMPARE(textAt(card, "product_name"), QStringLiteral("Window AC 1 Ton"));
        if (flow == QLatin1String("laundry"))
            QCOMPARE(standintest::intAt(first(card, "jobsheet_garment"), "quantity"), 5);
        // The garage form sends no garments, so its card must show none after an update, either by
        // leaving the key out or by giving null.
        if (flow == QLatin1String("garage"))
            QVERIFY(!card.contains("jobsheet_garment") || card.at("jobsheet_garment").is_null());
    }

    // Garments the stand-in cannot keep are refused, and the card is not saved.
    void badGarmentsAreRefused_data() {
        // Three rows break one value inside a proper list: the quantity is absent or 0, or the
        // price is not a number. The last is a single object where a list is expected.
        QTest::addColumn<QString>("garment");
        QTest::newRow("no quantity") << R"([{"garment_id":"1","price":40}])";
        QTest::newRow("zero quantity") << R"([{"garment_id":"1","quantity":"0","price":40}])";
        QTest::newRow("price no amount") << R"([{"garment_id":"1","quantity":"1","price":"x"}])";
        QTest::newRow("not a list") << R"({"garment_id":"1"})";
    }
    void badGarmentsAreRefused() {
        QFETCH(QString, garment);
        JobCardFlowsFixture f;
        const JsonObject answer =
            f.client->multipart(QStringLiteral("garage_shop_jobcard_create"),
                                {{QStringLiteral("jobsheet_garment"), garment},
                                 {QStringLiteral("customer_id"), QString::number(f.customer)}});
        QCOMPARE(standintest::intAt(answer, "status"), 0);
        // The fixture makes no job card itself, so a count of 0 means that the refused save left
        // nothing behind, not even a card without garments.
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM job_cards")), 0);
    }

    // Known bills, payments and discounts: the money paid leaves discounts out, the due
    // amount is the bill less both, and the due payment list holds exactly the cards the
    // dashboard counts as due, over its pages.
    void dashboardSumsAndTheDueList() {
        JobCardFlowsFixture f;
        // The one card left with a due amount: 1000.50 less payments of 200.25 and 300 less a
        // discount of 100 is 400.25.
        const qint64 partPaid = f.card(QStringLiteral("Ready"), 100050);
        f.pay(partPaid, QStringLiteral("Advance Payment"), QStringLiteral("200.25"));
        f.pay(partPaid, QStringLiteral("Discount"), QStringLiteral("100"));
        f.pay(partPaid, QStringLiteral("Received Payment"), QStringLiteral("300"));
        const qint64 paid = f.card(QStringLiteral("Delivered"), 50000);
        f.pay(paid, QStringLiteral("Received Payment"), QStringLiteral("500"));
        // Settled by a discount alone, so it adds 250 to the bills, nothing to the money paid and
        // nothing to the money due.
        const qint64 waived = f.card(QStringLiteral("Delivered"), 25000);
        f.pay(waived, QStringLiteral("Discount"), QStringLiteral("250"));
        // Has no bill, so it counts as a job card but must stay out of the due list.
        f.card(QStringLiteral("Created"));

        JsonObject board = f.dashboard();
        QCOMPARE(standintest::intAt(board, "total_jobsheet"), 4);
        // The bills are 1000.50, 500 and 250. The dashboard drops the odd paise of each of its
        // sums and does not round the half rupee up, so 1750.50 shows as 1750.
        QCOMPARE(paiseAt(board, "total_amount"), 175000); // 1750.50, whole rupees
        QCOMPARE(paiseAt(board, "total_paid"), 100000);   // 1000.25
        QCOMPARE(paiseAt(board, "total_due"), 40000);     // 400.25
        QCOMPARE(standintest::intAt(board, "total_due_payment_jobsheet_count"), 1);
        QCOMPARE(f.dueList(), QList<qint64>{partPaid});
        // The card itself keeps the paise that the dashboard drops.
        QCOMPARE(paiseAt(f.reload(partPaid), "total_paid"), 50025);
        QCOMPARE(paiseAt(f.reload(partPaid), "due_amount"), 40025);

        // Twelve more due cards spread the list over two pages.
        QList<qint64> due{partPaid};
        // Each new card goes to the front because the list is expected newest first, which leaves
        // the part-paid card last. The bills run from 10.00 to 10.11 rupees and nothing is paid on
        // them, so the 12 cards are due.
        for (int n = 0; n < 12; ++n)
            due.prepend(f.card(QStringLiteral("Ready"), 1000 + n));
        board = f.dashboard();
        QCOMPARE(standintest::intAt(board, "total_due_payment_jobsheet_count"), 13);
        QCOMPARE(f.dueList(), due);

        // A search narrows the list to the matching cards.
        JsonObject search;
        // The number card() gave to the first card, the part-paid one. It is still due, so one
        // match remains out of the 13 and the page total must shrink with it.
        search["search"] = "JC-0001";
        const JsonObject found = asAppReads<JobCardList>(
            f.client->post(QStringLiteral("garage_shop_jobcard_due_payment_list"), search));
        QCOMPARE(listAt(found, "data").size(), std::size_t(1));
        QCOMPARE(standintest::intAt(found, "total_page"), 1);
    }

    // Payments answer their dates in the form the app sends them: as sent, or the time of
    // recording for one sent without a date or stored in the database's own form.
    void paymentDates_data() {
        // An empty "answered" means that the exact text is not known beforehand, as the date is
        // then the time of recording; the test checks just its form in that case.
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("answered");
        QTest::newRow("sent") << "05-03-2024 02:05 PM"
                              << "05-03-2024 02:05 PM";
        QTest::newRow("midnight") << "05-03-2024 12:05 AM"
                                  << "05-03-2024 12:05 AM";
        QTest::newRow("not sent") << ""
                                  << "";
    }
    void paymentDates() {
        QFETCH(QString, sent);
        QFETCH(QString, answered);
        JobCardFlowsFixture f;
        const qint64 id = f.card(QStringLiteral("Ready"), 100000);
        f.pay(id, QStringLiteral("Advance Payment"), QStringLiteral("10"), sent);
        const QString date =
            textAt(first(f.reload(id), "jobsheet_advance_payments"), "payment_date");
        QVERIFY2(standintest::isPaymentDate(date), qPrintable(date));
        if (!answered.isEmpty())
            QCOMPARE(date, answered);
    }
    // Covers a payment row whose date was never written in the app's form, which pay() cannot
    // produce, so the row goes straight into the store. Half past midnight also tests the 12 AM
    // case on this path.
    void storedDatesAnswerInThePaymentForm() {
        JobCardFlowsFixture f;
        const qint64 id = f.card(QStringLiteral("Ready"), 100000);
        f.server.store().exec(QStringLiteral("INSERT INTO payments (job_card_id, payment_type,"
                                             " payment_by, amount_paise, payment_date) VALUES"
                                             " (?, 'Advance Payment', 'Cash', 500,"
                                             " '2024-03-05 00:30:00')"),
                              {id});
        const JsonObject card = f.reload(id);
        QCOMPARE(textAt(first(card, "jobsheet_advance_payments"), "payment_date"),
                 QStringLiteral("05-03-2024 12:30 AM"));
        // The card carries a payment date of its own beside the list of payments, and it must be
        // converted in the same way.
        QCOMPARE(textAt(card, "payment_date"), QStringLiteral("05-03-2024 12:30 AM"));
    }

    // The reminder list counts the next service from the meter reading and the kilometres
    // sent, and a reminder nobody has followed up has no status yet.
    void reminderListKilometres() {
        JobCardFlowsFixture f;
        const JsonObject created = f.client->multipart(QStringLiteral("garage_shop_jobcard_create"),
                                                       saveFields(f, QStringLiteral("garage")));
        const qint64 id = standintest::intAt(created.at("garage_jobsheet").as_object(), "id");
        const JsonObject read = asAppReads<JobCardList>(
            f.client->post(QStringLiteral("garage_shop_jobcard_reminder_list")));
        const JsonObject& reminder = first(read, "data");
        // The fixture holds no other job card, so the first entry of the list must be the one just
        // created.
        QCOMPARE(standintest::intAt(reminder, "id"), id);
        QCOMPARE(standintest::intAt(reminder, "next_reminder_km"), 55210);
        QCOMPARE(jsonAt(reminder, "reminder_status"), QStringLiteral("null"));
        QCOMPARE(standintest::intAt(read, "total_page"), 1);
    }

    // The history sheet's row of a job card: its number, its date and age, and the bill with
    // what was paid and what is due in whole rupees.
    void repairHistoryRow() {
        JobCardFlowsFixture f;
        const qint64 id = f.card(QStringLiteral("Delivered"), 100050);
        // card() sets neither a vehicle nor kilometres. Without the vehicle the history request
        // below, which asks by vehicle_id, would not find the card.
        f.server.store().exec(QStringLiteral("UPDATE job_cards SET vehicle_id = ?,"
                                             " meter_reading = '45210', reminder_km = 5000"
                                             " WHERE id = ?"),
                              {f.vehicle, id});
        f.pay(id, QStringLiteral("Advance Payment"), QStringLiteral("200.25"));
        f.pay(id, QStringLiteral("Received Payment"), QStringLiteral("300"));
        f.pay(id, QStringLiteral("Discount"), QStringLiteral("100"));
        JsonObject body;
        body["vehicle_id"] = toJsonString(QString::number(f.vehicle));
        const JsonObject answer = f.client->post(QStringLiteral("repair_history_list"), body);
        const JsonObject& row = first(answer, "repair_history");
        // Not invoiced: no invoice number, as the job card list gives.
        QVERIFY(row.at("invoice_number").is_null());
        QCOMPARE(textAt(row, "created_date"),
                 f.clock.now().date().toString(QStringLiteral("dd-MM-yyyy")));
        QVERIFY(standintest::isWordedAge(textAt(row, "time_ago")));
        // Whole rupees with the paise dropped: 1000.50 shows as 1000. The advance of 200.25 shows
        // as 200 and is also part of the total paid, 500.25, shown as 500. The discount of 100 is
        // not in that total but lowers the due amount to 400.25, shown as 400.
        QCOMPARE(paiseAt(row, "total_amount"), 100000);
        QCOMPARE(paiseAt(row, "advance_amount"), 20000);
        QCOMPARE(paiseAt(row, "total_paid"), 50000);
        QCOMPARE(paiseAt(row, "due_amount"), 40000);
        // The meter reading of 45210, stored as text, plus the reminder distance of 5000.
        QCOMPARE(standintest::intAt(row, "next_reminder_km"), 50210);
    }
};

// Hands the class to the test registry, so this file has no main of its own. The moc include has
// to follow the class, because Q_OBJECT is used in a .cpp file and the generated code needs the
// full definition.
VELKORA_TEST(StandinJobCardFlowsTest)
#include "tst_standin_job_card_flows.moc"
