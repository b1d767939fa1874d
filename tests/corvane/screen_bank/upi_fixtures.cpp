/*
 * Returns UPI values as raw JSON bytes in which a list is itself written as a JSON text, so a
 * reader has to parse twice to reach the ids.
 */
#include "upi_fixtures.h"

namespace banktest {

QByteArray upiListInText() {
    return QByteArray(R"("[{\"upi_id\":\"a@hdfc\",\"is_primary\":\"true\"}]")");
}

QByteArray upiObjectWithListId() {
    return QByteArray(R"({"upi_id":"[\"a@hdfc\",\"b@ybl\"]","is_primary":true})");
}

QByteArray arrayTextOfIds() {
    return QByteArray(R"("[\"a@ybl\",\"b@ybl\"]")");
}

QByteArray arrayTextOfOnePrimaryMap() {
    return QByteArray(R"("[{\"upi_id\":\"a@ybl\",\"is_primary\":1}]")");
}

QByteArray mapWithArrayTextId() {
    return QByteArray(R"({"upi_id":"[\"a@ybl\",\"b@ybl\"]","is_primary":true})");
}

} // namespace banktest
