/*
 * Keeps a flag that can be raised freely, while a false arriving during a submit attempt returns
 * before touching the value.
 */
#include "corvane/utils/validation_rx_bool.h"

#include "corvane/utils/form_validation_ux.h"

namespace corvane {

ValidationRxBool::ValidationRxBool(bool initial)
    : value_(initial) {
    FormValidationUX::reset();
}

void ValidationRxBool::set(bool value) {
    if (!value && FormValidationUX::submitAttempted().get())
        return;
    value_.set(value);
}

} // namespace corvane
