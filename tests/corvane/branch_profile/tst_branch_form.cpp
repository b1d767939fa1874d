// The branch form of BranchProfileController against the API double: filling it from a branch
// record (the manager, the inputs, countries, pickers, services and stored documents), finding
// a branch by a user id, the location from a place search, the eight checks before a save, the
// multipart save with its files and statuses, its answers and a second press while one runs.
#include "support/test_registry.h"

#include "branch_fixture.h"

#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"

#include "corvane/models/entity/search_location_places.h"
#include "corvane/utils/mobile_validator.h"
#include "platform/async/fire_and_forget.h"

#include <QTemporaryDir>

using branchtest::branchOf;
using branchtest::BranchProfileController;
using branchtest::fillValidForm;
using hometest::ApiEnvironment;
using profiletest::AppWindow;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

using Flag = BranchProfileController::Flag;

// Only the last part of the path: env.answer and env.requestsTo take it bare, while
// env.server.setAnswer and waitForHeld need "/api/" put in front of it.
const QString kSave = QStringLiteral("branch_add_update_business_profile");

// The error and success marks of one form field, as pointers into c, so c must outlive them. A
// name that matches none of the cases, the empty string included, gives the location marks, so
// callers check for an empty field first.
std::pair<Flag*, Flag*> marksOf(BranchProfileController& c, const QString& field) {
    if (field == QLatin1String("phone"))
        return {&c.businessPhoneError, &c.businessPhoneSuccess};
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
    return {&c.businessLocationError, &c.businessLocationSuccess};
}

// The text of the first non-file part with this name. A missing part gives "<absent>" rather than
// an empty string, so a test can tell a field that was left out from one sent empty.
QString fieldText(const testsupport::RecordedRequest& request, const QString& name) {
    for (const auto& part : request.parts)
        if (!part.isFile() && part.name == name)
            return part.text();
    return QStringLiteral("<absent>");
}

// The file names keep the order partsNamed gives them in, because the save test compares them by
// position with the list of statuses.
QStringList fileNamesOf(const testsupport::RecordedRequest& request) {
    QStringList names;
    for (const auto& part : request.partsNamed(QStringLiteral("bussiness_image[]")))
        names.append(part.fileName);
    return names;
}

// The controller with the master lists cached and its form emptied, as the screen leaves it
// before it loads a branch.
std::unique_ptr<BranchProfileController> emptiedForm(ApiEnvironment& env) {
    // The answers have to be in place before the fetch below asks for them.
    branchtest::answerMasterLists(env);
    auto c = std::make_unique<BranchProfileController>();
    // The fetch comes before the reset: the reset clears the picks but keeps the fetched
    // categories, which a branch load then needs to turn a category id into a position and a text.
    runTask(c->fetchBusinessCategories());
    c->resetAllFormFields();
    return c;
}

