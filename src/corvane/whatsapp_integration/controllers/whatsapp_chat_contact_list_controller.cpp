/*
 * Loads the inbox's contacts page by page, keeps each page newest first and publishes rows, page
 * numbers, busy flags and an error text for a view to watch. Opening, a newly linked account,
 * refreshing and searching all load page 1 through fetchChatContacts; loadMore raises currentPage
 * first and then uses the same method. After the wait, takeAnswer alone decides what changes: it
 * drops overtaken answers, replaces or extends the rows, or sets the error. Page 1 loads and
 * further pages share one request generation, so a new search or refresh outdates a page still
 * under way.
 */
#include "corvane/whatsapp_integration/controllers/whatsapp_chat_contact_list_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/iso_date_time.h"
#include "corvane/core/stable_order.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/model_type_error.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

const QString kLogPrefix = QStringLiteral("Error fetching WhatsApp chat contacts: ");

// The first "total_page" present: at the top, in "data", in "data"."data". A number is
// truncated; another kind fails the load.
std::optional<int> totalPageOf(const JsonObject& answer) {
    // From the outermost level inwards; the pointers refer into the answer and own nothing. A null
    // "total_page" counts as absent, so the next level is tried.
    const JsonObject* levels[3] = {&answer, nullptr, nullptr};
    if (const Json* data = answer.if_contains("data"); data && data->is_object()) {
        levels[1] = &data->get_object();
        if (const Json* inner = levels[1]->if_contains("data"); inner && inner->is_object())
            levels[2] = &inner->get_object();
    }
    for (const JsonObject* level : levels) {
        if (!level)
            continue;
        const Json* value = level->if_contains("total_page");
        if (!value || value->is_null())
            continue;
        if (value->is_int64())
            return int(value->get_int64());
        if (value->is_uint64())
            return int(value->get_uint64());
        if (value->is_double())
            return int(std::trunc(value->get_double()));
        // takeAnswer catches this and shows its general error, with the contacts left as they
        // were.
        platform::json::ModelTypeError error("a number", "another kind");
        error.prependKey("total_page");
        throw error;
    }
    return std::nullopt;
}

qint64 instantOf(const QString& text, LocalEpochs& epochs) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (const std::optional<qint64> at = epochs.ofText(trimmed))
        return *at;
    // The forms the quick reader does not take, through Qt's own.
    const QString other = trimmed.toString();
    QDateTime at = QDateTime::fromString(other, Qt::ISODate);
    if (!at.isValid())
        at = QDateTime::fromString(other, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Unreadable text gives 0, the start of 1970, so such a row sorts below those with current
    // dates but above rows without any latest message.
    return at.isValid() ? epochs.of(at) : 0;
}

} // namespace

WhatsAppChatContactListController::WhatsAppChatContactListController(QObject* parent)
    : Controller(parent) {}

WhatsAppChatContactListController::~WhatsAppChatContactListController() {
    searchTimer_.cancel();
}

void WhatsAppChatContactListController::onInit() {
    // The account was just linked: the inbox shows page 1 again.
    connect(&WhatsAppGatewayEvents::instance(), &WhatsAppGatewayEvents::accountLinked, this,
            [this] { platform::async::fireAndForget(fetchChatContacts(), this); });
    platform::async::fireAndForget(fetchChatContacts(), this);
}

void WhatsAppChatContactListController::onClose() {
    searchTimer_.cancel();
    generation_.invalidate();
    // The events object is shared and can outlive this controller's use; without this, an account
    // linked after closing would start a load.
    disconnect(&WhatsAppGatewayEvents::instance(), nullptr, this, nullptr);
}

QList<WhatsAppContact> WhatsAppChatContactListController::newestFirst(WhatsAppChatContacts& page) {
    // Each time is read once (not at every comparison): a page of thousands sorts quickly.
    struct Keyed {
        // None when the contact has no latest message, which is different from the 0 of an
        // unreadable one.
        std::optional<qint64> at;
        qsizetype position;
    };
    const QList<WhatsAppContact>& given = page.contacts;
    std::vector<Keyed> keys;
    keys.reserve(std::size_t(given.size()));
    LocalEpochs epochs;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const std::optional<QString>& latest = given.at(i).latestMessage;
        keys.push_back(
            {latest ? std::optional<qint64>(instantOf(*latest, epochs)) : std::nullopt, i});
    }
    // Rows without a time come last, and two of them, or two equal times, count as equal, so a
    // stable sort keeps their given order. Times 50, none, 90 give 90, 50, none.
    const auto newer = [](const Keyed& a, const Keyed& b) {
        if (!a.at || !b.at)
            return a.at.has_value() && !b.at.has_value();
        return *a.at > *b.at;
    };
    // A page already in order (as the service usually sends it) is the sorted page itself.
    if (!std::is_sorted(keys.cbegin(), keys.cend(), newer)) {
        stableSortRuns(keys, newer);
        std::vector<qsizetype> from;
        // Holds, for each new place, the old position of its row: the times 50, none, 90 give 2,
        // 0, 1.
        from.reserve(keys.size());
        for (const Keyed& key : keys)
            from.push_back(key.position);
        permuteInPlace(page.contacts, from);
        // The keys run parallel to the contacts and must move with them. If the counts differ
        // there is no such pairing, and the keys stay untouched.
        if (page.keys.size() == page.contacts.size())
            permuteInPlace(page.keys, from);
    }
    return page.contacts;
}

