#include "upi_fixtures.h"

namespace banktest {

QByteArray upiListInText() {
    return QByteArray(R"("[{\"upi_id\":\"a@hdfc\",\"is_primary\":\"true\"}]")");
}

QByteArray upiObjectWithListId() {
    return QByteArray(R"({"upi_id":"[\"a@hdfc\",\"b@ybl\"]","is_primary":true})");
}

} // namespace banktest
