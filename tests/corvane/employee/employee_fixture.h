// What the employee controller tests stand on: the API double with fake services and a fake
// clock, a window whose navigator and toasts can be read, the permission catalogue and job
// titles the server offers, and one stored employee as the server answers it.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/session.h"
#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace employeetest {

using corvane::GenericEmployeeController;
using platform::json::JsonObject;

inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two groups of the server's catalogue: "Job Card" (types 11, 12, 13) and "Customer" (21, 22).
inline const QByteArray kPermissionAnswer =
    R"({"status":1,"permission_list":[)"
    R"({"id":1,"name":"Job Card","permission_type":[{"id":11,"name":"Add"},)"
    R"({"id":12,"name":"Edit"},{"id":13,"name":"Delete"}]},)"
    R"({"id":2,"name":"Customer","permission_type":[{"id":21,"name":"Call"},)"
    R"({"id":22,"name":"Share"}]}]})";

inline const QByteArray kJobTitleAnswer =
    R"({"status":1,"message":"ok","employee_job_title":[{"id":4,"name":"Mechanic"},)"
    R"({"id":7,"name":"Helper"}]})";

// The identity numbers of the stored employee: none of them may reach a log line.
inline const char* const kAadhar = "123412341234";
inline const char* const kPan = "ABCDE1234F";
inline const char* const kLicence = "MH1220110012345";

// One employee as "garage_shop_employee_list" answers it for "employee_id" 42: granted
// types 12 (Job Card) and 21 (Customer), 22 stored false, a group the catalogue lacks, and the
// stored files of five kinds.
inline JsonObject storedEmployee() {
    return platform::json::parseJsonObject(std::string_view(R"({
  "id": 42, "username": "Asha Patil", "countryCode": "+91", "phoneno": "9812345678",
  "email": "asha@example.com", "status": "Active",
  "permission": [
    {"id": 1, "name": "Job Card", "check_main_permission": true, "permission_type": [
      {"id": 11, "name": "Add", "check_sub_permission": false},
      {"id": 12, "name": "Edit", "check_sub_permission": true}]},
    {"id": 2, "name": "Customer", "check_main_permission": true, "permission_type": [
      {"id": 21, "name": "Call", "check_sub_permission": true},
      {"id": 22, "name": "Share", "check_sub_permission": null}]},
    {"id": 9, "name": "Gone", "check_main_permission": true, "permission_type": [
      {"id": 91, "name": "Old", "check_sub_permission": true}]}],
  "profile_data": {
    "id": 5, "job_title_id": 7, "job_title_name": "Helper",
    "address": "12 Market Road", "location": "Market Road, Pune", "city": "Pune",
    "state": "Maharashtra", "country": "India", "latitude": "18.52", "longitude": "73.85",
    "aadhar_number": "123412341234", "pan_number": "ABCDE1234F",
    "driving_licence_number": "MH1220110012345",
    "joining_date": "2023-01-02T00:00:00.000000Z", "salary": 18000, "commission": "250",
    "work_experience": "4", "commission_yes_no": "Yes",
    "anniversary_date": "2015-11-20", "birthday_date": "17-05-1990",
    "pin_code": "411001",
    "user_images": [
      {"id": 1, "image_url": " https://files.example/u/photo.jpg ", "status": "Profile"},
      {"id": 2, "image_url": "https://files.example/u/aadhar-front.jpg", "status": "aadhar"},
      {"id": 3, "image_url": "https://files.example/u/pan.pdf", "status": " PAN "},
      {"id": 4, "image_url": "https://files.example/u/dl.png", "status": "Driving_License"},
      {"id": 5, "image_url": "https://files.example/u/bill.jpg", "status": "light_bill"},
      {"id": 6, "image_url": "  ", "status": "profile"}]
  }
})"));
}

inline QByteArray employeeAnswer(const JsonObject& employee) {
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Employee list";
    platform::json::JsonArray data;
    data.push_back(employee);
    answer["data"] = std::move(data);
    return hometest::jsonText(answer);
}

// The API double with both lists answered, and a window for toasts and navigation.
struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;

    Fixture() {
        corvane::Session::reset();
        corvane::ApiHelper::resetSessionExpiryState();
        env.answer(QStringLiteral("employee_permission_list"), kPermissionAnswer);
        env.answer(QStringLiteral("employee_job_title_list"), kJobTitleAnswer);
    }
    ~Fixture() { platform::state::Registry::instance().removeAll(); }

    // Registers a controller (its onInit starts both loads).
    std::shared_ptr<GenericEmployeeController>
    make(std::optional<QString> initialId = std::nullopt) {
        return platform::state::Registry::instance().put<GenericEmployeeController>(
            [initialId] { return std::make_shared<GenericEmployeeController>(initialId); });
    }
    // A controller whose loads have ended.
    std::shared_ptr<GenericEmployeeController>
    loaded(std::optional<QString> initialId = std::nullopt) {
        auto controller = make(std::move(initialId));
        testsupport::runTask(controller->initialLoads());
        return controller;
    }
    [[nodiscard]] QString toast() const { return window.toast(); }
};

} // namespace employeetest
