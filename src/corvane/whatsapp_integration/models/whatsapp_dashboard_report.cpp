#include "corvane/whatsapp_integration/models/whatsapp_dashboard_report.h"

#include "corvane/whatsapp_integration/models/whatsapp_charge.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>

namespace corvane {

qint64 WhatsAppDashboardReport::countOf(const platform::json::Json* value) {
    if (!value || value->is_null())
        return 0;
    const QString text = platform::json::anyAsText(*value).trimmed();
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(text).hasMatch())
        return 0;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? number : 0;
}

WhatsAppDashboardReport WhatsAppDashboardReport::fromJson(const platform::json::JsonObject& map) {
    const auto count = [&map](std::string_view key) { return countOf(map.if_contains(key)); };
    const auto charge = [&map](std::string_view key) {
        return whatsAppChargeOf(map.if_contains(key));
    };
    WhatsAppDashboardReport report;
    report.totoalTemplates = count("totoal_templates");
    report.totoalCampaign = count("totoal_campaign");
    report.total = count("total");
    report.totalCharge = charge("total_charge");
    report.sent = count("sent");
    report.sentCharge = charge("sent_charge");
    report.delivered = count("delivered");
    report.deliveredCharge = charge("delivered_charge");
    report.read = count("read");
    report.readCharge = charge("read_charge");
    report.failed = count("failed");
    report.failedCharge = charge("failed_charge");
    report.pending = count("pending");
    report.pendingCharge = charge("pending_charge");
    return report;
}

} // namespace corvane
