/*
 * Keeps one process-wide list of weak widget pointers, so a deleted widget turns into a null entry
 * instead of a dangling one.
 */
#include "corvane/widget/global_search_focus.h"

#include <QWidget>

namespace corvane {

namespace {
QList<QPointer<QWidget>>& list() {
    static QList<QPointer<QWidget>> nodes;
    return nodes;
}
} // namespace

void GlobalSearchFocus::registerNode(QWidget* node) {
    if (!node)
        return;
    for (const auto& n : list()) {
        if (n == node)
            return;
    }
    list().append(node);
}

void GlobalSearchFocus::unregisterNode(QWidget* node) {
    // Null entries are swept out here too; nodes() only skips them.
    list().removeIf([node](const QPointer<QWidget>& n) { return !n || n == node; });
}

QList<QWidget*> GlobalSearchFocus::nodes() {
    QList<QWidget*> result;
    for (const auto& n : list()) {
        if (n)
            result.append(n);
    }
    return result;
}

} // namespace corvane
