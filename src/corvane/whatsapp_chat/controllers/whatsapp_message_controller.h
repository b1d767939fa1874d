// One conversation of the linked WhatsApp account, read and written through the gateway: the
// messages of one chat page by page (20 a page, older pages on demand) and a text reply.
//
// Order: `messages` holds the newest message first (index 0), as the gateway pages them; a
// just-sent message goes to the front, an older page to the back. The screen draws index 0
// lowest, next to the input bar.
//
// Every first-page load takes a new generation and every chat switch a new chat epoch: an
// answer is taken only while both are still current, so a slow answer for one chat never lands
// in another one, and an older page belongs to the load it was asked in.
#pragma once

#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"
#include "corvane/whatsapp_chat/models/whatsapp_message_list_entity.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvane {

class TextEditingController;

class WhatsAppMessageController final : public platform::state::Controller {
    Q_OBJECT
public:
    static constexpr qint64 kRefetchAfterSendMs = 1500;
    static inline const QString kLoadFailed = QStringLiteral("Failed to load messages.");
    static inline const QString kLoadError =
        QStringLiteral("An error occurred while loading messages.");

    explicit WhatsAppMessageController(QObject* parent = nullptr);
    ~WhatsAppMessageController() override;

    platform::state::RxList<WhatsAppMessageData> messages;
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isLoadingMore{false};
    platform::state::Rx<bool> hasMore{true};
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<QString> chatId;
    platform::state::Rx<QString> chatName;
    platform::state::Rx<QString> chatPhone;
    platform::state::Rx<QString> chatRawPhone;
    platform::state::Rx<QString> chatProfilePicUrl;
    // The input bar's text; a draft stays when another chat is opened.
    std::unique_ptr<TextEditingController> messageController;
    platform::state::Rx<bool> isSending{false};
    platform::state::Rx<QString> errorMessage;

    // Takes over a chat and starts a fresh load (the previous chat's answers are dropped).
    void setChat(const WhatsAppChatData& chat);
    QCoro::Task<> fetchMessages(bool forceRefresh = false, bool loadMore = false);
    // The answer of `page` read: a first page replaces the messages, an older one goes behind
    // them; whether more pages exist, and the loads ended.
    void takePage(const WhatsAppMessageListEntity& entity, int page, bool loadMore);
    QCoro::Task<> loadOlderMessages();
    QCoro::Task<> refreshMessages();
    // Sends the input's trimmed text to the open chat; never throws.
    QCoro::Task<> sendMessage();
    // Puts the record of a message just sent at the front.
    void appendLocalMessageAfterSend(const QString& text);

    // Who a send goes to: a linked-device or group id as the gateway knows it, the raw phone,
    // else the chat id without its domain; a number of more than 12 digits is a linked-device
    // id ("@lid").
    [[nodiscard]] static QString recipientFor(const QString& chatId, const QString& rawPhone);

signals:
    // A message was just sent: the list scrolls to its newest message.
    void scrollToBottomRequested();

protected:
    void onInit() override;
    void onClose() override;

private:
    platform::async::Timer refetch_;
    quint64 generation_ = 0;
    quint64 chatEpoch_ = 0;
};

} // namespace corvane
