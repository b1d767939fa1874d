// The answer of "salesman_employee_commission_report": the signed-in salesman's place in the sales
// hierarchy and, for every person in it, what that person achieved (counts and commission per
// category, counts per call status, referral categories with the employees referred).
//
// The root holds up to three persons ("team_leader", "manager", "direct_salesman"); the client
// reads each one present. "direct_salesman" is one object at the root and a list under the
// manager. Counts and ids are whole numbers (a fraction is dropped toward zero, a text refused);
// the commission amounts keep their paise (a JSON number read as a decimal), so a commission of
// 1250.50 is not cut to 1250. Every list is absent (null) or a list; an absent list stays apart
// from an empty one.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// --- rows of one shape each ----------------------------------------------------------------------

struct SalesmenCommissionReportTeamLeaderCategory final {
    // The `{}` starts the optional empty, so a default-built row has no value in its fields until
    // one is read or set. An empty id and an id of 0 are different states.
    std::optional<qint64> id{};
    std::optional<QString> name{};
    // `if (mainCount)` asks whether a value is present, so it is true for a count of 0.
    // `mainCount.value_or(0) > 0` tests the number instead: absent and 0 give false, 3 gives true.
    std::optional<qint64> mainCount{};
    // A double holds 1250.50 exactly but not 0.10, so sums over many rows can drift: 0.1 + 0.2
    // does not equal 0.3. Round to two decimals for display and do not compare sums with ==.
    std::optional<double> comPrice{};
    // The argument is the enclosing struct's own name, so a struct copied from this one needs it
    // changed here as well.
    VELKORA_MODEL(SalesmenCommissionReportTeamLeaderCategory);
};

// Same four fields as the row above, yet a distinct type: a list of one cannot be assigned to a
// list of the other, and code serving both needs a template or a conversion.
struct SalesmenCommissionReportTeamLeaderTeamLeaderSalesmanCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> mainCount{};
    std::optional<double> comPrice{};
    VELKORA_MODEL(SalesmenCommissionReportTeamLeaderTeamLeaderSalesmanCategory);
};

// Rows for the manager himself. The people under him carry their own lists, and no code here adds
// those into these rows or takes them out.
struct SalesmenCommissionReportManagerCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> mainCount{};
    std::optional<double> comPrice{};
    VELKORA_MODEL(SalesmenCommissionReportManagerCategory);
};

// The seven category rows share no base, so a field added here has to be repeated in the other six
// if they are to keep one shape.
struct SalesmenCommissionReportManagerTeamLeadersCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> mainCount{};
    std::optional<double> comPrice{};
    VELKORA_MODEL(SalesmenCommissionReportManagerTeamLeadersCategory);
};

// The deepest category row, reached through `manager`, `teamLeaders`, `teamLeaderSalesman` and
// `category`. That path crosses four optionals, and dereferencing an empty one is undefined
// behaviour, so test them in that order.
struct SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesmanCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> mainCount{};
    std::optional<double> comPrice{};
    VELKORA_MODEL(SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesmanCategory);
};

// Belongs to the entries of the manager's `directSalesman` list. The root's `directSalesman`
// object uses the next type, whose name differs only by the missing "Manager".
struct SalesmenCommissionReportManagerDirectSalesmanCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> mainCount{};
    std::optional<double> comPrice{};
    VELKORA_MODEL(SalesmenCommissionReportManagerDirectSalesmanCategory);
};

// Rows of the single salesman at the root, who has no list of people under him.
struct SalesmenCommissionReportDirectSalesmanCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> mainCount{};
    std::optional<double> comPrice{};
    VELKORA_MODEL(SalesmenCommissionReportDirectSalesmanCategory);
};

// With no id, the name is the row's only key. A list may hold the same name twice, so a lookup
// must choose between the first row and the sum: counts of 4 and 3 give 4 or 7.
struct SalesmenCommissionReportTeamLeaderTeamLeaderSalesmanCallStatus final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    VELKORA_MODEL(SalesmenCommissionReportTeamLeaderTeamLeaderSalesmanCallStatus);
};

