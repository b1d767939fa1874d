// The lead form's own state on the salesman controller: phone countries from stored codes, the
// place and its parts, the KYC slots, the three clears and the owner block's lifetime.
#include "lead_fixture.h"

#include "corvane/models/entity/search_location_places.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using namespace leadtest;
using corvane::CountryInfo;
using corvane::GenericOtpController;

namespace {

// Every text of the business the clears work on.
QList<corvane::TextEditingController*> businessTexts(Home& home) {
    // The pointers are borrowed from the controller, so it must outlive the list. The owner
    // block's name and phone are left out on purpose: the clears treat them differently from these
    // texts, and clears() checks them on their own.
    return {home.businessNameController,
            home.natureOfBusinessController,
            home.coreBusinessController,
            home.serviceNameController,
            home.gstNumberController,
            home.businessLocationController,
            home.businessAddressController,
            home.ownerPhoneController,
            home.businessPhoneController,
            home.businessPhone2Controller,
            home.businessPhone3Controller,
            home.businessEmailController,
            home.websiteController,
            home.aboutBusinessController,
            home.aadharNumberController,
            home.panNumberController,
            home.drivingLicenceNumberController,
            home.lightBillNumberController,
            home.remarkController,
            home.createJobsheetController};
}

// Some marks are plain members and others come through accessors; taking the address of
// mobileError() works only because it returns a reference. The accessors are called afresh for a
// new list, so don't keep one across a replacement of the owner block. showValidation stays out,
// since only one of the three clears lowers it, while these marks must be down after all three.
QList<corvane::SalesmenLeadForm::Flag*> markFlags(Home& home) {
    return {&home.businessNameError,     &home.businessNameSuccess, &home.panNumberError,
            &home.remarkSuccess,         &home.callStatusError,     &home.followUpDateSuccess,
            &home.mobileError(),         &home.loginEmailSuccess(), &home.isRemarkTyping,
            &home.isBusinessEmailTyping, &home.isUsernameTyping()};
}

// A form filled everywhere the clears reach.
void fill(Home& home) {
    // One non-blank letter is enough, because the clears are judged only by whether a text is
    // empty.
    for (auto* text : businessTexts(home))
        text->setText(QStringLiteral("x"));
    home.loginUsername()->setText(QStringLiteral("Ravi"));
    home.mobile()->setText(QStringLiteral("9800000501"));
    // Both flags get the opposite of what resetAllFormFields leaves (verified false, section
    // shown), so a reset that skipped one of them would be noticed.
    home.isMobileVerified().set(true);
    home.showMobileSection().set(false);
    // The ids agree with one another: sub-category 11 is the chosen one and stands in its list,
    // and service 11 is both selected and listed. The selection rows hold true values, but the
    // clears must empty them, not merely turn them to false.
    home.selectedBusinessCategoryId = 1;
    home.selectedBusinessSubCategoryId = 11;
    home.selectedServiceIds.assignAll({11});
    home.categorySelections.assignAll({true, false});
    home.subCategorySelections.assignAll({true});
    home.serviceSelections.assignAll({true});
    lists(home).businessSubCategoryList.assignAll({corvane::SubCategoryData{.id = 11}});
    lists(home).businessServiceList.assignAll({corvane::SubCategoryServiceListData{.id = 11}});
    home.selectedCallStatuses.assignAll({corvane::TelecallerStatusTelecallerCallStatus{.id = 3}});
    home.callStatusSelections.assignAll({true});
    home.selectedCallStatusText.set(QStringLiteral("Interested"));
    // The PAN slot gets a local PDF and the GST slot an uploaded copy. Two slots are needed
    // because setting a file drops the uploaded copy of the same slot, so one slot could not show
    // both being cleared.
    home.setPanPdf(QStringLiteral("/tmp/pan.pdf"));
    home.gstDocUrl.set(QStringLiteral("https://files.example/gst.pdf"));
    home.gstDocName.set(QStringLiteral("gst.pdf"));
    home.businessCity.set(QStringLiteral("Ahmedabad"));
    home.businessState.set(QStringLiteral("Gujarat"));
    home.businessCountry.set(QStringLiteral("India"));
    home.businessLatitude.set(QStringLiteral("23.03"));
    home.businessLongitude.set(QStringLiteral("72.56"));
    // The setter is used instead of the bare field because it also writes the follow-up text and
    // its marks, which the clears have to undo as well.
    home.setFollowUpDateTime(QDateTime(QDate(2025, 3, 5), QTime(14, 7)));
    home.lastFollowup.set(corvane::SalesGarageAddListGarageLastFollowup{});
    home.lastRemark.set(QStringLiteral("r"));
    home.lastFollowUpDate.set(QStringLiteral("2025-03-01"));
    // A country other than India, so that a clear which goes back to India can be told from one
    // that left the phone alone.
    home.businessPhoneCountry.set(corvane::CountryList::byIsoCode(QStringLiteral("AE")));
    // The marks are raised after the values, so they start out true whatever the setters above did
    // to them.
    for (auto* flag : markFlags(home))
        flag->set(true);
    home.showValidation.set(true);
}

} // namespace

