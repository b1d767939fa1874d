// One amount shared among weights in proportion, exactly: each share rounded down to the paisa,
// then the paise left over one each to the largest remainders (ties in order). The shares add up
// to the amount and each is within a paisa of its exact share: three equal weights share 200.00
// as 66.67, 66.67, 66.66, where rounding each share alone would make 200.01.
#pragma once

#include "platform/number/money.h"

#include <vector>

namespace platform::number {

// The shares of `total` (not below zero) by `weights` (negative ones count as zero); with no
// positive weight every share is zero.
[[nodiscard]] std::vector<Money> allocate(Money total, const std::vector<Money>& weights);

} // namespace platform::number
