// The customer and the business of a job card, with their pictures and the business's
// partners.
#include "job_card_test_support.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "support/test_registry.h"

#include <QTest>

using jobcardtest::object;
using jobcardtest::text;

// The records nested in a job card are tested mostly on their own: a `model` column names the
// record to read, so one slot serves the customer, the business, their pictures and the partners.
// One table checks single keys, a second the full written form of an empty record, and the last
// slot reads the customer and the business through a whole card. Customer and business treat keys
// of the same name differently, so a rule shown for one must not be assumed for the other.
class JobCardPartiesTest final : public QObject {
    Q_OBJECT

private slots:
    // Each row is read as the record named in `model`, and `written` is the compact JSON of one
    // key afterwards, quotes included. `<absent>` means that the key is not written, which differs
    // from a written "null".
    void fields_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        // Two customer keys also arrive with a trailing space.
        QTest::newRow("flat number from spaced key") << "customer"
                                                     << R"({"flat_house_number ": "B-402"})"
                                                     << "flat_house_number"
                                                     << "\"B-402\"";
        // The key looked up here ends in a space as well. The space is part of the key, so
        // trimming it in this row would test the regular key instead.
        QTest::newRow("spaced flat key not written") << "customer"
                                                     << R"({"flat_house_number ": "B-402"})"
                                                     << "flat_house_number "
                                                     << "<absent>";
        // When both spellings arrive, the one without the space wins, so the result is "14" and
        // not "B-402".
        QTest::newRow("flat number first key wins")
            << "customer"
            << R"({"flat_house_number": "14", "flat_house_number ": "B-402"})"
            << "flat_house_number"
            << "\"14\"";
        // A null under the regular key does not end the search. The spaced key is read next, and
        // its number 402 is turned into text like any other value of this field.
        QTest::newRow("flat number null falls back")
            << "customer"
            << R"({"flat_house_number": null, "flat_house_number ": 402})"
            << "flat_house_number"
            << "\"402\"";
        QTest::newRow("society from spaced key") << "customer"
                                                 << R"({"building_society_name ": "Green Park"})"
                                                 << "building_society_name"
                                                 << "\"Green Park\"";
        QTest::newRow("spaced society key not written")
            << "customer"
            << R"({"building_society_name ": "Green Park"})"
            << "building_society_name "
            << "<absent>";

        // The city of a customer is raw, so 12 stays a number. The same key in a business is text,
        // as a later row shows, and the two fields cannot share one reading rule.
        QTest::newRow("customer city number kept") << "customer"
                                                   << R"({"city": 12})"
                                                   << "city"
                                                   << "12";
        // The address may even be an object and is written back as it came, so code that shows it
        // cannot count on a text.
        QTest::newRow("customer address object kept") << "customer"
                                                      << R"({"address": {"line": "B-402"}})"
                                                      << "address"
                                                      << R"({"line":"B-402"})";
        QTest::newRow("customer gender raw") << "customer"
                                             << R"({"gender": 1})"
                                             << "gender"
                                             << "1";
        QTest::newRow("customer birthday raw") << "customer"
                                               << R"({"birthday_date": "1988-03-21"})"
                                               << "birthday_date"
                                               << "\"1988-03-21\"";
        // The phone number is larger than a 32-bit integer can hold (2147483647), so it has to be
        // printed from a wider type, with all its digits and without an exponent.
        QTest::newRow("customer phone number as text") << "customer"
                                                       << R"({"phoneno": 9712345678})"
                                                       << "phoneno"
                                                       << "\"9712345678\"";
        QTest::newRow("customer added by number") << "customer"
                                                  << R"({"add_by": 57})"
                                                  << "add_by"
                                                  << "\"57\"";
        // A single object is not taken as a list of one picture. It gives null, the same result as
        // an absent key, and the rest of the customer is still read.
        QTest::newRow("customer pictures object") << "customer"
                                                  << R"({"user_images": {"id": 1}})"
                                                  << "user_images"
                                                  << "null";
        QTest::newRow("customer pictures absent") << "customer"
                                                  << R"({})"
                                                  << "user_images"
                                                  << "null";
        // Each picture is read and written as a record of its own: the text "9" becomes the id 9,
        // the number 1 becomes the status "1", the missing image_url is added as null, and the
        // keys take the order of the record, not that of the input.
        QTest::newRow("customer picture") << "customer"
                                          << R"({"user_images": [{"status": 1, "id": "9"}]})"
                                          << "user_images"
                                          << R"([{"id":9,"image_url":null,"status":"1"}])";

        QTest::newRow("business city number as text") << "business"
                                                      << R"({"city": 12})"
                                                      << "city"
                                                      << "\"12\"";
        // The phone numbers of a business are raw, so a number stays a number and a text keeps its
        // inner space, as the next row shows. Customer and partner phone numbers are turned into
        // text instead.
        QTest::newRow("business phone number kept") << "business"
                                                    << R"({"business_phoneno": 9824012345})"
                                                    << "business_phoneno"
                                                    << "9824012345";
        QTest::newRow("business phone text kept") << "business"
                                                  << R"({"business_phoneno3": "98250 98250"})"
                                                  << "business_phoneno3"
                                                  << "\"98250 98250\"";
        QTest::newRow("business address raw") << "business"
                                              << R"({"address": 12})"
                                              << "address"
                                              << "12";
        // A raw `false` is a value and is kept; only a missing or null key leaves the field
        // without one.
        QTest::newRow("business email raw") << "business"
                                            << R"({"business_email": false})"
                                            << "business_email"
                                            << "false";
        // The country code is text although the phone number beside it is raw, so 91 gains quotes
        // here.
        QTest::newRow("business country code number") << "business"
                                                      << R"({"business_countrycode3": 91})"
                                                      << "business_countrycode3"
                                                      << "\"91\"";
        // The category id is an integer field, so the text "1" is read as a number and loses its
        // quotes.
        QTest::newRow("business category text") << "business"
                                                << R"({"category_id": "1"})"
                                                << "category_id"
                                                << "1";
        // A text in place of the partner list gives null, whereas an empty list, as in the next
        // row, stays `[]`.
        QTest::newRow("business partners text") << "business"
                                                << R"({"partners": "none"})"
                                                << "partners"
                                                << "null";
        QTest::newRow("business photos empty") << "business"
                                               << R"({"images": []})"
                                               << "images"
                                               << "[]";

