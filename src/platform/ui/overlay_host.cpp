/*
 * Keeps one window's stack of modal layers and its single toast, and places both again when the
 * window changes. A dialog or sheet is wrapped in a layer, appended to the stack and shown; the
 * caller gets the layer's pending result, and the layer's closed signal removes it from the stack.
 * Layers can also be covered, which hides them without closing them, so their results stay pending
 * until they are uncovered and closed. The top layer is the last one that is neither closed nor
 * covered, and it holds the keyboard focus against the page and lower layers.
 */
#include "platform/ui/overlay_host.h"

#include "platform/async/clock.h"
#include "platform/async/pending_result.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/toast_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace platform::ui {

namespace {
constexpr int kToastSideMargin = 16;
constexpr int kToastBottomMargin = 80;
// Buttons whose lower edge lies this near the window's bottom are kept clear of the toast, by
// this gap.
constexpr int kToastBottomBand = 160;
constexpr int kToastButtonGap = 8;
} // namespace

OverlayHost::OverlayHost(QWidget* window)
    : QObject(window)
    , m_window(window) {
    setObjectName(QStringLiteral("overlayHost"));
    window->installEventFilter(this);
    // This signal covers the whole application, so the slot has to sort out focus changes in other
    // windows itself.
    connect(qApp, &QApplication::focusChanged, this, &OverlayHost::keepFocusInTopModal);
}

OverlayHost* OverlayHost::install(QWidget* window) {
    if (window == nullptr) {
        return nullptr;
    }
    // The host belongs to the top-level window. Any widget inside it leads to the same host, and a
    // second call returns the existing one.
    QWidget* top = window->window();
    if (OverlayHost* existing = of(top); existing != nullptr) {
        return existing;
    }
    return new OverlayHost(top);
}

OverlayHost* OverlayHost::of(const QWidget* context) {
    if (context == nullptr) {
        return nullptr;
    }
    const QWidget* top = context->window();
    // Only direct children count, so a host belonging to a window nested further down is not taken
    // for this one's.
    return top->findChild<OverlayHost*>(QString(), Qt::FindDirectChildrenOnly);
}

ToastBar* OverlayHost::showToast(const ToastSpec& spec) {
    dismissToast();
    if (m_window == nullptr) {
        return nullptr;
    }
    auto* bar = new ToastBar(spec, m_window);
    m_toast = bar;
    // Ties the timer to its own toast. If toast 1 is replaced by toast 2 and the first timer still
    // fires, 1 no longer equals 2 and the new toast stays up.
    const quint64 generation = ++m_toastGeneration;
    placeToast();
    bar->show();
    bar->raise();
    async::Clock::instance().callAfter(spec.durationMs, bar, [this, generation] {
        if (generation == m_toastGeneration) {
            dismissToast();
        }
    });
    return bar;
}

void OverlayHost::dismissToast() {
    if (m_toast == nullptr) {
        return;
    }
    ToastBar* bar = m_toast;
    // Cleared before hiding, so anything that runs during the hide already finds no current toast.
    m_toast = nullptr;
    bar->hide();
    bar->deleteLater();
}

void OverlayHost::placeToast() {
    if (m_toast == nullptr || m_window == nullptr) {
        return;
    }
    const int width = qMax(0, m_window->width() - 2 * kToastSideMargin);
    const int height = m_toast->hasHeightForWidth() ? m_toast->heightForWidth(width)
                                                    : m_toast->sizeHint().height();
    // In a window 800 by 600, a toast 48 high is 768 wide and starts at 600 - 80 - 48 = 472.
    QRect place(kToastSideMargin, m_window->height() - kToastBottomMargin - height, width, height);
    // A button along the window's bottom edge (a form's save, a bar of actions) stays in
    // sight: the toast goes above the buttons it would cover there.
    const int bottomBand = m_window->height() - kToastBottomBand;
    QList<QRect> buttons;
    for (const QAbstractButton* button : m_window->findChildren<QAbstractButton*>()) {
        // The search also returns the toast's own buttons and those of child windows, neither of
        // which the toast should avoid.
        if (!button->isVisible() || m_toast->isAncestorOf(button) || button->window() != m_window)
            continue;
        // Converted to window coordinates, the ones the toast's rectangle uses, so that the two
        // can be compared.
        const QRect shown(button->mapTo(m_window, QPoint()), button->size());
        if (shown.bottom() >= bottomBand && shown.top() < m_window->height())
            buttons.append(shown);
    }
    // Moving clear of one button can land the toast on another, so the list is gone through again
    // until nothing overlaps. Each move goes strictly upwards, so the loop ends, at the latest
    // when the toast reaches the window's top.
    for (bool moved = true; moved && place.top() > 0;) {
        moved = false;
        for (const QRect& button : std::as_const(buttons)) {
            if (button.intersects(place)) {
                // QRect's bottom is the last row inside it, hence the extra 1. For a button
                // starting at 500 the toast ends at 491, leaving the 8 rows from 492 to 499 free.
                place.moveBottom(button.top() - kToastButtonGap - 1);
                moved = true;
            }
        }
    }
    m_toast->setGeometry(place);
}

