// What the voucher controller tests share: the customer-side environment (fakes, fake clock,
// loopback API double, a window for toasts), the shared collaborators registered first with the
// switches, the business state and the party lists a case needs, and helpers to build parties
// and accounts and to pick items in a kind's picker.
#pragma once

#include "corvane/controllers_customer/customer_fixture.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/debit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_sale_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/gst_expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/registry.h"

#include <memory>

namespace vouchertest {

using corvane::CustomerListData;
using platform::number::Money;

// Money from a decimal text ("139.24").
inline Money money(const char* text) {
    return *Money::fromText(QString::fromLatin1(text));
}

// An amount as fixed two-decimal text, absent as "0.00".
inline QString fixed(const std::optional<double>& value) {
    return Money::fromNumberOrZero(value).toFixed2();
}

struct Fixture {
    customertest::Environment env;
    platform::state::Registry& registry = platform::state::Registry::instance();
    std::shared_ptr<corvane::AccountSettingController> settings;
    std::shared_ptr<corvane::ProfileDetailController> profile;
    std::shared_ptr<corvane::GenericCustomerController> parties;

    explicit Fixture(int gst = 1, int subGst = 1) {
        corvane::GenericEntryController::setLastBankAccountId(std::nullopt);
        settings = registry.put<corvane::AccountSettingController>(
            std::make_shared<corvane::AccountSettingController>());
        settings->isGst.set(gst);
        settings->isSubGst.set(subGst);
        profile = registry.put<corvane::ProfileDetailController>(
            std::make_shared<corvane::ProfileDetailController>());
        profile->businessState.set(QStringLiteral("Gujarat"));
        parties = registry.put<corvane::GenericCustomerController>(
            std::make_shared<corvane::GenericCustomerController>());
    }
    ~Fixture() { corvane::GenericEntryController::setLastBankAccountId(std::nullopt); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // A controller of class C registered as a route registers it (onInit runs).
    template <typename C>
    std::shared_ptr<C> make(const QString& kind, const QString& tag = {}) {
        return registry.put<C>(std::make_shared<C>(kind), tag);
    }
};

inline CustomerListData party(const QString& state, const QString& gstin = {}) {
    CustomerListData p;
    p.id = 5;
    p.username = QStringLiteral("Party");
    if (!state.isEmpty())
        p.state = platform::json::Json(state.toStdString());
    if (!gstin.isEmpty())
        p.gstNumber = gstin;
    return p;
}

inline CustomerListData account(qint64 id, const QString& name, const QString& group = {},
                                bool forBank = false) {
    CustomerListData a;
    a.id = id;
    a.companyName = name;
    a.username = name;
    if (!group.isEmpty())
        a.groupName = group;
    if (forBank) {
        corvane::UserBankDetail detail;
        detail.useForBank = 1;
        a.userBankDetail = detail;
    }
    return a;
}

inline corvane::ServiceListVehicleService service(qint64 id, const QString& name, double price) {
    corvane::ServiceListVehicleService s;
    s.id = id;
    s.name = name;
    s.price = price;
    return s;
}

inline corvane::VehicleProductListVehicleProducts product(qint64 id, const QString& name,
                                                          double price) {
    corvane::VehicleProductListVehicleProducts p;
    p.id = id;
    p.name = name;
    p.price = price;
    return p;
}

// Picks an item in a kind's picker as a table writes it: "s" (service) or "p" (product), name,
// price, quantity, GST rate text and the item's GST switch, "with" ("With GST": the price
// includes GST) or "plus" ("Plus GST": GST on top): "s|Wash|118|1|18|with". A non-empty `hsn`
// fills the item's HSN field.
inline void pick(corvane::GenericServiceSelectionController& picker, qint64 id, const QString& item,
                 const QString& hsn = {}) {
    const QStringList p = item.split(QLatin1Char('|'));
    const bool isProduct = p.at(0) == QLatin1String("p");
    const double price = p.at(2).toDouble();
    const bool withGst = p.at(5) == QLatin1String("with");
    if (isProduct) {
        if (!hsn.isEmpty())
            picker.productHsnControllers.insert(
                id, std::make_shared<corvane::TextEditingController>(hsn));
        picker.productGstTaxs.insert(id, p.at(4));
        picker.productIsGstOn.insert(id, withGst);
        picker.vehicleProductQuantityControllers.insert(
            id, std::make_shared<platform::state::Rx<double>>(p.at(3).toDouble()));
        picker.selectedVehicleProducts.add(product(id, p.at(1), price));
    } else {
        if (!hsn.isEmpty())
            picker.serviceHsnControllers.insert(
                id, std::make_shared<corvane::TextEditingController>(hsn));
        picker.serviceGstTaxs.insert(id, p.at(4));
        picker.serviceIsGstOn.insert(id, withGst);
        picker.selectedServices.add(service(id, p.at(1), price));
    }
}

inline std::shared_ptr<corvane::GenericEntryController> makeKind(Fixture& f, const QString& kind) {
    if (kind == "Sales")
        return f.make<corvane::SalesEntryController>(kind);
    if (kind == "Purchase")
        return f.make<corvane::PurchaseEntryController>(kind);
    if (kind == "Estimate/Sales Order")
        return f.make<corvane::EstimateSaleEntryController>(kind);
    if (kind == "Purchase Order")
        return f.make<corvane::EstimatePurchaseEntryController>(kind);
    if (kind == "GstExpense")
        return f.make<corvane::GstExpenseController>(kind);
    if (kind == "Expense")
        return f.make<corvane::ExpenseController>(kind);
    if (kind == "Credit Note")
        return f.make<corvane::CreditNoteController>(kind);
    if (kind == "Debit Note")
        return f.make<corvane::DebitNoteController>(kind);
    if (kind == "Journal")
        return f.make<corvane::JournalEntryController>(kind);
    return f.make<corvane::CashBankController>(kind, kind.toLower());
}

// A voucher of the kind that passes every rule: payment type, party, invoice type, today's
// dates, a number, one picked service with its HSN and slab (the line of a note or GST expense),
// the note's effect and account, an expense's total. No mark is raised.
inline std::shared_ptr<corvane::GenericEntryController> complete(Fixture& f, const QString& kind) {
    const auto c = makeKind(f, kind);
    c->resetForm(true);
    c->paymentType.set(QStringLiteral("Cash"));
    c->selectedParty.set(party(QStringLiteral("Gujarat")));
    c->invoiceType.set(QStringLiteral("GST"));
    c->voucherNumberController->setText("INV-1");
    c->invNumberController->setText("INV-1");
    if (kind != "Expense")
        pick(*c->serviceSelectionController, 1, "s|Wash|100|1|18|plus", "9987");
    if (kind == "Credit Note" || kind == "Debit Note")
        c->effectOn.set(QStringLiteral("Increase Sales"));
    if (kind == "Credit Note" || kind == "Debit Note" || kind == "GstExpense" || kind == "Expense")
        c->selectedExpenseAccount.set(account(40, "Sales Account"));
    if (kind == "Expense")
        c->amountController->setText("250");
    return c;
}

inline std::shared_ptr<corvane::CashBankController> completeCashBank(Fixture& f,
                                                                     const QString& kind) {
    const auto c = f.make<corvane::CashBankController>(kind, kind.toLower());
    c->resetForm(true);
    c->cashBankAccountName.set(QStringLiteral("Cash in hand"));
    c->cashBankAccountId.set(30);
    c->paymentReceiptType.set(QStringLiteral("Receipt"));
    c->selectedParty.set(party(QStringLiteral("Gujarat")));
    c->amountController->setText("100");
    return c;
}

} // namespace vouchertest
