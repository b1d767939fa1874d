#include "corvane/widget/screen/history/activity_widget.h"

#include "corvane/api/controller_request.h"
#include "corvane/models/salesmen/salesmen_garage_activities_entity.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/activity/activity_card.h"
#include "corvane/widget/screen/history/history_widget.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

void putText(boost::json::object& body, std::string_view key, const std::optional<QString>& value) {
    if (value)
        body[key] = value->toStdString();
}

// A salesman's visits as day groups: the day is the visit date up to its first blank.
ActivityCardListEntity salesmanDays(const platform::json::JsonObject& json) {
    try {
        const SalesmenGarageActivitiesEntity visits =
            SalesmenGarageActivitiesEntity::fromJson(json);
        QList<ActivityCardListData> days;
        for (const SalesmenGarageActivitiesSalesmanActivities& visit :
             visits.salesmanActivities.value_or(
                 QList<SalesmenGarageActivitiesSalesmanActivities>{})) {
            const QString visited = visit.visitedDate.value_or(QString());
            const QString label = visited.isEmpty() ? QStringLiteral("Unknown Date")
                                                    : visited.section(QLatin1Char(' '), 0, 0);
            ActivityCardListDataActivities row;
            row.id = visit.id;
            row.loginType = QStringLiteral("Salesman");
            row.action = visit.callstatus;
            if (visit.remark && !visit.remark->is_null())
                row.description = platform::json::anyAsText(*visit.remark);
            row.userInfo = ActivityCardListDataActivitiesUserInfo{.username = visit.salesManName};
            row.createdDate = visit.visitedDate;
            auto day = std::find_if(days.begin(), days.end(), [&label](const auto& group) {
                return group.dateLabel == label;
            });
            if (day == days.end()) {
                days.append(ActivityCardListData{
                    .dateLabel = label, .activities = QList<ActivityCardListDataActivities>{}});
                day = days.end() - 1;
            }
            day->activities->append(std::move(row));
        }
        return ActivityCardListEntity{.status = 1,
                                      .message = QStringLiteral("Success"),
                                      .totalPage = visits.totalPage,
                                      .currentPage = 1,
                                      .data = std::move(days)};
    } catch (...) {
        AppLogger::e(QStringLiteral("Error parsing salesman activity keys: "),
                     ControllerRequest::errorText(std::current_exception()));
    }
    return ActivityCardListEntity{.data = QList<ActivityCardListData>{}};
}

} // namespace

QString ActivityWidget::tagFor(const std::optional<QString>& endpoint) {
    return endpoint ? *endpoint : QString(kDefaultTag);
}

QString ActivityWidget::titleFor(const std::optional<QString>& endpoint) {
    return endpoint == QString(kSalesmanHistory) ? QStringLiteral("History")
                                                 : QStringLiteral("Activity");
}

boost::json::object ActivityWidget::buildBody(const ActivityBodyArgs& args) {
    boost::json::object body;
    putText(body, "action_modal", args.subject.actionModal);
    putText(body, "jobsheet_id", args.subject.jobsheetId);
    putText(body, "lead_id", args.subject.leadId);
    putText(body, "order_id", args.subject.orderId);
    putText(body, "profile_id", args.subject.profileId);
    putText(body, "start_date", args.startDate);
    putText(body, "end_date", args.endDate);
    body["page"] = args.page;
    return body;
}

ActivityCardListEntity ActivityWidget::parseAnswer(const platform::json::JsonObject& json) {
    if (json.contains("salesman_activities"))
        return salesmanDays(json);
    return ActivityCardListEntity::fromJson(json);
}

std::shared_ptr<ActivityListController>
ActivityWidget::makeController(std::optional<QString> endpoint) {
    const QString name = endpoint.value_or(QString(kDefaultEndpoint));
    return std::make_shared<ActivityListController>(
        [name] { return name; }, &ActivityWidget::parseAnswer,
        [](const ActivityCardListEntity& answer) {
            return answer.data.value_or(QList<ActivityCardListData>{});
        },
        &ActivityWidget::buildBody);
}

QWidget* ActivityWidget::buildDateGroupCard(const ActivityCardListData& day, QWidget* parent) {
    auto* group = new QWidget(parent);
    group->setObjectName(QStringLiteral("dayGroup"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strip =
        new QLabel(day.dateLabel.value_or(QStringLiteral("Unknown Date")).toUpper(), group);
    strip->setObjectName(QStringLiteral("dayStrip"));
    strip->setStyleSheet(themed(QStringLiteral("background: @slate100; color: %1; font-size: 12px; "
                                               "font-weight: 600; padding: 8px 16px;"))
                             .arg(AppColors::grey600.name()));
    column->addWidget(strip);
    column->addSpacing(12);
    const QList<ActivityCardListDataActivities> entries =
        day.activities.value_or(QList<ActivityCardListDataActivities>{});
    GenericActivityCard::Getters<ActivityCardListDataActivities> getters;
    getters.getAction = [](const ActivityCardListDataActivities& a) { return a.action; };
    getters.getUserName = [](const ActivityCardListDataActivities& a) {
        return a.userInfo ? a.userInfo->username : std::nullopt;
    };
    getters.getDescription = [](const ActivityCardListDataActivities& a) { return a.description; };
    getters.getTime = [](const ActivityCardListDataActivities& a) { return a.createdDate; };
    getters.getTag = [](const ActivityCardListDataActivities& a) { return a.loginType; };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        column->addWidget(GenericActivityCard::create(entries.at(i), getters, i == 0,
                                                      i == entries.size() - 1, group));
    }
    return group;
}

void ActivityWidget::open(QWidget* context, QString subtitle, Options options) {
    auto opening = AppDialogHelper::showModalBottomSheet(
        context,
        [subtitle, options] {
            return new ActivityWidget(subtitle, HistoryWidget::closeTop, options);
        },
        SheetStyle{.backgroundColor = QColor(Qt::transparent),
                   .topCornerRadius = 24,
                   .isScrollControlled = true});
    platform::async::fireAndForget(std::move(opening));
}

ActivityWidget::ActivityWidget(QString subtitle, std::function<void()> onClose, Options options,
                               QWidget* parent)
    : ActivityWidget(platform::state::Registry::instance().put<ActivityListController>(
                         [endpoint = options.endpoint] { return makeController(endpoint); },
                         tagFor(options.endpoint)),
                     std::move(subtitle), std::move(onClose), options, parent) {}

ActivityWidget::ActivityWidget(std::shared_ptr<ActivityListController> controller, QString subtitle,
                               std::function<void()> onClose, Options options, QWidget* parent)
    : GenericActivityWidget(
          titleFor(options.endpoint), std::move(subtitle), std::move(onClose),
          rowsOf<ActivityListController, ActivityCardListData>(
              controller, [](const ActivityCardListData& day, int,
                             QWidget* rowParent) { return buildDateGroupCard(day, rowParent); }),
          parent)
    , controller_(std::move(controller)) {
    platform::async::fireAndForget(
        controller_->setActivityParamsAndFetch(ActivityParams{.actionModal = options.actionModal,
                                                              .activityId = options.activityId,
                                                              .jobsheetId = options.jobsheetId,
                                                              .leadId = options.leadId,
                                                              .orderId = options.orderId,
                                                              .profileId = options.profileId}),
        this);
}

} // namespace corvane
