// One dialog or bottom sheet over a window: a barrier covering the window and a surface that
// holds the content (centred for a dialog, anchored to the bottom edge for a sheet).
#pragma once

#include <QColor>
#include <QVariant>
#include <QWidget>

#include <memory>

class QFrame;

namespace platform::nav {
class PendingResult;
}

namespace platform::ui {

class ModalLayer final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Dialog, Sheet };

    struct Style {
        Kind kind = Kind::Dialog;
        bool barrierDismissible = true;
        QColor barrierColor;
        QColor surfaceColor = Qt::white;
        int cornerRadius = 16;
        bool fullHeight = false; // sheets: may take the window's whole height
    };

    ModalLayer(QWidget* window, QWidget* content, Style style);

    [[nodiscard]] Kind kind() const { return m_style.kind; }
    [[nodiscard]] QWidget* content() const { return m_content; }
    [[nodiscard]] QFrame* surface() const { return m_surface; }
    [[nodiscard]] const std::shared_ptr<nav::PendingResult>& result() const { return m_result; }
    [[nodiscard]] bool isClosed() const { return m_closed; }

    // Hides and deletes the layer and completes its result with `value`; once only.
    void close(const QVariant& value = {});
    // Fits the barrier to the window and places the surface.
    void relayout();

signals:
    void closed(platform::ui::ModalLayer* layer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Style m_style;
    QWidget* m_content;
    QFrame* m_surface;
    std::shared_ptr<nav::PendingResult> m_result;
    bool m_closed = false;
};

} // namespace platform::ui
