// The log of the business's WhatsApp template messages: pages of "whatsapp_message_log_list"
// until an empty page, searched on every change and filtered by direction, delivery status,
// template name and a date range (presets are calendar days of the app's clock), and the
// template names the filter suggests. Each opening of the log screen makes a fresh one.
#pragma once

#include "corvane/whatsapp_integration/models/observable_text.h"
#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class WhatsAppMessageLogController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit WhatsAppMessageLogController(QObject* parent = nullptr);

    platform::state::Rx<bool> isLoading{false};
    platform::state::RxList<WhatsAppMessageLogItem> logs;
    platform::state::Rx<QString> searchQuery;
    platform::state::RxList<QString> selectedStatuses;
    platform::state::RxList<QString> selectedTypes;
    ObservableText templateNameController;
    platform::state::RxList<WhatsAppTemplateListItem> templates;
    platform::state::Rx<bool> isTemplatesLoading{false};
    platform::state::Rx<std::optional<QDate>> startDate;
    platform::state::Rx<std::optional<QDate>> endDate;
    platform::state::Rx<QString> selectedPreset;
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<bool> hasMore{true};

    // A refresh loads page 1 at once, over a load in flight, whose answer is then dropped; a
    // next page waits for nothing and is skipped while one loads or after the last page.
    QCoro::Task<> fetchLogs(bool isRefresh = false);
    QCoro::Task<> fetchTemplatesForFilter();
    // The text as typed, and a refresh at once.
    void updateSearch(const QString& text);
    void applyFilters();
    // Statuses, types and the template name emptied; then the dates, with one refresh.
    QCoro::Task<> resetFilters();
    QCoro::Task<> clearDateFilter();
    QCoro::Task<> applyCustomRange(QDate start, QDate end);
    // "Today", "Yesterday", "Last 7 Days", "Last 30 Days", "This Month", "Last Month"; any
    // other label clears the dates.
    QCoro::Task<> applyPreset(QString label);

    // The body a load sends for `page`, with the filters as they are now.
    [[nodiscard]] boost::json::object requestBody(int page) const;

protected:
    void onInit() override;

private:
    platform::async::RequestGeneration generation_;
};

} // namespace corvane