// The manager has call status rows of his own, while the top team leader has none and only his
// salesmen do.
struct SalesmenCommissionReportManagerCallStatus final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    VELKORA_MODEL(SalesmenCommissionReportManagerCallStatus);
};

// Counts of one team leader under the manager. His salesmen's counts sit one level deeper in their
// own lists, so reading this list alone leaves theirs out.
struct SalesmenCommissionReportManagerTeamLeadersCallStatus final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    VELKORA_MODEL(SalesmenCommissionReportManagerTeamLeadersCallStatus);
};

// Reached by the same path as the deepest category row, ending in `callStatus`. The two lists are
// independent optionals, so one can be present while the other is absent.
struct SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesmanCallStatus final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    VELKORA_MODEL(SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesmanCallStatus);
};

struct SalesmenCommissionReportManagerDirectSalesmanCallStatus final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    VELKORA_MODEL(SalesmenCommissionReportManagerDirectSalesmanCallStatus);
};

// `count` is optional apart from `name`, so a named row can still lack a number. Showing
// `value_or(0)` makes that row look like a real 0.
struct SalesmenCommissionReportDirectSalesmanCallStatus final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    VELKORA_MODEL(SalesmenCommissionReportDirectSalesmanCallStatus);
};

// Referred employees: "manager_id" is a whole number under the manager and his team leaders, and
// kept as received under the top team leader and the direct salesman.
struct SalesmenCommissionReportTeamLeaderReferralCategoryReferralEmployees final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> masterRoleId{};
    // Kept as raw JSON, so there are two levels to test: the optional may be empty, and the value
    // inside may itself be JSON null. Check its kind before taking a number from it.
    std::optional<platform::json::Json> managerId{};
    std::optional<platform::json::Json> teamLeaderId{};
    // A whole number in the referral rows, whereas most persons further down keep `referenceId` as
    // raw JSON. Code comparing the two must convert the raw one first.
    std::optional<qint64> referenceId{};
    std::optional<qint64> refEmpCatCount{};
    // Commission for this one employee. The total for the category is a separate field,
    // `refCatCommission`, on the row that holds this list.
    std::optional<double> refEmpCatCommission{};
    VELKORA_MODEL(SalesmenCommissionReportTeamLeaderReferralCategoryReferralEmployees);
};

struct SalesmenCommissionReportManagerReferralCategoryReferralEmployees final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> masterRoleId{};
    // Typed here, unlike the same member under the top team leader, so a template over the four
    // employee types has to handle both a qint64 and a Json.
    std::optional<qint64> managerId{};
    // Remains raw although `managerId` beside it is typed, so the two ids cannot be read by the
    // same expression.
    std::optional<platform::json::Json> teamLeaderId{};
    std::optional<qint64> referenceId{};
    std::optional<qint64> refEmpCatCount{};
    std::optional<double> refEmpCatCommission{};
    VELKORA_MODEL(SalesmenCommissionReportManagerReferralCategoryReferralEmployees);
};

// Matches the manager's employee row field for field, so a helper templated on the type works for
// both without a special case.
struct SalesmenCommissionReportManagerTeamLeadersReferralCategoryReferralEmployees final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> masterRoleId{};
    std::optional<qint64> managerId{};
    std::optional<platform::json::Json> teamLeaderId{};
    std::optional<qint64> referenceId{};
    std::optional<qint64> refEmpCatCount{};
    std::optional<double> refEmpCatCommission{};
    VELKORA_MODEL(SalesmenCommissionReportManagerTeamLeadersReferralCategoryReferralEmployees);
};

