// What the lead-form tests share: the salesman environment (fake clock, API double, a shown
// window), answers of the shared lists the form picks from, a stored business as the list
// endpoints give it, and a way to run a task while the fake clock moves on.
#pragma once

#include "corvane/salesmen_controller/salesmen_fixture.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/state/registry.h"

#include <QByteArray>

#include <memory>

namespace leadtest {

using salesmentest::Environment;
using salesmentest::Home;

const QString kCategories = QStringLiteral("categorylist");
const QString kSubCategories = QStringLiteral("sub_categorylist");
const QString kServices = QStringLiteral("register_servicelist");
const QString kCallStatuses = QStringLiteral("sales_telecaller_call_status");
const QString kAdd = QStringLiteral("garage_shop_add_list");
const QString kNearMe = QStringLiteral("garage_shop_nearby_list");
const QString kJobTitles = QStringLiteral("employee_job_title_list");

inline const QByteArray kCategoryList =
    R"json({"status":1,"data":[{"id":1,"name":"Garage"},{"id":2,"name":"Shop"}]})json";

// Sub-categories 10+c and 20+c of category c.
inline QByteArray subCategoriesOf(qint64 category) {
    const QByteArray c = QByteArray::number(category);
    return R"json({"status":1,"data":[{"id":1)json" + c + R"json(,"name":"Car )json" + c +
           R"json("},{"id":2)json" + c + R"json(,"name":"Bike )json" + c + R"json("}]})json";
}

inline const QByteArray kServiceList =
    R"json({"status":1,"data":[{"id":11,"name":"Oil"},{"id":12,"name":"Wash"},{"id":13,"name":"Tyres"}]})json";
inline const QByteArray kOtherServiceList =
    R"json({"status":1,"data":[{"id":31,"name":"Paint"},{"id":32,"name":"Dent"},{"id":33,"name":"Polish"}]})json";
inline const QByteArray kServicesWithout13 =
    R"json({"status":1,"data":[{"id":11,"name":"Oil"},{"id":12,"name":"Wash"}]})json";

inline const QByteArray kCallStatusList =
    R"json({"status":1,"telecaller_call_status":[{"id":3,"name":"Interested"},{"id":5,"name":"Follow Up"},{"id":7,"name":"Demo Given"}]})json";
inline const QByteArray kLongerCallStatusList =
    R"json({"status":1,"telecaller_call_status":[{"id":1,"name":"Ringing/Busy"},{"id":3,"name":"Interested"},{"id":5,"name":"Follow Up"},{"id":7,"name":"Demo Given"}]})json";

// One stored business (id 41) with its owner (partner 501), three phones with their codes,
// two services, a last follow-up with statuses 3 and 7 and five documents.
inline const QByteArray kStoredBusiness = R"json({"status":1,"garage":[{
 "id":41,"category_id":1,"sub_category_id":11,"category_name":"Garage","sub_category_name":"Car 1",
 "business_name":"Patel Motors","gst_number":"24AAAAA0000A1Z5","pan_number":"ABCDE1234F",
 "light_bill_number":"LB7788","business_address":"12 Ring Road","business_location":"Ring Road, Navrangpura, Ahmedabad, Gujarat 380009, India",
 "business_city":"Ahmedabad","business_state":"","business_country":"India",
 "business_latitude":"23.0330","business_longitude":"72.5600",
 "business_countrycode":"+91","business_phoneno":"9876500001",
 "business_countrycode2":"971","business_phoneno2":"501234567",
 "business_countrycode3":"+999","business_phoneno3":"77001",
 "business_email":"desk@patel.example","website":"patel.example","about_business":"Cars since 1990",
 "create_jobsheet":4,
 "partner":[{"id":501,"username":"Ravi Patel","countryCode":"+91","phoneno":"9800000501","email":"ravi@patel.example","aadhar_number":"123456789012","driving_licence_number":"GJ0120200001"}],
 "business_service":[{"id":1,"service_id":"11","service_name":"Oil"},{"id":2,"service_id":"12","service_name":"Wash"}],
 "business_image":[
  {"id":1,"image_url":"https://files.example/docs/aadhar-front.jpg","status":"Aadhar Card"},
  {"id":2,"image_url":"https://files.example/docs/licence.pdf","status":"driving_license"},
  {"id":3,"image_url":"https://files.example/docs/shop.jpg","status":"photo"},
  {"id":4,"image_url":"https://files.example/docs/gst-old.pdf","status":"gst"},
  {"id":5,"image_url":" https://files.example/docs/gst-new.pdf ","status":" GST "}],
 "last_followup":{"follow_up_date":"2025-03-01 10:30:00","remark":"Call after lunch","call_status":"3,7"}
}]})json";

// The same business with a last follow-up whose date and remark are "null".
inline const QByteArray kBusinessNullFollowUp = R"json({"status":1,"garage":[{
 "id":41,"business_name":"Patel Motors",
 "last_followup":{"follow_up_date":"null","remark":"null","call_status":"null"}}]})json";

