// "getprofile" answers of the business context tests (kept out of the test sources: a link
// holds "//").
#pragma once

#include <QByteArray>
#include <QString>

namespace contexttest {

// Where the profile is loaded from.
inline const QString kProfilePath = QStringLiteral("/api/getprofile");

// A garage owner's profile with a laundry business.
inline const QByteArray kProfileAnswer = R"({
  "status": 1,
  "profile": {
    "id": 7,
    "bussiness_profile_id": 42,
    "username": "Asha",
    "referral_link": "https://velkora.example/r/ASHA7",
    "other_profile_data": {"city": "Pune", "state": "Maharashtra", "country": "India"},
    "bussiness_profile_data": {
      "id": 42,
      "category_id": 3,
      "category_name": "Services",
      "sub_category_id": 12,
      "sub_category_name": "LAUNDRY",
      "business_name": "Asha Laundry"
    }
  }
})";

// The same business with its core-business id sent as text.
inline const QByteArray kProfileWithTextId = R"({
  "status": 1,
  "profile": {
    "id": 7,
    "bussiness_profile_data": {"sub_category_id": "12", "sub_category_name": "LAUNDRY"}
  }
})";

// A business without a core-business id.
inline const QByteArray kProfileWithoutId = R"({
  "status": 1,
  "profile": {
    "id": 7,
    "bussiness_profile_data": {"sub_category_name": "TYRE SHOP"}
  }
})";

// A user without business and without location.
inline const QByteArray kProfileWithoutBusiness = R"({"status": 1, "profile": {"id": 7}})";

inline const QByteArray kStatusZero = R"({"status": 0, "message": "Not signed in"})";
inline const QByteArray kNoProfile = R"({"status": 1, "message": "ok"})";

} // namespace contexttest
