// What the GST report shows of its rows and totals. A row's entry type is normalised (lower
// case, blanks to "_") and matched by equality for its label and colour: sales invoices teal,
// purchase invoices violet, GST expenses amber, sales returns (credit notes) green, purchase
// returns (debit notes) red-orange, any other type as received in grey, none "-". A click
// opens the kind's voucher list by containment ("sales_invoice_x" opens the sales list,
// "sales_x" nothing). Amounts on cards and badges are the number's own text, never rounded.
#pragma once

#include "corvane/models/entity/gst_report_entity.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/number/money.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

namespace corvane {

class GstReportRows final {
public:
    GstReportRows() = delete;

    struct Kind {
        QString label;
        QColor colour;
    };
    // The net card: title, colour and the value handed to the stat card ("₹" + two decimals).
    struct NetCard {
        QString title;
        QColor colour;
        QString value;
    };

    [[nodiscard]] static QString normalisedType(const std::optional<QString>& entryType);
    [[nodiscard]] static Kind kindOf(const std::optional<QString>& entryType);
    // The voucher list a click opens; none when no rule holds.
    [[nodiscard]] static std::optional<QString> sourceRoute(const std::optional<QString>& type);
    // The number's own text, "0" when missing.
    [[nodiscard]] static QString amountText(const std::optional<platform::json::JsonNumber>& v);
    // The row's date, else the report's start day as "yyyy-MM-dd", else none.
    [[nodiscard]] static std::optional<QString> dateText(const GstReportData& row,
                                                         const std::optional<QDate>& start);
    // "Taxable: ₹.. | CGST: ₹.. | SGST: ₹.. | IGST: ₹..".
    [[nodiscard]] static QString detailLine(const GstReportData& row);
    // "GST No: " + number; none when missing or "-".
    [[nodiscard]] static std::optional<QString> gstLine(const GstReportData& row);
    // The card's inputs (entry layout, no actions) without its click.
    [[nodiscard]] static AccountCardOptions cardOptions(const GstReportData& row,
                                                        const std::optional<QDate>& start);
    // A card value: "₹" + the amount with two decimals.
    [[nodiscard]] static QString cardValue(platform::number::Money amount);
    [[nodiscard]] static NetCard netCard(platform::number::Money net);
};

} // namespace corvane