// In these tests the Environment is made before the controller. Locals are destroyed in reverse
// order, so the controller goes while the clock and the window it works with still stand; keep
// that order in new tests.
class LeadFormStateTest : public QObject {
    Q_OBJECT

private slots:
    // Stored codes become the phone's country; a calling code the catalogue lacks is kept as
    // it came (so a save sends it back), an empty one leaves the form's default, and without a
    // shown screen nothing is looked up.
    void countryFromCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("screenShown");
        // An empty iso alone means a country that holds only a calling code. When iso and calling
        // are both empty, the row expects no country at all.
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("calling");
        QTest::newRow("+91 India") << "+91" << true << "IN"
                                   << "+91";
        // The plus sign may be missing from a stored code; the country found still carries it, so
        // "44" gives "+44".
        QTest::newRow("44 United Kingdom") << "44" << true << "GB"
                                           << "+44";
        // Calling code 1 is shared by several countries, Canada among them, so this row fixes
        // which one is chosen.
        QTest::newRow("1 United States") << "1" << true << "US"
                                         << "+1";
        // Letters are matched as a country code: "AE" gives the same country as "971" in the next
        // row.
        QTest::newRow("AE by letters") << "AE" << true << "AE"
                                       << "+971";
        QTest::newRow("971 by calling code") << "971" << true << "AE"
                                             << "+971";
        // No country is found for +999, yet the field is set: its isoCode is empty and its
        // callingCode is the stored text.
        QTest::newRow("+999 kept") << "+999" << true << ""
                                   << "+999";
        // Here the field is set, to India, unlike the row without a screen, where it stays without
        // a value.
        QTest::newRow("empty leaves the default") << "" << true << "IN"
                                                  << "+91";
        QTest::newRow("no screen: none set") << "+91" << false << ""
                                             << "";
    }
    void countryFromCode() {
        QFETCH(QString, code);
        QFETCH(bool, screenShown);
        QFETCH(QString, iso);
        QFETCH(QString, calling);
        // The second phone's code of a stored business loaded into the form.
        Environment env;
        answerSharedLists(env);
        // The record carries nothing but an id and the code under test, so the second phone's
        // country can come only from this code or from the form's default.
        env.answer(kAdd, "{\"status\":1,\"garage\":[{\"id\":41,\"business_countrycode2\":\"" +
                             code.toUtf8() + "\"}]}");
        // The window must be hidden before the load starts, because the code is turned into a
        // country while the record is being filled in.
        if (!screenShown)
            env.app->window.hide();
        auto home = salesmentest::placedController();
        Started loading = start(home->fetcheditBusinessProfile(QStringLiteral("41"), false));
        QVERIFY(finishWithClock(env, loading));
        const std::optional<CountryInfo> country = home->businessPhone2Country.get();
        // This branch has to return, since the checks below read through the optional.
        if (iso.isEmpty() && calling.isEmpty()) {
            QVERIFY(!country);
            return;
        }
        // QVERIFY leaves the function when it fails, which keeps the two lines below from reading
        // an empty optional.
        QVERIFY(country);
        QCOMPARE(country->isoCode, iso);
        QCOMPARE(country->callingCode, calling);
    }

    // Blank parts of the place are taken from its text: the country last, the state before it
    // (its postal code dropped), the city before that; parts already known stay.
    void locationComponents_data() {
        QTest::addColumn<QString>("place");
        // Both lists hold exactly three items in the order city, state, country; the test reads
        // known by the indexes 0 to 2, so a shorter list would be read past its end.
        QTest::addColumn<QStringList>("known"); // city, state, country before
        QTest::addColumn<QStringList>("expected");
        const QStringList none{"", "", ""};
        QTest::newRow("all three set")
            << "A, B, C, D" << QStringList{"X", "Y", "Z"} << QStringList{"X", "Y", "Z"};
        // With no comma the whole text is the last part, so it becomes the country, trimmed to
        // "Ahmedabad", even though it names a city.
        QTest::newRow("no comma") << "  Ahmedabad  " << none << QStringList{"", "", "Ahmedabad"};
        // "India" is taken as the country and "Gujarat" as the state; no part is left over, so the
        // city stays blank.
        QTest::newRow("two parts")
            << "Gujarat, India" << none << QStringList{"", "Gujarat", "India"};
        // Counted from the end: "India" is the country, "Gujarat 380009" loses its digits and
        // becomes the state, "Ahmedabad" is the city. The two leading parts, "12 Ring Road" and
        // "Navrangpura", are not used.
        QTest::newRow("state with postal code")
            << "12 Ring Road, Navrangpura, Ahmedabad, Gujarat 380009, India" << none
            << QStringList{"Ahmedabad", "Gujarat", "India"};
        // The text names Ahmedabad, but the city already known, Surat, wins. A known city does not
        // shift the others: state and country still come from their own places in the text.
        QTest::newRow("only the blank ones")
            << "Ahmedabad, Gujarat, India" << QStringList{"Surat", "", ""}
            << QStringList{"Surat", "Gujarat", "India"};
        QTest::newRow("blank place text") << "   " << none << none;
    }
    void locationComponents() {
        QFETCH(QString, place);
        QFETCH(QStringList, known);
        QFETCH(QStringList, expected);
        // A place picked with some of its parts named.
        Environment env;
        auto home = salesmentest::placedController();
        corvane::SearchLocationPlaces picked;
        picked.formattedAddress = place;
        // No coordinates are passed, so the row is about the three parts alone.
        home->updateLocationFromSelectedPlace({{"place", QVariant::fromValue(picked)},
                                               {"city", known[0]},
                                               {"state", known[1]},
                                               {"country", known[2]}});
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments.
        QCOMPARE((QStringList{home->businessCity.get(), home->businessState.get(),
                              home->businessCountry.get()}),
                 expected);
    }

    // A picked place fills the lead's own pair and texts; the salesman's position, which the
    // lists are fetched around, stays where it was.
    void placePicked() {
        Environment env;
        // The position differs from the picked place in both numbers (23.02 against 23.033, 72.57
        // against 72.56), so writing to the wrong pair would show up below.
        auto home =
            salesmentest::placedController(QStringLiteral("23.02"), QStringLiteral("72.57"));
        // Both start raised, because otherwise the checks that they are down would pass without
        // the pick doing anything.
        home->showValidation.set(true);
        home->businessLocationError.set(true);
        corvane::SearchLocationPlaces place;
        place.formattedAddress = QStringLiteral("Ring Road, Ahmedabad, Gujarat 380009, India");
        // An empty state and an absent country count alike as blank. Both are taken from the
        // address, which gives "Gujarat" and "India", while the city comes from the map.
        const QVariantMap picked{{"place", QVariant::fromValue(place)},
                                 {"city", QStringLiteral("Ahmedabad")},
                                 {"state", QString()},
                                 {"lat", 23.0330},
                                 {"lng", 72.56}};
        home->updateLocationFromSelectedPlace(picked);
        QCOMPARE(home->businessLocationController->text(), place.formattedAddress.value());
        QCOMPARE(home->businessCity.get(), QStringLiteral("Ahmedabad"));
        QCOMPARE(home->businessState.get(), QStringLiteral("Gujarat"));
        QCOMPARE(home->businessCountry.get(), QStringLiteral("India"));
        // The coordinate arrives as a number and is stored as text, so 23.0330 becomes "23.033"
        // without its last zero.
        QCOMPARE(home->businessLatitude.get(), QStringLiteral("23.033"));
        QCOMPARE(home->businessLongitude.get(), QStringLiteral("72.56"));
        QCOMPARE(home->latitude.get(), QStringLiteral("23.02"));
        QCOMPARE(home->longitude.get(), QStringLiteral("72.57"));
        // A pick settles the location field: its error goes down, its success goes up, and showing
        // validation for the form ends too.
        QVERIFY(!home->businessLocationError.get());
        QVERIFY(home->businessLocationSuccess.get());
        QVERIFY(!home->showValidation.get());
    }

    // One call to setFollowUpDateTime has to keep three things in step: the date, the text shown
    // for it and the pair of marks. The error is raised beforehand so that its fall can be seen.
    void followUpText() {
        Environment env;
        auto home = salesmentest::placedController();
        home->followUpDateError.set(true);
        home->setFollowUpDateTime(QDateTime(QDate(2025, 3, 5), QTime(14, 7)));
        // Day before month, both with two digits, and a 24-hour time: 5 March at 14:07 reads
        // "05/03/2025 at 14:07".
        QCOMPARE(home->followUpDateText.get(), QStringLiteral("05/03/2025 at 14:07"));
        QVERIFY(home->followUpDate.get().has_value());
        QVERIFY(!home->followUpDateError.get());
        QVERIFY(home->followUpDateSuccess.get());
    }

    // One of a slot's image, PDF or uploaded copy is in use at a time; clearing one file
    // leaves the rest.
    void kycSlots_data() {
        // The steps add up: step 2 also runs the PDF and the image before it passes no image.
        QTest::addColumn<int>("step"); // 0 pdf over uploaded, 1 image after pdf, 2 null image
        QTest::newRow("PDF over an uploaded copy") << 0;
        QTest::newRow("image after the PDF") << 1;
        QTest::newRow("no image clears only the image") << 2;
    }
    void kycSlots() {
        QFETCH(int, step);
        Environment env;
        auto home = salesmentest::placedController();
        // The uploaded copy must be in place before setPanPdf, which is the call expected to push
        // it out.
        home->panDocUrl.set(QStringLiteral("https://files.example/pan.jpg"));
        home->panDocName.set(QStringLiteral("pan.jpg"));
        home->setPanPdf(QStringLiteral("/tmp/pan.pdf"));
        if (step >= 1)
            home->setPanImage(QStringLiteral("/tmp/pan.jpg"));
        if (step == 2)
            home->setPanImage(std::nullopt);
        QCOMPARE(home->panDocUrl.get(), QString());
        QCOMPARE(home->panDocName.get(), QString());
        // Only step 0 still has the PDF, because the image of step 1 replaced it. In step 2 the
        // image is taken away again and the PDF does not come back, so the slot ends up empty.
        QCOMPARE(home->panPdf.get().has_value(), step == 0);
        QCOMPARE(home->panImage.get().has_value(), step == 1);
        // The other slots are untouched.
        home->gstDocUrl.set(QStringLiteral("g"));
        home->setAadharImage(QStringLiteral("/tmp/a.jpg"));
        QCOMPARE(home->gstDocUrl.get(), QStringLiteral("g"));
    }

    // The three clears, each row of what they empty and keep.
    void clears_data() {
        QTest::addColumn<int>("operation"); // 0 clearEditProfileData, 1 clearAllFields, 2 reset
        QTest::newRow("clearEditProfileData") << 0;
        QTest::newRow("clearAllFields") << 1;
        QTest::newRow("resetAllFormFields") << 2;
    }
    void clears() {
        QFETCH(int, operation);
        Environment env;
        auto home = salesmentest::placedController();
        // The form is filled first, so that an empty field afterwards is the work of the clear and
        // not of a new controller.
        fill(*home);
        if (operation == 0)
            home->clearEditProfileData();
        else if (operation == 1)
            home->clearAllFields();
        else
            home->resetAllFormFields();
        customertest::settle();

        for (auto* text : businessTexts(*home))
            QVERIFY(text->text().isEmpty());
        QVERIFY(!home->selectedBusinessCategoryId && !home->selectedBusinessSubCategoryId);
        QVERIFY(home->selectedServiceIds.isEmpty() && home->categorySelections.isEmpty() &&
                home->subCategorySelections.isEmpty() && home->serviceSelections.isEmpty());
        QVERIFY(lists(*home).businessSubCategoryList.isEmpty());
        QVERIFY(lists(*home).businessServiceList.isEmpty());
        QVERIFY(home->selectedCallStatuses.isEmpty() && home->callStatusSelections.isEmpty());
        QVERIFY(home->selectedCallStatusText.get().isEmpty());
        QVERIFY(!home->panPdf.get() && home->gstDocUrl.get().isEmpty() &&
                home->gstDocName.get().isEmpty());
        QVERIFY(!home->followUpDate.get() && home->followUpDateText.get().isEmpty());
        QVERIFY(!home->lastFollowup.get() && home->lastRemark.get().isEmpty() &&
                home->lastFollowUpDate.get().isEmpty());
        // The list is built again here, so the marks are read from the owner block as it stands
        // after the clear.
        for (auto* flag : markFlags(*home))
            QVERIFY(!flag->get());

        // The place: kept only after a save.
        const bool placeKept = operation == 1;
        // For clearAllFields placeKept is true, so the city and coordinates must not be empty,
        // although the location text checked above was emptied by the same call. The other two
        // clears drop both.
        QCOMPARE(home->businessCity.get().isEmpty(), !placeKept);
        QCOMPARE(home->businessLatitude.get().isEmpty(), !placeKept);
        QCOMPARE(home->businessLongitude.get().isEmpty(), !placeKept);
        // The salesman's position never moves.
        QCOMPARE(home->latitude.get(), QStringLiteral("23.02"));

        // Phone countries: back to India, except after a save (none).
        const std::optional<CountryInfo> country = home->businessPhoneCountry.get();
        // fill() chose AE, so neither result can be a leftover. A missing country is compared as
        // an empty string, which fails the check without reading an empty optional.
        if (operation == 1)
            QVERIFY(!country);
        else
            QCOMPARE(country ? country->isoCode : QString(), QStringLiteral("IN"));

        // The owner block: untouched, the name only, or all of it.
        QCOMPARE(home->loginUsername()->text().isEmpty(), operation != 0);
        QCOMPARE(home->mobile()->text().isEmpty(), operation == 2);
        QCOMPARE(home->isMobileVerified().get(), operation != 2);
        QCOMPARE(home->showMobileSection().get(), operation == 2);
        // clearEditProfileData and clearAllFields lower the marks but leave showValidation on;
        // only the reset turns it off.
        QCOMPARE(home->showValidation.get(), operation != 2);
    }

    // Closing a lead form removes its owner block by force: the next form gets a fresh one
    // (nothing verified, no owner, no countdown), and the getters and callbacks follow it.
    void ownerBlockFreshAfterClose() {
        Environment env;
        auto& registry = platform::state::Registry::instance();
        auto home = salesmentest::placedController();
        // ownerBlock() gives the instance registered under kLeadOtpTag, so the registry and the
        // controller must name the same object.
        GenericOtpController* first = &home->ownerBlock();
        QCOMPARE(registry.tryFind<GenericOtpController>(Home::kLeadOtpTag).get(), first);
        // These values are written through the controller's getters but live in the block, which
        // is why replacing the block is enough to lose them.
        home->loginUsername()->setText(QStringLiteral("Ravi"));
        home->mobile()->setText(QStringLiteral("9800000501"));
        home->isMobileVerified().set(true);
        home->currentPartnerId().set(QStringLiteral("501"));
        // A running countdown is needed before the removal, to show later that it does not reach
        // the new block.
        first->startMobileResendTimer();
        QVERIFY(!home->canResendPhoneOtp().get());

        // From here on first is only compared, never read through, because its block has been
        // removed.
        registry.remove<GenericOtpController>(Home::kLeadOtpTag, true);
        // Asking for the block again makes and registers a new one, so the controller can go on
        // after a forced removal.
        GenericOtpController* second = &home->ownerBlock();
        QVERIFY(second != first);
        QCOMPARE(registry.tryFind<GenericOtpController>(Home::kLeadOtpTag).get(), second);
        QVERIFY(home->loginUsername()->text().isEmpty());
        QVERIFY(home->mobile()->text().isEmpty());
        QVERIFY(!home->isMobileVerified().get());
        QVERIFY(home->currentPartnerId().get().isEmpty());
        QVERIFY(home->canResendPhoneOtp().get());
        QCOMPARE(home->phoneResendTimer().get(), 0);
        // Five seconds on, the timer still reads 0: the countdown started on the removed block
        // does not show through the controller's getters.
        env.clock->advance(5000);
        QCOMPARE(home->phoneResendTimer().get(), 0);

        // The controller's own going takes its block with it.
        home.reset();
        // A block left behind under this tag would be found by the next controller, together with
        // its owner and verified state.
        QVERIFY(!registry.tryFind<GenericOtpController>(Home::kLeadOtpTag));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
VELKORA_TEST(LeadFormStateTest)
#include "tst_lead_form_state.moc"
