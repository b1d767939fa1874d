/*
 * Holds the navigator's pages in a stacked layout and shows one of them at a time. Back keys
 * travel outward to the navigator through requestBack, while pages arrive through showPage and
 * leave through discard. Covered pages stay in the layout, so reveal can bring one back without
 * building it again.
 */
#include "platform/nav/navigator_host.h"

#include "platform/nav/navigator.h"

#include <QKeySequence>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QStackedLayout>

namespace platform::nav {

NavigatorHost::NavigatorHost(Navigator* navigator, QWidget* parent)
    : QWidget(parent)
    , m_navigator(navigator)
    , m_stack(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("navigatorHost"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    // Esc, Alt+Left and the platform's own back keys, each once (two shortcuts on one key
    // would be ambiguous and neither would fire).
    QList<QKeySequence> backKeys{QKeySequence(Qt::Key_Escape),
                                 QKeySequence(Qt::ALT | Qt::Key_Left)};
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Back)) {
        if (!keys.isEmpty() && !backKeys.contains(keys)) {
            backKeys.append(keys);
        }
    }
    for (const QKeySequence& keys : backKeys) {
        auto* shortcut = new QShortcut(keys, this);
        // Fires wherever the focus is in the host's window, not just inside the host.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // The guarded pointer reads null once the navigator is destroyed, so the key then does
            // nothing.
            if (m_navigator != nullptr) {
                m_navigator->requestBack();
            }
        });
    }
}

void NavigatorHost::showPage(QWidget* page, Transition transition, int durationMs) {
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    // The page is already current here, so leaving early shows it at once, e.g. RightToLeft with a
    // duration of 0.
    if (transition != Transition::RightToLeft || durationMs <= 0 || !m_animations || !isVisible()) {
        return;
    }
    // The page is target and parent, so deleting it mid-slide also deletes the animation.
    auto* slide = new QPropertyAnimation(page, "pos", page);
    slide->setDuration(durationMs);
    slide->setStartValue(QPoint(width(), 0));
    slide->setEndValue(QPoint(0, 0));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void NavigatorHost::reveal(QWidget* page) {
    if (page != nullptr && m_stack->indexOf(page) >= 0) {
        m_stack->setCurrentWidget(page);
    }
}

void NavigatorHost::discard(QWidget* page) {
    if (page == nullptr) {
        return;
    }
    m_stack->removeWidget(page);
    // Removal from the layout leaves the page a child of the host, so it must be hidden until the
    // deferred deletion runs.
    page->hide();
    page->deleteLater();
}

QWidget* NavigatorHost::currentPage() const {
    return m_stack->currentWidget();
}

int NavigatorHost::pageCount() const {
    return m_stack->count();
}

} // namespace platform::nav
