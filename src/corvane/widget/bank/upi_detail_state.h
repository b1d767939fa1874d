// One UPI id of a bank row: the id as typed, whether it is the primary one, and its marks.
#pragma once

#include "corvane/widget/text_editing_controller.h"
#include "platform/state/rx.h"

#include <QString>

namespace corvane {

class UpiDetailState final {
public:
    explicit UpiDetailState(bool primary = false, const QString& upiId = {});
    UpiDetailState(const UpiDetailState&) = delete;
    UpiDetailState& operator=(const UpiDetailState&) = delete;

    TextEditingController upiController;
    platform::state::Rx<bool> isPrimary{false};
    platform::state::Rx<bool> hasError{false};
    // The id given at construction was not empty.
    platform::state::Rx<bool> isValid{false};
};

} // namespace corvane
