// The API double, the fakes and a window with a navigator for the history and activity panel
// tests, and the answers they serve.
#pragma once

#include "corvane/logout/app_window_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "support/fake_api_server.h"

#include <QTest>

#include <memory>

namespace panelstest {

inline const QString kHistory = QStringLiteral("/api/repair_history_list");
inline const QString kActivity = QStringLiteral("/api/garage_shop_activity_list");

// One page of repairs; each row's date names it.
inline QByteArray repairs(const QStringList& dates) {
    QByteArray rows;
    for (const QString& date : dates) {
        if (!rows.isEmpty())
            rows += ',';
        rows += QByteArrayLiteral(R"({"date":")") + date.toUtf8() +
                QByteArrayLiteral(R"(","meter_reading":"1200","total_amount":1500.0})");
    }
    return QByteArrayLiteral(R"({"status":1,"total_page":3,"repair_history":[)") + rows +
           QByteArrayLiteral("]}");
}

// One page of day groups, each with one entry whose action names the day.
inline QByteArray days(const QStringList& labels) {
    QByteArray groups;
    for (const QString& label : labels) {
        if (!groups.isEmpty())
            groups += ',';
        groups += QByteArrayLiteral(R"({"date_label":")") + label.toUtf8() +
                  QByteArrayLiteral(R"(","activities":[{"action":"status_changed",)"
                                    R"("created_date":"2024-05-01 14:05:00"}]})");
    }
    return QByteArrayLiteral(R"({"status":1,"data":[)") + groups + QByteArrayLiteral("]}");
}

// One repair with an invoice whose address carries blanks around it.
inline QByteArray invoicedRepair() {
    return QByteArrayLiteral(
        R"({"status":1,"repair_history":[{"date":"01-05-2024","meter_reading":"1200",)"
        R"("total_amount":1500.0,"status":"Delivered","invoice_number":"17",)"
        R"("invoice_url":"  https://api.example/bill.pdf ",)"
        R"("shopcustomer":{"countryCode":"+91","phoneno":"98"}}]})");
}

// Two days of a job sheet's trail, with users, descriptions and tags.
inline QByteArray sampleDays() {
    return QByteArrayLiteral(
        R"({"status":1,"data":[{"date_label":"Today","activities":[)"
        R"({"action":"status_changed","description":"Status changed from Pending to In Progress",)"
        R"("login_type":"garage","created_date":"2024-05-01 14:05:00",)"
        R"("user_info":{"username":"Ravi Kumar"}},)"
        R"({"action":"payment_added","description":"Advance of 500 received",)"
        R"("login_type":"garage_employee","created_date":"2024-05-01 11:20:00",)"
        R"("user_info":{"username":"Asha"}}]},)"
        R"({"date_label":"30 Apr 2024","activities":[)"
        R"({"action":"created","login_type":"customer","created_date":"2024-04-30 09:15:00"}]}]})");
}

// Two repairs, the first with an invoice.
inline QByteArray sampleRepairs() {
    return QByteArrayLiteral(
        R"({"status":1,"repair_history":[{"date":"01-05-2024","meter_reading":"42,150 km",)"
        R"("total_amount":4850.5,"days_until_reminder":"90","next_reminder_km":47000,)"
        R"("invoice_number":"17","invoice_url":"bill.pdf"},)"
        R"({"date":"12-01-2024","meter_reading":"37,020 km","total_amount":1500.0,)"
        R"("days_until_reminder":"","next_reminder_km":0}]})");
}

struct Environment {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    std::unique_ptr<testsupport::FakeApiServer> server =
        std::make_unique<testsupport::FakeApiServer>();
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    explicit Environment(const QString& loginType = QStringLiteral("garage")) {
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::AppDialogHelper::resetLock();
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("tok"));
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType, loginType);
    }
    ~Environment() {
        logouttest::drainEvents();
        platform::state::Registry::instance().removeAll();
        corvane::AppDialogHelper::resetLock();
    }
};

// The compact JSON body of a request.
inline QByteArray bodyOf(const testsupport::RecordedRequest& request) {
    return request.body;
}

// Runs the event loop until `done` holds (the answers come over the loopback socket).
template <typename Done>
bool waitFor(Done done) {
    return QTest::qWaitFor(done, 5000);
}

} // namespace panelstest
