// "WhatsApp Connect" ("/whatsappWebConnect"): linking the business's WhatsApp account to the
// WhatsApp Web gateway. While the status loads, a spinner; a first load that failed, the error
// view with "Try Again"; a linked account, its chats; otherwise the instructions beside the QR
// card (scan the code the gateway shows) or the pairing card (a code for a phone number).
#pragma once

#include "corvane/whatsapp_connect/controllers/whatsapp_web_connect_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace corvane {

class WhatsappWebConnectScreen final
    : public platform::ui::ControllerPage<WhatsappWebConnectController> {
    Q_OBJECT
public:
    explicit WhatsappWebConnectScreen(QWidget* parent = nullptr);
    ~WhatsappWebConnectScreen() override;

    // The QR text's image: the first "data:image/...;base64," prefix removed, the rest strict
    // Base64 of an image; none when any step fails.
    [[nodiscard]] static std::optional<QImage> decodeQrImage(const QString& qrText);
    // The code as shown: one blank after its first half (n / 2 characters, rounded down) when
    // it has two characters or more.
    [[nodiscard]] static QString spacedPairingCode(const QString& code);

    // What a linked account's page shows: the account's chats, whose screen is made by the
    // route table (it sits beside this folder and uses this screen's controller). Without it a
    // labelled page says that the account is linked.
    static void setLinkedPageBuilder(std::function<QWidget*()> builder);

private:
    // Which page or card is shown; a part is built again only when its key changes.
    [[nodiscard]] QString pageKey() const;
    [[nodiscard]] QString rightCardKey() const;
    void showPage();
    void showRightCard();
    void updatePairingParts();

    QWidget* buildFormPage();
    QWidget* _buildInstructionsCard();
    QWidget* _buildRightCard();
    QWidget* _buildStatusCard();
    QWidget* _buildQrReadyState(const QString& qrText);
    QWidget* _buildPairingCard();
    QWidget* _buildInstructionStep(int number, const QString& text);
    QWidget* _buildErrorState();
    QWidget* buildLinkedPage();

    QVBoxLayout* pageSlot_ = nullptr;
    QPointer<QWidget> page_;
    QString shownPage_;
    QPointer<QVBoxLayout> rightSlot_;
    QPointer<QWidget> rightCard_;
    QString shownRightCard_;
    QPointer<QVBoxLayout> instructionsSlot_;
    QPointer<QWidget> instructions_;

    // The pairing card's parts that follow the controller without a rebuild.
    QPointer<QLineEdit> phoneField_;
    QPointer<QLabel> pairingErrorLabel_;
    QPointer<QPushButton> getCodeButton_;
    QPointer<QWidget> getCodeSpinner_;
    QPointer<QWidget> codeBox_;
    QPointer<QLabel> codeLabel_;

    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
