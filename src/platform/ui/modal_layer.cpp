/*
 * Puts a widget on a surface above a window-wide barrier, keeps Tab moving inside it, and
 * completes a shared result once when it closes. The constructor remembers the focused widget and
 * wraps the content; relayout() then sizes the layer to its parent and must run again whenever the
 * window changes size. A user's dismissal goes through requestDismiss(), where a guard can refuse,
 * while close() acts at once. The closed flag is set before anything else in close(), and the
 * focus handling relies on that order.
 */
#include "platform/ui/modal_layer.h"

#include "platform/async/pending_result.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace platform::ui {

namespace {
// The insets apply to both sides, so a window 800 by 600 leaves a dialog at most 720 by 552.
constexpr int kDialogInsetX = 40;
constexpr int kDialogInsetY = 24;
constexpr int kSheetMaxWidth = 640;
constexpr int kSheetTopGap = 24;

// The panel that holds the content: a rounded card (all corners for a dialog, the top ones for
// a sheet) in the layer's surface colour.
class Surface final : public QFrame {
public:
    Surface(ModalLayer* layer, int radius, bool topOnly)
        : QFrame(layer)
        , m_layer(layer)
        , m_radius(radius)
        , m_topOnly(topOnly) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        // Read from the layer at each paint, so setSurfaceColor() needs only an update. The layer
        // is this widget's parent and therefore outlives it.
        const QColor color = m_layer->surfaceColor();
        if (color.alpha() == 0) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        QPainterPath path;
        path.addRoundedRect(box, m_radius, m_radius);
        if (m_topOnly) {
            // Square off the bottom corners.
            QPainterPath bottom;
            // Covers the lower half, for a height of 200 the part from 100 to 200, so the union
            // keeps only the top corners round.
            bottom.addRect(box.adjusted(0, box.height() / 2, 0, 0));
            path = path.united(bottom);
        }
        painter.fillPath(path, color);
    }

private:
    ModalLayer* m_layer;
    int m_radius;
    bool m_topOnly;
};

// A widget with a focus proxy passes its focus on to the proxy. Counting both would make Tab
// appear to stop twice at the same place.
bool isFocusStop(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisible() &&
           widget->isEnabled() && widget->focusProxy() == nullptr;
}

} // namespace

ModalLayer::ModalLayer(QWidget* window, QWidget* content, Style style)
    : QWidget(window)
    , m_style(style)
    , m_content(content)
    , m_result(std::make_shared<async::PendingResult>()) {
    setObjectName(m_style.kind == Kind::Dialog ? QStringLiteral("dialogLayer")
                                               : QStringLiteral("sheetLayer"));
    setAttribute(Qt::WA_NoSystemBackground);
    // Keeps Tab inside: a click on the barrier must not hand the focus to the page either.
    setFocusPolicy(Qt::NoFocus);
    // Taken before the content is shown and can claim the focus. A widget focused in another
    // window is not remembered, so closing will not pull the focus across windows.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && window != nullptr && focused->window() == window->window()) {
        m_returnFocus = focused;
    }
    m_surface = new Surface(this, m_style.cornerRadius, m_style.kind == Kind::Sheet);
    m_surface->setObjectName(QStringLiteral("overlaySurface"));
    auto* column = new QVBoxLayout(m_surface);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_content != nullptr) {
        column->addWidget(m_content);
    }
    relayout();
}

// The search begins with the widget itself, so a layer passed in is its own answer.
ModalLayer* ModalLayer::enclosing(const QWidget* inside) {
    for (const QWidget* widget = inside; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* layer = qobject_cast<ModalLayer*>(const_cast<QWidget*>(widget))) {
            return layer;
        }
    }
    return nullptr;
}

void ModalLayer::setSurfaceColor(const QColor& color) {
    m_style.surfaceColor = color;
    m_surface->update();
}

void ModalLayer::close(const QVariant& value) {
    if (m_closed) {
        return;
    }
    // Must come before the focus moves. OverlayHost skips closed layers when it looks for the top
    // one; if this layer still counted as open, the host would pull the focus straight back into
    // it.
    m_closed = true;
    restoreFocus();
    hide();
    deleteLater();
    emit closed(this);
    // Completed last, after the closed signal has let the host drop the layer from its lists, so
    // code that resumes on the result finds the host up to date.
    m_result->complete(value);
}

