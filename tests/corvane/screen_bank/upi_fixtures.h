// Stored UPI id values whose JSON holds escaped quotes (kept out of the test sources: moc can
// miss a test class beside such raw literals).
#pragma once

#include <QByteArray>

namespace banktest {

// A JSON text holding a list of {"upi_id", "is_primary"}.
QByteArray upiListInText();
// An object whose "upi_id" is itself a list written into a text.
QByteArray upiObjectWithListId();

} // namespace banktest
