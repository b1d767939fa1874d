// Fixtures of the due payment tests: the API double with fake services and the fake clock, a
// window whose toasts can be read, the shared list controller, and due list answers built from
// small records.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"

#include <QByteArray>
#include <QString>

#include <boost/json.hpp>

#include <memory>

namespace duetest {

using platform::json::JsonArray;
using platform::json::JsonObject;

inline const QString kList = QStringLiteral("garage_shop_jobcard_due_payment_list");
inline const QString kAdd = QStringLiteral("garage_shop_jobcard_payment_add");
inline const QString kUpdate = QStringLiteral("garage_shop_jobcard_payment_update");
inline const QString kDelete = QStringLiteral("garage_shop_jobcard_payment_delete");
inline const QString kExport = QStringLiteral("garage_shop_due_payment_excel_export");
inline const QString kAccounts = QStringLiteral("customer_list");

// A job sheet with money due: its id, owner and due amount (a JSON value as written).
inline JsonObject record(int id, const char* due = "1000", const char* owner = "Asha") {
    JsonObject row;
    row["id"] = id;
    row["status"] = "Delivered";
    row["job_card_number"] = "JC-" + std::to_string(id);
    row["due_amount"] = boost::json::parse(due);
    JsonObject customer;
    customer["username"] = owner;
    customer["phoneno"] = "9876543210";
    customer["countryCode"] = "+91";
    row["shopcustomer"] = customer;
    JsonObject vehicle;
    vehicle["vehicle_number"] = "MH12AB" + std::to_string(1000 + id);
    vehicle["vehicle_name"] = "Swift";
    row["vehicle_info"] = vehicle;
    row["vehicle_id"] = id + 100;
    row["created_date"] = "05-03-2025";
    row["payment_due_days"] = "3";
    return row;
}

inline QByteArray page(const JsonArray& rows, int totalPages = 1) {
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "ok";
    answer["total_page"] = totalPages;
    answer["data"] = rows;
    return hometest::jsonText(answer);
}

inline QByteArray pageOf(std::initializer_list<int> ids, int totalPages = 1) {
    JsonArray rows;
    for (const int id : ids)
        rows.push_back(record(id));
    return page(rows, totalPages);
}

// The API double, the window and the shared list controller (registered for the whole test).
struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;
    std::shared_ptr<corvane::CustomListController> lists =
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);

    [[nodiscard]] QList<testsupport::RecordedRequest> listRequests() const {
        return env.requestsTo(kList);
    }
};

} // namespace duetest
