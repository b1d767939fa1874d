// Fixtures of the AMC revenue tests: the API double with a signed-in token, answers of
// "amc_revenue_report" and of pages of "amc_subscription_list", and the registered controller.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"

#include <QByteArray>
#include <QString>

namespace amcrevenue {

inline const QString kReport = QStringLiteral("amc_revenue_report");
inline const QString kList = QStringLiteral("amc_subscription_list");
inline const QString kPurchase = QStringLiteral("purchase_amc");

inline QString apiPath(const QString& endpoint) {
    return QStringLiteral("/api/") + endpoint;
}

inline QByteArray reportAnswer(qint64 totalRevenue, qint64 active = 1) {
    return "{\"status\":1,\"message\":\"ok\",\"report\":{\"total_revenue\":" +
           QByteArray::number(totalRevenue) +
           ",\"total_subscriptions\":" + QByteArray::number(active) +
           ",\"active_subscriptions\":" + QByteArray::number(active) +
           ",\"expired_subscriptions\":0,\"plan_wise_revenue\":[]}}";
}

// A page of `rows` subscriptions numbered from `firstId`, with `paging` (such as
// "\"total_pages\":3") added at the top level when given.
inline QByteArray pageAnswer(int rows, int firstId = 1, const QByteArray& paging = {}) {
    QByteArray list;
    for (int i = 0; i < rows; ++i) {
        const QByteArray id = QByteArray::number(firstId + i);
        list += (i ? "," : "") + QByteArray("{\"id\":") + id +
                ",\"plan_name\":\"Gold Care\",\"amount\":1500,\"paid_amount\":1500,"
                "\"status\":\"active\",\"days_remaining\":30,\"customer_name\":\"Ravi " +
                id + "\",\"invoice_number\":\"AMC-" + id + "\"}";
    }
    QByteArray answer = "{\"status\":1,\"message\":\"ok\",\"total_revenue\":1500,";
    if (!paging.isEmpty())
        answer += paging + ",";
    return answer + "\"amc_list\":[" + list + "]}";
}

// The API double signed in with a token, and the controller registered as its users find it.
struct Fixture {
    hometest::ApiEnvironment env;
    std::shared_ptr<corvane::AmcRevenueReportController> amc;

    explicit Fixture(bool signedIn = true) {
        corvane::Session::reset();
        if (signedIn)
            env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken,
                                            QStringLiteral("tok"));
        amc = corvane::AmcRevenueReportController::findOrPut();
    }
    ~Fixture() { corvane::Session::reset(); }

    // The ids of the loaded subscriptions, in order.
    [[nodiscard]] QList<qint64> ids() const {
        QList<qint64> out;
        for (const auto& row : amc->subscriptions.get())
            out.append(row.id.value_or(-1));
        return out;
    }
    // The "page" asked for by each subscription request, in order.
    [[nodiscard]] QList<qint64> pagesAsked() const {
        QList<qint64> out;
        for (const auto& request : env.requestsTo(kList))
            out.append(hometest::valueOf(request, "page").toLongLong());
        return out;
    }
};

} // namespace amcrevenue
