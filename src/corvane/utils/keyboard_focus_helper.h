// Makes a tappable control (a chip, a card, a list row, an add button) one keyboard focus
// stop whose action runs on Enter, keypad Enter or Space. With openOnFocus it runs the action
// by itself when keyboard focus arrives (how pickers open while the user tabs through a
// form), once, until every dialog and sheet it opened has closed. A control that gains focus
// is scrolled to the middle of its scroll area.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace corvane {

class KeyboardFocusHelper final : public QWidget {
    Q_OBJECT
public:
    static constexpr int pollMs = 100;
    static constexpr int scrollDurationMs = 300;
    static constexpr const char* scrollAnimationName = "focusScroll";

    // Draws the control with or without its focus look; called on every focus change and on
    // refreshFocusLook().
    using FocusLook = std::function<void(QWidget* child, bool focused)>;

    explicit KeyboardFocusHelper(QWidget* child, std::function<void()> onActivate = {},
                                 QWidget* parent = nullptr);

    void setOnActivate(std::function<void()> onActivate);
    void setDisabled(bool disabled);
    [[nodiscard]] bool isDisabled() const { return disabled_; }
    void setOpenOnFocus(bool openOnFocus) { openOnFocus_ = openOnFocus; }
    // For a control drawn by a child that takes no clicks itself (a label styled as a button):
    // a left click on it runs the action, as Enter and Space do.
    void setActivatesOnClick(bool activates) { activatesOnClick_ = activates; }
    void setFocusLook(FocusLook look);
    void refreshFocusLook();

    [[nodiscard]] QWidget* child() const { return child_; }
    [[nodiscard]] bool isAutoOpening() const { return autoOpening_; }
    // A focus stop only when enabled and given an action.
    [[nodiscard]] bool isFocusStop() const;

    // Whether focus that arrived for `reason` came from the keyboard (Tab, a shortcut) or from
    // code, rather than from a click or the window being activated.
    [[nodiscard]] static bool isKeyboardFocus(Qt::FocusReason reason);
    // Whether a dialog or bottom sheet is open in the window of `widget`.
    [[nodiscard]] static bool modalOpen(const QWidget* widget);
    // Runs `action` once and holds `flag` until no dialog or sheet of `widget`'s window is
    // open (checked every 100 ms), then 100 ms more.
    static void runGuarded(QWidget* widget, bool& flag, std::function<void()> action);
    // Scrolls the scroll areas around `widget` so that it sits in their middle (300 ms).
    static void scrollToCenter(QWidget* widget);

    // While one lives, focus given by code only points the user at a field in error: a picker
    // or page that opens when keyboard focus arrives stays closed.
    class ErrorFocusScope final {
    public:
        ErrorFocusScope();
        ~ErrorFocusScope();
        ErrorFocusScope(const ErrorFocusScope&) = delete;
        ErrorFocusScope& operator=(const ErrorFocusScope&) = delete;

    private:
        bool previous_;
    };
    // Whether focus arriving now only shows an error (an ErrorFocusScope lives).
    [[nodiscard]] static bool focusingToShowError();
    // Gives `widget` the keyboard focus inside an ErrorFocusScope.
    static void focusToShowError(QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyFocusPolicy();

    QPointer<QWidget> child_;
    std::function<void()> onActivate_;
    FocusLook look_;
    bool disabled_ = false;
    bool openOnFocus_ = false;
    bool activatesOnClick_ = false;
    // A left press landed on this control: its release inside runs the action.
    bool pressed_ = false;
    bool autoOpening_ = false;
};

} // namespace corvane
