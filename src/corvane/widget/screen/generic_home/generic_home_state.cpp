/*
 * Keeps one process-wide guarded pointer to a home, without owning it; QPointer turns null by
 * itself once that widget is destroyed.
 */
#include "corvane/widget/screen/generic_home/generic_home_state.h"

#include "corvane/widget/screen/generic_home/generic_home.h"

namespace corvane {

namespace {
QPointer<GenericHome>& currentHomeSlot() {
    static QPointer<GenericHome> slot;
    return slot;
}
} // namespace

GenericHome* GenericHomeState::current() {
    return currentHomeSlot().data();
}

void GenericHomeState::setCurrent(GenericHome* home) {
    currentHomeSlot() = home;
}

void GenericHomeState::clearIfCurrent(const GenericHome* home) {
    // A newer home may already have registered, and its reference must survive.
    if (currentHomeSlot().data() == home)
        currentHomeSlot() = nullptr;
}

} // namespace corvane
