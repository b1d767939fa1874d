// Import answers whose text holds addresses, kept apart from the test classes (moc reads raw
// strings holding "//" wrongly).
#pragma once

#include <QByteArray>

namespace ietest {

inline const QByteArray kRejected =
    R"({"status":0,"message":"2 rows rejected","error_file_url":"https://files.example/rejected.xlsx"})";
inline const char* const kRejectedFile = "https://files.example/rejected.xlsx";

} // namespace ietest
