// The activity panel of a record, or the activity and visit history of a salesman's business:
// the day groups of one endpoint ("garage_shop_activity_list" unless another is given), each a
// strip with the day over the day's GenericActivityCard entries. All panels of one endpoint
// share one controller, registered under the endpoint (or "default_activity"); a panel for
// another subject empties it first. The panel loads its subject's first page once, when it is
// made.
#pragma once

#include "corvane/models/entity/activity_card_list_entity.h"
#include "corvane/widget/screen/history/controllers/generic_activity_controller.h"
#include "corvane/widget/screen/history/generic_activity_widget.h"

#include <memory>

namespace corvane {

using ActivityListController =
    GenericActivityController<ActivityCardListEntity, ActivityCardListData>;

class ActivityWidget final : public GenericActivityWidget {
    Q_OBJECT
public:
    static constexpr QLatin1String kDefaultEndpoint{"garage_shop_activity_list"};
    static constexpr QLatin1String kDefaultTag{"default_activity"};
    static constexpr QLatin1String kSalesmanHistory{"salesman_user_history"};

    struct Options {
        std::optional<QString> actionModal{};
        std::optional<QString> activityId{};
        std::optional<QString> endpoint{};
        std::optional<QString> jobsheetId{};
        std::optional<QString> leadId{};
        std::optional<QString> orderId{};
        std::optional<QString> profileId{};
    };

    ActivityWidget(QString subtitle, std::function<void()> onClose, Options options,
                   QWidget* parent = nullptr);

    // Opens the panel as a bottom sheet of `context`'s window; its close button closes it.
    static void open(QWidget* context, QString subtitle, Options options);

    [[nodiscard]] std::shared_ptr<ActivityListController> controller() const { return controller_; }

    // The registry tag of an endpoint's controller.
    [[nodiscard]] static QString tagFor(const std::optional<QString>& endpoint);
    // "History" for the salesman's visit history, else "Activity".
    [[nodiscard]] static QString titleFor(const std::optional<QString>& endpoint);
    [[nodiscard]] static std::shared_ptr<ActivityListController>
    makeController(std::optional<QString> endpoint);
    // The keys "action_modal", "jobsheet_id", "lead_id", "order_id", "profile_id",
    // "start_date", "end_date" in this order, each only when given, then "page". The activity
    // id is not sent.
    [[nodiscard]] static boost::json::object buildBody(const ActivityBodyArgs& args);
    // An answer of day groups; a salesman's visit history ("salesman_activities") is grouped
    // by the day of each visit, in order of first appearance.
    [[nodiscard]] static ActivityCardListEntity parseAnswer(const platform::json::JsonObject& json);
    // The strip of one day over its entries.
    [[nodiscard]] static QWidget* buildDateGroupCard(const ActivityCardListData& day,
                                                     QWidget* parent = nullptr);

private:
    ActivityWidget(std::shared_ptr<ActivityListController> controller, QString subtitle,
                   std::function<void()> onClose, Options options, QWidget* parent);

    std::shared_ptr<ActivityListController> controller_;
};

} // namespace corvane
