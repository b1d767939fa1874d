/*
 * Maps a GST report to and from JSON in three models: the whole answer, its summary of GST amounts
 * and its single entries. The answer holds the totals and nests the other two, the summary as one
 * record and the entries as a list. Each model has its own table, built on the first call of its
 * modelSpec(). A small helper picks the text to show for an entry's invoice number.
 */
#include "corvane/models/entity/gst_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GstReportSummary::modelSpec() {
    using M = GstReportSummary;
    // The five amounts share one rule, so a new amount added here should use it too if it is to be
    // read like the others.
    static const ModelSpec spec =
        ModelBuilder<M>("GstReportSummary")
            .field(&M::salesGst, "sales_gst", rules::numberFromText)
            .field(&M::purchaseGst, "purchase_gst", rules::numberFromText)
            .field(&M::expenseGst, "expense_gst", rules::numberFromText)
            .field(&M::salesReturnGst, "sales_return_gst", rules::numberFromText)
            .field(&M::purchaseReturnGst, "purchase_return_gst", rules::numberFromText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GstReportSummary)

const ModelSpec& GstReportData::modelSpec() {
    using M = GstReportData;
    // Amounts go through numberFromText, while id stays a raw value and the invoice date stays
    // text. The invoice number is also text, and invoiceNumberDisplay() relies on that when it
    // trims and compares it.
    static const ModelSpec spec =
        ModelBuilder<M>("GstReportData")
            .field(&M::id, "id", rules::rawValue)
            .field(&M::entryType, "entry_type", rules::anyAsText)
            .field(&M::invoiceNumber, "invoice_number", rules::anyAsText)
            .field(&M::invoiceDate, "invoice_date", rules::anyAsText)
            .field(&M::accountName, "account_name", rules::anyAsText)
            .field(&M::gstNumber, "gst_number", rules::anyAsText)
            .field(&M::taxableAmount, "taxable_amount", rules::numberFromText)
            .field(&M::cgstAmount, "cgst_amount", rules::numberFromText)
            .field(&M::sgstAmount, "sgst_amount", rules::numberFromText)
            .field(&M::igstAmount, "igst_amount", rules::numberFromText)
            .field(&M::totalGst, "total_gst", rules::numberFromText)
            .field(&M::totalAmount, "total_amount", rules::numberFromText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GstReportData)

QString GstReportData::invoiceNumberDisplay() const {
    // An empty optional skips the block and ends at the dash below.
    if (invoiceNumber) {
        // The trimmed copy serves only the tests; the stored text is returned with its spaces, so
        // " A-12 " comes back unchanged.
        const QString trimmed = invoiceNumber->trimmed();
        // Catches blank text and the literal word null, so "  " and " null " both give "-". The
        // comparison is case-sensitive, so "NULL" is shown as it is.
        if (!trimmed.isEmpty() && trimmed != u"null")
            return *invoiceNumber;
    }
    return QStringLiteral("-");
}

const ModelSpec& GstReportEntity::modelSpec() {
    using M = GstReportEntity;
    // Here status and total_page use textToInteger, unlike the branch list answer, whose status
    // uses numberAsInteger. record() takes the single summary and records() the list of entries;
    // each has a rule of its own for input of the wrong shape.
    static const ModelSpec spec =
        ModelBuilder<M>("GstReportEntity")
            .field(&M::status, "status", rules::textToInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::startDate, "start_date", rules::anyAsText)
            .field(&M::endDate, "end_date", rules::anyAsText)
            .field(&M::totalPage, "total_page", rules::textToInteger)
            .field(&M::totalTaxable, "total_taxable", rules::numberFromText)
            .field(&M::totalCgst, "total_cgst", rules::numberFromText)
            .field(&M::totalSgst, "total_sgst", rules::numberFromText)
            .field(&M::totalIgst, "total_igst", rules::numberFromText)
            .field(&M::totalGst, "total_gst", rules::numberFromText)
            .field(&M::netGstPayable, "net_gst_payable", rules::numberFromText)
            .record(&M::summary, "summary", rules::recordIfObject)
            .records(&M::data, "data", rules::recordListSkippingNonObjects)
            .omitNullRecords()
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GstReportEntity)

} // namespace corvane
