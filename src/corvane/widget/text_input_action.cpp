/*
 * Goes once round the window's circular focus chain and gives the focus to the first visible,
 * enabled Tab stop outside the starting widget that has no focus proxy.
 */
#include "corvane/widget/text_input_action.h"

#include <QWidget>

namespace corvane {

bool focusNextField(QWidget* from) {
    if (!from)
        return false;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            w->window() == from->window() && !from->isAncestorOf(w) && w->focusProxy() == nullptr) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace corvane
