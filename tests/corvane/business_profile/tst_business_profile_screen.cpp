// The business profile screen offscreen, driven with QTest against the API double: a loaded
// business fills the form and its stored photo; a plain opening shows no marks, the
// profile-completion dialog's opening marks at once; the pickers' refusals and the services
// sheet; empty option lists hide their pickers; the phone rows; the place search's result; a
// failed opening load; a double press of the save button; and the question before a typed
// name goes.
#include "support/test_registry.h"

#include "business_screen_fixture.h"

#include "support/run_task.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/dropdowns/choice_list_sheet.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/unsaved_input_guard.h"

#include <QAbstractButton>
#include <QToolButton>

using bizprofiletest::fieldsInError;
using bizprofiletest::ScreenHost;
using bizprofiletest::settle;
using bizprofiletest::textField;
using corvane::BusinessProfile;
using corvane::ProfileDetailController;
using testsupport::FakeAnswer;

// Drives the screen as a user would, through clicks and key presses, and reads the outcome from
// its controller, toasts, overlays, pages and the requests recorded by the API double. Each test
// builds its own ScreenHost, prepares the server's answers and any session state, and only then
// calls open(), because the opening load uses them. A null result from open() ends the test before
// the screen is touched. Form state lives in ProfileDetailController while the photo slots belong
// to the screen's photo section, so several checks read both.
class BusinessProfileScreenTest : public QObject {
    Q_OBJECT

private slots:
    // A name typed over the loaded one makes the arrow ask "Discard changes?", where "Keep
    // Editing" stays with it; the loaded business alone, untouched, leaves at once.
    void theArrowAsksBeforeTypedInputGoes_data() {
        // One column does two jobs: it is the text to type and, when empty, the sign that nothing
        // is typed and the screen should leave at once.
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed") << "Ravi Dry Cleaners";
        QTest::newRow("untouched") << "";
    }
    void theArrowAsksBeforeTypedInputGoes() {
        QFETCH(QString, typed);
        ScreenHost h;
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        corvane::BorderTextField* name = textField(screen, "Business Name");
        // Selecting all first makes the keys replace the loaded name. Without it "Ravi Dry
        // Cleaners" would be mixed into "Ravi Laundry", and the last comparison with the typed
        // text would fail.
        if (!typed.isEmpty()) {
            name->editor()->setFocus();
            name->editor()->selectAll();
            QTest::keyClicks(name->editor(), typed);
        }
        auto* arrow = screen->findChild<QToolButton*>(QStringLiteral("appBarBack"));
        QVERIFY(arrow);
        QTest::mouseClick(arrow, Qt::LeftButton);
        if (typed.isEmpty()) {
            // Leaving may take several turns of the event loop, so the current page is polled. The
            // return keeps this row away from the dialog checks, which hold for typed input alone.
            QTRY_VERIFY(h.navigator.currentPage() != screen);
            return;
        }
        // The dialog is looked up from the window, not from the screen, by the name the guard
        // itself publishes.
        const QString dialogName = QString::fromLatin1(corvane::UnsavedInputGuard::dialogName);
        corvane::CustomLogoutDialog* dialog = nullptr;
        // The assignment sits inside the polled condition, so the pointer found by the successful
        // try is the one clicked below.
        QTRY_VERIFY((dialog = h.window.findChild<corvane::CustomLogoutDialog*>(dialogName)) !=
                    nullptr);
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Keep Editing"));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        // findChild also returns hidden widgets, so this waits until the dialog has really left
        // the widget tree and not merely disappeared from view.
        QTRY_VERIFY(h.window.findChild<corvane::CustomLogoutDialog*>(dialogName) == nullptr);
        QCOMPARE(h.navigator.currentPage(), screen);
        // Staying on the page is not enough: the controller must still hold the typed name, not
        // the loaded one.
        QCOMPARE(screen->controller().businessNameController.text(), typed);
    }

