// "getprofile" answers of the profile controller tests (kept out of the test sources: the
// links hold "//").
#pragma once

#include <QByteArray>

namespace profiletest {

// A customer's full profile as the service sends it: identity, personal, KYC and customer
// details with three user images, and a laundry business with its services.
inline const QByteArray kFullProfile = R"({
  "status": 1,
  "message": "Profile fetched",
  "profile": {
    "id": 7,
    "bussiness_profile_id": 42,
    "username": "Ravi Kumar",
    "countryCode": "+91",
    "phoneno": "9876543210",
    "email": "ravi@example.in",
    "verify_sms": 1,
    "verify_email": 1,
    "register_status": 4,
    "referral_link": "https://velkora.example/r/RAVI7",
    "other_profile_data": {
      "id": 70,
      "address": "12 MG Road",
      "location": "Koregaon Park, Pune",
      "city": "Pune",
      "state": "Maharashtra",
      "country": "India",
      "latitude": "18.5362",
      "longitude": "73.8940",
      "aadhar_number": "123456789012",
      "pan_number": "ABCDE1234F",
      "light_bill_number": "LB-5521",
      "driving_licence_number": "MH12 20110012345",
      "company_name": "Ravi Motors",
      "work_type_id": 2,
      "business_countrycode": "+91",
      "business_phoneno": "9822001100",
      "business_countrycode2": "+971",
      "business_phoneno2": "501234567",
      "gst_number": "27AAPFU0939F1ZV",
      "birthday_date": "15/08/1990",
      "anniversary_date": "2015-02-14",
      "user_images": [
        {"id": 1, "image_url": " https://files.velkora.example/u/7/profile.jpg ", "status": "profile"},
        {"id": 2, "image_url": "https://files.velkora.example/u/7/gst.pdf", "status": "GST "},
        {"id": 3, "image_url": "https://files.velkora.example/u/7/rent-agreement.pdf", "status": null}
      ]
    },
    "bussiness_profile_data": {
      "id": 42,
      "category_id": 3,
      "category_name": "Services",
      "sub_category_id": 12,
      "sub_category_name": "LAUNDRY",
      "business_name": "Ravi Laundry",
      "business_location": "Baner, Pune",
      "business_city": "Pune",
      "business_state": "Maharashtra",
      "business_country": "India",
      "business_latitude": "18.56",
      "business_longitude": "73.78",
      "business_countrycode": "+91",
      "business_phone": "9822001100",
      "business_countrycode2": "+971",
      "business_phone2": "501234567",
      "gst_number": "27AAPFU0939F1ZV",
      "pan_number": "ABCDE1234F",
      "light_bill_number": "LB-88",
      "business_address": "Shop 4, Baner Road",
      "business_area": "Baner",
      "business_email": "shop@ravi.example",
      "website": "ravi.example",
      "about_business": "Wash and iron",
      "business_images": [
        {"id": 9, "image_url": "https://files.velkora.example/b/42/card.jpg", "status": "Card/Board"}
      ],
      "business_services": [
        {"id": 1, "service_id": "12", "service_name": "Wash"},
        {"id": 2, "service_id": "x", "service_name": "Unknown"},
        {"id": 3, "service_id": "0", "service_name": "None"}
      ]
    }
  }
})";

// The answer to a work types request: unlike the profile answers, its payload is a list under
// "data" and not an object under "profile". The ids tie it to kFullProfile, whose "work_type_id"
// is 2, so the two answers together select "Mechanic"; changing an id here or there breaks that
// pairing. The raw string literal lets the JSON keep its quotes unescaped and ends at the first
// closing parenthesis followed by a quote. Being inline, the constant is one object shared by the
// test sources that include this header, and its text must stay valid JSON with a numeric "status"
// of 1.
inline const QByteArray kWorkTypes =
    R"({"status": 1, "data": [{"id": 1, "name": "Driver"}, {"id": 2, "name": "Mechanic"}]})";

// A business whose first photo has no address.
inline const QByteArray kBusinessWithoutCardPhoto = R"({
  "status": 1,
  "profile": {
    "id": 7,
    "username": "Ravi Kumar",
    "bussiness_profile_data": {
      "business_name": "Ravi Laundry",
      "business_images": [{"id": 9, "image_url": "", "status": "Card/Board"}]
    }
  }
})";

} // namespace profiletest
