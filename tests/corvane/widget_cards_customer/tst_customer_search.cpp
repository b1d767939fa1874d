/*
 * Checks how CustomerSelectionController looks up a customer by phone number and fills its form,
 * against a fake server and a clock the tests move by hand. A number goes in through the fixture
 * or straight into searchCustomerByPhone(), advancing the clock by 500 ms lets the request out,
 * and the test then compares the controller's fields, flags and logged lines. Answers that must
 * arrive late or out of order are queued as held back and released at a chosen moment. The
 * table-driven fill test turns one part of the form into a single string with observe(), so a row
 * needs only a name and an expected text.
 */
#include "support/test_registry.h"

#include "customer_selection_fixture.h"

#include "support/log_capture.h"

#include <QTest>

using corvane::CustomerSelectionController;
using custseltest::answerWith;
using custseltest::customers;
using custseltest::Fixture;
using custseltest::kCustomerList;
using custseltest::record;
using custseltest::WithUi;
using testsupport::FakeAnswer;

namespace {

QString yes(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// One part of the form after a fill, as text, by the name a table row gives.
QString observe(const CustomerSelectionController& c, const QString& what) {
    // The order here is the order of the expected string in the "texts" row: thirteen text fields,
    // then the separate city, state and country values. Those three appear twice because the
    // controller keeps them both as field text and as values, and a fill has to set both.
    if (what == QLatin1String("texts"))
        return QStringList{c.ownerName.text(),
                           c.companyNameController.text(),
                           c.email.text(),
                           c.maskedEmailController.text(),
                           c.cityController.text(),
                           c.stateController.text(),
                           c.countryController.text(),
                           c.addressController.text(),
                           c.locationController.text(),
                           c.flatHouseNumberController.text(),
                           c.buildingSocietyNameController.text(),
                           c.wingController.text(),
                           c.areaController.text(),
                           c.city.get(),
                           c.state.get(),
                           c.country.get()}
            .join(QLatin1Char('|'));
    // isAutoFilling comes last and is the one flag expected to be false after a fill; the nine
    // before it should be true for a complete record.
    if (what == QLatin1String("flags"))
        return QStringList{yes(c.mobileSuccess.get()),      yes(c.ownerNameSuccess.get()),
                           yes(c.companyNameSuccess.get()), yes(c.emailSuccess.get()),
                           yes(c.citySuccess.get()),        yes(c.gstSuccess.get()),
                           yes(c.panSuccess.get()),         yes(c.aadhaarSuccess.get()),
                           yes(c.validationActive.get()),   yes(c.isAutoFilling.get())}
            .join(QLatin1Char('|'));
    if (what == QLatin1String("records"))
        return QStringList{c.recordMobile.get(), c.recordOwnerName.get(), c.recordPan.get(),
                           c.recordGst.get(),    c.recordPincode.get(),   c.recordCity.get()}
            .join(QLatin1Char('|'));
    if (what == QLatin1String("pincode"))
        return c.pincodeController.text() + QLatin1Char('|') + yes(c.pincodeSuccess.get());
    if (what == QLatin1String("tagIds")) {
        QStringList ids;
        for (const qint64 id : c.selectedTagIds.get())
            ids.append(QString::number(id));
        return ids.join(QLatin1Char(','));
    }
    if (what == QLatin1String("tagNames"))
        return c.selectedTagNames.get().join(QLatin1Char('|'));
    // An unset date becomes "none", so a row can tell a cleared date from one that was parsed
    // wrongly. The success flag follows it because the two must change together.
    if (what == QLatin1String("birthDate")) {
        const auto date = c.birthDate.get();
        return (date ? date->toString(Qt::ISODate) : QStringLiteral("none")) + QLatin1Char('|') +
               yes(c.birthDateSuccess.get());
    }
    if (what == QLatin1String("grade"))
        return QString::number(c.customerGradeId.get()) + QLatin1Char('|') +
               c.customerGradeName.get() + QLatin1Char('|') + c.gradeNameController.text() +
               QLatin1Char('|') + yes(c.gradeSuccess.get());
    // Seven pieces: both row visibilities, both field texts, the record's second number with its
    // country code, and the chosen country. A "-" stands for no country chosen, since an empty
    // piece could also be a country with an empty code.
    if (what == QLatin1String("phoneRows"))
        return QStringList{yes(c.mobilephone2Visible.get()),
                           yes(c.mobilephone3Visible.get()),
                           c.mobilephone2.text(),
                           c.mobilephone3.text(),
                           c.recordPhone2.get(),
                           c.recordPhone2CountryCode.get(),
                           c.mobilephone2Country.get() ? c.mobilephone2Country.get()->isoCode
                                                       : QStringLiteral("-")}
            .join(QLatin1Char('|'));
    if (what == QLatin1String("identity"))
        return QStringList{c.panController.text(),     yes(c.panError.get()),
                           c.aadhaarController.text(), yes(c.aadhaarError.get()),
                           yes(c.gstError.get()),      c.gstErrorMessage.get()}
            .join(QLatin1Char('|'));
    // Lists just the fields in error. The add() calls fix the order, so "companyName,pincode" is
    // right whichever of the two the form flagged first; a new field must be added at the place
    // where the rows expect it.
    if (what == QLatin1String("inError")) {
        QStringList fields;
        const auto add = [&fields](const char* name, bool error) {
            if (error)
                fields.append(QString::fromLatin1(name));
        };
        add("ownerName", c.ownerNameError.get());
        add("companyName", c.companyNameError.get());
        add("email", c.emailError.get());
        add("city", c.cityError.get());
        add("state", c.stateError.get());
        add("country", c.countryError.get());
        add("pincode", c.pincodeError.get());
        add("gst", c.gstError.get());
        add("pan", c.panError.get());
        return fields.join(QLatin1Char(','));
    }
    // A misspelled name in a row gives this text instead of an empty one. Otherwise such a row
    // would pass by mistake wherever the expected text is empty, as in "no tag ids".
    return QStringLiteral("unknown: ") + what;
}

} // namespace

// Qt Test runs each private slot as a test, and runs a slot once per row when a slot of the same
// name with _data exists. Every test builds its own Fixture, so no customer, queued answer or
// clock position carries over to the next one.
class CustomerSearchTest : public QObject {
    Q_OBJECT
private slots:
    // Covers the 500 ms wait that restarts with each number typed. The 10 digits come at 0 ms and
    // the 11th at 300 ms, so the first search would be due at 500 ms and the second is due at 800
    // ms.
    void onlyTheLastNumberTypedIsSearched() {
        Fixture f;
        f.env.server.setAnswer(kCustomerList, customers({}));
        f.type(QStringLiteral("9876543210"));
        f.env.clock.advance(300);
        f.type(QStringLiteral("98765432101"));
        // 799 ms after the 10th digit: that search would have started by now.
        f.env.clock.advance(499);
        QVERIFY(!f.c->isSearching.get());
        // The number is noted as searched only once a search gets through, so it must still be
        // unset during the wait.
        QVERIFY(!f.c->lastSearchedPhone);

        f.env.clock.advance(1); // 500 ms after the 11th digit
        QVERIFY(f.env.server.waitForRequestsTo(kCustomerList, 1));
        // The delay runs on the fake clock, but the answer comes through the event loop in real
        // time, hence a real timeout here.
        QVERIFY(QTest::qWaitFor([&f] { return !f.c->isSearching.get(); }, 5000));
        // Moves well past any delay still pending, so that a second search started by mistake
        // would reach the server and show in the count below.
        f.env.clock.advance(2000);
        QCoreApplication::processEvents();

        const auto requests = f.env.server.requestsTo(kCustomerList);
        QCOMPARE(requests.size(), 1);
        const auto body = hometest::bodyOf(requests.first());
        // The controller asks with customer_id "", which the client leaves out as it does
        // every empty value.
        QVERIFY(!body.contains("customer_id"));
        QCOMPARE(body.size(), std::size_t(2));
        QCOMPARE(body.at("search"), boost::json::value("98765432101"));
        QCOMPARE(body.at("page"), boost::json::value(1));
        QVERIFY(f.c->hasSearched.get());
    }

