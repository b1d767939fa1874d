// The paging of an accounting report over PagedList: the rows of all pages loaded, the page, the
// more-pages flag and the two loading flags, with the rules every paged report shares.
// - A first-page load takes a new request generation: asked for while another runs, it
//   supersedes it (the older answer, first or further page, is dropped) and the loading flag
//   ends with the newest load.
// - The same first page (the same request for the same filters) asked for again while it is on
//   its way joins it: one request, and both callers get its outcome. A screen that loads on
//   opening and the menu's reload of the screen it opens ask for it at once.
// - loadMore asks for the next page only while more pages may exist and no load of either kind
//   runs, so scrolling starts at most one further page at a time.
// - A failed further page keeps the rows and stops paging until the next first page.
// - A failed first page stops paging; it clears the rows (and, through clearTotals, the
//   report's totals) when it was asked for filters other than those of the rows shown, or
//   whenever the report clears on every failed first page.
//
// The report reads its totals in its rows reader, which runs only for an answer that is applied.
#pragma once

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/api_result.h"
#include "corvane/api/paged_list.h"
#include "platform/async/shared_operation.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <boost/json/serialize.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace corvane::account_report {

template <typename T>
class ReportPagedLoad final {
public:
    using List = PagedList<T>;

    struct Options {
        // Logged before the text of a request that got no readable answer.
        QString failureLogPrefix{};
        // The rows of an accepted answer; also the place to read the answer's totals.
        typename List::RowsReader rows{};
        PageHasMore hasMore{};
        // Whether an HTTP 200 answer counts; empty: its "status" is 1.
        typename List::Acceptance accept{};
        // An answer that was not applied while still the newest (a refusal, another HTTP
        // status, a failed request), for the report's own log line.
        std::function<void(const ApiResult& result, bool firstPage)> notApplied{};
        // Empties the report's totals with its rows.
        std::function<void()> clearTotals{};
        // A failed first page clears the rows even for the filters already shown.
        bool clearOnEveryFailedFirstPage = true;
    };

    ReportPagedLoad(const QObject* owner, Options options)
        : list(owner, listOptions(options))
        , owner_(owner)
        , options_(std::move(options)) {}
    ReportPagedLoad(const ReportPagedLoad&) = delete;
    ReportPagedLoad& operator=(const ReportPagedLoad&) = delete;

    List list;

    // Loads page 1 for the filters `key` (ReportFilters::key); `showLoading` false for a silent
    // reload. True when its answer was applied.
    QCoro::Task<bool> loadFirst(ApiCall call, QString key, bool showLoading = true) {
        QByteArray signature = signatureOf(call, key);
        std::shared_ptr<FirstFlight> flight = firstFlight_;
        // An upload is never joined: its files are not part of the signature.
        if (!firstPending_ || !flight || !flight->load.isRunning() ||
            flight->signature != signature || call.encoding == ApiCall::Encoding::Multipart) {
            flight = std::make_shared<FirstFlight>();
            flight->signature = std::move(signature);
            firstFlight_ = flight;
            auto started = flight->load.run(
                [this, call = std::move(call), key = std::move(key), showLoading]() mutable {
                    return fetchFirst(std::move(call), std::move(key), showLoading);
                });
            co_return co_await std::move(started);
        }
        auto joined = flight->load.run({});
        co_return co_await std::move(joined);
    }

    // Whether loadMore would ask for a page now: more pages may exist and no first page (even a
    // silent one) or further page is under way.
    [[nodiscard]] bool canLoadMore() const {
        return !firstPending_ && list.hasMore.get() && !list.loading.get() &&
               !list.loadingMore.get();
    }

    // Loads the next page with the call `makeCall` builds for its number; nothing (false) unless
    // canLoadMore.
    QCoro::Task<bool> loadMore(std::function<ApiCall(int page)> makeCall) {
        if (!canLoadMore() || !makeCall)
            co_return false;
        typename List::Page page;
        page.page = list.nextPage();
        page.call = makeCall(page.page);
        page.firstPage = false;
        page.whenNotAppliedResult = [this](const ApiResult& result) {
            if (options_.notApplied)
                options_.notApplied(result, false);
            list.hasMore.set(false);
        };
        auto fetching = list.fetch(std::move(page));
        co_return co_await std::move(fetching);
    }

    // What a rows reader hands on of an answer's rows: a first page's as they are, a further
    // page's only those whose id is not listed yet (rows without an id count as one id). Only a
    // further page can be under way with its flag up: a first page lowers it.
    [[nodiscard]] QList<T> unlisted(QList<T> rows) const {
        if (!list.loadingMore.get())
            return rows;
        QSet<std::optional<qint64>> listed;
        for (const T& row : list.items.get())
            listed.insert(row.id);
        QList<T> fresh;
        for (T& row : rows) {
            if (listed.contains(row.id))
                continue;
            listed.insert(row.id);
            fresh.append(std::move(row));
        }
        return fresh;
    }

    // The filters of the rows shown (empty before the first answer).
    [[nodiscard]] const QString& shownKey() const { return shownKey_; }

private:
    // A first page on its way, told apart from another by its request and filters.
    struct FirstFlight {
        QByteArray signature;
        platform::async::SharedOperation<bool> load;
    };

    static QByteArray signatureOf(const ApiCall& call, const QString& key) {
        QByteArray out = call.method.toUtf8() + ' ' + call.endpoint.toUtf8() + ' ' +
                         QByteArray::number(int(call.encoding)) + ' ' + key.toUtf8() + ' ';
        out += QByteArray::fromStdString(boost::json::serialize(call.body));
        QStringList kept(call.keepEmpty.cbegin(), call.keepEmpty.cend());
        kept.sort();
        out += ' ' + kept.join(QLatin1Char(' ')).toUtf8();
        return out;
    }

    QCoro::Task<bool> fetchFirst(ApiCall call, QString key, bool showLoading) {
        const QPointer<const QObject> owner(owner_);
        const quint64 ticket = ++firstTickets_;
        firstPending_ = true;
        list.restart();
        typename List::Page page;
        page.call = std::move(call);
        page.page = 1;
        page.firstPage = true;
        page.showLoading = showLoading;
        page.key = key;
        page.whenNotAppliedResult = [this, key](const ApiResult& result) {
            if (options_.notApplied)
                options_.notApplied(result, true);
            list.hasMore.set(false);
            if (options_.clearOnEveryFailedFirstPage || key != shownKey_) {
                list.items.clear();
                if (options_.clearTotals)
                    options_.clearTotals();
                shownKey_ = key;
            }
        };
        auto fetching = list.fetch(std::move(page));
        const bool applied = co_await std::move(fetching);
        if (!owner)
            co_return false;
        if (ticket == firstTickets_)
            firstPending_ = false;
        if (applied)
            shownKey_ = key;
        co_return applied;
    }

    static typename List::Options listOptions(const Options& options) {
        typename List::Options out;
        out.logPrefix = options.failureLogPrefix;
        out.rows = options.rows;
        out.hasMore = options.hasMore;
        out.accept = options.accept ? options.accept : [](const platform::json::JsonObject& a) {
            return isStatusOne(a);
        };
        return out;
    }

    const QObject* owner_;
    Options options_;
    QString shownKey_;
    // A first page (silent ones too) is under way; the newest one clears it.
    bool firstPending_ = false;
    quint64 firstTickets_ = 0;
    std::shared_ptr<FirstFlight> firstFlight_;
};

} // namespace corvane::account_report
