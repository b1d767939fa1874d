/*
 * Loads a profile controller from scripted server answers and checks what ends up in its fields,
 * in the preferences and in the log. A test sets up an ApiEnvironment and its answers first, then
 * makes the controller, runs fetchUserProfile() through runLoad() with the environment's fake
 * clock, and reads the results. Tests that depend on the route also open an AppWindow before the
 * controller is made. The later tests cover repeated loads, failed loads, the checks at the end of
 * a load, clearing, and what the controller reads when it is created.
 */
#include "support/test_registry.h"

#include "profile_answers.h"
#include "profile_fixture.h"

#include "corvane/widget/controllers/referral_controller.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"

#include <QTest>

using corvane::Constants;
using corvane::ProfileDetailController;
using platform::state::Registry;
using profiletest::ApiEnvironment;
using profiletest::JsonArray;
using profiletest::JsonObject;
using testsupport::FakeAnswer;
using testsupport::LogCapture;
using testsupport::runTask;

Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

// env.answer() takes the bare endpoint name, while server.queueAnswer() takes this path. The tests
// that load twice queue on it, so that the first and the second load get different answers.
const QString kPath = QStringLiteral("/api/getprofile");

// The busy state is spread over three members: two observable values, read with get(), and the
// plain bool isFetchingProfile. All three must be down after a load, whether it succeeded or
// failed, so both kinds of test call this.
bool flagsDown(const ProfileDetailController& profile) {
    return !profile.isLoading.get() && !profile.isPopulatingProfile.get() &&
           !profile.isFetchingProfile;
}

// Prints the date without its time, so a row need not know which time the controller stores. An
// unset date becomes "null"; a set but invalid one would give an empty text, so the two cannot be
// confused.
QString dateOf(const std::optional<QDateTime>& date) {
    return date ? date->date().toString(Qt::ISODate) : QStringLiteral("null");
}

} // namespace

