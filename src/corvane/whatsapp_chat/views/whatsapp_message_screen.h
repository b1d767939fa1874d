// One conversation of the linked WhatsApp account ("/whatsappMessages", opened from the chat
// list with the chat as its argument): a header with the contact (36 px picture or initial,
// title, phone or "WhatsApp Contact") and "Refresh messages"; the message area (a spinner while
// the first page loads, the service error with "Retry", "no messages", or the bubbles with the
// newest one lowest, next to the input bar); and the input bar (1 to 4 lines; Enter sends,
// Shift+Enter starts a new line; the send button shows a spinner while a send runs).
//
// The list opens at its bottom; an older page arrives above the rows shown without moving the
// message in view; after a send the list goes to its bottom. An older page is asked for when
// the list is scrolled within 200 of its top.
#pragma once

#include "corvane/whatsapp_chat/controllers/whatsapp_message_controller.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_empty_state.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_bubble.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>

#include <optional>
#include <vector>

class QLabel;

namespace corvane {

class ScrollToLoadSpinner;

class WhatsAppMessageScreen final : public platform::ui::ControllerPage<WhatsAppMessageController> {
    Q_OBJECT

public:
    static constexpr int kOlderPageDistance = 200;
    static constexpr int kMaxInputLines = 4;

    explicit WhatsAppMessageScreen(std::optional<WhatsAppChatData> chat = std::nullopt,
                                   bool isEmbedded = false, QWidget* parent = nullptr);
    ~WhatsAppMessageScreen() override;

    // What the message area shows: "loading", "serviceError", "noMessages" or "list".
    [[nodiscard]] QString shownCase() const { return shown_; }
    // The header avatar's initial: the title's first character in upper case, "?" without one.
    [[nodiscard]] static QString headerInitial(const QString& title);

    // For tests.
    [[nodiscard]] QListView* listView() const { return list_; }
    [[nodiscard]] WhatsAppMessageListModel* rows() const { return rows_; }
    [[nodiscard]] WhatsAppMessageBubble* bubble() const { return bubble_; }
    [[nodiscard]] QPlainTextEdit* input() const { return input_; }
    [[nodiscard]] QToolButton* sendButton() const { return send_; }
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }
    [[nodiscard]] WhatsAppChatEmptyState* emptyState() const { return panel_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* subtitleLabel() const { return subtitle_; }
    [[nodiscard]] QLabel* avatarLabel() const { return avatar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    void presentHeader();
    void presentSending();
    void showPanel(const QString& key);
    void maybeLoadOlder();
    void scrollToBottom();
    void fitInput();
    void openAt(const QPoint& pos);

    QPointer<QLabel> avatar_;
    QPointer<QLabel> title_;
    QPointer<QLabel> subtitle_;
    QPointer<QToolButton> refresh_;
    QPointer<QStackedWidget> body_;
    QPointer<QWidget> spinnerPage_;
    QPointer<QWidget> panelSlot_;
    QPointer<WhatsAppChatEmptyState> panel_;
    QString panelKey_;
    QPointer<QListView> list_;
    WhatsAppMessageListModel* rows_ = nullptr;
    WhatsAppMessageBubble* bubble_ = nullptr;
    QPointer<QPlainTextEdit> input_;
    QPointer<QToolButton> send_;
    QPointer<ScrollToLoadSpinner> sendSpinner_;
    QString shown_;
    bool presenting_ = false;
    bool syncingInput_ = false;
    bool stickToBottom_ = true;
    // The distance from the bottom kept while older rows arrive above.
    std::optional<int> keepFromBottom_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
