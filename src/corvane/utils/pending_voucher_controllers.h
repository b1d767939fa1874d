// Stand-ins for the voucher controllers that the voucher list routes register, until the
// voucher engine provides the real classes. Each kind is its own type, so the registry keeps
// them apart exactly as it will keep the real ones apart. They hold what the routes set and
// count the reloads asked of them.
#pragma once

#include "platform/state/controller.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane::pending {

class VoucherControllerStandIn : public platform::state::Controller {
    Q_OBJECT
public:
    explicit VoucherControllerStandIn(const QString& kind);

    [[nodiscard]] QString kind() const { return m_kind; }
    [[nodiscard]] QString entrySide() const { return m_entrySide; }
    void setEntrySide(const QString& side) { m_entrySide = side; }
    [[nodiscard]] bool withStock() const { return m_withStock; }
    void setWithStock(bool withStock) { m_withStock = withStock; }

    // Reloads the entry list (counted).
    QCoro::Task<> fetchEntryList(bool forceRefresh = false);
    // Reloads from page 1 when the screen is opened again (counted).
    QCoro::Task<> forceRefreshOnOpen();

    [[nodiscard]] int fetchCount() const { return m_fetchCount; }
    [[nodiscard]] int refreshCount() const { return m_refreshCount; }

private:
    QString m_kind;
    QString m_entrySide;
    bool m_withStock = false;
    int m_fetchCount = 0;
    int m_refreshCount = 0;
};

template <typename Kind>
class VoucherStandIn final : public VoucherControllerStandIn {
public:
    using VoucherControllerStandIn::VoucherControllerStandIn;
};

using PurchaseEntryController = VoucherStandIn<struct PurchaseEntryKind>;
using SalesEntryController = VoucherStandIn<struct SalesEntryKind>;
using EstimatePurchaseEntryController = VoucherStandIn<struct EstimatePurchaseEntryKind>;
using EstimateSaleEntryController = VoucherStandIn<struct EstimateSaleEntryKind>;
using CashBankController = VoucherStandIn<struct CashBankKind>;
using JournalEntryController = VoucherStandIn<struct JournalEntryKind>;
using GstExpenseController = VoucherStandIn<struct GstExpenseKind>;
using ExpenseController = VoucherStandIn<struct ExpenseKind>;
using CreditNoteController = VoucherStandIn<struct CreditNoteKind>;
using DebitNoteController = VoucherStandIn<struct DebitNoteKind>;

} // namespace corvane::pending
