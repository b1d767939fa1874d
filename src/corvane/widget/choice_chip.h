// One choice of a form's selection palette or selection field: a rounded chip showing its
// label in the look of its state (chosen, error, keyboard focus). It only draws; the palette
// or field that builds it decides what a click does.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace corvane {

class ChoiceChip final : public QWidget {
    Q_OBJECT
public:
    // palette: an equal-width chip filled with its colour when chosen; field: a compact chip
    // of natural width, tinted and marked with a check when chosen, whose looks blend over
    // 200 ms (a field chip built chosen blends in when it first shows).
    enum class Kind { palette, field };

    static constexpr int fieldAnimationMs = 200;

    ChoiceChip(Kind kind, const QString& label, const QColor& itemColor, bool chosen, bool isError,
               QWidget* parent = nullptr);

    // Runs on a left-button click inside the chip.
    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    void setChosen(bool chosen);
    void setFocused(bool focused);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] QString label() const { return label_; }
    [[nodiscard]] QColor itemColor() const { return itemColor_; }
    [[nodiscard]] bool isChosen() const { return chosen_; }
    [[nodiscard]] bool isError() const { return isError_; }
    [[nodiscard]] bool isFocused() const { return focused_; }
    // The colours of the look the chip settles in.
    [[nodiscard]] QColor fillColor() const;
    [[nodiscard]] QColor borderColor() const;
    [[nodiscard]] QColor labelColor() const;
    // The focus ring's colour; transparent while the chip has no keyboard focus.
    [[nodiscard]] QColor ringColor() const;
    [[nodiscard]] QVariantAnimation* animation() const { return animation_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QColor fillFor(bool chosen) const;
    [[nodiscard]] QColor borderFor(bool chosen) const;
    [[nodiscard]] QColor labelFor(bool chosen) const;
    void animateTo(bool chosen);

    Kind kind_;
    QString label_;
    QColor itemColor_;
    bool chosen_;
    bool isError_;
    bool focused_ = false;
    bool pressed_ = false;
    bool blendInOnShow_ = false;
    // How far the drawn look is towards the chosen look (0..1); equals chosen_ at rest.
    qreal chosenAmount_;
    QVariantAnimation* animation_ = nullptr;
    std::function<void()> onClick_;
};

} // namespace corvane