std::shared_ptr<async::PendingResult> OverlayHost::showDialog(QWidget* content,
                                                              const DialogOptions& options) {
    ModalLayer::Style style;
    style.kind = ModalLayer::Kind::Dialog;
    style.barrierDismissible = options.barrierDismissible;
    style.barrierColor = options.barrierColor;
    return showModal(new ModalLayer(m_window, content, style));
}

std::shared_ptr<async::PendingResult> OverlayHost::showSheet(QWidget* content,
                                                             const SheetOptions& options) {
    ModalLayer::Style style;
    style.kind = ModalLayer::Kind::Sheet;
    style.barrierDismissible = options.barrierDismissible;
    style.barrierColor = options.barrierColor;
    style.surfaceColor = options.backgroundColor.value_or(QColor(Qt::white));
    style.cornerRadius = options.topCornerRadius;
    style.fullHeight = options.isScrollControlled;
    return showModal(new ModalLayer(m_window, content, style));
}

std::shared_ptr<async::PendingResult> OverlayHost::showModal(ModalLayer* layer) {
    // Listed before it is shown and focused, so keepFocusInTopModal() already takes this layer as
    // the top one and lets its content have the focus.
    m_layers.append(layer);
    connect(layer, &ModalLayer::closed, this, &OverlayHost::layerClosed);
    layer->relayout();
    layer->show();
    layer->raise();
    // Raising the layer put its barrier over a toast already showing, so the toast is brought back
    // to the front.
    if (m_toast != nullptr) {
        m_toast->raise();
    }
    QWidget* content = layer->content();
    // Content that accepts Tab focus itself gets it directly; otherwise the first stop inside is
    // used.
    if (content != nullptr && (content->focusPolicy() & Qt::TabFocus) != 0) {
        content->setFocus(Qt::PopupFocusReason);
    } else {
        layer->focusFirstStop(Qt::PopupFocusReason);
    }
    return layer->result();
}

ModalLayer* OverlayHost::topLayer() const {
    // Walked from the newest layer back. Covered layers are skipped, so the result can be null
    // while hidden modals are still open.
    for (auto it = m_layers.crbegin(); it != m_layers.crend(); ++it) {
        if (*it != nullptr && !(*it)->isClosed() && !isCovered(*it)) {
            return *it;
        }
    }
    return nullptr;
}

void OverlayHost::keepFocusInTopModal(QWidget* /*old*/, QWidget* now) {
    // Menus and drop-down lists open as windows of their own, so their focus is left alone. The
    // flag stops the slot from reacting to the focus change it causes itself below.
    if (m_guardingFocus || now == nullptr || m_window == nullptr || now->window() != m_window) {
        return;
    }
    ModalLayer* top = topLayer();
    if (top == nullptr || top->isAncestorOf(now)) {
        return;
    }
    // Code (or a click that slipped past) gave the focus to the page or to a lower modal:
    // the open dialog keeps the keyboard.
    m_guardingFocus = true;
    top->focusFirstStop(Qt::TabFocusReason);
    m_guardingFocus = false;
}