    // The loaded record is followed to three places: the texts of the fields, the ids and flags in
    // the controller, and the photo slot. It ends by checking that loading alone raised no error
    // and no toast.
    void aLoadedBusinessFillsTheFormWithoutMarks() {
        ScreenHost h;
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();

        QCOMPARE(textField(screen, "Business Name")->text(), QStringLiteral("Ravi Laundry"));
        QCOMPARE(textField(screen, "Location")->text(), QStringLiteral("Baner, Pune"));
        QCOMPARE(textField(screen, "Nature of Business")->text(), QStringLiteral("Services"));
        QCOMPARE(textField(screen, "Core Business")->text(), QStringLiteral("LAUNDRY"));
        QCOMPARE(textField(screen, "Services")->text(), QStringLiteral("Wash"));
        // The field shows a service by name while the controller keeps ids. Both are compared, as
        // a right text could hide a wrong selection that a later save would use.
        QCOMPARE(c.selectedServiceIds.get(), QList<int>{100});
        // The second phone is stored: its row is open.
        QVERIFY(screen->showPhone2());
        // field() gives null for a row that is not on the form, so these two lines tell an open
        // second row from an unopened third one.
        QVERIFY(screen->field(QStringLiteral("Secondary Business Phone")) != nullptr);
        QVERIFY(screen->field(QStringLiteral("Alternative Business Phone")) == nullptr);
        // The stored photo sits in the Card/Board slot.
        const auto& fixed = screen->photoSection()->getFixedImagesList();
        // The list is tested before first() is called, which an empty list does not allow. The
        // entry itself can be empty too, so it is tested before it is dereferenced.
        QVERIFY(!fixed.isEmpty() && fixed.first());
        // Comparing just the end of the address keeps the check independent of the server's base
        // URL; a slot without an address yields an empty text and fails.
        QVERIFY(fixed.first()->networkUrl().value_or(QString()).endsWith(
            QStringLiteral("/files/card.jpg")));
        // A plain opening marks nothing.
        QVERIFY(!c.showInitialValidation.get());
        // Comparing with an empty list, rather than testing isEmpty(), prints the names of wrongly
        // marked fields when the check fails.
        QCOMPARE(fieldsInError(screen), QStringList());
        QCOMPARE(h.toast(), QString());
    }

    // With no stored business the form opens empty, and the showInitialValidation argument alone
    // causes the marks: no field is touched and no save is pressed before the checks.
    void theCompletionDialogsOpeningMarksAtOnce() {
        ScreenHost h;
        h.answerProfile(std::nullopt);
        BusinessProfile* screen = h.open({{QStringLiteral("showInitialValidation"), true}});
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();
        QVERIFY(c.showInitialValidation.get());
        QVERIFY(c.businessImageError.get());
        const QStringList marked = fieldsInError(screen);
        // Membership is tested instead of the whole list, so other marked fields do not matter
        // here. On failure the message lists the fields that were marked.
        for (const char* label : {"Business Name", "Location"})
            QVERIFY2(marked.contains(QStringLiteral("businessProfileField:") +
                                     QString::fromLatin1(label)),
                     qPrintable(marked.join(QLatin1Char(','))));
        // An empty phone and e-mail are not marked.
        QVERIFY(!marked.contains(QStringLiteral("businessProfileField:Business Phone Number")));
        QVERIFY(!marked.contains(QStringLiteral("businessProfileField:Business Email")));
    }

    // The login type is set but no business mode is saved. Both category fields then answer a
    // press with a refusal, while Services, on the same form, still opens its sheet.
    void aBusinessOwnerWithoutModeIsRefusedCategoriesButPicksServices() {
        ScreenHost h;
        // Session state has to be in place before open(), so that the screen works with this login
        // type from the start.
        corvane::Session::setLoginType(QStringLiteral("garage"));
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        BusinessProfile* screen = h.open();
        QVERIFY(screen);

        QTest::mouseClick(textField(screen, "Nature of Business")->editor(), Qt::LeftButton);
        QCOMPARE(h.toast(), QStringLiteral("Nature of Business cannot be changed"));
        QTest::mouseClick(textField(screen, "Core Business")->editor(), Qt::LeftButton);
        // The second refusal has its own wording, so a toast left over from the first press cannot
        // satisfy this comparison.
        QCOMPARE(h.toast(), QStringLiteral("Core Business cannot be changed"));
        // Counting modals before the Services press proves that a sheet found afterwards was
        // opened by that press.
        QCOMPARE(h.overlays->modalCount(), 0);

        QTest::mouseClick(textField(screen, "Services")->editor(), Qt::LeftButton);
        // qobject_cast returns null for a null pointer or another type, so the wait simply goes on
        // until a choice sheet is on top.
        QVERIFY(QTest::qWaitFor(
            [&h] { return qobject_cast<corvane::ChoiceListSheet*>(h.overlays->topModalContent()); },
            3000));
    }

