// The chat inbox ("/whatsappChat", and the WhatsApp dashboard's "Chats" tab without its app
// bar): the customers who wrote to the business, newest first, searched on the server and paged
// in as the list nears its end. The body shows the first case that holds: the spinner while the
// first load runs, the error with "Retry", the empty inbox, or the list under "Search chats...".
// A search without matches keeps the search field and shows "No contacts found." under it, so a
// search is never a dead end. A click (or Enter) on a row opens its conversation
// ("/whatsappChatDetail"); the refresh button and F5 load page 1 again.
//
// The inbox's controller stays registered when the screen closes (until logout), so the
// dashboard's tab and the route share one inbox.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_chat_contact_list_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QString>

#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace corvane {

class CustomSearchField;
class SmoothScrollWrapper;
class WhatsAppContactListModel;
struct WhatsAppContact;

class WhatsAppChatContactListScreen final
    : public platform::ui::ControllerPage<WhatsAppChatContactListController> {
    Q_OBJECT

public:
    static inline const QString kNoChats = QStringLiteral("No chats found");
    static inline const QString kNoMatches = QStringLiteral("No contacts found.");

    explicit WhatsAppChatContactListScreen(bool hideAppBar = false, QWidget* parent = nullptr);
    ~WhatsAppChatContactListScreen() override;

    // What the body shows: "loading", "error", "empty", "noMatches" or "list".
    [[nodiscard]] QString shownCase() const { return shown_; }

    // The route arguments of a contact's conversation: "contact_uid" (null without a uid) and
    // "contact_name" (the name, else the WhatsApp number, else "Unknown").
    [[nodiscard]] static QVariantMap conversationArguments(const WhatsAppContact& contact);

    // For tests.
    [[nodiscard]] QListView* listView() const { return list_; }
    [[nodiscard]] WhatsAppContactListModel* rows() const { return rows_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] QWidget* searchBand() const { return band_; }
    [[nodiscard]] QWidget* appBar() const { return appBar_; }
    [[nodiscard]] QLabel* messageLabel() const { return message_; }
    [[nodiscard]] QPushButton* retryButton() const { return retry_; }
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    void openRow(int row);

    QWidget* appBar_ = nullptr;
    QWidget* band_ = nullptr;
    CustomSearchField* search_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* spinner_ = nullptr;
    QWidget* panel_ = nullptr;
    QLabel* panelIcon_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* retry_ = nullptr;
    QListView* list_ = nullptr;
    QToolButton* refresh_ = nullptr;
    WhatsAppContactListModel* rows_ = nullptr;
    SmoothScrollWrapper* scroller_ = nullptr;
    QString shown_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
