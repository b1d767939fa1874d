/*
 * Checks the validation of a customer entry, the listeners on its text fields, and the resets and
 * setting changes that rewrite the form. Validation is driven by a table: a row gives field values
 * by name, and fieldNamed() and markNamed() turn the names into controllers and flags. The other
 * tests bring the form into a state by hand, trigger one event and look at what was cleared or
 * kept. State is split between f.c and the selection controller f.s(), so a single event often has
 * to be checked on both.
 */
#include "support/test_registry.h"

#include "customer_book_fixture.h"

#include "corvane/utils/logout_cleanup.h"

#include <QTest>
#include <QVariantMap>

using custbooktest::Fixture;

namespace {

// Returns a reference to a controller held by the fixture, so it is valid only while the fixture's
// controllers live. An unknown name ends the run through qFatal(), which does not return; that is
// why no return follows it.
corvane::TextEditingController& fieldNamed(Fixture& f, const QString& name) {
    auto& s = f.s();
    if (name == QLatin1String("mobile"))
        return s.mobile;
    if (name == QLatin1String("name"))
        return s.ownerName;
    if (name == QLatin1String("email"))
        return s.email;
    if (name == QLatin1String("company"))
        return s.companyNameController;
    if (name == QLatin1String("inquiryText"))
        return f.c->inquiryController;
    if (name == QLatin1String("gst"))
        return s.gstController;
    if (name == QLatin1String("pan"))
        return s.panController;
    if (name == QLatin1String("city"))
        return s.cityController;
    if (name == QLatin1String("state"))
        return s.stateController;
    if (name == QLatin1String("pincode"))
        return s.pincodeController;
    if (name == QLatin1String("phone2"))
        return s.mobilephone2;
    if (name == QLatin1String("phone3"))
        return s.mobilephone3;
    if (name == QLatin1String("aadhaar"))
        return s.aadhaarController;
    qFatal("unknown field");
}

// Lists the flags a row may name in its mark column. A new mark has to be added here first, or the
// run stops in qFatal().
platform::state::Rx<bool>& markNamed(Fixture& f, const QString& name) {
    auto& s = f.s();
    const std::pair<const char*, platform::state::Rx<bool>*> marks[] = {
        {"mobileError", &s.mobileError},
        {"emailError", &s.emailError},
        {"ownerNameError", &s.ownerNameError},
        {"ownerNameSuccess", &s.ownerNameSuccess},
        {"companyNameError", &s.companyNameError},
        {"inquiryError", &f.c->inquiryError},
        {"customerStatusError", &f.c->customerStatusError},
        {"followUpError", &f.c->followUpError},
        {"followUpValid", &f.c->followUpValid},
        {"gstError", &s.gstError},
        {"panError", &s.panError},
        {"pincodeError", &s.pincodeError},
        {"mobilephone2Error", &s.mobilephone2Error},
        {"mobilephone3Error", &s.mobilephone3Error},
        {"aadhaarError", &s.aadhaarError},
        {"aadhaarSuccess", &s.aadhaarSuccess},
    };
    // The array holds pointers, so the reference returned outlives the local array.
    for (const auto& [key, mark] : marks) {
        if (name == QLatin1String(key))
            return *mark;
    }
    qFatal("unknown mark");
}

// Fields of a customer that passes every check; a row overrides some.
QVariantMap validFields() {
    return {{QStringLiteral("mobile"), QStringLiteral("9876543210")},
            {QStringLiteral("name"), QStringLiteral("Ravi Kumar")}};
}

// The base is taken by value and the original map stays as it was. insert() replaces an existing
// key and adds a new one: changing "mobile" to "" overrides the valid number, while "email"
// becomes an extra field.
QVariantMap with(QVariantMap base, const QVariantMap& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

const QString kGstin = QStringLiteral("27ABCDE1234F1Z5");

// What a valid GSTIN brings with it: PAN, company, city, state and pincode. The PAN is the part of
// the GSTIN after its first two digits, ABCDE1234F, so that the two match.
QVariantMap gstFields() {
    return {{QStringLiteral("gst"), kGstin},
            {QStringLiteral("pan"), QStringLiteral("ABCDE1234F")},
            {QStringLiteral("company"), QStringLiteral("Ravi Motors")},
            {QStringLiteral("city"), QStringLiteral("Pune")},
            {QStringLiteral("state"), QStringLiteral("Maharashtra")},
            {QStringLiteral("pincode"), QStringLiteral("411001")}};
}

} // namespace

class CustomerChecksTest : public QObject {
    Q_OBJECT
private slots:
    // A row starts from the valid fields and changes as little as possible, so the expected toast
    // belongs to that change. The mark column names one flag and markValue the state it must have,
    // which also allows a row to demand that a flag is not set.
    void customerFields_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("markValue");

