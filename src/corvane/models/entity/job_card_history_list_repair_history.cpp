/*
 * Ties one past job sheet to its JSON keys, with the customer as a nested record that has a table
 * of its own. Ids and kilometres are whole numbers, amounts are decimals, and most of the rest is
 * held as text.
 */
#include "corvane/models/entity/job_card_history_list_repair_history.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The choice of rule decides what survives the read. An amount of 1499.50 stays 1499.5 under
// numberAsDecimal, but numberAsInteger would cut it to 1499. The kilometre values do go through
// that cut, so 5000.7 is held as 5000. The days until the reminder may come as 5 or "5" and are
// "5" in both cases, while "qr_url" keeps the JSON kind it came in.
const ModelSpec& JobCardHistoryListRepairHistory::modelSpec() {
    using M = JobCardHistoryListRepairHistory;
    // The amounts keep their paise; as before, an amount must come as a number.
    static const ModelSpec spec =
        ModelBuilder<M>("JobCardHistoryListRepairHistory")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::invoiceNumber, "invoice_number", rules::anyAsText)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::customerId, "customer_id", rules::numberAsInteger)
            .field(&M::vehicleId, "vehicle_id", rules::numberAsInteger)
            .field(&M::reminderKm, "reminder_km", rules::numberAsInteger)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::reminderStatus, "reminder_status", rules::anyAsText)
            .field(&M::meterReading, "meter_reading", rules::anyAsText)
            .field(&M::date, "date", rules::anyAsText)
            .field(&M::totalAmount, "total_amount", rules::numberAsDecimal)
            .field(&M::advanceAmount, "advance_amount", rules::numberAsDecimal)
            .field(&M::totalPaid, "total_paid", rules::numberAsDecimal)
            .field(&M::dueAmount, "due_amount", rules::numberAsDecimal)
            .field(&M::invoiceUrl, "invoice_url", rules::anyAsText)
            .field(&M::nextReminderKm, "next_reminder_km", rules::numberAsInteger)
            .field(&M::createdDate, "created_date", rules::anyAsText)
            .field(&M::reminderDate, "reminder_date", rules::anyAsText)
            .field(&M::daysUntilReminder, "days_until_reminder", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::qrUrl, "qr_url", rules::rawValue)
            .record(&M::shopcustomer, "shopcustomer", rules::recordOrNull)
            .build();
    return spec;
}
// Supplies the definitions for what VELKORA_MODEL declares in the class, so it belongs inside the
// same namespace and in one source file only.
VELKORA_MODEL_DEFINE(JobCardHistoryListRepairHistory)

} // namespace corvane
