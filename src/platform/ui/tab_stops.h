// The Tab stops of a widget built late. Qt puts the controls of a widget made after the window
// was shown at the end of the window's Tab order; a list that builds its rows as they come into
// view moves them to where the row is.
#pragma once

#include <QList>
#include <QWidget>

namespace platform::ui {

// Whether a widget under `root` takes Tab.
inline bool hasTabStopBelow(const QWidget* root) {
    for (const QObject* child : root->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr &&
            ((widget->focusPolicy() & Qt::TabFocus) != 0 || hasTabStopBelow(widget)))
            return true;
    }
    return false;
}

// The controls of `root` (itself included) that Tab stops at, in their own Tab order.
inline QList<QWidget*> tabStopsOf(QWidget* root) {
    QList<QWidget*> stops;
    if (root->focusPolicy() & Qt::TabFocus)
        stops.append(root);
    // A row that paints its controls (one stop or none) needs no walk of the window's chain.
    if (!hasTabStopBelow(root))
        return stops;
    for (QWidget* at = root->nextInFocusChain(); at != nullptr && at != root;
         at = at->nextInFocusChain()) {
        if (root->isAncestorOf(at) && (at->focusPolicy() & Qt::TabFocus))
            stops.append(at);
    }
    return stops;
}

// Puts `stops` in the Tab order right after `before`, keeping their own order; nothing when
// there is no `before` or it stands in another window.
inline void placeTabStopsAfter(QWidget* before, const QList<QWidget*>& stops) {
    if (before == nullptr || stops.isEmpty() || before->window() != stops.first()->window())
        return;
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(before, stop);
        before = stop;
    }
}

} // namespace platform::ui
