#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QVBoxLayout>

namespace platform::ui {

namespace {

// The keyboard stops under `root`, in the order they were made.
QList<QWidget*> focusStops(QWidget* root) {
    QList<QWidget*> stops;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr &&
            widget->isEnabled() && widget->isVisibleTo(root))
            stops.append(widget);
    }
    return stops;
}

// The nearest keyboard stop before `box` in its window's focus chain, outside `box`; null
// when none comes before it.
QWidget* stopBefore(QWidget* box) {
    QWidget* window = box->window();
    for (QWidget* w = box->previousInFocusChain(); w != nullptr && w != box && w != window;
         w = w->previousInFocusChain()) {
        if (!box->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
            return w;
    }
    return nullptr;
}

} // namespace

RxRebuilder::RxRebuilder(Builder builder, QWidget* parent)
    : QWidget(parent)
    , m_builder(std::move(builder))
    , m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    rebuild();
}

RxRebuilder::~RxRebuilder() {
    // No rebuild may start while the children are being destroyed.
    m_subscriptions.clear();
}

void RxRebuilder::rebuild() {
    // The keyboard focus inside the old child moves to the stop at the same place in the new
    // one (a chip chosen with Space stays focused). It is taken away before the old child
    // hides: hiding it with the focus would pass the focus on as a Tab would, and could open
    // the picker of the field after it.
    qsizetype focusAt = -1;
    if (m_child) {
        QWidget* old = m_child.data();
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && old->isAncestorOf(focused)) {
            focusAt = focusStops(old).indexOf(focused);
            focused->clearFocus();
        }
        m_layout->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    QWidget* next = m_builder ? m_builder() : nullptr;
    m_child = next;
    if (next) {
        m_layout->addWidget(next);
        if (isVisible())
            next->show();
        placeInTabOrder(next);
        if (focusAt >= 0) {
            const QList<QWidget*> stops = focusStops(next);
            if (!stops.isEmpty())
                // Not a keyboard reason (as a closing dialog gives the focus back): a field
                // that opens its picker on keyboard focus stays shut.
                stops.at(qMin(focusAt, stops.size() - 1))->setFocus(Qt::PopupFocusReason);
        }
    }
}

void RxRebuilder::placeInTabOrder(QWidget* next) {
    // A widget that joins a window goes to the end of its Tab order; the new child's stops
    // belong where the container stands, after the stop before it.
    QWidget* previous = stopBefore(this);
    if (previous == nullptr || previous->window() != next->window())
        return;
    for (QWidget* stop : focusStops(next)) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

} // namespace platform::ui
