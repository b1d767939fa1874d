// The profile screen offscreen, driven with QTest against the API double: the verification
// steps open the form in order (a typed fourth code digit verifies at once); the bottom
// button's rules; what each role sees; the marks of an opening from the profile-completion
// dialog and of a failed save; the extra phone rows; the resend link while a request runs;
// the KYC documents reaching the save; and an SMS code never reaching a log line.
#include "support/test_registry.h"

#include "profile_screen_fixture.h"

#include "corvane/models/entity/search_location_places.h"
#include "corvane/screens/register/sms_consent_helper.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/dropdowns/choice_list_row.h"
#include "corvane/widget/dropdowns/choice_list_sheet.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/normal_button.h"
#include "support/log_capture.h"

#include <QAbstractButton>
#include <QTemporaryDir>

using corvane::Profile;
using corvane::ProfileDetailController;
using profilescreentest::newUser;
using profilescreentest::ScreenHost;
using profilescreentest::showsError;
using profilescreentest::showsSuccess;
using profilescreentest::textField;
using profilescreentest::verifiedUser;

// Lets the enum travel through QVariant, which addColumn and QFETCH rely on. The macro has to
// stand at global scope, outside the anonymous namespace, and before the first use of the type as
// a column.
Q_DECLARE_METATYPE(Profile::ButtonAction)

namespace {

// Reads one text value from a JSON request body. A missing key or a value of another type, such as
// a number, gives a null QString, so the caller's comparison fails with a readable message. The
// body itself must be a JSON object.
QString field(const testsupport::RecordedRequest& request, const char* key) {
    const auto& body = request.json().as_object();
    const auto* value = body.if_contains(key);
    return value && value->is_string() ? QString::fromStdString(std::string(value->get_string()))
                                       : QString();
}

// Emits the label's signal by name, with no need to find where the link is drawn. The handler
// therefore runs whatever the label looks like at that moment, so a test that expects no request
// checks the handler's own guard.
void clickLink(QLabel* label) {
    QMetaObject::invokeMethod(label, "linkActivated", Q_ARG(QString, QStringLiteral("resend")));
}

} // namespace