    // Login type and business are the same as in the refusal test; the saved mode is the one
    // difference, so it is what turns the toast into a sheet.
    void aSelectedBusinessModeOpensTheNatureSheet() {
        ScreenHost h;
        corvane::Session::setLoginType(QStringLiteral("garage"));
        corvane::Constants::saveSelectedBusinessMode(QStringLiteral("garage"));
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        QTest::mouseClick(textField(screen, "Nature of Business")->editor(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [&h] { return qobject_cast<corvane::ChoiceListSheet*>(h.overlays->topModalContent()); },
            3000));
        // A sheet together with a refusal would also be wrong, so the toast has to stay empty.
        QCOMPARE(h.toast(), QString());
    }

    void emptyOptionListsHideTheirPickersAndSkipTheirChecks() {
        ScreenHost h;
        // Status 1 with an empty list is a successful answer that offers no choices, which differs
        // from a failed load. Both answers are set before open(), when the lists are needed.
        h.env.answer(QStringLiteral("sub_categorylist"), R"({"status":1,"data":[]})");
        h.env.answer(QStringLiteral("register_servicelist"), R"({"status":1,"data":[]})");
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        // This list was left alone, so its picker stays and shows that the other two went because
        // their own lists were empty.
        QVERIFY(screen->field(QStringLiteral("Nature of Business")) != nullptr);
        QVERIFY(screen->field(QStringLiteral("Core Business")) == nullptr);
        QVERIFY(screen->field(QStringLiteral("Services")) == nullptr);
        ProfileDetailController& c = screen->controller();
        // The loaded business brought a sub-category and a service with it. Clearing both makes
        // the next check meaningful: validation must pass although nothing is selected, as the
        // user has no picker to choose with.
        c.subCategorySelection.clear();
        c.selectedServiceIds.clear();
        QVERIFY(c.validateBusinessProfileFields(screen->photoSection()->getFixedImagesList()));
    }

    void phoneRowsOpenCloseAndARemovedPhoneIsNotSent() {
        ScreenHost h;
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        // The save is answered with a refusal, since what matters here is the content of the
        // request and not its result.
        h.env.answer(QStringLiteral("update_business_profile"), R"({"status":0,"message":"no"})");
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();

        // Row 2 is open: the add button opens row 3, and then goes.
        QVERIFY(screen->addPhoneButton() != nullptr);
        QTest::mouseClick(screen->addPhoneButton(), Qt::LeftButton);
        QVERIFY(screen->showPhone3());
        QVERIFY(screen->field(QStringLiteral("Alternative Business Phone")) != nullptr);
        QVERIFY(screen->addPhoneButton() == nullptr);

        // Removing row 2 empties its phone and brings the add button back.
        QTest::mouseClick(screen->removePhoneButton(2), Qt::LeftButton);
        QVERIFY(!screen->showPhone2());
        QVERIFY(c.businessPhone2Controller.text().isEmpty());
        // The success flag is kept apart from the text. Left set, it would show an empty phone as
        // accepted if the row were opened again.
        QVERIFY(!c.businessPhone2Success.get());
        QVERIFY(screen->field(QStringLiteral("Secondary Business Phone")) == nullptr);
        QVERIFY(screen->addPhoneButton() != nullptr);

        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        // The press starts an asynchronous save, so the request must have arrived before first()
        // is called on the recorded list.
        QVERIFY(h.env.server.waitForRequestsTo(QStringLiteral("/api/update_business_profile"), 1));
        const auto request = h.env.requestsTo(QStringLiteral("update_business_profile")).first();
        // The part must be missing altogether; an empty business_phone2 would still count as sent
        // and fail here.
        QVERIFY(!request.part(QStringLiteral("business_phone2")));
        QCOMPARE(request.field(QStringLiteral("business_phone")), QStringLiteral("9822001100"));
        // The stored Card/Board photo passes the check and is not sent again.
        QVERIFY(request.partsNamed(QStringLiteral("bussiness_image[]")).isEmpty());
    }

