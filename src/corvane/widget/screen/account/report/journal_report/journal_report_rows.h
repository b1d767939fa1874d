// What a journal voucher shows: on its card (stacked layout) "Voucher #" + number, the first two
// named accounts (" +n more" for the rest), the remark tag, the date, "Doc: " + number, the badge
// "Balanced" (green) or "Mismatch" (red), and its total debit, total credit and difference with
// two decimals; in its details dialog one line per item, "DR" with the debit amount when the
// item's type is exactly "debit" (any case), else "CR" with the credit amount. Every amount is
// exact money rounded to the paisa; a voucher balances when |debit - credit| is below 0.01.
#pragma once

#include "corvane/models/entity/journal_report_entity.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/number/money.h"

#include <QString>

#include <optional>

namespace corvane {

class JournalReportRows final {
public:
    JournalReportRows() = delete;

    [[nodiscard]] static QString title(const JournalReportData& row);
    // None when no item has a name.
    [[nodiscard]] static std::optional<QString> accountsLine(const JournalReportData& row);
    [[nodiscard]] static platform::number::Money difference(const JournalReportData& row);
    [[nodiscard]] static bool balanced(const JournalReportData& row);
    // "₹" and two decimals.
    [[nodiscard]] static QString rupees(platform::number::Money amount);
    [[nodiscard]] static AccountCardOptions cardOptions(const JournalReportData& row);

    // One line of the details dialog.
    struct ItemLine {
        QString account;
        std::optional<QString> group;
        bool debit = false; // "DR"; else "CR"
        QString amount;     // two decimals
    };
    [[nodiscard]] static ItemLine itemLine(const JournalReportItem& item);
};

} // namespace corvane
