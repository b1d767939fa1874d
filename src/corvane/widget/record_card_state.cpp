/*
 * Keeps a card's busy actions and keyed values, and emits changed() only after a call that altered
 * one of them, so repeated calls with the same input stay silent.
 */
#include "corvane/widget/record_card_state.h"

namespace corvane {

void RecordCardState::setBusy(const QString& action, bool busy) {
    if (busy_.contains(action) == busy)
        return;
    if (busy)
        busy_.insert(action);
    else
        busy_.remove(action);
    emit changed();
}

void RecordCardState::setValue(const QString& key, const QVariant& value) {
    if (!value.isValid()) {
        if (values_.remove(key) > 0)
            emit changed();
        return;
    }
    if (values_.value(key) == value && values_.contains(key))
        return;
    values_.insert(key, value);
    emit changed();
}

} // namespace corvane
