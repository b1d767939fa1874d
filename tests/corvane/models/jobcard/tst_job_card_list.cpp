// The job card list answer and the job card record: a realistic answer read and written back,
// the record's own reading rules, and the failures that stop the whole read.
#include "job_card_test_support.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GarageShopCustomerEmployeeReminderJobCardListData;
using corvane::GarageShopCustomerEmployeeReminderJobCardListEntity;
using jobcardtest::object;
using jobcardtest::text;

// Three kinds of check work together here: fixture slots read one realistic answer and compare it
// whole, table slots feed a small JSON text and compare one written result, and failure slots
// compare the key path or message of the error. A slot ending in `_data` fills the rows for the
// slot of the same name without that ending, which Qt Test then runs once per row. The column
// names and types in QFETCH must match those given to addColumn. The class has no fields, so no
// slot depends on another having run.
class JobCardListTest final : public QObject {
    Q_OBJECT

private slots:
    // The hand-written answer (a garage, a shop and a laundry job card with their nested lists,
    // alternative keys, texts for numbers and keys the app does not know) is written back in
    // the form of the written fixture: every key of every class, in table order, once.
    void fixtureIsWrittenBackInTableOrder() {
        // This input file is shared with fixtureMembersHoldTypedValues, so a value changed in it
        // has to be followed both in the written fixture and in the member checks there.
        const auto answer = GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(
            platform::json::parseJsonObject(jobcardtest::dataFile("job_card_list_answer.json")));
        // The expected form is parsed rather than compared as file text, so line breaks and
        // indentation in the fixture do not count.
        const platform::json::Json expected =
            platform::json::parseJson(jobcardtest::dataFile("job_card_list_answer.written.json"));

        const platform::json::Json written = answer.toJson();
        // An empty text means that no difference was found. The check stands before the text
        // comparison because a failed QVERIFY2 leaves the slot, so a mismatch is reported by its
        // first difference and not by two long JSON lines.
        const QString difference = jobcardtest::firstDifference(expected, written);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Comparing the printed forms also pins the key order, since the same members in another
        // order print as another text, and it holds toString() to the same compact form as text().
        QCOMPARE(answer.toString(), text(expected));

        // The written form reads back to itself.
        const auto again =
            GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(written.get_object());
        // The second read sees just the keys that toJson writes, so it proves that those are
        // enough without the alternative ones. This holds only while the totals in the fixture are
        // readable: "abc" as final_total_amount is written as null, and a null there reads back as
        // 0.0.
        QCOMPARE(text(again.toJson()), text(expected));
    }

