// Summaries for the amount texts of the tiles, kept apart from the tests (moc reads raw strings
// holding quotes badly).
#pragma once

#include <QByteArray>

namespace previewtest {

inline const QByteArray kCharges = R"json({"Total":3,"total_charge":"3.5","sent":1,
 "sent_charge":0.004,"delivered":4,"delivered_charge":"2.675","read":5,"read_charge":0,
 "pending_charge":"1.2","failed":6,"failed_charge":"-1"})json";

} // namespace previewtest
