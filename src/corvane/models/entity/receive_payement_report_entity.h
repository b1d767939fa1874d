// The payments that employees received from customers in a period ("receive_payment_report"):
// one record per job sheet or invoice with the single payments made against it, and the
// period's totals per payment channel. Amounts keep their paise.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One payment against a record.
struct ReceivePayementReportDataPayments final {
    std::optional<qint64> id{};
    std::optional<QString> paymentBy{};
    std::optional<QString> paymentType{};
    std::optional<double> paymentAmount{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(ReceivePayementReportDataPayments);
};

// One job sheet or invoice with its payments; the product fields are kept as sent.
struct ReceivePayementReportData final {
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<platform::json::Json> name{};
    std::optional<platform::json::Json> skuItemCodeBarcode{};
    std::optional<platform::json::Json> brandManufacturer{};
    std::optional<QString> invoiceNumber{};
    std::optional<QString> userName{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneNo{};
    std::optional<double> totalRecevedAmount{};
    std::optional<QString> invoiceUrl{};
    std::optional<QString> invoiceDownloadUrl{};
    std::optional<QString> jobsheetPrintUrl{};
    std::optional<QString> jobsheetPrintDownloadUrl{};
    std::optional<QList<ReceivePayementReportDataPayments>> payments{};

    VELKORA_MODEL(ReceivePayementReportData);
};

// The answer. "total_bank_amount" reads as the empty text when the answer has none (the
// constructor leaves it null).
struct ReceivePayementReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<qint64> currentPage{};
    std::optional<QString> totalUpiAmount{};
    std::optional<QString> totalCashAmount{};
    std::optional<QString> totalBankAmount{};
    std::optional<double> totalAmount{};
    std::optional<QList<ReceivePayementReportData>> data{};

    VELKORA_MODEL(ReceivePayementReportEntity);
};

// Joins one page of the report into the records listed so far. With `replace` (page 1 or a
// reset) the list becomes the page's records (none when "data" was null). A later page appends
// its records, except a duplicate of one already listed: a record whose invoice number is not
// empty and equals that record's, with the same payments. Records without an invoice number
// are always appended.
void mergePaymentReportPage(QList<ReceivePayementReportData>& listed,
                            const ReceivePayementReportEntity& page, bool replace);

} // namespace corvane
