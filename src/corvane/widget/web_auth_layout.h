// The frame of the sign-in screens: the light sign-in background over the whole window with
// the screen's single-column content.
#pragma once

#include <QPointer>
#include <QWidget>

namespace corvane {

class WebAuthLayout final : public QWidget {
    Q_OBJECT
public:
    explicit WebAuthLayout(QWidget* child, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* child() const { return child_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Whether a click on `hit` (or on a widget around it, up to this frame) gives the keyboard
    // focus to `focused`: the widget itself or one whose focus goes on to it.
    [[nodiscard]] bool leadsFocusTo(QWidget* hit, const QWidget* focused) const;

    QPointer<QWidget> child_;
};

} // namespace corvane