    // Opening with validation on gives the location an error to begin with, so the test can see
    // that picking a place removes it.
    void aPlaceFillsTheLocationAndClearingEmptiesIt() {
        ScreenHost h;
        h.answerProfile(std::nullopt);
        BusinessProfile* screen = h.open({{QStringLiteral("showInitialValidation"), true}});
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();
        QVERIFY(c.businessLocationError.get());

        // The components are ordered to test the choice of area. The district has a type that does
        // not count, the sublocality counts but has an empty text, and so the search must go on to
        // the neighbourhood, "Baner".
        corvane::SearchLocationPlaces place;
        place.formattedAddress = QStringLiteral("Baner, Pune, Maharashtra, India");
        corvane::SearchLocationPlacesAddressComponents district;
        district.longText = QStringLiteral("Pune District");
        district.types = QList<QString>{QStringLiteral("administrative_area_level_2")};
        corvane::SearchLocationPlacesAddressComponents emptyArea;
        emptyArea.longText = QString();
        emptyArea.types = QList<QString>{QStringLiteral("sublocality")};
        corvane::SearchLocationPlacesAddressComponents neighbourhood;
        neighbourhood.longText = QStringLiteral("Baner");
        neighbourhood.types = QList<QString>{QStringLiteral("neighborhood")};
        place.addressComponents = {district, emptyArea, neighbourhood};
        // This map has the shape of the place search's result: the place is wrapped in a QVariant,
        // and the coordinates travel as numbers, not as texts.
        QVariantMap result{{QStringLiteral("place"), QVariant::fromValue(place)},
                           {QStringLiteral("city"), QStringLiteral("Pune")},
                           {QStringLiteral("state"), QStringLiteral("Maharashtra")},
                           {QStringLiteral("country"), QStringLiteral("India")},
                           {QStringLiteral("lat"), 18.5596},
                           {QStringLiteral("lng"), 73.7799}};
        screen->updateLocationData(result);

        QCOMPARE(c.businessLocationController.text(), place.formattedAddress.value());
        QCOMPARE(c.businessArea.get(), QStringLiteral("Baner"));
        QCOMPARE(c.businessCity.get(), QStringLiteral("Pune"));
        // Coordinates arrive as doubles and are kept as text. 18.5596 must become exactly
        // "18.5596", without rounding or extra digits.
        QCOMPARE(c.businessLatitude.get(), QStringLiteral("18.5596"));
        QCOMPARE(c.businessLongitude.get(), QStringLiteral("73.7799"));
        QVERIFY(!c.businessLocationError.get() && c.businessLocationSuccess.get());
        // Picking a place also ends the opening validation state, which was on when the screen
        // opened.
        QVERIFY(!c.showInitialValidation.get());

        screen->clearLocationData();
        QVERIFY(c.businessLocationController.text().isEmpty());
        // Pointers let one loop cover the six values. One left filled would pair an empty address
        // with the coordinates or city of the former place.
        for (const auto* value : {&c.businessCity, &c.businessState, &c.businessCountry,
                                  &c.businessArea, &c.businessLatitude, &c.businessLongitude})
            QVERIFY(value->get().isEmpty());
        // After clearing, the field is neutral, neither wrong nor right, although the same empty
        // field was in error at the opening.
        QVERIFY(!c.businessLocationError.get() && !c.businessLocationSuccess.get());
    }

