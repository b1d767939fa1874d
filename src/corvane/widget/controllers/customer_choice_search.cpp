/*
 * Builds the customer_list search body and runs one silent search with it: post, read the answer,
 * return its rows. An exception on the way is logged and leaves the list empty, so callers get a
 * list either way.
 */
#include "corvane/widget/controllers/customer_choice_search.h"

#include "corvane/api/controller_request.h"
#include "corvane/widget/controllers/list_requests.h"

namespace corvane {

platform::json::JsonObject customerSearchBody(const QString& query, int page, const QString& type) {
    platform::json::JsonObject body;
    body["customer_id"] = listrequests::text(QString());
    body["search"] = listrequests::text(query);
    body["page"] = page;
    if (!type.isEmpty())
        body["type"] = listrequests::text(type);
    return body;
}

QCoro::Task<QList<CustomerChoice>> searchCustomerChoices(QString query, int page, QString type) {
    QList<CustomerChoice> rows;
    try {
        const ApiResult response = co_await listrequests::postJson(
            QStringLiteral("customer_list"), customerSearchBody(query, page, type));
        // Any other HTTP status skips the parsing and returns the empty list without a log entry
        // here.
        if (response.isHttpOk())
            rows = CustomerChoicePage::fromJson(listrequests::answerObject(response))
                       .data.value_or(QList<CustomerChoice>());
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching Customer List (silent): "));
    }
    co_return rows;
}

} // namespace corvane
