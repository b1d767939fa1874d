// The WhatsApp dashboard's totals and their date range: fetched at once, again whenever the
// range changes, and again when the dashboard is opened while this controller is still
// registered (the range is kept). Only the newest request's answer lands, so a slow answer for
// one range never shows under another. An answer that is refused (not HTTP 200, or neither
// "success" nor "status" the number 1) keeps the old report silently; a failed request or an
// unreadable answer keeps it too and is logged.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_dashboard_report.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class WhatsAppDashboardController final : public platform::state::Controller {
    Q_OBJECT
public:
    static inline const QString kEndpoint = QStringLiteral("whatsapp_dashboard_report");

    explicit WhatsAppDashboardController(QObject* parent = nullptr);

    platform::state::Rx<std::optional<WhatsAppDashboardReport>> report;
    platform::state::Rx<std::optional<QDate>> startDate;
    platform::state::Rx<std::optional<QDate>> endDate;
    platform::state::Rx<QString> selectedPresetLabel;

    QCoro::Task<> fetchDashboardReport();
    // Sets the range and its label, then fetches (not awaited).
    void setDateFilter(const QDate& start, const QDate& end, const QString& label);
    // One of the six preset labels (exactly); any other text does nothing.
    QCoro::Task<> applyPreset(QString label);
    // The two dates as "Custom Range".
    QCoro::Task<> applyCustomRange(QDate start, QDate end);
    // No range: fetched again without dates.
    QCoro::Task<> clearDateFilter();

    // The request body of the range held now: {} or "start_date"/"end_date" ("yyyy-MM-dd").
    [[nodiscard]] boost::json::object requestBody() const;

protected:
    void onInit() override;

private:
    platform::async::RequestGeneration generation_;
};

} // namespace corvane
