// The push button that the app's buttons are built on: a real QPushButton (its text is the
// button's text, so shortcuts, Space and assistive tools see it) that paints the app's look
// itself: a rounded box in a fill colour with an optional outline, an optional icon before the
// text, a tint under the pointer and a ring while it has the keyboard focus. The box may sit
// inside a margin that belongs to the button's space but takes no clicks.
//
// Its shortcut (or the mnemonic of its text) presses it at once, without the toolkit's
// 100 ms press animation, so a key typed next already acts on what the press started.
//
// While busy the text (and icon) give way to a busy indicator of the caller's, and clicks are
// still delivered: the owner ignores them (so the button keeps the focus while it works).
#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace corvane {

class AppButton : public QPushButton {
    Q_OBJECT
public:
    struct Look {
        QColor fill = Qt::transparent;
        QColor text;
        QColor outline = Qt::transparent;
        qreal outlineWidth = 1.0;
        // Painted under the pointer and while pressed; none when transparent.
        QColor hoverTint = Qt::transparent;
        int radius = 12;
        // Height of the box; 0: from the font.
        int boxHeight = 0;
        // Room between the box's edges and the icon or text.
        int inset = 16;
        int spacing = 8;
        // Disabled: the greyed fill and text of ThemeColors instead of the colours above.
        bool greyWhenDisabled = true;
        // Text: one line cut with an ellipsis, or wrapped.
        bool wrap = false;
        Qt::Alignment alignment = Qt::AlignCenter;
    };

    explicit AppButton(const QString& text = {}, QWidget* parent = nullptr);

    void setLook(const Look& look);
    [[nodiscard]] const Look& look() const { return look_; }
    // The margin around the box (part of the widget, outside the clickable box).
    void setOuterMargins(const QMargins& margins);
    [[nodiscard]] QMargins outerMargins() const { return outer_; }
    // The font of the text. Kept apart from the widget's font, which the app style sheet's
    // rules for push buttons may change.
    void setTextFont(const QFont& font);
    [[nodiscard]] QFont textFont() const { return textFont_.value_or(font()); }
    // A Material icon drawn before the text.
    void setMaterialIcon(const QString& name, int size, const QColor& color);

    // The indicator shown instead of the content while busy (taken over; may be null).
    void setBusyIndicator(QWidget* indicator);
    [[nodiscard]] QWidget* busyIndicator() const { return busyIndicator_; }
    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return busy_; }

    // The painted box within the widget.
    [[nodiscard]] QRect boxRect() const;
    // Whether the focus ring shows (the focus came from the keyboard).
    [[nodiscard]] bool showsFocusRing() const { return hasFocus() && keyboardFocus_; }
    // The fill and text colours in the present state.
    [[nodiscard]] QColor currentFill() const;
    [[nodiscard]] QColor currentText() const;
    // The text as painted (cut with an ellipsis when it does not fit on one line).
    [[nodiscard]] QString shownText() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeBusyIndicator();
    [[nodiscard]] QRect contentRect() const;

    Look look_;
    std::optional<QFont> textFont_;
    QMargins outer_;
    QPointer<QWidget> busyIndicator_;
    bool busy_ = false;
    bool keyboardFocus_ = false;
};

} // namespace corvane