        const QString customer = QStringLiteral("customer");
        const QString account = QStringLiteral("account_customer");
        const QVariantMap ok = validFields();
        QTest::newRow("valid customer") << customer << ok << true << ""
                                        << "ownerNameSuccess" << true;
        QTest::newRow("empty mobile")
            << customer << with(ok, {{"mobile", ""}}) << false << "Mobile number cannot be empty"
            << "mobileError" << true;
        QTest::newRow("mobile of 9 digits") << customer << with(ok, {{"mobile", "987654321"}})
                                            << false << "Mobile number must be 10 digits for India"
                                            << "mobileError" << true;
        // Being an account party does not excuse the mobile here, although validateAccountForm()
        // accepts an empty one. The company is filled so that it cannot be the cause of the
        // refusal.
        QTest::newRow("empty mobile of an account party")
            << account << with(ok, {{"mobile", ""}, {"company", "Ravi Motors"}}) << false
            << "Mobile number cannot be empty"
            << "mobileError" << true;
        // These two rows fix the limit for the part after the dot: "c" is too short, "co" is
        // enough.
        QTest::newRow("e-mail with one letter after the dot")
            << customer << with(ok, {{"email", "ravi@mail.c"}}) << false
            << "Please enter a valid email address"
            << "emailError" << true;
        QTest::newRow("e-mail with two letters after the dot")
            << customer << with(ok, {{"email", "ravi@mail.co"}}) << true << ""
            << "emailError" << false;
        QTest::newRow("name of two letters") << customer << with(ok, {{"name", "Ra"}}) << false
                                             << "Please enter owner name (at least 3 characters)"
                                             << "ownerNameError" << true;
        QTest::newRow("name of three letters")
            << customer << with(ok, {{"name", "Ram"}}) << true << ""
            << "ownerNameError" << false;
        // For an account party the owner name is optional, but a name that is given must still
        // have 3 characters, as the next row shows with "Ra".
        QTest::newRow("account party without a name")
            << account << with(ok, {{"name", ""}, {"company", "Ravi Motors"}}) << true << ""
            << "ownerNameError" << false;
        QTest::newRow("account party with a two-letter name")
            << account << with(ok, {{"name", "Ra"}, {"company", "Ravi Motors"}}) << false
            << "Please enter valid owner name (at least 3 characters)"
            << "ownerNameError" << true;
        QTest::newRow("account party without a company")
            << account << ok << false << "Please enter customer name"
            << "companyNameError" << true;
        // Text left in the inquiry field blocks the save, because it would otherwise be lost
        // without notice. It has to go through addInquiry() first.
        QTest::newRow("typed inquiry not added")
            << customer << with(ok, {{"inquiryText", "Oil change"}}) << false
            << "Please click the add button to add the inquiry"
            << "inquiryError" << true;
        // Status, inquiry and follow-up belong together: all three or none. When several are
        // missing, the status is reported first, then the inquiry, then the follow-up. Here the
        // last two are missing and the inquiry is named.
        QTest::newRow("status alone") << customer << with(ok, {{"status", "Hot"}}) << false
                                      << "Please add at least one Inquiry"
                                      << "inquiryError" << true;
        QTest::newRow("status and inquiry without follow-up")
            << customer << with(ok, {{"status", "Hot"}, {"inquiries", "Oil change"}}) << false
            << "Please select Follow-up Date & Time"
            << "followUpError" << true;
        QTest::newRow("follow-up alone") << customer << with(ok, {{"followUp", true}}) << false
                                         << "Please select Customer Status"
                                         << "customerStatusError" << true;
        QTest::newRow("inquiry alone") << customer << with(ok, {{"inquiries", "Oil change"}})
                                       << false << "Please select Customer Status"
                                       << "customerStatusError" << true;
        QTest::newRow("whole inquiry block")
            << customer
            << with(ok, {{"status", "Hot"}, {"inquiries", "Oil change"}, {"followUp", true}})
            << true << ""
            << "followUpValid" << true;
        // With the block left out the form is valid, but followUpValid stays false, since there is
        // no date to call valid.
        QTest::newRow("empty inquiry block") << customer << ok << true << ""
                                             << "followUpValid" << false;
        QTest::newRow("invalid GSTIN")
            << customer << with(ok, {{"gst", "27ABCDE1234"}}) << false << "Invalid GST format"
            << "gstError" << true;
        QTest::newRow("valid GSTIN with everything")
            << customer << with(ok, gstFields()) << true << ""
            << "gstError" << false;
        // The number itself is fine, so the missing PAN is only marked and no toast appears.
        QTest::newRow("valid GSTIN with an empty PAN: no toast, PAN marked")
            << customer << with(with(ok, gstFields()), {{"pan", ""}}) << false << ""
            << "panError" << true;
        // The refusal shows in the return value. gstError must stay false, because the fault lies
        // with the city and not with the number.
        QTest::newRow("valid GSTIN with an empty city: no toast")
            << customer << with(with(ok, gstFields()), {{"city", ""}}) << false << ""
            << "gstError" << false;
        QTest::newRow("pincode of five digits") << customer << with(ok, {{"pincode", "41100"}})
                                                << false << "Please enter a valid 6-digit Pincode"
                                                << "pincodeError" << true;
        QTest::newRow("pincode with a letter") << customer << with(ok, {{"pincode", "41100a"}})
                                               << false << "Please enter a valid 6-digit Pincode"
                                               << "pincodeError" << true;
        QTest::newRow("pincode of six digits")
            << customer << with(ok, {{"pincode", "411001"}}) << true << ""
            << "pincodeError" << false;
        // Phone 2 has no country of its own, so the length rule comes from the mobile's. The
        // message is that of the mobile check with a prefix telling which field is meant.
        QTest::newRow("phone 2 checked with the mobile's country")
            << customer << with(ok, {{"phone2", "12345"}}) << false
            << "Phone 2: Mobile number must be 10 digits for India"
            << "mobilephone2Error" << true;
        // Ten digits, so the length is right; it fails on the first digit, because Indian mobile
        // numbers start with 6 to 9.
        QTest::newRow("phone 3 invalid")
            << customer << with(ok, {{"phone3", "5123456789"}}) << false
            << "Phone 3: Invalid mobile number format for India"
            << "mobilephone3Error" << true;
        // PQRST6789K has the form of a PAN, five letters, four digits and a letter. It is refused
        // because it differs from the ABCDE1234F inside the GSTIN.
        QTest::newRow("PAN not matching the GSTIN")
            << customer << with(with(ok, gstFields()), {{"pan", "PQRST6789K"}}) << false
            << "Please enter a valid PAN Number matching GST"
            << "panError" << true;
        QTest::newRow("Aadhaar of 11 digits")
            << customer << with(ok, {{"aadhaar", "12345678901"}}) << false
            << "Please enter a valid 12-digit Aadhar Number"
            << "aadhaarError" << true;
        QTest::newRow("Aadhaar of 12 digits")
            << customer << with(ok, {{"aadhaar", "123456789012"}}) << true << ""
            << "aadhaarSuccess" << true;
    }
    // Sets the kind of party before the fields, then applies the map and runs the validation once.
    // QVariantMap iterates in key order, so the fields are set alphabetically and not in the order
    // in which a row lists them.
    void customerFields() {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fields);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        QFETCH(QString, mark);
        QFETCH(bool, markValue);
        Fixture f;
        f.c->partyType.set(kind);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            // Status, inquiries and followUp are not text fields and go straight to their reactive
            // values. Commas separate several inquiries. For followUp the presence of the key
            // counts: the date is set to one day after the fixed time whatever the value is.
            if (it.key() == QLatin1String("status"))
                f.c->customerStatus.set(it.value().toString());
            else if (it.key() == QLatin1String("inquiries"))
                f.c->inquiryList.assignAll(it.value().toString().split(QLatin1Char(',')));
            else if (it.key() == QLatin1String("followUp"))
                f.c->followUpDate.set(hometest::fixedNow().addDays(1));
            else
                fieldNamed(f, it.key()).setText(it.value().toString());
        }

        QCOMPARE(f.c->validateCustomerFields(), valid);
        QCOMPARE(f.toast(), toast);
        QCOMPARE(markNamed(f, mark).get(), markValue);
        // Holds for accepted and refused rows alike: a validation run switches the live marking
        // on.
        QVERIFY(f.s().validationActive.get());
    }

    // The fields are filled as for a valid customer, so the refusal comes from the missing window.
    // It must return false and not fail while looking for a place to show a message.
    void noNavigationContextRefusesSilently() {
        Fixture f;
        f.window.reset();
        f.fillValidCustomer();
        QVERIFY(!f.c->validateCustomerFields());
    }

    void initialValidationMarksTheRequiredFields_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("companyError");
        QTest::newRow("customer") << "customer" << false;
        QTest::newRow("account party") << "account_customer" << true;
    }
    // Marks the required fields of an untouched form, so the user sees what is needed before
    // typing. The optional e-mail gets neither an error nor a success mark, and no toast may
    // appear.
    void initialValidationMarksTheRequiredFields() {
        QFETCH(QString, kind);
        QFETCH(bool, companyError);
        Fixture f;
        f.c->partyType.set(kind);
        f.c->triggerInitialValidation();
        QVERIFY(f.s().validationActive.get());
        QVERIFY(f.s().mobileError.get());
        // Expected for both kinds, although validateCustomerFields() lets an account party pass
        // without an owner name.
        QVERIFY(f.s().ownerNameError.get());
        QVERIFY(!f.s().emailError.get());
        QVERIFY(!f.s().emailSuccess.get());
        QCOMPARE(f.s().companyNameError.get(), companyError);
        QVERIFY(f.toast().isEmpty());
    }

    // Follows one inquiry through adding, an empty attempt, a duplicate and removal. The steps
    // build on each other, so their order cannot be changed.
    void inquiries() {
        Fixture f;
        // The blanks around the text must be gone in the list. Otherwise the duplicate check
        // further down, which uses the text without blanks, would not find it.
        f.c->inquiryController.setText(QStringLiteral("  Oil change "));
        f.c->addInquiry();
        QCOMPARE(f.c->inquiryList.get(), QStringList{QStringLiteral("Oil change")});
        QVERIFY(f.c->inquiryController.text().isEmpty());
        QVERIFY(!f.c->inquiryError.get());

        // The first add emptied the field, so this call meets an empty text and must be refused
        // with a message and a mark.
        f.c->addInquiry();
        QCOMPARE(f.toast(), QStringLiteral("Please enter an inquiry before adding"));
        QVERIFY(f.c->inquiryError.get());

        f.c->inquiryController.setText(QStringLiteral("Oil change"));
        f.c->addInquiry();
        QCOMPARE(f.toast(), QStringLiteral("This inquiry has already been added"));
        QCOMPARE(f.c->inquiryList.get().size(), 1);

        // Set by hand, so that removing the last inquiry has a flag to take back.
        f.c->inquiryValid.set(true);
        f.c->removeInquiry(QStringLiteral("Oil change"));
        QVERIFY(f.c->inquiryList.get().isEmpty());
        QVERIFY(!f.c->inquiryValid.get());
    }

    // Picking a date marks it valid, clears the earlier error and switches live validation off.
    // Passing no date takes the valid mark back.
    void followUpSelection() {
        Fixture f;
        // Both flags are set first, because on a new fixture their being false afterwards would
        // prove nothing.
        f.s().validationActive.set(true);
        f.c->followUpError.set(true);
        f.c->onFollowupDateSelected(hometest::fixedNow());
        QVERIFY(f.c->followUpValid.get());
        QVERIFY(!f.c->followUpError.get());
        QVERIFY(!f.s().validationActive.get());
        f.c->onFollowupDateSelected(std::nullopt);
        QVERIFY(!f.c->followUpValid.get());
    }

    // A match found by mobile number is tied to that number. Once the field is emptied, the match,
    // the name and e-mail taken from it and the follow-up details must go too, on f.c as well as
    // on f.s().
    void emptyingTheMobileOfANewCustomerDropsTheMatch() {
        Fixture f;
        corvane::CustomerListData match;
        match.username = QStringLiteral("Ravi");
        // Typed before the rest is filled in, so that the emptying below is a real change of text
        // and the listener reacts to it.
        f.s().mobile.setText(QStringLiteral("9876543210"));
        f.c->selectedCustomer.set(match); // a record without an id
        f.s().selectedCustomer.set(match);
        f.s().ownerName.setText(QStringLiteral("Ravi"));
        f.s().email.setText(QStringLiteral("ravi@mail.com"));
        f.c->customerStatus.set(QStringLiteral("Hot"));
        f.c->followUpDate.set(hometest::fixedNow());
        f.c->followUpValid.set(true);
        f.s().validationActive.set(true);

        f.s().mobile.setText(QString());
        QVERIFY(!f.c->selectedCustomer.get());
        QVERIFY(!f.s().selectedCustomer.get());
        QVERIFY(f.s().ownerName.text().isEmpty());
        QVERIFY(f.s().email.text().isEmpty());
        QVERIFY(f.c->customerStatus.get().isEmpty());
        QVERIFY(!f.c->followUpDate.get());
        QVERIFY(!f.c->followUpValid.get());
        QVERIFY(!f.s().validationActive.get());
    }

    // Three states in which an empty mobile must not wipe the form: a stored record is open, its
    // details are being loaded, or the fields are being filled by the program and not by the user.
    void mobileListenerStaysQuiet_data() {
        QTest::addColumn<QString>("why");
        QTest::newRow("loaded record with an id") << "loaded";
        QTest::newRow("detail load running") << "fetching";
        QTest::newRow("auto-filling") << "autofill";
    }
    void mobileListenerStaysQuiet() {
        QFETCH(QString, why);
        Fixture f;
        f.s().mobile.setText(QStringLiteral("9876543210"));
        f.c->customerStatus.set(QStringLiteral("Hot"));
        corvane::CustomerListData record;
        // The id makes the difference to the test above, where a record without one is dropped.
        record.id = 7;
        if (why == QLatin1String("loaded"))
            f.c->selectedCustomer.set(record);
        else if (why == QLatin1String("fetching"))
            f.c->isFetchingDetail.set(true);
        else
            f.s().isAutoFilling.set(true);
        f.s().mobile.setText(QString());
        // The status stands for the whole form: if the listener had run its reset, it would be
        // empty.
        QCOMPARE(f.c->customerStatus.get(), QStringLiteral("Hot"));
        QCOMPARE(f.c->selectedCustomer.get().has_value(), why == QLatin1String("loaded"));
    }

    // The listener has to compare the new text with the last one it saw, since the controller also
    // reports changes that leave the text as it was.
    void sameTextTwiceReactsOnce() {
        Fixture f;
        f.s().mobile.setText(QStringLiteral("98"));
        f.s().mobile.setText(QString());
        // The first emptying has already run the reset. The status is set after it, so "Hot"
        // survives only if the same empty text does not start a second reset.
        f.c->customerStatus.set(QStringLiteral("Hot"));
        // Selection-only changes report the same text again: nothing happens a second time.
        f.s().mobile.setText(QString());
        corvane::TextEditingValue value = f.s().mobile.value();
        f.s().mobile.setValue(value);
        QCOMPARE(f.c->customerStatus.get(), QStringLiteral("Hot"));
    }

    // Closing the controller must detach its listeners from fields that belong to the selection
    // controller and can still change afterwards.
    void afterCloseNoListenerRuns() {
        Fixture f;
        f.s().mobile.setText(QStringLiteral("9876543210"));
        f.c->customerStatus.set(QStringLiteral("Hot"));
        // The reference is taken before close(), so the fields can be edited afterwards without
        // going through the fixture again.
        corvane::CustomerSelectionController& selection = f.s();
        f.c->close();
        selection.mobile.setText(QString());
        QCOMPARE(f.c->customerStatus.get(), QStringLiteral("Hot"));
        // With a live listener the GSTIN would turn type 2 into 3. After close() it must stay 2.
        f.c->selectedRegistrationTypeId.set(2);
        selection.gstController.setText(QStringLiteral("27ABCDE1234F1Z5"));
        QCOMPARE(f.c->selectedRegistrationTypeId.get(), std::optional<qint64>(2));
    }

    // Contrasts the two resets. resetAndInitialize() keeps the selected customer and the party
    // type but empties the inquiries, the opening balance and the search, and returns to page 1.
    // resetForm() drops the customer and goes back to "customer", but keeps the search text.
    void resetsKeepWhatTheyShould() {
        Fixture f;
        corvane::CustomerListData record;
        record.id = 7;
        f.c->selectedCustomer.set(record);
        f.c->partyType.set(QStringLiteral("account_customer"));
        f.c->inquiryList.assignAll({QStringLiteral("Oil change")});
        f.c->currentPage.set(4);
        f.c->searchQuery.set(QStringLiteral("ravi"));
        f.c->openingBalanceController.setText(QStringLiteral("100"));

        f.c->resetAndInitialize();
        QVERIFY(f.c->selectedCustomer.get().has_value());
        QCOMPARE(f.c->partyType.get(), QStringLiteral("account_customer"));
        QVERIFY(f.c->inquiryList.get().isEmpty());
        QCOMPARE(f.c->currentPage.get(), 1);
        QVERIFY(f.c->searchQuery.get().isEmpty());
        QVERIFY(f.c->openingBalanceController.text().isEmpty());
        QVERIFY(f.s().validationActive.get());

        // Set again because the first reset emptied it; without a text here its survival could not
        // be shown.
        f.c->searchQuery.set(QStringLiteral("ravi"));
        f.c->resetForm();
        QVERIFY(!f.c->selectedCustomer.get());
        QCOMPARE(f.c->partyType.get(), QStringLiteral("customer"));
        QCOMPARE(f.c->searchQuery.get(), QStringLiteral("ravi"));
        // resetForm() also leaves the required fields marked, so the emptied form shows at once
        // what is needed.
        QVERIFY(f.s().mobileError.get());
        QVERIFY(f.s().ownerNameError.get());
    }

    // Numbers lose trailing zeros, and the point as well when nothing follows it: "1500.00"
    // becomes "1500" and "99.50" becomes "99.5". Text that is not a number is shown as it is,
    // except the word "null", which is shown as empty.
    void amountsAreShownWithoutTrailingZeros_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "1500.00" << false << "1500";
        QTest::newRow("one decimal") << "99.50" << false << "99.5";
        QTest::newRow("two decimals") << "12.05" << false << "12.05";
        QTest::newRow("not a number") << "abc" << false << "abc";
        QTest::newRow("the text null") << "null" << false << "";
        QTest::newRow("empty") << "" << false << "";
        // A QString column cannot hold a missing optional, so the isNull column says it. That
        // keeps an absent balance apart from an empty one, though both are shown as empty.
        QTest::newRow("none") << "" << true << "";
    }
    void amountsAreShownWithoutTrailingZeros() {
        QFETCH(QString, stored);
        QFETCH(bool, isNull);
        QFETCH(QString, shown);
        // A picked party's opening balance, as its field shows it.
        Fixture f;
        corvane::CustomerListData record;
        record.id = 7;
        record.openingBalance = isNull ? std::nullopt : std::optional<QString>(stored);
        f.c->onCustomerSelected(record);
        QCOMPARE(f.c->openingBalanceController.text(), shown);
    }

    // The mode follows the setting while the form is open. The fixture starts with GST off, which
    // gives "Without"; 1 switches to "With" and 0 back again.
    void gstSettingSetsTheMode() {
        Fixture f(0);
        QCOMPARE(f.c->withWithout.get(), QStringLiteral("Without"));
        f.settings()->isGst.set(1);
        QCOMPARE(f.c->withWithout.get(), QStringLiteral("With"));
        // Number and success mark are put in place while GST is on, so that switching it off has
        // something to clear. A number left behind would no longer fit the mode "Without".
        f.s().gstController.setText(kGstin);
        f.s().gstSuccess.set(true);
        f.settings()->isGst.set(0);
        QCOMPARE(f.c->withWithout.get(), QStringLiteral("Without"));
        QVERIFY(f.s().gstController.text().isEmpty());
        QVERIFY(!f.s().gstSuccess.get());
        QVERIFY(!f.s().gstError.get());
    }

    // The registry is shared by the whole process, so a controller that survived a logout could
    // carry one user's data into the next session. After the cleanup only the registry is asked,
    // and f.c is not used again.
    void logoutRemovesTheController() {
        Fixture f;
        QVERIFY(platform::state::Registry::instance()
                    .isRegistered<corvane::GenericCustomerController>());
        corvane::LogoutCleanup::run(platform::state::Registry::instance());
        QVERIFY(!platform::state::Registry::instance()
                     .isRegistered<corvane::GenericCustomerController>());
    }
};

VELKORA_TEST(CustomerChecksTest)
#include "tst_customer_checks.moc"