    // An answer is used only if the mobile field still holds the number it was asked for. The
    // first customer, id 41, is filled to show that a dropped answer leaves the earlier form and
    // results as they were.
    void anAnswerForANumberNoLongerTypedIsDropped() {
        Fixture f;
        const QString first = QStringLiteral("9876543210");
        QVERIFY(f.search(first, customers({record()})));
        QCOMPARE(f.c->ownerName.text(), QStringLiteral("Ravi Kumar"));

        const QString second = QStringLiteral("9123456780");
        // Queued before the number is typed, because the request goes out as soon as the clock
        // reaches 500 ms. Being held back, it leaves time to change the field while the request is
        // under way.
        f.env.server.queueAnswer(
            kCustomerList,
            customers({record("{\"id\": 52, \"username\": \"Meera Shah\"}")}).heldBack());
        f.type(second);
        f.env.clock.advance(500);
        QVERIFY(f.env.server.waitForHeld(kCustomerList, 1));
        // The clock does not move after this, so no delayed search for the shorter number can come
        // due; the held answer is the only one to deal with.
        f.c->mobile.setText(QStringLiteral("91234567")); // the user typed on
        QVERIFY(f.env.server.releaseHeld(kCustomerList));
        QVERIFY(QTest::qWaitFor([&f] { return !f.c->isSearching.get(); }, 5000));

        QCOMPARE(f.c->ownerName.text(), QStringLiteral("Ravi Kumar"));
        QCOMPARE(f.c->selectedCustomer.get()->id, std::optional<qint64>(41));
        QCOMPARE(f.c->searchResults.size(), 1);
        QCOMPARE(f.c->searchResults.at(0).id, std::optional<qint64>(41));
        // The first search had completed, yet both marks are empty now: a dropped answer does not
        // count as a search done.
        QVERIFY(!f.c->hasSearched.get());
        QVERIFY(!f.c->lastSearchedPhone);
    }

