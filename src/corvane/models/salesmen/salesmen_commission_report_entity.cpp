#include "corvane/models/salesmen/salesmen_commission_report_entity.h"

#include "platform/json/model_builder.h"

#include <type_traits>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// Named, not anonymous: the unity build joins this file with others.
namespace salesmen_commission_tree {

// Counts and ids: a JSON number, a fraction dropped toward zero; a text is refused.
constexpr auto number = rules::numberAsInteger;
// Commission amounts: a JSON number kept with its fraction (paise); a text is refused.
constexpr auto amount = rules::numberAsDecimal;
constexpr auto text = rules::anyAsText;
constexpr auto raw = rules::rawValue;
constexpr auto object = rules::recordOrNull;
constexpr auto list = rules::recordListOrNull;

template <class M>
ModelSpec categorySpec(const char* name) {
    return ModelBuilder<M>(name)
        .field(&M::id, "id", number)
        .field(&M::name, "name", text)
        .field(&M::mainCount, "main_count", number)
        .field(&M::comPrice, "com_price", amount)
        .build();
}

template <class M>
ModelSpec callStatusSpec(const char* name) {
    return ModelBuilder<M>(name)
        .field(&M::name, "name", text)
        .field(&M::count, "count", number)
        .build();
}

template <class M>
ModelSpec referralEmployeeSpec(const char* name) {
    ModelBuilder<M> builder(name);
    builder.field(&M::id, "id", number)
        .field(&M::name, "name", text)
        .field(&M::masterRoleId, "master_role_id", number);
    if constexpr (std::is_same_v<decltype(M::managerId), std::optional<qint64>>)
        builder.field(&M::managerId, "manager_id", number);
    else
        builder.field(&M::managerId, "manager_id", raw);
    return builder.field(&M::teamLeaderId, "team_leader_id", raw)
        .field(&M::referenceId, "reference_id", number)
        .field(&M::refEmpCatCount, "ref_emp_cat_count", number)
        .field(&M::refEmpCatCommission, "ref_emp_cat_commission", amount)
        .build();
}

template <class M>
ModelSpec referralCategorySpec(const char* name) {
    return ModelBuilder<M>(name)
        .field(&M::id, "id", number)
        .field(&M::name, "name", text)
        .field(&M::refCatCount, "ref_cat_count", number)
        .field(&M::refCatCommission, "ref_cat_commission", amount)
        .records(&M::referralEmployees, "referral_employees", list)
        .build();
}

// The salesmen under a team leader: "team_leader_id" is a whole number, "reference_id" raw.
template <class M>
ModelSpec teamSalesmanSpec(const char* name) {
    return ModelBuilder<M>(name)
        .field(&M::id, "id", number)
        .field(&M::name, "name", text)
        .field(&M::masterRoleId, "master_role_id", number)
        .field(&M::managerId, "manager_id", number)
        .field(&M::teamLeaderId, "team_leader_id", number)
        .field(&M::referenceId, "reference_id", raw)
        .records(&M::category, "category", list)
        .records(&M::callStatus, "call_status", list)
        .build();
}

} // namespace salesmen_commission_tree

namespace tree = salesmen_commission_tree;

