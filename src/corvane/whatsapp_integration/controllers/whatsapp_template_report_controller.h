// The delivery report of one template or one campaign: six totals with their charges and one
// row per recipient, loaded whole ("whatsapp_template_campaign_user_report_list"), and a sync
// that asks the service to refresh the delivery states ("whatsapp_template_user_sync_status")
// and then loads again.
//
// A load keeps the last good report when it fails (any status but HTTP 200, "success" not the
// integer 1, an answer its strict reader refuses, a failed request): it only logs. Loads carry
// a generation, so an older answer never lands after a newer one. The report screen registers
// one controller per opening under a tag and removes it when it closes.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <boost/json/object.hpp>

#include <memory>
#include <optional>

namespace corvane {

class WhatsAppTemplateReportController final : public platform::state::Controller {
    Q_OBJECT

public:
    static inline const QString kReportEndpoint =
        QStringLiteral("whatsapp_template_campaign_user_report_list");
    static inline const QString kSyncEndpoint =
        QStringLiteral("whatsapp_template_user_sync_status");

    WhatsAppTemplateReportController(std::optional<qint64> campaignId,
                                     std::optional<qint64> templateId, QObject* parent = nullptr);

    // The registry tag of a report: the campaign id's digits, else the template id's, else
    // "report".
    [[nodiscard]] static QString tagFor(std::optional<qint64> campaignId,
                                        std::optional<qint64> templateId);
    // The request body: "campaign_id" as text when a campaign id is given, else "template_id"
    // as text when a template id is given, else nothing.
    [[nodiscard]] static boost::json::object bodyFor(std::optional<qint64> campaignId,
                                                     std::optional<qint64> templateId);

    [[nodiscard]] std::optional<qint64> campaignId() const { return campaignId_; }
    [[nodiscard]] std::optional<qint64> templateId() const { return templateId_; }

    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isSyncing{false};
    platform::state::Rx<std::optional<WhatsAppTemplateReportSummary>> summary;
    platform::state::RxList<WhatsAppTemplateReportData> reportList;

    // Loads the whole report; never throws.
    QCoro::Task<> fetchReport();
    // Asks for fresh delivery states, shows "Success" or "Error", and after a success loads
    // the report again (the syncing flag stays up until that load ends). A call while a sync
    // runs does nothing.
    QCoro::Task<> syncStatus();

protected:
    void onInit() override;
    void onClose() override;

private:
    std::optional<qint64> campaignId_;
    std::optional<qint64> templateId_;
    platform::async::RequestGeneration generation_;
    // Loads still running: the loading flag stays up until the last one ends.
    int loads_ = 0;
};

} // namespace corvane