// Qt Test runs a private slot as a test, and a slot named like it with "_data" supplies its rows,
// so the test runs once per row. The column names in the "_data" slot must match the QFETCH names
// exactly. Where a test uses an ApiEnvironment, it is the first local, so it is destroyed after
// the others.
class ProfileLoadTest : public QObject {
    Q_OBJECT
private slots:
    void aFullAnswerFillsTheFields() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), profiletest::kFullProfile);
        env.answer(QStringLiteral("work_type_list"), profiletest::kWorkTypes);
        const auto profile = profiletest::makeProfile();
        // Starts after the controller is made, so the log check further down counts only lines
        // written from here on.
        LogCapture capture;

        // The load's own result: true for this answer, while failuresLowerTheBusyFlags() expects
        // false from the same call.
        QVERIFY(profiletest::runLoad(env.clock, profile->fetchUserProfile()));

        QVERIFY(flagsDown(*profile));
        // Identity and verification.
        QCOMPARE(profile->usernameController.text(), QStringLiteral("Ravi Kumar"));
        QCOMPARE(profile->profileName.get(), QStringLiteral("Ravi Kumar"));
        // The load writes the number to the input and to mobileBeforeEdit alike, so right after a
        // load the two are equal.
        QCOMPARE(profile->mobile.text(), QStringLiteral("9876543210"));
        QCOMPARE(profile->mobileBeforeEdit, QStringLiteral("9876543210"));
        QCOMPARE(profile->selectedCountry.get()->callingCode, QStringLiteral("+91"));
        QVERIFY(profile->isMobileVerified.get());
        QVERIFY(!profile->showSendMobileOtp.get());
        QCOMPARE(profile->email.text(), QStringLiteral("ravi@example.in"));
        QCOMPARE(profile->profileEmail.get(), QStringLiteral("ravi@example.in"));
        QVERIFY(profile->isEmailVerified.get());
        // Personal, KYC and customer details.
        QCOMPARE(dateOf(profile->birthDate.get()), QStringLiteral("1990-08-15"));
        QCOMPARE(dateOf(profile->anniversaryDate.get()), QStringLiteral("2015-02-14"));
        QVERIFY(profile->birthDateSuccess.get() && profile->anniversaryDateSuccess.get());
        QCOMPARE(profile->addressController.text(), QStringLiteral("12 MG Road"));
        QCOMPARE(profile->locationController.text(), QStringLiteral("Koregaon Park, Pune"));
        QCOMPARE(profile->latitude.get(), QStringLiteral("18.5362"));
        QCOMPARE(profile->aadharController.text(), QStringLiteral("123456789012"));
        QCOMPARE(profile->drivingLicenceController.text(), QStringLiteral("MH12 20110012345"));
        QCOMPARE(profile->companyNameController.text(), QStringLiteral("Ravi Motors"));
        QCOMPARE(profile->customerGstNumberController.text(), QStringLiteral("27AAPFU0939F1ZV"));
        // The number and its country are kept apart: the input holds 501234567 without the calling
        // code, and the country next to it carries +971. The second business phone below follows
        // the same rule.
        QCOMPARE(profile->customerBusinessPhone2Controller.text(), QStringLiteral("501234567"));
        QCOMPARE(profile->customerBusinessPhone2Country.get()->callingCode, QStringLiteral("+971"));
        // QCOMPARE needs the same type on both sides, so where a field is optional the expected
        // value is written as an optional too.
        QCOMPARE(profile->selectedWorkType.get()->name, std::optional<QString>("Mechanic"));
        QCOMPARE(profile->profileImageUrl.get(),
                 QStringLiteral("https://files.velkora.example/u/7/profile.jpg"));
        // Business.
        QCOMPARE(profile->businessProfileData.size(), 1);
        QCOMPARE(profile->businessNameController.text(), QStringLiteral("Ravi Laundry"));
        QCOMPARE(profile->businessAddressController.text(), QStringLiteral("Shop 4, Baner Road"));
        QCOMPARE(profile->businessPhone2Controller.text(), QStringLiteral("501234567"));
        QCOMPARE(profile->businessPhone2Country.get()->callingCode, QStringLiteral("+971"));
        QCOMPARE(profile->businessEmailController.text(), QStringLiteral("shop@ravi.example"));
        QCOMPARE(profile->aboutBusinessController.text(), QStringLiteral("Wash and iron"));
        QCOMPARE(profile->businessLightBillController.text(), QStringLiteral("LB-88"));
        QCOMPARE(profile->businessArea.get(), QStringLiteral("Baner"));
        QCOMPARE(profile->businessCity.get(), QStringLiteral("Pune"));
        QCOMPARE(profile->natureOfBusinessController.text(), QStringLiteral("Services"));
        QCOMPARE(profile->coreBusinessController.text(), QStringLiteral("LAUNDRY"));
        // The two category ids are optional, so "no category" is an absent value and not 0.
        // clearingEmptiesOnlyWhatItLists() relies on this.
        QCOMPARE(profile->businessCategoryId, std::optional<qint64>(3));
        QCOMPARE(profile->businessSubCategoryId, std::optional<qint64>(12));
        // The three preferences keys, and the referral code.
        QCOMPARE(env.fakes.preferences->getString(Constants::kReferralLink),
                 std::optional<QString>(QStringLiteral("https:") +
                                        QStringLiteral("//velkora.example/r/RAVI7")));
        QCOMPARE(env.fakes.preferences->getInt(Constants::kBussinessProfileId),
                 std::optional<qint64>(42));
        QCOMPARE(env.fakes.preferences->getString(Constants::kCountryCode),
                 std::optional<QString>(QStringLiteral("+91")));
        QVERIFY(Registry::instance().isRegistered<corvane::ReferralController>());
        // withStart() compares only the beginning of a line, so the text after it is free to
        // change. The exact count of 1 also catches a link that is synced twice in one load.
        QCOMPARE(
            capture.withStart(QStringLiteral("[Referral] Backend referral link synced")).size(), 1);
        // The work types were fetched silently because the list was empty.
        QCOMPARE(env.requestsTo(QStringLiteral("work_type_list")).size(), 1);
    }

    void dateTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("success");
        QTest::newRow("ISO date") << "1990-08-15"
                                  << "1990-08-15" << true;
        // Only the day is compared, since dateOf() drops the 10:30.
        QTest::newRow("ISO date and time") << "1990-08-15T10:30:00"
                                           << "1990-08-15" << true;
        QTest::newRow("day-month-year") << "15-08-1990"
                                        << "1990-08-15" << true;
        QTest::newRow("day/month/year") << "15/08/1990"
                                        << "1990-08-15" << true;
        // The text fits the day/month/year pattern, but February 1990 had 28 days. It must give
        // null and must not roll over to 3 March.
        QTest::newRow("no such day") << "31/02/1990"
                                     << "null" << false;
        QTest::newRow("words") << "fifteenth August"
                               << "null" << false;
    }
    void dateTexts() {
        QFETCH(QString, text);
        QFETCH(QString, date);
        QFETCH(bool, success);
        ApiEnvironment env;
        // The birthday is the only field this test sends, so nothing else in the answer can affect
        // the result.
        JsonObject personal;
        personal["birthday_date"] = text.toStdString();
        env.answer(QStringLiteral("getprofile"), profiletest::profileAnswer({}, personal));
        const auto profile = profiletest::makeProfile();
        // An earlier date is replaced, also by null; the success mark only ever turns on.
        profile->birthDate.set(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));

        QVERIFY(profiletest::runLoad(env.clock, profile->fetchUserProfile()));
        QCOMPARE(dateOf(profile->birthDate.get()), date);
        // The mark is off in a new controller and the test does not touch it, so false here means
        // that the unreadable text did not turn it on. The date set by hand above does not turn it
        // on either.
        QCOMPARE(profile->birthDateSuccess.get(), success);
    }

    // "second" is the answer to an optional second load; an empty one means that the row loads
    // once. The last three columns are the state after the final load.
    void userImages_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("profileUrl");
        QTest::addColumn<QString>("gstUrl");
        QTest::addColumn<QString>("gstStatus");
        QTest::addColumn<QStringList>("documents");

        JsonObject three;
        // Three ways to sort an entry: "profile" goes to the photo, "GST " to the GST image in
        // spite of its trailing space, and the one with a null type to the other documents. Having
        // no type, the last is named after the end of its address: docs/rent.pdf gives "rent.pdf".
        three["user_images"] =
            JsonArray{profiletest::image(1, "https://f.example/p.jpg", "profile"),
                      profiletest::image(2, "https://f.example/g.pdf", "GST "),
                      profiletest::image(3, "https://f.example/docs/rent.pdf", nullptr)};
        JsonObject empty;
        empty["user_images"] = JsonArray{};
        JsonObject twoProfiles;
        // Types are compared without regard to case or outer blanks, so "Profile" and "profile "
        // both mean the photo, and " PAN" becomes a document named "pan". Entry 2 has only blanks
        // as its address and is dropped, so no "aadhar" shows up in the expected list.
        twoProfiles["user_images"] =
            JsonArray{profiletest::image(1, "https://f.example/old.jpg", "Profile"),
                      profiletest::image(2, "  ", "aadhar"),
                      profiletest::image(3, "https://f.example/new.jpg", "profile "),
                      profiletest::image(4, "https://f.example/pan.png", " PAN")};

        // The status keeps the type exactly as sent, blank included: "GST " and not "GST".
        QTest::newRow("three entries")
            << profiletest::profileAnswer({}, three) << QByteArray() << "https://f.example/p.jpg"
            << "https://f.example/g.pdf"
            << "GST " << QStringList{"rent.pdf"};
        // An empty list is no order to delete: the photo address, the GST address and its status
        // stay as well as the documents.
        QTest::newRow("an empty list keeps the earlier documents")
            << profiletest::profileAnswer({}, three) << profiletest::profileAnswer({}, empty)
            << "https://f.example/p.jpg"
            << "https://f.example/g.pdf"
            << "GST " << QStringList{"rent.pdf"};
        // Entries are applied in list order, so new.jpg from entry 3 replaces old.jpg from entry
        // 1. With no GST entry, both GST columns stay empty.
        QTest::newRow("the last profile photo wins; no address is skipped")
            << profiletest::profileAnswer({}, twoProfiles) << QByteArray()
            << "https://f.example/new.jpg"
            << ""
            << "" << QStringList{"pan"};
    }
    void userImages() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, profileUrl);
        QFETCH(QString, gstUrl);
        QFETCH(QString, gstStatus);
        QFETCH(QStringList, documents);
        ApiEnvironment env;
        env.server.queueAnswer(kPath, FakeAnswer::json(first));
        if (!second.isEmpty())
            env.server.queueAnswer(kPath, FakeAnswer::json(second));
        const auto profile = profiletest::makeProfile();
        QVERIFY(profiletest::runLoad(env.clock, profile->fetchUserProfile()));
        // The second load runs on the same controller, so what the first one stored is still there
        // to be kept or replaced.
        if (!second.isEmpty())
            QVERIFY(profiletest::runLoad(env.clock, profile->fetchUserProfile({.force = true})));

        QCOMPARE(profile->profileImageUrl.get(), profileUrl);
        QCOMPARE(profile->customerGstImageUrl.get(), gstUrl);
        QCOMPARE(profile->customerGstImageStatus.get(), gstStatus);
        // A document without a name is listed as "-", so it shows up as a difference in the
        // comparison. The lists are compared with their order.
        QStringList names;
        for (const auto& document : profile->otherDocuments.get())
            names.append(document.name.value_or(QStringLiteral("-")));
        QCOMPARE(names, documents);
    }

    // A mobile number counts as verified only if verify_sms is 1 and a number came with it; the
    // button for sending a code is shown in exactly the opposite case. The e-mail address is taken
    // over only when verify_email is 1.
    void verificationFlags_data() {
        QTest::addColumn<int>("verifySms");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("verifyEmail");
        QTest::addColumn<bool>("mobileVerified");
        QTest::addColumn<bool>("sendMobileShown");
        QTest::addColumn<bool>("emailVerified");
        QTest::addColumn<QString>("emailText");
        QTest::newRow("both verified")
            << 1 << "9876543210" << 1 << true << false << true << "ravi@example.in";
        // verify_sms is 1 but the number is empty: the mobile stays unverified and the send button
        // is shown, while the e-mail is judged on its own and passes.
        QTest::newRow("verified without a phone")
            << 1 << "" << 1 << false << true << true << "ravi@example.in";
        QTest::newRow("e-mail not verified keeps the input")
            << 1 << "9876543210" << 0 << true << false << false << "typed@example.in";
        QTest::newRow("nothing verified")
            << 0 << "9876543210" << 0 << false << true << false << "typed@example.in";
    }
    void verificationFlags() {
        QFETCH(int, verifySms);
        QFETCH(QString, phone);
        QFETCH(int, verifyEmail);
        QFETCH(bool, mobileVerified);
        QFETCH(bool, sendMobileShown);
        QFETCH(bool, emailVerified);
        QFETCH(QString, emailText);
        ApiEnvironment env;
        JsonObject identity;
        identity["phoneno"] = phone.toStdString();
        identity["email"] = "ravi@example.in";
        identity["verify_sms"] = verifySms;
        identity["verify_email"] = verifyEmail;
        env.answer(QStringLiteral("getprofile"), profiletest::profileAnswer(identity));
        const auto profile = profiletest::makeProfile();
        profile->email.setText(QStringLiteral("typed@example.in"));

        QVERIFY(profiletest::runLoad(env.clock, profile->fetchUserProfile()));
        QCOMPARE(profile->isMobileVerified.get(), mobileVerified);
        QCOMPARE(profile->showSendMobileOtp.get(), sendMobileShown);
        QCOMPARE(profile->isEmailVerified.get(), emailVerified);
        QCOMPARE(profile->email.text(), emailText);
        // profileEmail holds verified addresses only: with verify_email 0 it stays empty, although
        // the answer contains an address.
        QCOMPARE(profile->profileEmail.get().isEmpty(), !emailVerified);
    }

    // Ids arrive as text and only positive numbers are kept. From "12", "x", "0" remains 12; from
    // " 7", "3", "-4", "" remain 7 and 3, in the order sent and not sorted.
    void serviceIds_data() {
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("unreadable and zero dropped")
            << QStringList{"12", "x", "0"} << QList<int>{12};
        QTest::newRow("order kept, blanks trimmed")
            << QStringList{" 7", "3", "-4", ""} << QList<int>{7, 3};
        QTest::newRow("none") << QStringList{} << QList<int>{};
    }
    // serviceIdsOf() is static and works on the data object alone, so this test needs neither a
    // server nor a controller.
    void serviceIds() {
        QFETCH(QStringList, sent);
        QFETCH(QList<int>, ids);
        corvane::GetAllProfileProfileBussinessProfileData business;
        QList<corvane::GetAllProfileProfileBussinessProfileDataBusinessServices> services;
        for (const QString& id : sent) {
            corvane::GetAllProfileProfileBussinessProfileDataBusinessServices service;
            service.serviceId = id;
            services.append(service);
        }
        business.businessServices = services;
        QCOMPARE(ProfileDetailController::serviceIdsOf(business), ids);
    }

    // Tells three cases apart: a field sent as null keeps the old value, a part that is left out
    // keeps it too, and an empty text replaces it.
    void aReloadKeepsWhatTheAnswerLeavesOut() {
        ApiEnvironment env;
        // Queued answers are handed out in order, so the full profile has to be queued before the
        // sparse one.
        env.server.queueAnswer(kPath, FakeAnswer::json(profiletest::kFullProfile));
        JsonObject sparse;
        sparse["username"] = nullptr;
        JsonObject personal;
        personal["city"] = "";
        personal["aadhar_number"] = nullptr;
        env.server.queueAnswer(kPath,
                               FakeAnswer::json(profiletest::profileAnswer(sparse, personal)));
        env.answer(QStringLiteral("work_type_list"), profiletest::kWorkTypes);
        const auto profile = profiletest::makeProfile();
        QVERIFY(profiletest::runLoad(env.clock, profile->fetchUserProfile()));
        QVERIFY(profiletest::runLoad(env.clock, profile->fetchUserProfile({.force = true})));

        QCOMPARE(profile->usernameController.text(), QStringLiteral("Ravi Kumar"));
        QCOMPARE(profile->aadharController.text(), QStringLiteral("123456789012"));
        // The second answer is built without a business, and that must not empty the business
        // fields or businessProfileData.
        QCOMPARE(profile->businessNameController.text(), QStringLiteral("Ravi Laundry"));
        QCOMPARE(profile->city.get(), QString()); // an empty text is a value
        QCOMPARE(profile->businessProfileData.size(), 1);
    }

    // "log" is the start of the expected line. Where it ends in a colon and a blank, the rest is
    // the text of the error itself, which the test leaves open.
    void failuresLowerTheBusyFlags_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("log");
        // On an HTTP error the log names the reason phrase of the status, not anything from the
        // body.
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":0})") << 500 << false
                                  << "Failed to fetch profile: Internal Server Error";
        // HTTP succeeded, so here the status inside the body decides, and the log takes the body's
        // own message.
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"message":"Nope"})") << 200 << false
                                  << "Profile fetch failed: Nope";
        // Status 1 alone is not enough: without a profile in the answer the load still counts as
        // failed.
        QTest::newRow("no profile")
            << QByteArray(R"({"status":1})") << 200 << false << "Profile is null";
        QTest::newRow("broken JSON")
            << QByteArray("{\"status\":1,") << 200 << false << "Error fetching profile: ";
        // The request goes to a port that refuses connections, so the body and the status in this
        // row are not used.
        QTest::newRow("transport error")
            << QByteArray() << 200 << true << "Error fetching profile: ";
    }
    void failuresLowerTheBusyFlags() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, refused);
        QFETCH(QString, log);
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), body, status);
        testsupport::RefusedPort port;
        // Held in an optional so that only the refused row replaces the base addresses, and so
        // that the override lasts until the end of the test; a local inside the if would be undone
        // before the load starts. It is declared after the port and therefore ends before it.
        std::optional<platform::config::AppConfig::ScopedOverride> refusing;
        if (refused)
            refusing.emplace(port.baseUrl(), port.baseUrl());
        const auto profile = profiletest::makeProfile();
        LogCapture capture;

        QVERIFY(!profiletest::runLoad(env.clock, profile->fetchUserProfile()));
        QVERIFY(flagsDown(*profile));
        QVERIFY(!profile->userProfile.get());
        // On a failure, prints all captured lines, which shows what the load logged instead.
        QVERIFY2(!capture.withStart(log).isEmpty(), qPrintable(capture.joined()));
    }

    // Two things decide the outcome. The route decides whether the business image is checked: the
    // same answer gives an image error on "/businessprofile" and none on "/profile". The kind of
    // answer decides whether the checks run: they do after a success and after HTTP 500, but not
    // after HTTP 200 with status 0.
    void endOfLoadChecksFollowTheRoute_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("marksShown");
        QTest::addColumn<bool>("imageError");
        QTest::addColumn<bool>("nameError");
        QTest::newRow("business route, first photo without address")
            << "/businessprofile" << profiletest::kBusinessWithoutCardPhoto << 200 << true << true
            << false;
        // Nothing was loaded, so the image and the name are both empty and both errors appear.
        QTest::newRow("business route, load failed")
            << "/businessprofile" << QByteArray(R"({"status":0})") << 500 << true << true << true;
        QTest::newRow("profile route") << "/profile" << profiletest::kBusinessWithoutCardPhoto
                                       << 200 << true << false << false;
        QTest::newRow("profile route, load failed")
            << "/profile" << QByteArray(R"({"status":0})") << 500 << true << false << true;
        // The route asks for the marks here too, yet they stay off, because this kind of failure
        // ends the load before the checks.
        QTest::newRow("status 0 changes nothing")
            << "/profile" << QByteArray(R"({"status":0})") << 200 << false << false << false;
    }
    void endOfLoadChecksFollowTheRoute() {
        QFETCH(QString, route);
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, marksShown);
        QFETCH(bool, imageError);
        QFETCH(bool, nameError);
        ApiEnvironment env;
        profiletest::AppWindow window;
        // Pushed before the controller is made, and with the argument set to true in every row, so
        // a difference in the marks comes from the answer and not from the route.
        window.navigator.pushNamed(route,
                                   QVariantMap{{QStringLiteral("showInitialValidation"), true}});
        env.answer(QStringLiteral("getprofile"), answer, httpStatus);
        const auto profile = profiletest::makeProfile();

        // The result is ignored on purpose, as the rows mix loads that succeed with loads that
        // fail.
        profiletest::runLoad(env.clock, profile->fetchUserProfile());
        QCOMPARE(profile->showInitialValidation.get(), marksShown);
        QCOMPARE(profile->businessImageError.get(), imageError);
        // Either name field may carry the error; a row states only whether one of them does.
        QCOMPARE(profile->usernameError.get() || profile->businessNameError.get(), nameError);
    }

    void plainRoutesTurnTheMarksOff() {
        ApiEnvironment env;
        profiletest::AppWindow window;
        env.answer(QStringLiteral("getprofile"), profiletest::kBusinessWithoutCardPhoto);
        const auto profile = profiletest::makeProfile();
        // Both are raised by hand first. No route with showInitialValidation is pushed, so the
        // load itself has to lower them; without this the test would pass on the starting values.
        profile->showInitialValidation.set(true);
        profile->usernameError.set(true);
        profiletest::runLoad(env.clock, profile->fetchUserProfile());
        QVERIFY(!profile->showInitialValidation.get());
        QVERIFY(!profile->usernameError.get());
    }

    // Fixes both sides of clearProfileData(): what it resets and what it leaves alone. The load
    // fills most of the fields, and the lines after it set values by hand so that "cleared" and
    // "untouched" can be told from a field's starting value.
    void clearingEmptiesOnlyWhatItLists() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), profiletest::kFullProfile);
        env.answer(QStringLiteral("work_type_list"), profiletest::kWorkTypes);
        const auto profile = profiletest::makeProfile();
        QVERIFY(profiletest::runLoad(env.clock, profile->fetchUserProfile()));
        profile->startMobileResendTimer();
        profile->businessNameSuccess.set(true);
        profile->aadharPdfUrl.set(QStringLiteral("aadhar.pdf"));
        profile->panWebImageBytes.set(QByteArray("png"));
        profile->businessProfileVersion.set(3);
        profile->showInitialValidation.set(true);
        profile->customerGstImageStatus.set(QStringLiteral("gst"));
        profile->setAadharImage(QStringLiteral("/tmp/a.png"));
        profile->usernameError.set(true);
        profile->isEmployeeMode.set(true);

        LogCapture capture;
        profile->clearProfileData();

        // Cleared.
        QVERIFY(!profile->userProfile.get());
        QVERIFY(profile->businessProfileData.isEmpty());
        QVERIFY(profile->otherDocuments.isEmpty());
        QVERIFY(profile->mobile.text().isEmpty() && profile->aadharController.text().isEmpty());
        QVERIFY(profile->businessNameController.text().isEmpty());
        QVERIFY(profile->coreBusinessController.text().isEmpty());
        // Reset means "not verified", so this flag goes up while the verified flags go down.
        QVERIFY(profile->showSendMobileOtp.get());
        QVERIFY(!profile->isMobileVerified.get() && !profile->isEmailVerified.get());
        QVERIFY(!profile->isEmployeeMode.get());
        QVERIFY(!profile->usernameError.get());
        QVERIFY(profile->profileImageUrl.get().isEmpty());
        QVERIFY(profile->customerGstImageUrl.get().isEmpty());
        QVERIFY(!profile->aadharImage.get());
        QVERIFY(!profile->selectedWorkType.get() && !profile->birthDate.get());
        QVERIFY(!profile->businessCategoryId && !profile->businessSubCategoryId);
        QVERIFY(profile->businessArea.get().isEmpty() && profile->city.get().isEmpty());
        QVERIFY(profile->profileName.get().isEmpty());
        QCOMPARE(capture.withStart(QStringLiteral("ProfileDetailController data cleared")).size(),
                 1);
        // Untouched.
        QVERIFY(profile->selectedCountry.get());
        // The phone inputs lose their text but the chosen countries stay, so the country of a
        // phone field is still set after a clear.
        QVERIFY(profile->customerBusinessPhone2Country.get());
        // The mark stays on although birthDate itself is now null: the success marks are not tied
        // to the values they describe.
        QVERIFY(profile->birthDateSuccess.get());
        QVERIFY(profile->businessNameSuccess.get());
        // The picked Aadhar image is dropped above, but the PDF address and the PAN image bytes
        // set by hand are kept.
        QCOMPARE(profile->aadharPdfUrl.get(), QStringLiteral("aadhar.pdf"));
        QCOMPARE(profile->panWebImageBytes.get(), std::optional<QByteArray>("png"));
        QCOMPARE(profile->businessProfileVersion.get(), 3);
        QVERIFY(profile->showInitialValidation.get());
        // Only the address of the GST image is emptied; its status text keeps the value set above.
        QCOMPARE(profile->customerGstImageStatus.get(), QStringLiteral("gst"));
        // No time passes between starting the timer and this check, so the count is still at its
        // start of 30. Clearing must neither reset the count nor stop the timer.
        QCOMPARE(profile->mobileResendSeconds.get(), 30);
        QVERIFY(profile->mobileResendTimer.isActive());
    }

    // The stored login type is lower-cased, so "Garage_Employee" is read as "garage_employee".
    // Employee mode is on for "garage_employee" and "salesman", or when the route says so: a
    // "customer" with isEmployee true is in employee mode, and its login type stays "customer".
    void theInitHookReadsTheRoleAndTheRoute_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isEmployeeArgument");
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<bool>("employee");
        QTest::newRow("garage") << "garage" << false << "garage" << false;
        QTest::newRow("garage employee") << "Garage_Employee" << false << "garage_employee" << true;
        QTest::newRow("salesman") << "salesman" << false << "salesman" << true;
        QTest::newRow("route argument") << "customer" << true << "customer" << true;
    }
    void theInitHookReadsTheRoleAndTheRoute() {
        QFETCH(QString, stored);
        QFETCH(bool, isEmployeeArgument);
        QFETCH(QString, loginType);
        QFETCH(bool, employee);
        ApiEnvironment env;
        profiletest::AppWindow window;
        if (isEmployeeArgument)
            window.navigator.pushNamed(QStringLiteral("/profile"),
                                       QVariantMap{{QStringLiteral("isEmployee"), true}});
        // Both the route and this preference must be in place before makeProfile(), because the
        // controller reads them while it is being created and no load follows.
        env.fakes.preferences->setString(Constants::kSelectedLoginType, stored);
        const auto profile = profiletest::makeProfile();
        QCOMPARE(profile->loginType.get(), loginType);
        QCOMPARE(profile->isEmployeeMode.get(), employee);
        // No profile has been loaded, so India is the starting country of the phone fields checked
        // here.
        QCOMPARE(profile->selectedCountry.get()->isoCode, QStringLiteral("IN"));
        QCOMPARE(profile->businessPhone3Country.get()->isoCode, QStringLiteral("IN"));
        // Creating the controller must not contact the server; the profile is fetched only when
        // fetchUserProfile() is called.
        QVERIFY(env.server.requests().isEmpty());
    }
};

// Because the Q_OBJECT class is declared in a .cpp file, its generated .moc has to be included
// below, after the class definition; without it the class does not link.
VELKORA_TEST(ProfileLoadTest)

#include "tst_profile_load.moc"
