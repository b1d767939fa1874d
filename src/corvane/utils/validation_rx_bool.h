// An observable flag by which form controllers turn the display of field errors on. While a
// failed submission is being shown (FormValidationUX::submitAttempted), it cannot be switched
// off: setting false is ignored then, setting true always works.
#pragma once

#include "platform/state/rx.h"

#include <functional>

namespace corvane {

class ValidationRxBool final {
public:
    // Creating one schedules FormValidationUX::reset(): a form that starts clears the flag of
    // the previous form's failed submission.
    explicit ValidationRxBool(bool initial = false);
    ValidationRxBool(const ValidationRxBool&) = delete;
    ValidationRxBool& operator=(const ValidationRxBool&) = delete;

    [[nodiscard]] bool get() const { return value_.get(); }
    [[nodiscard]] bool operator()() const { return value_.get(); }
    void set(bool value);
    void refresh() { value_.refresh(); }
    [[nodiscard]] platform::state::Subscription listen(std::function<void(const bool&)> callback) {
        return value_.listen(std::move(callback));
    }

private:
    platform::state::Rx<bool> value_;
};

} // namespace corvane
