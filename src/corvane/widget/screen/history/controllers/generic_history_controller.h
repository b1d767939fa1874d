// The repair history of one subject (a vehicle or a customer), page by page: the functions
// given name the endpoint, build the body, read the answer and pick its rows. A history panel
// points the controller at its subject with setHistoryIdAndFetch.
//
// A controller serves every panel of its type and tag in turn. Pointed at another subject it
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

template <typename E, typename T>
class GenericHistoryController final : public platform::state::Controller {
public:
    using Endpoint = std::function<QString()>;
    // May throw (an answer that cannot be read): the page then fails.
    using AnswerReader = std::function<E(const platform::json::JsonObject&)>;
    using RowsReader = std::function<QList<T>(const E&)>;
    using BodyBuilder = std::function<boost::json::object(const QString& historyId, int page)>;

    GenericHistoryController(Endpoint endpoint, AnswerReader readAnswer, RowsReader readRows,
                             BodyBuilder buildBody, QObject* parent = nullptr)
        : Controller(parent)
        , endpoint_(std::move(endpoint))
        , readAnswer_(std::move(readAnswer))
        , readRows_(std::move(readRows))
        , buildBody_(std::move(buildBody))
        , history(this, {.logPrefix = QStringLiteral("Error fetching history data: "),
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
    // The rows, page and flags.
    PagedList<T> history;
    platform::state::RxList<T>& rows = history.items;
    platform::state::Rx<bool>& isLoading = history.loading;
    platform::state::Rx<bool>& isLoadingMore = history.loadingMore;
    platform::state::Rx<int>& currentPage = history.page;
    platform::state::Rx<bool>& hasMore = history.hasMore;
    // The vehicle or customer shown; nothing loads while it is unset.
    std::optional<QString> historyId;

    // Points the controller at `id` and loads its first page with the spinner. Another
    // subject than the one shown empties the rows first.
    QCoro::Task<> setHistoryIdAndFetch(QString id) {
        if (historyId != id) {
            history.clear();
            lastAnswer.set(std::nullopt);
        }
        historyId = id;
        auto fetching = fetchHistoryData(1, false, false);
        co_await std::move(fetching);
    }

    QCoro::Task<> fetchHistoryData(int page = 1, bool reset = false, bool silent = false) {
        if (!historyId)
            co_return;
        const QPointer<GenericHistoryController> self(this);
        const bool firstPage = page == 1 || reset;
        auto fetching =
            history.fetch({.call = ApiCall::post(endpoint_(), buildBody_(*historyId, page)),
                           .page = page,
                           .firstPage = firstPage,
                           .showLoading = !silent});
        const bool applied = co_await std::move(fetching);
        if (!self || !applied)
            co_return;
        AppLogger::d(QStringLiteral("History data fetched. Count: ") +
                     QString::number(rows.size()));
    }

    // Pull to refresh: page 1 again, without the spinner; its rows replace the list.
    QCoro::Task<> refreshAllData() {
        history.restart();
        auto fetching = fetchHistoryData(1, true, true);
        co_await std::move(fetching);
    }

    // The next page, unless one is loading or the last page brought no row.
    QCoro::Task<> loadMoreData() {
        if (!history.canLoadMore())
            co_return;
        auto fetching = fetchHistoryData(history.nextPage(), false, true);
        co_await std::move(fetching);
    }
};

} // namespace corvane
