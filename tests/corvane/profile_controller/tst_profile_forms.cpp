/*
 * Runs a ProfileDetailController against a fake API server and an app window, and checks three
 * layers: single field rules, the check of the form as a whole, and the save request with what
 * follows it. The first two layers fill the text controllers, call a validator and then read the
 * error and success marks or the last toast. The save tests register an answer for the save path,
 * run or start the save, and inspect the recorded multipart request, the toast, the open dialogs
 * and the page stack. An accepted save also waits on the environment's clock, so those tests move
 * time forward by hand.
 */
#include "support/test_registry.h"

#include "profile_fixture.h"

#include "corvane/utils/form_validation_ux.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using corvane::Constants;
using corvane::ProfileDetailController;
using profiletest::ApiEnvironment;
using profiletest::AppWindow;
using testsupport::FakeAnswer;
using testsupport::LogCapture;
using testsupport::runTask;

namespace {

// Serves both to register the fake answers and to look up the recorded requests, so the two sides
// cannot drift apart.
const QString kSavePath = QStringLiteral("/api/update_user_profile");

// Runs one field rule by its name.
bool runRule(ProfileDetailController& profile, const QString& rule, const QString& text) {
    if (rule == QLatin1String("username")) {
        profile.usernameController.setText(text);
        return profile.validateUsername();
    }
    if (rule == QLatin1String("location")) {
        profile.locationController.setText(text);
        return profile.validateLocation();
    }
    if (rule == QLatin1String("address")) {
        profile.addressController.setText(text);
        return profile.validateAddress();
    }
    if (rule == QLatin1String("aadhar")) {
        profile.aadharController.setText(text);
        return profile.validateAadhar();
    }
    if (rule == QLatin1String("pan")) {
        profile.panController.setText(text);
        return profile.validatePan();
    }
    if (rule == QLatin1String("lightBill")) {
        profile.lightBillController.setText(text);
        return profile.validateLightBill();
    }
    if (rule == QLatin1String("drivingLicence")) {
        profile.drivingLicenceController.setText(text);
        return profile.validateDrivingLicence();
    }
    // A name not matched above ends here; the table uses "phone" for it. A new rule needs its own
    // branch both here and in marksOf, or its row would run the phone rule.
    profile.customerBusinessPhoneController.setText(text);
    return profile.validateCustomerBusinessPhone();
}

// Gives the marks in the order error, success, the same order as the pair the test compares with.
// Call it after runRule, since it only reads what the validator left behind.
std::pair<bool, bool> marksOf(const ProfileDetailController& profile, const QString& rule) {
    const auto pair = [](const auto& error, const auto& success) {
        return std::pair<bool, bool>(error.get(), success.get());
    };
    if (rule == QLatin1String("username"))
        return pair(profile.usernameError, profile.usernameSuccess);
    if (rule == QLatin1String("location"))
        return pair(profile.locationError, profile.locationSuccess);
    if (rule == QLatin1String("address"))
        return pair(profile.addressError, profile.addressSuccess);
    if (rule == QLatin1String("aadhar"))
        return pair(profile.aadharError, profile.aadharSuccess);
    if (rule == QLatin1String("pan"))
        return pair(profile.panError, profile.panSuccess);
    if (rule == QLatin1String("lightBill"))
        return pair(profile.lightBillError, profile.lightBillSuccess);
    if (rule == QLatin1String("drivingLicence"))
        return pair(profile.drivingLicenceError, profile.drivingLicenceSuccess);
    return pair(profile.customerBusinessPhoneError, profile.customerBusinessPhoneSuccess);
}

// The QFile is closed when the function returns, so the bytes are on disk before the path is used.
// The caller keeps the QTemporaryDir alive until the save is over, because its destructor deletes
// the files.
QString writeFile(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("picture bytes");
    return path;
}

// A profile ready to save: both contacts verified, a name and a location.
std::shared_ptr<ProfileDetailController> verifiedProfile() {
    auto profile = profiletest::makeProfile();
    // The flags are set directly, which spares the save tests the whole OTP exchange.
    profile->isMobileVerified.set(true);
    profile->isEmailVerified.set(true);
    // The padding is deliberate input for the save test, which expects the name to be sent with
    // its spaces.
    profile->usernameController.setText(QStringLiteral(" Ravi Kumar "));
    profile->locationController.setText(QStringLiteral("Baner, Pune"));
    profile->city.set(QStringLiteral("Pune"));
    return profile;
}

} // namespace

