// The remark thread's answers and a screen factory for its tests.
#pragma once

#include "corvane/widget_history/panels_fixture.h"

#include "corvane/widget/screen/remark/generic_remark_screen.h"

#include <QList>

#include <memory>

namespace remarktest {

// Each owner kind has its own list and save path; of the three, just the job sheet has a delete
// path here. Tests use these strings both to set answers and to look up recorded requests, so a
// typo would make both miss.
inline const QString kJobList = QStringLiteral("/api/garage_shop_customer_jobsheet_remark_list");
inline const QString kJobSave =
    QStringLiteral("/api/garage_shop_customer_jobsheet_remark_add_update");
inline const QString kJobDelete =
    QStringLiteral("/api/garage_shop_customer_jobsheet_remark_delete");
inline const QString kLeadList = QStringLiteral("/api/garage_shop_customer_lead_remark_list");
inline const QString kLeadSave = QStringLiteral("/api/garage_shop_customer_lead_remark_add_update");
inline const QString kSalesList = QStringLiteral("/api/salesman_garage_shop_remark_list");
inline const QString kSalesSave = QStringLiteral("/api/salesman_garage_shop_remark_add_update");

// Two remarks in the server's order: 7 by the business (profile 12), 8 by the customer.
inline QByteArray twoRemarks() {
    // Remark 7 has a follow-up and a time_ago, while remark 8 has neither and carries just a
    // created_date, so one thread covers both bubble layouts.
    return QByteArrayLiteral(
        R"({"status":1,"data":[)"
        R"({"id":7,"remark":"Called the owner","status":"Callback Scheduled","profile_id":12,)"
        R"("business_name":"Star Motors","time_ago":"2 hours ago",)"
        R"("follow_up":"2025-03-01 15:30:00"},)"
        R"({"id":8,"remark":"Please hurry","status":"Archived","profile_id":0,)"
        R"("customer_name":"Asha","created_date":"2025-02-27"}]})");
}

inline QByteArray noRemarks() {
    return QByteArrayLiteral(R"({"status":1,"data":[]})");
}

inline QByteArray accepted() {
    return QByteArrayLiteral(R"({"status":1,"message":"ok"})");
}

// A status of 0 marks the refusal; the delete test expects this message word for word in the
// toast.
inline QByteArray refused() {
    return QByteArrayLiteral(R"({"status":0,"message":"Not allowed"})");
}

// "Archived" is left out on purpose for the edit test: remark 8 carries it, yet it can't be
// picked.
inline QList<corvane::StatusEntry> statuses() {
    return {{.value = QStringLiteral("Pending")},
            {.value = QStringLiteral("Callback Scheduled")},
            {.value = QStringLiteral("Callback Next Week")}};
}

enum class Kind { JobSheet, Lead, Salesman };

// Exactly one of the three owner ids is set, and the tag takes its prefix from the same kind.
// Kind::Lead with id "9" gives lead = "9" and the tag "lead_9", so equal ids of different kinds
// don't collide.
inline std::unique_ptr<corvane::GenericRemarkScreen>
makeScreen(Kind kind, const QString& id, std::optional<QString> currentStatus = std::nullopt,
           corvane::GenericRemarkScreen::StatusUpdate onStatusUpdate = {}) {
    std::optional<QString> job;
    std::optional<QString> lead;
    std::optional<QString> salesman;
    QString tag;
    switch (kind) {
    case Kind::JobSheet:
        job = id;
        tag = QStringLiteral("jobsheet_") + id;
        break;
    case Kind::Lead:
        lead = id;
        tag = QStringLiteral("lead_") + id;
        break;
    case Kind::Salesman:
        salesman = id;
        tag = QStringLiteral("profile_") + id;
        break;
    }
    auto screen = std::make_unique<corvane::GenericRemarkScreen>(
        job, lead, salesman, std::move(currentStatus), std::move(onStatusUpdate),
        [] { return statuses(); }, tag, false);
    // The screen is sized and shown before it is returned, so tests can click and type at once.
    screen->resize(520, 700);
    screen->show();
    return screen;
}

} // namespace remarktest
