#include "corvane/whatsapp_chat/controllers/whatsapp_message_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/api/header_map.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/direct_whatsapp_web_send_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/whatsapp_chat/controllers/whatsapp_chat_list_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"

#include <QDateTime>
#include <QPointer>

#include <exception>

namespace corvane {

namespace {

using platform::json::Json;

QString failureText() {
    return ControllerRequest::errorText(std::current_exception());
}

QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    return digits;
}

// A number of more than 12 digits is a linked-device id.
QString asLinkedDevice(const QString& text) {
    const QString digits = digitsOf(text);
    return digits.size() > 12 ? digits + QStringLiteral("@lid") : text;
}

// The text of an answer's key when present and not empty.
QString answerText(const std::optional<Json>& answer, std::string_view key) {
    if (!answer || !answer->is_object())
        return {};
    const Json* value = answer->get_object().if_contains(key);
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

} // namespace

WhatsAppMessageController::WhatsAppMessageController(QObject* parent)
    : Controller(parent)
    , messageController(std::make_unique<TextEditingController>()) {}

WhatsAppMessageController::~WhatsAppMessageController() {
    refetch_.cancel();
}

void WhatsAppMessageController::onInit() {
    connect(&DirectWhatsappWebSendHelper::events(), &DirectWhatsappWebSendHelper::messageSent, this,
            [this] { platform::async::fireAndForget(fetchMessages(true), this); });
}

void WhatsAppMessageController::onClose() {
    refetch_.cancel();
    ++generation_;
    ++chatEpoch_;
    disconnect(&DirectWhatsappWebSendHelper::events(), nullptr, this, nullptr);
}

void WhatsAppMessageController::setChat(const WhatsAppChatData& chat) {
    ++chatEpoch_;
    // The refetch after a send belongs to the chat it was sent in.
    refetch_.cancel();
    chatId.set(chat.id);
    chatName.set(chat.displayTitle());
    chatPhone.set(chat.phone);
    chatRawPhone.set(chat.rawPhone.value_or(QString()));
    chatProfilePicUrl.set(chat.profilePicUrl.value_or(QString()));
    platform::async::fireAndForget(fetchMessages(true), this);
}

QCoro::Task<> WhatsAppMessageController::fetchMessages(bool forceRefresh, bool loadMore) {
    const QString chat = chatId.get();
    if (chat.isEmpty())
        co_return;
    const QPointer<WhatsAppMessageController> self(this);
    quint64 ticket = generation_;
    const quint64 epoch = chatEpoch_;
    if (loadMore) {
        if (isLoadingMore.get() || !hasMore.get())
            co_return;
        isLoadingMore.set(true);
    } else {
        ticket = ++generation_;
        isLoading.set(true);
        if (forceRefresh) {
            currentPage.set(1);
            messages.clear();
            hasMore.set(true);
        }
    }
    const int page = currentPage.get();
    const auto current = [&] {
        return self && !isClosed() && ticket == generation_ && epoch == chatEpoch_;
    };
    // A failed older page gives its page number back, so the next attempt asks for it again.
    const auto endPage = [this, loadMore, page](bool failed) {
        if (loadMore && failed && currentPage.get() == page)
            currentPage.set(page - 1);
        isLoading.set(false);
        isLoadingMore.set(false);
    };

    const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
    if (!uid || !WhatsAppChatConstants::hasGateway()) {
        errorMessage.set(kLoadError);
        endPage(true);
        co_return;
    }
    std::optional<WhatsAppMessageListEntity> entity;
    int httpStatus = 0;
    bool failed = false;
    try {
        QCoro::Task<ApiResponse> asking = ApiHelper::request(
            QStringLiteral("GET"), WhatsAppChatConstants::messagesUrl(*uid, chat, page),
            ApiHelper::RequestOptions{.gateway = true});
        const ApiResponse response = co_await std::move(asking);
        httpStatus = response.statusCode;
        if (httpStatus == 200)
            entity = WhatsAppMessageListEntity::fromJson(*gatewayAnswerOf(response));
    } catch (const std::exception&) {
        failed = true;
        if (self)
            AppLogger::e(QStringLiteral("Error fetching WhatsApp messages: ") + failureText());
    }
    if (!current()) {
        // Overtaken (a newer load, another chat): an older page lowers only its own flag.
        if (self && loadMore && epoch == chatEpoch_)
            isLoadingMore.set(false);
        co_return;
    }
    if (failed) {
        errorMessage.set(kLoadError);
        endPage(true);
        co_return;
    }
    if (!entity) {
        errorMessage.set(kLoadFailed);
        endPage(true);
        co_return;
    }
    takePage(*entity, page, loadMore);
}

void WhatsAppMessageController::takePage(const WhatsAppMessageListEntity& entity, int page,
                                         bool loadMore) {
    if (loadMore)
        messages.addAll(entity.messages);
    else
        messages.assignAll(entity.messages);
    hasMore.set(entity.hasMore || page < entity.totalPages);
    errorMessage.set(QString());
    isLoading.set(false);
    isLoadingMore.set(false);
}

QCoro::Task<> WhatsAppMessageController::loadOlderMessages() {
    if (!hasMore.get() || isLoadingMore.get() || isLoading.get())
        co_return;
    currentPage.set(currentPage.get() + 1);
    QCoro::Task<> fetching = fetchMessages(false, true);
    co_await std::move(fetching);
}

QCoro::Task<> WhatsAppMessageController::refreshMessages() {
    QCoro::Task<> fetching = fetchMessages(true);
    co_await std::move(fetching);
}

QString WhatsAppMessageController::recipientFor(const QString& chatId, const QString& rawPhone) {
    if (chatId.contains(QLatin1String("@lid")))
        return chatId;
    const QString group = QLatin1Char('@') + WhatsAppChatConstants::groupChatDomain();
    if (!WhatsAppChatConstants::groupChatDomain().isEmpty() && chatId.contains(group))
        return QString(chatId).remove(group).trimmed();
    const QString raw = rawPhone.trimmed();
    if (!raw.isEmpty())
        return raw.contains(QLatin1Char('@')) ? raw : asLinkedDevice(raw);
    QString bare = chatId;
    if (!WhatsAppChatConstants::userChatDomain().isEmpty())
        bare.remove(QLatin1Char('@') + WhatsAppChatConstants::userChatDomain());
    return asLinkedDevice(bare.trimmed());
}

QCoro::Task<> WhatsAppMessageController::sendMessage() {
    const QString text = messageController->text().trimmed();
    if (text.isEmpty() || isSending.get())
        co_return;
    const QString chat = chatId.get();
    const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
    if (chat.isEmpty() || !uid || !WhatsAppChatConstants::hasGateway()) {
        ModernToast::showError(QStringLiteral("Failed to send message"));
        co_return;
    }
    isSending.set(true);
    const QPointer<WhatsAppMessageController> self(this);
    const quint64 epoch = chatEpoch_;
    try {
        boost::json::object body;
        body["userId"] = platform::json::toJsonString(*uid);
        body["to"] = platform::json::toJsonString(recipientFor(chat, chatRawPhone.get()));
        body["message"] = platform::json::toJsonString(text);
        QCoro::Task<ApiResponse> sending = ApiHelper::request(
            QStringLiteral("POST"), WhatsAppChatConstants::sendUrl(),
            ApiHelper::RequestOptions{.body = body,
                                      .headers = HeaderMap{{QStringLiteral("Content-Type"),
                                                            QStringLiteral("application/json")}},
                                      .gateway = true});
        const ApiResponse response = co_await std::move(sending);
        if (!self || isClosed())
            co_return;
        std::optional<Json> answer;
        try {
            answer = decodeGatewayJson(response.bodyBytes);
        } catch (const std::exception&) {
            answer.reset();
        }
        const bool okStatus = response.statusCode == 200 || response.statusCode == 201;
        if (okStatus && answer && gatewaySendAccepted(response.statusCode, *answer)) {
            // The input is cleared only when it still holds this chat's text.
            if (epoch == chatEpoch_)
                messageController->clear();
            if (epoch == chatEpoch_)
                appendLocalMessageAfterSend(text);
            ModernToast::showSuccess(QStringLiteral("Message sent"));
            if (auto chats =
                    platform::state::Registry::instance().tryFind<WhatsAppChatListController>())
                platform::async::fireAndForget(chats->fetchChats(true), chats.get());
            if (epoch == chatEpoch_) {
                refetch_.cancel();
                refetch_ = platform::async::Clock::instance().callAfter(
                    kRefetchAfterSendMs, this, [this, epoch] {
                        // Only while the chat sent to is still the open one.
                        if (epoch == chatEpoch_ && !chatId.get().isEmpty())
                            platform::async::fireAndForget(fetchMessages(true), this);
                    });
            }
        } else if (okStatus) {
            const QString message = answerText(answer, "message");
            ModernToast::showError(message.isEmpty() ? QStringLiteral("Failed to send message")
                                                     : message);
        } else {
            QString message = answerText(answer, "details");
            if (message.isEmpty())
                message = answerText(answer, "error");
            ModernToast::showError(message.isEmpty() ? QStringLiteral("Failed to send message")
                                                     : message);
        }
    } catch (const std::exception&) {
        const QString error = failureText();
        if (self) {
            AppLogger::e(QStringLiteral("Error sending WhatsApp message: ") + error);
            ModernToast::showError(QStringLiteral("Error sending message: ") + error);
        }
    }
    if (self)
        isSending.set(false);
}

void WhatsAppMessageController::appendLocalMessageAfterSend(const QString& text) {
    messages.insert(0, WhatsAppMessageData::localRecord(
                           text, platform::async::Clock::instance().now().toMSecsSinceEpoch()));
    emit scrollToBottomRequested();
}

} // namespace corvane
