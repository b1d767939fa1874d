// The booking form's drafts and saves: a draft loaded into the form whatever shape the answer
// has, what each flow fills or clears, reminder options matched by name, complaints, business
// and photos, only the newest load writing, the customer's vehicle search, the fields each save
// sends and what each answer leaves.
#include "support/test_registry.h"

#include "booking_fixture.h"

#include "corvane/screens/user/vehicle/customer_vehicle_conversion.h"
#include "corvane/utils/form_validation_ux.h"
#include "platform/json/text_forms.h"
#include "support/refused_port.h"

#include <QLabel>

#include <QTest>

using bookingtest::Booking;
using bookingtest::kDrafts;
using corvane::UserJobSheetController;

namespace {

// Endpoint names are kept without the /api/ prefix. A test that talks to the server by path adds
// it itself.
const QString kVehicles = QStringLiteral("customer_vehicle_list");
const QString kCreate = QStringLiteral("customer_job_draft_create");
const QString kBook = QStringLiteral("customer_garage_book_appointment");
const QString kUpdate = QStringLiteral("customer_job_draft_update");

// A garage draft for the car GJ01AB1234 at business 30, with two complaints and two photos.
const QByteArray kGarageDraft =
    R"({"id":12,"sub_category_name":" TYRE SHOP ","vehicle_id":7,"vehicle_number":" GJ01AB1234 ",)"
    R"("vehicle_name":"Swift","meter_reading":" 1200 ","insurance":"Yes","garage_shop_id":30,)"
    R"("garage_shop_name":"Far Garage","complaints":[{"id":4,"complaint_name":"Noise"},)"
    R"({"id":99,"complaint_name":" Rattle "}],"jobsheet_draft_image":[{"id":1,"image_url":"a.jpg"},)"
    R"({"id":2,"image_url":"b.jpg"},{"id":3}]})";

// Wraps one draft in the answer forms the form must accept: data as an object, data as a list, or
// no data key and the draft in jobsheet_list. Any shape name other than the first two gives the
// last form.
QByteArray answerWith(const QByteArray& draft, const QString& shape) {
    if (shape == QLatin1String("object"))
        return R"({"status":1,"data":)" + draft + "}";
    if (shape == QLatin1String("list"))
        return R"({"status":1,"data":[)" + draft + "]}";
    return R"({"status":1,"jobsheet_list":[)" + draft + "]}";
}

// Joins the text parts as name=value in the order they were sent and leaves out parts with a file
// name. Comparing the whole string therefore catches a missing field, an extra one and a changed
// order alike.
QString fieldsOf(const testsupport::RecordedRequest& request) {
    QStringList out;
    for (const auto& part : request.parts) {
        if (part.fileName.isEmpty())
            out << part.name + QLatin1Char('=') + part.text();
    }
    return out.join(QLatin1Char('&'));
}

// Gives each chosen complaint as id:name. A missing id reads 0 and a missing name reads empty, so
// an incomplete entry still shows up in the comparison.
QStringList complaintNames(UserJobSheetController& c) {
    QStringList out;
    for (const auto& complaint : c.serviceSelectionController->selectedComplaints.get())
        out << QStringLiteral("%1:%2")
                   .arg(complaint.id.value_or(0))
                   .arg(complaint.name.value_or(QString()));
    return out;
}

corvane::ReminderKmListReminderKm kmOption(qint64 id, const QString& name) {
    corvane::ReminderKmListReminderKm km;
    km.id = id;
    km.name = name;
    return km;
}

// A booking whose complaint list holds complaint 4 "Noise" and whose reminder options are
// loaded, so a fill asks for nothing else.
struct Drafts : Booking {
    // A shortcut to the controller that the base fixture owns through its shared pointer; it is
    // valid as long as the fixture lives.
    UserJobSheetController* c = nullptr;
    Drafts() {
        // The controller has to be made first, since shared() and the lists filled below are
        // reached through it. make() also lets the home's first load end, so its requests do not
        // mix with those of the test.
        c = &make();
        corvane::ComplainListComplaints noise;
        noise.id = 4;
        noise.name = QStringLiteral("Noise");
        c->serviceSelectionController->complainServiceList.assignAll({noise});
        corvane::RemindermonthListReminderMonth month;
        month.id = 3;
        month.name = QStringLiteral("3 Months");
        shared().reminderMonthList.assignAll({month});
        // The order matters to the tests that pick by position: index 1 is "10000 KM".
        shared().reminderKmList.assignAll(
            {kmOption(1, QStringLiteral("5000 KM")), kmOption(2, QStringLiteral("10000 KM"))});
    }
    // The request asks for draft 12 whatever id the given answer carries. The parameter hides the
    // method of the same name, hence this->, and the task has finished when load() returns.
    void load(const QByteArray& answer) {
        this->answer(kDrafts, answer);
        testsupport::runTask(c->fetchJobListDetail(QStringLiteral("12")));
    }
};

} // namespace