// A business whose record cannot be read (a category id that is no number).
inline const QByteArray kUnreadableBusiness =
    R"json({"status":1,"garage":[{"id":41,"category_id":"not a number"}]})json";

// Business rows of a list page: business `id` with one partner `partnerId`.
inline QByteArray rowWithPartner(qint64 id, qint64 partnerId) {
    return R"json({"status":1,"garage":[{"id":)json" + QByteArray::number(id) +
           R"json(,"partner":[{"id":)json" + QByteArray::number(partnerId) + R"json(}]}]})json";
}

// Every list the form picks from answered; sub-categories follow the asked category.
inline void answerSharedLists(Environment& env) {
    env.answer(kCategories, kCategoryList);
    env.server->setHandler(
        QStringLiteral("/api/") + kSubCategories, [](const testsupport::RecordedRequest& request) {
            const QString id = customertest::valueOf(request, "category_id");
            return testsupport::FakeAnswer::json(subCategoriesOf(id.toLongLong()));
        });
    env.answer(kServices, kServiceList);
    env.answer(kCallStatuses, kCallStatusList);
}

// A task started now and watched to its end.
struct Started {
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    QCoro::Task<> driver;
};

inline QCoro::Task<> driveTo(QCoro::Task<> task, std::shared_ptr<bool> done) {
    try {
        co_await std::move(task);
    } catch (...) {
    }
    *done = true;
}

inline Started start(QCoro::Task<> task) {
    Started started;
    started.driver = driveTo(std::move(task), started.done);
    return started;
}

// Lets the answers the double sent be read and moves the fake clock on in steps of `stepMs`
// until the task ends (at most `maxMs` of clock time). Held answers the clock moved past count
// as late.
inline bool finishWithClock(Environment& env, const Started& task, qint64 stepMs = 50,
                            qint64 maxMs = 5000) {
    for (qint64 spent = 0; spent <= maxMs; spent += stepMs) {
        if (!env.waitUntilAnswered())
            return false;
        customertest::settle();
        if (*task.done)
            return true;
        env.clock->advance(stepMs);
    }
    if (!env.waitUntilAnswered())
        return false;
    customertest::settle();
    return *task.done;
}

// The shared master-data cache the controller uses.
inline corvane::CustomListController& lists(Home& home) {
    return *home.customListController;
}

// The ids of the ticked call statuses, in order.
inline QList<qint64> chosenIds(Home& home) {
    QList<qint64> ids;
    for (const auto& status : home.selectedCallStatuses.get())
        ids.append(status.id.value_or(-1));
    return ids;
}

} // namespace leadtest

#include "corvane/core/constants.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"

namespace leadtest {

// A lead that passes both checks: the owner (India, ten digits), a photo, a business with its
// category, sub-category and one service, a place, and the status "Interested" with a remark.
inline void fillPassingLead(Home& home) {
    corvane::GenericOtpController& block = home.ownerBlock();
    block.selectedCountry.set(corvane::CountryList::byIsoCode(QStringLiteral("IN")));
    block.username->setText(QStringLiteral("Ravi Patel"));
    block.mobile->setText(QStringLiteral("9800000501"));
    block.email->setText(QStringLiteral("ravi@patel.example"));
    home.boardImageChecker = [] { return true; };
    home.businessNameController->setText(QStringLiteral("Patel Motors"));
    auto& shared = *home.customListController;
    shared.businessCategoryList.assignAll(
        {corvane::CategoryData{.id = 1, .name = QStringLiteral("Garage")},
         corvane::CategoryData{.id = 2, .name = QStringLiteral("Shop")}});
    shared.businessSubCategoryList.assignAll(
        {corvane::SubCategoryData{.id = 11, .name = QStringLiteral("Car 1")},
         corvane::SubCategoryData{.id = 21, .name = QStringLiteral("Bike 1")}});
    shared.businessServiceList.assignAll(
        {corvane::SubCategoryServiceListData{.id = 11, .name = QStringLiteral("Oil")},
         corvane::SubCategoryServiceListData{.id = 12, .name = QStringLiteral("Wash")}});
    home.selectedBusinessCategoryId = 1;
    home.categorySelections.assignAll({true, false});
    home.selectedBusinessSubCategoryId = 11;
    home.subCategorySelections.assignAll({true, false});
    home.selectedServiceIds.assignAll({12});
    home.serviceSelections.assignAll({false, true});
    home.businessLocationController->setText(QStringLiteral("Ring Road, Ahmedabad"));
    home.selectedCallStatuses.assignAll({corvane::TelecallerStatusTelecallerCallStatus{
        .id = 3, .name = QStringLiteral("Interested")}});
    home.remarkController->setText(QStringLiteral("Spoke to the owner"));
    corvane::Constants::saveMaxEmployeeJobSheetCreate(0);
}

inline corvane::TelecallerStatusTelecallerCallStatus status(qint64 id, const QString& name) {
    return corvane::TelecallerStatusTelecallerCallStatus{.id = id, .name = name};
}

} // namespace leadtest