    // Two requests are in flight together and the older answer arrives last. The results must stay
    // those of the newer search, id 52, and not go back to id 41.
    void theNewerSearchWinsWhenAnswersComeInReverse() {
        Fixture f;
        testsupport::LogCapture log;
        // This test never types into the mobile field, so the check against that field has to be
        // off or both answers could be dropped for that reason. With it off, only the order of the
        // searches can reject the older answer.
        const CustomerSelectionController::SearchOptions laundry{.autoSelect = false,
                                                                 .skipStaleCheck = true};
        f.env.server.queueAnswer(kCustomerList, customers({record()}).heldBack());
        f.env.server.queueAnswer(
            kCustomerList,
            customers({record("{\"id\": 52, \"username\": \"Meera Shah\"}")}).heldBack());
        testsupport::runTask(f.c->searchCustomerByPhone(QStringLiteral("98765"), laundry));
        f.env.clock.advance(500);
        // The first request must have reached the server before the second search starts. If it
        // were still waiting out its 500 ms, the second search could replace it and there would be
        // no two answers to reverse.
        QVERIFY(f.env.server.waitForHeld(kCustomerList, 1));
        testsupport::runTask(f.c->searchCustomerByPhone(QStringLiteral("91234"), laundry));
        f.env.clock.advance(500);
        QVERIFY(f.env.server.waitForHeld(kCustomerList, 2));

        // The newest held answer is the one for "91234". isSearching must turn false on it
        // although the older request is still open.
        QVERIFY(f.env.server.releaseNewestHeld(kCustomerList));
        QVERIFY(QTest::qWaitFor([&f] { return !f.c->isSearching.get(); }, 5000));
        QCOMPARE(f.c->searchResults.size(), 1);
        QCOMPARE(f.c->searchResults.at(0).id, std::optional<qint64>(52));

        QVERIFY(f.env.server.releaseHeld(kCustomerList)); // the older answer, last
        // An ignored answer changes nothing in the controller that could be waited for, so the
        // test waits for the second logged response instead.
        QVERIFY(QTest::qWaitFor(
            [&log] { return log.withStart(QStringLiteral("Response Code")).size() == 2; }, 5000));
        // The log line may come before the code that awaits the answer resumes. These rounds let
        // that code run, so a late overwrite would be seen by the checks below.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();

        QCOMPARE(f.c->searchResults.size(), 1);
        QCOMPARE(f.c->searchResults.at(0).id, std::optional<qint64>(52));
        QVERIFY(f.c->hasSearched.get());
        QVERIFY(!f.c->isSearching.get());
        QVERIFY(!f.c->selectedCustomer.get()); // no auto-select: nothing is filled
    }

