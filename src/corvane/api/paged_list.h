// A list that the server hands out page by page: its rows, the page shown, whether more pages
// exist, and a loading flag for the first page and one for a further page. A first page
// (page 1, or a reset) replaces the rows and starts a new request generation, so the answer of
// any older request is dropped; a further page appends and belongs to the generation it
// started in. A page that fails (no answer, an unreadable answer or total, a refusal) leaves
// the rows it had not yet replaced and never moves the page or has-more. A first page that
// fails is recorded with its reason (firstPageFailed, failure), so a view shows the failure, not
// an empty list.
//
//     PagedList<LeadListLeads> leads{this, {.logPrefix = QStringLiteral("Error: "),
//                                           .rows = readLeads,
//                                           .hasMore = PageRules::rowsBrought()}};
//     auto fetching = leads.fetch({.call = ApiCall::post(QStringLiteral("lead_list"), body),
//                                  .page = page,
//                                  .firstPage = reset});
//     const bool applied = co_await std::move(fetching);
//
// After a create whose outcome is unknown (UnconfirmedCreates), a list that last loaded a first
// page of an endpoint showing such records asks for that page again, quietly, so that a record
// the service stored shows.
//
// A first page asked for while a further page loads wins: the further page's answer is
// dropped and its flag lowered at once. The owner (the controller holding the list) is asked
// after every answer; once it is gone the list is not touched.
#pragma once

#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/api/status_reading.h"
#include "corvane/api/unconfirmed_creates.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/request_generation.h"
#include "platform/json/json.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QObject;

namespace corvane {

template <typename T>
class PagedList final {
public:
    // The rows of an accepted answer. May throw (a model that cannot be read).
    using RowsReader = std::function<QList<T>(const platform::json::JsonObject& answer)>;
    // Whether pages follow the one just read (PageRules). May throw (a page total of the
    // wrong kind): the page then fails after its rows were stored.
    using HasMoreRule = PageHasMore;
    // Whether an HTTP 200 answer counts; an empty test takes every one.
    using Acceptance = std::function<bool(const platform::json::JsonObject& answer)>;

    struct Options {
        // The log text of a failed page, before the failure.
        QString logPrefix{};
        RowsReader rows{};
        HasMoreRule hasMore{};
        Acceptance accept{};
    };

    // One page to fetch.
    struct Page {
        // The request, with the page number in its body as the endpoint wants it.
        ApiCall call{};
        int page = 1;
        // Replaces the rows (page 1, or a reset); otherwise the rows are appended.
        bool firstPage = true;
        // A first page raises `loading` (a silent refresh of rows on show does not).
        bool showLoading = true;
        // The arguments of a first page, for isLoadingFirstPage.
        QString key{};
        // Reads this page's rows instead of the list's reader.
        RowsReader rows{};
        // Runs when this page's answer, still the newest, was not applied (a failure, a
        // refusal, another HTTP status).
        std::function<void()> whenNotApplied{};
        // The same, with the result (its HTTP status, its failure), for a caller that logs it.
        std::function<void(const ApiResult& result)> whenNotAppliedResult{};
        // Moves hasFetched (a fetch of suggestions into the list leaves it alone).
        bool marksFetched = true;
    };

    PagedList(const QObject* owner, Options options)
        : owner_(owner)
        , options_(std::move(options))
        , afterUnconfirmedCreate_(UnconfirmedCreates::listen(
              [this](const QStringList& lists) { reloadIfShowing(lists); })) {}
    PagedList(const PagedList&) = delete;
    PagedList& operator=(const PagedList&) = delete;

    platform::state::RxList<T> items;
    // The page last applied.
    platform::state::Rx<int> page{1};
    platform::state::Rx<bool> hasMore{true};
    // A first page is under way (the newest one clears it).
    platform::state::Rx<bool> loading{false};
    // A further page is under way (the newest one clears it; a first page lowers it).
    platform::state::Rx<bool> loadingMore{false};
    // False while a first page is under way, true once a request ended with none under way.
    platform::state::Rx<bool> hasFetched{false};
    // The newest first page was not applied (no answer, an unreadable answer, a refusal, another
    // HTTP status); lowered when a first page starts. `failure` says why (listFailureReason),
    // set before the flag rises.
    platform::state::Rx<bool> firstPageFailed{false};
    platform::state::Rx<QString> failure;