    // The members that list screens, the job sheet and the cards use by name hold the values
    // of the answer, typed.
    void fixtureMembersHoldTypedValues() {
        const auto answer = GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(
            platform::json::parseJsonObject(jobcardtest::dataFile("job_card_list_answer.json")));
        // The status of the answer is an integer, while the status of a job card further down is
        // text; the two must not be mixed up.
        QCOMPARE(answer.status, 1);
        QCOMPARE(answer.totalPage, 3);
        // This check and the size check guard what follows: a failure of either leaves the slot,
        // so neither the dereference nor at(0) to at(2) runs on a missing or shorter list.
        QVERIFY(answer.data.has_value());
        QCOMPARE(answer.data->size(), 3);

        // The references to the three cards point into `answer`, which therefore has to stay alive
        // to the end of the slot.
        const GarageShopCustomerEmployeeReminderJobCardListData& garage = answer.data->at(0);
        QCOMPARE(garage.status, QStringLiteral("3"));
        QCOMPARE(garage.vehicleId, 4410);
        QCOMPARE(garage.billAmount, 4761.0);
        QCOMPARE(garage.timeAgo, QStringLiteral("2 days ago"));
        QCOMPARE(garage.createdAt, QStringLiteral("2024-06-12 10:24:51"));
        QCOMPARE(garage.vehicleInfo->vehicleNumber, QStringLiteral("GJ01AB1234"));
        QCOMPARE(garage.shopcustomer->flatHouseNumber, QStringLiteral("B-402"));
        QCOMPARE(garage.jobsheetService->at(0).price, 1500.0);
        QCOMPARE(garage.jobsheetService->at(0).employeeCommission->at(0).commission, 75.5);
        // The second service came without a usable commission list, so the member holds no value
        // and must be tested before it is dereferenced.
        QVERIFY(!garage.jobsheetService->at(1).employeeCommission.has_value());
        QCOMPARE(garage.jobsheetProduct->at(0).name, QStringLiteral("Engine Oil 5W-30 (3.5 L)"));
        QCOMPARE(garage.jobsheetReceivedPayments->at(0).paymentAmount, 3000.5);
        QCOMPARE(garage.assigneemployee->at(0).commission, 150.75);
        // A 0.0 does not tell whether the amount was sent, because an absent transportation_amount
        // reads as 0.0 too.
        QCOMPARE(garage.transportationAmount, 0.0);
        QVERIFY(!garage.shopproduct.has_value());
        // An empty list and a missing list stay apart: `[]` gives a member that holds a list of no
        // elements and is written as `[]`, while an absent list gives a member without a value and
        // is written as null.
        QVERIFY(garage.jobsheetGarment.has_value() && garage.jobsheetGarment->isEmpty());

        const GarageShopCustomerEmployeeReminderJobCardListData& shop = answer.data->at(1);
        QCOMPARE(shop.productName, QStringLiteral("Galaxy M32 display unit"));
        QCOMPARE(shop.companyName, QStringLiteral("Samsung"));
        // The ids of a service and a product keep the JSON kind they arrived with. Printing them
        // shows the kind: the number 22 prints bare, the text 601 on the next line prints with its
        // quotes.
        QCOMPARE(text(*shop.serviceId), QStringLiteral("22"));
        QCOMPARE(text(*shop.productId), QStringLiteral("\"601\""));
        QVERIFY(!shop.vehicleInfo.has_value());
        QVERIFY(shop.shopproduct.has_value());
        QCOMPARE(text(*shop.shopproduct->status), QStringLiteral("1"));
        // An empty text is a value of its own. A member without a value would not equal it, so
        // this fails if empty texts are ever turned into null.
        QCOMPARE(shop.remark, QStringLiteral(""));

        const GarageShopCustomerEmployeeReminderJobCardListData& laundry = answer.data->at(2);
        QCOMPARE(laundry.jobsheetGarment->at(0).quantity, 2);
        QCOMPARE(laundry.jobsheetGarment->at(0).price, 45.5);
        QCOMPARE(laundry.jobsheetGarment->at(1).name, QStringLiteral("Silk saree"));
        QCOMPARE(laundry.isCheckRoundOff, 0);
        // The due amount has no default, unlike the round off flag above, which reads as 0 when
        // its key is absent.
        QVERIFY(!laundry.dueAmount.has_value());
        QVERIFY(!laundry.jobsheetService.has_value());
    }

    // Fields set by list screens after the read are written as set.
    void changedFieldsAreWritten() {
        // The card is not const because its members are plain fields that callers assign directly,
        // with no setter in between.
        auto card = GarageShopCustomerEmployeeReminderJobCardListData::fromJson(
            object(R"({"id": 5, "status": "1", "reminder_status": "pending"})"));
        card.status = QStringLiteral("4");
        // Clearing the member must win over the "pending" that was read. The key is still written,
        // with null, so toJson works from the members and not from the JSON the card was read
        // from.
        card.reminderStatus.reset();
        const platform::json::JsonObject written = card.toJson();
        QCOMPARE(text(written.at("status")), QStringLiteral("\"4\""));
        QCOMPARE(text(written.at("reminder_status")), QStringLiteral("null"));
    }

    // Each row compares the whole printed answer, which pins the four keys and their order:
    // message, status, total_page, data. Keys that were not sent appear as null.
    void rootFields_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");

