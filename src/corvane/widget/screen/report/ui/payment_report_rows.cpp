/*
 * Turns one bill into the texts of its report card, settling in one place what missing values
 * become, so that the widgets need no checks of their own. Amounts go through the work report's
 * rupee format, which keeps both reports alike.
 */
#include "corvane/widget/screen/report/ui/payment_report_rows.h"

#include "corvane/widget/screen/report/generic/work_report_rows.h"
#include "platform/json/text_forms.h"

#include <QStringList>

namespace corvane {

namespace {

// The name is a JSON value, so it can be absent or an explicit null; both give empty text.
QString nameText(const ReceivePayementReportData& row) {
    if (!row.name || row.name->is_null())
        return {};
    return platform::json::anyAsText(*row.name);
}

} // namespace

QString PaymentReportRows::title(const ReceivePayementReportData& row) {
    if (row.vehicleNumber && !row.vehicleNumber->isEmpty())
        return *row.vehicleNumber;
    return nameText(row);
}

std::optional<QString> PaymentReportRows::subLine(const ReceivePayementReportData& row) {
    // Presence decides, not content: an invoice number that is present but empty gives no
    // sub-line, even when there is a user name.
    const std::optional<QString> chosen = row.invoiceNumber ? row.invoiceNumber : row.userName;
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return chosen;
}

QList<PaymentReportRows::TableLine>
PaymentReportRows::paymentLines(const ReceivePayementReportData& row) {
    QList<TableLine> lines;
    if (row.payments) {
        for (const ReceivePayementReportDataPayments& payment : *row.payments) {
            const QString date = payment.paymentDate.value_or(QString());
            // Without a space the index is -1 and the whole text is kept; a leading space leaves
            // an empty date.
            const qsizetype space = date.indexOf(u' ');
            lines.append({payment.paymentType.value_or(QString()),
                          space < 0 ? date : date.left(space),
                          WorkReportRows::rupees(payment.paymentAmount)});
        }
    }
    if (lines.isEmpty())
        lines.append({QStringLiteral("No payment entries"), QString(), QString()});
    return lines;
}

PaymentReportRows::TableLine PaymentReportRows::totalLine(const ReceivePayementReportData& row) {
    // Uses the bill's own total and does not add up the payment lines.
    return {QStringLiteral("Total Received"), QString(),
            WorkReportRows::rupees(row.totalRecevedAmount)};
}

QString PaymentReportRows::payers(const ReceivePayementReportData& row) {
    QStringList names;
    if (row.payments) {
        for (const ReceivePayementReportDataPayments& payment : *row.payments) {
            // Trimming comes before the duplicate check, so " A", "A" and "B " give "A, B". Case
            // still counts.
            const QString name = payment.paymentBy.value_or(QString()).trimmed();
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
    }
    return names.join(QStringLiteral(", "));
}

QString PaymentReportRows::vehicleOrName(const ReceivePayementReportData& row) {
    return title(row);
}

} // namespace corvane
