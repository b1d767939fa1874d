// The chat inbox: the customers who wrote to the business, loaded page by page from
// "whatsapp_chat_contact_list", each page newest first, searched on the server 500 ms after the
// last key. It reloads page 1 when the business's WhatsApp account was linked.
//
// Only the newest load's answer lands (a search, a refresh, the reload after linking or a
// further page never overwrite a newer one); a load that is not a further page always asks for
// page 1; a failed further page gives its page number back; closing cancels a pending search.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"
#include "platform/async/request_generation.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class ApiResult;

class WhatsAppChatContactListController final : public platform::state::Controller {
    Q_OBJECT
public:
    static constexpr qint64 kSearchDebounceMs = 500;
    static inline const QString kEndpoint = QStringLiteral("whatsapp_chat_contact_list");
    static inline const QString kLoadFailed = QStringLiteral("Failed to load contacts.");
    static inline const QString kSomethingWrong =
        QStringLiteral("Something went wrong. Please try again.");

    explicit WhatsAppChatContactListController(QObject* parent = nullptr);
    ~WhatsAppChatContactListController() override;

    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<QString> errorMessage;
    // The last answer read; its page's contacts are kept in the order shown (newest first),
    // the same list as `contacts` holds, not a copy of it.
    std::optional<WhatsAppChatContactListEntity> lastAnswer;
    platform::state::RxList<WhatsAppContact> contacts;
    platform::state::Rx<QString> searchText;
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<int> totalPages{1};
    platform::state::Rx<bool> isLoadingMore{false};

    QCoro::Task<> fetchChatContacts(bool isLoadMore = false, bool silent = false);
    // A load's answer as the load of `page` takes it: read, its page put newest first and shown
    // (a further page appended), the page count taken; a refused or unreadable answer sets the
    // error text (a further page gives its page number back); then the load's flag falls.
    void takeAnswer(const ApiResult& result, bool isLoadMore, bool silent, int page);
    QCoro::Task<> loadMore();
    void updateSearch(const QString& text);
    QCoro::Task<> refreshContacts();

    // Puts the page's contacts, with their keys, newest `latestMessage` first in place (stable;
    // none after some; an unreadable time counts as 1970) and gives its list (shared with the
    // page, not copied). A page already in order is left as it is.
    static QList<WhatsAppContact> newestFirst(WhatsAppChatContacts& page);

protected:
    void onInit() override;
    void onClose() override;

private:
    platform::async::Timer searchTimer_;
    platform::async::RequestGeneration generation_;
};

} // namespace corvane