QCoro::Task<> WhatsAppChatContactListController::fetchChatContacts(bool isLoadMore, bool silent) {
    if (isLoadMore)
        isLoadingMore.set(true);
    else {
        // Every load that is not a further page starts from page 1.
        currentPage.set(1);
        if (!silent)
            isLoading.set(true);
    }
    errorMessage.set(QString());
    // Kept for the whole load, because a reload may set currentPage back to 1 during the wait. For
    // a further page, loadMore has already raised the number.
    const int page = currentPage.get();
    boost::json::object body;
    body["page"] = QString::number(page).toStdString();
    body["search"] = searchText.get().toStdString();
    // A load of page 1 starts a new generation and outdates earlier requests; a further page stays
    // in the current one.
    auto sending = ControllerRequest::post(RequestScope(this, generation_, !isLoadMore), kEndpoint,
                                           std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    takeAnswer(result, isLoadMore, silent, page);
}

void WhatsAppChatContactListController::takeAnswer(const ApiResult& result, bool isLoadMore,
                                                   bool silent, int page) {
    const auto end = [this, isLoadMore, silent, page](bool failed) {
        if (isLoadMore) {
            // A failed page 3 puts the number back to 2, so the next loadMore asks for 3 again. If
            // currentPage has moved on meanwhile, it is left alone.
            if (failed && currentPage.get() == page)
                currentPage.set(page - 1);
            isLoadingMore.set(false);
        } else if (!silent) {
            isLoading.set(false);
        }
    };
    // The page number is not stepped back here: it now belongs to the newer load, which started
    // from page 1.
    if (result.overtaken()) {
        if (isLoadMore)
            isLoadingMore.set(false);
        else if (!silent)
            isLoading.set(false);
        return;
    }
    try {
        // A failed request, a bad HTTP status and an answer that is no object all join the parse
        // errors in the catch below, so they share one error text.
        if (!result.hasAnswer() || !result.isHttpOk() || !result.hasObject())
            throw platform::json::ModelTypeError("an object", "another kind");
        const JsonObject& answer = result.object();
        lastAnswer = WhatsAppChatContactListEntity::fromJson(answer);
        const WhatsAppChatContactListEntity& entity = *lastAnswer;
        // A missing "success" counts as 0. The rows shown stay in place; only the error text, the
        // busy flag and the page number react.
        if (entity.success.value_or(0) != 1 || !entity.data || !entity.data->data) {
            errorMessage.set(entity.message.value_or(QString()).isEmpty() ? kLoadFailed
                                                                          : *entity.message);
            end(true);
            return;
        }
        // Read before the rows are touched, since it may throw.
        const std::optional<int> total = totalPageOf(answer);
        // The answer's page itself, put newest first in place: the answer kept and the rows
        // share it.
        const QList<WhatsAppContact> sorted = newestFirst(*lastAnswer->data->data);
        // Without a usable total, a page with rows suggests one more: page 3 gives 4, so loadMore
        // may try it. An empty page 3 gives 3, which ends the paging.
        if (total && *total >= 1)
            totalPages.set(*total);
        else
            totalPages.set(sorted.isEmpty() ? page : page + 1);
        if (isLoadMore)
            contacts.addAll(sorted);
        else
            contacts.assignAll(sorted);
        end(false);
    } catch (const std::exception& error) {
        AppLogger::e(kLogPrefix +
                     (result.hasAnswer() ? QString::fromUtf8(error.what()) : result.failureLog()));
        errorMessage.set(kSomethingWrong);
        end(true);
    }
}

QCoro::Task<> WhatsAppChatContactListController::loadMore() {
    // The last test ends the paging: at page 4 of 4 nothing is requested. The first two keep a
    // second press from skipping a page.
    if (isLoadingMore.get() || isLoading.get() || currentPage.get() >= totalPages.get())
        co_return;
    currentPage.set(currentPage.get() + 1);
    QCoro::Task<> fetching = fetchChatContacts(true);
    co_await std::move(fetching);
}

void WhatsAppChatContactListController::updateSearch(const QString& text) {
    searchText.set(text);
    // Only the last text of a quick run of changes is searched. The load is silent, so isLoading
    // is not raised while typing.
    searchTimer_.cancel();
    searchTimer_ = platform::async::Clock::instance().callAfter(kSearchDebounceMs, this, [this] {
        platform::async::fireAndForget(fetchChatContacts(false, true), this);
    });
}

QCoro::Task<> WhatsAppChatContactListController::refreshContacts() {
    // Not silent, so isLoading is raised; awaiting the load lets the caller know when the refresh
    // has ended.
    QCoro::Task<> fetching = fetchChatContacts();
    co_await std::move(fetching);
}

} // namespace corvane
