// The salesman's commission report ("salesman_employee_commission_report"): one answer that
// stands for the whole report under the current filters (dates, a person of his tree, search).
// The filters, presets and the operations that reload are the report base's; this controller
// sends the request, reads the answer into the report tree and flattens the tree into the people
// the screen offers as a filter.
//
// The newest request wins: every load takes a ticket, and only the answer of the latest one sets
// `reportData`, the row and the flags (a preset picked, then a person clicked before the first
// answer came, shows the person's report whatever order the answers arrive in).
//
// The report screen registers it (no tag, not permanent; the first registration wins) and leaves
// it registered when it goes, so the last report and filters come back with the screen.
#pragma once

#include "corvane/models/salesmen/salesmen_commission_report_entity.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"
#include "platform/async/request_generation.h"

#include <QList>
#include <QString>

namespace corvane {

// One person of the report tree, as the people list shows it.
struct SalesReportPerson {
    QString id;   // the person's id as text (sent back as "employee_id")
    QString name; // "Unknown" when the answer has none
    QString role; // "Team Leader", "Salesman", "Manager" or "Direct Salesman"

    bool operator==(const SalesReportPerson&) const = default;
};

class SalesmenCommissionReportController final
    : public TypedReportController<SalesmenCommissionReportEntity, SalesmenCommissionReportEntity> {
    Q_OBJECT
public:
    static const QString kEndpoint; // "salesman_employee_commission_report"

    SalesmenCommissionReportController();
    ~SalesmenCommissionReportController() override;

    // Loads the report with the stored person and search filled in where none is given. A first
    // page (page 1 or reset) replaces the row; a further page adds an answer with "status" 1.
    // Every answer read clears `hasMore`. Failures are logged and keep the report. Never throws.
    QCoro::Task<> fetchReportData(ReportFetchArgs args) override;

    // The people of the tree: the top team leader and his salesmen, the manager, each of his team
    // leaders followed by their salesmen, his direct salesmen, then the direct salesman at the
    // root. Persons without an id are left out; an id met again is dropped whatever its role.
    [[nodiscard]] QList<SalesReportPerson> extractEmployeesFromEntity() const;
    [[nodiscard]] static QList<SalesReportPerson>
    extractEmployees(const std::optional<SalesmenCommissionReportEntity>& report);

protected:
    QCoro::Task<> doFetchReportData(ReportFetchArgs args) override;

private:
    platform::async::RequestGeneration loads_;
};

} // namespace corvane
