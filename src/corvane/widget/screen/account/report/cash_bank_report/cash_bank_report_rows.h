// What a cash or bank book row shows on its card (entry layout): the title is the opposite
// account unless it is missing or "-", else the cash or bank account, else "-"; the subtitle
// (only under the opposite account) the cash or bank account ("-" when missing); the remark
// unless "-", and in the bank book the "Cheque/DD: " line under it; the date (entry date, else
// voucher date), the number, the type tag ("-" when missing) and the amount ("₹" + the number's
// own text, "₹0" when missing), red-orange for a payment, green otherwise.
#pragma once

#include "corvane/models/entity/cash_bank_report_entity.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"

#include <QColor>
#include <QString>

#include <optional>

namespace corvane {

class CashBankReportRows final {
public:
    CashBankReportRows() = delete;

    [[nodiscard]] static QString title(const CashBankReportData& row);
    // None when the title is not the opposite account's name.
    [[nodiscard]] static std::optional<QString> subtitle(const CashBankReportData& row);
    [[nodiscard]] static QColor typeColour(const CashBankReportData& row);
    [[nodiscard]] static QString amountText(const CashBankReportData& row);
    // "Cheque/DD: " + number (+ " (" + date + ")") of a bank book row with a number.
    [[nodiscard]] static std::optional<QString> chequeLine(const CashBankReportData& row,
                                                           bool bankBook);
    // The row has a PDF to view and share.
    [[nodiscard]] static bool hasPdf(const CashBankReportData& row);
    // The card's inputs without its actions.
    [[nodiscard]] static AccountCardOptions cardOptions(const CashBankReportData& row,
                                                        bool bankBook);
};

} // namespace corvane
