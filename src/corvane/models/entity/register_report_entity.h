// The six registers of bills ("sales_register_report", "purchase_register_report",
// "credit_note_with_stock_register_report", "credit_note_without_stock_register_report",
// "debit_note_with_stock_register_report", "debit_note_without_stock_register_report"): one row
// per bill with its party, taxable amount, taxes and bill amount, and the totals. Ids and
// texts are read strictly; amounts never fail and keep the kind the server sends. The records
// have toJson but no text form of their own.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One bill of the register.
struct RegisterReportData final {
    std::optional<qint64> id{};
    std::optional<QString> billDate{};
    std::optional<QString> billNo{};
    std::optional<QString> cD{};
    std::optional<QString> partyName{};
    std::optional<QString> cityName{};
    std::optional<QString> partyGstinNo{};
    std::optional<platform::json::JsonNumber> gstAssessableAmount{};
    std::optional<platform::json::JsonNumber> stateTaxAmount{};
    std::optional<platform::json::JsonNumber> centralTaxAmount{};
    std::optional<platform::json::JsonNumber> integratedTaxAmount{};
    std::optional<platform::json::JsonNumber> billAmount{};

    VELKORA_MODEL(RegisterReportData);
};

struct RegisterReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<RegisterReportData>> data{};
    std::optional<platform::json::JsonNumber> totalTaxableAmount{};
    std::optional<platform::json::JsonNumber> totalStateTaxAmount{};
    std::optional<platform::json::JsonNumber> totalCentralTaxAmount{};
    std::optional<platform::json::JsonNumber> totalIntegratedTaxAmount{};
    std::optional<platform::json::JsonNumber> totalBillAmount{};

    VELKORA_MODEL(RegisterReportEntity);
};

} // namespace corvane