// Matches the top team leader's employee row field for field, with both parent ids raw.
struct SalesmenCommissionReportDirectSalesmanReferralCategoryReferralEmployees final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> masterRoleId{};
    std::optional<platform::json::Json> managerId{};
    std::optional<platform::json::Json> teamLeaderId{};
    std::optional<qint64> referenceId{};
    std::optional<qint64> refEmpCatCount{};
    std::optional<double> refEmpCatCommission{};
    VELKORA_MODEL(SalesmenCommissionReportDirectSalesmanReferralCategoryReferralEmployees);
};

struct SalesmenCommissionReportTeamLeaderReferralCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    // Stored as read and not worked out from the employees. With two employees counting 3 and 4,
    // no code here makes this 7, so a difference between the two levels is possible and goes
    // unnoticed.
    std::optional<qint64> refCatCount{};
    std::optional<double> refCatCommission{};
    // An absent list and an empty one both give no employees to show, but only the empty one may
    // be dereferenced and looped over.
    std::optional<QList<SalesmenCommissionReportTeamLeaderReferralCategoryReferralEmployees>>
        referralEmployees{};
    VELKORA_MODEL(SalesmenCommissionReportTeamLeaderReferralCategory);
};

// A category row that nests its employees, unlike the plain category rows, which are flat. The
// employee type must be defined above it.
struct SalesmenCommissionReportManagerReferralCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> refCatCount{};
    std::optional<double> refCatCommission{};
    std::optional<QList<SalesmenCommissionReportManagerReferralCategoryReferralEmployees>>
        referralEmployees{};
    VELKORA_MODEL(SalesmenCommissionReportManagerReferralCategory);
};

struct SalesmenCommissionReportManagerTeamLeadersReferralCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> refCatCount{};
    std::optional<double> refCatCommission{};
    std::optional<
        QList<SalesmenCommissionReportManagerTeamLeadersReferralCategoryReferralEmployees>>
        referralEmployees{};
    VELKORA_MODEL(SalesmenCommissionReportManagerTeamLeadersReferralCategory);
};

// Its employees keep `managerId` raw, so code moved here from the manager's referral rows does not
// fit unchanged.
struct SalesmenCommissionReportDirectSalesmanReferralCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> refCatCount{};
    std::optional<double> refCatCommission{};
    std::optional<QList<SalesmenCommissionReportDirectSalesmanReferralCategoryReferralEmployees>>
        referralEmployees{};
    VELKORA_MODEL(SalesmenCommissionReportDirectSalesmanReferralCategory);
};

// --- persons under another person
// -----------------------------------------------------------------

// A salesman under the top team leader.
struct SalesmenCommissionReportTeamLeaderTeamLeaderSalesman final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> masterRoleId{};
    // Both parent ids are typed for a salesman below a team leader, while `referenceId` stays raw.
    std::optional<qint64> managerId{};
    std::optional<qint64> teamLeaderId{};
    std::optional<platform::json::Json> referenceId{};
    std::optional<QList<SalesmenCommissionReportTeamLeaderTeamLeaderSalesmanCategory>> category{};
    std::optional<QList<SalesmenCommissionReportTeamLeaderTeamLeaderSalesmanCallStatus>>
        callStatus{};
    VELKORA_MODEL(SalesmenCommissionReportTeamLeaderTeamLeaderSalesman);
};

// A salesman under one of the manager's team leaders.
struct SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesman final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> masterRoleId{};
    std::optional<qint64> managerId{};
    // Typed here but raw in the team leader that holds this salesman, so matching a salesman to
    // his leader is simplest by the nesting or by the leader's `id`.
    std::optional<qint64> teamLeaderId{};
    std::optional<platform::json::Json> referenceId{};
    std::optional<QList<SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesmanCategory>>
        category{};
    std::optional<QList<SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesmanCallStatus>>
        callStatus{};
    VELKORA_MODEL(SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesman);
};

