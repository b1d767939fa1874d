/*
 * Reads the tax of each job card of an owner back from the item lines saved with it. One query
 * fetches the cards with their customers, the stored service and part texts are parsed as JSON
 * arrays, and the paise of their lines are summed into a JobCardTax. Nothing is recalculated from
 * rates, so the sums are as exact as the stored lines.
 */
#include "standin/job_card_tax.h"

#include "standin/standin_store.h"

#include "platform/json/json.h"

#include <QVariantMap>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// An empty text, broken JSON and JSON that is no array all give no lines, so such a card is still
// listed, with zero tax from that column.
JsonArray storedLines(const QVariant& text) {
    const QString value = text.toString();
    if (value.isEmpty())
        return {};
    const auto parsed = platform::json::tryParseJson(value.toStdString());
    return parsed && parsed->is_array() ? parsed->get_array() : JsonArray();
}

// Only a whole JSON number counts: a missing key, a text or a fraction such as 10.5 adds 0.
qint64 paiseAt(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    return value != nullptr && value->is_int64() ? value->get_int64() : 0;
}

} // namespace

QList<JobCardTax> jobCardTaxes(StandinStore& store, qint64 owner) {
    QList<JobCardTax> out;
    // The left join keeps cards without a customer; their name and GST number stay empty.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT j.id, j.number, j.created_at, j.services, j.products,"
                                   " c.name, c.gst_number FROM job_cards j"
                                   " LEFT JOIN customers c ON c.id = j.customer_id"
                                   " WHERE j.owner_id = ? ORDER BY j.id"),
                    {owner})) {
        JobCardTax tax;
        tax.id = row.value(QStringLiteral("id")).toLongLong();
        tax.number = row.value(QStringLiteral("number")).toLongLong();
        // The first ten characters of the creation time are its day.
        tax.day = row.value(QStringLiteral("created_at")).toString().left(10);
        tax.customer = row.value(QStringLiteral("name")).toString();
        tax.gstNumber = row.value(QStringLiteral("gst_number")).toString();
        // Both line lists share the tax and total sums; only the taxable value goes to the counter
        // passed in.
        const auto add = [&tax](const JsonArray& lines, qint64& taxable) {
            for (const Json& value : lines) {
                if (!value.is_object())
                    continue;
                const JsonObject& line = value.get_object();
                taxable += paiseAt(line, "taxable_amount");
                tax.cgst += paiseAt(line, "cgst_amount");
                tax.sgst += paiseAt(line, "sgst_amount");
                tax.igst += paiseAt(line, "igst_amount");
                tax.total += paiseAt(line, "total_amount");
            }
        };
        add(storedLines(row.value(QStringLiteral("services"))), tax.serviceTaxable);
        add(storedLines(row.value(QStringLiteral("products"))), tax.partTaxable);
        out.append(tax);
    }
    return out;
}

} // namespace standin
