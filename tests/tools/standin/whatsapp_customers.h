// A customer of the signed-in business written straight into the store, for the WhatsApp
// template and campaign tests; its id.
#pragma once

#include "signed_in_standin.h"

#include "standin/standin_store.h"

namespace standintest {

inline qint64 addCustomer(SignedInStandin& s, const char* name, const char* phone) {
    return s.server.store().insert(
        QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone, created_at)"
                       " VALUES (?, ?, '+91', ?, '2024-03-01 10:00:00')"),
        {s.me, QString::fromLatin1(name), QString::fromLatin1(phone)});
}

} // namespace standintest
