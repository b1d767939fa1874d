#include "corvane/utils/helper/keyboard_dismiss_helper.h"

#include "corvane/utils/overlay_focus_helper.h"

#include <QWidget>

namespace corvane {

void KeyboardDismissHelper::dismiss(QWidget* context) {
    if (context != nullptr) {
        QWidget* window = context->window();
        // The window's most recently focused widget; the window itself when it holds the focus.
        QWidget* focused = window->focusWidget();
        if (focused != nullptr && focused != window)
            focused->clearFocus();
    }
    OverlayFocusHelper::hideKeyboardOnly();
}

} // namespace corvane
