// "getprofile" answers of the customer menu tests.
#pragma once

#include <QByteArray>

namespace usermoretest {

// A customer's profile with a business record (the app share names the business).
inline const QByteArray kCustomerProfile = R"({
  "status": 1,
  "profile": {"id": 11, "username": "Meera", "bussiness_profile_data": {"business_name": "Meera Cabs"}}
})";

} // namespace usermoretest
