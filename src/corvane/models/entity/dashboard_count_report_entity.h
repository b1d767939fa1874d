// The answer of "salesman_register_report": the salesman's registrations by business category and
// by plan (also under the referral keys) and the logged calls by call status.
#pragma once

#include "corvane/models/entity/dashboard_count_report_call_status.h"
#include "corvane/models/entity/dashboard_count_report_category.h"
#include "corvane/models/entity/dashboard_count_report_planes.h"
#include "corvane/models/entity/dashboard_count_report_referral_category.h"
#include "corvane/models/entity/dashboard_count_report_referral_planes.h"
#include "platform/json/model.h"

namespace corvane {

struct DashboardCountReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<DashboardCountReportCategory>> category{};
    std::optional<QList<DashboardCountReportCallStatus>> callStatus{};
    std::optional<QList<DashboardCountReportReferralCategory>> referralCategory{};
    std::optional<QList<DashboardCountReportPlanes>> planes{};
    std::optional<QList<DashboardCountReportReferralPlanes>> referralPlanes{};

    VELKORA_MODEL(DashboardCountReportEntity);
};

} // namespace corvane
