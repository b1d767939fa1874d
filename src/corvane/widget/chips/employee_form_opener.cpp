/*
 * Keeps one opener for the whole program in a function-local static; install replaces it and
 * opener returns a reference to it.
 */
#include "corvane/widget/chips/employee_form_opener.h"

namespace corvane {

namespace {

EmployeeFormOpener::Opener& installedOpener() {
    static EmployeeFormOpener::Opener opener;
    return opener;
}

} // namespace

void EmployeeFormOpener::install(Opener opener) {
    installedOpener() = std::move(opener);
}

const EmployeeFormOpener::Opener& EmployeeFormOpener::opener() {
    return installedOpener();
}

} // namespace corvane
