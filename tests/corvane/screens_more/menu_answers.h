// "getprofile", "contact_us" and "switch_to_customer" answers of the menu tests.
#pragma once

#include <QByteArray>

namespace menutest {

// An owner's profile of a main business (no main branch).
inline const QByteArray kMainBusinessProfile = R"({
  "status": 1,
  "profile": {
    "id": 7, "bussiness_profile_id": 42, "username": "Asha",
    "bussiness_profile_data": {"id": 42, "business_name": "Asha Motors"}
  }
})";

// A branch: the business profile names its main branch.
inline const QByteArray kBranchProfile = R"({
  "status": 1,
  "profile": {
    "id": 7, "bussiness_profile_id": 43, "username": "Asha",
    "bussiness_profile_data": {"id": 43, "business_name": "Asha Motors East",
                               "main_branch_id": 42}
  }
})";

// An employee's own profile.
inline const QByteArray kEmployeeProfile = R"({
  "status": 1,
  "profile": {"id": 9, "username": "Ravi", "bussiness_profile_data": {"business_name": "Ravi Co"}}
})";

inline const QByteArray kRefused = R"({"status": 0, "message": "No profile"})";

inline const QByteArray kContactUs = R"({
  "office_helpline": {"Contact Phone": "020 1234 5678, 020 8765 4321",
                      "Whatsapp No": "9876543210", "Opening Hours": "Mon-Sat 9:00-18:00"}
})";

inline const QByteArray kSwitchAccepted =
    R"({"status": 1, "login_type": "customer", "previous_type": "garage"})";
inline const QByteArray kSwitchRefused = R"({"status": 0, "message": "Switch not allowed"})";

} // namespace menutest
