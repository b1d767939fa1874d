// One line of a voucher: a goods or service line of a sale, purchase, order, note or GST
// expense, or a debit / credit line of a journal. Its `toJson` is the wire form of the lines in
// the save requests of the kinds with item lines.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct AccountingEntryItem final {
    // The line's own "item_name", else the name of its account ("account_detail").
    std::optional<QString> itemName{};
    std::optional<QString> hsnCode{};
    // The GST slab, such as "18".
    std::optional<QString> gstTax{};
    // On a journal line: the id of the line's account.
    std::optional<double> quantity{};
    // On a journal line: the line's amount.
    std::optional<double> rate{};
    std::optional<double> taxableAmount{};
    std::optional<double> sgstPercentage{};
    std::optional<double> cgstPercentage{};
    std::optional<double> igstPercentage{};
    std::optional<double> sgstAmount{};
    std::optional<double> cgstAmount{};
    std::optional<double> igstAmount{};
    std::optional<double> totalAmount{};
    // "Dr" or "Cr" on journal lines, "goods" or "service" on item lines; other texts as sent.
    std::optional<QString> itemType{};
    std::optional<qint64> typeId{};
    std::optional<double> alreadyReturnedQuantity{};
    // The journal line editor's marks: set after a read (no error, valid when filled), set by
    // the code that builds a line itself, never written.
    bool hasAccountError = false;
    bool isAccountValid = false;
    bool hasAmountError = false;
    bool isAmountValid = false;

    VELKORA_MODEL(AccountingEntryItem);
};

} // namespace corvane
