// Where a text field keeps its TextEditingController: the caller's, which the field never
// deletes, or without one a controller of the field's own. Adopting another controller drops
// the listener on the old one and deletes the old one only when it was the field's own; a
// borrowed controller outlives the field, so the listener on it is dropped with the slot.
//
//     controller_.adopt(given, this, &MyField::handleText);  // given may be null
//     controller_->text();
#pragma once

#include "corvane/widget/text_editing_controller.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace corvane {

class TextControllerSlot final {
public:
    TextControllerSlot() = default;
    TextControllerSlot(const TextControllerSlot&) = delete;
    TextControllerSlot& operator=(const TextControllerSlot&) = delete;
    ~TextControllerSlot() {
        if (controller_ && !owned_)
            QObject::disconnect(connection_);
    }

    // Takes `controller`, or a new one owned by `field` when it is null, and calls
    // `field->*onText` whenever its text changes.
    template <typename Field, typename Slot>
    TextEditingController* adopt(TextEditingController* controller, Field* field, Slot onText) {
        if (controller_) {
            QObject::disconnect(connection_);
            if (owned_)
                controller_->deleteLater();
        }
        owned_ = controller == nullptr;
        controller_ = controller ? controller : new TextEditingController(field);
        connection_ =
            QObject::connect(controller_, &TextEditingController::textChanged, field, onText);
        return controller_;
    }

    // Whether adopting `controller` would change nothing: it is the one held, or it is none
    // and the field already uses its own.
    [[nodiscard]] bool holds(TextEditingController* controller) const {
        return controller == controller_.data() || (!controller && owned_);
    }

    // Stops following the text now (the slot stops by itself when it goes).
    void stopListening() { QObject::disconnect(connection_); }

    [[nodiscard]] bool owned() const { return owned_; }
    [[nodiscard]] TextEditingController* data() const { return controller_.data(); }
    operator TextEditingController*() const { return controller_.data(); }
    TextEditingController* operator->() const { return controller_.data(); }

private:
    QPointer<TextEditingController> controller_;
    bool owned_ = false;
    QMetaObject::Connection connection_;
};

} // namespace corvane
