// Stored UPI id values whose JSON holds escaped quotes (kept out of the test sources: moc can
// miss a test class beside such raw literals).
#pragma once

#include <QByteArray>

namespace banktest {

// A JSON text holding a list of {"upi_id", "is_primary"}.
QByteArray upiListInText();
// An object whose "upi_id" is itself a list written into a text.
QByteArray upiObjectWithListId();
// A JSON text holding two plain ids.
QByteArray arrayTextOfIds();
// A JSON text holding one {"upi_id", "is_primary": 1}.
QByteArray arrayTextOfOnePrimaryMap();
// A primary object whose "upi_id" is a text holding two plain ids.
QByteArray mapWithArrayTextId();

} // namespace banktest
