/*
 * Defines the interface's only non-pure virtual, the destructor, out of line.
 */
#include "corvane/widget/cards/payment/bill_card_source.h"

namespace corvane {

BillCardSource::~BillCardSource() = default;

} // namespace corvane