class BookingDraftsTest : public QObject {
    Q_OBJECT

private slots:
    // The flag is static and would carry a submit attempt from one test or data row into the next.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    // --- Loading a draft ---

    void oneDraftThreeAnswerShapes_data() {
        QTest::addColumn<QString>("shape");
        QTest::newRow("data object") << "object";
        QTest::newRow("data list") << "list";
        QTest::newRow("only jobsheet_list") << "jobsheet_list";
    }
    // The same draft must fill the form identically from each shape. Its texts carry outer spaces
    // on purpose, so the expected values also show the trimming, as " GJ01AB1234 " becoming
    // GJ01AB1234.
    void oneDraftThreeAnswerShapes() {
        QFETCH(QString, shape);
        Drafts f;
        auto& c = *f.c;
        f.load(answerWith(kGarageDraft, shape));
        QCOMPARE(hometest::textOf(f.last(kDrafts), "draft_jobsheet_id"), QStringLiteral("12"));
        QCOMPARE(c.loadedDraftJobs.size(), qsizetype(1));
        QCOMPARE(c.coreBusiness.get(), QStringLiteral("TYRE SHOP"));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("GJ01AB1234"));
        QCOMPARE(c.meterReadingController.text(), QStringLiteral("1200"));
        QCOMPARE(c.selectedVehicle().get()->id, std::optional<qint64>(7));
        // No vehicle search was made, so the one entry in the list is built from the draft's own
        // vehicle fields.
        QCOMPARE(c.vehicleList.size(), qsizetype(1));
        QCOMPARE(c.insurance.get(), QStringLiteral("Yes"));
        // Complaint 4 is in the loaded complaint list; 99 is not, and is kept all the same with
        // the draft's own trimmed name.
        QCOMPARE(complaintNames(c), (QStringList{"4:Noise", "99:Rattle"}));
        // A business not in the home list still shows as chosen.
        QCOMPARE(c.garageNameController.text(), QStringLiteral("Far Garage"));
        QVERIFY(c.garageSuccess.get());
        // Photos are labelled by position from 1. The third has no URL and still keeps its place
        // and number, with an empty address.
        QStringList labels;
        for (const auto& image : c.jobsheetImages.get())
            labels << image.status.value_or(QString()) + QLatin1Char('=') +
                          image.imageUrl.value_or(QString());
        QCOMPARE(labels, (QStringList{"Other 1=a.jpg", "Other 2=b.jpg", "Other 3="}));
        QVERIFY(!c.isLoading.get());
        // The validation trigger is raised by a delay and not by the load itself: it is still down
        // right after the fill and up once the fake clock has moved 100 ms.
        QVERIFY(!c.isValidationTriggered.get());
        f.advance(100);
        QVERIFY(c.isValidationTriggered.get());
    }

    void fill_data() {
        QTest::addColumn<QByteArray>("draft");
        QTest::addColumn<QString>("vehicleNumber");
        QTest::addColumn<bool>("vehicle");
        QTest::addColumn<QString>("insurance");
        QTest::addColumn<bool>("reminders");
        // The month id comes as text and still finds month 3, and the name 10000 finds the option
        // "10000 KM".
        QTest::newRow("garage draft with a vehicle")
            << QByteArray(R"({"id":1,"vehicle_id":7,"vehicle_number":"GJ01","insurance":"No",)"
                          R"("reminder_month_id":"3","reminder_km_name":"10000"})")
            << "GJ01" << true << "No" << true;
        // A number alone does not make a vehicle: the text field is filled, but without an id
        // nothing is selected and the vehicle list stays empty.
        QTest::newRow("garage draft without a vehicle id")
            << QByteArray(R"({"id":1,"vehicle_number":"GJ01","reminder_month_id":3})") << "GJ01"
            << false << "" << true;
        // The draft does send vehicle, meter reading, insurance and reminders, but this core
        // business does not use them, so the form has to end up without them.
        QTest::newRow("another flow empties the vehicle and reminders")
            << QByteArray(R"({"id":1,"sub_category_name":"HOME APPLIANCES","vehicle_id":7,)"
                          R"("vehicle_number":"GJ01","meter_reading":"5","insurance":"Yes",)"
                          R"("reminder_month_id":3,"reminder_km_name":"10000"})")
            << "" << false << "" << false;
    }
    void fill() {
        QFETCH(QByteArray, draft);
        QFETCH(QString, vehicleNumber);
        QFETCH(bool, vehicle);
        QFETCH(QString, insurance);
        QFETCH(bool, reminders);
        Drafts f;
        auto& c = *f.c;
        // What an earlier draft left in the form.
        c.selectedVehicle().set(jobsheettest::vehicle(9, 1, QStringLiteral("OLD")));
        c.meterReadingController.setText(QStringLiteral("77"));
        c.insurance.set(QStringLiteral("Old"));
        // A reminder chosen earlier has to go when the draft belongs to a flow without reminders,
        // so one is set before the load.
        f.shared().selectedReminderMonth.set(f.shared().reminderMonthList.at(0));
        f.load(answerWith(draft, QStringLiteral("object")));
        QCOMPARE(c.vehicleNumberController.text(), vehicleNumber);
        QCOMPARE(c.selectedVehicle().get().has_value(), vehicle);
        QCOMPARE(c.vehicleList.isEmpty(), !vehicle);
        QCOMPARE(c.insurance.get(), insurance);
        QCOMPARE(f.shared().selectedReminderMonth.get().has_value(), reminders);
        // The raw JSON is searched for the key, because the second row has a reminder month but no
        // kilometre name and must leave that choice empty.
        QCOMPARE(f.shared().selectedReminderKm.get().has_value(),
                 reminders && draft.contains("reminder_km_name"));
        // This holds for the row of the other flow alone: the old reading of 77 has to be gone,
        // although the draft itself sends 5.
        if (!vehicle && vehicleNumber.isEmpty())
            QCOMPARE(c.meterReadingController.text(), QString());
        QVERIFY(c.isFuelLevelLocked.get());
    }

    void productAndServiceIdsAsText() {
        Drafts f;
        auto& c = *f.c;
        // The fill walks from category to subcategory, services and products, asking the server
        // for each list, so all four answers are in place before the load starts.
        f.answer(QStringLiteral("categorylist"), R"({"status":1,"data":[{"id":2,"name":"Shop"}]})");
        f.answer(QStringLiteral("sub_categorylist"),
                 R"({"status":1,"data":[{"id":5,"name":"HOME APPLIANCES"}]})");
        f.answer(QStringLiteral("register_servicelist"),
                 R"({"status":1,"data":[{"id":8,"name":"Repair"},{"id":9,"name":"Install"}]})");
        f.answer(QStringLiteral("product_list"),
                 R"({"status":1,"products":[{"id":41,"name":"Fridge"},{"id":42,"name":"Fan"}]})");
        f.load(answerWith(R"({"id":1,"category_id":2,"sub_category_id":5,"service_id":"9",)"
                          R"("product_id":"42","shopproduct":{"name":" Fan ",)"
                          R"("brand_manufacturer":"Usha"}})",
                          QStringLiteral("object")));
        QCOMPARE(c.selectedCategoryId, std::optional<qint64>(2));
        QCOMPARE(c.natureOfBusinessController.text(), QStringLiteral("Shop"));
        QCOMPARE(c.coreBusiness.get(), QStringLiteral("HOME APPLIANCES"));
        QVERIFY(c.isCoreBusinessProductFlow());
        // The draft gives the service as the text "9", and the controller holds it as a number.
        // Otherwise it could not be matched with the numeric ids in the service list.
        QCOMPARE(c.draftServiceId, std::optional<qint64>(9));
        QCOMPARE(c.selectedServiceIds.get(), QList<qint64>{9});
        // The ticks run parallel to the service list: 8 is not chosen, 9 is.
        QCOMPARE(c.serviceSelectionList.get(), QList<bool>({false, true}));
        QCOMPARE(c.serviceNameController.text(), QStringLiteral("Install"));
        QCOMPARE(c.productNameController().text(), QStringLiteral("Fan"));
        QCOMPARE(c.productBrandController().text(), QStringLiteral("Usha"));
        // The product list is requested for the draft's product, and the choice is made by id: the
        // answer also holds 41, yet 42 is selected.
        QCOMPARE(hometest::textOf(f.last(QStringLiteral("product_list")), "product_id"),
                 QStringLiteral("42"));
        QCOMPARE(c.selectedProduct().get()->id, std::optional<qint64>(42));
    }

    // An id that the category list lacks must survive, so that it is not lost from the draft. With
    // no matching row there is no tick and no subcategory request.
    void aCategoryMissingFromTheListIsKeptWithoutTicks() {
        Drafts f;
        auto& c = *f.c;
        f.answer(QStringLiteral("categorylist"), R"({"status":1,"data":[{"id":2,"name":"Shop"}]})");
        f.load(answerWith(R"({"id":1,"category_id":6})", QStringLiteral("object")));
        QCOMPARE(c.selectedCategoryId, std::optional<qint64>(6));
        QCOMPARE(c.categorySelectionList.get(), QList<bool>({false}));
        QCOMPARE(f.count(QStringLiteral("sub_categorylist")), 0);
    }

    void reminderKmNames_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        // The unit does not matter on either side: both names are compared by their digits, 10000
        // with 10000.
        QTest::newRow("10000 KM vs 10000") << "10000 KM"
                                           << "10000" << true;
        QTest::newRow("10000 vs 10000 km") << "10000"
                                           << "10000 km" << true;
        QTest::newRow("case and spaces") << " Weekly "
                                         << "weekly" << true;
        // Both names have no digits at all. Two empty digit texts must not count as equal, or any
        // such pair would match.
        QTest::newRow("two names without digits") << "Weekly"
                                                  << "Monthly" << false;
        // The digits have to be equal as a whole. 5000 is the beginning of 50000, so a comparison
        // by prefix or by containing would wrongly match.
        QTest::newRow("other digits") << "5000 KM"
                                      << "50000" << false;
    }
    void reminderKmNames() {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(bool, match);
        QCOMPARE(corvane::reminderKmNamesMatch(option, name), match);
    }

    // The kilometre options are loaded, so the empty choice comes from the blank name and not from
    // a missing list.
    void anEmptyReminderNameChoosesNothing() {
        Drafts f;
        f.load(answerWith(R"({"id":1,"reminder_km_name":"  "})", QStringLiteral("object")));
        QVERIFY(!f.shared().selectedReminderKm.get());
    }

    void aComplaintAlreadyChosenIsAddedOnce() {
        Drafts f;
        auto& c = *f.c;
        corvane::ComplainListComplaints noise;
        noise.id = 4;
        noise.name = QStringLiteral("Noise");
        corvane::CustomerDraftJobCardListJobsheetList draft;
        draft.id = 5;
        corvane::CustomerDraftJobCardListJobsheetListComplaints complaint;
        complaint.id = 4;
        draft.complaints =
            QList<corvane::CustomerDraftJobCardListJobsheetListComplaints>{complaint, complaint};
        // Choosing a draft from the list fills the form without a request. The draft names
        // complaint 4 twice and gives no name, so the single result also shows that the name is
        // taken from the loaded complaint list.
        c.selectDraftJobLocally(draft);
        QCOMPARE(complaintNames(c), QStringList{"4:Noise"});
        QCOMPARE(c.selectedDraftJobId.get(), std::optional<QString>(QStringLiteral("5")));
    }

    // Two loads overlap and their answers arrive in reverse order. The older answer comes last and
    // must write nothing, neither its vehicle number nor its business.
    void theNewestLoadWins() {
        Drafts f;
        auto& c = *f.c;
        const QString path = QStringLiteral("/api/") + kDrafts;
        f.queueHeld(kDrafts, answerWith(R"({"id":1,"vehicle_id":1,"vehicle_number":"FIRST",)"
                                        R"("garage_shop_id":31,"garage_shop_name":"First"})",
                                        QStringLiteral("object")));
        f.queueHeld(kDrafts, answerWith(R"({"id":2,"vehicle_id":2,"vehicle_number":"SECOND"})",
                                        QStringLiteral("object")));
        auto first = c.fetchJobListDetail(QStringLiteral("1"));
        // The first request must have reached the server before the second is sent, so that each
        // takes the answer queued for it.
        QVERIFY(f.env.server.waitForHeld(path, 1));
        auto second = c.fetchJobListDetail(QStringLiteral("2"));
        QVERIFY(f.env.server.waitForHeld(path, 2));
        // The second load is answered and finished first. Only then is the first released, which
        // makes the outdated answer the last one to arrive.
        QVERIFY(f.env.server.releaseNewestHeld(path));
        testsupport::runTask(std::move(second));
        QVERIFY(f.env.server.releaseHeld(path));
        testsupport::runTask(std::move(first));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("SECOND"));
        QCOMPARE(c.selectedVehicle().get()->id, std::optional<qint64>(2));
        // The second draft names no business, so a chosen one could only come from the outdated
        // answer.
        QVERIFY(!c.selectedGarage.get());
        QCOMPARE(c.loadedDraftJobs.at(0).id, std::optional<qint64>(2));
        QVERIFY(!c.isLoading.get());
    }

    void draftList() {
        Drafts f;
        auto& c = *f.c;
        f.answer(kDrafts, R"({"status":1,"jobsheet_list":[{"id":1},{"id":2}]})");
        testsupport::runTask(c.fetchDraftJobList());
        QCOMPARE(c.draftJobList.size(), qsizetype(2));
        // The same endpoint serves the list and a single draft. An empty body, without
        // draft_jobsheet_id, is what asks for the list.
        QVERIFY(hometest::bodyOf(f.last(kDrafts)).empty());
        f.answer(kDrafts, R"({"status":0})", 500);
        testsupport::runTask(c.fetchDraftJobList());
        // A failed reload keeps the two drafts already shown and still ends the spinner.
        QCOMPARE(c.draftJobList.size(), qsizetype(2));
        QVERIFY(!c.isLoadingDraftJobs.get());
    }

    // --- Vehicle search ---

    void vehicleSearchFromThreeCharacters_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("requests");
        QTest::newRow("two characters") << "GJ" << 0;
        QTest::newRow("three characters") << "GJ0" << 1;
    }
    void vehicleSearchFromThreeCharacters() {
        QFETCH(QString, number);
        QFETCH(int, requests);
        Drafts f;
        auto& c = *f.c;
        f.answer(kVehicles, R"({"status":1,"vehicle":[{"id":7,"vehicle_number":"GJ01",)"
                            R"("vehicle_variant":"VXi","model_year":"2020"}]})");
        // Old entries are put in first, so that the row with two characters can show that a short
        // text empties both lists and does not merely skip the request.
        c.vehicleList.add(jobsheettest::vehicle(9, 1, QStringLiteral("OLD")));
        c.loadedDraftJobs.add(corvane::CustomerDraftJobCardListJobsheetList{});
        testsupport::runTask(c.searchVehicleByNumber(number));
        QCOMPARE(f.count(kVehicles), requests);
        if (requests == 0) {
            QVERIFY(c.vehicleList.isEmpty());
            QVERIFY(c.loadedDraftJobs.isEmpty());
            return;
        }
        QCOMPARE(hometest::textOf(f.last(kVehicles), "search"), number);
        QCOMPARE(c.vehicleList.size(), qsizetype(1));
        // The customer's vehicle has a variant where the form's vehicle type has a model, so the
        // search converts each record: vehicle_variant VXi arrives as vehicleModel.
        QCOMPARE(c.vehicleList.at(0).vehicleModel, std::optional<QString>(QStringLiteral("VXi")));
        QCOMPARE(c.vehicleSearchStatus().get(), qint64(1));
        QVERIFY(!c.isLoading.get());
    }

    void anOlderVehicleAnswerIsDroppedAndTheNewerEndsTheSpinner() {
        Drafts f;
        auto& c = *f.c;
        const QString path = QStringLiteral("/api/") + kVehicles;
        f.queueHeld(kVehicles, R"({"status":1,"vehicle":[{"id":1,"vehicle_number":"OLDER"}]})");
        f.queueHeld(kVehicles, R"({"status":1,"vehicle":[{"id":2,"vehicle_number":"NEWER"}]})");
        auto older = c.searchVehicleList(QStringLiteral("GJ0"));
        QVERIFY(f.env.server.waitForHeld(path, 1));
        auto newer = c.searchVehicleList(QStringLiteral("GJ01"));
        QVERIFY(f.env.server.waitForHeld(path, 2));
        QVERIFY(f.env.server.releaseHeld(path));
        testsupport::runTask(std::move(older));
        // The older search has ended without writing its vehicle. The spinner must stay on,
        // because it now belongs to the newer search, which is still waiting for its answer.
        QVERIFY(c.vehicleList.isEmpty());
        QVERIFY(c.isLoading.get());
        QVERIFY(f.env.server.releaseHeld(path));
        testsupport::runTask(std::move(newer));
        QCOMPARE(c.vehicleList.at(0).vehicleNumber,
                 std::optional<QString>(QStringLiteral("NEWER")));
        QVERIFY(!c.isLoading.get());
    }

    // --- Saves ---

    void requestFields_data() {
        // The fields column is the full list of text fields in sending order. No row sets a fuel
        // level, so fuel_level=0 is part of each.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("fields");
        QTest::newRow("garage draft: vehicle and meter reading")
            << "garage" << kCreate << "vehicle_id=7&meter_reading=1200&fuel_level=0";
        // Complaint ids are joined by commas into one field. The reminder sends the bare number
        // 10000 of the option "10000 KM", while the month goes by its id.
        QTest::newRow("complaints and reminder")
            << "complaints" << kCreate
            << "vehicle_id=7&meter_reading=1200&complaint_id=4,9,12&fuel_level=0&"
               "reminder_km=10000&reminder_month_id=3";
        QTest::newRow("appointment")
            << "appointment" << kBook << "fuel_level=0&garage_id=30&draft_jobsheet_id=12";
        // A picked product is sent by id and without its name; the next row has the same typed
        // text but no picked product, so the name goes instead. The brand is sent in both.
        QTest::newRow("product picked")
            << "picked" << kCreate << "fuel_level=0&product_id=41&brand_name=LG";
        QTest::newRow("product typed")
            << "typed" << kCreate << "fuel_level=0&product_name=Fridge&brand_name=LG";
        QTest::newRow("update") << "update" << kUpdate
                                << "job_draft_id=12&vehicle_id=7&meter_reading=1200&fuel_level=0";
    }
    void requestFields() {
        QFETCH(QString, kind);
        QFETCH(QString, endpoint);
        QFETCH(QString, fields);
        Drafts f;
        auto& c = *f.c;
        f.answer(endpoint, R"({"status":1})");
        // A successful save loads the home's businesses again, so that request needs an answer as
        // well.
        f.answer(QStringLiteral("user_garage_list"), R"({"status":1,"garage":[]})");
        // These three kinds are saved without a vehicle. The others pass vehicle 7, and the block
        // below puts the same vehicle and a meter reading into the form.
        const std::optional<QString> vehicleId = kind == QLatin1String("appointment") ||
                                                         kind == QLatin1String("picked") ||
                                                         kind == QLatin1String("typed")
                                                     ? std::nullopt
                                                     : std::optional<QString>(QStringLiteral("7"));
        if (vehicleId) {
            c.selectedVehicle().set(jobsheettest::vehicle(7, 1, QStringLiteral("GJ01")));
            c.meterReadingController.setText(QStringLiteral("1200"));
        }
        if (kind == QLatin1String("complaints")) {
            for (const qint64 id : {4, 9, 12}) {
                corvane::ComplainListComplaints complaint;
                complaint.id = id;
                c.serviceSelectionController->selectedComplaints.add(complaint);
            }
            f.shared().selectedReminderKm.set(f.shared().reminderKmList.at(1));
            f.shared().selectedReminderMonth.set(f.shared().reminderMonthList.at(0));
        }
        if (kind == QLatin1String("appointment")) {
            // The appointment is told in two places: the controller's mode is set here, and the
            // isAppointment option goes along with the save. The draft id set below becomes
            // draft_jobsheet_id.
            c.isAppointmentMode.set(true);
            c.selectGarage(bookingtest::garage(30, QStringLiteral("Demo Garage")));
            c.selectedDraftJobId.set(QStringLiteral("12"));
        }
        if (kind == QLatin1String("picked") || kind == QLatin1String("typed")) {
            c.coreBusiness.set(QStringLiteral("HOME APPLIANCES"));
            // The spaces show that typed texts are trimmed before sending: " Fridge " goes out as
            // product_name=Fridge.
            c.productNameController().setText(QStringLiteral(" Fridge "));
            c.productBrandController().setText(QStringLiteral(" LG "));
            if (kind == QLatin1String("picked"))
                c.selectedProduct().set(bookingtest::product(41, QStringLiteral("Fridge")));
        }
        bool saved = false;
        if (kind == QLatin1String("update"))
            saved =
                testsupport::runTask(c.editJobSheet({}, {}, QStringLiteral("12"), vehicleId, {}));
        else
            saved = testsupport::runTask(c.addJobSheet(
                {}, {}, vehicleId, {}, {.isAppointment = kind == QLatin1String("appointment")}));
        QVERIFY(saved);
        QCOMPARE(f.count(endpoint), 1);
        QCOMPARE(fieldsOf(f.last(endpoint)), fields);
    }

    void answers_data() {
        // In the http column 0 means that the server cannot be reached at all; other values are
        // the status the double answers with. An expected toast ending in a colon and a space is
        // compared as a beginning.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("http");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("draft saved, no message") << "draft" << 200 << QByteArray(R"({"status":1})")
                                                 << true << "Jobsheet created successfully";
        QTest::newRow("appointment saved, no message")
            << "book" << 200 << QByteArray(R"({"status":1})") << true
            << "Appointment booked successfully";
        QTest::newRow("update saved, no message")
            << "update" << 200 << QByteArray(R"({"status":1})") << true
            << "Jobsheet updated successfully";
        QTest::newRow("draft saved with message")
            << "draft" << 200 << QByteArray(R"({"status":1,"message":"Saved"})") << true << "Saved";
        QTest::newRow("draft refused")
            << "draft" << 200 << QByteArray(R"({"status":0,"message":"Vehicle busy"})") << false
            << "Vehicle busy";
        QTest::newRow("draft refused without message")
            << "draft" << 200 << QByteArray(R"({"status":0})") << false
            << "Jobsheet creation failed";
        QTest::newRow("update refused without message")
            << "update" << 200 << QByteArray(R"({"status":0})") << false
            << "Jobsheet update failed";
        // A failed appointment uses the same creation text as a failed draft; the success texts of
        // the two differ. The HTTP reason phrase is added after the colon.
        QTest::newRow("appointment server error")
            << "book" << 500 << QByteArray(R"({"status":0})") << false
            << "Jobsheet creation failed: Internal Server Error";
        QTest::newRow("update server error")
            << "update" << 500 << QByteArray(R"({"status":0})") << false
            << "Jobsheet update failed: Internal Server Error";
        QTest::newRow("draft unreachable")
            << "draft" << 0 << QByteArray() << false << "Something went wrong. Please try again.";
        // An update appends the network error's own text, which can differ between systems, so the
        // row gives just the fixed beginning. A draft in the same case shows a complete fixed
        // sentence.
        QTest::newRow("update unreachable") << "update" << 0 << QByteArray() << false
                                            << "Something went wrong. Please try again.: ";
    }
    void answers() {
        QFETCH(QString, mode);
        QFETCH(int, http);
        QFETCH(QByteArray, answer);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        Drafts f;
        auto& c = *f.c;
        // The shell the stack is replaced by.
        QList<platform::nav::RouteEntry> routes;
        // The navigator stands on "/garage" when nothing moves it, which the failing rows check. A
        // saved booking replaces the stack by "/customer".
        for (const char* name : {"/garage", "/customer"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings&) { return new QLabel("page"); };
            routes.append(route);
        }
        f.window.navigator.setRoutes(routes);
        f.answer(QStringLiteral("user_garage_list"), R"({"status":1,"garage":[]})");
        const QString endpoint = mode == QLatin1String("book")     ? kBook
                                 : mode == QLatin1String("update") ? kUpdate
                                                                   : kCreate;
        // With 0 no answer is registered, since the request goes to the refused port and does not
        // reach the double.
        if (http > 0)
            f.answer(endpoint, answer, http);
        // A vehicle and a meter reading let the form pass its checks, so the outcome depends on
        // the answer. They also serve as the contents that a failed save must keep.
        c.selectedVehicle().set(jobsheettest::vehicle(7, 1, QStringLiteral("GJ01")));
        c.meterReadingController.setText(QStringLiteral("1200"));
        c.isEditMode.set(mode == QLatin1String("update"));
        if (mode == QLatin1String("book")) {
            c.isAppointmentMode.set(true);
            c.selectGarage(bookingtest::garage(30, QStringLiteral("Demo Garage")));
            c.selectedDraftJobId.set(QStringLiteral("12"));
        }
        const int homeLoads = f.count(QStringLiteral("user_garage_list"));
        // The port is declared before the override that uses its address, so on leaving the
        // function the address is restored first and the port is released after it.
        std::optional<testsupport::RefusedPort> port;
        std::optional<platform::config::AppConfig::ScopedOverride> unreachable;
        if (http == 0) {
            port.emplace();
            unreachable.emplace(port->baseUrl(), port->baseUrl());
        }
        const bool result =
            mode == QLatin1String("update")
                ? testsupport::runTask(
                      c.editJobSheet({}, {}, QStringLiteral("12"), QStringLiteral("7"), {}))
                : testsupport::runTask(c.addJobSheet({}, {}, QStringLiteral("7"), {},
                                                     {.isAppointment = mode == "book"}));
        QCOMPARE(result, saved);
        if (toast.endsWith(QLatin1String(": ")))
            QVERIFY2(f.window.toast().startsWith(toast), qPrintable(f.window.toast()));
        else
            QCOMPARE(f.window.toast(), toast);
        QVERIFY(!c.isLoading.get());
        if (saved) {
            QCOMPARE(f.window.navigator.currentRoute(), QStringLiteral("/customer"));
            QCOMPARE(f.window.navigator.arguments().toMap().value("initialTab").toInt(), 0);
            // Exactly one more home load than before the save, so that the new booking's state
            // reaches the home once and not several times.
            QCOMPARE(f.count(QStringLiteral("user_garage_list")), homeLoads + 1);
            QVERIFY(!c.selectedVehicle().get());
            QVERIFY(!c.selectedGarage.get());
        } else {
            // After a failure the customer can try again without retyping: the form keeps its
            // reading and vehicle, the page stays, and the business is kept in the one mode that
            // had chosen it.
            QCOMPARE(c.meterReadingController.text(), QStringLiteral("1200"));
            QVERIFY(c.selectedVehicle().get());
            QCOMPARE(c.selectedGarage.get().has_value(), mode == QLatin1String("book"));
            QCOMPARE(f.window.navigator.currentRoute(), QStringLiteral("/garage"));
        }
    }

    void aFailedCheckSendsNothing() {
        Drafts f;
        auto& c = *f.c;
        // The form is empty and no vehicle id is passed. The check stops the save before any
        // request and tells the customer what to do first.
        QVERIFY(!testsupport::runTask(c.addJobSheet({}, {}, std::nullopt, {})));
        QCOMPARE(f.window.toast(), QStringLiteral("Please search and select a vehicle first."));
        QCOMPARE(f.count(kCreate), 0);
    }

    void customerVehicleConversion() {
        corvane::CustomerVehicleListVehicle v;
        v.id = 3;
        v.vehicleVariant = QStringLiteral("VXi");
        v.modelYear = QStringLiteral("2020");
        v.vehicleColor = 4;
        v.customerId = platform::json::Json(9);
        v.phoneno = QStringLiteral("9000000002");
        const corvane::GarageVehicleListData g = corvane::toGarageVehicle(v);
        // The variant becomes the model. Year and colour have other types in the source record,
        // one text and one number, and the target holds both as JSON, so they are compared through
        // their text form.
        QCOMPARE(g.id, std::optional<qint64>(3));
        QCOMPARE(g.vehicleModel, std::optional<QString>(QStringLiteral("VXi")));
        QCOMPARE(platform::json::anyAsText(*g.modelYear), QStringLiteral("2020"));
        QCOMPARE(platform::json::anyAsText(*g.vehicleColor), QStringLiteral("4"));
        QCOMPARE(g.phoneno, v.phoneno);
        // Values the source does not have stay unset instead of becoming empty texts. The customer
        // id 9 is not taken over as the user id either.
        QVERIFY(!g.insuranceExpiryDate);
        QVERIFY(!g.businessPhoneno);
        QVERIFY(!g.userId);
    }
};

VELKORA_TEST(BookingDraftsTest)
#include "tst_booking_drafts.moc"