    void theLocationFieldOpensThePlaceSearch() {
        ScreenHost h;
        h.answerProfile(std::nullopt);
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        QTest::mouseClick(textField(screen, "Location")->editor(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([] { return corvane::LocationSearchScreen::isOpen(); }, 3000));
        // The search is a page of the navigator, not an overlay, so it is fetched as the current
        // page and the cast confirms its type.
        auto* search = qobject_cast<corvane::LocationSearchScreen*>(h.navigator.currentPage());
        QVERIFY(search);
        QVERIFY(!search->popularPlaces().isEmpty());
        // The place is copied because selectPlace() closes the search screen, and a reference into
        // its list could outlive that screen.
        const corvane::SearchLocationPlaces picked = search->popularPlaces().first();
        search->selectPlace(picked);
        QVERIFY(QTest::qWaitFor([&h] { return !corvane::LocationSearchScreen::isOpen(); }, 3000));
        // The page's closing and the filling of the form are waited for separately, since the text
        // may arrive after the search has gone.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return screen->controller().businessLocationController.text() ==
                       picked.formattedAddress.value_or(QString());
            },
            3000));
        QVERIFY(screen->controller().businessLocationSuccess.get());
    }

    void aFailedOpeningLoadLeavesAResetFormAndSendsOnlyWhatIsTyped() {
        ScreenHost h;
        // The controller is registered before the screen opens, so that the screen takes up this
        // instance with its leftovers. The checks on "profile" below depend on the two being the
        // same object.
        auto profile = platform::state::Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        // What an earlier visit left behind.
        bizprofiletest::fillValidForm(*profile);
        profile->websiteController.setText(QStringLiteral("old.example"));
        // The load fails with HTTP 500. The screen must still open, show no toast and drop the old
        // values.
        h.env.answer(QStringLiteral("getprofile"), R"({"status":0})", 500);
        h.env.answer(QStringLiteral("update_business_profile"), R"({"status":0,"message":"no"})");
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        QCOMPARE(h.toast(), QString());
        QVERIFY(profile->businessNameController.text().isEmpty());
        QVERIFY(profile->websiteController.text().isEmpty());
        QCOMPARE(fieldsInError(screen), QStringList());

        QTest::keyClicks(textField(screen, "Business Name")->editor(),
                         QStringLiteral("Sai Motors"));
        // The update is called directly because the save button would refuse this form: without a
        // stored business or a photo it stops at "Please add Card/Board photo".
        testsupport::runTask(profile->updateBusinessProfile(std::nullopt, QString()));
        const auto request = h.env.requestsTo(QStringLiteral("update_business_profile")).first();
        QStringList sent;
        for (const auto& part : request.parts)
            sent.append(part.name);
        // Sorting makes the comparison independent of the order in which the parts were written;
        // the expected names are listed alphabetically.
        sent.sort();
        // The country codes go along even without a phone number. A value left from the earlier
        // visit, such as the website, would show up here as an extra name.
        QCOMPARE(sent, (QStringList{"business_countrycode", "business_countrycode2",
                                    "business_countrycode3", "business_name"}));
        QCOMPARE(request.field(QStringLiteral("business_name")), QStringLiteral("Sai Motors"));
    }

    // "Update Business Profile" refused says why: the first failing rule's message, once; a
    // missing Card/Board photo marks its slot as a field in error.
    void aRefusedSaveSaysWhy_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("new business: no Card/Board photo")
            << false << "Please add Card/Board photo";
        // The stored photo satisfies the Card/Board rule, so the cleared name is the first rule to
        // fail. This row also expects the photo slot to stay unmarked.
        QTest::newRow("stored business, name cleared") << true << "Please enter Business Name";
    }
    void aRefusedSaveSaysWhy() {
        QFETCH(bool, stored);
        QFETCH(QString, message);
        ScreenHost h;
        // Wrapping the record in std::optional gives both branches a common type; a bare record
        // and std::nullopt have none.
        h.answerProfile(stored
                            ? std::optional(bizprofiletest::laundryBusiness(h.env.server.baseUrl()))
                            : std::nullopt);
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        if (stored) {
            corvane::FormattedLineEdit* name = textField(screen, "Business Name")->editor();
            name->setFocus();
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Backspace);
        }
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(h.toast(), message);
        // A round trip to the server gives a wrongly sent save time to arrive. Without it the
        // empty request list could be read too early and pass by luck.
        QVERIFY(h.env.server.roundTrip());
        QVERIFY(h.env.requestsTo(QStringLiteral("update_business_profile")).isEmpty());
        bool slotMarked = false;
        // The faulty fields are widgets of several kinds. The cast keeps the image slots, and the
        // label then singles out Card/Board.
        for (QWidget* field : corvane::FormValidationUX::faultyFields(screen)) {
            if (auto* slot = qobject_cast<corvane::CommonImageThumbnail*>(field))
                slotMarked = slotMarked || slot->params().label == QLatin1String("Card/Board");
        }
        QCOMPARE(slotMarked, !stored);
    }

    void aDoublePressSavesOnce() {
        ScreenHost h;
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        const QString path = QStringLiteral("/api/update_business_profile");
        // Holding the answer back keeps the first save running for as long as the test needs to
        // press again.
        h.env.server.setAnswer(path, FakeAnswer::json(R"({"status":0,"message":"no"})").heldBack());
        BusinessProfile* screen = h.open();
        QVERIFY(screen);
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QVERIFY(h.env.server.waitForHeld(path, 1));
        // The first two presses come back to back; this third one comes when the request is known
        // to be at the server. Both moments must be covered by the guard against a second save.
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QVERIFY(h.env.server.roundTrip());
        QCOMPARE(h.env.server.requestsTo(path).size(), 1);
        QVERIFY(h.env.server.releaseHeld(path));
        // The button may be pressed again once the held answer has been released and handled.
        // Waiting for that also makes sure the toast is there to compare.
        QVERIFY(QTest::qWaitFor([screen] { return screen->saveButton()->isPressable(); }, 5000));
        QCOMPARE(h.toast(), QStringLiteral("no"));
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so its moc code has to be included here,
// after the class, for the test to link.
VELKORA_TEST(BusinessProfileScreenTest)
#include "tst_business_profile_screen.moc"
