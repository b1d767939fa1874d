// The customer search of the pickers ("customer_list"): one body for every picker, and the
// search of a picker that shows only names and phones, read into `CustomerChoice` rows.
#pragma once

#include "corvane/models/entity/customer_choice.h"
#include "platform/json/json.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

// "customer_id" empty, "search", "page", and "type" only when not empty.
[[nodiscard]] platform::json::JsonObject customerSearchBody(const QString& query, int page,
                                                            const QString& type);

// The silent search: stores nothing; any failure (no answer, an unreadable one, an HTTP
// error) gives an empty list. The rows are as the service sent them, those without an id
// included.
QCoro::Task<QList<CustomerChoice>> searchCustomerChoices(QString query, int page, QString type);

} // namespace corvane
