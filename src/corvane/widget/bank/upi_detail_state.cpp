#include "corvane/widget/bank/upi_detail_state.h"

namespace corvane {

UpiDetailState::UpiDetailState(bool primary, const QString& upiId)
    : controller(upiId)
    , isPrimary(primary)
    , success(!upiId.isEmpty()) {}

} // namespace corvane
