// One voucher of any kind (sales, purchase, estimate / sales order, purchase order, cash, bank,
// journal, expense, GST expense, credit note, debit note) as the list and detail answers carry
// it. The kinds name their numbers and dates differently and send numbers as numbers or texts,
// so the reader tries several keys; a journal's party text and total come from its lines when
// the answer gives none. The writer uses one key per field.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/screen/account/models/accounting_entry_item.h"
#include "platform/json/boxed.h"
#include "platform/json/model.h"

#include <functional>

namespace corvane {

struct AccountingEntryData final {
    std::optional<qint64> id{};
    std::optional<QString> entryNumber{};
    // Empty when the stored date is the 1970 placeholder.
    std::optional<QString> date{};
    // The party, account or, on a journal, the lines' accounts; "--" when nothing names one.
    std::optional<QString> partyName{};
    std::optional<QString> totalAmount{};
    std::optional<QString> status{};
    std::optional<QString> referenceNumber{};
    std::optional<QString> notes{};
    std::optional<QString> paymentType{};
    std::optional<qint64> partyUserId{};
    std::optional<QString> invoiceType{};
    std::optional<QString> taxableAmount{};
    std::optional<QString> sgstAmount{};
    std::optional<QString> cgstAmount{};
    std::optional<QString> igstAmount{};
    std::optional<QString> totalTax{};
    std::optional<QString> voucherDate{};
    std::optional<QString> invNumber{};
    std::optional<QString> invDate{};
    std::optional<QString> invDateShow{};
    std::optional<QString> remark{};
    std::optional<QList<AccountingEntryItem>> items{};
    // The three party and account details are kept on the heap: a row lacks most of them, and
    // three party records held in place made a row six times its size.
    platform::json::Boxed<CustomerListData> partyDetail{};
    std::optional<QString> invoiceUrl{};
    std::optional<QString> invoiceDownloadUrl{};
    std::optional<qint64> isCheckRoundOff{};
    std::optional<double> roundOffAmount{};
    std::optional<double> discountAmount{};
    std::optional<double> transportationAmount{};
    std::optional<double> finalTotalAmount{};
    std::optional<QString> effectOn{};
    std::optional<QString> originalBillDate{};
    std::optional<QString> originalBillNumber{};
    std::optional<QString> docDate{};
    std::optional<QString> docNumber{};
    std::optional<QString> entryType{};
    std::optional<QString> paymentReceiptType{};
    std::optional<QString> checkDdNumber{};
    std::optional<QString> checkDdDate{};
    // Read but not written: the cash or bank account of a cash or bank voucher.
    std::optional<qint64> cashBankAccountId{};
    std::optional<QString> cashBankAccountName{};
    // Written but not read: set where the record is built.
    std::optional<qint64> expenseAccountId{};
    platform::json::Boxed<CustomerListData> expenseAccountDetail{};
    std::optional<qint64> vehicleId{};
    platform::json::Boxed<CustomerListData> cashBankAccountDetail{};
    // Read but not written: a copy written and read back is no longer a journal.
    std::optional<QString> voucherType{};

    // The party's name to show, never empty: the details' company names, a party the app holds
    // with this id (see setPartyLookup), the details' user names, `partyName`, else "No Name".
    [[nodiscard]] QString displayPartyName() const;
    // The payment type to show, never empty: "Cash" for a cash account (by name or by an id
    // without a named account), the stated type, the cash or bank account's name, else "—".
    [[nodiscard]] QString displayPaymentType() const;

    // Finds a party the app holds by its id. The party controller's file installs it; with none
    // installed (no party controller in the app) the name skips that step.
    using PartyLookup = std::function<std::optional<CustomerListData>(qint64 id)>;
    static void setPartyLookup(PartyLookup lookup);

    VELKORA_MODEL(AccountingEntryData);
};

} // namespace corvane