// True when at least one of the listed error or success marks is set. The list is kept by hand: a
// new mark on the controller has to be added here, or the load and reset tests will not notice it.
bool anyMark(BranchProfileController& c) {
    // The flags are listed by address, so the loop reads the controller's own flags and copies
    // none of them.
    for (const Flag* flag :
         {&c.businessNameError, &c.businessPhoneError, &c.businessEmailError,
          &c.businessLocationError, &c.natureOfBusinessError, &c.coreBusinessError,
          &c.serviceNameError, &c.businessImageError, &c.businessNameSuccess,
          &c.businessPhoneSuccess, &c.businessEmailSuccess, &c.natureOfBusinessSuccess,
          &c.coreBusinessSuccess, &c.serviceNameSuccess, &c.businessLocationSuccess})
        if (flag->get())
            return true;
    return false;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no state: each one builds its own ApiEnvironment before
// the controller, so the controller is destroyed first and never outlives the server it talks to.
// Tests that look at a toast also need an AppWindow.
class BranchFormTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Filling the form -----------------------------------------------------------------

    void aFullBranchFillsTheForm() {
        ApiEnvironment env;
        auto form = emptiedForm(env);
        BranchProfileController& c = *form;
        // A list rather than a single value, so that the size check below also proves the manager
        // was handed over exactly once.
        QList<BranchProfileController::ManagerContact> contacts;

        runTask(c.loadBranchData(
            branchOf(branchtest::kFullBranch),
            [&contacts](const BranchProfileController::ManagerContact& m) { contacts.append(m); }));

        // The manager's id, not the branch's own id: the same record has id 41, as the last check
        // of this test shows.
        QCOMPARE(c.branchUserId.get(), u"77"_qs);
        QCOMPARE(contacts.size(), 1);
        QCOMPARE(contacts.first().name, u"Kiran Rao"_qs);
        QCOMPARE(contacts.first().mobile, u"9811100077"_qs);
        QCOMPARE(contacts.first().email, u"kiran@ravi.example"_qs);
        QCOMPARE(contacts.first().countryCode, u"+91"_qs);
        QCOMPARE(contacts.first().existingUserId, u"77"_qs);
        // The two flags follow from the stored contact: a manager with a phone number counts as
        // mobile verified and one with an e-mail as e-mail verified. The rows of
        // theManagerAndServices show each flag going its own way.
        QVERIFY(c.isMobileVerified.get() && c.isEmailVerified.get());

        // Each input is paired with the text it must show after the load. The picker inputs hold
        // names, not ids: "Services" stands for category 1, "LAUNDRY" for sub-category 10, and the
        // services 100 and 101 are joined as "Wash, Iron". The third phone must come out empty.
        const QList<std::pair<const corvane::TextEditingController*, QString>> inputs{
            {&c.businessNameController, u"Ravi Motors North"_qs},
            {&c.businessGstController, u"27ABCDE1234F1Z5"_qs},
            {&c.businessPanController, u"ABCDE1234F"_qs},
            {&c.businessLightBillController, u"LB77"_qs},
            {&c.businessAddressController, u"12 MG Road"_qs},
            {&c.businessLocationController, u"MG Road, Pune, Maharashtra, India"_qs},
            {&c.businessPhoneController, u"501234567"_qs},
            {&c.businessPhone2Controller, u"9822001100"_qs},
            {&c.businessPhone3Controller, QString()},
            {&c.businessEmailController, u"north@ravi.example"_qs},
            {&c.websiteController, u"ravi.example"_qs},
            {&c.aboutBusinessController, u"Tyres"_qs},
            {&c.natureOfBusinessController, u"Services"_qs},
            {&c.coreBusinessController, u"LAUNDRY"_qs},
            {&c.serviceNameController, u"Wash, Iron"_qs}};
        for (const auto& [input, text] : inputs)
            QCOMPARE(input->text(), text);
        QCOMPARE(c.businessCity.get(), u"Pune"_qs);
        // The latitude is kept as text, so it is compared as a string and not as a number.
        QCOMPARE(c.businessLatitude.get(), u"18.52"_qs);

        // "+971", "+91", and India for the phone without a country.
        QCOMPARE(c.businessPhoneCountry.get()->callingCode, u"+971"_qs);
        QCOMPARE(c.businessPhone2Country.get()->callingCode, u"+91"_qs);
        QCOMPARE(c.businessPhone3Country.get()->isoCode, u"IN"_qs);

        // The chosen id and the selection list say the same thing in two ways. The selection has
        // one bool per list entry, by position, so {true, false} means the first of two
        // categories, which is id 1.
        QCOMPARE(c.businessCategoryId, std::optional<qint64>(1));
        QCOMPARE(c.categorySelection.get(), (QList<bool>{true, false}));
        QCOMPARE(c.businessSubCategoryId, std::optional<qint64>(10));
        QCOMPARE(c.subCategorySelection.get(), (QList<bool>{true, false}));
        // The services are held both by id and by position, and the two have to agree: ids 100 and
        // 101 are both entries of the list, so both positions are true.
        QCOMPARE(c.selectedServiceIds.get(), (QList<int>{100, 101}));
        QCOMPARE(c.serviceSelection.get(), (QList<bool>{true, true}));

        // The stored KYC documents, by status in any letter case.
        QCOMPARE(c.gstDocumentUrl.get(), u"https://f.example/up/gst-cert.pdf"_qs);
        // The file name is the last part of the stored address: ".../up/gst-cert.pdf" gives
        // "gst-cert.pdf".
        QCOMPARE(c.gstDocumentFileName.get(), u"gst-cert.pdf"_qs);
        QCOMPARE(c.panDocumentFileName.get(), u"pan.jpg"_qs);
        QCOMPARE(c.lightBillDocumentFileName.get(), u"bill.png"_qs);

        // A loaded form shows no marks.
        QVERIFY(!anyMark(c));
        QVERIFY(!c.showInitialValidation.get());
        QVERIFY(!c.isLoadingBranchData.get());
        QCOMPARE(c.selectedBranch.get()->id, std::optional<qint64>(41));
    }

    void theManagerAndServices_data() {
        QTest::addColumn<QByteArray>("branch");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mobileVerified");
        QTest::addColumn<bool>("emailVerified");
        QTest::addColumn<QList<int>>("serviceIds");
        QTest::addColumn<QString>("serviceText");

        // With no partner in the record the load falls back on the branch itself: its id 41
        // becomes the user id and its business name the manager's name. Without a phone or e-mail
        // neither flag is set.
        QTest::newRow("no partners: its own id, the business name, nothing verified")
            << QByteArray(R"json({"id":41,"business_name":"Solo Branch"})json") << "41"
            << "Solo Branch" << false << false << QList<int>{} << "";
        // An id of 0 counts as no id, so the branch's 41 is used, but the rest of the partner
        // still is: the name "Asha" and the phone number, which sets the mobile flag. The empty
        // e-mail leaves the other flag off.
        QTest::newRow("a partner with id 0: the branch's id")
            << QByteArray(
                   R"json({"id":41,"business_name":"B","partner":[{"id":0,"username":"Asha",)json"
                   R"json("phoneno":"9811100078","email":""}]})json")
            << "41"
            << "Asha" << true << false << QList<int>{} << "";
        // The fallbacks work field by field: the partner's id 78 is kept while the missing name is
        // replaced by "B".
        QTest::newRow("a partner without a name: the business name")
            << QByteArray(R"json({"id":41,"business_name":"B","partner":[{"id":78,)json"
                          R"json("phoneno":"","email":"asha@ravi.example"}]})json")
            << "78"
            << "B" << false << true << QList<int>{} << "";
        // Traced entry by entry: "abc" is no number, and the entry is dropped although it has an
        // id of 7. The empty service_id falls back on id 101, whose empty name is looked up in the
        // service list as "Iron". The last one falls back on 0, which is no id. That leaves {101}.
        // With neither a partner nor a business name the manager's name is empty.
        QTest::newRow("services: abc skipped, empty service_id takes id, id 0 skipped")
            << QByteArray(R"json({"id":41,"sub_category_id":10,"business_service":[)json"
                          R"json({"id":7,"service_id":"abc","service_name":"Bad"},)json"
                          R"json({"id":101,"service_id":"","service_name":""},)json"
                          R"json({"id":0,"service_id":""}]})json")
            << "41"
            << "" << false << false << QList<int>{101} << "Iron";
        // service_id comes before id, so the entry counts as service 100 and not 5, and the name
        // stored with the branch is shown.
        QTest::newRow("services: the kept names win over the list's")
            << QByteArray(R"json({"id":41,"sub_category_id":10,"business_service":[)json"
                          R"json({"id":5,"service_id":"100","service_name":"Washing"}]})json")
            << "41"
            << "" << false << false << QList<int>{100} << "Washing";
    }
    void theManagerAndServices() {
        QFETCH(QByteArray, branch);
        QFETCH(QString, userId);
        QFETCH(QString, name);
        QFETCH(bool, mobileVerified);
        QFETCH(bool, emailVerified);
        QFETCH(QList<int>, serviceIds);
        QFETCH(QString, serviceText);
        ApiEnvironment env;
        auto form = emptiedForm(env);
        BranchProfileController& c = *form;
        // Stays empty if the callback is never called, which matters for the rows that expect a
        // name.
        QString given;
        runTask(c.loadBranchData(
            branchOf(branch),
            [&given](const BranchProfileController::ManagerContact& m) { given = m.name; }));
        QCOMPARE(c.branchUserId.get(), userId);
        QCOMPARE(given, name);
        QCOMPARE(c.isMobileVerified.get(), mobileVerified);
        QCOMPARE(c.isEmailVerified.get(), emailVerified);
        QCOMPARE(c.selectedServiceIds.get(), serviceIds);
        QCOMPARE(c.serviceNameController.text(), serviceText);
    }

    void aBranchFoundByUserId_data() {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<bool>("partnerOnly");
        QTest::addColumn<QString>("branchUserId");
        QTest::addColumn<QString>("name");
        // The id is matched against the branch's own id as well as its manager's. Branch 42 is
        // found by its own id, yet the form then carries the id of its manager, 78.
        QTest::newRow("by the branch's id") << "42" << false << "78"
                                            << "Ravi Motors South";
        QTest::newRow("by the manager's id") << "77" << false << "77"
                                             << "Ravi Motors North";
        // With partnerOnly the manager's id is taken from the branch found, but the form's inputs
        // are not filled, so the name typed before the call survives.
        QTest::newRow("manager only: the inputs stay") << "78" << true << "78"
                                                       << "Kept";
        // No match leaves both the user id, empty since the reset, and the inputs as they were.
        QTest::newRow("nobody: nothing loaded") << "99" << false << ""
                                                << "Kept";
    }
    void aBranchFoundByUserId() {
        QFETCH(QString, userId);
        QFETCH(bool, partnerOnly);
        QFETCH(QString, branchUserId);
        QFETCH(QString, name);
        ApiEnvironment env;
        auto form = emptiedForm(env);
        BranchProfileController& c = *form;
        env.answer(QStringLiteral("branch_list"),
                   branchtest::listOf({branchtest::kFullBranch, branchtest::kSecondBranch}));
        // A marker set after the reset: if it is still there at the end, the call did not write to
        // the inputs.
        c.businessNameController.setText(QStringLiteral("Kept"));

        runTask(c.fetchBranchDataByUserId(userId, partnerOnly));

        QCOMPARE(c.branchUserId.get(), branchUserId);
        QCOMPARE(c.businessNameController.text(), name);
        const auto sent = env.requestsTo(QStringLiteral("branch_list"));
        // Guards the first() below, since a failed QVERIFY returns from the test function.
        QVERIFY(!sent.isEmpty());
        // The search has to start at the first page, or a branch listed there would be missed.
        // Only the first request is looked at, so how many pages follow is left open.
        QCOMPARE(hometest::bodyOf(sent.first()).at("page").to_number<qint64>(), 1);
    }

    // ---- Location -------------------------------------------------------------------------

    void locationFromAPlace_data() {
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<QStringList>("expected"); // city, state, country, lat, location
        QTest::addColumn<bool>("success");
        // Wraps a record with nothing but an address in a QVariant, the form in which the result
        // map carries its place.
        const auto place = [](const QString& address) {
            corvane::SearchLocationPlaces record;
            record.formattedAddress = address;
            return QVariant::fromValue(record);
        };
        // The address is split at the commas and read from the end: "India" is the country,
        // "Karnataka 560066" without its postal code is the state, and "Whitefield" is the city.
        // What stands before that, "12 MG Road", appears only in the full location text.
        QTest::newRow("an address only: the parts from the end")
            << QVariantMap{{u"place"_qs,
                            place(u"12 MG Road, Whitefield, Karnataka 560066, India"_qs)}}
            << QStringList{"Whitefield", "Karnataka", "India", "",
                           "12 MG Road, Whitefield, Karnataka 560066, India"}
            << true;
        // Parts given in the map win over those read from the address. Counted from the end,
        // "Baner, Pune" would have made Pune the country and Baner the state. The number 18.5
        // becomes the text "18.5".
        QTest::newRow("a search result keeps its own parts")
            << QVariantMap{{u"place"_qs, place(u"Baner, Pune"_qs)},
                           {u"city"_qs, u"Pune"_qs},
                           {u"state"_qs, u"Maharashtra"_qs},
                           {u"country"_qs, u"India"_qs},
                           {u"lat"_qs, 18.5},
                           {u"lng"_qs, 73.8}}
            << QStringList{"Pune", "Maharashtra", "India", "18.5", "Baner, Pune"} << true;
        // With two parts only the country and the state can be read, so the city is empty. A
        // latitude that is present but null becomes an empty text, not "0".
        QTest::newRow("two parts: no city")
            << QVariantMap{{u"place"_qs, place(u"Pune 411045, India"_qs)}, {u"lat"_qs, QVariant()}}
            << QStringList{"", "Pune", "India", "", "Pune 411045, India"} << true;
        // Without a place the location is not marked as good, but the old error and the initial
        // validation are cleared all the same.
        QTest::newRow("nothing at all")
            << QVariantMap{} << QStringList{"", "", "", "", ""} << false;
    }
    void locationFromAPlace() {
        QFETCH(QVariantMap, result);
        QFETCH(QStringList, expected);
        QFETCH(bool, success);
        ApiEnvironment env;
        BranchProfileController c;
        // Both flags are raised first, so that the checks at the end prove the call lowers them,
        // for an empty result too.
        c.showInitialValidation.set(true);
        c.businessLocationError.set(true);
        c.updateLocationFromSelectedPlace(result);
        // The extra parentheses keep the commas inside the braces from being read by the
        // preprocessor as separate macro arguments.
        QCOMPARE((QStringList{c.businessCity.get(), c.businessState.get(), c.businessCountry.get(),
                              c.businessLatitude.get(), c.businessLocationController.text()}),
                 expected);
        QCOMPARE(c.businessLocationSuccess.get(), success);
        QVERIFY(!c.businessLocationError.get());
        QVERIFY(!c.showInitialValidation.get());
    }

    // ---- The checks -----------------------------------------------------------------------

    void checks_data() {
        // Names the one edit that checks() makes to an otherwise valid form, so the toast of a
        // failing row comes from that edit alone. The numbers in the row names are those of the
        // checks. An empty field means that no marks are compared.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        // The expected text is asked of the validator itself, for the same five digits and the
        // same country as the row uses, so the row follows its wording. The fallback text applies
        // when the validator gives no message.
        const QString phoneMessage =
            corvane::MobileValidator::validateMobile(
                u"98220"_qs, corvane::CountryList::byIsoCode(QStringLiteral("IN")))
                .errorMessage.value_or(u"Please enter a valid Business Phone Number"_qs);

        QTest::newRow("all good") << "" << true << ""
                                  << "";
        QTest::newRow("1: no slots") << "no slots" << false << "Please add Card/Board photo"
                                     << "";
        // The slots go by position: the first is Card/Board and the second Outside. A photo in the
        // second does not fill the first.
        QTest::newRow("1: a photo only in Outside")
            << "outside only" << false << "Please add Card/Board photo"
            << "";
        // A photo already stored for the branch counts as much as a newly picked one, so saving an
        // existing branch needs no new upload.
        QTest::newRow("1: a stored Card/Board photo") << "stored photo" << true << ""
                                                      << "";
        // The name is three spaces, so it must be trimmed before it is checked.
        QTest::newRow("2: blank name") << "name" << false << "Please enter Business Name"
                                       << "name";
        QTest::newRow("3: a short phone") << "phone" << false << phoneMessage << "phone";
        QTest::newRow("3: no phone passes") << "no phone" << true << ""
                                            << "";
        // "north@ravi" has an @ but no dot in its domain, which is enough to refuse it.
        QTest::newRow("4: a bad e-mail")
            << "email" << false << "Please enter a valid Business Email"
            << "email";
        QTest::newRow("4: no e-mail passes") << "no email" << true << ""
                                             << "";
        QTest::newRow("5: no nature of business")
            << "nature" << false << "Please select Nature of Business"
            << "nature";
        QTest::newRow("6: no core business") << "core" << false << "Please select Core Business"
                                             << "core";
        // The core business is required only when the chosen nature of business has sub-categories
        // to pick from. With the list empty, an empty input passes.
        QTest::newRow("6: no sub-categories, no core business asked")
            << "no sub-categories" << true << ""
            << "";
        // This check hangs on two things: there is text in the services input but no service id is
        // selected. With both empty, as in the next row, services are optional.
        QTest::newRow("7: a service text without services")
            << "services" << false << "Please select at least one service"
            << "services";
        QTest::newRow("7: no service text passes") << "no services" << true << ""
                                                   << "";
        QTest::newRow("8: no location at all") << "location" << false << "Please select Location"
                                               << "location";
        // This save is still refused, but the location text is filled in and no error mark is
        // left, so the row names no field and the city branch of checks() tests the result.
        QTest::newRow("8: a city but no address")
            << "city, no address" << false << "Please select Location"
            << "";
        QTest::newRow("8: a city and an address") << "city and address" << true << ""
                                                  << "";
    }
    void checks() {
        QFETCH(QString, change);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        QFETCH(QString, field);
        ApiEnvironment env;
        AppWindow app;
        BranchProfileController c;
        fillValidForm(c);
        // Position 0 is the Card/Board slot and position 1 the Outside slot; nullopt is an empty
        // slot.
        QList<std::optional<corvane::BusinessImage>> photoSlots{
            branchtest::pickedPhoto(QStringLiteral("/tmp/card.jpg")), std::nullopt};

        // Applies the row's edit. A change that matches no branch leaves the form valid, which is
        // what the "all good" row relies on, so the texts here must match those in checks_data
        // exactly.
        if (change == QLatin1String("no slots"))
            photoSlots.clear();
        else if (change == QLatin1String("outside only"))
            photoSlots = {std::nullopt, branchtest::pickedPhoto(QStringLiteral("/tmp/out.jpg"))};
        else if (change == QLatin1String("stored photo"))
            photoSlots = {branchtest::storedPhoto(QStringLiteral("https://f.example/card.jpg"))};
        else if (change == QLatin1String("name"))
            c.businessNameController.setText(QStringLiteral("   "));
        else if (change == QLatin1String("phone"))
            c.businessPhoneController.setText(QStringLiteral("98220"));
        else if (change == QLatin1String("no phone"))
            c.businessPhoneController.clear();
        else if (change == QLatin1String("email"))
            c.businessEmailController.setText(QStringLiteral("north@ravi"));
        else if (change == QLatin1String("no email"))
            c.businessEmailController.clear();
        else if (change == QLatin1String("nature"))
            c.natureOfBusinessController.clear();
        else if (change == QLatin1String("core"))
            c.coreBusinessController.setText(QStringLiteral(" "));
        else if (change == QLatin1String("no sub-categories")) {
            // Both have to go: with the list still filled, the empty input would be the failing
            // "core" case.
            c.customListController->businessSubCategoryList.clear();
            c.coreBusinessController.clear();
        } else if (change == QLatin1String("services"))
            c.selectedServiceIds.clear();
        else if (change == QLatin1String("no services")) {
            // The text is cleared along with the ids, since text without ids is the case that
            // fails.
            c.selectedServiceIds.clear();
            c.serviceNameController.clear();
        } else if (change == QLatin1String("location"))
            c.businessLocationController.clear();
        else if (change.startsWith(QLatin1String("city"))) {
            // Both city rows come through here and differ only in the address. Only the city and
            // the country are set, and the text built from them is "Pune, India", so a missing
            // state leaves no gap or extra comma.
            c.businessLocationController.clear();
            c.businessCity.set(QStringLiteral("Pune"));
            c.businessCountry.set(QStringLiteral("India"));
            if (change == QLatin1String("city and address"))
                c.businessAddressController.setText(QStringLiteral("12 MG Road"));
        }

        QCOMPARE(c.validateBusinessProfileFields(photoSlots), valid);
        // Running the checks turns on the showing of marks whether or not they pass.
        QVERIFY(c.showInitialValidation.get());
        QCOMPARE(app.toast(), message);
        if (change.startsWith(QLatin1String("city"))) {
            // The location text is filled from the known parts, so the next save passes.
            QCOMPARE(c.businessLocationController.text(), u"Pune, India"_qs);
            QVERIFY(!c.businessLocationError.get());
        }
        // marksOf would return the location marks for an empty name, so rows without a field must
        // skip this.
        if (!field.isEmpty()) {
            const auto [error, success] = marksOf(c, field);
            QVERIFY(error->get());
            QVERIFY(!success->get());
        }
        // An optional input left empty is neither wrong nor confirmed, so it gets no mark of
        // either kind.
        if (valid && change == QLatin1String("no phone"))
            QVERIFY(!c.businessPhoneError.get() && !c.businessPhoneSuccess.get());
        if (valid && change == QLatin1String("city and address"))
            QVERIFY(c.businessAddressSuccess.get());
    }

    void theInitialMarks_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<bool>>("errors"); // name, phone, e-mail, nature, core, location
        // The first marks differ from the checks before a save: an empty phone is marked here,
        // though a save lets it pass. The empty e-mail is not marked, and neither is the core
        // business, since no sub-categories are loaded.
        QTest::newRow("an empty form: name, phone, nature and location marked")
            << "empty" << QList<bool>{true, true, false, true, false, true};
        // An e-mail is optional, so it is marked only once something is typed and that is not
        // valid; "x@" has no domain.
        QTest::newRow("a typed bad e-mail is marked")
            << "email" << QList<bool>{true, true, true, true, false, true};
        QTest::newRow("a filled form: none") << "filled" << QList<bool>(6, false);
        // The core business text is still filled in here. The mark comes from the selection, which
        // has entries but none of them true.
        QTest::newRow("sub-categories without a pick: core marked")
            << "core" << QList<bool>{false, false, false, false, true, false};
    }
    void theInitialMarks() {
        QFETCH(QString, change);
        QFETCH(QList<bool>, errors);
        ApiEnvironment env;
        BranchProfileController c;
        // The rows "empty" and "email" skip fillValidForm, so the phone countries are set here for
        // every row.
        c.initializeDefaultCountries();
        if (change != QLatin1String("empty") && change != QLatin1String("email"))
            fillValidForm(c);
        if (change == QLatin1String("email"))
            c.businessEmailController.setText(QStringLiteral("x@"));
        if (change == QLatin1String("core"))
            c.subCategorySelection.assignAll({false, false});
        // Raised beforehand to show that the initial validation clears the photo error instead of
        // judging the photos.
        c.businessImageError.set(true);
        c.triggerInitialValidation();
        QVERIFY(c.showInitialValidation.get());
        QVERIFY(!c.businessImageError.get());
        QCOMPARE((QList<bool>{c.businessNameError.get(), c.businessPhoneError.get(),
                              c.businessEmailError.get(), c.natureOfBusinessError.get(),
                              c.coreBusinessError.get(), c.businessLocationError.get()}),
                 errors);
    }

    // ---- The save -------------------------------------------------------------------------

    void theSaveSendsTheFormOnceEachFile() {
        ApiEnvironment env;
        AppWindow app;
        // An answer of status 0 refuses the save, which lets one test look at both what was sent
        // and what the form keeps afterwards.
        env.answer(kSave, R"json({"status":0,"message":"Held for review"})json");
        // The directory deletes its files when it goes out of scope, so it has to live until the
        // upload has read them.
        QTemporaryDir dir;
        BranchProfileController c;
        fillValidForm(c);
        // The spaces around the name test both sides: it is sent trimmed, while the input keeps
        // the text as typed.
        c.businessNameController.setText(QStringLiteral("  Ravi Motors North  "));
        c.businessPanController.setText(QStringLiteral("ABCDE1234F"));
        c.businessLightBillController.setText(QStringLiteral("LB77"));
        const QString card = branchtest::fileIn(dir, u"card.jpg"_qs);
        const QString gst = branchtest::fileIn(dir, u"gst.jpg"_qs);
        const QString pan = branchtest::fileIn(dir, u"pan.pdf"_qs);
        const QString extra = branchtest::fileIn(dir, u"extra.jpg"_qs);
        // The GST image is set on the form and also passed in the file list below, so the same
        // path reaches the save twice.
        c.businessGstImage.set(gst);
        c.businessPanPdf.set(pan);
        const QList<std::optional<corvane::BusinessImage>> photoSlots{
            branchtest::pickedPhoto(card)};

        // The screen passes the GST image again, and a file without a status.
        const bool saved =
            runTask(c.addUpdateBusinessProfile(QStringList{card, gst, extra}, u"Card/Board, gst"_qs,
                                               photoSlots, u"  Kiran Rao "_qs, std::nullopt));

        QVERIFY(!saved);
        QCOMPARE(app.toast(), u"Held for review"_qs);
        const auto requests = env.requestsTo(kSave);
        // Checked before first(), which must not be called on an empty list.
        QCOMPARE(requests.size(), 1);
        const auto& request = requests.first();
        // The form's own documents come first, gst and then pan, followed by the passed files:
        // card is added, the second gst is dropped as a duplicate, and extra is added last. That
        // makes four files from five paths.
        QCOMPARE(fileNamesOf(request),
                 (QStringList{u"gst.jpg"_qs, u"pan.pdf"_qs, u"card.jpg"_qs, u"extra.jpg"_qs}));
        // There is one status per file, in the same order as the files, so a dropped duplicate
        // must take its status with it. "Card/Board, gst" is split at the comma and trimmed, and
        // extra, the third file with no third status, becomes "other document".
        QCOMPARE(fieldText(request, u"bussiness_image_status"_qs),
                 u"gst,pan,Card/Board,other document"_qs);
        QCOMPARE(fieldText(request, u"user_id"_qs), u"77"_qs);
        QCOMPARE(fieldText(request, u"username"_qs), u"Kiran Rao"_qs);
        QCOMPARE(fieldText(request, u"business_name"_qs), u"Ravi Motors North"_qs);
        QCOMPARE(fieldText(request, u"business_pan_number"_qs), u"ABCDE1234F"_qs);
        QCOMPARE(fieldText(request, u"business_light_bill_number"_qs), u"LB77"_qs);
        QCOMPARE(fieldText(request, u"category_id"_qs), u"1"_qs);
        QCOMPARE(fieldText(request, u"sub_category_id"_qs), u"10"_qs);
        QCOMPARE(fieldText(request, u"service_id"_qs), u"100"_qs);
        QCOMPARE(fieldText(request, u"business_countrycode"_qs), u"+91"_qs);
        // Empty inputs are left out, so the stored values stay.
        QCOMPARE(fieldText(request, u"gst_number"_qs), u"<absent>"_qs);
        QCOMPARE(fieldText(request, u"business_phoneno2"_qs), u"<absent>"_qs);
        // A refused save keeps everything.
        QVERIFY(!c.isSaving.get());
        QCOMPARE(c.businessNameController.text(), u"  Ravi Motors North  "_qs);
        QCOMPARE(c.businessGstImage.get(), std::optional<QString>(gst));
    }

    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        // On success the toast is the controller's own text and the server's "Done" is not shown.
        // A refusal does show the server's message when there is one.
        QTest::newRow("status 1") << 200 << QByteArray(R"json({"status":1,"message":"Done"})json")
                                  << true << "Branch business profile updated successfully";
        QTest::newRow("status 0 with a message")
            << 200 << QByteArray(R"json({"status":0,"message":"Branch limit reached"})json")
            << false << "Branch limit reached";
        QTest::newRow("status 0 without one")
            << 200 << QByteArray(R"json({"status":0})json") << false << "Something went wrong";
        // A failed HTTP status has its own toast, and the plain text body "oops" does not reach
        // the user.
        QTest::newRow("HTTP 500") << 500 << QByteArray("oops") << false
                                  << "Failed to update branch business profile";
    }
    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow app;
        // Set on the server directly because the row also decides the HTTP status and content
        // type. This call needs the full path.
        env.server.setAnswer(u"/api/"_qs + kSave,
                             status == 200 ? FakeAnswer::json(answer)
                                           : FakeAnswer::raw(answer, "text/plain", status));
        // Answered for the failing rows too, so that a refresh after a failed save would show up
        // in the request count.
        env.answer(QStringLiteral("branch_list"), branchtest::listOf({branchtest::kFullBranch}));
        BranchProfileController c;
        fillValidForm(c);
        const QList<std::optional<corvane::BusinessImage>> photoSlots{
            branchtest::storedPhoto(u"https://f.example/card.jpg"_qs)};

        QCOMPARE(runTask(c.addUpdateBusinessProfile(std::nullopt, QString(), photoSlots,
                                                    u"Kiran"_qs, std::nullopt)),
                 saved);

        QCOMPARE(app.toast(), toast);
        QVERIFY(!c.isSaving.get());
        // A success has the list refreshed before it returns.
        QCOMPARE(env.requestsTo(QStringLiteral("branch_list")).size(), saved ? 1 : 0);
        // The list starts empty and the refresh is what fills it, so its one entry shows that the
        // answer was taken over and not just asked for.
        QCOMPARE(c.branchList.size(), qsizetype(saved ? 1 : 0));
        // A successful save does not clear the form either.
        QCOMPARE(c.businessNameController.text(), u"Ravi Motors North"_qs);
    }

    void aFailedRequestIsShownWithItsText() {
        ApiEnvironment env;
        AppWindow app;
        // Gives an address that refuses connections, so the request fails in transport and there
        // is no HTTP status to judge, unlike the HTTP 500 row above.
        testsupport::RefusedPort refused;
        // Replaces the addresses set by the environment until the end of the test. It is declared
        // after both env and refused, so it is undone before either of them goes.
        platform::config::AppConfig::ScopedOverride offline{refused.baseUrl(), refused.baseUrl()};
        BranchProfileController c;
        fillValidForm(c);
        // Has to exist before the save, or the log line it looks for would already be gone.
        testsupport::LogCapture capture;
        const QList<std::optional<corvane::BusinessImage>> photoSlots{
            branchtest::storedPhoto(u"https://f.example/card.jpg"_qs)};

        QVERIFY(!runTask(c.addUpdateBusinessProfile(std::nullopt, QString(), photoSlots,
                                                    u"Kiran"_qs, std::nullopt)));

        const QString prefix = QStringLiteral("Error updating branch business profile: ");
        // The text after the prefix comes from the network layer and can differ between platforms,
        // so only its presence is checked. On failure the whole toast is printed.
        QVERIFY2(app.toast().startsWith(prefix) && app.toast().size() > prefix.size(),
                 qPrintable(app.toast()));
        QVERIFY(!capture.withStart(prefix).isEmpty());
        QVERIFY(!c.isSaving.get());
    }

    void noManagerNoRequest() {
        ApiEnvironment env;
        AppWindow app;
        BranchProfileController c;
        fillValidForm(c);
        // The rest of the form and the photo stay valid, so the missing manager id is the only
        // thing that can stop this save.
        c.branchUserId.set(QString());
        const QList<std::optional<corvane::BusinessImage>> photoSlots{
            branchtest::storedPhoto(u"https://f.example/card.jpg"_qs)};
        QVERIFY(!runTask(c.addUpdateBusinessProfile(std::nullopt, QString(), photoSlots,
                                                    u"Kiran"_qs, std::nullopt)));
        QCOMPARE(app.toast(), u"Please complete mobile and email verification first"_qs);
        // Lets the server catch up first, so that a request already on its way would be counted
        // before the list is found empty.
        QVERIFY(env.server.roundTrip());
        QVERIFY(env.requestsTo(kSave).isEmpty());
        QVERIFY(!c.isSaving.get());
    }

    // The business's own row of the branch list (no main branch above it) is the business,
    // not a branch: its save says where it is changed and sends nothing; a branch's goes.
    void theOwnRowIsNoBranch_data() {
        // A piece of JSON with its trailing comma, put in front of the "id" member below. An empty
        // piece leaves the key out and the object is still valid.
        QTest::addColumn<QByteArray>("mainBranchId");
        QTest::addColumn<bool>("refused");
        QTest::newRow("own row, no main branch") << QByteArray() << true;
        // An id of 0 means the same as no key at all: there is no main branch above this row. With
        // id 1 the record is a branch and the save goes through.
        QTest::newRow("own row, main branch 0") << QByteArray(R"("main_branch_id":0,)") << true;
        QTest::newRow("a branch") << QByteArray(R"("main_branch_id":1,)") << false;
    }
    void theOwnRowIsNoBranch() {
        QFETCH(QByteArray, mainBranchId);
        QFETCH(bool, refused);
        ApiEnvironment env;
        AppWindow app;
        env.answer(kSave, R"json({"status":1,"message":"Done"})json");
        env.answer(QStringLiteral("branch_list"), branchtest::listOf({branchtest::kFullBranch}));
        BranchProfileController c;
        fillValidForm(c);
        c.selectedBranch.set(corvane::GetBranchListBranchs::fromJson(
            boost::json::parse("{" + mainBranchId.toStdString() +
                               R"("id":9,"business_name":"Ravi Motors"})")
                .as_object()));
        const QList<std::optional<corvane::BusinessImage>> photoSlots{
            branchtest::storedPhoto(u"https://f.example/card.jpg"_qs)};
        QCOMPARE(runTask(c.addUpdateBusinessProfile(std::nullopt, QString(), photoSlots,
                                                    u"Kiran"_qs, std::nullopt)),
                 !refused);
        QVERIFY(env.server.roundTrip());
        // Both directions are covered: no request at all when refused, at least one when the
        // record is a branch.
        QCOMPARE(env.requestsTo(kSave).isEmpty(), refused);
        if (refused)
            QCOMPARE(app.toast(), BranchProfileController::kMainBranchRefusal);
        QVERIFY(!c.isSaving.get());
    }

    void twoQuickSavesSendOneRequest() {
        ApiEnvironment env;
        AppWindow app;
        // The answer is held back until releaseHeld, which keeps the first save running while the
        // second is started.
        env.server.setAnswer(u"/api/"_qs + kSave,
                             FakeAnswer::json(R"json({"status":0})json").heldBack());
        BranchProfileController c;
        fillValidForm(c);
        const QList<std::optional<corvane::BusinessImage>> photoSlots{
            branchtest::storedPhoto(u"https://f.example/card.jpg"_qs)};
        // The save runs up to its first wait as soon as it is called, which is why isSaving is
        // already true on the next line. The task is kept so it can be finished further down.
        auto first = c.addUpdateBusinessProfile(std::nullopt, QString(), photoSlots, u"Kiran"_qs,
                                                std::nullopt);
        QVERIFY(c.isSaving.get());
        // The second call returns false by itself while the first is still held. Had it sent a
        // request, it would be waiting for a held answer too.
        QVERIFY(!runTask(c.addUpdateBusinessProfile(std::nullopt, QString(), photoSlots,
                                                    u"Kiran"_qs, std::nullopt)));
        // The first request must have arrived before the release, or there would be nothing to
        // release yet.
        QVERIFY(env.server.waitForHeld(u"/api/"_qs + kSave, 1));
        QVERIFY(env.server.releaseHeld());
        // The task is moved because runTask takes it over. The result is false because the answer
        // has status 0, not because of the second press.
        QVERIFY(!runTask(std::move(first)));
        QCOMPARE(env.requestsTo(kSave).size(), 1);
        QVERIFY(!c.isSaving.get());
    }

    // ---- Pickers and reset ----------------------------------------------------------------

    void anotherNatureOfBusinessEmptiesWhatHangsOnIt() {
        ApiEnvironment env;
        // Choosing another category loads its sub-categories from the server, so the master lists
        // need answers here too.
        branchtest::answerMasterLists(env);
        BranchProfileController c;
        fillValidForm(c);
        // Set by hand so that the check below can show that the change of category leaves this
        // mark alone.
        c.coreBusinessSuccess.set(true);
        // Takes a position in the category list, not an id: position 1 is the second entry,
        // "Retail", which has id 2.
        c.toggleCategorySelected(1);
        QCOMPARE(c.natureOfBusinessController.text(), u"Retail"_qs);
        QCOMPARE(c.businessCategoryId, std::optional<qint64>(2));
        // From here on the dependent texts, picks and lists are already empty when the toggle
        // returns, before the new sub-categories have arrived.
        QVERIFY(c.coreBusinessController.text().isEmpty());
        QVERIFY(c.subCategorySelection.isEmpty());
        QVERIFY(c.selectedServiceIds.isEmpty());
        QVERIFY(c.serviceNameController.text().isEmpty());
        QVERIFY(c.customListController->businessServiceList.isEmpty());
        // The old core business id and its marks stay until another is chosen.
        QCOMPARE(c.businessSubCategoryId, std::optional<qint64>(10));
        QVERIFY(c.coreBusinessSuccess.get());
        // The sub-categories are loaded in the background after the toggle has returned, so the
        // test waits for the request and then lets the event loop run until the answer is in. The
        // new list has two entries with neither of them picked.
        QVERIFY(env.server.waitForRequestsTo(u"/api/sub_categorylist"_qs, 1));
        QTRY_COMPARE(c.subCategorySelection.get(), (QList<bool>{false, false}));
    }

    void theResetLeavesNothingOfTheLastBranch() {
        ApiEnvironment env;
        auto form = emptiedForm(env);
        BranchProfileController& c = *form;
        // The manager callback is optional, and the load works without it.
        runTask(c.loadBranchData(branchOf(branchtest::kFullBranch)));
        // A picked file and its bytes come from the user and not from a loaded record, so they are
        // set by hand. The reset has to clear both kinds of state.
        c.businessGstImage.set(u"/tmp/a-gst.jpg"_qs);
        c.gstWebImageBytes.set(QByteArray("bytes"));
        c.showInitialValidation.set(true);
        c.businessNameError.set(true);

        c.resetAllFormFields();

        for (const corvane::TextEditingController* input :
             {&c.businessNameController, &c.businessGstController, &c.websiteController,
              &c.businessPhone2Controller, &c.natureOfBusinessController, &c.serviceNameController})
            QVERIFY(input->text().isEmpty());
        QVERIFY(c.branchUserId.get().isEmpty());
        QVERIFY(!c.isMobileVerified.get() && !c.isEmailVerified.get());
        QVERIFY(!c.businessGstImage.get());
        QVERIFY(!c.gstWebImageBytes.get());
        QVERIFY(c.gstDocumentUrl.get().isEmpty());
        QVERIFY(!c.businessCategoryId && !c.businessSubCategoryId);
        // The categories themselves stay cached, so the selection has two false entries rather
        // than none. The sub-category and service lists depend on a pick and are emptied with it.
        QCOMPARE(c.categorySelection.get(), (QList<bool>{false, false}));
        QVERIFY(c.customListController->businessSubCategoryList.isEmpty());
        QVERIFY(c.customListController->businessServiceList.isEmpty());
        QVERIFY(c.businessCity.get().isEmpty());
        QVERIFY(!c.selectedBranch.get());
        QVERIFY(!c.showInitialValidation.get() && !anyMark(c));
        // The loaded branch had set this country to +971, so the reset must bring back the default
        // and not just clear the number.
        QCOMPARE(c.businessPhoneCountry.get()->isoCode, u"IN"_qs);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file: its generated code has to be compiled here, after the class.
VELKORA_TEST(BranchFormTest)
#include "tst_branch_form.moc"
