/*
 * Fetches the job sheets with a payment due page by page and keeps them in one PagedList, whose
 * rows, loading flags and page number the controller exposes as references. The helpers at the top
 * tell that list how to turn an answer into rows and which answers to accept. A caller starts with
 * fetchDuePaymentList; loadMoreDuePaymentList works out the next page from the stored number and
 * goes through the same fetch.
 */
#include "corvane/widget/controllers/due_payment_lists.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/api/status_reading.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/normalize_job_card_vehicle_info.h"
#include "corvane/widget/controllers/list_requests.h"
#include "platform/json/rules.h"

namespace corvane {

using listrequests::requestKey;
using listrequests::text;
using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
namespace rules = platform::json::rules;

namespace {

QList<GarageShopCustomerEmployeeReminderJobCardListData> duePaymentRows(const JsonObject& answer) {
    // The normalizer edits its argument in place, so it gets a copy of the const answer, and it
    // must run before the entity is parsed from that copy.
    JsonObject normalized = answer;
    normalizeJobCardVehicleInfo(normalized);
    return GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(normalized)
        .data.value_or(QList<GarageShopCustomerEmployeeReminderJobCardListData>());
}

// A page the service refused (status 0, "0" or false) shows the refusal, not an empty list; an
// answer without a status is read for its rows.
bool notRefused(const JsonObject& answer) {
    return readStatus(answer, {}) != StatusReading::Refused;
}

} // namespace

DuePaymentLists::DuePaymentLists(QObject* parent)
    : platform::state::Controller(parent)
    , duePayments(this, {.logPrefix = QStringLiteral("Error fetching Due Payment List: "),
                         .rows = duePaymentRows,
                         .hasMore = PageRules::belowTotal({"total_page"}, rules::parsedInteger, 1),
                         .accept = notRefused}) {}

DuePaymentLists::~DuePaymentLists() = default;

void DuePaymentLists::clear() {
    duePayments.clear();
}

QCoro::Task<bool> DuePaymentLists::fetchDuePaymentList(int page, QString search, bool reset) {
    const bool firstPage = page == 1 || reset;
    const QString key = requestKey({search});
    if (firstPage) {
        // A repeat of a first page already loading for the same search is turned away with false;
        // a reset goes through regardless.
        if (!reset && duePayments.isLoadingFirstPage(key))
            co_return false;
    } else if (isDuePaymentLoadingMore.get()) {
        co_return false;
    }
    JsonObject body;
    if (!search.isEmpty())
        body["search"] = text(search);
    body["page"] = page;
    auto fetching = duePayments.fetch(
        {.call =
             ApiCall::post(QStringLiteral("garage_shop_jobcard_due_payment_list"), std::move(body)),
         .page = page,
         .firstPage = firstPage,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<bool> DuePaymentLists::loadMoreDuePaymentList(QString search) {
    if (isDuePaymentLoadingMore.get() || !hasMoreDuePayments.get())
        co_return false;
    // Only the page number comes from the list, so the caller must pass the search its rows were
    // loaded with: with page 2 stored, this asks for page 3 of `search`.
    auto pending = fetchDuePaymentList(duePaymentPage.get() + 1, search, false);
    const bool loaded = co_await std::move(pending);
    co_return loaded;
}

} // namespace corvane
