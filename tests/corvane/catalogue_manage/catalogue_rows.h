// Answers of the own-product, service and marketplace lists for the catalogue screen tests.
#pragma once

#include <QByteArray>

namespace cataloguetest {

// `count` rows under `key` with ids first..; `extra` goes into every row.
inline QByteArray rowsAnswer(const char* key, int count, int first = 1,
                             const QByteArray& extra = {}) {
    QByteArray json = "{\"status\":1,\"totalPages\":1,\"" + QByteArray(key) + "\":[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            json += ",";
        json += "{\"id\":" + QByteArray::number(first + i) + ",\"name\":\"Item " +
                QByteArray::number(first + i) + "\",\"profile_id\":7,\"selling_price\":\"50\"";
        if (!extra.isEmpty())
            json += "," + extra;
        json += "}";
    }
    return json + "]}";
}

inline QByteArray products(int count, int first = 1, const QByteArray& extra = {}) {
    return rowsAnswer("items", count, first, extra);
}
inline QByteArray services(int count, int first = 1) {
    return rowsAnswer("services", count, first);
}

} // namespace cataloguetest
