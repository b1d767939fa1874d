// The GST report of a period ("gst_report"): the tax totals, the tax by voucher kind and one
// row per invoice or voucher. Read leniently: a value of a wrong kind gives null (or its text
// form), and elements of "data" that are no objects are skipped. The records have toJson but
// no text form of their own.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// Tax of the period by voucher kind.
struct GstReportSummary final {
    std::optional<platform::json::JsonNumber> salesGst{};
    std::optional<platform::json::JsonNumber> purchaseGst{};
    std::optional<platform::json::JsonNumber> expenseGst{};
    std::optional<platform::json::JsonNumber> salesReturnGst{};
    std::optional<platform::json::JsonNumber> purchaseReturnGst{};

    VELKORA_MODEL(GstReportSummary);
};

// One invoice or voucher; the id is kept in the kind the server sends.
struct GstReportData final {
    std::optional<platform::json::Json> id{};
    std::optional<QString> entryType{};
    std::optional<QString> invoiceNumber{};
    std::optional<QString> invoiceDate{};
    std::optional<QString> accountName{};
    std::optional<QString> gstNumber{};
    std::optional<platform::json::JsonNumber> taxableAmount{};
    std::optional<platform::json::JsonNumber> cgstAmount{};
    std::optional<platform::json::JsonNumber> sgstAmount{};
    std::optional<platform::json::JsonNumber> igstAmount{};
    std::optional<platform::json::JsonNumber> totalGst{};
    std::optional<platform::json::JsonNumber> totalAmount{};

    // The invoice number as held, or "-" when it is null, blank or the word "null".
    [[nodiscard]] QString invoiceNumberDisplay() const;

    VELKORA_MODEL(GstReportData);
};

struct GstReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
    std::optional<qint64> totalPage{};
    std::optional<platform::json::JsonNumber> totalTaxable{};
    std::optional<platform::json::JsonNumber> totalCgst{};
    std::optional<platform::json::JsonNumber> totalSgst{};
    std::optional<platform::json::JsonNumber> totalIgst{};
    std::optional<platform::json::JsonNumber> totalGst{};
    std::optional<platform::json::JsonNumber> netGstPayable{};
    std::optional<GstReportSummary> summary{};
    std::optional<QList<GstReportData>> data{};

    VELKORA_MODEL(GstReportEntity);
};

} // namespace corvane
