// One conversation of the chat inbox ("/whatsappChatDetail"): the dark green title bar (back,
// avatar, the contact's name or "Chat", search; in search mode a back arrow that ends it, the
// field "Search messages..." and a clear button while it holds text), the messages oldest at
// the top and newest at the bottom next to the composer (a spinner while a load runs, "No
// messages found." without a visible message), and the composer: the chosen file's chip, the
// attach button, "Type a message" (Enter sends, Shift+Enter starts a new line) and the send
// button, a spinner while a send runs.
#pragma once

#include "corvane/whatsapp_chat/controllers/whatsapp_chat_detail_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QVariant>

#include <qcoro/qcorotask.h>

#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;

namespace corvane {

class WhatsAppChatDetailBubble;
class WhatsAppChatDetailRows;

class WhatsAppChatDetailScreen final
    : public platform::ui::ControllerPage<WhatsAppChatDetailController> {
    Q_OBJECT

public:
    static inline const QString kNoMessages = QStringLiteral("No messages found.");

    // `arguments`: the route's map ("contact_uid", "contact_name").
    explicit WhatsAppChatDetailScreen(const QVariant& arguments = {}, QWidget* parent = nullptr);
    ~WhatsAppChatDetailScreen() override;

    // What the body shows: "loading", "empty" or "list".
    [[nodiscard]] QString shownCase() const { return shown_; }
    // Opens the file picker and takes the chosen file.
    QCoro::Task<> pickFile();

    // For tests.
    [[nodiscard]] QListView* listView() const { return list_; }
    [[nodiscard]] WhatsAppChatDetailRows* rows() const { return rows_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLineEdit* searchEdit() const { return searchEdit_; }
    [[nodiscard]] QToolButton* searchButton() const { return searchButton_; }
    [[nodiscard]] QToolButton* clearSearchButton() const { return clearSearch_; }
    [[nodiscard]] QToolButton* endSearchButton() const { return endSearch_; }
    [[nodiscard]] QPlainTextEdit* input() const { return input_; }
    [[nodiscard]] QToolButton* attachButton() const { return attach_; }
    [[nodiscard]] QToolButton* sendButton() const { return send_; }
    [[nodiscard]] QWidget* fileChip() const { return chip_; }
    [[nodiscard]] QLabel* fileChipName() const { return chipName_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The body: the spinner, "No messages found." or the rows at the newest message.
    void present();
    // The send button or its spinner, and the chosen file's chip.
    void presentComposer();
    void presentTitle();
    void scrollToNewest();

    QLabel* title_ = nullptr;
    QWidget* titleRow_ = nullptr;
    QWidget* searchRow_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* searchButton_ = nullptr;
    QToolButton* clearSearch_ = nullptr;
    QToolButton* endSearch_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* spinner_ = nullptr;
    QLabel* empty_ = nullptr;
    QListView* list_ = nullptr;
    WhatsAppChatDetailRows* rows_ = nullptr;
    WhatsAppChatDetailBubble* bubble_ = nullptr;
    QWidget* chip_ = nullptr;
    QLabel* chipName_ = nullptr;
    QToolButton* attach_ = nullptr;
    QPlainTextEdit* input_ = nullptr;
    QToolButton* send_ = nullptr;
    QWidget* sendSpinner_ = nullptr;
    QString shown_;
    bool writingInput_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
