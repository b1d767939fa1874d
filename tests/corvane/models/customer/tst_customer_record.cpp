// The customer record: lookups in the nested profile, flags, bank row, failures, display name
// and the written form.
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::CustomerListData;
using modeltest::compact;
using modeltest::object;
using modeltest::writtenAt;

// Feeds small customer objects to CustomerListData and checks what each field took, what is
// refused and what is written back. The lookup table goes through fromJson() and then toJson() and
// looks at a single key, so it covers reading and writing together; the flag, bank row, failure
// and display name tables look at the result more directly. The remaining tests cover a record
// built in code, the full key order, a second read of the written form and toString(). Most of the
// rules concern which of several keys wins, in the nested "profile_data" or in the record itself.
class CustomerRecordTest final : public QObject {
    Q_OBJECT

private slots:
    // A record is read, then written: the written value under `key` shows what was taken.
    void lookups_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        // This column holds JSON text, so a text value carries its own quotes and a number has
        // none. "<absent>" means that the key is not written at all, which differs from a written
        // null.
        QTest::addColumn<QString>("written");

        // Null in the profile counts as missing, so the record's own "Surat" is used.
        QTest::newRow("profile null value falls back to own key")
            << R"({"city": "Surat", "profile_data": {"city": null}})"
            << "city"
            << R"("Surat")";
        // Empty text in the profile is a value and hides the record's own city.
        QTest::newRow("profile empty text wins")
            << R"({"city": "Surat", "profile_data": {"city": ""}})"
            << "city"
            << R"("")";
        QTest::newRow("profile null reads own keys") << R"({"city": "Surat", "profile_data": null})"
                                                     << "city"
                                                     << R"("Surat")";
        // The fallback is decided for each key by itself: a profile that has a city does not stop
        // "state" from being read from the record.
        QTest::newRow("profile without the key")
            << R"({"state": "Gujarat", "profile_data": {"city": "Vadodara"}})"
            << "state"
            << R"("Gujarat")";
        // This field keeps the JSON value as it came, so 380013 stays a number without quotes.
        // Fields such as opening_balance below turn numbers into text.
        QTest::newRow("raw number kept") << R"({"profile_data": {"pin_code": 380013}})"
                                         << "pin_code"
                                         << "380013";
        QTest::newRow("raw object kept") << R"({"location": {"lat": 23.5, "lng": 72}})"
                                         << "location"
                                         << R"({"lat":23.5,"lng":72})";
        // The profile wins even though its value is of another kind: the number 1250.5 becomes
        // "1250.5" and replaces "10".
        QTest::newRow("profile number as text")
            << R"({"opening_balance": "10", "profile_data": {"opening_balance": 1250.5}})"
            << "opening_balance"
            << R"("1250.5")";
        QTest::newRow("profile company name")
            << R"({"company_name": "Old", "profile_data": {"company_name": "New"}})"
            << "company_name"
            << R"("New")";
        QTest::newRow("company name of record only") << R"({"company_name": "Own"})"
                                                     << "company_name"
                                                     << R"("Own")";
        QTest::newRow("mobile without phoneno") << R"({"mobile": 12345})"
                                                << "phoneno"
                                                << R"("12345")";
        // When both keys are present, "phoneno" wins. Only a missing or null one, as in the rows
        // around this, lets "mobile" in, and the value is written under "phoneno" in each case.
        QTest::newRow("phoneno before mobile") << R"({"phoneno": "98", "mobile": "99"})"
                                               << "phoneno"
                                               << R"("98")";
        QTest::newRow("null phoneno falls to mobile") << R"({"phoneno": null, "mobile": "99"})"
                                                      << "phoneno"
                                                      << R"("99")";
        QTest::newRow("name without username") << R"({"name": "Asha"})"
                                               << "username"
                                               << R"("Asha")";
        // The profile is asked before the record, even when the spelling differs. Inside the
        // profile "TDS" comes before "tds", but in the record itself "tds" comes before "TDS", so
        // the two orders must not be merged into one.
        QTest::newRow("profile tds over own TDS") << R"({"TDS": "5", "profile_data": {"tds": "2"}})"
                                                  << "tds"
                                                  << R"("2")";
        QTest::newRow("profile TDS over profile tds")
            << R"({"profile_data": {"TDS": "1", "tds": "2"}})"
            << "tds"
            << R"("1")";
        QTest::newRow("own tds over own TDS") << R"({"TDS": 7, "tds": 3})"
                                              << "tds"
                                              << R"("3")";
        // Zero is a value and not a missing one, so it is written as "0".
        QTest::newRow("own TDS alone") << R"({"TDS": 0})"
                                       << "tds"
                                       << R"("0")";
        // For these alternative keys the record comes before the profile, the reverse of most
        // lookups: its "gstin" beats both keys in the profile. Among the record's own keys
        // "gst_no" comes before "gstin", and the profile's pair follows in the same order.
        QTest::newRow("gstin of record")
            << R"({"gstin": "G1", "profile_data": {"gst_no": "P1", "gstin": "P2"}})"
            << "gst_number"
            << R"("G1")";
        QTest::newRow("own gst_no over own gstin") << R"({"gst_no": "A", "gstin": "B"})"
                                                   << "gst_number"
                                                   << R"("A")";
        QTest::newRow("profile gst_no when nothing else")
            << R"({"profile_data": {"gst_no": "P1", "gstin": "P2"}})"
            << "gst_number"
            << R"("P1")";
        QTest::newRow("profile gstin last") << R"({"profile_data": {"gstin": "P2"}})"
                                            << "gst_number"
                                            << R"("P2")";
        // The main key is the exception to that order: "gst_number" in the profile beats
        // "gst_number" in the record.
        QTest::newRow("profile gst_number first")
            << R"({"gst_number": "O", "profile_data": {"gst_number": "P"}})"
            << "gst_number"
            << R"("P")";
        // "pan_no" is also taken from the record first, so "O" wins over the profile's "P", and it
        // is written under "pan_number".
        QTest::newRow("own pan_no before profile pan_no")
            << R"({"pan_no": "O", "profile_data": {"pan_no": "P"}})"
            << "pan_number"
            << R"("O")";
        QTest::newRow("profile pan_no alone") << R"({"profile_data": {"pan_no": "P"}})"
                                              << "pan_number"
                                              << R"("P")";
        // The number has twelve digits, more than 32 bits can hold, and must reach the text
        // without rounding or an exponent.
        QTest::newRow("own aadhar_no") << R"({"aadhar_no": 123412341234})"
                                       << "aadhar_number"
                                       << R"("123412341234")";
        // The profile's "tag_name" beats the record's "tags_name", so the place counts for more
        // than the spelling.
        QTest::newRow("profile tag_name over own tags_name")
            << R"({"tags_name": "own", "profile_data": {"tag_name": "prof"}})"
            << "tags_name"
            << R"("prof")";
        // The value is kept as it came, so the number 4 is written without quotes.
        QTest::newRow("own tag_name") << R"({"tag_name": 4})"
                                      << "tags_name"
                                      << "4";
        QTest::newRow("group name from profile")
            << R"({"profile_data": {"group_name": "Sundry Debtors"}})"
            << "group_name"
            << R"("Sundry Debtors")";
        // A decimal keeps its fraction when it becomes text, so 150.0 gives "150.0" and not "150".
        // Whole-number fields differ: vehicle_id 9.0 is written as 9 in the vehicle row below.
        QTest::newRow("any-as-text of a decimal") << R"({"credit_limit": 150.0})"
                                                  << "credit_limit"
                                                  << R"("150.0")";
        // An empty list is written as [] and an absent one as null, so a reader of the written
        // form can still tell them apart.
        QTest::newRow("vehicle list empty") << R"({"vehicle_list": []})"
                                            << "vehicle_list"
                                            << "[]";
        QTest::newRow("vehicle list absent") << R"({})"
                                             << "vehicle_list"
                                             << "null";
        // A row is written with all five of its keys, and those without a value become null. The
        // id stays a number while the variant 6 becomes text.
        QTest::newRow("vehicle row")
            << R"({"vehicle_list": [{"vehicle_id": 9.0, "vehicle_variant": 6}]})"
            << "vehicle_list"
            << R"([{"vehicle_id":9,"vehicle_number":null,"vehicle_name":null,"company_brand":null,"vehicle_variant":"6"}])";
        // "company_name" and "product_description" are alternative keys on reading; the values are
        // written only under "brand_manufacturer" and "prod_des".
        QTest::newRow("product alternative keys")
            << R"({"product_list": [{"product_id": 5, "company_name": "Castrol", "product_description": "5W-30"}]})"
            << "product_list"
            << R"([{"product_id":5,"name":null,"brand_manufacturer":"Castrol","sku_item_code_barcode":null,"prod_des":"5W-30"}])";
        // The elements are not checked for kind: a number, a text and an object pass through
        // unchanged and in order. Only the outer value has to be a list.
        QTest::newRow("purchase amc kept") << R"({"purchase_amc": [1, "a", {"x": 2.5}]})"
                                           << "purchase_amc"
                                           << R"([1,"a",{"x":2.5}])";
        // The value is read into the record but has no place in the written form. The same holds
        // for the tax type below, and secondReadKeepsValues relies on it.
        QTest::newRow("account created by not written") << R"({"account_created_by": "admin"})"
                                                        << "account_created_by"
                                                        << "<absent>";
        QTest::newRow("tax type not written") << R"({"profile_data": {"tax_type": "GST"}})"
                                              << "tax_type"
                                              << "<absent>";
    }
    void lookups() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(writtenAt(CustomerListData::fromJson(object(input)).toJson(), key), written);
    }

    void flags_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << R"({"has_sale": true})" << true;
        QTest::newRow("text true") << R"({"has_sale": "true"})" << true;
        // The text has to match "true" exactly, so a change of case already makes it false.
        QTest::newRow("upper case") << R"({"has_sale": "TRUE"})" << false;
        // Numbers and other texts give false without an error. Only the JSON value true and the
        // text "true" switch a flag on.
        QTest::newRow("number 1") << R"({"has_sale": 1})" << false;
        QTest::newRow("text 1") << R"({"has_sale": "1"})" << false;
        QTest::newRow("yes") << R"({"has_sale": "yes"})" << false;
        QTest::newRow("false") << R"({"has_sale": false})" << false;
        QTest::newRow("null") << R"({"has_sale": null})" << false;
        QTest::newRow("absent") << R"({})" << false;
    }
    void flags() {
        QFETCH(QString, input);
        QFETCH(bool, expected);
        const CustomerListData record = CustomerListData::fromJson(object(input));
        // The flag must be set to false, not left unset: reading fills it even when the key is
        // absent.
        QCOMPARE(record.hasSale, std::optional<bool>(expected));
        // Every other flag of the record falls back to false too.
        QCOMPARE(record.hasGstAccount, std::optional<bool>(false));
        QCOMPARE(record.isDeletable, std::optional<bool>(false));
    }

    void bankRow_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("bankName");
        QTest::newRow("object") << R"({"user_bank_detail": {"bank_name": "SBI"}})"
                                << "SBI";
        // Only the first row of a list is kept; the others are dropped without an error.
        QTest::newRow("first of a list")
            << R"({"user_bank_detail": [{"bank_name": "SBI"}, {"bank_name": "HDFC"}]})"
            << "SBI";
        QTest::newRow("empty list") << R"({"user_bank_detail": []})"
                                    << "<none>";
        // A plain text or number gives no bank row and no error. A list whose first element is a
        // text is refused instead, as the failure table shows.
        QTest::newRow("text") << R"({"user_bank_detail": "SBI"})"
                              << "<none>";
        QTest::newRow("number") << R"({"user_bank_detail": 5})"
                                << "<none>";
        QTest::newRow("null") << R"({"user_bank_detail": null})"
                              << "<none>";
        QTest::newRow("absent") << R"({})"
                                << "<none>";
    }
    void bankRow() {
        QFETCH(QString, input);
        QFETCH(QString, bankName);
        const CustomerListData record = CustomerListData::fromJson(object(input));
        QCOMPARE(record.userBankDetail ? record.userBankDetail->bankName.value_or("?") : "<none>",
                 bankName);
        const QString written = writtenAt(record.toJson(), "user_bank_detail");
        // Null is written exactly when no row was read; a list that had rows is written as a value
        // too.
        QCOMPARE(written == "null", bankName == "<none>");
    }

    void readFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("profile list") << R"({"profile_data": []})"
                                      << "profile_data";
        QTest::newRow("profile text") << R"({"profile_data": "x"})"
                                      << "profile_data";
        // The id is wrong as well, but the profile is checked first and so gives the path.
        QTest::newRow("profile checked before id") << R"({"id": "12", "profile_data": 3})"
                                                   << "profile_data";
        QTest::newRow("id text") << R"({"id": "12"})"
                                 << "id";
        QTest::newRow("vehicle list object") << R"({"vehicle_list": {}})"
                                             << "vehicle_list";
        QTest::newRow("vehicle element text") << R"({"vehicle_list": ["GJ01"]})"
                                              << "vehicle_list[0]";
        // The empty first element reads without error, so the failure lies in the second, at index
        // 1.
        QTest::newRow("vehicle id text") << R"({"vehicle_list": [{}, {"vehicle_id": "9"}]})"
                                         << "vehicle_list[1].vehicle_id";
        QTest::newRow("product id text") << R"({"product_list": [{"product_id": "x"}]})"
                                         << "product_list[0].product_id";
        QTest::newRow("purchase amc object") << R"({"purchase_amc": {}})"
                                             << "purchase_amc";
        // The path has an index only when the value was a list. A wrong field in a lone object
        // gives "user_bank_detail.id", as the next row shows.
        QTest::newRow("bank list of text") << R"({"user_bank_detail": ["x"]})"
                                           << "user_bank_detail[0]";
        QTest::newRow("bank row id text") << R"({"user_bank_detail": {"id": "7"}})"
                                          << "user_bank_detail.id";
        // This flag of the bank row refuses the text "1", while the record's own has_sale reads
        // the same text as false.
        QTest::newRow("bank list row flag text")
            << R"({"user_bank_detail": [{"use_for_bank": "1"}]})"
            << "user_bank_detail[0].use_for_bank";
    }
    void readFailures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<CustomerListData>(input), path);
    }

    void displayName_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("company") << R"({"company_name": "Patel Motors", "username": "Ramesh"})"
                                 << "Patel Motors";
        // "Unnamed Customer" is treated like an empty name, so the next candidate is used. The
        // candidates come in this order: company name, username, bank name, account id, and last
        // the fixed text "Unnamed Account".
        QTest::newRow("unnamed company gives username")
            << R"({"company_name": "Unnamed Customer", "username": "Ramesh"})"
            << "Ramesh";
        QTest::newRow("empty company gives username")
            << R"({"company_name": "", "username": "Ramesh"})"
            << "Ramesh";
        // The name is not trimmed: a single space is not empty and is shown as it is.
        QTest::newRow("blank company kept") << R"({"company_name": " ", "username": "Ramesh"})"
                                            << " ";
        // Only the exact spelling "Unnamed Customer" is skipped, so the lower-case form is shown
        // as a real name.
        QTest::newRow("comparison is case-sensitive") << R"({"company_name": "unnamed customer"})"
                                                      << "unnamed customer";
        // The same text is skipped when it is the username, and the bank name then comes before
        // the id 4.
        QTest::newRow("bank name")
            << R"({"username": "Unnamed Customer", "bank_name": "HDFC Bank", "id": 4})"
            << "HDFC Bank";
        QTest::newRow("account id") << R"({"company_name": "", "username": "", "id": 12})"
                                    << "Account 12";
        QTest::newRow("empty bank name gives id") << R"({"bank_name": "", "id": 12})"
                                                  << "Account 12";
        // An id of 0 counts as no id, so the result is not "Account 0".
        QTest::newRow("id 0") << R"({"id": 0})"
                              << "Unnamed Account";
        QTest::newRow("no id") << R"({})"
                               << "Unnamed Account";
        // The name is built from the company the record ended up with, after the profile has
        // replaced "Old".
        QTest::newRow("company from profile")
            << R"({"company_name": "Old", "profile_data": {"company_name": "New"}})"
            << "New";
    }
    void displayName() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(CustomerListData::fromJson(object(input)).displayName(), expected);
    }

    void builtInCodeKeepsNulls() {
        // Designated initializers must follow the order in which the members are declared; the
        // members not named here keep their defaults.
        const CustomerListData record{.id = 5, .username = QStringLiteral("Asha")};
        // On an optional, ! asks whether a value is present, not whether it is false. A record
        // built in code leaves its flags unset, whereas fromJson() would set them to false.
        QVERIFY(!record.hasJobsheet && !record.isDeletable);
        QVERIFY(!record.vehicleList && !record.productList && !record.purchaseAmc);
        const platform::json::JsonObject written = record.toJson();
        // All 69 keys are written even though only two fields have values. A key added to the
        // written form changes this count and also the list in writtenKeyOrder.
        QCOMPARE(written.size(), std::size_t(69));
        QCOMPARE(writtenAt(written, "has_jobsheet"), QStringLiteral("null"));
        QCOMPARE(writtenAt(written, "vehicle_list"), QStringLiteral("null"));
        QCOMPARE(writtenAt(written, "user_bank_detail"), QStringLiteral("null"));
        // With no company name set, the username is the next candidate.
        QCOMPARE(record.displayName(), QStringLiteral("Asha"));
    }

    void writtenKeyOrder() {
        // Even an empty object gives the full list of keys. The comparison is on one joined text,
        // so moving a key fails just as adding or removing one does.
        QCOMPARE(
            modeltest::keysOf(CustomerListData::fromJson(object("{}")).toJson()),
            QStringLiteral(
                "id,phoneno,username,company_name,countryCode,email,add_by,add_update_check,"
                "vehicle_list,product_list,city,state,country,address,location,anniversary_date,"
                "birthday_date,time_ago,inquery,follow_up,business_countrycode,business_phoneno,"
                "business_countrycode2,business_phoneno2,business_countrycode3,business_phoneno3,"
                "flat_house_number,building_society_name,wing,area,latitude,longitude,pin_code,"
                "customer_grade_id,tag_id,tags_name,customer_grade_name,group_name_id,group_name,"
                "tds,registration_type_id,registration_type_name,opening_balance,credit_limit,"
                "credit_days,ac_entry_type,bank_name,ifsc_code,branch_name,bank_account_number,"
                "pan_number,aadhar_number,gst_number,has_jobsheet,has_cash_bank,has_purchase,"
                "has_sale,has_journal,has_credit_note,has_credit_expense,has_debit_note,"
                "has_debit_expense,has_gst_expense,has_gst_account,is_deletable,category_id,"
                "category_name,user_bank_detail,purchase_amc"));
    }

    // Read, written and read again: only the unwritten members are lost, and the alternative
    // keys collapse onto the written key.
    void secondReadKeepsValues() {
        // The input uses alternative keys, a flag as text, values in the profile and a bank list,
        // so that each of them has to change its shape on the way out.
        const CustomerListData first = CustomerListData::fromJson(object(
            R"({"id": 3, "mobile": "98", "name": "Asha", "account_created_by": "admin",
                "tax_type": "GST", "gstin": "G", "TDS": 1, "has_sale": "true",
                "profile_data": {"city": "Surat", "tag_name": "VIP"},
                "user_bank_detail": [{"bank_name": "SBI"}], "purchase_amc": [1]})"));
        // These two checks show that the first read did take the values, so their absence after
        // the second read comes from writing.
        QCOMPARE(first.accountCreatedBy, std::optional<QString>("admin"));
        QCOMPARE(first.taxType, std::optional<QString>("GST"));
        const CustomerListData second = CustomerListData::fromJson(first.toJson());
        QVERIFY(!second.accountCreatedBy);
        QVERIFY(!second.taxType);
        // The second write must give the same text, because the first one already settled each
        // value. The bank list became a single object, the flag became true, and the city from the
        // profile moved to the record's own key.
        QCOMPARE(compact(second.toJson()), compact(first.toJson()));
        QCOMPARE(second.phoneno, std::optional<QString>("98"));
        QCOMPARE(second.gstNumber, std::optional<QString>("G"));
        // "TDS": 1 was written as the text "1" under "tds" and is now read from there.
        QCOMPARE(second.tds, std::optional<QString>("1"));
    }

    void textForms() {
        const CustomerListData record = CustomerListData::fromJson(object(R"({"id": 1})"));
        QCOMPARE(record.toString(), compact(record.toJson()));
        const auto vehicle =
            corvane::CustomerListDataVehicleList::fromJson(object(R"({"vehicle_id": 2})"));
        // The vehicle's text form is its compact JSON with the unset members as null, in the order
        // in which they are written.
        QCOMPARE(vehicle.toString(),
                 QStringLiteral(R"({"vehicle_id":2,"vehicle_number":null,"vehicle_name":null,)"
                                R"("company_brand":null,"vehicle_variant":null})"));
        const auto product = corvane::CustomerListDataProductList::fromJson(object("{}"));
        // The product differs from the record and the vehicle: its text form is a fixed text that
        // shows none of its values, so it cannot be parsed back.
        QCOMPARE(product.toString(), QStringLiteral("Instance of 'CustomerListDataProductList'"));
    }
};

VELKORA_TEST(CustomerRecordTest)
#include "tst_customer_record.moc"