    // Fetches one page; true when its answer was applied. False: failed, refused, answered
    // with another HTTP status, overtaken by a newer first page, or the owner is gone.
    QCoro::Task<bool> fetch(Page request) {
        const QPointer<const QObject> owner(owner_);
        const bool firstPage = request.firstPage;
        const int pageNumber = request.page;
        platform::async::RequestGeneration::Ticket moreTicket = 0;
        fetching_ = true;
        if (firstPage) {
            if (request.marksFetched) {
                lastFirstPage_ = request;
                lastFirstPage_->showLoading = false;
            }
            firstKey_ = request.key;
            // A further page in flight no longer counts.
            moreGeneration_.invalidate();
            loadingMore.set(false);
            if (request.marksFetched) {
                hasFetched.set(false);
                firstPageFailed.set(false);
            }
            if (request.showLoading)
                loading.set(true);
        } else {
            moreTicket = moreGeneration_.next();
            loadingMore.set(true);
        }
        auto sending =
            ControllerRequest::send({owner_, generation_, firstPage}, std::move(request.call));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone() || !owner)
            co_return false;
        const RowsReader& rows = request.rows ? request.rows : options_.rows;
        std::optional<QString> notApplied;
        if (!result.overtaken())
            notApplied = apply(result, rows, firstPage, pageNumber);
        const bool applied = !result.overtaken() && !notApplied;
        if (firstPage && notApplied && request.marksFetched) {
            failure.set(*notApplied);
            firstPageFailed.set(true);
        }
        if (!result.overtaken()) {
            fetching_ = false;
            if (!applied && request.whenNotApplied)
                request.whenNotApplied();
            if (!applied && request.whenNotAppliedResult)
                request.whenNotAppliedResult(result);
        }
        if (firstPage) {
            if (!result.overtaken()) {
                loading.set(false);
                firstKey_.clear();
            }
        } else if (moreGeneration_.isCurrent(moreTicket)) {
            loadingMore.set(false);
        }
        if (request.marksFetched && !loading.get())
            hasFetched.set(true);
        co_return applied;
    }

    // Empties the list and drops every answer in flight; the flags and the paging go back to
    // their start.
    void clear() {
        lastFirstPage_.reset();
        fetching_ = false;
        generation_.invalidate();
        moreGeneration_.invalidate();
        firstKey_.clear();
        items.clear();
        page.set(1);
        hasMore.set(true);
        loading.set(false);
        loadingMore.set(false);
        hasFetched.set(false);
        firstPageFailed.set(false);
        failure.set(QString());
    }
    // Drops every answer in flight; rows and flags stay.
    void invalidate() {
        fetching_ = false;
        generation_.invalidate();
        moreGeneration_.invalidate();
        firstKey_.clear();
    }
    // The paging of a new search or filter: page 1, more pages expected.
    void restart() {
        page.set(1);
        hasMore.set(true);
    }

    // A request of the newest generation is under way (silent ones too).
    [[nodiscard]] bool isFetching() const { return fetching_; }
    // A first page with these arguments is under way.
    [[nodiscard]] bool isLoadingFirstPage(const QString& key) const {
        return loading.get() && firstKey_ == key;
    }
    // loadMore may ask for the next page: none is under way and more exist.
    [[nodiscard]] bool canLoadMore() const { return !loadingMore.get() && hasMore.get(); }
    [[nodiscard]] int nextPage() const { return page.get() + 1; }

private:
    // The last first page named among `lists` is asked for again (rows kept until it lands).
    void reloadIfShowing(const QStringList& lists) {
        if (!lastFirstPage_ || !lists.contains(lastFirstPage_->call.endpoint) || owner_ == nullptr)
            return;
        platform::async::fireAndForget(fetch(*lastFirstPage_), owner_);
    }

    // Stores the page; none when it was applied, else why not (for the user).
    std::optional<QString> apply(const ApiResult& result, const RowsReader& readRows,
                                 bool firstPage, int pageNumber) {
        if (result.failed()) {
            ControllerRequest::logFailure(result, options_.logPrefix);
            return listFailureReason(result);
        }
        if (!result.isHttpOk())
            return listFailureReason(result);
        try {
            const platform::json::JsonObject& answer = result.object();
            if (options_.accept && !options_.accept(answer))
                return listFailureReason(result);
            QList<T> rows = readRows(answer);
            const qsizetype count = rows.size();
            // Read before the rows are stored: a page count of the wrong kind fails the whole
            // page, so the retry of that page cannot add its rows a second time.
            const bool more = options_.hasMore(answer, pageNumber, count);
            if (firstPage)
                items.assignAll(std::move(rows));
            else
                items.addAll(std::move(rows));
            hasMore.set(more);
            page.set(pageNumber);
            return std::nullopt;
        } catch (...) {
            ControllerRequest::logCaught(options_.logPrefix);
        }
        return kUnreadableAnswer;
    }

    const QObject* owner_;
    Options options_;
    platform::async::RequestGeneration generation_;
    // The newest further page, which alone lowers loadingMore.
    platform::async::RequestGeneration moreGeneration_;
    QString firstKey_;
    bool fetching_ = false;
    // The newest first page asked for, to ask again after an unconfirmed create.
    std::optional<Page> lastFirstPage_;
    platform::state::Subscription afterUnconfirmedCreate_;
};

} // namespace corvane
