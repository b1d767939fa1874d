#include "corvane/whatsapp_chat/controllers/whatsapp_chat_list_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/direct_whatsapp_web_send_helper.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"

#include <QPointer>
#include <QStringMatcher>
#include <QStringView>

#include <exception>

namespace corvane {

namespace {

QString failureText() {
    return ControllerRequest::errorText(std::current_exception());
}

// Whether the text, lowered, holds the lowered query. With both in ASCII the text is searched
// case blind in place (the matcher skips ahead by the query's length), which gives the same
// answer without a lowered copy of every field of every chat at each key.
bool holds(const QString& text, const QString& query, const QStringMatcher* asciiQuery) {
    if (asciiQuery != nullptr && QtPrivate::isAscii(QStringView(text)))
        return asciiQuery->indexIn(text) >= 0;
    return text.toLower().contains(query);
}

} // namespace

WhatsAppChatListController::WhatsAppChatListController(QObject* parent)
    : Controller(parent) {}

WhatsAppChatListController::~WhatsAppChatListController() {
    searchDebounce_.cancel();
    statusCheckTimer_.cancel();
}

void WhatsAppChatListController::onInit() {
    connect(&DirectWhatsappWebSendHelper::events(), &DirectWhatsappWebSendHelper::messageSent, this,
            [this] { platform::async::fireAndForget(fetchChats(true), this); });
    connect(&WhatsAppGatewayEvents::instance(), &WhatsAppGatewayEvents::accountLinked, this,
            [this] { platform::async::fireAndForget(fetchChats(true), this); });
    connect(&WhatsAppGatewayEvents::instance(), &WhatsAppGatewayEvents::accountLoggedOut, this,
            [this] {
                ++generation_;
                isConnected.set(false);
                chats.clear();
            });
    platform::async::fireAndForget(fetchChats(true), this);
    startStatusCheckTimer();
}

void WhatsAppChatListController::onClose() {
    searchDebounce_.cancel();
    statusCheckTimer_.cancel();
    ++generation_;
    disconnect(&DirectWhatsappWebSendHelper::events(), nullptr, this, nullptr);
    disconnect(&WhatsAppGatewayEvents::instance(), nullptr, this, nullptr);
}

void WhatsAppChatListController::startStatusCheckTimer() {
    statusCheckTimer_.cancel();
    statusCheckTimer_ = platform::async::Clock::instance().callEvery(kStatusCheckMs, this, [this] {
        // A tick while linked does nothing; a tick while a check runs is skipped.
        if (isConnected.get() || statusCheckRunning_)
            return;
        platform::async::fireAndForget(
            [](QPointer<WhatsAppChatListController> self) -> QCoro::Task<> {
                self->statusCheckRunning_ = true;
                QCoro::Task<bool> checking = self->checkWhatsAppConnected(true);
                const bool linked = co_await std::move(checking);
                if (!self || self->isClosed())
                    co_return;
                self->statusCheckRunning_ = false;
                if (linked)
                    platform::async::fireAndForget(self->fetchChats(true), self.data());
            }(this),
            this);
    });
}

QCoro::Task<bool> WhatsAppChatListController::checkWhatsAppConnected(bool force) {
    if (!force && isConnected.get())
        co_return true;
    const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
    if (!uid || !WhatsAppChatConstants::hasGateway()) {
        isConnected.set(false);
        co_return false;
    }
    const QPointer<WhatsAppChatListController> self(this);
    bool linked = false;
    try {
        QCoro::Task<ApiResponse> asking =
            ApiHelper::request(QStringLiteral("GET"), WhatsAppChatConstants::statusUrl(*uid),
                               ApiHelper::RequestOptions{.gateway = true});
        const ApiResponse response = co_await std::move(asking);
        linked = response.statusCode == 200 &&
                 chatListSaysConnected(200, decodeGatewayJson(response.bodyBytes));
    } catch (const std::exception&) {
        if (self)
            AppLogger::e(QStringLiteral("Error checking WhatsApp connection status: ") +
                         failureText());
        linked = false;
    }
    if (!self || isClosed())
        co_return false;
    isConnected.set(linked);
    co_return linked;
}

QCoro::Task<> WhatsAppChatListController::fetchChats(bool forceRefresh, bool loadMore) {
    const QPointer<WhatsAppChatListController> self(this);
    quint64 ticket = generation_;
    if (loadMore) {
        if (isLoadingMore.get() || !hasMore.get())
            co_return;
        isLoadingMore.set(true);
    } else {
        ticket = ++generation_;
        isLoading.set(true);
        if (forceRefresh) {
            currentPage.set(1);
            chats.clear();
            hasMore.set(true);
        }
    }
    const int page = currentPage.get();
    // A failed next page gives its page number back.
    const auto endPage = [this, loadMore, page](bool failed) {
        if (loadMore && failed && currentPage.get() == page)
            currentPage.set(page - 1);
        isLoading.set(false);
        isLoadingMore.set(false);
    };

    bool connected = false;
    if (loadMore) {
        connected = isConnected.get();
    } else {
        QCoro::Task<bool> checking = checkWhatsAppConnected(forceRefresh);
        connected = co_await std::move(checking);
        if (!self || isClosed())
            co_return;
        if (ticket != generation_)
            co_return; // a newer load owns the list and its flags
    }
    const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
    if (!connected || !uid) {
        errorMessage.set(kNotConnected);
        endPage(true);
        co_return;
    }

    bool failed = false;
    std::optional<WhatsAppChatListEntity> entity;
    int httpStatus = 0;
    try {
        QCoro::Task<ApiResponse> asking = ApiHelper::request(
            QStringLiteral("GET"), WhatsAppChatConstants::chatsUrl(*uid, page, searchQuery.get()),
            ApiHelper::RequestOptions{.gateway = true});
        const ApiResponse response = co_await std::move(asking);
        httpStatus = response.statusCode;
        if (httpStatus == 200)
            entity = WhatsAppChatListEntity::fromJson(*gatewayAnswerOf(response));
    } catch (const std::exception&) {
        failed = true;
        if (self)
            AppLogger::e(QStringLiteral("Error fetching WhatsApp chat list: ") + failureText());
    }
    if (!self || isClosed())
        co_return;
    if (ticket != generation_) {
        // Overtaken: a next page of an older list only lowers its own flag.
        if (loadMore)
            isLoadingMore.set(false);
        co_return;
    }
    if (failed || !entity) {
        errorMessage.set(kServiceDown);
        endPage(true);
        co_return;
    }
    if (loadMore)
        chats.addAll(entity->chats);
    else
        chats.assignAll(entity->chats);
    hasMore.set(entity->hasMore || page < entity->totalPages);
    errorMessage.set(QString());
    endPage(false);
}

QCoro::Task<> WhatsAppChatListController::loadMore() {
    if (!hasMore.get() || isLoading.get() || isLoadingMore.get())
        co_return;
    currentPage.set(currentPage.get() + 1);
    QCoro::Task<> fetching = fetchChats(false, true);
    co_await std::move(fetching);
}

QCoro::Task<> WhatsAppChatListController::refreshChats() {
    QCoro::Task<> fetching = fetchChats(true);
    co_await std::move(fetching);
}

void WhatsAppChatListController::onSearchChanged(const QString& text) {
    searchQuery.set(text);
    searchDebounce_.cancel();
    searchDebounce_ = platform::async::Clock::instance().callAfter(kSearchDebounceMs, this, [this] {
        currentPage.set(1);
        platform::async::fireAndForget(fetchChats(true), this);
    });
}

QList<WhatsAppChatData> WhatsAppChatListController::filteredChats() const {
    const QString query = searchQuery.get().trimmed().toLower();
    if (query.isEmpty())
        return chats.get();
    const QStringMatcher matcher(query, Qt::CaseInsensitive);
    const QStringMatcher* ascii = QtPrivate::isAscii(QStringView(query)) ? &matcher : nullptr;
    const auto has = [&query, ascii](const QString& text) { return holds(text, query, ascii); };
    QList<WhatsAppChatData> shown;
    for (const WhatsAppChatData& chat : chats.get()) {
        if (has(chat.name) || has(chat.phone) || (chat.rawPhone && has(*chat.rawPhone)) ||
            has(chat.displayTitle()) || has(chat.lastMessageSummary) ||
            (chat.lastMessage && has(chat.lastMessage->text)))
            shown.append(chat);
    }
    return shown;
}

void WhatsAppChatListController::openChat(const WhatsAppChatData& chat) {
    selectedChat.set(chat);
    // Every window width opens the conversation as a page of its own.
    platform::async::fireAndForget(
        AppNavigation::toNamed(QStringLiteral("/whatsappMessages"), QVariant::fromValue(chat)),
        this);
}

} // namespace corvane
