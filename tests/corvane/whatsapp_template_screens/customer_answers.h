// Pages of "customer_list" for the customer select dialog, kept apart from the tests (moc reads
// raw strings holding quotes badly).
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include <QByteArray>

namespace customertest {

// `count` customers with ids from `firstId` ("C<id>", phone "90000<id>", code "91"); with
// `withoutId` one more customer that has no id.
inline QByteArray page(int count, int firstId = 1, bool withoutId = false) {
    platform::json::JsonArray rows;
    for (int i = 0; i < count; ++i) {
        platform::json::JsonObject row;
        row["id"] = firstId + i;
        row["username"] = QStringLiteral("C%1").arg(firstId + i).toStdString();
        row["phoneno"] = QStringLiteral("90000%1").arg(firstId + i).toStdString();
        row["countryCode"] = "91";
        rows.push_back(row);
    }
    if (withoutId) {
        platform::json::JsonObject row;
        row["username"] = "No Id";
        rows.push_back(row);
    }
    platform::json::JsonObject out;
    out["status"] = 1;
    out["data"] = rows;
    return hometest::jsonText(out);
}

inline const QByteArray kEmpty = R"json({"status":1,"data":[]})json";

} // namespace customertest
