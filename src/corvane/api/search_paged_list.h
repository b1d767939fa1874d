// A paged list that the owner searches by a text, as the partner and branch lists page: a first
// page (page 1, or a reset) carries the search text when one is given; a further page and a
// refresh carry the search text kept in `searchText`, so every page shown matches the search
// in the box; pages follow while a page brings rows; an answer counts when its "status" is 1. The
// rows, the paging and the loading flags are the PagedList's (`list`), so a newer first page
// drops the answer of an older one.
//
//     SearchPagedList<PartnerListPartners> partners{this, {.endpoint =
//     QStringLiteral("partner_list"),
//                                                          .logPrefix = QStringLiteral("Error: "),
//                                                          .rows = readPartners}};
//     partners.updateSearch(text);     // page 1 with the text, not awaited
//     co_await partners.loadMore();     // the next page, unless one loads or none is left
#pragma once

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/api/paged_list.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QObject;

namespace corvane {

template <typename T>
class SearchPagedList final {
public:
    struct Options {
        QString endpoint{};
        // The log text of a failed page, before the failure.
        QString logPrefix{};
        // The rows of an accepted answer (may throw: the page then fails).
        typename PagedList<T>::RowsReader rows{};
        // The first page sends "page" too; otherwise it is the request without a page.
        bool numberFirstPage = true;
        // A load asked for while one of the same kind (first or further page) runs is
        // dropped at once; otherwise a newer first page overtakes an older one.
        bool oneLoadPerKind = false;
        // Runs after a page was applied, while the owner still exists.
        std::function<void()> onApplied{};
    };

    SearchPagedList(const QObject* owner, Options options)
        : list(owner,
               {.logPrefix = options.logPrefix,
                .rows = options.rows,
                .hasMore = PageRules::rowsBrought(),
                .accept =
                    [](const platform::json::JsonObject& answer) { return isStatusOne(answer); }})
        , owner_(owner)
        , options_(std::move(options)) {}
    SearchPagedList(const SearchPagedList&) = delete;
    SearchPagedList& operator=(const SearchPagedList&) = delete;

    PagedList<T> list;
    // The search text of the list's screen.
    platform::state::Rx<QString> searchText;

    // Loads one page: page 1 or a reset replaces the rows, a later page is appended. A failure
    // is logged and leaves the rows and the paging as they were. Never throws.
    QCoro::Task<> fetch(int page = 1, bool reset = false,
                        std::optional<QString> search = std::nullopt) {
        const bool firstPage = page == 1 || reset;
        if (options_.oneLoadPerKind && (firstPage ? list.loading : list.loadingMore).get())
            co_return;
        boost::json::object body;
        if (search && !search->isEmpty())
            body["search"] = search->toStdString();
        if (!firstPage || options_.numberFirstPage)
            body["page"] = page;
        auto fetching = list.fetch({.call = ApiCall::post(options_.endpoint, std::move(body)),
                                    .page = page,
                                    .firstPage = firstPage});
        const bool applied = co_await std::move(fetching);
        // An applied page means the owner was there to take it, in this same turn.
        if (applied && options_.onApplied)
            options_.onApplied();
    }
    // Page 1 again with the kept search text.
    QCoro::Task<> refresh() {
        list.restart();
        auto loading = fetch(1, true, searchText.get());
        co_await std::move(loading);
    }
    // Sets the search text and starts page 1 with it, without waiting for it.
    void updateSearch(const QString& text) {
        searchText.set(text);
        list.restart();
        ControllerRequest::startLogged(fetch(1, true, text), options_.logPrefix, owner_);
    }
    // The next page with the kept search text, unless one is loading or the last page was
    // empty.
    QCoro::Task<> loadMore() {
        if (!list.canLoadMore())
            co_return;
        auto loading = fetch(list.nextPage(), false, searchText.get());
        co_await std::move(loading);
    }

private:
    const QObject* owner_;
    Options options_;
};

} // namespace corvane