#define VELKORA_SHAPED_MODEL(Class, shape)                                                         \
    const ModelSpec& Class::modelSpec() {                                                          \
        static const ModelSpec spec = tree::shape<Class>(#Class);                                  \
        return spec;                                                                               \
    }                                                                                              \
    VELKORA_MODEL_DEFINE(Class)

VELKORA_SHAPED_MODEL(SalesmenCommissionReportTeamLeaderCategory, categorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportTeamLeaderTeamLeaderSalesmanCategory, categorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerCategory, categorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerTeamLeadersCategory, categorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesmanCategory,
                     categorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerDirectSalesmanCategory, categorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportDirectSalesmanCategory, categorySpec)

VELKORA_SHAPED_MODEL(SalesmenCommissionReportTeamLeaderTeamLeaderSalesmanCallStatus, callStatusSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerCallStatus, callStatusSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerTeamLeadersCallStatus, callStatusSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesmanCallStatus,
                     callStatusSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerDirectSalesmanCallStatus, callStatusSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportDirectSalesmanCallStatus, callStatusSpec)

VELKORA_SHAPED_MODEL(SalesmenCommissionReportTeamLeaderReferralCategoryReferralEmployees,
                     referralEmployeeSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerReferralCategoryReferralEmployees,
                     referralEmployeeSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerTeamLeadersReferralCategoryReferralEmployees,
                     referralEmployeeSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportDirectSalesmanReferralCategoryReferralEmployees,
                     referralEmployeeSpec)

VELKORA_SHAPED_MODEL(SalesmenCommissionReportTeamLeaderReferralCategory, referralCategorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerReferralCategory, referralCategorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerTeamLeadersReferralCategory,
                     referralCategorySpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportDirectSalesmanReferralCategory, referralCategorySpec)

VELKORA_SHAPED_MODEL(SalesmenCommissionReportTeamLeaderTeamLeaderSalesman, teamSalesmanSpec)
VELKORA_SHAPED_MODEL(SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesman, teamSalesmanSpec)

#undef VELKORA_SHAPED_MODEL

const ModelSpec& SalesmenCommissionReportManagerTeamLeaders::modelSpec() {
    using M = SalesmenCommissionReportManagerTeamLeaders;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenCommissionReportManagerTeamLeaders")
            .field(&M::id, "id", tree::number)
            .field(&M::name, "name", tree::text)
            .field(&M::masterRoleId, "master_role_id", tree::number)
            .field(&M::managerId, "manager_id", tree::number)
            .field(&M::teamLeaderId, "team_leader_id", tree::raw)
            .field(&M::referenceId, "reference_id", tree::raw)
            .records(&M::category, "category", tree::list)
            .records(&M::referralCategory, "referral_category", tree::list)
            .records(&M::callStatus, "call_status", tree::list)
            .records(&M::teamLeaderSalesman, "team_leader_salesman", tree::list)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenCommissionReportManagerTeamLeaders)

const ModelSpec& SalesmenCommissionReportManagerDirectSalesman::modelSpec() {
    using M = SalesmenCommissionReportManagerDirectSalesman;
    static const ModelSpec spec = ModelBuilder<M>("SalesmenCommissionReportManagerDirectSalesman")
                                      .field(&M::id, "id", tree::number)
                                      .field(&M::name, "name", tree::text)
                                      .field(&M::masterRoleId, "master_role_id", tree::number)
                                      .field(&M::managerId, "manager_id", tree::number)
                                      .field(&M::teamLeaderId, "team_leader_id", tree::raw)
                                      .field(&M::referenceId, "reference_id", tree::number)
                                      .records(&M::category, "category", tree::list)
                                      .records(&M::callStatus, "call_status", tree::list)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenCommissionReportManagerDirectSalesman)

const ModelSpec& SalesmenCommissionReportTeamLeader::modelSpec() {
    using M = SalesmenCommissionReportTeamLeader;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenCommissionReportTeamLeader")
            .field(&M::id, "id", tree::number)
            .field(&M::name, "name", tree::text)
            .records(&M::category, "category", tree::list)
            .records(&M::referralCategory, "referral_category", tree::list)
            .records(&M::teamLeaderSalesman, "team_leader_salesman", tree::list)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenCommissionReportTeamLeader)

const ModelSpec& SalesmenCommissionReportManager::modelSpec() {
    using M = SalesmenCommissionReportManager;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenCommissionReportManager")
            .field(&M::id, "id", tree::number)
            .field(&M::name, "name", tree::text)
            .records(&M::category, "category", tree::list)
            .records(&M::referralCategory, "referral_category", tree::list)
            .records(&M::callStatus, "call_status", tree::list)
            .records(&M::teamLeaders, "team_leaders", tree::list)
            .records(&M::directSalesman, "direct_salesman", tree::list)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenCommissionReportManager)

const ModelSpec& SalesmenCommissionReportDirectSalesman::modelSpec() {
    using M = SalesmenCommissionReportDirectSalesman;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenCommissionReportDirectSalesman")
            .field(&M::id, "id", tree::number)
            .field(&M::name, "name", tree::text)
            .records(&M::category, "category", tree::list)
            .records(&M::referralCategory, "referral_category", tree::list)
            .records(&M::callStatus, "call_status", tree::list)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenCommissionReportDirectSalesman)

const ModelSpec& SalesmenCommissionReportEntity::modelSpec() {
    using M = SalesmenCommissionReportEntity;
    static const ModelSpec spec = ModelBuilder<M>("SalesmenCommissionReportEntity")
                                      .field(&M::status, "status", tree::number)
                                      .field(&M::message, "message", tree::text)
                                      .record(&M::teamLeader, "team_leader", tree::object)
                                      .record(&M::manager, "manager", tree::object)
                                      .record(&M::directSalesman, "direct_salesman", tree::object)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenCommissionReportEntity)

} // namespace corvane
