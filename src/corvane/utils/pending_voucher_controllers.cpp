/*
 * Counts reload requests and loads nothing: each coroutine adds one to its counter and finishes
 * without waiting for anything.
 */
#include "corvane/utils/pending_voucher_controllers.h"

namespace corvane::pending {

VoucherControllerStandIn::VoucherControllerStandIn(const QString& kind)
    : m_kind(kind) {}

QCoro::Task<> VoucherControllerStandIn::fetchEntryList(bool /*forceRefresh*/) {
    ++m_fetchCount;
    co_return;
}

QCoro::Task<> VoucherControllerStandIn::forceRefreshOnOpen() {
    ++m_refreshCount;
    co_return;
}

} // namespace corvane::pending
