// One row of the "Message Logs" list: the number (or "Unknown Number"), the direction chip
// (arrow in for incoming messages) and the status chip, the template with its category, the
// date and the time, and the actions "Preview Message" and, with a number, "WhatsApp" and
// "Call". No busy veil: the actions start nothing that the card would wait for.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"

#include <QFrame>

#include <functional>

class QToolButton;

namespace corvane {

class WhatsAppMessageLogCard final : public QFrame {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> preview;
        std::function<void()> whatsApp;
        std::function<void()> call;
    };

    WhatsAppMessageLogCard(const WhatsAppMessageLogItem& row, Actions actions,
                           QWidget* parent = nullptr);

    [[nodiscard]] QToolButton* previewButton() const { return preview_; }
    // Null without a number.
    [[nodiscard]] QToolButton* whatsAppButton() const { return whatsApp_; }
    [[nodiscard]] QToolButton* callButton() const { return call_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

private:
    QToolButton* preview_ = nullptr;
    QToolButton* whatsApp_ = nullptr;
    QToolButton* call_ = nullptr;
};

} // namespace corvane
