// What a payment report card shows of one bill: its title and sub-line, the rows of its
// payments table and the payer chip. Pure functions over the row.
#pragma once

#include "corvane/models/entity/receive_payement_report_entity.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

class PaymentReportRows final {
public:
    PaymentReportRows() = delete;

    // One line of the payments table: type, date, amount ("₹" and the amount).
    struct TableLine {
        QString type;
        QString date;
        QString amount;

        bool operator==(const TableLine&) const = default;
    };

    // The vehicle number when not empty, else the product's name as text, else empty.
    [[nodiscard]] static QString title(const ReceivePayementReportData& row);
    // The invoice number, or the customer's name without one; none when that is empty.
    [[nodiscard]] static std::optional<QString> subLine(const ReceivePayementReportData& row);
    // The payments as table lines ("No payment entries" with two empty cells for none), the
    // date cut at its first space.
    [[nodiscard]] static QList<TableLine> paymentLines(const ReceivePayementReportData& row);
    // The footer line: "Total Received", empty, the received total.
    [[nodiscard]] static TableLine totalLine(const ReceivePayementReportData& row);
    // The distinct trimmed payer names in first-seen order, joined with ", "; empty for none.
    [[nodiscard]] static QString payers(const ReceivePayementReportData& row);
    // The vehicle number, else the product name (for the PDF titles); empty for none.
    [[nodiscard]] static QString vehicleOrName(const ReceivePayementReportData& row);
};

} // namespace corvane
