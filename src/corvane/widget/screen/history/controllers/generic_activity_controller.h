// The activity trail of one subject (a job sheet, lead, order, business profile or salesman
// access record), page by page: the functions given name the endpoint, build the body, read
// the answer and pick its rows. An activity panel points the controller at its subject with
// setActivityParamsAndFetch.
//
// A controller serves every panel of its endpoint in turn. Pointed at another subject it
// empties its rows at once and drops every answer still in flight, so a panel never shows (or
// later receives) the rows of the subject before; within one subject an answer of a request
// overtaken by a newer first page (a further page overtaken by a refresh) is dropped too.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/core/app_logger.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <boost/json/object.hpp>

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

namespace corvane {

// The subject of an activity panel and the page asked for; absent values are not sent.
struct ActivityParams {
    std::optional<QString> actionModal{};
    std::optional<QString> activityId{};
    std::optional<QString> jobsheetId{};
    std::optional<QString> leadId{};
    std::optional<QString> orderId{};
    std::optional<QString> profileId{};

    bool operator==(const ActivityParams&) const = default;
};

// The arguments of one request body.
struct ActivityBodyArgs {
    ActivityParams subject{};
    int page = 1;
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
};

template <typename E, typename T>
class GenericActivityController final : public platform::state::Controller {
public:
    using Endpoint = std::function<QString()>;
    // May throw (an answer that cannot be read): the page then fails.
    using AnswerReader = std::function<E(const platform::json::JsonObject&)>;
    using RowsReader = std::function<QList<T>(const E&)>;
    using BodyBuilder = std::function<boost::json::object(const ActivityBodyArgs&)>;

    GenericActivityController(Endpoint endpoint, AnswerReader readAnswer, RowsReader readRows,
                              BodyBuilder buildBody, QObject* parent = nullptr)
        : Controller(parent)
        , endpoint_(std::move(endpoint))
        , readAnswer_(std::move(readAnswer))
        , readRows_(std::move(readRows))
        , buildBody_(std::move(buildBody))
        , activities(this, {.logPrefix = QStringLiteral("Error fetching activity data: "),
                            .rows =
                                [this](const platform::json::JsonObject& json) {
                                    E answer = readAnswer_(json);
                                    QList<T> rows = readRows_(answer);
                                    lastAnswer.set(std::move(answer));
                                    return rows;
                                },
                            .hasMore = PageRules::rowsBrought()}) {}

    // The last answer read.
    platform::state::Rx<std::optional<E>> lastAnswer;

private:
    Endpoint endpoint_;
    AnswerReader readAnswer_;
    RowsReader readRows_;
    BodyBuilder buildBody_;

public:
    PagedList<T> activities;
    platform::state::RxList<T>& rows = activities.items;
    platform::state::Rx<bool>& isLoading = activities.loading;
    platform::state::Rx<bool>& isLoadingMore = activities.loadingMore;
    platform::state::Rx<int>& currentPage = activities.page;
    platform::state::Rx<bool>& hasMore = activities.hasMore;
    // The subject shown.
    ActivityParams subject;

    [[nodiscard]] QString endpoint() const { return endpoint_(); }

    // Points the controller at the subject and loads its first page with the spinner.
    // Another subject than the one shown empties the rows first.
    QCoro::Task<> setActivityParamsAndFetch(ActivityParams params) {
        if (!(subject == params)) {
            activities.clear();
            lastAnswer.set(std::nullopt);
        }
        subject = std::move(params);
        auto fetching = fetchActivityData(1, false, false);
        co_await std::move(fetching);
    }

    // One page. Nothing is sent while the subject names no record.
    QCoro::Task<> fetchActivityData(int page = 1, bool reset = false, bool silent = false) {
        if (!subject.activityId && !subject.jobsheetId && !subject.leadId && !subject.orderId &&
            !subject.profileId)
            co_return;
        const QPointer<GenericActivityController> self(this);
        auto fetching = activities.fetch(
            {.call = ApiCall::post(endpoint_(),
                                   buildBody_(ActivityBodyArgs{.subject = subject, .page = page})),
             .page = page,
             .firstPage = page == 1 || reset,
             .showLoading = !silent});
        const bool applied = co_await std::move(fetching);
        if (!self || !applied)
            co_return;
        AppLogger::d(QStringLiteral("Activity data fetched. Count: ") +
                     QString::number(rows.size()));
    }

    // Pull to refresh: page 1 again, without the spinner; its rows replace the list.
    QCoro::Task<> refreshAllData() {
        activities.restart();
        auto fetching = fetchActivityData(1, true, true);
        co_await std::move(fetching);
    }

    // The next page, unless one is loading or the last page brought no row.
    QCoro::Task<> loadMoreData() {
        if (!activities.canLoadMore())
            co_return;
        auto fetching = fetchActivityData(activities.nextPage(), false, true);
        co_await std::move(fetching);
    }
};

} // namespace corvane
