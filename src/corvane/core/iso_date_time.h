// Reading the ISO date and time texts of the service's records quickly: conversations and
// inboxes read and sort thousands of them at once.
#pragma once

#include <QDateTime>
#include <QStringView>

namespace corvane {

// The same as QDateTime::fromString(text, Qt::ISODateWithMs), with the plain form
// "yyyy-MM-ddTHH:mm:ss" (or a blank for the "T"), by far the most common, read without the
// general parser: a date and time of local time. Every other text goes to the general parser.
[[nodiscard]] QDateTime isoDateTime(QStringView text);

} // namespace corvane
