/*
 * Splits an amount by weight: it floors each exact share, orders the shares by what flooring cut
 * off, then hands out the missing paise from the top. An early return keeps a zero weight sum from
 * being divided by.
 */
#include "platform/number/money_allocation.h"

#include <algorithm>
#include <utility>

namespace platform::number {

std::vector<Money> allocate(Money total, const std::vector<Money>& weights) {
    using Wide = __int128;
    std::vector<Money> shares(weights.size());
    Wide sum = 0;
    for (const Money weight : weights)
        sum += weight.isPositive() ? weight.paise() : 0;
    if (sum == 0 || !total.isPositive())
        return shares;
    std::vector<std::pair<Wide, std::size_t>> remainders;
    remainders.reserve(weights.size());
    Wide given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const Wide weight = weights[i].isPositive() ? weights[i].paise() : 0;
        const Wide product = Wide(total.paise()) * weight;
        shares[i] = Money::fromPaise(qint64(product / sum));
        given += product / sum;
        remainders.emplace_back(product % sum, i);
    }
    // The largest remainders first; among equal ones the earlier share.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Three equal weights sharing 200.00 floor to 6666 paise each, leaving 20000 - 19998 = 2. The
    // paise left never outnumber the shares with a remainder, so a zero weight gets none.
    Wide left = Wide(total.paise()) - given;
    for (std::size_t k = 0; k < remainders.size() && left > 0; ++k, --left) {
        const std::size_t i = remainders[k].second;
        shares[i] = Money::fromPaise(shares[i].paise() + 1);
    }
    return shares;
}

} // namespace platform::number
