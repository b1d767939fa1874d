// A rounded down-arrow drawn as a stroke, turned by a fraction of a full turn (0.5 points up),
// for the dropdown fields.
#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace corvane {

class ChevronIcon final : public QWidget {
    Q_OBJECT
public:
    static constexpr int turnDurationMs = 200;

    explicit ChevronIcon(int size, const QColor& color, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    // Animates to half a turn (open) or back (closed) over 200 ms.
    void setOpen(bool open);
    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] qreal turn() const { return turn_; }
    [[nodiscard]] QVariantAnimation* animation() const { return animation_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    bool open_ = false;
    qreal turn_ = 0.0;
    QVariantAnimation* animation_;
};

} // namespace corvane
