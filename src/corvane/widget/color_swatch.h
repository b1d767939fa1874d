// One choice of a form's colour palette: a circle in the item's colour with its label under
// it. The chosen swatch carries a check mark (black on white, white on any other colour) and a
// ring in the primary colour; a white or transparent swatch keeps a thin neutral outline so
// that it stays visible. It only draws; the palette decides what a click does.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace corvane {

class ColorSwatch final : public QWidget {
    Q_OBJECT
public:
    static constexpr int circleSize = 36;

    ColorSwatch(const QString& label, const QColor& color, bool chosen, QWidget* parent = nullptr);

    // Runs on a left-button click inside the swatch.
    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    void setFocused(bool focused);

    [[nodiscard]] QString label() const { return label_; }
    [[nodiscard]] QColor color() const { return color_; }
    [[nodiscard]] bool isChosen() const { return chosen_; }
    [[nodiscard]] bool isFocused() const { return focused_; }
    // Whether the circle gets the thin neutral outline (white or transparent colours).
    [[nodiscard]] bool hasOutline() const;
    // The check mark's colour on the chosen swatch.
    [[nodiscard]] QColor checkColor() const;
    [[nodiscard]] QColor labelColor() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString label_;
    QColor color_;
    bool chosen_;
    bool focused_ = false;
    bool pressed_ = false;
    std::function<void()> onClick_;
};

} // namespace corvane
