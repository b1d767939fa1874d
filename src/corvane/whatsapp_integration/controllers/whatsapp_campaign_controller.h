// Everything the campaign screens read and change: the business's campaigns paged and searched
// with their delivery summary, pausing or starting one campaign, and the form of a new
// campaign (the approved templates, the title, the audience filters, recipients picked one by
// one or all customers the filters match, the schedule, and the "campaign_create" request).
//
// One instance serves the list and the create screen (findOrPut). Outcomes are shown as toasts
// on the page that asked, and only while it is still open.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/whatsapp_integration/models/observable_text.h"
#include "corvane/whatsapp_integration/models/whatsapp_campaign_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "platform/async/request_generation.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

// What the pause or start control of a campaign shows and asks for. The card, the dialog and
// the request all take it from campaignToggle, so they never disagree.
struct CampaignToggle {
    enum class Tone { orange, green };
    // The icon's name: "pause" or "play_arrow".
    QString icon;
    Tone tone = Tone::green;
    // "Pause" or "Start": the dialog's title and button.
    QString verb;
    // The status word sent: "pause" or "start".
    QString requested;
    bool operator==(const CampaignToggle&) const = default;
};

class WhatsAppCampaignController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr qint64 kSearchDelayMs = 500;

    explicit WhatsAppCampaignController(QObject* parent = nullptr);
    ~WhatsAppCampaignController() override;

    [[nodiscard]] static std::shared_ptr<WhatsAppCampaignController> findOrPut();

    // None for a completed campaign or one without status; "start" or "running" pause (orange);
    // every other word starts (green).
    [[nodiscard]] static std::optional<CampaignToggle>
    campaignToggle(const std::optional<QString>& status);

    // --- the list -------------------------------------------------------------------------
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isStatusUpdating{false};
    platform::state::Rx<std::optional<qint64>> updatingCampaignId;
    platform::state::RxList<WhatsAppCampaignData> campaigns;
    platform::state::Rx<std::optional<WhatsAppTemplateReportSummary>> summary;
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<int> totalPages{1};
    platform::state::Rx<bool> hasMore{false};
    platform::state::Rx<bool> isLoadingMore{false};
    platform::state::Rx<QString> searchQuery;

    // One page of "campaign_list"; a reset replaces the list and drops older answers. A page
    // not accepted changes nothing (the page number included). Never throws.
    QCoro::Task<> fetchCampaigns(int page = 1, bool reset = false, bool silent = false);
    // The text at once; a silent reload of page 1 500 ms after the last call.
    void updateSearch(const QString& query);
    // Pauses or starts the campaign as campaignToggle says; the row then shows the requested
    // word. A press while a change runs does nothing.
    QCoro::Task<> updateCampaignStatus(qint64 id, QString currentStatus, QPointer<QWidget> context);

    // --- the form -------------------------------------------------------------------------
    // A create or a "select all users" fetch runs.
    platform::state::Rx<bool> isSubmitting{false};
    platform::state::Rx<bool> isTemplatesLoading{false};
    // The approved templates.
    platform::state::RxList<WhatsAppTemplateListItem> templates;
    ObservableText titleController;
    platform::state::Rx<bool> titleError{false}, templateError{false}, scheduleError{false};
    platform::state::Rx<std::optional<QString>> selectedTemplateId;
    platform::state::Rx<QString> companyBrand, vehicleType, fuelType, gearType, customerGroupId;
    platform::state::Rx<QString> customerType{QStringLiteral("customer")};
    // The chosen recipients' ids joined by ",".
    platform::state::Rx<QString> directContact;
    platform::state::RxList<QString> selectedCompanyBrands, selectedVehicleTypes, selectedFuelTypes,
        selectedGearTypes;
    platform::state::RxList<QString> selectedCustomerTypes{
        QList<QString>{QStringLiteral("customer")}};
    platform::state::RxList<CustomerListData> selectedUsers;
    platform::state::Rx<bool> allUsersSelected{false};
    platform::state::Rx<bool> isScheduled{false};
    platform::state::Rx<std::optional<QDateTime>> scheduledAt;

    // The templates a campaign may use: the "APPROVED" rows (exactly so written) of page 1.
    QCoro::Task<> fetchTemplates();
    // Each filter takes the first of its selection, or "".
    void applyFilters();
    // Empties the four filter selections, the customer type back to "customer", then applies.
    void resetFilters();
    // A customer without an id is never a recipient; one already chosen is not added twice.
    void addDirectContact(const CustomerListData& customer);
    void removeDirectContact(const CustomerListData& customer);
    // Clears the recipients when all are selected, else selects all the filters match.
    QCoro::Task<> toggleAllUsers(QPointer<QWidget> context, QString groupName, QString search);
    // Every customer the filters match, page after page; all or nothing: a failed page keeps
    // the earlier choice. A press while one runs does nothing.
    QCoro::Task<> selectAllFilteredUsers(QPointer<QWidget> context, QString groupName,
                                         QString search);
    // Sends "campaign_create"; true when the service accepted it. The form is kept either way.
    QCoro::Task<bool> submitCampaign(QPointer<QWidget> context);
    void resetForm();
    // "yyyy-MM-dd HH:mm:00" of a local date and time.
    [[nodiscard]] static QString scheduleText(const QDateTime& at);

protected:
    void onInit() override;
    void onClose() override;

private:
    void updateDirectContactString();

    platform::async::Timer searchTimer_;
    platform::async::RequestGeneration listGeneration_;
    int visibleLoads_ = 0;
};

} // namespace corvane
