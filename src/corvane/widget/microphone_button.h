// The microphone of a speech field: a real button (Space and Enter press it, assistive tools
// read it) that shows an outlined microphone while idle and, while listening, a looping
// animation painted here: a filled microphone with rings pulsing out of it, 24 × 24, in the
// accent colour. 4 px of room around it.
#pragma once

#include <QAbstractButton>
#include <QColor>

class QVariantAnimation;

namespace corvane {

class MicrophoneButton final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int iconSize = 20;
    static constexpr int animationSize = 24;
    static constexpr int padding = 4;
    static constexpr int loopMs = 1200;

    explicit MicrophoneButton(QWidget* parent = nullptr);

    void setListening(bool listening);
    [[nodiscard]] bool isListening() const { return listening_; }
    void setAccent(const QColor& accent);
    [[nodiscard]] QColor accent() const { return accent_; }
    // The animation's place in its loop, 0 to 1 (tests and pictures fix it).
    void setPhase(qreal phase);
    [[nodiscard]] QVariantAnimation* animation() const { return animation_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void runAnimation();

    bool listening_ = false;
    bool keyboardFocus_ = false;
    QColor accent_;
    qreal phase_ = 0.0;
    QVariantAnimation* animation_;
};

} // namespace corvane
