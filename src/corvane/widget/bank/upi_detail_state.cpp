#include "corvane/widget/bank/upi_detail_state.h"

namespace corvane {

UpiDetailState::UpiDetailState(bool primary, const QString& upiId)
    : upiController(upiId)
    , isPrimary(primary)
    , isValid(!upiId.isEmpty()) {}

} // namespace corvane
