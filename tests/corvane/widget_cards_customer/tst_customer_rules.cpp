/*
 * Sets the fields of a customer form controller or of the registered profile, runs a check or a
 * reset where one is needed, and compares the flags, messages and texts left behind. The GSTIN and
 * PAN checks are tied together: validateGst also reads the state field and writes the PAN and its
 * flags, and validatePan compares with the GSTIN field, so fields are filled before the call.
 * Tests that need a controller build their own Fixture, which keeps flags from leaking between
 * cases. A WithUi beside it imitates an open window, which decides whether the phone fields get a
 * country.
 */
#include "support/test_registry.h"

#include "customer_selection_fixture.h"

#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QTest>

using corvane::CustomerSelectionController;
using custseltest::Fixture;
using custseltest::WithUi;

// The slots ending in _data fill the table for the slot of the same name, which QTest then runs
// once per row.
class CustomerRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Characters 3 to 12 of a GSTIN are the PAN and the first two the state code: 27ABCDE1234F1Z5
    // holds ABCDE1234F and code 27, Maharashtra. Taking the PAN and judging the GSTIN are separate
    // results, so a row can be invalid and still fill the PAN. An empty state field skips the
    // comparison of states.
    void gstinChecksItsStateAndTakesThePan_data() {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<bool>("autoPopulatePan");
        QTest::addColumn<QString>("panBefore");
        QTest::addColumn<QString>("stateText");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("panAfter");
        QTest::addColumn<bool>("panError");

        QTest::newRow("15 characters fill the PAN") << "27ABCDE1234F1Z5" << true << ""
                                                    << "Maharashtra" << true << ""
                                                    << "ABCDE1234F" << false;
        QTest::newRow("lower case GSTIN gives an upper case PAN") << "27abcde1234f1z5" << true << ""
                                                                  << "" << true << ""
                                                                  << "ABCDE1234F" << false;
        QTest::newRow("a disagreeing PAN is replaced") << "27ABCDE1234F1Z5" << true << "PQRST6789K"
                                                       << "" << true << ""
                                                       << "ABCDE1234F" << false;
        QTest::newRow("without filling, a disagreeing PAN is in error")
            << "27ABCDE1234F1Z5" << false << "PQRST6789K"
            << "" << true << ""
            << "PQRST6789K" << true;
        // Code 24 is not Maharashtra's 27, which gives the state message instead of the format
        // one.
        QTest::newRow("PAN taken even from a GSTIN of another state")
            << "24ABCDE1234F1Z5" << true << ""
            << "Maharashtra" << false << "Entered GST number is not valid for this state"
            << "ABCDE1234F" << false;
        // Q stands where the fixed Z belongs, the 14th character, so the format fails while
        // characters 3 to 12 still read as a PAN.
        QTest::newRow("malformed GSTIN with a PAN inside") << "27ABCDE1234F1Q5" << true << ""
                                                           << "" << false << "Invalid GST format"
                                                           << "ABCDE1234F" << false;
        QTest::newRow("short GSTIN takes no PAN") << "27ABCDE1234" << true << ""
                                                  << "" << false << "Invalid GST format"
                                                  << "" << false;
        // Characters 3 to 12 are 1234567890, which is no PAN, so nothing replaces the typed one,
        // which is nevertheless flagged in error.
        QTest::newRow("no PAN inside: the PAN stays") << "271234567890125" << true << "PQRST6789K"
                                                      << "" << false << "Invalid GST format"
                                                      << "PQRST6789K" << true;
    }
    void gstinChecksItsStateAndTakesThePan() {
        QFETCH(QString, gstin);
        QFETCH(bool, autoPopulatePan);
        QFETCH(QString, panBefore);
        QFETCH(QString, stateText);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        QFETCH(QString, panAfter);
        QFETCH(bool, panError);
        Fixture f;
        f.c->panController.setText(panBefore);
        f.c->stateController.setText(stateText);
        // The text goes into the field as well as into the call, because the PAN check takes its
        // GSTIN from the field.
        f.c->gstController.setText(gstin);

        QCOMPARE(f.c->validateGst(gstin, autoPopulatePan), valid);
        QCOMPARE(f.c->gstError.get(), !valid);
        QCOMPARE(f.c->gstSuccess.get(), valid);
        QCOMPARE(f.c->gstErrorMessage.get(), message);
        QCOMPARE(f.c->panController.text(), panAfter);
        QCOMPARE(f.c->panError.get(), panError);
        QCOMPARE(f.c->panSuccess.get(), !panAfter.isEmpty() && !panError);
    }

    void aGstinMakesTheAddressRequired_data() {
        QTest::addColumn<bool>("filled");
        QTest::newRow("all empty") << false;
        QTest::newRow("all filled") << true;
    }
    void aGstinMakesTheAddressRequired() {
        QFETCH(bool, filled);
        Fixture f;
        WithUi ui;
        f.c->resetFormState();
        if (filled) {
            f.c->companyNameController.setText(QStringLiteral("Kumar Traders"));
            f.c->cityController.setText(QStringLiteral("Pune"));
            f.c->stateController.setText(QStringLiteral("Maharashtra"));
            f.c->pincodeController.setText(QStringLiteral("411005"));
            f.c->countryController.setText(QStringLiteral("India"));
        } else {
            f.c->cityController.setText(QStringLiteral("  "));
        }
        // The result covers the GSTIN alone: with the company and address fields empty it is still
        // true, and only the flags of those fields are raised. The city of two blanks counts as
        // empty.
        QVERIFY(f.c->validateGst(QStringLiteral("27ABCDE1234F1Z5")));
        for (const auto* flag : {&f.c->companyNameError, &f.c->cityError, &f.c->stateError,
                                 &f.c->pincodeError, &f.c->countryError})
            QCOMPARE(flag->get(), !filled);
    }

    void anEmptyGstinPassesAndKeepsItsErrorFlag() {
        Fixture f;
        // All three are set as if an earlier GSTIN had left them. An empty text clears the success
        // flag and the message but not gstError, so the error flag can stand with no message
        // beside it.
        f.c->gstError.set(true);
        f.c->gstSuccess.set(true);
        f.c->gstErrorMessage.set(QStringLiteral("Invalid GST format"));
        QVERIFY(f.c->validateGst(QString(), true));
        QVERIFY(f.c->gstError.get());
        QVERIFY(!f.c->gstSuccess.get());
        QVERIFY(f.c->gstErrorMessage.get().isEmpty());
        QVERIFY(!f.c->companyNameError.get()); // nothing is required without a GSTIN
    }

    // A PAN is five letters, four digits and a letter, accepted in either case: ABCDE12345 fails
    // by its last character. The comparison with the GSTIN ignores case too and is left out when
    // the GSTIN is too short to hold a PAN, so 27ABCDE does not contradict PQRST6789K.
    void panCheck_data() {
        QTest::addColumn<QString>("pan");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("success");
        QTest::newRow("empty clears both") << ""
                                           << "27ABCDE1234F1Z5" << false << false;
        QTest::newRow("well formed, no GSTIN") << "abcde1234f"
                                               << "" << false << true;
        QTest::newRow("malformed") << "ABCDE12345"
                                   << "" << true << false;
        QTest::newRow("agrees with the GSTIN") << "ABCDE1234F"
                                               << "27abcde1234f1z5" << false << true;
        QTest::newRow("disagrees with the GSTIN") << "PQRST6789K"
                                                  << "27ABCDE1234F1Z5" << true << false;
        QTest::newRow("short GSTIN is not compared") << "PQRST6789K"
                                                     << "27ABCDE" << false << true;
    }
    void panCheck() {
        QFETCH(QString, pan);
        QFETCH(QString, gstin);
        QFETCH(bool, error);
        QFETCH(bool, success);
        Fixture f;
        // Both flags begin at the opposite of what is expected, so a flag that validatePan fails
        // to write makes the row fail.
        f.c->panError.set(!error);
        f.c->panSuccess.set(!success);
        f.c->gstController.setText(gstin);
        f.c->validatePan(pan);
        QCOMPARE(f.c->panError.get(), error);
        QCOMPARE(f.c->panSuccess.get(), success);
    }

    // Only the part before the first @ is masked. Four characters keep the first and last with xx
    // between, so ravi gives rxxi; two are left as they are, and a single one gets an x added. A
    // text without an @, or with nothing before it, is not masked.
    void maskEmail_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("masked");
        QTest::newRow("no @: trimmed, unchanged") << "  ravi.example.com "
                                                  << "ravi.example.com";
        QTest::newRow("@ first") << "@example.com"
                                 << "@example.com";
        QTest::newRow("one-character local part") << "r@example.com"
                                                  << "rx@example.com";
        QTest::newRow("two-character local part") << "ra@example.com"
                                                  << "ra@example.com";
        QTest::newRow("longer local part") << " ravi@example.com"
                                           << "rxxi@example.com";
        QTest::newRow("only the first @ splits") << "ab.c@d@e.com"
                                                 << "axxc@d@e.com";
        QTest::newRow("empty") << ""
                               << "";
    }
    void maskEmail() {
        QFETCH(QString, email);
        QFETCH(QString, masked);
        QCOMPARE(CustomerSelectionController::maskEmail(email), masked);
    }

    void resetEmptiesTheForm_data() {
        QTest::addColumn<bool>("isMobileOptional");
        QTest::newRow("mobile required") << false;
        QTest::newRow("mobile optional") << true;
    }
    void resetEmptiesTheForm() {
        QFETCH(bool, isMobileOptional);
        Fixture f;
        // A finished search fills the form and selects a customer first, so the emptiness checked
        // later is the work of the reset. The patch gives the record a second phone number, so
        // that there is one to lose.
        QVERIFY(f.search(QStringLiteral("9876543210"), custseltest::customers({custseltest::record(
                                                           "{\"business_phoneno2\": \"90\"}")})));
        f.c->latitude.set(QStringLiteral("18.52"));
        // Set by hand to tell flags the reset clears from those it leaves alone: gstTouched goes
        // back to false, while those from wingError to isAutoFilling keep the values given here.
        f.c->gstTouched.set(true);
        f.c->wingError.set(true);
        f.c->areaSuccess.set(true);
        f.c->isCompanyOptional.set(true);
        f.c->hideAadhaar.set(true);
        f.c->identityExpanded.set(false);
        f.c->isAutoFilling.set(true);
        f.c->bankDetailsLoading.set(true);

        f.c->resetFormState(isMobileOptional);

        // The reset leaves required but empty fields in error from the start; the mobile number is
        // exempt when optional, the owner name is not.
        QCOMPARE(f.c->mobileError.get(), !isMobileOptional);
        QVERIFY(f.c->ownerNameError.get());
        QVERIFY(!f.c->mobileSuccess.get());
        QVERIFY(!f.c->gstSuccess.get());
        QVERIFY(!f.c->gstTouched.get());
        QVERIFY(!f.c->validationActive.get());
        QVERIFY(!f.c->selectedCustomer.get());
        QVERIFY(!f.c->hasSearched.get());
        QVERIFY(f.c->searchResults.isEmpty());
        for (const corvane::TextEditingController* field :
             {&f.c->mobile, &f.c->mobilephone2, &f.c->ownerName, &f.c->email,
              &f.c->maskedEmailController, &f.c->companyNameController, &f.c->gstController,
              &f.c->panController, &f.c->gradeNameController, &f.c->wingController})
            QCOMPARE(field->text(), QString());
        QVERIFY(f.c->recordOwnerName.get().isEmpty());
        QVERIFY(f.c->recordPhone2.get().isEmpty());
        QVERIFY(f.c->latitude.get().isEmpty());
        QVERIFY(f.c->city.get().isEmpty());
        QCOMPARE(f.c->customerGradeId.get(), 0);
        QVERIFY(!f.c->birthDate.get());
        QVERIFY(f.c->selectedTagIds.isEmpty());
        // Kept as they were.
        QVERIFY(f.c->wingError.get());
        QVERIFY(f.c->areaSuccess.get());
        QVERIFY(f.c->isCompanyOptional.get());
        QVERIFY(f.c->hideAadhaar.get());
        QVERIFY(!f.c->identityExpanded.get());
        QVERIFY(f.c->isAutoFilling.get());
        // Without a window the phone fields get no country.
        QVERIFY(!f.c->mobileCountry.get());
        QVERIFY(!f.c->mobilephone3Country.get());
    }

    void resetWithAWindowGivesIndia() {
        Fixture f;
        WithUi ui;
        f.c->resetFormState();
        for (const auto* phoneCountry :
             {&f.c->mobileCountry, &f.c->mobilephone2Country, &f.c->mobilephone3Country}) {
            QVERIFY(phoneCountry->get());
            QCOMPARE(phoneCountry->get()->isoCode, QStringLiteral("IN"));
        }
    }

    void laundryFlowFollowsTheBusinessProfile() {
        Fixture f;
        const auto profile =
            platform::state::Registry::instance().find<corvane::ProfileDetailController>();
        QVERIFY(!f.c->isLaundryFlow.get());
        corvane::GetAllProfileProfileBussinessProfileData business;
        business.subCategoryName = QStringLiteral("Laundry");
        // Replacing the list is enough to switch the flag: no method of the controller is called
        // in between. Laundry here and a padded LAUNDRY below both match, so neither case nor
        // blanks matter.
        profile->businessProfileData.assignAll({business});
        QVERIFY(f.c->isLaundryFlow.get());
        business.subCategoryName = QStringLiteral("TYRE SHOP");
        profile->businessProfileData.assignAll({business});
        QVERIFY(!f.c->isLaundryFlow.get());

        // With no business listed, the core-business field of the profile decides.
        profile->coreBusinessController.setText(QStringLiteral(" LAUNDRY "));
        // Clearing the list is the last change before the check, so it has to make the flag be
        // decided anew, now from the text set above.
        profile->businessProfileData.clear();
        QVERIFY(f.c->isLaundryFlow.get());
    }

    void aRegisteredProfileIsUsed() {
        Fixture f;
        // Ends the fixture's controller but keeps its environment. The profile stays registered,
        // and the second controller must read it while being built, as nothing changes afterwards.
        f.c.reset();
        const auto profile =
            platform::state::Registry::instance().find<corvane::ProfileDetailController>();
        profile->coreBusinessController.setText(QStringLiteral("LAUNDRY"));
        CustomerSelectionController second;
        QVERIFY(second.isLaundryFlow.get());
    }
};

VELKORA_TEST(CustomerRulesTest)
#include "tst_customer_rules.moc"
