// Records and helpers of the reminder and inquiry tab tests.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/lead_list_leads.h"

#include <boost/json.hpp>

#include <QByteArray>

namespace tabtest {

using Job = corvane::GarageShopCustomerEmployeeReminderJobCardListData;
using Lead = corvane::LeadListLeads;

// Turns short JSON texts into the records that tab tests work on, through the same fromJson the
// models offer. Boost.JSON throws on malformed text or a top level that is not an object, so a
// mistyped fixture stops the test instead of yielding an empty record. The constants vary which
// fields are present, blank or missing.
inline Job jobOf(const QByteArray& json) {
    return Job::fromJson(boost::json::parse(json.toStdString()).as_object());
}

inline Lead leadOf(const QByteArray& json) {
    return Lead::fromJson(boost::json::parse(json.toStdString()).as_object());
}

inline const QByteArray kVehicle =
    R"({"id": 3, "vehicle_info": {"vehicle_number": "KA01", "vehicle_name": "City", "vehicle_variant": "VX", "company_brand": "Honda"}})";
// Name and brand hold only spaces, so they are present yet blank, while the service name has text
// inside its padding.
inline const QByteArray kBlankProduct =
    R"({"id": 3, "shopproduct": {"name": "   ", "brand_manufacturer": " "}, "service_name": " Wash ", "vehicle_info": {"vehicle_number": "KA01"}})";
inline const QByteArray kProduct =
    R"({"id": 3, "shopproduct": {"name": " Oil ", "brand_manufacturer": "Castrol"}, "vehicle_info": {"vehicle_number": "KA01", "vehicle_name": "City"}})";
inline const QByteArray kProductNoBrand = R"({"id": 3, "shopproduct": {"name": "Oil"}})";
inline const QByteArray kNothing = R"({"id": 3})";
// The garment list is present but empty, unlike the missing key in kNothing.
inline const QByteArray kGarments0 =
    R"({"id": 3, "jobsheet_garment": [], "vehicle_info": {"vehicle_number": "KA01", "vehicle_name": "City", "company_brand": "Honda"}})";
inline const QByteArray kGarments1 = R"({"id": 3, "jobsheet_garment": [{"name": "Shirt"}]})";
inline const QByteArray kGarments4 =
    R"({"id": 3, "jobsheet_garment": [{"name": "Shirt"}, {"name": "Coat"}, {"name": "Tie"}, {"name": "Sock"}]})";

} // namespace tabtest