        // Zero is a real status and becomes "0"; it is not treated as missing.
        QTest::newRow("business picture status") << "businessPicture"
                                                 << R"({"status": 0})"
                                                 << "status"
                                                 << "\"0\"";
        QTest::newRow("partner phone number") << "partner"
                                              << R"({"phoneno": 9898012345})"
                                              << "phoneno"
                                              << "\"9898012345\"";
        // Customer and partner spell this key in camel case, while the business uses
        // business_countrycode, so the spelling cannot be carried over from one record to another.
        QTest::newRow("partner country code") << "partner"
                                              << R"({"countryCode": "+91"})"
                                              << "countryCode"
                                              << "\"+91\"";
    }

    void fields() {
        QFETCH(QString, model);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        // One comparison serves all the records, so a row for a further record needs only its
        // model name and no new slot.
        QCOMPARE(jobcardtest::writtenValue(model, input, key), written);
    }

    // The expected texts list the keys in the order in which toJson writes them. Adding, removing
    // or moving a key in a record means changing its row here.
    void writtenForm_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("written");

        // The customer is written with 19 keys, and an id is not among them. The flat and society
        // keys appear once each, in the spelling without the trailing space.
        QTest::newRow("customer")
            << "customer"
            << R"({"username":null,"countryCode":null,"phoneno":null,"email":null,"gender":null,"add_by":null,"address":null,"location":null,"city":null,"state":null,"country":null,"anniversary_date":null,"birthday_date":null,"flat_house_number":null,"building_society_name":null,"wing":null,"area":null,"company_name":null,"user_images":null})";
        // The business is written with 18 keys. The three phone numbers each follow their country
        // code, the first pair without a number in its key.
        QTest::newRow("business")
            << "business"
            << R"({"id":null,"business_name":null,"business_countrycode":null,"business_phoneno":null,"business_countrycode2":null,"business_phoneno2":null,"business_countrycode3":null,"business_phoneno3":null,"business_email":null,"location":null,"address":null,"city":null,"state":null,"country":null,"category_id":null,"category_name":null,"images":null,"partners":null})";
        QTest::newRow("customer picture") << "customerPicture"
                                          << R"({"id":null,"image_url":null,"status":null})";
        // Both kinds of picture have the same three keys in the same order but are separate
        // models, so each has its own row.
        QTest::newRow("business picture") << "businessPicture"
                                          << R"({"id":null,"image_url":null,"status":null})";
        QTest::newRow("partner")
            << "partner"
            << R"({"id":null,"username":null,"countryCode":null,"phoneno":null,"email":null})";
    }

    void writtenForm() {
        QFETCH(QString, model);
        QFETCH(QString, written);
        // Reading an empty object shows that these records have no defaults: everything comes out
        // as null, lists included, unlike the totals of the job card itself.
        QCOMPARE(jobcardtest::readAndPrint(model, object(QStringLiteral("{}"))), written);
    }

    // The job sheet fills its customer fields from these members, and the customer app shows
    // the business's third number and its partners.
    void membersUsedByName() {
        using Data = corvane::GarageShopCustomerEmployeeReminderJobCardListData;
        // The card is read whole, so this also covers the way from the two keys of the card to its
        // shopcustomer and profileInfo members. The members are dereferenced without a check,
        // which relies on both being objects in this input.
        auto card = Data::fromJson(object(R"({
            "shopcustomer": {"wing": "B", "area": "Satellite", "company_name": "Desai & Sons",
                             "anniversary_date": "2012-12-12", "location": 5},
            "profile_info": {"business_countrycode3": "+91", "business_phoneno3": 9825098250,
                             "partners": [{"countryCode": "+91", "phoneno": "98", "email": "m@x.in"}]}})"));
        QCOMPARE(card.shopcustomer->wing, QStringLiteral("B"));
        QCOMPARE(card.shopcustomer->area, QStringLiteral("Satellite"));
        QCOMPARE(card.shopcustomer->companyName, QStringLiteral("Desai & Sons"));
        // The anniversary date and the location are raw, so they are compared in printed form: the
        // date with its quotes, the number 5 bare. The text members above are compared directly.
        QCOMPARE(text(*card.shopcustomer->anniversaryDate), QStringLiteral("\"2012-12-12\""));
        QCOMPARE(text(*card.shopcustomer->location), QStringLiteral("5"));
        // The key was not in the input, so the member holds no value, which is not the same as an
        // empty text.
        QVERIFY(!card.shopcustomer->addBy.has_value());
        QCOMPARE(card.profileInfo->businessCountrycode3, QStringLiteral("+91"));
        // The number was sent without quotes and prints without them, while the country code one
        // line above is a plain text member.
        QCOMPARE(text(*card.profileInfo->businessPhoneno3), QStringLiteral("9825098250"));
        QCOMPARE(card.profileInfo->partners->at(0).email, QStringLiteral("m@x.in"));
    }
};

VELKORA_TEST(JobCardPartiesTest)
#include "tst_job_card_parties.moc"
