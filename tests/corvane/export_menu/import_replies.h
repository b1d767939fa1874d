// Import replies whose text holds addresses, kept apart from the test classes (moc reads raw
// strings holding "//" wrongly).
#pragma once

#include <QByteArray>

namespace importtest {

inline const QByteArray kRejectedWithFile =
    R"({"status":0,"message":"3 rows rejected","error_file_url":"https://files.example/errors.xlsx"})";

} // namespace importtest
