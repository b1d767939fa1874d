// Fixtures of the staff report controller tests: the API double with a fake clock (1 March 2024,
// 10:00), a window whose toasts can be read, answers built from rows, the bodies sent, and a
// task runner that records when a started load has ended.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/widget/screen/report/controllers/report_fetch_args.h"
#include "platform/async/fire_and_forget.h"
#include "support/open_requests.h"

#include <QStringList>

#include <memory>

namespace reporttest {

inline const QString kWork = QStringLiteral("garage_shop_employee_delivery_report");
inline const QString kPayment = QStringLiteral("receive_payment_report");

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;

    void signInAs(const char* loginType, qint64 userId = 0) {
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                         QString::fromLatin1(loginType));
        if (userId > 0)
            env.fakes.preferences->setInt(corvane::Constants::kUserId, userId);
    }
    // The compact JSON bodies sent to `endpoint`, in order.
    [[nodiscard]] QStringList bodies(const QString& endpoint) const {
        QStringList out;
        for (const auto& request : env.requestsTo(endpoint))
            out.append(hometest::jsonText(hometest::bodyOf(request)));
        return out;
    }
    [[nodiscard]] static QStringList bodiesOf(const Fixture& f, const QString& endpoint) {
        return f.bodies(endpoint);
    }
    // Waits until `count` requests reached `endpoint`, then until the app has read every answer
    // the server does not hold back (and those of what reading them asked for): a check that an
    // answer changed nothing, or a count of the requests that follow, starts from there. A
    // round trip alone proves what was sent, not what was read; and a page asked for again while
    // the same page is still on its way joins it instead of being sent.
    bool settle(const QString& endpoint, int count) {
        if (!env.server.waitForRequestsTo(QStringLiteral("/api/") + endpoint, count))
            return false;
        return env.server.roundTrip() && testsupport::endOpenRequests(env.server);
    }
};

// Work report rows {"id": first.., "vehicle_info": {"vehicle_number": "V<id>"}}.
inline QByteArray workAnswer(int count, int firstId = 1) {
    platform::json::JsonArray rows;
    for (int i = 0; i < count; ++i) {
        platform::json::JsonObject row;
        row["id"] = firstId + i;
        platform::json::JsonObject vehicle;
        vehicle["vehicle_number"] = QStringLiteral("V%1").arg(firstId + i).toStdString();
        platform::json::JsonArray wrapped;
        wrapped.push_back(vehicle);
        row["vehicle_info"] = wrapped;
        rows.push_back(row);
    }
    return hometest::answerOf({{"status", 1}, {"total_delever_count", "7"}, {"data", rows}});
}

// Payment report bills with the given invoice numbers ("" for none), one payment each; a bill's
// payment id follows from its invoice number, so a bill repeated on a later page is the same.
inline QByteArray paymentAnswer(const QStringList& invoices) {
    int paymentId = 100;
    platform::json::JsonArray rows;
    for (const QString& invoice : invoices) {
        platform::json::JsonObject row;
        if (!invoice.isEmpty())
            row["invoice_number"] = invoice.toStdString();
        row["user_name"] = "Ravi";
        platform::json::JsonObject payment;
        payment["id"] = invoice.isEmpty() ? ++paymentId : int(qHash(invoice) % 90);
        payment["payment_amount"] = "100";
        platform::json::JsonArray payments;
        payments.push_back(payment);
        row["payments"] = payments;
        rows.push_back(row);
    }
    return hometest::answerOf({{"status", 1}, {"total_amount", "300"}, {"data", rows}});
}

// Starts a task and sets *done when it has ended.
inline void start(QCoro::Task<> task, std::shared_ptr<bool> done) {
    const auto watch = [](QCoro::Task<> running, std::shared_ptr<bool> flag) -> QCoro::Task<> {
        co_await std::move(running);
        *flag = true;
    };
    platform::async::fireAndForget(watch(std::move(task), std::move(done)));
}

// The arguments of a load as one line, for readable comparisons.
inline QString describe(const corvane::ReportFetchArgs& args) {
    const auto text = [](const std::optional<QString>& value) {
        return value ? QStringLiteral("\"%1\"").arg(*value) : QStringLiteral("-");
    };
    return QStringLiteral("employee %1, %2..%3, search %4, page %5%6%7")
        .arg(text(args.employeeId), text(args.startDate), text(args.endDate), text(args.search))
        .arg(args.page)
        .arg(args.reset ? QStringLiteral(", reset") : QString())
        .arg(args.silent ? QStringLiteral(", silent") : QString());
}

} // namespace reporttest
