#include "standin/voucher_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"

#include <array>

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// The voucher types and the prefix each numbers with.
struct NumberedType {
    const char* type;
    const char* prefix;
};

constexpr std::array<NumberedType, 13> kTypes{{
    {"sales_invoice", "SI"},
    {"purchase_voucher", "PV"},
    {"sales_order_performa_eastimate", "SO"},
    {"purchase_order", "PO"},
    {"cash_voucher", "CV"},
    {"bank_voucher", "BV"},
    {"journal_voucher", "JV"},
    {"expense_voucher", "EV"},
    {"gst_expense_voucher", "GE"},
    {"credit_note_with_stock", "CN"},
    {"credit_note_without_stock", "CNW"},
    {"debit_note_with_stock", "DN"},
    {"debit_note_without_stock", "DNW"},
}};

} // namespace

void VoucherEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("voucher_number_setting_list"),
              [this](EndpointCall& c) { return numberSettings(c); });
}

JsonObject VoucherEndpoints::numberSettings(EndpointCall& call) {
    JsonArray settings;
    qint64 id = 1;
    for (const NumberedType& numbered : kTypes) {
        JsonObject setting;
        setting["id"] = id++;
        setting["profile_id"] = call.userId();
        setting["voucher_type"] = numbered.type;
        setting["prefix"] = numbered.prefix;
        setting["start_number"] = 1;
        setting["last_number"] = 0;
        setting["show_prefix"] = "on";
        setting["show_year"] = "off";
        setting["show_voucher_number"] = "on";
        setting["show_voucher_number_lable"] = "Voucher Number";
        setting["show_voucher_number_editable"] = true;
        setting["show_document_number_date"] = "off";
        setting["cheque_number"] = "off";
        setting["cheque_date"] = "off";
        settings.push_back(std::move(setting));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Voucher number settings"));
    answer["voucher_number_settings"] = std::move(settings);
    return answer;
}

} // namespace standin
