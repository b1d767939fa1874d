// The chats of the linked WhatsApp account: loads, pages, searches and opens them, and tests
// every 4 s whether the account is linked while it is not. Reloads when a message went out
// through the gateway, when the account was linked, and empties when it was unlinked.
#pragma once

#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class WhatsAppChatListController final : public platform::state::Controller {
    Q_OBJECT
public:
    static constexpr qint64 kStatusCheckMs = 4000;
    static constexpr qint64 kSearchDebounceMs = 400;
    static inline const QString kNotConnected = QStringLiteral("WhatsApp is not connected.");
    static inline const QString kServiceDown =
        QStringLiteral("WhatsApp service is not running. Contact support.");

    explicit WhatsAppChatListController(QObject* parent = nullptr);
    ~WhatsAppChatListController() override;

    platform::state::RxList<WhatsAppChatData> chats;
    platform::state::Rx<bool> isLoading{true};
    platform::state::Rx<bool> isLoadingMore{false};
    platform::state::Rx<bool> hasMore{true};
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<QString> searchQuery;
    platform::state::Rx<std::optional<WhatsAppChatData>> selectedChat;
    platform::state::Rx<bool> isConnected{false};
    platform::state::Rx<QString> errorMessage;

    // Whether the account is linked; without `force`, a known link is taken as it is.
    QCoro::Task<bool> checkWhatsAppConnected(bool force);
    QCoro::Task<> fetchChats(bool forceRefresh = false, bool loadMore = false);
    QCoro::Task<> loadMore();
    QCoro::Task<> refreshChats();
    // The search text at once; the gateway is asked 400 ms after the last change.
    void onSearchChanged(const QString& text);
    // The chats that hold the search text in a name, number, title or preview.
    [[nodiscard]] QList<WhatsAppChatData> filteredChats() const;
    // Opens the chat's conversation ("/whatsappMessages" with the chat).
    void openChat(const WhatsAppChatData& chat);

protected:
    void onInit() override;
    void onClose() override;

private:
    void startStatusCheckTimer();

    platform::async::Timer searchDebounce_;
    platform::async::Timer statusCheckTimer_;
    bool statusCheckRunning_ = false;
    // Every first-page load takes the next number; only the newest one's answer is taken, and a
    // next page belongs to the load it started in.
    quint64 generation_ = 0;
};

} // namespace corvane