void OverlayHost::layerClosed(ModalLayer* layer) {
    // Entries whose layer was destroyed without closing are swept out along with this one.
    m_covered.removeIf([layer](const QPointer<ModalLayer>& entry) {
        return entry == nullptr || entry.data() == layer;
    });
    m_layers.removeIf([layer](const QPointer<ModalLayer>& entry) {
        return entry == nullptr || entry.data() == layer;
    });
}

bool OverlayHost::closeTop(const QVariant& result) {
    ModalLayer* top = topLayer();
    if (top == nullptr) {
        return false;
    }
    // Closes without asking the dismiss guard, unlike dismissTop().
    top->close(result);
    return true;
}

bool OverlayHost::dismissTop() {
    ModalLayer* top = topLayer();
    if (top == nullptr) {
        return false;
    }
    // The answer is not passed on: true means a layer was there to take the request, even if its
    // guard kept it open.
    top->requestDismiss();
    return true;
}

bool OverlayHost::isCovered(const ModalLayer* layer) const {
    return layer != nullptr && std::any_of(m_covered.cbegin(), m_covered.cend(),
                                           [layer](const QPointer<ModalLayer>& entry) {
                                               return entry.data() == layer;
                                           });
}

QList<QPointer<ModalLayer>> OverlayHost::coverOpenModals() {
    QList<QPointer<ModalLayer>> covered;
    for (const auto& layer : m_layers) {
        // Only layers covered by this call are returned. If A and B are covered, C is opened and a
        // second call is made, that call returns just C, so each caller can later uncover its own
        // set.
        if (layer != nullptr && !layer->isClosed() && !isCovered(layer)) {
            covered.append(layer);
            m_covered.append(layer);
            layer->hide();
        }
    }
    return covered;
}

void OverlayHost::uncoverModals(const QList<QPointer<ModalLayer>>& layers) {
    // Must come before topLayer() is asked below, which would otherwise still pass over these
    // layers.
    m_covered.removeIf([&layers](const QPointer<ModalLayer>& entry) {
        return entry == nullptr || layers.contains(entry);
    });
    // Each layer is raised in turn, so the list's order, oldest first, restores the stacking.
    for (const auto& layer : layers) {
        if (layer != nullptr && !layer->isClosed()) {
            layer->relayout();
            layer->show();
            layer->raise();
        }
    }
    if (m_toast != nullptr) {
        m_toast->raise();
    }
    if (ModalLayer* top = topLayer(); top != nullptr && !layers.isEmpty()) {
        top->focusFirstStop(Qt::PopupFocusReason);
    }
}

bool OverlayHost::closeEnclosing(const QWidget* inside, const QVariant& result) {
    // A layer that is already closed is passed over and the search goes on outwards.
    for (const QWidget* widget = inside; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* layer = qobject_cast<ModalLayer*>(const_cast<QWidget*>(widget));
            layer != nullptr && !layer->isClosed()) {
            layer->close(result);
            return true;
        }
    }
    return false;
}

int OverlayHost::closeAll() {
    // Closing a layer takes it out of the lists, and may give the focus to a lower one.
    const QList<QPointer<ModalLayer>> open = m_layers;
    int closed = 0;
    // Newest first, so each layer can hand the focus back to the one below while that is still
    // open. The check for null and closed is needed because closing one layer may lead to others
    // being closed. Dismiss guards are not asked.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (*it != nullptr && !(*it)->isClosed()) {
            (*it)->close();
            ++closed;
        }
    }
    m_covered.clear();
    // Sent even when nothing was open and the count is 0.
    emit allClosed();
    return closed;
}

// Covered layers count as well, so this can be above zero while topModalContent() gives null.
int OverlayHost::modalCount() const {
    int count = 0;
    for (const auto& layer : m_layers) {
        if (layer != nullptr && !layer->isClosed()) {
            ++count;
        }
    }
    return count;
}

QWidget* OverlayHost::topModalContent() const {
    ModalLayer* top = topLayer();
    return top != nullptr ? top->content() : nullptr;
}

bool OverlayHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                event->type() == QEvent::LayoutRequest)) {
        // Covered layers are fitted too, so they have the right size when they come back.
        for (const auto& layer : m_layers) {
            if (layer != nullptr) {
                layer->relayout();
            }
        }
        placeToast();
    }
    // The event is only observed; the window still handles it as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace platform::ui
