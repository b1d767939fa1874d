/*
 * Turns a database row into a JSON object column by column, choosing the JSON kind by each value's
 * QVariant type.
 */
#include "standin/row_json.h"

namespace standin {

platform::json::Json RowJson::value(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    // Doubles land here too and become text; a caller that needs a number converts them itself.
    default:
        return platform::json::toJsonString(value.toString());
    }
}

platform::json::JsonObject RowJson::object(const QVariantMap& row) {
    platform::json::JsonObject out;
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        out[it.key().toStdString()] = value(it.value());
    return out;
}

} // namespace standin
