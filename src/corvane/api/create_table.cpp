/*
 * Holds one fixed list of create endpoints and finds a row by its name. A row says whether a lost
 * answer is settled by a named check or reported as unconfirmed, and which list endpoints belong
 * to it. The list is built on the first call and shared by later ones. Lookup walks it from the
 * top and hands out a pointer to the row itself, so the rows have to stay where they are once
 * built.
 */
#include "corvane/api/create_table.h"

namespace corvane {

// The list is a constant local static: it is built once, on first use, and both the returned
// reference and the row addresses that find gives out hold until the program shuts down.
const QList<CreateTable::Entry>& CreateTable::entries() {
    using enum OnLoss;
    // The values follow the field order of Entry: endpoint, onLoss, check, lists. An unconfirmed
    // row with lists needs the empty braces in third place, or its lists would land in the check
    // field. So bank_add has an empty check and the one list bank_list, while sale_add stops after
    // Unconfirmed and leaves both empty. A checked row needs its check name, since nothing here
    // fills one in.
    static const QList<Entry> table{
        // Checked: the screen lists the record, and the check looks for it there. The lists
        // named last load again after an unknown outcome.
        {QStringLiteral("customer_add_update"),
         Checked,
         QStringLiteral("CustomerSaveCheck"),
         {QStringLiteral("customer_list")}},
        {QStringLiteral("vehicle_registration"),
         Checked,
         QStringLiteral("VehicleSaveCheck"),
         {QStringLiteral("garage_shop_vehicle_list")}},
        {QStringLiteral("garage_shop_jobcard_create"),
         Checked,
         QStringLiteral("JobCardCreateCheck"),
         {QStringLiteral("garage_shop_jobcard_list")}},
        {QStringLiteral("garage_shop_jobcard_payment_add"),
         Checked,
         QStringLiteral("PaymentEntryCheck"),
         {QStringLiteral("garage_shop_jobcard_due_payment_list"),
          QStringLiteral("garage_shop_jobcard_list")}},
        // Unconfirmed: the user is told, and checks the list before saving again.
        {QStringLiteral("account_party_add_update"),
         Unconfirmed,
         {},
         {QStringLiteral("customer_list")}},
        {QStringLiteral("amc_plan_create"), Unconfirmed, {}, {QStringLiteral("amc_plan_list")}},
        {QStringLiteral("bank_add"), Unconfirmed, {}, {QStringLiteral("bank_list")}},
        {QStringLiteral("campaign_create"), Unconfirmed, {}, {QStringLiteral("campaign_list")}},
        {QStringLiteral("cash_add"), Unconfirmed, {}, {QStringLiteral("cash_list")}},
        {QStringLiteral("complaint_add"), Unconfirmed, {}, {QStringLiteral("complaint_list")}},
        {QStringLiteral("credit_note_add"), Unconfirmed, {}},
        {QStringLiteral("customer_job_draft_create"),
         Unconfirmed,
         {},
         {QStringLiteral("customer_job_draft_list")}},
        {QStringLiteral("debit_note_add"), Unconfirmed, {}},
        {QStringLiteral("employee_add_update"),
         Unconfirmed,
         {},
         {QStringLiteral("garage_shop_employee_list")}},
        {QStringLiteral("estimate_purchase_add"), Unconfirmed, {}},
        {QStringLiteral("estimate_sale_add"), Unconfirmed, {}},
        {QStringLiteral("expense_add"), Unconfirmed, {}},
        {QStringLiteral("garage_review_add"),
         Unconfirmed,
         {},
         {QStringLiteral("garage_shop_review_list")}},
        {QStringLiteral("garage_shop_customer_jobsheet_remark_add_update"), Unconfirmed, {}},
        {QStringLiteral("garage_shop_customer_lead_remark_add_update"), Unconfirmed, {}},
        {QStringLiteral("garage_shop_employee_commission_add_update"),
         Unconfirmed,
         {},
         {QStringLiteral("garage_shop_employee_commission_list")}},
        {QStringLiteral("garage_shop_review_replay_add"), Unconfirmed, {}},
        {QStringLiteral("garment_create"), Unconfirmed, {}, {QStringLiteral("garment_list")}},
        {QStringLiteral("general_commission_add_update"),
         Unconfirmed,
         {},
         {QStringLiteral("general_commission_list")}},
        {QStringLiteral("group_name_add_update"), Unconfirmed, {}},
        {QStringLiteral("gst_expense_add"), Unconfirmed, {}},
        {QStringLiteral("hsn_code_add_update"), Unconfirmed, {}},
        {QStringLiteral("invoice_terms_and_condition_add"), Unconfirmed, {}},
        {QStringLiteral("journal_add"), Unconfirmed, {}, {QStringLiteral("journal_list")}},
        {QStringLiteral("leave_add"), Unconfirmed, {}, {QStringLiteral("leave_list")}},
        {QStringLiteral("order_create"), Unconfirmed, {}, {QStringLiteral("order_list")}},
        {QStringLiteral("part_price_add_update"), Unconfirmed, {}},
        {QStringLiteral("product_create"), Unconfirmed, {}, {QStringLiteral("product_list")}},
        {QStringLiteral("purchase_add"), Unconfirmed, {}},
        {QStringLiteral("quick_entry_add"), Unconfirmed, {}, {QStringLiteral("quick_entry_list")}},
        {QStringLiteral("remark_add_update"), Unconfirmed, {}},
        {QStringLiteral("sale_add"), Unconfirmed, {}},
        {QStringLiteral("salesman_garage_shop_remark_add_update"), Unconfirmed, {}},
        {QStringLiteral("service_create"), Unconfirmed, {}, {QStringLiteral("service_list")}},
        {QStringLiteral("service_price_add_update"), Unconfirmed, {}},
        {QStringLiteral("user_image_add"), Unconfirmed, {}},
        {QStringLiteral("whatsapp_template_create"),
         Unconfirmed,
         {},
         {QStringLiteral("whatsapp_template_list")}},
    };
    // Returned by reference. A list returned by value would leave find pointing into a temporary.
    return table;
}

// The comparison is exact and case-sensitive: bank_add is found, Bank_Add is not. The first match
// wins, so a second row for the same endpoint would never be reached.
const CreateTable::Entry* CreateTable::find(const QString& endpoint) {
    // The loop variable must stay a reference. With a copy, the address returned below would be
    // that of a local which ends with the loop.
    for (const Entry& entry : entries()) {
        if (entry.endpoint == endpoint)
            return &entry;
    }
    // Reached only after no row matched. Callers have to test for null before they read the entry.
    return nullptr;
}

} // namespace corvane
