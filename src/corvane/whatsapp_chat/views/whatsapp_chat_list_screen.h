// The chats of the business's linked WhatsApp account ("/whatsappChats", and the connect
// screen's page once the account is linked): a search band, then the first case that holds:
// the loading skeleton, "not connected" with the way to the connect screen, the service error
// with "Retry", "no chats", or the chats painted by WhatsAppChatTile, the next page asked for
// near the end. The app bar refreshes (also F5) and its menu refreshes or disconnects.
#pragma once

#include "corvane/whatsapp_chat/controllers/whatsapp_chat_list_controller.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_empty_state.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "corvane/widget/custom_search_field.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace corvane {

class WhatsAppChatListScreen final
    : public platform::ui::ControllerPage<WhatsAppChatListController> {
    Q_OBJECT

public:
    static constexpr int kNextPageDistance = 200;

    explicit WhatsAppChatListScreen(std::optional<QString> title = std::nullopt,
                                    QWidget* parent = nullptr);
    ~WhatsAppChatListScreen() override;

    // What the body shows: "loading", "notConnected", "serviceError", "noChats" or "list".
    [[nodiscard]] QString shownCase() const;

    // For tests.
    [[nodiscard]] QListView* listView() const { return list_; }
    [[nodiscard]] WhatsAppChatListModel* rows() const { return rows_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] WhatsAppChatEmptyState* emptyState() const { return panel_; }
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }
    [[nodiscard]] QToolButton* menuButton() const { return menu_; }

    // The menu's "Disconnect WhatsApp": asks, then unlinks the account and reloads.
    void _showDisconnectDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    void showPanel(const QString& key);
    void maybeLoadMore();
    void openRow(const QModelIndex& index);
    QCoro::Task<> goToConnect();
    QCoro::Task<> disconnect();

    QPointer<QStackedWidget> body_;
    QPointer<QWidget> skeleton_;
    QPointer<QWidget> panelSlot_;
    QPointer<WhatsAppChatEmptyState> panel_;
    QString panelKey_;
    QPointer<QListView> list_;
    WhatsAppChatListModel* rows_ = nullptr;
    QPointer<CustomSearchField> search_;
    QPointer<QToolButton> refresh_;
    QPointer<QToolButton> menu_;
    QString shown_;
    bool presenting_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
