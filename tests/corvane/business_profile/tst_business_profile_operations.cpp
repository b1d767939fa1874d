// The business profile operations of the profile controller against the API double: the
// picker toggles, the form's checks, the multipart save with its photos and KYC documents, its
// answers and the refreshes after a success, the service list following the last pick, and a
// double save.
#include "support/test_registry.h"

#include "business_profile_fixture.h"

#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"

#include "corvane/utils/mobile_validator.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"

#include <QTemporaryDir>

using bizprofiletest::fillPickers;
using bizprofiletest::fillValidForm;
using bizprofiletest::settle;
using corvane::ProfileDetailController;
using hometest::ApiEnvironment;
using profiletest::AppWindow;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

using Flag = ProfileDetailController::Flag;

// The error and success flags of a field, by the field's name in the tables.
std::pair<Flag*, Flag*> marksOf(ProfileDetailController& c, const QString& field) {
    if (field == QLatin1String("phone"))
        return {&c.businessPhoneError, &c.businessPhoneSuccess};
    // The second and third phone have no success flag, so the second pointer is null and callers
    // test it before use.
    if (field == QLatin1String("phone2"))
        return {&c.businessPhone2Error, nullptr};
    if (field == QLatin1String("phone3"))
        return {&c.businessPhone3Error, nullptr};
    if (field == QLatin1String("email"))
        return {&c.businessEmailError, &c.businessEmailSuccess};
    if (field == QLatin1String("name"))
        return {&c.businessNameError, &c.businessNameSuccess};
    if (field == QLatin1String("nature"))
        return {&c.natureOfBusinessError, &c.natureOfBusinessSuccess};
    if (field == QLatin1String("core"))
        return {&c.coreBusinessError, &c.coreBusinessSuccess};
    if (field == QLatin1String("services"))
        return {&c.serviceNameError, &c.serviceNameSuccess};
    if (field == QLatin1String("location"))
        return {&c.businessLocationError, &c.businessLocationSuccess};
    // Every name not matched above ends here. The tables use "photo" for it.
    return {&c.businessImageError, nullptr};
}

QString validatorMessage(const QString& number) {
    // The expected text is taken from the validator itself, so the table below follows its
    // wording. A number without an error message gives an empty string.
    return corvane::MobileValidator::validateMobile(
               number, corvane::CountryList::byIsoCode(QStringLiteral("IN")))
        .errorMessage.value_or(QString());
}

QStringList fileNamesOf(const testsupport::RecordedRequest& request) {
    // The parts keep the order in which they were sent, which lets a test hold the names against
    // the comma-separated statuses. The field name is spelled as the request spells it.
    QStringList names;
    for (const auto& part : request.partsNamed(QStringLiteral("bussiness_image[]")))
        names.append(part.fileName);
    return names;
}

QStringList textFieldsOf(const testsupport::RecordedRequest& request) {
    QStringList names;
    for (const auto& part : request.parts)
        if (!part.isFile())
            names.append(part.name);
    return names;
}

} // namespace

class BusinessProfileOperationsTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Toggles ------------------------------------------------------------------------

    void toggles_data() {
        // Each row starts from fillPickers: "Services" (1), "LAUNDRY" (10) and "Wash" (100)
        // chosen. The argument is a position in the list for "category" and "subCategory", but an
        // id for "service".
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QList<bool>>("categories");
        QTest::addColumn<QList<bool>>("subCategories");
        QTest::addColumn<QList<int>>("serviceIds");
        QTest::addColumn<QStringList>("texts"); // nature, core, services
        QTest::addColumn<qint64>("categoryId");
        QTest::addColumn<qint64>("subCategoryId");
        QTest::addColumn<bool>("serviceError");
        QTest::addColumn<int>("serviceListSize");
        QTest::addColumn<QString>("request");

        // Position 1 is "Retail", so the category id becomes 2. The flags, texts and services
        // below it are emptied, while the sub-category id stays 10 until a new core business is
        // picked.
        QTest::newRow("another category: core and services emptied, core id kept")
            << "category" << 1 << QList<bool>{false, true} << QList<bool>{} << QList<int>{}
            << QStringList{"Retail", "", ""} << qint64(2) << qint64(10) << true << 0
            << "sub_categorylist";
        // Position 1 is "TYRE SHOP" with id 11. The expected list size of 0 is the state right
        // after the call: the old services are gone and the new ones have not arrived yet.
        QTest::newRow("another core business: its services asked for")
            << "subCategory" << 1 << QList<bool>{true, false} << QList<bool>{false, true}
            << QList<int>{} << QStringList{"Services", "TYRE SHOP", ""} << qint64(1) << qint64(11)
            << true << 0 << "register_servicelist";
        // Chosen names are joined with a comma and a space, so 100 and 101 give "Wash, Iron". No
        // request is expected, since the list itself stays as it is.
        QTest::newRow("a second service added")
            << "service" << 101 << QList<bool>{true, false} << QList<bool>{true, false}
            << QList<int>{100, 101} << QStringList{"Services", "LAUNDRY", "Wash, Iron"} << qint64(1)
            << qint64(10) << false << 2 << "";
        // Removing the last chosen service turns the error flag on, but both services stay listed.
        QTest::newRow("the chosen service tapped again: removed, marked")
            << "service" << 100 << QList<bool>{true, false} << QList<bool>{true, false}
            << QList<int>{} << QStringList{"Services", "LAUNDRY", ""} << qint64(1) << qint64(10)
            << true << 2 << "";
        QTest::newRow("a service id not in the list: nothing changes")
            << "service" << 999 << QList<bool>{true, false} << QList<bool>{true, false}
            << QList<int>{100} << QStringList{"Services", "LAUNDRY", "Wash"} << qint64(1)
            << qint64(10) << false << 2 << "";
    }

    void toggles() {
        QFETCH(QString, toggle);
        QFETCH(int, argument);
        QFETCH(QList<bool>, categories);
        QFETCH(QList<bool>, subCategories);
        QFETCH(QList<int>, serviceIds);
        QFETCH(QStringList, texts);
        QFETCH(qint64, categoryId);
        QFETCH(qint64, subCategoryId);
        QFETCH(bool, serviceError);
        QFETCH(int, serviceListSize);
        QFETCH(QString, request);
        ApiEnvironment env;
        env.answer(QStringLiteral("sub_categorylist"), bizprofiletest::kSubCategories);
        env.answer(QStringLiteral("register_servicelist"), bizprofiletest::kServicesOf11);
        auto profile = profiletest::makeProfile();
        ProfileDetailController& c = *profile;
        fillPickers(c);
        // Switched on beforehand, because the check below that a toggle switches it off would
        // otherwise prove nothing.
        c.showInitialValidation.set(true);

        if (toggle == QLatin1String("category"))
            c.toggleCategorySelected(argument);
        else if (toggle == QLatin1String("subCategory"))
            c.toggleSubCategorySelected(argument);
        else
            c.toggleServiceSelected(argument);

        // The event loop has not been run since the toggle, so these compare what the call did at
        // once, before any answer was handled.
        QCOMPARE(c.categorySelection.get(), categories);
        QCOMPARE(c.subCategorySelection.get(), subCategories);
        QCOMPARE(c.selectedServiceIds.get(), serviceIds);
        QCOMPARE((QStringList{c.natureOfBusinessController.text(), c.coreBusinessController.text(),
                              c.serviceNameController.text()}),
                 texts);
        QCOMPARE(c.businessCategoryId, std::optional<qint64>(categoryId));
        QCOMPARE(c.businessSubCategoryId, std::optional<qint64>(subCategoryId));
        QCOMPARE(c.serviceNameError.get(), serviceError);
        QCOMPARE(int(c.customListController->businessServiceList.size()), serviceListSize);
        // The row with the unknown id 999 makes no statement about this flag.
        if (argument != 999)
            QVERIFY(!c.showInitialValidation.get());
        if (!request.isEmpty()) {
            QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/") + request, 1));
        } else {
            // The round trip gives a request sent by the toggle the time to reach the server, so
            // the empty list means that none was sent, not that it is still on its way.
            QVERIFY(env.server.roundTrip());
            QVERIFY(env.server.requests().isEmpty());
        }
    }

    // ---- Checks -------------------------------------------------------------------------

    void validation_data() {
        // Each row makes one change to a form that passes, so a failure can come only from that
        // change. The message is the expected toast, and the field is the key for marksOf.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");

        QTest::newRow("all pass") << "" << true << ""
                                  << "";
        QTest::newRow("no Card/Board photo") << "no photo" << false << "Please add Card/Board photo"
                                             << "photo";
        // Only the first slot counts as the Card/Board photo; a photo in the second does not make
        // up for an empty first one.
        QTest::newRow("other photos but an empty first slot")
            << "photo elsewhere" << false << "Please add Card/Board photo"
            << "photo";
        QTest::newRow("a stored Card/Board photo passes") << "stored photo" << true << ""
                                                          << "";
        // An Indian mobile number has ten digits, so the five of "98220" fail. The first phone
        // shows the validator's text bare, the other two put "Phone 2: " or "Phone 3: " before it.
        QTest::newRow("wrong phone") << "phone" << false << validatorMessage("98220") << "phone";
        QTest::newRow("an empty phone passes") << "no phone" << true << ""
                                               << "";
        QTest::newRow("wrong second phone")
            << "phone2" << false << "Phone 2: " + validatorMessage("98220") << "phone2";
        QTest::newRow("wrong third phone")
            << "phone3" << false << "Phone 3: " + validatorMessage("98220") << "phone3";
        QTest::newRow("wrong e-mail") << "email" << false << "Please enter a valid Business Email"
                                      << "email";
        QTest::newRow("no name") << "name" << false << "Please enter Business Name"
                                 << "name";
        // The field still reads "Services" in this row. The check goes by the id, not by the shown
        // text.
        QTest::newRow("a category name without its id")
            << "category" << false << "Please select Nature of Business"
            << "nature";
        // Here too the text "LAUNDRY" and the id 10 remain, and the missing flag alone makes the
        // check fail.
        QTest::newRow("no core business flagged")
            << "core" << false << "Please select Core Business"
            << "core";
        // With no sub-categories there is nothing to pick from, so an empty core business must not
        // block the form. The row without listed services follows the same rule.
        QTest::newRow("no sub-categories: core business skipped")
            << "no sub-categories" << true << ""
            << "";
        QTest::newRow("no service") << "services" << false << "Please select Service Name"
                                    << "services";
        QTest::newRow("no services listed: skipped") << "no services" << true << ""
                                                     << "";
        QTest::newRow("no location") << "location" << false << "Please select Location"
                                     << "location";
        QTest::newRow("a location known by city, state and country") << "city" << true << ""
                                                                     << "";
    }

    void validation() {
        QFETCH(QString, change);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        QFETCH(QString, field);
        ApiEnvironment env;
        // The toast compared below is read from this window, so it has to exist before the checks
        // run.
        AppWindow app;
        auto profile = profiletest::makeProfile();
        ProfileDetailController& c = *profile;
        fillValidForm(c);
        // The test writes no file at this path: the photo check passes on the entry alone. The
        // list stands for the photo slots, the Card/Board photo first.
        QList<std::optional<corvane::BusinessImage>> images{
            bizprofiletest::pickedPhoto(QStringLiteral("/tmp/card.jpg"))};

        if (change == QLatin1String("no photo"))
            images.clear();
        else if (change == QLatin1String("photo elsewhere"))
            images = {std::nullopt, bizprofiletest::pickedPhoto(QStringLiteral("/tmp/out.jpg"))};
        else if (change == QLatin1String("stored photo"))
            images = {bizprofiletest::storedPhoto(QStringLiteral("https://f.example/card.jpg"))};
        else if (change == QLatin1String("phone"))
            c.businessPhoneController.setText(QStringLiteral("98220"));
        else if (change == QLatin1String("no phone"))
            c.businessPhoneController.clear();
        else if (change == QLatin1String("phone2"))
            c.businessPhone2Controller.setText(QStringLiteral("98220"));
        else if (change == QLatin1String("phone3"))
            c.businessPhone3Controller.setText(QStringLiteral("98220"));
        else if (change == QLatin1String("email"))
            c.businessEmailController.setText(QStringLiteral("shop@ravi"));
        else if (change == QLatin1String("name"))
            c.businessNameController.setText(QStringLiteral("   "));
        else if (change == QLatin1String("category"))
            c.businessCategoryId.reset();
        else if (change == QLatin1String("core"))
            c.subCategorySelection.assignAll({false, false});
        else if (change == QLatin1String("no sub-categories")) {
            // List, flags and text are emptied together, as they would be for a category without
            // sub-categories. With the list still filled, this would be the failing "core" case.
            c.customListController->businessSubCategoryList.clear();
            c.subCategorySelection.clear();
            c.coreBusinessController.clear();
        } else if (change == QLatin1String("services"))
            c.selectedServiceIds.clear();
        else if (change == QLatin1String("no services")) {
            // The chosen ids go along with the list. Clearing only the ids is the "services" row
            // above, which has to fail.
            c.customListController->businessServiceList.clear();
            c.selectedServiceIds.clear();
        } else if (change == QLatin1String("location"))
            c.businessLocationController.clear();
        else if (change == QLatin1String("city")) {
            // The location text is emptied and only city and country are set, so the check has to
            // build the location from these parts.
            c.businessLocationController.clear();
            c.businessCity.set(QStringLiteral("Pune"));
            c.businessCountry.set(QStringLiteral("India"));
        }

        QCOMPARE(c.validateBusinessProfileFields(images), valid);
        // The checks switch this flag on whether or not the form passes.
        QVERIFY(c.showInitialValidation.get());
        // For passing rows the expected message is empty, which means that no toast was shown.
        QCOMPARE(app.toast(), message);
        if (!valid) {
            // A failed field has its error flag on and its success flag off, where it has one.
            const auto [error, success] = marksOf(c, field);
            QVERIFY(error->get());
            if (success != nullptr)
                QVERIFY(!success->get());
            return;
        }
        QVERIFY(!c.businessImageError.get());
        QVERIFY(c.businessNameSuccess.get());
        QVERIFY(c.businessLocationSuccess.get());
        // The location field is filled from the known parts. The state is empty here and leaves no
        // stray comma, so "Pune" and "India" give "Pune, India".
        if (change == QLatin1String("city"))
            QCOMPARE(c.businessLocationController.text(), QStringLiteral("Pune, India"));
        // An empty phone is neither wrong nor confirmed, so both flags stay off.
        if (change == QLatin1String("no phone"))
            QVERIFY(!c.businessPhoneError.get() && !c.businessPhoneSuccess.get());
    }

    // ---- The save -----------------------------------------------------------------------

    void fieldsAreTrimmedAndEmptyOnesLeftOut() {
        ApiEnvironment env;
        AppWindow app;
        // Status 0 ends the save without the refreshes that follow a success, so the test needs no
        // other answers.
        env.answer(QStringLiteral("update_business_profile"), R"({"status":0,"message":"x"})");
        auto profile = profiletest::makeProfile();
        ProfileDetailController& c = *profile;
        fillValidForm(c);
        c.businessNameController.setText(QStringLiteral("  Ravi Laundry  "));
        c.businessCity.set(QStringLiteral("Pune"));
        c.businessArea.set(QStringLiteral("Baner"));

        // No photos are passed and the request still goes out: the photo rule of
        // validateBusinessProfileFields is not applied by the save itself.
        runTask(c.updateBusinessProfile(std::nullopt, QString()));

        const auto requests = env.requestsTo(QStringLiteral("update_business_profile"));
        QCOMPARE(requests.size(), 1);
        const auto& request = requests.first();
        // The spaces around the name are cut off before sending, while the ids below go out as
        // plain text.
        QCOMPARE(request.field(QStringLiteral("business_name")), QStringLiteral("Ravi Laundry"));
        QCOMPARE(request.field(QStringLiteral("category_id")), QStringLiteral("1"));
        QCOMPARE(request.field(QStringLiteral("sub_category_id")), QStringLiteral("10"));
        QCOMPARE(request.field(QStringLiteral("service_id")), QStringLiteral("100"));
        QCOMPARE(request.field(QStringLiteral("business_countrycode")), QStringLiteral("+91"));
        QCOMPARE(request.field(QStringLiteral("business_area")), QStringLiteral("Baner"));
        const QStringList sent = textFieldsOf(request);
        // These fields were left empty above. For the second phone only the country was set, and
        // that is not enough to send business_phone2. Without photos there is no status field
        // either.
        for (const char* absent : {"website", "about_business", "gst_number", "business_phone2",
                                   "business_state", "bussiness_image_status"})
            QVERIFY2(!sent.contains(QString::fromLatin1(absent)), absent);
        QVERIFY(fileNamesOf(request).isEmpty());
    }

    void uploadsCarryOneAlignedStatusEach() {
        ApiEnvironment env;
        AppWindow app;
        env.answer(QStringLiteral("update_business_profile"), R"({"status":0,"message":"x"})");
        // The uploads need real files, so they are made in this directory, which stays until the
        // test has ended.
        QTemporaryDir dir;
        auto profile = profiletest::makeProfile();
        ProfileDetailController& c = *profile;
        fillValidForm(c);
        const QString card = bizprofiletest::fileIn(dir, QStringLiteral("card.jpg"));
        const QString other = bizprofiletest::fileIn(dir, QStringLiteral("other.jpg"));
        const QString pan = bizprofiletest::fileIn(dir, QStringLiteral("pan.pdf"));
        // Both a GST image and a GST PDF are set, though only one of them may be sent. The PAN
        // path below is the same as the third entry of the list passed to the save.
        c.businessGstImage.set(bizprofiletest::fileIn(dir, QStringLiteral("gst.jpg")));
        c.businessGstPdf.set(bizprofiletest::fileIn(dir, QStringLiteral("gst.pdf")));
        c.businessPanPdf.set(pan);
        c.businessLightBillPdf.set(bizprofiletest::fileIn(dir, QStringLiteral("bill.pdf")));

        // The statuses carry uneven spaces on purpose: each one is trimmed and the list is sent
        // joined by bare commas.
        runTask(c.updateBusinessProfile(QStringList{card, other, pan},
                                        QStringLiteral("Card/Board, Other Business 1 ,pan")));

        const auto request = env.requestsTo(QStringLiteral("update_business_profile")).first();
        // The PAN document already in the list goes once; the GST image wins over its PDF.
        QCOMPARE(fileNamesOf(request),
                 (QStringList{"card.jpg", "other.jpg", "pan.pdf", "gst.jpg", "bill.pdf"}));
        // The statuses pair with the files by position: five files, five statuses. The documents
        // added from the KYC fields come after the passed list, so gst.jpg is fourth with "gst"
        // and bill.pdf fifth with "light_bill".
        QCOMPARE(request.field(QStringLiteral("bussiness_image_status")),
                 QStringLiteral("Card/Board,Other Business 1,pan,gst,light_bill"));
    }

    void aLargeUploadIsWarnedAboutAndSent() {
        ApiEnvironment env;
        AppWindow app;
        env.answer(QStringLiteral("update_business_profile"), R"({"status":0,"message":"x"})");
        QTemporaryDir dir;
        auto profile = profiletest::makeProfile();
        fillValidForm(*profile);
        // 25 * 1048576 is 26214400 bytes, which the log shows as 25.00MB, above the limit of 20MB.
        const QString big = bizprofiletest::fileIn(dir, QStringLiteral("big.jpg"), 25 * 1048576);
        // The capture has to begin before the save, which writes the warning while it runs.
        testsupport::LogCapture log;

        runTask(profile->updateBusinessProfile(QStringList{big}, QStringLiteral("Card/Board")));

        QCOMPARE(log.withStart(QStringLiteral("[updateBusinessProfile] WARNING")).size(), 1);
        QVERIFY(log.joined().contains(QStringLiteral(
            "[updateBusinessProfile] WARNING: Total size 25.00MB exceeds 20MB - may cause "
            "performance issues!")));
        // The size leads to a warning only: the file is in the request all the same.
        QCOMPARE(fileNamesOf(env.requestsTo(QStringLiteral("update_business_profile")).first()),
                 QStringList{QStringLiteral("big.jpg")});
    }

    void answers_data() {
        // The toast is what the user sees and the log is the text expected in the captured output,
        // where an empty one means no check. The last column tells whether the save counts as a
        // success.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("saved");

        QTest::newRow("status 1") << QByteArray(R"({"status":1,"message":"ok"})") << 200
                                  << "Business profile updated successfully"
                                  << "" << true;
        QTest::newRow("status 0 with a message")
            << QByteArray(R"({"status":0,"message":"Name taken"})") << 200 << "Name taken"
            << "[updateBusinessProfile] API returned status 0: Name taken" << false;
        // Without a message the toast and the log each use their own fallback text.
        QTest::newRow("status 0 without a message")
            << QByteArray(R"({"status":0})") << 200 << "Failed to update business profile"
            << "[updateBusinessProfile] API returned status 0: Unknown error" << false;
        // The log keeps the first 200 characters of a failed answer's body and adds "...", so 300
        // letters are cut by 100. The toast shows nothing of the body.
        const QByteArray body = QByteArray(300, 'e');
        QTest::newRow("HTTP 500 with a long body")
            << body << 500 << "Failed to update business profile"
            << "[updateBusinessProfile] HTTP 500: " + QString(200, u'e') + "..." << false;
    }

    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(QString, log);
        QFETCH(bool, saved);
        ApiEnvironment env;
        AppWindow app;
        // The home controller is registered because a successful save is expected to reach it: its
        // suppressProfileDialog flag is checked at the end.
        auto home = platform::state::Registry::instance().put<corvane::GarageEmpHomeController>(
            [] { return std::make_shared<corvane::GarageEmpHomeController>(); });
        QVERIFY(hometest::spinUntil([&home] { return !home->isInitializing; }));
        // The home controller may have sent requests while it initialized. They are dropped once
        // it is done, so that the counts below hold only what the save causes.
        env.server.reset();
        env.server.setAnswer(QStringLiteral("/api/update_business_profile"),
                             status == 200 ? FakeAnswer::json(answer)
                                           : FakeAnswer::raw(answer, "text/plain", status));
        // These three answers serve the refreshes after a success. In the failing rows the profile
        // must not be asked for at all.
        env.answer(QStringLiteral("getprofile"), profiletest::profileAnswer({}));
        env.answer(QStringLiteral("branch_list"), R"({"status":1,"branchs":[]})");
        env.answer(QStringLiteral("user_registration_step"),
                   R"({"status":1,"registration_step":"4"})");
        // The profile goes into the registry, so code that looks the controller up there gets the
        // instance this test checks.
        auto profile = platform::state::Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        fillValidForm(*profile);
        // The screen's route is opened above "/garage", so the route afterwards tells whether the
        // save left the screen.
        app.navigator.pushNamed(QStringLiteral("/businessprofile"),
                                QVariantMap{{QStringLiteral("showInitialValidation"), true}});
        testsupport::LogCapture capture;

        runTask(profile->updateBusinessProfile(std::nullopt, QString()));

        QCOMPARE(app.toast(), toast);
        if (!log.isEmpty())
            QVERIFY2(capture.joined().contains(log), qPrintable(capture.joined()));
        QCOMPARE(app.navigator.currentRoute(),
                 saved ? QStringLiteral("/garage") : QStringLiteral("/businessprofile"));
        // After a success the reload runs in the background and may have switched isLoading on
        // again, so only the failing rows can demand that it is off.
        QVERIFY(!profile->isLoading.get() || saved);
        if (!saved) {
            // As in the toggle test, the round trip makes sure that a request already sent would
            // have been seen before the list is expected to be empty.
            QVERIFY(env.server.roundTrip());
            QVERIFY(env.requestsTo(QStringLiteral("getprofile")).isEmpty());
            QCOMPARE(profile->businessProfileVersion.get(), 0);
            // A failed save leaves the typed values in the form, so the user can correct them and
            // try again.
            QCOMPARE(profile->businessNameController.text(), QStringLiteral("Ravi Laundry"));
            return;
        }
        // The reload (forced), the branch list and the registration step, in the background.
        QVERIFY(settle(env.clock, [&] { return profile->businessProfileVersion.get() == 1; }));
        // Exactly one reload follows a save; a second would show up here.
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);
        // The other two refreshes need not be finished when the version changes, so each is waited
        // for on its own.
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/branch_list"), 1));
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/user_registration_step"), 1));
        // The flag must be off in the end, or the home controller would go on holding its dialog
        // back. It may fall later than the reload ends, hence the wait.
        QVERIFY(settle(env.clock, [&] { return !home->suppressProfileDialog.get(); }));
    }

    void aTransportFailureIsShownWithItsText() {
        ApiEnvironment env;
        AppWindow app;
        testsupport::RefusedPort refused;
        // Both base addresses point at a port that refuses connections, so the save fails before
        // there is any HTTP status. The override ends before env and the port do, as it is
        // declared last.
        platform::config::AppConfig::ScopedOverride offline{refused.baseUrl(), refused.baseUrl()};
        auto profile = profiletest::makeProfile();
        fillValidForm(*profile);
        testsupport::LogCapture capture;

        runTask(profile->updateBusinessProfile(std::nullopt, QString()));

        // The text behind the prefix comes from the network layer and can differ by platform, so
        // the test only asks that there is some.
        const QString prefix = QStringLiteral("Error updating business profile: ");
        QVERIFY2(app.toast().startsWith(prefix) && app.toast().size() > prefix.size(),
                 qPrintable(app.toast()));
        QVERIFY(!capture.withStart(QStringLiteral("[updateBusinessProfile] Error")).isEmpty());
        // Both flags have to be released on a failure too. If the saving flag stayed on, each
        // later save would be turned away as a second one.
        QVERIFY(!profile->isLoading.get());
        QVERIFY(!profile->isSavingBusinessProfile());
    }

    // ---- Held answers -------------------------------------------------------------------

    void theServicesFollowTheLastCoreBusinessPicked() {
        ApiEnvironment env;
        const QString path = QStringLiteral("/api/register_servicelist");
        // The first request gets the laundry services but its answer is held back, while the
        // second is answered at once with those of the tyre shop.
        env.server.queueAnswers(path, {FakeAnswer::json(bizprofiletest::kServicesOf10).heldBack(),
                                       FakeAnswer::json(bizprofiletest::kServicesOf11)});
        auto profile = profiletest::makeProfile();
        ProfileDetailController& c = *profile;
        fillPickers(c);
        // fillPickers has "LAUNDRY" chosen already. With the flags off, the toggle of position 0
        // is a fresh pick that asks for its services.
        c.subCategorySelection.assignAll({false, false});

        c.toggleSubCategorySelected(0);
        // The second pick has to come while the first request is still open, so the test waits
        // until the server holds it.
        QVERIFY(env.server.waitForHeld(path, 1));
        c.toggleSubCategorySelected(1);
        QVERIFY(env.server.releaseHeld(path));

        // Both answers have two entries, so the size only shows that a list has arrived. Which one
        // it is follows from the name checked below.
        QVERIFY(settle(env.clock, [&] {
            return !c.isFetchingServices && c.customListController->businessServiceList.size() == 2;
        }));
        const auto requests = env.server.requestsTo(path);
        QCOMPARE(requests.size(), 2);
        // The second request must carry the id of the last pick, 11, and not 10.
        QCOMPARE(hometest::bodyOf(requests.at(1)).at("sub_category_id").to_number<qint64>(), 11);
        // "Puncture" is the first service of the tyre shop. "Wash" here would mean that the late
        // answer for the first pick had replaced it.
        QCOMPARE(c.customListController->businessServiceList.get().first().name,
                 std::optional<QString>(QStringLiteral("Puncture")));
        QCOMPARE(c.businessSubCategoryId, std::optional<qint64>(11));
    }

    void aSecondSaveWhileOneRunsSendsNothing() {
        ApiEnvironment env;
        AppWindow app;
        const QString path = QStringLiteral("/api/update_business_profile");
        // The answer is held back to keep the first save running for as long as the test needs.
        env.server.setAnswer(path, FakeAnswer::json(R"({"status":0,"message":"x"})").heldBack());
        auto profile = profiletest::makeProfile();
        fillValidForm(*profile);

        // Started without waiting for its end; the returned flag turns true when the save has
        // finished.
        const auto first = profiletest::start(profile->updateBusinessProfile(std::nullopt, {}));
        QVERIFY(env.server.waitForHeld(path, 1));
        QVERIFY(profile->isSavingBusinessProfile());
        // The second save has to return while the first answer is still held. If it waited for the
        // server, it could not finish here.
        runTask(profile->updateBusinessProfile(std::nullopt, {}));
        QVERIFY(env.server.releaseHeld(path));
        QVERIFY(QTest::qWaitFor([&first] { return *first; }, 5000));
        // Counted after the first save has ended, so a request the second one had merely put off
        // until then would be counted as well.
        QCOMPARE(env.server.requestsTo(path).size(), 1);
        QVERIFY(!profile->isSavingBusinessProfile());
    }

    // ---- Reset --------------------------------------------------------------------------

    void resetEmptiesTheFormAndKeepsChosenCountries() {
        ApiEnvironment env;
        AppWindow app;
        auto profile = profiletest::makeProfile();
        ProfileDetailController& c = *profile;
        fillValidForm(c);
        const auto uae = corvane::CountryList::byIsoCode(QStringLiteral("AE"));
        // The second phone has a country other than India and the third has none, so the reset can
        // be seen to keep one and to fill in the other.
        c.businessPhone2Country.set(uae);
        c.businessPhone3Country.set(std::nullopt);
        c.businessCity.set(QStringLiteral("Pune"));
        // A picked file and a stored address are set, because the reset has to clear both: the
        // file becomes an empty optional, the address an empty string.
        c.businessGstPdf.set(QStringLiteral("/tmp/gst.pdf"));
        c.businessGstImageUrl.set(QStringLiteral("https://f.example/gst.jpg"));
        // These flags are switched on first, so that finding them off after the reset proves
        // something.
        c.showInitialValidation.set(true);
        c.businessImageError.set(true);
        c.businessNameSuccess.set(true);

        c.resetBusinessProfileForm();

        QVERIFY(!c.showInitialValidation.get());
        QVERIFY(!c.businessImageError.get());
        QVERIFY(!c.businessNameSuccess.get());
        QVERIFY(c.businessNameController.text().isEmpty());
        QVERIFY(c.natureOfBusinessController.text().isEmpty());
        QVERIFY(c.businessCity.get().isEmpty());
        QVERIFY(!c.businessGstPdf.get());
        QVERIFY(c.businessGstImageUrl.get().isEmpty());
        QVERIFY(!c.businessCategoryId && !c.businessSubCategoryId);
        // The picks are emptied along with the ids above; a flag left over would show a choice
        // that no id backs.
        QVERIFY(c.selectedServiceIds.isEmpty() && c.categorySelection.isEmpty() &&
                c.serviceSelection.isEmpty());
        // The chosen country survives the reset, and the phone without one falls back to India.
        QCOMPARE(c.businessPhone2Country.get(), uae);
        QCOMPARE(c.businessPhone3Country.get()->isoCode, QStringLiteral("IN"));
    }
};

// The class has Q_OBJECT and is defined in this .cpp, so its moc output is included below; without
// it the class would lack its meta-object code when linking.
VELKORA_TEST(BusinessProfileOperationsTest)
#include "tst_business_profile_operations.moc"
