#include "platform/ui/rx_rebuilder.h"

#include <QVBoxLayout>

namespace platform::ui {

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
    if (m_child) {
        QWidget* old = m_child.data();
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
    }
}

} // namespace platform::ui
