// One dialog or bottom sheet over a window: a barrier covering the window and a surface that
// holds the content (centred for a dialog, anchored to the bottom edge for a sheet).
//
// While it is open the layer holds the keyboard: Tab and Shift+Tab cycle through the focus
// stops of its content and never reach the page behind the barrier. When it closes, the focus
// goes back to the widget that had it when the layer opened (when that widget still exists).
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;

namespace platform::async {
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
    [[nodiscard]] const std::shared_ptr<async::PendingResult>& result() const { return m_result; }
    [[nodiscard]] bool isClosed() const { return m_closed; }

    // Hides and deletes the layer and completes its result with `value`; once only. The focus
    // returns to where it was when the layer opened.
    void close(const QVariant& value = {});
    // Asked before the user dismisses the layer (a tap on the barrier, the back action); false
    // keeps it open. Content that must finish work before it goes sets it; programmatic closes
    // never ask it.
    using DismissGuard = std::function<bool()>;
    void setDismissGuard(DismissGuard guard) { m_dismissGuard = std::move(guard); }
    // The user's dismissal: closes the layer unless its guard refuses. True when it closed.
    bool requestDismiss();
    // Fits the barrier to the window and places the surface.
    void relayout();

    // The widgets inside the layer that Tab stops at, in focus-chain order.
    [[nodiscard]] QList<QWidget*> focusStops() const;
    // Gives the focus to the first focus stop (the last one when `last`); the layer itself
    // takes it when there is none.
    void focusFirstStop(Qt::FocusReason reason, bool last = false);
    // The widget that gets the focus back when the layer closes.
    [[nodiscard]] QWidget* returnFocus() const { return m_returnFocus; }
    // The colour behind the content (transparent for content that draws its own card).
    [[nodiscard]] QColor surfaceColor() const { return m_style.surfaceColor; }
    void setSurfaceColor(const QColor& color);
    // The layer that holds `inside`, or null.
    [[nodiscard]] static ModalLayer* enclosing(const QWidget* inside);

signals:
    void closed(platform::ui::ModalLayer* layer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void restoreFocus();

    Style m_style;
    QWidget* m_content;
    QFrame* m_surface;
    std::shared_ptr<async::PendingResult> m_result;
    QPointer<QWidget> m_returnFocus;
    bool m_closed = false;
    DismissGuard m_dismissGuard;
};

} // namespace platform::ui