void ModalLayer::restoreFocus() {
    QWidget* target = m_returnFocus;
    // The pointer is null if the widget was deleted meanwhile. A hidden or disabled widget is
    // passed over too.
    if (target != nullptr && !isAncestorOf(target) && target->isVisible() && target->isEnabled()) {
        // Not a keyboard reason: a field that opens its picker on keyboard focus stays shut.
        target->setFocus(Qt::PopupFocusReason);
    }
    // Reached with focus still inside when there was no usable target. It is dropped before
    // hide(), so no hidden field keeps the keyboard.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && isAncestorOf(focused)) {
        focused->clearFocus();
    }
}

QList<QWidget*> ModalLayer::focusStops() const {
    QList<QWidget*> stops;
    auto* self = const_cast<ModalLayer*>(this);
    // The focus chain is a ring through the whole window, page widgets included. The walk ends on
    // coming back to the layer, and only its descendants are kept.
    for (QWidget* widget = self->nextInFocusChain(); widget != nullptr && widget != self;
         widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && isFocusStop(widget)) {
            stops.append(widget);
        }
    }
    return stops;
}

void ModalLayer::focusFirstStop(Qt::FocusReason reason, bool last) {
    const QList<QWidget*> stops = focusStops();
    if (stops.isEmpty()) {
        // Nothing to type into: keep the keys away from the page all the same.
        if (QWidget* focused = QApplication::focusWidget();
            focused != nullptr && focused->window() == window() && !isAncestorOf(focused)) {
            focused->clearFocus();
        }
        return;
    }
    (last ? stops.last() : stops.first())->setFocus(reason);
}

// Qt passes Tab from a child widget up through its parents to this override, which is how the
// layer can keep the focus from leaving.
bool ModalLayer::focusNextPrevChild(bool next) {
    if (m_closed) {
        return true; // closing: the focus goes back where it came from, not to the page
    }
    const QList<QWidget*> stops = focusStops();
    if (stops.isEmpty()) {
        // True tells Qt the key was dealt with, so no other widget is looked for.
        return true;
    }
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    qsizetype target = 0;
    if (at < 0) {
        target = next ? 0 : stops.size() - 1;
    } else {
        // Adding the size keeps the index from going negative. With 3 stops, stepping back from 0
        // gives (0 - 1 + 3) % 3 = 2, the last one.
        target = (at + (next ? 1 : -1) + stops.size()) % stops.size();
    }
    stops.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ModalLayer::relayout() {
    QWidget* window = parentWidget();
    if (window == nullptr) {
        return;
    }
    setGeometry(window->rect());
    QLayout* layout = m_surface->layout();
    if (m_style.kind == Kind::Dialog) {
        const int maxWidth = qMax(0, width() - 2 * kDialogInsetX);
        const int maxHeight = qMax(0, height() - 2 * kDialogInsetY);
        const QSize hint = m_surface->sizeHint();
        // The height is worked out from the final width, since wrapped text grows taller when the
        // width is cut. In a window 800 by 600, a dialog asking for 500 by 700 gets 500 by 552 at
        // (150, 24).
        const int w = qMin(qMax(hint.width(), m_surface->minimumSizeHint().width()), maxWidth);
        int h = layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) : hint.height();
        h = qMin(h, maxHeight);
        m_surface->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
        return;
    }
    const int w = qMin(width(), kSheetMaxWidth);
    // In a window 900 high, the limit is the smaller of 876 and 506, so a sheet asking for 700
    // gets 506 and starts at 394. The gap decides only in very low windows.
    const int maxHeight =
        m_style.fullHeight ? height() : qMin(height() - kSheetTopGap, height() * 9 / 16);
    int h = layout->hasHeightForWidth() ? layout->totalHeightForWidth(w)
                                        : m_surface->sizeHint().height();
    // A window lower than the top gap would otherwise give a negative height.
    h = qMax(0, qMin(h, maxHeight));
    m_surface->setGeometry((width() - w) / 2, height() - h, w, h);
}

void ModalLayer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), m_style.barrierColor);
}

bool ModalLayer::requestDismiss() {
    if (m_closed) {
        return false;
    }
    if (m_dismissGuard) {
        // The guard may close the layer itself; a copy keeps it alive while it runs.
        const DismissGuard guard = m_dismissGuard;
        if (!guard()) {
            return false;
        }
    }
    // Does nothing if the guard has already closed the layer; the answer is true either way.
    close();
    return true;
}

void ModalLayer::mousePressEvent(QMouseEvent* event) {
    if (!m_surface->geometry().contains(event->position().toPoint()) &&
        m_style.barrierDismissible) {
        requestDismiss();
    }
    // Accepted wherever the press landed, so it does not reach the page beneath. The layer is
    // still alive here even after a dismissal, because its deletion is deferred.
    event->accept();
}

} // namespace platform::ui