// One of the manager's team leaders.
struct SalesmenCommissionReportManagerTeamLeaders final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> masterRoleId{};
    std::optional<qint64> managerId{};
    // Raw for a team leader, though his `managerId` is typed. His own number is `id`.
    std::optional<platform::json::Json> teamLeaderId{};
    std::optional<platform::json::Json> referenceId{};
    std::optional<QList<SalesmenCommissionReportManagerTeamLeadersCategory>> category{};
    std::optional<QList<SalesmenCommissionReportManagerTeamLeadersReferralCategory>>
        referralCategory{};
    std::optional<QList<SalesmenCommissionReportManagerTeamLeadersCallStatus>> callStatus{};
    // Completes the third level: manager, team leader, salesman. These salesmen have no referral
    // categories, so a referral walk can stop at the leader.
    std::optional<QList<SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesman>>
        teamLeaderSalesman{};
    VELKORA_MODEL(SalesmenCommissionReportManagerTeamLeaders);
};

// A salesman reporting to the manager directly.
struct SalesmenCommissionReportManagerDirectSalesman final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> masterRoleId{};
    std::optional<qint64> managerId{};
    std::optional<platform::json::Json> teamLeaderId{};
    // Typed here, unlike in the three other persons nested under someone, which keep it raw.
    std::optional<qint64> referenceId{};
    std::optional<QList<SalesmenCommissionReportManagerDirectSalesmanCategory>> category{};
    std::optional<QList<SalesmenCommissionReportManagerDirectSalesmanCallStatus>> callStatus{};
    VELKORA_MODEL(SalesmenCommissionReportManagerDirectSalesman);
};

// --- the three persons at the root
// ------------------------------------------------------------------

struct SalesmenCommissionReportTeamLeader final {
    // Persons at the root have no role, parent or reference ids, so their place follows from which
    // root member holds them.
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QList<SalesmenCommissionReportTeamLeaderCategory>> category{};
    std::optional<QList<SalesmenCommissionReportTeamLeaderReferralCategory>> referralCategory{};
    std::optional<QList<SalesmenCommissionReportTeamLeaderTeamLeaderSalesman>> teamLeaderSalesman{};
    VELKORA_MODEL(SalesmenCommissionReportTeamLeader);
};

struct SalesmenCommissionReportManager final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QList<SalesmenCommissionReportManagerCategory>> category{};
    std::optional<QList<SalesmenCommissionReportManagerReferralCategory>> referralCategory{};
    std::optional<QList<SalesmenCommissionReportManagerCallStatus>> callStatus{};
    std::optional<QList<SalesmenCommissionReportManagerTeamLeaders>> teamLeaders{};
    // Salesmen without a team leader between them and the manager. A walk over the manager's
    // people must visit this list as well as `teamLeaders`, or it misses them.
    std::optional<QList<SalesmenCommissionReportManagerDirectSalesman>> directSalesman{};
    VELKORA_MODEL(SalesmenCommissionReportManager);
};

struct SalesmenCommissionReportDirectSalesman final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QList<SalesmenCommissionReportDirectSalesmanCategory>> category{};
    std::optional<QList<SalesmenCommissionReportDirectSalesmanReferralCategory>> referralCategory{};
    std::optional<QList<SalesmenCommissionReportDirectSalesmanCallStatus>> callStatus{};
    VELKORA_MODEL(SalesmenCommissionReportDirectSalesman);
};

// The root: "status" 1 is success; "status" and "message" may be set after reading.
struct SalesmenCommissionReportEntity final {
    // Comparing the optional directly, as in `status == 1`, is safe when it is empty: the result
    // is then false.
    std::optional<qint64> status{};
    std::optional<QString> message{};
    // std::optional stores its value inline and needs a complete type, which is why the structs
    // run from the innermost rows to this root. Moving the root up would not compile.
    std::optional<SalesmenCommissionReportTeamLeader> teamLeader{};
    std::optional<SalesmenCommissionReportManager> manager{};
    // The three persons are independent optionals, so a reader tests each one and does not stop at
    // the first it finds.
    std::optional<SalesmenCommissionReportDirectSalesman> directSalesman{};
    VELKORA_MODEL(SalesmenCommissionReportEntity);
};

} // namespace corvane