        QTest::newRow("no data") << R"({"status": 1, "message": "ok"})"
                                 << R"({"message":"ok","status":1,"total_page":null,"data":null})";
        // An object where the list of cards belongs reads as null and does not fail, even though
        // it looks like a single card. Only a wrong element inside a real list stops the read, as
        // the rows of failuresCarryKeyPath show.
        QTest::newRow("data object")
            << R"({"data": {"id": 1}})"
            << R"({"message":null,"status":null,"total_page":null,"data":null})";
        QTest::newRow("data empty")
            << R"({"data": []})"
            << R"({"message":null,"status":null,"total_page":null,"data":[]})";
        QTest::newRow("status text")
            << R"({"status": "1"})"
            << R"({"message":null,"status":1,"total_page":null,"data":null})";
        // A number with a decimal point is no integer, not even 1.0, so it gives null and is not
        // rounded, while the text "1" in the row above is accepted.
        QTest::newRow("status decimal")
            << R"({"status": 1.0})"
            << R"({"message":null,"status":null,"total_page":null,"data":null})";
        // Three conversions in one row: 0 is kept as a value and not taken for missing, the number
        // 404 becomes the text "404", and " 7 " loses its spaces and becomes 7.
        QTest::newRow("status zero, number message")
            << R"({"status": 0, "message": 404, "total_page": " 7 "})"
            << R"({"message":"404","status":0,"total_page":7,"data":null})";
        // Near spellings do not stand in for total_page. An alternative key counts only where the
        // record names it.
        QTest::newRow("other paging keys ignored")
            << R"({"totalPages": 4, "current_page": 2, "totalPage": 4})"
            << R"({"message":null,"status":null,"total_page":null,"data":null})";
    }

    void rootFields() {
        QFETCH(QString, input);
        QFETCH(QString, written);
        // The whole answer is read and written in one step, so a row also fails if a key is added,
        // dropped or moved.
        QCOMPARE(text(jobcardtest::readAndWrite(QStringLiteral("answer"), object(input))), written);
    }

    // `written` is the compact JSON of one key after a read and a write. Texts therefore carry
    // their own quotes, which tells the text "\"3\"" from the number "3". `<absent>` stands for a
    // key that is not written at all and is not the same as "null".
    void jobCardFields_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        // These four rows give the rule for integers: a whole number passes, and so does a text
        // that is a whole number once its outer spaces are gone. 12.0, "12.5" and true all give
        // null, with no rounding and no failure.
        QTest::newRow("id decimal") << R"({"id": 12.0})"
                                    << "id"
                                    << "null";
        QTest::newRow("id text with spaces") << R"({"id": " 12 "})"
                                             << "id"
                                             << "12";
        QTest::newRow("id text with point") << R"({"id": "12.5"})"
                                            << "id"
                                            << "null";
        QTest::newRow("id boolean") << R"({"id": true})"
                                    << "id"
                                    << "null";

        // Defaults apply to a missing value and not to a bad one. An absent or null final total
        // becomes 0.0, but the unreadable "abc" gives null, so a null in the output means that
        // something arrived and could not be read.
        QTest::newRow("final total absent") << R"({})"
                                            << "final_total_amount"
                                            << "0.0";
        QTest::newRow("final total null") << R"({"final_total_amount": null})"
                                          << "final_total_amount"
                                          << "0.0";
        QTest::newRow("final total unreadable") << R"({"final_total_amount": "abc"})"
                                                << "final_total_amount"
                                                << "null";
        // Amounts are decimals and are written with a point even when whole, so 150 comes out as
        // 150.0. Trailing zeros are not kept: "4810.50" comes out as 4810.5.
        QTest::newRow("final total integer") << R"({"final_total_amount": 150})"
                                             << "final_total_amount"
                                             << "150.0";
        QTest::newRow("final total text with paise") << R"({"final_total_amount": "4810.50"})"
                                                     << "final_total_amount"
                                                     << "4810.5";
        // The round off flag is an integer with the default 0, not a boolean. A real `true` is
        // thus of the wrong kind and gives null, neither 1 nor the default.
        QTest::newRow("round off flag absent") << R"({})"
                                               << "is_check_round_off"
                                               << "0";
        QTest::newRow("round off flag text") << R"({"is_check_round_off": "1"})"
                                             << "is_check_round_off"
                                             << "1";
        QTest::newRow("round off flag boolean") << R"({"is_check_round_off": true})"
                                                << "is_check_round_off"
                                                << "null";
        QTest::newRow("round off amount absent") << R"({})"
                                                 << "round_off_amount"
                                                 << "0.0";
        // A list counts as present, so the default 0.0 is not used and the amount is null.
        QTest::newRow("round off amount list") << R"({"round_off_amount": [1]})"
                                               << "round_off_amount"
                                               << "null";
        QTest::newRow("transportation absent") << R"({})"
                                               << "transportation_amount"
                                               << "0.0";
        QTest::newRow("transportation boolean") << R"({"transportation_amount": false})"
                                                << "transportation_amount"
                                                << "null";
        // Only some amounts have a default. Giving total_amount one would turn "not sent" into a
        // zero amount, and this row would fail.
        QTest::newRow("total amount has no default") << R"({})"
                                                     << "total_amount"
                                                     << "null";
        QTest::newRow("bill amount text") << R"({"bill_amount": " 4761.25 "})"
                                          << "bill_amount"
                                          << "4761.25";
        // Decimal texts may use an exponent: 1.5e3 is 1.5 times 1000, written as 1500.0.
        QTest::newRow("due amount exponent") << R"({"due_amount": "1.5e3"})"
                                             << "due_amount"
                                             << "1500.0";

        // A null under the first key counts as missing, so the read goes on to the alternative
        // key.
        QTest::newRow("product name from name")
            << R"({"product_name": null, "name": "Display unit"})"
            << "product_name"
            << "\"Display unit\"";
        // The alternative key serves reading only. The value moves to product_name, and `name` is
        // not written beside it.
        QTest::newRow("name not written") << R"({"product_name": null, "name": "Display unit"})"
                                          << "name"
                                          << "<absent>";
        QTest::newRow("product name first") << R"({"product_name": "A", "name": "B"})"
                                            << "product_name"
                                            << "\"A\"";
        // The value found under an alternative key goes through the same conversion to text, so
        // the number 55 becomes "55".
        QTest::newRow("product name number") << R"({"name": 55})"
                                             << "product_name"
                                             << "\"55\"";
        QTest::newRow("company from brand manufacturer") << R"({"brand_manufacturer": "Bosch"})"
                                                         << "company_name"
                                                         << "\"Bosch\"";
        // With three keys the order matters: company_name, then brand_name, then
        // brand_manufacturer, and the first one that is not null wins. Swapping the last two would
        // change the company shown for this input.
        QTest::newRow("company from brand name before manufacturer")
            << R"({"company_name": null, "brand_name": "Samsung", "brand_manufacturer": "Bosch"})"
            << "company_name"
            << "\"Samsung\"";
        QTest::newRow("company name first")
            << R"({"company_name": "Acme", "brand_name": "Samsung"})"
            << "company_name"
            << "\"Acme\"";
        QTest::newRow("brand name not written") << R"({"brand_name": "Samsung"})"
                                                << "brand_name"
                                                << "<absent>";
        QTest::newRow("description from prod_des") << R"({"prod_des": "Cracked"})"
                                                   << "product_description"
                                                   << "\"Cracked\"";
        QTest::newRow("prod_des not written") << R"({"prod_des": "Cracked"})"
                                              << "prod_des"
                                              << "<absent>";

        // Raw fields keep both value and kind: 0 stays a number and "0" in the next row stays a
        // text. Code that uses such a field has to allow for either.
        QTest::newRow("service id zero kept") << R"({"service_id": 0})"
                                              << "service_id"
                                              << "0";
        QTest::newRow("service id text kept") << R"({"service_id": "0"})"
                                              << "service_id"
                                              << "\"0\"";
        QTest::newRow("service name raw") << R"({"service_name": 7})"
                                          << "service_name"
                                          << "7";
        // Text fields take numbers and store their printed form, in contrast to the raw service
        // name above, where 7 stays a number.
        QTest::newRow("status number as text") << R"({"status": 3})"
                                               << "status"
                                               << "\"3\"";
        // The decimal form survives the change to text: 48250.0 becomes "48250.0" and is not
        // shortened to "48250".
        QTest::newRow("meter reading decimal") << R"({"meter_reading": 48250.0})"
                                               << "meter_reading"
                                               << "\"48250.0\"";
        QTest::newRow("days until reminder") << R"({"days_until_reminder": -4})"
                                             << "days_until_reminder"
                                             << "\"-4\"";
        // A raw field takes nested JSON as well and writes it back unchanged.
        QTest::newRow("insurance expiry raw") << R"({"insurance_expiry_date": {"d": 1}})"
                                              << "insurance_expiry_date"
                                              << R"({"d":1})";

        // A nested record is read only from an object. A list, even one holding a fitting object,
        // or a text gives null without failing, so an empty list sent in place of a missing record
        // does no harm to the rest of the card.
        QTest::newRow("vehicle info list") << R"({"vehicle_info": []})"
                                           << "vehicle_info"
                                           << "null";
        QTest::newRow("vehicle info list of object") << R"({"vehicle_info": [{"id": 1}]})"
                                                     << "vehicle_info"
                                                     << "null";
        QTest::newRow("vehicle info text") << R"({"vehicle_info": "GJ01"})"
                                           << "vehicle_info"
                                           << "null";
        QTest::newRow("profile info list") << R"({"profile_info": [{}]})"
                                           << "profile_info"
                                           << "null";
        QTest::newRow("customer text") << R"({"shopcustomer": "x"})"
                                       << "shopcustomer"
                                       << "null";
        // An empty list is present and not null, so it ends the search for a key: `products` is
        // not looked at, and the list itself is no object, which leaves null. The fallback works
        // only for an absent or null shopproduct.
        QTest::newRow("shop product list not skipped")
            << R"({"shopproduct": [], "products": {"name": "Phone"}})"
            << "shopproduct"
            << "null";
        QTest::newRow("products not written") << R"({"products": {"name": "Phone"}})"
                                              << "products"
                                              << "<absent>";

        // The list rule in three rows: absent gives null, a single object gives null and is not
        // wrapped into a list, and an empty list stays `[]`.
        QTest::newRow("services absent") << R"({})"
                                         << "jobsheet_service"
                                         << "null";
        QTest::newRow("services object") << R"({"jobsheet_service": {"service_id": 1}})"
                                         << "jobsheet_service"
                                         << "null";
        QTest::newRow("services empty") << R"({"jobsheet_service": []})"
                                        << "jobsheet_service"
                                        << "[]";
        QTest::newRow("photos text") << R"({"jobsheet_image": "a.jpg"})"
                                     << "jobsheet_image"
                                     << "null";
        // Neither a text nor a number in place of a list fails the read. The strict rule starts
        // with the elements of a real list.
        QTest::newRow("expiries number") << R"({"upcoming_expiry_status": 3})"
                                         << "upcoming_expiry_status"
                                         << "null";
    }

    void jobCardFields() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        // Only the named key is compared, so a row can leave out the defaults and nulls that the
        // rest of the card is written with.
        QCOMPARE(jobcardtest::writtenValue(QStringLiteral("jobCard"), input, key), written);
    }

    // "products" stands in for a missing or null "shopproduct" and is written as "shopproduct".
    void shopProductFromProducts_data() {
        // Both rows must lead to the same record, since absent and null are treated alike when the
        // next key is tried.
        QTest::addColumn<QString>("input");
        QTest::newRow("shopproduct absent") << R"({"products": {"name": "Phone", "mrp": 999}})";
        QTest::newRow("shopproduct null")
            << R"({"shopproduct": null, "products": {"name": "Phone", "mrp": 999}})";
    }

    void shopProductFromProducts() {
        QFETCH(QString, input);
        const auto card =
            GarageShopCustomerEmployeeReminderJobCardListData::fromJson(object(input));
        // The check must come before the dereference below; a failure leaves the slot here.
        QVERIFY(card.shopproduct.has_value());
        QCOMPARE(card.shopproduct->name, QStringLiteral("Phone"));
        const platform::json::JsonObject written = card.toJson();
        // The lookup goes through "shopproduct" although the input had the value under "products".
        // `mrp` keeps its kind, so 999 stays a number without a point.
        QCOMPARE(text(written.at("shopproduct").at("mrp")), QStringLiteral("999"));
    }

    // Keys the app does not know are ignored; a record made only of them reads as all null,
    // apart from the defaults of the totals, and writes every key of the table with null.
    void unknownKeysAreIgnored() {
        // Two of these keys differ from known ones only in case, and jobsheet_services only by its
        // last letter. Keys are matched exactly, so neither id nor status nor the service list is
        // filled.
        const auto card = GarageShopCustomerEmployeeReminderJobCardListData::fromJson(
            object(R"({"branch_id": 3, "ID": 7, "Status": "1", "jobsheet_services": [1]})"));
        const platform::json::JsonObject written = card.toJson();
        // The count is fixed here, so a key added to or removed from the table needs this number
        // changed along with the written fixture.
        QCOMPARE(written.size(), std::size_t(79));
        QVERIFY(!written.contains("branch_id"));
        QVERIFY(!written.contains("jobsheet_services"));
        for (const auto& member : written) {
            const std::string_view key = member.key();
            // Only these four keys have a default in fromJson: three decimals that print as 0.0
            // and the integer flag that prints as 0. A new default needs its own branch here, or
            // the null check below fails.
            if (key == "final_total_amount" || key == "round_off_amount" ||
                key == "transportation_amount")
                QCOMPARE(text(member.value()), QStringLiteral("0.0"));
            else if (key == "is_check_round_off")
                QCOMPARE(text(member.value()), QStringLiteral("0"));
            else
                QVERIFY2(member.value().is_null(), member.key().data());
        }
    }

    // A record built in code has every field null, lists included, and writes all 79 keys in
    // the order of the written fixture.
    void recordBuiltInCodeWritesEveryKey() {
        // The defaults belong to fromJson and not to the record, so a record made this way has
        // null even in the four keys that read as 0.0 or 0 when absent. Initialising those members
        // in the class would break the null check in the loop.
        const GarageShopCustomerEmployeeReminderJobCardListData empty{};
        const platform::json::JsonObject written = empty.toJson();
        const platform::json::Json fixture =
            platform::json::parseJson(jobcardtest::dataFile("job_card_list_answer.written.json"));
        // The first card of the written fixture supplies the key names and their order; its values
        // are not used. The reference points into `fixture`, which has to outlive the loop.
        const platform::json::JsonObject& reference =
            fixture.at("data").get_array().at(0).get_object();
        // Equal sizes must be settled first, because the loop moves `expectedKey` once per written
        // member and would otherwise run past the end of a shorter reference.
        QCOMPARE(written.size(), reference.size());
        auto expectedKey = reference.begin();
        for (const auto& member : written) {
            QCOMPARE(
                QString::fromUtf8(member.key().data(), qsizetype(member.key().size())),
                QString::fromUtf8(expectedKey->key().data(), qsizetype(expectedKey->key().size())));
            QVERIFY(member.value().is_null());
            ++expectedKey;
        }

        // Designated initialisers need an aggregate and must follow the order in which the members
        // are declared. Moving id, status or billAmount past one another, or adding a constructor
        // to the record, stops this from compiling.
        const GarageShopCustomerEmployeeReminderJobCardListData built{
            .id = 9, .status = QStringLiteral("1"), .billAmount = 250.5};
        QVERIFY(!built.jobsheetService.has_value());
        QCOMPARE(text(built.toJson().at("bill_amount")), QStringLiteral("250.5"));
    }

    // A value of the wrong kind in a strict field, or a list element that is no object,
    // fails the read of the whole answer with the path of the value.
    void failuresCarryKeyPath_data() {
        // A path joins keys with dots and puts list positions, counted from 0, in brackets. It
        // starts at the answer itself with no leading name, so the first card is data[0].
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");

        QTest::newRow("job card not object") << R"({"data": [1]})"
                                             << "data[0]";
        // Null is no object either, so a null element fails and is not skipped. The empty object
        // before it reads well, which puts the failure at position 1.
        QTest::newRow("second job card null") << R"({"data": [{}, null]})"
                                              << "data[1]";
        // Card 0 and the first complaint are fine, since `false` is a real boolean. The 1 in the
        // second complaint of card 1 is not converted, which gives position 1 at both levels of
        // the path.
        QTest::newRow("complaint flag integer")
            << R"({"data": [{}, {"jobsheet_complaint": [{"is_disabled": false}, {"is_disabled": 1}]}]})"
            << "data[1].jobsheet_complaint[1].is_disabled";
        QTest::newRow("complaint flag text")
            << R"({"data": [{"jobsheet_complaint": [{"is_disabled": "0"}]}]})"
            << "data[0].jobsheet_complaint[0].is_disabled";
        QTest::newRow("service commission flag")
            << R"({"data": [{"jobsheet_service": [{"employee_commission": [{"is_check_disabled": "true"}]}]}]})"
            << "data[0].jobsheet_service[0].employee_commission[0].is_check_disabled";
        // The same element rule holds one list deeper: `{}` passes at position 0 and the number 3
        // fails at position 1.
        QTest::newRow("part commission element")
            << R"({"data": [{"jobsheet_product": [{"employee_commission": [{}, 3]}]}]})"
            << "data[0].jobsheet_product[0].employee_commission[1]";
        QTest::newRow("part commission flag")
            << R"({"data": [{"jobsheet_product": [{"employee_commission": [{"is_check_disabled": 0}]}]}]})"
            << "data[0].jobsheet_product[0].employee_commission[0].is_check_disabled";
        QTest::newRow("service element") << R"({"data": [{"jobsheet_service": ["x"]}]})"
                                         << "data[0].jobsheet_service[0]";
        QTest::newRow("garment element") << R"({"data": [{"jobsheet_garment": [5]}]})"
                                         << "data[0].jobsheet_garment[0]";
        // An empty list inside the list is no object, so it fails, although an empty list in place
        // of a nested record reads as null.
        QTest::newRow("photo element") << R"({"data": [{"jobsheet_image": [[]]}]})"
                                       << "data[0].jobsheet_image[0]";
        QTest::newRow("advance payment element")
            << R"({"data": [{"jobsheet_advance_payments": [null]}]})"
            << "data[0].jobsheet_advance_payments[0]";
        QTest::newRow("received payment element")
            << R"({"data": [{"jobsheet_received_payments": [{}, "500"]}]})"
            << "data[0].jobsheet_received_payments[1]";
        QTest::newRow("discount payment element")
            << R"({"data": [{"jobsheet_discount_payments": [true]}]})"
            << "data[0].jobsheet_discount_payments[0]";
        QTest::newRow("assigned employee element") << R"({"data": [{"assigneemployee": ["Ravi"]}]})"
                                                   << "data[0].assigneemployee[0]";
        QTest::newRow("expiry element") << R"({"data": [{"upcoming_expiry_status": [1.5]}]})"
                                        << "data[0].upcoming_expiry_status[0]";
        // Records that are not in a list add only their key to the path, without brackets, as with
        // shopcustomer here.
        QTest::newRow("customer picture element")
            << R"({"data": [{"shopcustomer": {"user_images": [1]}}]})"
            << "data[0].shopcustomer.user_images[0]";
        QTest::newRow("business picture element")
            << R"({"data": [{"profile_info": {"images": ["a.jpg"]}}]})"
            << "data[0].profile_info.images[0]";
        QTest::newRow("partner element") << R"({"data": [{"profile_info": {"partners": [7]}}]})"
                                         << "data[0].profile_info.partners[0]";
        QTest::newRow("product image element")
            << R"({"data": [{"shopproduct": {"product_image": ["a.png"]}}]})"
            << "data[0].shopproduct.product_image[0]";
        // The path names the key the value really came from, so it says `products` even though the
        // value belongs to the shopproduct member. Whoever looks for it in the received JSON finds
        // it there.
        QTest::newRow("specification element read from products")
            << R"({"data": [{"products": {"product_specification": [{}, 2]}}]})"
            << "data[0].products.product_specification[1]";
    }

    void failuresCarryKeyPath() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        // The whole answer is read for each row, so the path must be built up through every level
        // from the root, not only by the record that failed.
        QCOMPARE(jobcardtest::failurePath(QStringLiteral("answer"), input), path);
    }

    void failureMessageNamesPathAndKinds() {
        try {
            (void)GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(
                object(R"({"data": [{"jobsheet_complaint": [{"is_disabled": 1}]}]})"));
            // This line is reached only if fromJson returns. Then the test has to fail by itself,
            // as the comparison in the handler would not run.
            QFAIL("the read did not fail");
        } catch (const platform::json::ModelTypeError& error) {
            // The message consists of the error name, the path, the expected kind and the kind
            // that arrived. Since 1 is called an integer, the kinds separate whole numbers from
            // other values, and a change of wording has to be made here too.
            QCOMPARE(error.message(),
                     QStringLiteral("ModelTypeError at data[0].jobsheet_complaint[0].is_disabled: "
                                    "expected a boolean, got an integer"));
        }
    }
};

VELKORA_TEST(JobCardListTest)
#include "tst_job_card_list.moc"