// Tests read the controller through the screen and act through its widgets where they can. Two
// things they touch are static and outlive a ScreenHost, the submit flag and the SMS retriever,
// hence init and cleanup.
class ProfileScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The flag is shared by the whole process, so a value
    // left by an earlier test would otherwise decide which fields show errors in the next one.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }
    // QTest calls this even when a test left early on a failed QVERIFY, so a stubbed retriever
    // cannot reach the next test.
    void cleanup() { corvane::SmsConsentHelper::setRetriever({}); }

    // One pass through the whole sequence on one screen, each step starting from the state the
    // last one left: send mobile code, verify it, send e-mail code, verify it, save. The bottom
    // button's text is checked at each stage because the same button carries out each of these
    // actions.
    void verificationStepsOpenTheFormInOrder() {
        ScreenHost h;
        h.answerProfile(newUser());
        h.env.answer(QStringLiteral("change_mobile"), R"({"status":1,"message":"OTP sent"})");
        h.env.answer(QStringLiteral("verify_mobile_otp"), R"({"status":1})");
        h.env.answer(QStringLiteral("change_email"), R"({"status":1})");
        h.env.answer(QStringLiteral("verify_email_otp"), R"({"status":1})");
        Profile* screen = h.open();
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();

        // Neither contact verified: the mobile card alone, no form yet.
        QVERIFY(screen->mobileCard()->isVisible());
        QVERIFY(!screen->emailCard()->isVisible());
        QVERIFY(!screen->mobileOtpInput()->isVisible());
        QVERIFY(screen->sectionHeader(QStringLiteral("Identity")) == nullptr);
        QCOMPARE(screen->bottomButton()->text(), QStringLiteral("Send Mobile OTP"));

        // Only digits go in, up to the country's count.
        QTest::keyClicks(screen->mobileField()->editor(), QStringLiteral("98a2200110099"));
        // Of the thirteen typed characters the "a" is dropped, leaving 982200110099; the field
        // stops at ten digits, so the last "99" is lost and 9822001100 remains. No error may show,
        // since the input was cut and not rejected.
        QCOMPARE(c.mobile.text(), QStringLiteral("9822001100"));
        QVERIFY(!c.mobileError.get());
        QTest::mouseClick(screen->bottomButton(), Qt::LeftButton);
        QVERIFY(h.waitFor([&] { return c.showMobileOtpSection.get(); }));
        const auto sent = h.env.requestsTo(QStringLiteral("change_mobile"));
        QCOMPARE(sent.size(), 1);
        // Number and country code travel as two fields; the verified row further down joins them
        // for display as "+91 9822001100".
        QCOMPARE(field(sent.first(), "phoneno"), QStringLiteral("9822001100"));
        QCOMPARE(field(sent.first(), "countryCode"), QStringLiteral("+91"));
        QVERIFY(screen->mobileOtpInput()->isVisible());
        // The exact "30s" can be compared because the countdown follows the environment's fake
        // clock, which nothing has moved yet.
        QCOMPARE(screen->mobileResend()->accessibleName(), QStringLiteral("Resend OTP in 30s"));
        QCOMPARE(screen->bottomButton()->text(), QStringLiteral("Verify Mobile OTP"));

        // The fourth digit verifies without a click, once.
        QTest::keyClicks(screen->mobileOtpInput()->editor(), QStringLiteral("1234"));
        QVERIFY(h.waitFor([&] { return c.isMobileVerified.get(); }));
        const auto verified = h.env.requestsTo(QStringLiteral("verify_mobile_otp"));
        // Exactly one request: the digits arrive as four separate edits, and neither the first
        // three nor a repeated change signal may send the code.
        QCOMPARE(verified.size(), 1);
        QCOMPARE(field(verified.first(), "otp"), QStringLiteral("1234"));

        // Then the e-mail card, the verified number and the form.
        QVERIFY(screen->emailCard()->isVisible());
        QVERIFY(!screen->mobileCard()->isVisible());
        QVERIFY(screen->mobileVerifiedRow()->isVisible());
        QCOMPARE(screen->mobileVerifiedValue()->text(), QStringLiteral("+91 9822001100"));
        // The form opens with the mobile number verified, while the e-mail is still open; the
        // button keeps asking for the e-mail step until that is done too.
        QVERIFY(screen->sectionHeader(QStringLiteral("Identity")) != nullptr);
        QVERIFY(screen->sectionHeader(QStringLiteral("Contact & location")) != nullptr);
        QCOMPARE(screen->bottomButton()->text(), QStringLiteral("Send Email OTP"));

        QTest::keyClicks(screen->emailField()->editor(), QStringLiteral("ravi@example"));
        // Without a top-level domain "ravi@example" is not yet accepted; typing ".com" completes
        // it and turns the mark on at once, with no click or loss of focus needed.
        QVERIFY(!c.emailSuccess.get());
        QTest::keyClicks(screen->emailField()->editor(), QStringLiteral(".com"));
        QVERIFY(c.emailSuccess.get());
        QVERIFY(screen->emailField()->showValidState());
        QTest::mouseClick(screen->bottomButton(), Qt::LeftButton);
        QVERIFY(h.waitFor([&] { return c.showEmailOtpSection.get(); }));
        QCOMPARE(screen->bottomButton()->text(), QStringLiteral("Verify Email OTP"));
        // The e-mail code follows the same rule as the mobile one: the fourth digit sends it, so
        // there is no click on "Verify Email OTP" here.
        QTest::keyClicks(screen->emailOtpInput()->editor(), QStringLiteral("5678"));
        QVERIFY(h.waitFor([&] { return c.isEmailVerified.get(); }));
        QCOMPARE(h.env.requestsTo(QStringLiteral("verify_email_otp")).size(), 1);
        QVERIFY(screen->emailVerifiedRow()->isVisible());
        QVERIFY(!screen->emailCard()->isVisible());
        QCOMPARE(screen->bottomButton()->text(), QStringLiteral("Update Profile"));
    }

    // The five flags are the input, label and action the expected output. Several rows set flags
    // that contradict each other on purpose, since the order of the rules shows only when more
    // than one could apply.
    void buttonFollowsTheFirstRuleThatHolds_data() {
        QTest::addColumn<bool>("sendMobile");
        QTest::addColumn<bool>("mobileCode");
        QTest::addColumn<bool>("mobileVerified");
        QTest::addColumn<bool>("emailCode");
        QTest::addColumn<bool>("emailVerified");
        QTest::addColumn<QString>("label");
        QTest::addColumn<Profile::ButtonAction>("action");
        using A = Profile::ButtonAction;
        QTest::newRow("new user") << true << false << false << false << false << "Send Mobile OTP"
                                  << A::SendMobileOtp;
        // Both the send flag and the open code are set; the first rule wins, so the button offers
        // sending again and not verifying.
        QTest::newRow("sending wins over an open code")
            << true << true << false << false << false << "Send Mobile OTP" << A::SendMobileOtp;
        QTest::newRow("mobile code sent") << false << true << false << false << false
                                          << "Verify Mobile OTP" << A::VerifyMobileOtp;
        QTest::newRow("mobile verified")
            << false << false << true << false << false << "Send Email OTP" << A::SendEmailOtp;
        QTest::newRow("e-mail code sent")
            << false << false << true << true << false << "Verify Email OTP" << A::VerifyEmailOtp;
        QTest::newRow("both verified")
            << false << false << true << false << true << "Update Profile" << A::Save;
        // An open e-mail code is enough for its rule even with the mobile unverified, so that rule
        // must not depend on isMobileVerified.
        QTest::newRow("e-mail code before the mobile")
            << false << false << false << true << false << "Verify Email OTP" << A::VerifyEmailOtp;
        // A verified e-mail does not lead to saving by itself. With no other flag set, the button
        // falls back to the mobile step, although showSendMobileOtp is false.
        QTest::newRow("e-mail verified alone")
            << false << false << false << false << true << "Send Mobile OTP" << A::SendMobileOtp;
    }
    void buttonFollowsTheFirstRuleThatHolds() {
        QFETCH(bool, sendMobile);
        QFETCH(bool, mobileCode);
        QFETCH(bool, mobileVerified);
        QFETCH(bool, emailCode);
        QFETCH(bool, emailVerified);
        QFETCH(QString, label);
        QFETCH(Profile::ButtonAction, action);
        // The environment is declared before the controller and so is destroyed after it; swapping
        // the two lines would leave the controller alive without its surroundings.
        hometest::ApiEnvironment env;
        const auto c = profiletest::makeProfile();
        // The flags are set directly, with no screen and no requests, because some rows hold
        // combinations that the normal sequence of steps does not pass through.
        c->showSendMobileOtp.set(sendMobile);
        c->showMobileOtpSection.set(mobileCode);
        c->isMobileVerified.set(mobileVerified);
        c->showEmailOtpSection.set(emailCode);
        c->isEmailVerified.set(emailVerified);
        const Profile::ButtonState state = Profile::buttonStateOf(*c);
        QCOMPARE(state.label, label);
        QCOMPARE(state.action, action);
    }

    // Customer and kyc name the two role-specific parts of the form, and a row may expect neither,
    // as for the garage owner. "Shop_Employee" is written with capitals to show that the login
    // type is matched regardless of case.
    void eachRoleSeesItsSections_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("kyc");
        const QVariantMap employee{{QStringLiteral("isEmployee"), true}};
        QTest::newRow("customer") << "customer" << QVariantMap() << true << false;
        QTest::newRow("garage owner") << "garage" << QVariantMap() << false << false;
        QTest::newRow("garage employee") << "garage_employee" << QVariantMap() << false << true;
        QTest::newRow("shop employee") << "Shop_Employee" << QVariantMap() << false << true;
        QTest::newRow("salesman from More") << "salesman" << employee << false << true;
        // The route argument decides over the login type: "garage" alone gets no KYC part, the
        // same login with isEmployee set does.
        QTest::newRow("owner asked as employee") << "garage" << employee << false << true;
    }
    void eachRoleSeesItsSections() {
        QFETCH(QString, loginType);
        QFETCH(QVariantMap, arguments);
        QFETCH(bool, customer);
        QFETCH(bool, kyc);
        ScreenHost h(loginType);
        h.answerProfile(verifiedUser());
        // Pushes the route directly and takes the page at once, in order to look at the controller
        // before waiting for the profile. The page is then popped, and h.open makes a second one
        // for the checks on the loaded form.
        h.navigator.pushNamed(QStringLiteral("/profile"), arguments);
        auto* early = qobject_cast<Profile*>(h.navigator.currentPage());
        QVERIFY(early);
        // Employee mode holds before anything is loaded.
        QCOMPARE(early->controller().isEmployeeMode.get(), kyc);
        h.navigator.back();
        Profile* screen = h.open(arguments);
        QVERIFY(screen);
        // Comparing presence with the expected flag checks both directions in one line: the
        // section must exist for its role and must be absent for the others.
        QCOMPARE(screen->sectionHeader(QStringLiteral("Customer Details")) != nullptr, customer);
        QCOMPARE(screen->field(QStringLiteral("GST Number")) != nullptr, customer);
        QCOMPARE(screen->sectionHeader(QStringLiteral("Professional / KYC Details")) != nullptr,
                 kyc);
        QCOMPARE(screen->field(QStringLiteral("Aadhar Number")) != nullptr, kyc);
        corvane::GenericDocumentImageSection* documents = screen->documentSection();
        // The null test is part of the condition because a garage owner has no document section:
        // documents and gstSection() would both be null, compare equal and wrongly count as a
        // customer's section.
        QCOMPARE(documents == screen->gstSection() && documents != nullptr, customer);
        QCOMPARE(documents == screen->kycSection() && documents != nullptr, kyc);
    }

    void kycDocumentsReachTheSave() {
        ScreenHost h(QStringLiteral("garage_employee"));
        h.answerProfile(verifiedUser());
        // The save is refused with status 0. The test is about what the request carries, so a
        // successful save and whatever follows it are not needed.
        h.env.answer(QStringLiteral("update_user_profile"), R"({"status":0,"message":"Held"})");
        Profile* screen = h.open();
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();
        // Deletes its files when it goes out of scope, so it has to live until the save has read
        // them; it therefore belongs to the test and not to the loop.
        QTemporaryDir dir;
        const struct {
            corvane::DocumentType type;
            const char* file;
        } picks[] = {{corvane::DocumentType::aadhar, "aadhar.jpg"},
                     {corvane::DocumentType::pan, "pan.jpg"},
                     {corvane::DocumentType::lightBill, "bill.pdf"},
                     {corvane::DocumentType::drivingLicense, "licence.jpg"}};
        for (const auto& pick : picks) {
            const QString path = bizprofiletest::fileIn(dir, QString::fromLatin1(pick.file));
            const bool pdf = path.endsWith(QLatin1String(".pdf"));
            // Image and PDF are separate optionals and each pick fills exactly one. "bill.pdf"
            // gives no image and a PDF path; the three .jpg files give an image path and no PDF.
            screen->kycSection()->updateDocumentImage(
                pick.type, pdf ? std::nullopt : std::optional<QString>(path),
                pdf ? std::optional<QString>(path) : std::nullopt);
        }
        QVERIFY(c.lightBillPdf.get().has_value());
        QVERIFY(!c.lightBillImage.get().has_value());
        // The location has to be filled, since an empty one stops the save before a request is
        // sent, as the test of a failed save below shows.
        c.locationController.setText(QStringLiteral("Baner, Pune"));
        QTest::mouseClick(screen->bottomButton(), Qt::LeftButton);
        QVERIFY(h.waitFor(
            [&] { return !h.env.requestsTo(QStringLiteral("update_user_profile")).isEmpty(); }));
        const auto saved = h.env.requestsTo(QStringLiteral("update_user_profile")).first();
        QStringList names;
        // Text fields are parts of the same multipart body; isFile leaves just the uploads, whose
        // names are then looked up without regard to their order.
        for (const auto& part : saved.parts)
            if (part.isFile())
                names.append(part.fileName);
        for (const char* file : {"aadhar.jpg", "pan.jpg", "bill.pdf", "licence.jpg"})
            QVERIFY2(names.contains(QString::fromLatin1(file)), qPrintable(names.join(',')));
        // The list has an order of its own: the light bill was picked before the driving licence
        // but comes last here. It must not follow the order of the picks.
        QCOMPARE(saved.field(QStringLiteral("user_image_status")),
                 QStringLiteral("aadhar,pan,driving_licence,light_bill"));
    }

    void theCompletionDialogsOpeningMarksUntilTyping() {
        ScreenHost h(QStringLiteral("garage_employee"));
        // A profile without a name: the opening marks it and the empty location.
        auto nameless = verifiedUser();
        // Removed before the answer is set, so the profile loads with an empty name and the
        // opening has something to mark besides the location.
        nameless.erase("username");
        h.answerProfile(nameless);
        Profile* screen = h.open({{QStringLiteral("showInitialValidation"), true}});
        QVERIFY(screen);
        ProfileDetailController* c = &screen->controller();
        QVERIFY(c->showInitialValidation.get());
        // The marks are there without a save or a keystroke, from the route argument alone. They
        // are limited to certain fields: "Address" stays unmarked.
        QVERIFY(showsError(screen, "Full Name"));
        QVERIFY(showsError(screen, "Location"));
        QVERIFY(!showsError(screen, "Address"));

        QTest::keyClicks(textField(screen, "Full Name")->editor(), QStringLiteral("Asha"));
        QVERIFY(!showsError(screen, "Full Name"));
        QVERIFY(showsSuccess(screen, "Full Name"));
        // Typing in one field ends the initial marking for the whole form. The location is still
        // empty, yet its error goes too, because that error came from this flag and not from a
        // save.
        QVERIFY(!c->showInitialValidation.get());
        QVERIFY(!showsError(screen, "Location"));
    }

    void aPickedLocationAfterAFailedSaveTurnsItsMarkToSuccess() {
        ScreenHost h(QStringLiteral("salesman"));
        h.answerProfile(verifiedUser());
        Profile* screen = h.open();
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();
        // The location is empty, so this click is the failed save: the field is marked and, as
        // checked next, no request leaves.
        QTest::mouseClick(screen->bottomButton(), Qt::LeftButton);
        QVERIFY(h.waitFor([&] { return showsError(screen, "Location"); }));
        QVERIFY(h.env.requestsTo(QStringLiteral("update_user_profile")).isEmpty());

        corvane::SearchLocationPlaces place;
        place.formattedAddress = QStringLiteral("Baner, Pune, Maharashtra, India");
        // Stands in for the result of the location search. The field shows the place's formatted
        // address and not the city, while city, state, country and coordinates go into values of
        // their own; the numeric latitude 18.56 is kept as the text "18.56".
        screen->applyLocationResult({{QStringLiteral("city"), QStringLiteral("Pune")},
                                     {QStringLiteral("state"), QStringLiteral("Maharashtra")},
                                     {QStringLiteral("country"), QStringLiteral("India")},
                                     {QStringLiteral("lat"), 18.56},
                                     {QStringLiteral("lng"), 73.77},
                                     {QStringLiteral("place"), QVariant::fromValue(place)}});
        QVERIFY(!showsError(screen, "Location"));
        QVERIFY(showsSuccess(screen, "Location"));
        QCOMPARE(textField(screen, "Location")->text(),
                 QStringLiteral("Baner, Pune, Maharashtra, India"));
        QCOMPARE(c.city.get(), QStringLiteral("Pune"));
        QCOMPARE(c.latitude.get(), QStringLiteral("18.56"));

        // The search's "cleared": the place goes, both marks off.
        screen->applyLocationResult({{QStringLiteral("cleared"), true}});
        QCOMPARE(textField(screen, "Location")->text(), QString());
        // Taking these addresses works because get() returns a reference to the stored value.
        // Nothing may set the values while the loop runs.
        for (const QString* value : {&c.city.get(), &c.state.get(), &c.country.get(),
                                     &c.latitude.get(), &c.longitude.get()})
            QVERIFY(value->isEmpty());
        // An empty location is an error after a save but not after a deliberate clearing, even
        // though a save has already failed in this test.
        QVERIFY(!c.locationError.get() && !c.locationSuccess.get());
    }

    void extraPhoneRowsOpenAndClose() {
        ScreenHost h(QStringLiteral("customer"));
        profilescreentest::JsonObject personal;
        // Just the second number is stored. That gives a form with one extra row open and one
        // still closed, the state in which the add button has something to do.
        personal["business_phoneno2"] = "9822001101";
        h.answerProfile(verifiedUser(), personal);
        Profile* screen = h.open();
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();

        // The stored second phone shows at once.
        QVERIFY(screen->showPhone2());
        QVERIFY(screen->field(QStringLiteral("Business Phone 2")) != nullptr);
        QVERIFY(screen->field(QStringLiteral("Business Phone 3")) == nullptr);
        QVERIFY(screen->addPhoneButton() != nullptr);

        // Both rows open: no add button.
        QTest::mouseClick(screen->addPhoneButton(), Qt::LeftButton);
        QVERIFY(screen->showPhone3());
        QVERIFY(screen->field(QStringLiteral("Business Phone 3")) != nullptr);
        QVERIFY(screen->addPhoneButton() == nullptr);

        // Removing the filled second phone empties and hides it.
        QTest::mouseClick(screen->removePhoneButton(2), Qt::LeftButton);
        // Hiding the row is not enough: the text has to be emptied as well, or the removed number
        // would stay in the controller behind a field nobody can see.
        QCOMPARE(c.customerBusinessPhone2Controller.text(), QString());
        QVERIFY(!screen->showPhone2());
        QVERIFY(screen->field(QStringLiteral("Business Phone 2")) == nullptr);
        // With the second row closed again there is room for one more, so the add button returns
        // although the third row was opened before.
        QVERIFY(screen->addPhoneButton() != nullptr);
    }

    void theWorkTypeSheetLoadsOnceAndMarksTheCurrentType() {
        ScreenHost h(QStringLiteral("customer"));
        profilescreentest::JsonObject personal;
        // The profile gives the id as the text "2" while the list has the number 2; they have to
        // match all the same for "Taxi" to be found.
        personal["work_type_id"] = "2";
        h.answerProfile(verifiedUser(), personal);
        h.env.answer(QStringLiteral("work_type_list"),
                     R"({"status":1,"data":[{"id":1,"name":"Fleet"},{"id":2,"name":"Taxi"}]})");
        Profile* screen = h.open();
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();
        // The stored type came with the profile (one fetch); the field shows it as chosen.
        QVERIFY(h.waitFor([&] { return c.selectedWorkType.get().has_value(); }));
        QCOMPARE(textField(screen, "Work Type")->text(), QStringLiteral("Taxi"));
        QVERIFY(showsSuccess(screen, "Work Type"));
        // The count so far is remembered and compared later, so the check on the sheet is about
        // additional fetches and does not depend on how many the opening needed.
        const int fetches = int(h.env.requestsTo(QStringLiteral("work_type_list")).size());

        QTest::mouseClick(textField(screen, "Work Type")->editor(), Qt::LeftButton);
        corvane::ChoiceListSheet* sheet = nullptr;
        // The lambda stores its result in sheet by reference. The cast gives null while no modal
        // or another one is on top, so the wait ends with a usable pointer or fails the test.
        QVERIFY(h.waitFor([&] {
            sheet = qobject_cast<corvane::ChoiceListSheet*>(h.overlays->topModalContent());
            return sheet != nullptr;
        }));
        // The cached list serves the sheet: no second fetch.
        QCOMPARE(int(h.env.requestsTo(QStringLiteral("work_type_list")).size()), fetches);
        QList<corvane::ChoiceListRow*> rows;
        // The sheet may hold a row that stands for no choice; it is skipped so that the count of
        // two and the positions refer to "Fleet" and "Taxi".
        for (auto* row : sheet->findChildren<corvane::ChoiceListRow*>())
            if (!row->isEmptyRow())
                rows.append(row);
        QCOMPARE(rows.size(), 2);
        QVERIFY(!rows.at(0)->isChosen());
        QVERIFY(rows.at(1)->isChosen());
        // Choosing the other type closes the sheet without a separate confirmation. After that the
        // row pointers are not used again, as the rows belong to the sheet.
        rows.at(0)->tap();
        QVERIFY(h.waitFor([&] { return h.overlays->modalCount() == 0; }));
        QCOMPARE(c.selectedWorkType.get()->id, std::optional<qint64>(1));
        QCOMPARE(textField(screen, "Work Type")->text(), QStringLiteral("Fleet"));
    }

    void theResendLinkWaitsForARunningRequest() {
        ScreenHost h;
        h.answerProfile(newUser());
        h.env.answer(QStringLiteral("change_mobile"), R"({"status":1})");
        Profile* screen = h.open();
        QVERIFY(screen);
        ProfileDetailController& c = screen->controller();
        c.mobile.setText(QStringLiteral("9822001100"));
        QTest::mouseClick(screen->bottomButton(), Qt::LeftButton);
        QVERIFY(h.waitFor([&] { return c.showMobileOtpSection.get(); }));
        // The countdown ends on the fake clock: the link is offered.
        profiletest::advance(h.env.clock, 32000, 1000);
        // The clock was moved 32 seconds in steps of one second, just past the 30 of the
        // countdown, so the resend is allowed without real waiting.
        QVERIFY(c.canResendMobileOtp.get());
        QCOMPARE(screen->mobileResend()->accessibleName(), QStringLiteral("Resend OTP"));

        // Replaced after the first send has been answered, so that only the resend hangs. Set any
        // earlier, it would hold back the first code and the code section would not open.
        h.env.server.setAnswer(QStringLiteral("/api/change_mobile"),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        clickLink(screen->mobileResend());
        // Two requests in all: the first send and this resend. Waiting for the second makes sure
        // it is really under way before the blocked actions are tried.
        QVERIFY(h.env.server.waitForRequestsTo(QStringLiteral("/api/change_mobile"), 2));
        QVERIFY(c.isLoading.get());
        // Three ways to start another request while one runs: the link again, the bottom button,
        // and a full four-digit code, which would otherwise verify by itself. None may send
        // anything.
        clickLink(screen->mobileResend());
        QTest::mouseClick(screen->bottomButton(), Qt::LeftButton);
        QTest::keyClicks(screen->mobileOtpInput()->editor(), QStringLiteral("1234"));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(h.env.requestsTo(QStringLiteral("change_mobile")).size(), 2);
        QVERIFY(h.env.requestsTo(QStringLiteral("verify_mobile_otp")).isEmpty());
        QVERIFY(h.env.server.releaseHeld(QStringLiteral("/api/change_mobile")));
        // Waits for the resend to end, so the host is not torn down with a request still open, and
        // shows that the loading state is lifted again.
        QVERIFY(h.waitFor([&] { return !c.isLoading.get(); }));
    }

    void anSmsCodeFillsTheInputButNoLogLine() {
        // Installed before the screen opens, so that the screen's wait for an SMS gets this code.
        // The lambda captures nothing, which matters for a coroutine: captures live in the lambda
        // object and could be gone when it resumes.
        corvane::SmsConsentHelper::setRetriever([]() -> QCoro::Task<corvane::SmsConsentResult> {
            co_return corvane::SmsConsentResult{
                corvane::SmsConsentResult::Outcome::Received, QStringLiteral("7391"), {}};
        });
        // Starts before the host is built, so lines written while the screen opens and the code
        // comes in are searched as well.
        testsupport::LogCapture log;
        ScreenHost h;
        h.answerProfile(newUser());
        // Four digits in the input may trigger verification by themselves; the refusal keeps the
        // number unverified, and that request's log lines fall under the check too.
        h.env.answer(QStringLiteral("verify_mobile_otp"), R"({"status":0,"message":"Wrong"})");
        Profile* screen = h.open();
        QVERIFY(screen);
        QVERIFY(h.waitFor([&] { return screen->controller().mobileOtp.text() == "7391"; }));
        // Guards the next check: with nothing captured, the absence of the code would hold
        // trivially.
        QVERIFY(!log.lines().isEmpty());
        QVERIFY2(!log.joined().contains(QStringLiteral("7391")), qPrintable(log.joined()));
    }
};

VELKORA_TEST(ProfileScreenTest)
#include "tst_profile_screen.moc"
