/*
 * Keeps one process-wide QVariant, which each record call overwrites and which reading leaves in
 * place.
 */
#include "corvane/utils/routing_state.h"

namespace corvane {

namespace {

QVariant& lastArguments() {
    static QVariant value;
    return value;
}

} // namespace

QVariant RoutingState::arguments() {
    return lastArguments();
}

void RoutingState::record(const QVariant& arguments) {
    lastArguments() = arguments;
}

} // namespace corvane
