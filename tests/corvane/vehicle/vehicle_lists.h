// The list endpoints the vehicle form asks (types, variants, owners) and the master-list
// entries its tests fill the lists with.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vehicletest {

inline const QString kTypes = QStringLiteral("vehicle_typelist");
inline const QString kVariants = QStringLiteral("vehicle_variant_suggestion");
inline const QString kCustomers = QStringLiteral("customer_list");

// A master-list entry (category, type, fuel, colour, reminder, ...) with an id and a name.
template <typename T>
T master(qint64 id, const QString& name) {
    T entry;
    entry.id = id;
    entry.name = name;
    return entry;
}

} // namespace vehicletest