    void aSecondSearchForTheSameNumberFillsOnce_data() {
        QTest::addColumn<bool>("forceSearch");
        QTest::newRow("dropped while the first runs") << false;
        QTest::newRow("forced: joins the request in flight") << true;
    }
    // Searches the same number again while its first request is held. In both rows there must be
    // one request, one fill and one vehicle load; the rows differ only in how the second call gets
    // there.
    void aSecondSearchForTheSameNumberFillsOnce() {
        QFETCH(bool, forceSearch);
        Fixture f;
        int fills = 0;
        int nameClears = 0;
        // Counts only the changes to true, so one fill counts as one although the flag goes on and
        // off again.
        auto fillWatch = f.c->isAutoFilling.listen([&fills](const bool& on) {
            if (on)
                ++fills;
        });
        // A form that was cleared and filled again would end with the same name, so the final text
        // could not show it. Counting the moments when the name is empty does.
        QObject::connect(&f.c->ownerName, &corvane::TextEditingController::textChanged,
                         [&nameClears](const QString& text) {
                             if (text.isEmpty())
                                 ++nameClears;
                         });
        QStringList vehicleLoads;
        // The co_return makes the lambda a coroutine, which it must be to return a task without a
        // return statement. The id is taken by value, so the coroutine frame holds its own copy.
        const CustomerSelectionController::VehicleListCallback loadVehicles =
            [&vehicleLoads](QString id) -> QCoro::Task<> {
            vehicleLoads.append(id);
            co_return;
        };
        const QString number = QStringLiteral("9876543210");
        f.env.server.queueAnswer(kCustomerList, customers({record()}).heldBack());
        f.type(number, {.onFetchVehicleList = loadVehicles});
        f.env.clock.advance(500);
        QVERIFY(f.env.server.waitForHeld(kCustomerList, 1));

        f.type(number, {.forceSearch = forceSearch, .onFetchVehicleList = loadVehicles});
        // Lets the second search pass its own delay while the first answer is still held, so the
        // two really overlap.
        f.env.clock.advance(500);
        QVERIFY(f.env.server.releaseHeld(kCustomerList));
        QVERIFY(QTest::qWaitFor([&f] { return !f.c->isSearching.get(); }, 5000));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();

        QCOMPARE(f.requestCount(), 1);
        QCOMPARE(fills, 1);
        QCOMPARE(nameClears, 0);
        QCOMPARE(f.c->ownerName.text(), QStringLiteral("Ravi Kumar"));
        QCOMPARE(vehicleLoads, QStringList{QStringLiteral("41")});
        QVERIFY(f.c->hasSearched.get());
        QVERIFY(!f.c->isAutoFilling.get());
    }

    // Each row gives a record for an earlier search, changes to the default record, the name of a
    // part for observe(), and its expected text. A change replaces the keys it names and leaves
    // the rest, so JSON null is how a row takes a default value away.
    void aFillTakesTheStoredRecord_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");

