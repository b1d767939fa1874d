#include "corvane/models/entity/receive_payement_report_entity.h"

#include "corvane/models/amount_with_paise.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ReceivePayementReportDataPayments::modelSpec() {
    using M = ReceivePayementReportDataPayments;
    static const ModelSpec spec = ModelBuilder<M>("ReceivePayementReportDataPayments")
                                      .field(&M::id, "id", rules::textToInteger)
                                      .field(&M::paymentBy, "payment_by", rules::anyAsText)
                                      .field(&M::paymentType, "payment_type", rules::anyAsText)
                                      .field(&M::paymentAmount, "payment_amount", amountWithPaise)
                                      .field(&M::paymentDate, "payment_date", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReceivePayementReportDataPayments)

const ModelSpec& ReceivePayementReportData::modelSpec() {
    using M = ReceivePayementReportData;
    static const ModelSpec spec =
        ModelBuilder<M>("ReceivePayementReportData")
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::name, "name", rules::rawValue)
            .field(&M::skuItemCodeBarcode, "sku_item_code_barcode", rules::rawValue)
            .field(&M::brandManufacturer, "brand_manufacturer", rules::rawValue)
            .field(&M::invoiceNumber, "invoice_number", rules::anyAsText)
            .field(&M::userName, "user_name", rules::anyAsText)
            .field(&M::countryCode, "country_code", rules::anyAsText)
            .field(&M::phoneNo, "phone_no", rules::anyAsText)
            .field(&M::totalRecevedAmount, "total_receved_amount", amountWithPaise)
            .field(&M::invoiceUrl, "invoice_url", rules::anyAsText)
            .field(&M::invoiceDownloadUrl, "invoice_download_url", rules::anyAsText)
            .field(&M::jobsheetPrintUrl, "jobsheet_print_url", rules::anyAsText)
            .field(&M::jobsheetPrintDownloadUrl, "jobsheet_print_download_url", rules::anyAsText)
            .records(&M::payments, "payments", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReceivePayementReportData)

const ModelSpec& ReceivePayementReportEntity::modelSpec() {
    using M = ReceivePayementReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("ReceivePayementReportEntity")
            .field(&M::status, "status", rules::textToInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalPage, "total_page", rules::textToInteger)
            .field(&M::currentPage, "current_page", rules::textToInteger)
            .field(&M::totalUpiAmount, "total_upi_amount", rules::anyAsText)
            .field(&M::totalCashAmount, "total_cash_amount", rules::anyAsText)
            .field(&M::totalBankAmount, "total_bank_amount", rules::anyAsText)
            .orDefault("")
            .field(&M::totalAmount, "total_amount", amountWithPaise)
            .records(&M::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReceivePayementReportEntity)

namespace {

platform::json::Json paymentsOf(const ReceivePayementReportData& record) {
    if (!record.payments)
        return nullptr;
    platform::json::JsonArray payments;
    for (const ReceivePayementReportDataPayments& payment : *record.payments)
        payments.push_back(payment.toJson());
    return payments;
}

bool samePayments(const ReceivePayementReportData& a, const ReceivePayementReportData& b) {
    return paymentsOf(a) == paymentsOf(b);
}

bool isDuplicate(const ReceivePayementReportData& record,
                 const QList<ReceivePayementReportData>& listed) {
    const QString invoice = record.invoiceNumber.value_or(QString());
    if (invoice.trimmed().isEmpty())
        return false;
    for (const ReceivePayementReportData& other : listed) {
        if (other.invoiceNumber == invoice && samePayments(record, other))
            return true;
    }
    return false;
}

} // namespace

void mergePaymentReportPage(QList<ReceivePayementReportData>& listed,
                            const ReceivePayementReportEntity& page, bool replace) {
    if (replace) {
        listed = page.data.value_or(QList<ReceivePayementReportData>());
        return;
    }
    if (!page.data)
        return;
    for (const ReceivePayementReportData& record : *page.data) {
        if (!isDuplicate(record, listed))
            listed.append(record);
    }
}

} // namespace corvane
