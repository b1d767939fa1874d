// The panel that stands in for the gateway's chat list or a conversation when there is nothing
// to show or something went wrong, and the still skeleton shown while the chats load.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace corvane {

enum class WhatsAppEmptyType { noChats, noMessages, notConnected, serviceError, selectChat };

// "WhatsAppEmptyType." followed by the value's name.
[[nodiscard]] QString toString(WhatsAppEmptyType type);

class WhatsAppChatEmptyState final : public QWidget {
    Q_OBJECT

public:
    // `message` is read by serviceError only. Without `onAction` no button is drawn.
    explicit WhatsAppChatEmptyState(WhatsAppEmptyType type,
                                    std::optional<QString> message = std::nullopt,
                                    std::function<void()> onAction = {}, QWidget* parent = nullptr);

    [[nodiscard]] WhatsAppEmptyType type() const { return type_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString text() const;
    // Null when the panel has no button.
    [[nodiscard]] QPushButton* actionButton() const { return action_; }

    // The fixed texts of a kind (the text of serviceError without a message).
    [[nodiscard]] static QString titleOf(WhatsAppEmptyType type);
    [[nodiscard]] static QString textOf(WhatsAppEmptyType type);
    // The button's label; empty for the kinds without an action.
    [[nodiscard]] static QString actionLabelOf(WhatsAppEmptyType type);

private:
    WhatsAppEmptyType type_;
    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* action_ = nullptr;
};

// Eight placeholder rows shaped as chat tiles: a grey circle, two grey bars and a short bar
// where the time sits. It does not scroll.
class WhatsAppChatLoading final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRows = 8;

    explicit WhatsAppChatLoading(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
