/*
 * Stateless helpers for building and updating forms: they work on their arguments or on the
 * application's current focus widget, and keep nothing between calls.
 */
#include "corvane/widget/screen/profile/ui/profile_form_parts.h"

#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/form_ui_helper.h"

#include <QApplication>
#include <QFrame>
#include <QPalette>

namespace corvane::profile_form {

void dropFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

void releaseDisplay(ValidationRxBool& shown) {
    if (shown.get())
        shown.set(false);
}

QFrame* divider(const QString& objectName) {
    auto* line = new QFrame;
    line->setObjectName(objectName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // A plain HLine frame is painted in the WindowText colour, so changing that role in a copy of
    // the palette colours the line.
    QPalette hair = line->palette();
    hair.setColor(QPalette::WindowText, FormUIHelper::hairLineColor());
    line->setPalette(hair);
    return line;
}

bool shownUnder(const QWidget* widget, const QWidget* root) {
    // The walk starts at `widget` itself and stops before `root`, so a hidden `root` does not
    // count.
    for (const QWidget* w = widget; w != nullptr && w != root; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return true;
}

void setLook(QWidget* field, bool error, bool valid) {
    // A null `field` fails both casts and is ignored.
    if (auto* text = qobject_cast<BorderTextField*>(field)) {
        text->setHasError(error);
        text->setShowValidState(valid);
    } else if (auto* phone = qobject_cast<BorderMobileTextField*>(field)) {
        phone->setHasError(error);
        phone->setShowValidState(valid);
    }
}

} // namespace corvane::profile_form
