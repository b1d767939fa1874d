// Fixtures of the commission controller tests: the API double with fake services and the fake
// clock, a window whose toasts can be read, a small catalogue (service 12 "Wash" at 500,
// service 57 "Polish" at 0, part 7 "Filter" at 250) and answers built from employee rows.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/screen/manage_commission/controllers/commission_registration.h"
#include "corvane/widget/screen/manage_commission/controllers/general_manage_commission_controller.h"
#include "corvane/widget/screen/manage_commission/controllers/generic_manage_commission_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "support/fake_api_server.h"

#include <QByteArray>
#include <QString>

#include <boost/json.hpp>

#include <memory>

namespace commissiontest {

using platform::json::JsonArray;
using platform::json::JsonObject;
using testsupport::FakeAnswer;

inline const QString kList = QStringLiteral("garage_shop_employee_commission_list");
inline const QString kSave = QStringLiteral("garage_shop_employee_commission_add_update");
inline const QString kGeneralList = QStringLiteral("general_commission_list");
inline const QString kGeneralSave = QStringLiteral("general_commission_add_update");
inline const QString kServices = QStringLiteral("service_list");
inline const QString kParts = QStringLiteral("product_list");

// The exact save of employee 15 with Wash at 150 and two Filters at 20.5.
inline const QByteArray kEmployeeSaveFixture =
    R"({"employee_id":"15","service_id":"[{\"service_id\":\"12\",\"commission\":150.0}]","product_id":"[{\"product_id\":\"7\",\"commission\":20.5,\"quantity\":2.0}]"})";

inline QByteArray catalogueServices() {
    return R"({"status":1,"services":[{"id":12,"name":"Wash","price":500},
              {"id":57,"name":"Polish","price":0}]})";
}
inline QByteArray catalogueParts() {
    return R"({"status":1,"vehicle_parts":[{"id":7,"name":"Filter","price":250}]})";
}

// An employee row; `services` and `parts` are JSON texts placed as they are (omitted when
// empty).
inline QByteArray employeeRow(int id, const char* name, const char* services = "",
                              const char* parts = "") {
    QByteArray row = "{\"id\":" + QByteArray::number(id) + ",\"username\":\"" + name +
                     "\",\"countryCode\":\"+91\",\"phoneno\":\"98765\",\"employee_status\":"
                     "\"Active\"";
    if (*services)
        row += ",\"service_commission\":" + QByteArray(services);
    if (*parts)
        row += ",\"product_commission\":" + QByteArray(parts);
    return row + "}";
}

// A list answer with the rows given; total_page left out when `totalPages` is below 0.
inline QByteArray listAnswer(const QList<QByteArray>& rows, int totalPages = 1) {
    QByteArray json = "{\"status\":1,\"message\":\"ok\"";
    if (totalPages >= 0)
        json += ",\"total_page\":" + QByteArray::number(totalPages);
    json += ",\"data\":[";
    for (qsizetype i = 0; i < rows.size(); ++i)
        json += (i ? "," : "") + rows.at(i);
    return json + "]}";
}

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;

    Fixture() {
        env.answer(kServices, catalogueServices());
        env.answer(kParts, catalogueParts());
        env.answer(kList, listAnswer({}));
        env.answer(kGeneralList, R"({"status":1,"service_commission":[],"product_commission":[]})");
        env.answer(QStringLiteral("garage_shop_employee_list"), R"({"status":1,"data":[]})");
    }

    // Runs what was deferred to after the current frame.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void held(const QString& endpoint, const QByteArray& json, int status = 200) {
        env.server.queueAnswer(QStringLiteral("/api/") + endpoint,
                               FakeAnswer::json(json, status).heldBack());
    }
    void queue(const QString& endpoint, const QByteArray& json, int status = 200) {
        env.server.queueAnswer(QStringLiteral("/api/") + endpoint, FakeAnswer::json(json, status));
    }
    bool waitForHeld(const QString& endpoint, int count = 1) {
        return env.server.waitForHeld(QStringLiteral("/api/") + endpoint, count);
    }
    void release(const QString& endpoint) {
        env.server.releaseHeld(QStringLiteral("/api/") + endpoint);
    }
    [[nodiscard]] int count(const QString& endpoint) const {
        return int(env.requestsTo(endpoint).size());
    }
    [[nodiscard]] JsonObject body(const QString& endpoint, int index = -1) const {
        const auto requests = env.requestsTo(endpoint);
        if (requests.isEmpty())
            return {};
        return hometest::bodyOf(requests.at(index < 0 ? requests.size() - 1 : index));
    }

    // The per-employee controller, registered with its first-page fetch finished.
    std::shared_ptr<corvane::GenericManageCommissionController> employeeController() {
        auto controller = corvane::CommissionRegistration::employeeController();
        hometest::spinUntil([&] { return controller->isFirstPageLoaded.get(); });
        return controller;
    }
    std::shared_ptr<corvane::GeneralManageCommissionController> generalController() {
        auto controller = corvane::CommissionRegistration::generalController();
        hometest::spinUntil([&] { return !controller->isFetching(); });
        return controller;
    }
};

// The text of a body key ("<absent>" when missing; other values as compact JSON).
inline QString textAt(const JsonObject& body, const char* key) {
    const auto* value = body.if_contains(key);
    if (!value)
        return QStringLiteral("<absent>");
    if (value->is_string())
        return platform::json::toQString(value->as_string());
    return platform::json::compactJson(*value);
}

// A nested JSON text of the save body, parsed and written again in compact form.
inline QString nestedAt(const JsonObject& body, const char* key) {
    const auto* value = body.if_contains(key);
    if (!value || !value->is_string())
        return QStringLiteral("<absent>");
    return platform::json::compactJson(
        platform::json::parseJson(std::string_view(value->as_string())));
}

inline corvane::EmployeeListData employee(qint64 id, const char* name = "Ravi") {
    corvane::EmployeeListData made;
    made.id = id;
    made.username = QString::fromLatin1(name);
    return made;
}

} // namespace commissiontest
