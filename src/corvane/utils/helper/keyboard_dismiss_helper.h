// Takes the keyboard focus away from the field being edited and hides the input panel, as
// forms and sheets do on a tap outside their fields.
#pragma once

class QWidget;

namespace corvane {

class KeyboardDismissHelper final {
public:
    KeyboardDismissHelper() = delete;

    // When a child of `context`'s window holds that window's focus, the child loses it; a
    // window that holds the focus itself keeps it. The input panel is hidden in every case
    // (also for a null context).
    static void dismiss(QWidget* context);
};

} // namespace corvane