// Qt Test calls each private slot as a test, once per row where a slot with the suffix _data
// exists. Every test builds its own ApiEnvironment, so answers, recorded requests and preferences
// are set up afresh. As the class has Q_OBJECT and lives in a .cpp file, the .moc include at the
// end is needed.
class ProfileFormsTest : public QObject {
    Q_OBJECT
private slots:
    // Result and marks are separate columns because a rule can pass without a success mark: an
    // optional empty field returns true with both marks off.
    void fieldRules_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("success");
        // Surrounding spaces do not hurt, but a name of spaces alone counts as empty.
        QTest::newRow("name filled") << "username" << false << " Ravi " << true << false << true;
        QTest::newRow("name blank") << "username" << false << "   " << false << true << false;
        QTest::newRow("location blank") << "location" << true << "" << false << true << false;
        QTest::newRow("address optional") << "address" << false << "" << true << false << false;
        QTest::newRow("address filled")
            << "address" << false << "12 MG Road" << true << false << true;
        QTest::newRow("aadhaar empty") << "aadhar" << true << "" << true << false << false;
        QTest::newRow("aadhaar 12 digits")
            << "aadhar" << true << "123456789012" << true << false << true;
        QTest::newRow("aadhaar 11 digits")
            << "aadhar" << true << "12345678901" << false << true << false;
        // "12" would fail the 12-digit rule, yet it passes with no mark here: outside employee
        // mode the rule does not judge the text at all.
        QTest::newRow("aadhaar outside employee mode")
            << "aadhar" << false << "12" << true << false << false;
        QTest::newRow("PAN lower case") << "pan" << true << "abcde1234f" << true << false << true;
        // Four leading letters instead of five, so 9 characters where a PAN has 10.
        QTest::newRow("PAN wrong") << "pan" << true << "ABCD1234F" << false << true << false;
        QTest::newRow("light bill") << "lightBill" << true << "LB-1" << true << false << true;
        QTest::newRow("driving licence outside employee mode")
            << "drivingLicence" << false << "DL-1" << true << false << false;
        QTest::newRow("business phone empty") << "phone" << false << "" << true << false << false;
        QTest::newRow("business phone valid")
            << "phone" << false << "9822001100" << true << false << true;
        QTest::newRow("business phone short")
            << "phone" << false << "98220" << false << true << false;
    }
    void fieldRules() {
        QFETCH(QString, rule);
        QFETCH(bool, employee);
        QFETCH(QString, text);
        QFETCH(bool, result);
        QFETCH(bool, error);
        QFETCH(bool, success);
        ApiEnvironment env;
        const auto profile = profiletest::makeProfile();
        // The mode has to be set before the rule runs, since the KYC rules give different results
        // with and without it.
        profile->isEmployeeMode.set(employee);
        QCOMPARE(runRule(*profile, rule, text), result);
        // Comparing both marks at once also catches a rule that sets the right mark but leaves the
        // opposite one on.
        QCOMPARE(marksOf(*profile, rule), std::make_pair(error, success));
    }

    // An empty message stands for a form that passes and shows no toast. The login type decides
    // which fields count, so the same empty location is fine for an owner and an error for an
    // employee.
    void theFirstFailingRuleIsShown_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("aadhar");
        QTest::addColumn<QString>("phone2");
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("message");
        // The Aadhaar "1" and the GST "x" are malformed on purpose: the owner still passes, which
        // shows that these two rules are not applied to that role.
        QTest::newRow("owner, complete") << "garage"
                                         << "Ravi"
                                         << ""
                                         << "1"
                                         << ""
                                         << "x"
                                         << "";
        QTest::newRow("no name") << "garage"
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "Please enter username";
        QTest::newRow("employee without location") << "garage_employee"
                                                   << "Ravi"
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "Please enter location";
        QTest::newRow("employee, empty KYC passes") << "garage_employee"
                                                    << "Ravi"
                                                    << "Pune"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "";
        // 11 digits, one short. A wrong length gets the same text as a request to enter the
        // number, and shop_employee is held to the employee rules just like garage_employee.
        QTest::newRow("employee, short Aadhaar") << "shop_employee"
                                                 << "Ravi"
                                                 << "Pune"
                                                 << "12345678901"
                                                 << ""
                                                 << ""
                                                 << "Please enter Aadhar number";
        // The test clears the second phone's own country, so the length rule has to come from the
        // first phone's. "98220" has 5 digits against the 10 needed, and the toast names the field
        // it belongs to.
        QTest::newRow("customer, phone 2 for the first phone's country")
            << "customer"
            << "Ravi"
            << ""
            << ""
            << "98220"
            << ""
            << "Phone 2: Mobile number must be 10 digits for India";
        QTest::newRow("customer, lower-case GST passes") << "customer"
                                                         << "Ravi"
                                                         << ""
                                                         << ""
                                                         << ""
                                                         << "27aapfu0939f1zv"
                                                         << "";
        // The 14th character is X where the format has a Z; the length of 15 is right, so a mere
        // length check would let it through.
        QTest::newRow("customer, GST without Z") << "customer"
                                                 << "Ravi"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "27AAPFU0939F1XV"
                                                 << "Please enter a valid GST number";
    }
    void theFirstFailingRuleIsShown() {
        QFETCH(QString, loginType);
        QFETCH(QString, name);
        QFETCH(QString, location);
        QFETCH(QString, aadhar);
        QFETCH(QString, phone2);
        QFETCH(QString, gst);
        QFETCH(QString, message);
        ApiEnvironment env;
        AppWindow window;
        // The role is stored before the profile is built, so it is in place whether it is read at
        // construction or during the check.
        env.fakes.preferences->setString(Constants::kSelectedLoginType, loginType);
        const auto profile = profiletest::makeProfile();
        profile->usernameController.setText(name);
        profile->locationController.setText(location);
        profile->aadharController.setText(aadhar);
        profile->customerBusinessPhone2Country.set(std::nullopt);
        profile->customerBusinessPhone2Controller.setText(phone2);
        profile->customerGstNumberController.setText(gst);

        // One column drives both comparisons: with an empty message the check must return true and
        // no toast may appear, otherwise it must return false and show exactly that text.
        QCOMPARE(runTask(profile->validateProfileFields()), message.isEmpty());
        QCOMPARE(window.toast(), message);
        // Holds for passing and failing rows alike: running the check is what turns the flag on.
        QVERIFY(profile->showInitialValidation.get());
    }

    // Both rows end with a toast. They differ in the rule that fails: the name is reported once
    // the check has failed, while the GST message comes through as it is.
    void silentValidationHoldsBackOnlyTheEarlyToasts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty name: said once the check failed") << ""
                                                                << ""
                                                                << "Please enter username";
        QTest::newRow("bad GST: shown") << "Ravi"
                                        << "27ABCDE"
                                        << "Please enter a valid GST number";
    }
    void silentValidationHoldsBackOnlyTheEarlyToasts() {
        QFETCH(QString, name);
        QFETCH(QString, gst);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        env.fakes.preferences->setString(Constants::kSelectedLoginType, QStringLiteral("customer"));
        const auto profile = profiletest::makeProfile();
        profile->usernameController.setText(name);
        profile->customerGstNumberController.setText(gst);
        // The raw pointer stays valid because the shared pointer above lives until the end of the
        // test, after runTask has finished. The lambda only hands back the controller's task and
        // is no coroutine itself.
        ProfileDetailController* raw = profile.get();
        std::function<QCoro::Task<bool>()> check = [raw] { return raw->validateProfileFields(); };

        QVERIFY(!runTask(corvane::FormValidationUX::runValidation(&window.window, nullptr, check)));
        QCOMPARE(window.toast(), toast);
        // The silent run still marks the empty name. In the GST row the name is filled, so its
        // mark must stay off and the failure can only come from the GST number.
        QCOMPARE(profile->usernameError.get(), name.isEmpty());
    }

    // The steps share one profile and build on each other: the country cleared near the top is
    // still missing at the end, where the last toast depends on it.
    void helpers() {
        ApiEnvironment env;
        AppWindow window;
        const auto profile = profiletest::makeProfile();
        QCOMPARE(profile->getExpectedMobileLength(), 10);
        // Without a country the expected length falls back to 10 rather than to zero or an error.
        profile->selectedCountry.set(std::nullopt);
        QCOMPARE(profile->getExpectedMobileLength(), 10);
        // The GST proof is either a PDF or a picture: setting one drops the other. The PDF is set
        // a second time to prove it in both directions.
        profile->setCustomerGstPdf(QStringLiteral("/tmp/gst.pdf"));
        profile->setCustomerGstImage(QStringLiteral("/tmp/gst.png"));
        QVERIFY(!profile->customerGstPdf.get());
        profile->setCustomerGstPdf(QStringLiteral("/tmp/gst.pdf"));
        QVERIFY(!profile->customerGstImage.get());
        profile->mobileOtp.setText(QStringLiteral("123456"));
        QVERIFY(profile->validateMobileOtp());
        // The same six digits that pass as a mobile OTP fail here, since the email OTP has four.
        profile->emailOtp.setText(QStringLiteral("123456"));
        QVERIFY(!profile->validateEmailOtp());
        QCOMPARE(window.toast(), QStringLiteral("Please enter a valid 4-digit email OTP"));
        profile->mobile.setText(QStringLiteral("12345"));
        // Typing feedback and the final check differ: this call sets the error mark for the
        // 5-digit number, while validateMobile below stops at the missing country and says so.
        profile->validateMobileField();
        QVERIFY(profile->mobileError.get());
        QVERIFY(!profile->validateMobile());
        QCOMPARE(window.toast(), QStringLiteral("Please select a country"));
    }

    // --- The save -----------------------------------------------------------------------------

    void savingNeedsBothContactsVerified() {
        ApiEnvironment env;
        AppWindow window;
        const auto profile = verifiedProfile();
        // One flag off is enough to block the save, even though the mobile number is verified and
        // the form is filled.
        profile->isEmailVerified.set(false);
        runTask(profile->updateUserProfile());
        QCOMPARE(window.toast(),
                 QStringLiteral("Please complete mobile and email verification first"));
        // The refusal comes before anything is sent, and the loading flag must be off afterwards
        // so that the screen is usable again.
        QVERIFY(env.server.requests().isEmpty());
        QVERIFY(!profile->isLoading.get());
    }

    // The statuses column is the comma-joined list that travels with the files, one entry per file
    // and in upload order.
    void theSaveSendsTheRolesFieldsAndFiles_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("statuses");
        // The test fills in KYC and company data for this role too, so the absent keys show that
        // the save picks fields by role and not by what happens to be filled.
        QTest::newRow("owner") << "garage"
                               << QStringList{"username", "location", "city", "user_image_status"}
                               << QStringList{"aadhar_number", "company_name", "birthday_date",
                                              "gst_number"}
                               << "profile";
        // business_phoneno2 is left out because the test enters no second phone. The GST file adds
        // the second status.
        QTest::newRow("customer") << "customer"
                                  << QStringList{"company_name",         "work_type_id",
                                                 "business_countrycode", "business_phoneno",
                                                 "gst_number",           "birthday_date"}
                                  << QStringList{"aadhar_number", "business_phoneno2"}
                                  << "profile,gst";
        // A number and its file are independent: the light bill number was not typed in and is
        // absent, yet its PDF is uploaded under light_bill.
        QTest::newRow("employee")
            << "garage_employee"
            << QStringList{"aadhar_number", "pan_number", "driving_licence_number"}
            << QStringList{"company_name", "light_bill_number"}
            << "profile,aadhar,pan,driving_licence,light_bill,rent,other document";
    }
    void theSaveSendsTheRolesFieldsAndFiles() {
        QFETCH(QString, role);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, absent);
        QFETCH(QString, statuses);
        ApiEnvironment env;
        AppWindow window;
        // Status 0 ends the save with the server's message and without the timed closing of dialog
        // and page, so runTask can finish it with the clock standing still.
        env.server.setAnswer(kSavePath, FakeAnswer::json(R"({"status":0,"message":"Held"})"));
        QTemporaryDir dir;
        const auto profile = verifiedProfile();
        profile->loginType.set(role);
        // Set along with the login type because the test writes the controller's state directly;
        // the two must agree for the row to describe one role.
        profile->isEmployeeMode.set(role.contains(QLatin1String("employee")));
        profile->setProfileImage(writeFile(dir, QStringLiteral("me.jpg")));
        profile->aadharController.setText(QStringLiteral("123456789012"));
        profile->panController.setText(QStringLiteral("ABCDE1234F"));
        profile->drivingLicenceController.setText(QStringLiteral("DL-9"));
        profile->setAadharImage(writeFile(dir, QStringLiteral("aadhar.png")));
        profile->setPanPdf(writeFile(dir, QStringLiteral("pan.pdf")));
        profile->setDrivingLicenceImage(writeFile(dir, QStringLiteral("dl.png")));
        profile->setLightBillPdf(writeFile(dir, QStringLiteral("bill.pdf")));
        // Three kinds of document: a named picture, whose name becomes its status; an unnamed PDF,
        // which is sent as "other document"; and one with only a URL, which is already stored and
        // adds no file. The employee row therefore has seven statuses and not eight.
        corvane::DocumentImage rent;
        rent.file = writeFile(dir, QStringLiteral("rent.png"));
        rent.name = QStringLiteral("rent");
        corvane::DocumentImage unnamed;
        unnamed.pdfFile = writeFile(dir, QStringLiteral("other.pdf"));
        corvane::DocumentImage stored;
        stored.imageUrl = QStringLiteral("https://f.example/x.png");
        profile->otherDocuments.assignAll({rent, unnamed, stored});
        profile->companyNameController.setText(QStringLiteral(" Ravi Motors "));
        corvane::WorkTypeListData mechanic;
        mechanic.id = 2;
        mechanic.name = QStringLiteral("Mechanic");
        profile->selectedWorkType.set(mechanic);
        profile->customerBusinessPhoneController.setText(QStringLiteral("9822001100"));
        profile->customerGstNumberController.setText(QStringLiteral("27AAPFU0939F1ZV"));
        profile->setCustomerGstPdf(writeFile(dir, QStringLiteral("gst.pdf")));
        // Set after the PDF and therefore replaces it. The customer's last file must be gst.png,
        // and there is one gst status, not two.
        profile->setCustomerGstImage(writeFile(dir, QStringLiteral("gst.png")));
        // Other roles get no birth date, so the date is present just where the row expects the
        // field.
        profile->birthDate.set(
            role == QLatin1String("customer")
                ? std::optional<QDateTime>(QDateTime(QDate(1990, 8, 15), QTime(0, 0)))
                : std::nullopt);

        runTask(profile->updateUserProfile());

        const auto requests = env.server.requestsTo(kSavePath);
        // Checked before first() is called, which needs a non-empty list; it also rules out a
        // repeated save.
        QCOMPARE(requests.size(), 1);
        const auto& request = requests.first();
        QVERIFY(request.isMultipart());
        // The name keeps its outer spaces, whereas the company name further down is sent trimmed.
        QCOMPARE(request.field(QStringLiteral("username")), QStringLiteral(" Ravi Kumar "));
        for (const QString& key : sent)
            QVERIFY2(request.part(key), qPrintable(key));
        for (const QString& key : absent)
            QVERIFY2(!request.part(key), qPrintable(key));
        QCOMPARE(request.field(QStringLiteral("user_image_status")), statuses);
        // Statuses and files are matched by count: "profile,gst" splits into two entries, so two
        // user_image[] parts must be there. If a file were skipped but its status kept, the list
        // would no longer fit the files.
        QCOMPARE(request.partsNamed(QStringLiteral("user_image[]")).size(),
                 statuses.split(QLatin1Char(',')).size());
        if (role == QLatin1String("customer")) {
            QCOMPARE(request.field(QStringLiteral("company_name")), QStringLiteral("Ravi Motors"));
            // The test sets no country for the business phone, so this is the code of the default
            // country.
            QCOMPARE(request.field(QStringLiteral("business_countrycode")), QStringLiteral("+91"));
            QCOMPARE(request.field(QStringLiteral("birthday_date")), QStringLiteral("1990-08-15"));
            QCOMPARE(request.partsNamed(QStringLiteral("user_image[]")).last().fileName,
                     QStringLiteral("gst.png"));
        }
        QCOMPARE(window.toast(), QStringLiteral("Held"));
        QVERIFY(!profile->isLoading.get());
    }

    void anAcceptedSaveClosesTheDialogThenTheScreen() {
        ApiEnvironment env;
        AppWindow window;
        env.server.setAnswer(kSavePath, FakeAnswer::json(R"({"status":1,"message":"Saved"})"));
        // Puts the profile page above /garage, so that there is a page to close and a known one to
        // return to.
        window.navigator.pushNamed(QStringLiteral("/profile"));
        window.overlays->showDialog(new QLabel(QStringLiteral("Complete your profile")));
        QCOMPARE(window.overlays->modalCount(), 1);
        const auto profile = verifiedProfile();

        // Started without waiting for the end, because the save pauses on the environment's clock
        // and the test has to look at the steps in between.
        const auto done = profiletest::start(profile->updateUserProfile());
        // The toast signals that the answer has been handled and the waits can begin. Its text is
        // fixed: the server's "Saved" is not shown.
        QVERIFY(hometest::spinUntil(
            [&] { return window.toast() == QLatin1String("Profile updated successfully"); }));
        // At this moment the dialog is still open. It closes after the first 100 on the clock, and
        // the page after 200 more, so a user sees the message before the screen goes away.
        QCOMPARE(window.overlays->modalCount(), 1);
        profiletest::advance(env.clock, 100, 50);
        QCOMPARE(window.overlays->modalCount(), 0);
        QCOMPARE(window.navigator.currentRoute(), QStringLiteral("/profile"));
        profiletest::advance(env.clock, 200, 50);
        QVERIFY(hometest::spinUntil([&] { return *done; }));
        QCOMPARE(window.navigator.currentRoute(), QStringLiteral("/garage"));
        QVERIFY(!profile->isLoading.get());
        // The save is the only call made; the profile is not fetched again after it.
        QCOMPARE(env.endpointsCalled(), QStringList{QStringLiteral("update_user_profile")});
    }

    // The user leaves the profile before the save's waits are over and opens another page (and
    // a dialog on it): the save closes the profile page it was started on, not the page or the
    // dialog now on top.
    void anAcceptedSaveLeavesOnlyItsOwnPage() {
        ApiEnvironment env;
        AppWindow window;
        env.server.setAnswer(kSavePath, FakeAnswer::json(R"({"status":1,"message":"Saved"})"));
        window.navigator.pushNamed(QStringLiteral("/profile"));
        const auto profile = verifiedProfile();

        const auto done = profiletest::start(profile->updateUserProfile());
        QVERIFY(hometest::spinUntil(
            [&] { return window.toast() == QLatin1String("Profile updated successfully"); }));
        // Pushed after the toast but before the clock moves, so both closing steps are still to
        // come when the top of the stack changes.
        window.navigator.pushNamed(QStringLiteral("/businessprofile"));
        window.overlays->showDialog(new QLabel(QStringLiteral("Business dialog")));
        profiletest::advance(env.clock, 100, 50);
        QCOMPARE(window.overlays->modalCount(), 1);
        profiletest::advance(env.clock, 200, 50);
        QVERIFY(hometest::spinUntil([&] { return *done; }));
        // The stack was /garage, /profile, /businessprofile. Only the middle entry goes, which a
        // plain pop of the top page would get wrong.
        QCOMPARE(window.navigator.stackNames(),
                 (QStringList{QStringLiteral("/garage"), QStringLiteral("/businessprofile")}));
        QCOMPARE(window.overlays->modalCount(), 1);
    }

    // The toast column is a prefix, since the text after "Error updating profile: " comes from the
    // failed connection and can vary.
    void saveAnswers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::newRow("status 0 with message")
            << QByteArray(R"({"status":0,"message":"Nope"})") << 200 << false << "Nope";
        QTest::newRow("status 0 without message")
            << QByteArray(R"({"status":0})") << 200 << false << "Failed to update profile";
        // The body claims success, but the HTTP status wins: the general failure text appears and
        // the body's "x" does not.
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1,"message":"x"})") << 500 << false
                                  << "Failed to update profile";
        // Body and status play no part here, because the request goes to a port that refuses
        // connections and does not reach the fake server.
        QTest::newRow("transport error")
            << QByteArray() << 200 << true << "Error updating profile: ";
    }
    void saveAnswers() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        env.server.setAnswer(kSavePath, FakeAnswer::json(body, status));
        testsupport::RefusedPort port;
        // An optional lets only the refused row redirect the base URLs and keeps the override
        // alive until the test ends. It is declared after the port and so is undone before the
        // port is released.
        std::optional<platform::config::AppConfig::ScopedOverride> refusing;
        if (refused)
            refusing.emplace(port.baseUrl(), port.baseUrl());
        const auto profile = verifiedProfile();

        runTask(profile->updateUserProfile());
        QVERIFY2(window.toast().startsWith(toast), qPrintable(window.toast()));
        QVERIFY(!profile->isLoading.get());
        // No page was pushed in this test, so the route shows that a failed save does not close or
        // open anything.
        QCOMPARE(window.navigator.currentRoute(), QStringLiteral("/garage"));
    }

    // The Aadhaar number can reach the log in two ways, through the form and through a server
    // answer that echoes it; the PAN is only in the form. Both are checked in every captured line.
    void noKycNumberReachesTheLog() {
        ApiEnvironment env;
        AppWindow window;
        // Queued answers are used up in order: the first save gets a rejection with HTTP 200, the
        // second an HTTP 500, so both failure paths are covered.
        env.server.queueAnswer(
            kSavePath, FakeAnswer::json(
                           R"({"status":0,"message":"Rejected","aadhar_number":"123456789012"})"));
        env.server.queueAnswer(
            kSavePath, FakeAnswer::json(R"({"status":1,"aadhar_number":"123456789012"})", 500));
        const auto profile = verifiedProfile();
        profile->isEmployeeMode.set(true);
        profile->aadharController.setText(QStringLiteral("123456789012"));
        profile->panController.setText(QStringLiteral("ABCDE1234F"));
        // Has to exist before the first save, or lines logged during it would be missed.
        LogCapture capture;
        runTask(profile->updateUserProfile());
        runTask(profile->updateUserProfile());
        QCOMPARE(env.server.requestsTo(kSavePath).size(), 2);
        // Proves that failed answers are logged at all. Without it the loop below would also pass
        // on an empty log.
        QVERIFY(!capture.withStart(QStringLiteral("Failed response: ")).isEmpty());
        for (const QString& line : capture.texts()) {
            QVERIFY2(!line.contains(QLatin1String("123456789012")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("ABCDE1234F")), qPrintable(line));
        }
    }
};

VELKORA_TEST(ProfileFormsTest)

#include "tst_profile_forms.moc"