        // An empty array means no earlier search. That differs from "{}", which runs one with the
        // unchanged default record.
        const QByteArray none;
        // The masked address keeps the first and last letter before the @ and puts x for those
        // between: ravi becomes rxxi.
        QTest::newRow("texts") << none << QByteArray() << "texts"
                               << "Ravi Kumar|Kumar Traders|ravi@example.com|rxxi@example.com|"
                                  "Pune|Maharashtra|India|12 Station Road|Station Road, Pune|4B|"
                                  "Green Park|C|Shivaji Nagar|Pune|Maharashtra|India";
        QTest::newRow("flags") << none << QByteArray() << "flags"
                               << "true|true|true|true|true|true|true|true|true|false";
        QTest::newRow("record values") << none << QByteArray() << "records"
                                       << "9876543210|Ravi Kumar|ABCDE1234F|27ABCDE1234F1Z5|"
                                          "411005|Pune";
        QTest::newRow("grade") << none << QByteArray() << "grade"
                               << "7|Gold|Gold|true";
        QTest::newRow("grade id as text")
            << none << QByteArray("{\"customer_grade_id\": \"9\"}") << "grade"
            << "9|Gold|Gold|true";
        // Text that is no number gives id 0. With the name null as well, both name texts are empty
        // and the grade does not count as chosen.
        QTest::newRow("grade id no number")
            << none << QByteArray("{\"customer_grade_id\": \"x\", \"customer_grade_name\": null}")
            << "grade"
            << "0|||false";
        QTest::newRow("pincode of 6 digits") << none << QByteArray() << "pincode"
                                             << "411005|true";
        // A short pincode is still put in the field, so the user can correct it; only its success
        // flag stays false.
        QTest::newRow("pincode of 5 digits")
            << none << QByteArray("{\"pin_code\": \"41100\"}") << "pincode"
            << "41100|false";
        QTest::newRow("pincode as a number")
            << none << QByteArray("{\"pin_code\": 411001}") << "pincode"
            << "411001|true";
        // Splitting at the commas gives "3", "x", "" and "5". The two that are no numbers are
        // skipped without losing those around them.
        QTest::newRow("tag ids with pieces that are no id")
            << none << QByteArray("{\"tag_id\": \"3,x,,5\"}") << "tagIds"
            << "3,5";
        QTest::newRow("tag id as a number") << none << QByteArray("{\"tag_id\": 8}") << "tagIds"
                                            << "8";
        QTest::newRow("no tag ids") << none << QByteArray("{\"tag_id\": \"\"}") << "tagIds"
                                    << "";
        // The pieces are "Gold ", " " and "Regular". They are trimmed first, so the blank one
        // turns out empty and is left out.
        QTest::newRow("tag names with an empty piece")
            << none << QByteArray("{\"tags_name\": \"Gold , ,Regular\"}") << "tagNames"
            << "Gold|Regular";
        // tag_name is read when tags_name is null.
        QTest::newRow("tag names under tag_name")
            << none << QByteArray("{\"tags_name\": null, \"tag_name\": \"VIP\"}") << "tagNames"
            << "VIP";
        QTest::newRow("birth yyyy-MM-dd") << none << QByteArray() << "birthDate"
                                          << "1990-05-17|true";
        QTest::newRow("birth with a time")
            << none << QByteArray("{\"birthday_date\": \"1990-05-17 00:00:00\"}") << "birthDate"
            << "1990-05-17|true";
        QTest::newRow("birth dd-MM-yyyy")
            << none << QByteArray("{\"birthday_date\": \"17-05-1990\"}") << "birthDate"
            << "1990-05-17|true";
        QTest::newRow("birth dd/MM/yyyy")
            << none << QByteArray("{\"birthday_date\": \"17/05/1990\"}") << "birthDate"
            << "1990-05-17|true";
        // April has 30 days, so the 31st becomes 1 May. QDate would call such a date invalid, so a
        // parser that relies on it alone would fail this row.
        QTest::newRow("birth day out of range carries")
            << none << QByteArray("{\"birthday_date\": \"31-04-1990\"}") << "birthDate"
            << "1990-05-01|true";
        QTest::newRow("birth that fits no format")
            << none << QByteArray("{\"birthday_date\": \"soon\"}") << "birthDate"
            << "none|false";
        // The earlier search fills 1990-05-17. The second record has no date, and the old one must
        // not stay with the new customer.
        QTest::newRow("no birth date after one with")
            << QByteArray("{}") << QByteArray("{\"birthday_date\": null}") << "birthDate"
            << "none|false";
        QTest::newRow("phone 2 only") << none
                                      << QByteArray("{\"business_phoneno2\": \"9000000002\","
                                                    " \"business_countrycode2\": \"+971\"}")
                                      << "phoneRows"
                                      << "true|false|9000000002||9000000002|+971|AE";
        // The third number alone opens both rows, leaving the second visible but empty. The number
        // also arrives as a JSON number here, not as text.
        QTest::newRow("phone 3 shows both rows")
            << none << QByteArray("{\"business_phoneno3\": 9000000003}") << "phoneRows"
            << "true|true||9000000003|||-";
        QTest::newRow("no phone 2 after one with")
            << QByteArray("{\"business_phoneno2\": \"9000000002\"}") << QByteArray() << "phoneRows"
            << "false|false|||||-";
        QTest::newRow("identity") << none << QByteArray() << "identity"
                                  << "ABCDE1234F|false|123456789012|false|false|";
        // The PAN has four leading letters where five are needed, and the Aadhaar number ends in a
        // letter. Both are still shown in their fields, each with its error. The GSTIN is taken
        // out so that it adds no error of its own.
        QTest::newRow("malformed PAN and Aadhaar")
            << none
            << QByteArray("{\"pan_number\": \"ABCD1234F\", \"aadhar_number\": \"12345678901X\","
                          " \"gst_number\": null}")
            << "identity"
            << "ABCD1234F|true|12345678901X|true|false|";
        // Only the first two digits, the state code, differ from the default GSTIN: 24 in place of
        // 27. The record's state is still Maharashtra, so the number is refused with a message.
        QTest::newRow("GSTIN of another state")
            << none << QByteArray("{\"gst_number\": \"24ABCDE1234F1Z5\"}") << "identity"
            << "ABCDE1234F|false|123456789012|false|true|"
               "Entered GST number is not valid for this state";
        // A GSTIN makes the company name and pincode required. The next row has the same gaps but
        // an empty GSTIN, and expects no errors at all.
        QTest::newRow("GSTIN without pincode or company")
            << none << QByteArray("{\"pin_code\": null, \"company_name\": \"\"}") << "inError"
            << "companyName,pincode";
        QTest::newRow("no GSTIN: nothing required")
            << none
            << QByteArray("{\"pin_code\": null, \"company_name\": \"\", \"gst_number\": \"\"}")
            << "inError"
            << "";
    }
    void aFillTakesTheStoredRecord() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, patch);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        Fixture f;
        WithUi ui;
        // The earlier search uses another number, so the second one is a new search and not a
        // repeat. Checking that a customer was selected makes sure there was something to clear;
        // otherwise the "after one with" rows would prove nothing.
        if (!before.isEmpty()) {
            QVERIFY(f.search(QStringLiteral("9000011111"), customers({record(before)})));
            QVERIFY(f.c->selectedCustomer.get());
        }
        QVERIFY(f.search(QStringLiteral("9876543210"), customers({record(patch)})));
        QCOMPARE(f.c->selectedCustomer.get()->id, std::optional<qint64>(41));
        QCOMPARE(observe(*f.c, what), expected);
    }

    void noMatchKeepsWhatTheUserTyped_data() {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::newRow("typed name: the form stays") << "Anita Desai"
                                                    << "Anita Desai"
                                                    << "ravi@example.com";
        QTest::newRow("nothing typed: the old customer goes") << ""
                                                              << ""
                                                              << "";
    }
    // When no customer matches, the owner name decides what happens to the form. If the user has
    // changed it, the form is taken as theirs and stays, email, PAN and tags included; if it still
    // shows the old record's name, those fields are emptied.
    void noMatchKeepsWhatTheUserTyped() {
        QFETCH(QString, typedName);
        QFETCH(QString, name);
        QFETCH(QString, email);
        Fixture f;
        WithUi ui;
        QVERIFY(f.search(QStringLiteral("9876543210"),
                         customers({record("{\"business_phoneno2\": \"9000000002\","
                                           " \"business_phoneno3\": \"9000000003\"}")})));
        // In the second row the field is left alone, so it still reads "Ravi Kumar" from the first
        // search.
        if (!typedName.isEmpty())
            f.c->ownerName.setText(typedName);
        f.c->mobilephone3.setText(QStringLiteral("9111111111")); // typed over the record's

        QStringList vehicleLoads;
        const CustomerSelectionController::VehicleListCallback loadVehicles =
            [&vehicleLoads](QString id) -> QCoro::Task<> {
            vehicleLoads.append(id);
            co_return;
        };
        QVERIFY(f.search(QStringLiteral("9123456780"), customers({}),
                         {.onFetchVehicleList = loadVehicles}));

        QVERIFY(!f.c->selectedCustomer.get());
        QVERIFY(f.c->hasSearched.get());
        QVERIFY(f.c->searchResults.isEmpty());
        // One call with an empty id, which is not the same as no call: the list holds one empty
        // string. The caller hears that there is no customer and can drop the old vehicles.
        QCOMPARE(vehicleLoads, QStringList{QString()});
        QCOMPARE(f.c->ownerName.text(), name);
        QCOMPARE(f.c->email.text(), email);
        QCOMPARE(f.c->panController.text(),
                 name.isEmpty() ? QString() : QStringLiteral("ABCDE1234F"));
        // Tags follow the name: they are empty exactly when the name was emptied.
        QCOMPARE(f.c->selectedTagIds.isEmpty(), name.isEmpty());
        // Six empty values joined by five bars. The stored copy of the old record goes in both
        // rows, even when the visible form stays.
        QCOMPARE(observe(*f.c, QStringLiteral("records")), QStringLiteral("|||||"));
        QVERIFY(f.c->recordEmail.get().isEmpty());
        QVERIFY(f.c->recordPhone3.get().isEmpty());
        // The second phone still held the record's number: it goes; the typed third stays.
        QCOMPARE(f.c->mobilephone2.text(), QString());
        QVERIFY(!f.c->mobilephone2Visible.get());
        QCOMPARE(f.c->mobilephone3.text(), QStringLiteral("9111111111"));
        QVERIFY(f.c->mobilephone3Visible.get());
    }

    // The city is an array where text is expected, so the fill stops partway. The search must
    // still end in a usable state, and the logged error must name the field without giving any of
    // the customer's data.
    void aRecordValueOfTheWrongKindFailsTheSearch() {
        Fixture f;
        testsupport::LogCapture log;
        QVERIFY(f.search(QStringLiteral("9876543210"),
                         customers({record("{\"city\": [\"Pune\", \"Baner\"]}")})));

        const QStringList errors = log.withStart(QStringLiteral("Error searching customer: "));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QLatin1String("city")), qPrintable(errors.first()));
        // Values from the record, including both parts of the bad city. Each is also the failure
        // message, so a failing run tells which one got into the log line.
        for (const char* value : {"Ravi", "ravi@example.com", "Kumar Traders", "Pune", "Baner",
                                  "27ABCDE1234F1Z5", "ABCDE1234F", "123456789012"})
            QVERIFY2(!errors.first().contains(QLatin1String(value)), value);
        // The client masks the Aadhaar number of the answer it logs.
        QVERIFY(!log.joined().contains(QLatin1String("123456789012")));

        QVERIFY(f.c->hasSearched.get());
        QVERIFY(f.c->searchResults.isEmpty());
        // The flag was set when the fill began, so it has to be reset on the error path too; left
        // on, the form would look as if it were still being filled.
        QVERIFY(!f.c->isAutoFilling.get());
        QVERIFY(!f.c->isSearching.get());
        QVERIFY(!f.c->lastSearchedPhone);
        // The fill is not rolled back: the name set before the bad city stays, although no results
        // are kept.
        QCOMPARE(f.c->ownerName.text(), QStringLiteral("Ravi Kumar")); // filled before
    }

    void anEmptyNumberDropsTheCustomer() {
        Fixture f;
        WithUi ui;
        QVERIFY(f.search(QStringLiteral("9876543210"),
                         customers({record("{\"business_phoneno2\": \"9000000002\"}")})));
        QStringList vehicleLoads;
        f.c->mobile.clear();
        // The clock is not advanced before the checks below, so an empty number must take effect
        // at once, without the 500 ms wait.
        testsupport::runTask(f.c->searchCustomerByPhone(
            QString(), {.onFetchVehicleList = [&vehicleLoads](QString id) -> QCoro::Task<> {
                vehicleLoads.append(id);
                co_return;
            }}));

        QCOMPARE(vehicleLoads, QStringList{QString()});
        QVERIFY(!f.c->selectedCustomer.get());
        // Unlike a search without a match, which leaves hasSearched true, an empty number counts
        // as no search at all.
        QVERIFY(!f.c->hasSearched.get());
        QVERIFY(f.c->searchResults.isEmpty());
        for (const corvane::TextEditingController* field :
             {&f.c->ownerName, &f.c->email, &f.c->mobilephone2, &f.c->cityController,
              &f.c->wingController})
            QCOMPARE(field->text(), QString());
        QVERIFY(!f.c->mobilephone2Visible.get());
        QVERIFY(f.c->recordPhone2.get().isEmpty());
        QVERIFY(f.c->city.get().isEmpty());
        QVERIFY(f.c->selectedTagIds.isEmpty());
        QVERIFY(f.c->selectedTagNames.isEmpty());
        // Not in the list of what an empty number drops.
        QCOMPARE(f.c->companyNameController.text(), QStringLiteral("Kumar Traders"));
        // Twice the search delay goes by and the count stays at 1, the request of the first
        // search: an empty number is never sent to the server.
        f.env.clock.advance(1000);
        QCOMPARE(f.requestCount(), 1);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it; the
// meta-object defined there is how Qt Test finds the slots.
VELKORA_TEST(CustomerSearchTest)
#include "tst_customer_search.moc"
