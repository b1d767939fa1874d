// The round add button floating over a list screen's bottom right corner: a white plus on the
// given colour, 56 across, 16 from the right and bottom edges of its parent, kept there and on
// top as the parent resizes.
#pragma once

#include <QColor>
#include <QToolButton>

#include <functional>

namespace corvane {

class FloatingAddButton final : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kSize = 56;
    static constexpr int kMargin = 16;

    FloatingAddButton(QColor color, std::function<void()> onTap, QWidget* parent);
    ~FloatingAddButton() override;

    [[nodiscard]] QColor color() const { return color_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QColor color_;
};

} // namespace corvane
