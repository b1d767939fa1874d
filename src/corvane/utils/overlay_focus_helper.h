// Keeps a focused field visible above overlays and hides the on-screen keyboard.
#pragma once

class QWidget;

namespace corvane {

class OverlayFocusHelper final {
public:
    static constexpr int scrollDurationMs = 300;

    // After the next frame, scrolls the enclosing scroll areas just far enough that the whole
    // of `context` shows (its bottom edge first), animated with an ease-out curve. Failures
    // are ignored.
    static void scrollToReveal(QWidget* context);
    // Takes the focus away from the focused widget and from `context`'s window.
    static void dismissKeyboardAndUnfocus(QWidget* context);
    // Asks the input method to hide the keyboard without moving the focus.
    static void hideKeyboardOnly();
};

} // namespace corvane
