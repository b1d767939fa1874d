/*
 * Fixes the shared home frame to the "garage" role in its owner form, and passes the same role to
 * BusinessHome in each static call, so both sides agree.
 */
#include "corvane/screens/garage/garage_home.h"

namespace corvane {

GarageHome::GarageHome(QWidget* parent)
    : GarageHomeFrame(kRole, false, parent) {}

GarageHome::~GarageHome() = default;

GarageHome* GarageHome::current() {
    return qobject_cast<GarageHome*>(BusinessHome::currentOf(kRole));
}

void GarageHome::scrollToTop() {
    BusinessHome::scrollToTopOf(kRole);
}

QCoro::Task<> GarageHome::refresh() {
    return BusinessHome::refreshOf(kRole);
}

QCoro::Task<bool> GarageHome::handleBackButton() {
    return BusinessHome::handleBackButtonOf(kRole);
}

} // namespace corvane
