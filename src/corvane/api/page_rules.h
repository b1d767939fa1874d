// The has-more rules of paged lists (PagedList): whether pages follow the one just read. Each
// list names its rule where it is made; a rule may throw (a page total of the wrong kind), which
// fails the page after its rows were stored.
//
//     PageRules::belowTotal({"total_page"}, platform::json::rules::numberAsInteger, 1)
#pragma once

#include "platform/json/json.h"

#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace corvane {

// (answer, the page asked, the rows it brought) -> more pages follow.
using PageHasMore =
    std::function<bool(const platform::json::JsonObject& answer, int page, qsizetype rows)>;

class PageRules final {
public:
    PageRules() = delete;

    // Reads a page total (a model reading rule, which may throw for a value of the wrong kind).
    using TotalRule = std::optional<qint64> (*)(const platform::json::Json& value);

    // More while the page is below the total: the first of `keys` that is present and not null,
    // read with `rule`; `missing` when none is (or the rule gives nothing).
    [[nodiscard]] static PageHasMore belowTotal(std::initializer_list<std::string_view> keys,
                                                TotalRule rule, qint64 missing);
    // The rule of the business homes and the nearby businesses: the first of "total_page",
    // "total_pages", "totalPages" present and not null gives the total (1 when none) and must
    // be an integer; more while the page is below it; a single page that brought 10 rows or
    // more may have more.
    [[nodiscard]] static PageHasMore totalOrTenRows();
    // More while a page brings rows.
    [[nodiscard]] static PageHasMore rowsBrought();
};

} // namespace corvane
