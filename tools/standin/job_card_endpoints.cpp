/*
 * Answers the requests on a shop's job cards: create, update, list, status, payments, images and
 * deletion. A card is one job_cards row whose services, products and complaints are JSON texts in
 * its columns, while payments and images have tables of their own. Values from a form go through
 * the strict entry helpers into writeFields, which stores them; record reads them back with the
 * lenient stored helpers and builds the answer. Handlers first check that the card belongs to the
 * caller, since later statements go by its id alone. Money stays in whole paise until an answer
 * turns it into rupees.
 */
#include "standin/job_card_endpoints.h"

#include "standin/catalogue_endpoints.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_print.h"
#include "standin/job_card_seed.h"
#include "standin/job_card_words.h"
#include "standin/notification_endpoints.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/add_job_sheet_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/status_update_entity.h"

#include "platform/json/text_forms.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;
using platform::json::toQString;

using JobCard = corvane::GarageShopCustomerEmployeeReminderJobCardListData;
using JobCardList = corvane::GarageShopCustomerEmployeeReminderJobCardListEntity;
using ServiceLine = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService;
using ProductLine = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct;
using ComplaintLine = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints;
using ImageLine = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages;
using AdvancePayment =
    corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments;
using ReceivedPayment =
    corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetReceivedPayments;
using DiscountPayment =
    corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments;

// These texts are data as well as labels: they are stored in payments.payment_type and compared
// when a card is read. With a changed spelling, rows already stored would no longer match, and
// record would count them as received payments, its branch for any other type.
const QString kAdvance = QStringLiteral("Advance Payment");
const QString kReceived = QStringLiteral("Received Payment");
const QString kDiscount = QStringLiteral("Discount");

// The GST breakdown of an item line, kept in hundredths like money.
constexpr const char* kBreakdownKeys[] = {"taxable_amount",  "gst_tax",         "sgst_percentage",
                                          "cgst_percentage", "igst_percentage", "sgst_amount",
                                          "cgst_amount",     "igst_amount",     "total_amount"};

// Names a value the way the request nests it, for refusal messages: list "jobsheet_service", index
// 0 and key "price" give jobsheet_service[0].price. The index counts from zero.
QString entryLabel(const char* list, qsizetype index, const char* key) {
    return QStringLiteral("%1[%2].%3").arg(QLatin1String(list)).arg(index).arg(QLatin1String(key));
}

// Reads a whole number that may arrive as a JSON number or as text, so 12 and " 12 " both give 12.
// No value comes back for a missing key, a null or a blank text, which leaves the default to the
// caller. Anything else, such as 1.5, true or "abc", refuses the request.
std::optional<qint64> entryInteger(const JsonObject& entry, const char* list, qsizetype index,
                                   const char* key) {
    const Json* value = platform::json::find(entry, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_string()) {
        const QString text = toQString(value->get_string()).trimmed();
        // A blank text is what an unfilled form field sends, so it counts as missing and is not
        // tried as a number, which would refuse it.
        if (text.isEmpty())
            return std::nullopt;
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (ok)
            return number;
    }
    throw RequestRefused(
        QStringLiteral("\"%1\" must be a whole number").arg(entryLabel(list, index, key)));
}

// Gives an amount in paise, with 0 for a missing key, a null or an empty text. The GST percentages
// come through here too, so 9 percent is held as 900 and storedRupees later turns it back into 9.
qint64 entryAmount(const JsonObject& entry, const char* list, qsizetype index, const char* key) {
    const Json* value = platform::json::find(entry, key);
    if (value == nullptr || value->is_null() || (value->is_string() && value->get_string().empty()))
        return 0;
    const std::optional<qint64> amount = Paise::fromJson(*value);
    // A value that is present but can't be read as an amount refuses the whole request; storing 0
    // for it would silently change the bill.
    if (!amount)
        throw RequestRefused(
            QStringLiteral("\"%1\" must be an amount").arg(entryLabel(list, index, key)));
    return *amount;
}

// Reads a text and also accepts a number in its place, so a quantity sent as 2 is kept as the text
// "2". A missing key or a null gives an empty text, while a boolean, an object or an array is
// refused.
QString entryText(const JsonObject& entry, const char* list, qsizetype index, const char* key) {
    const Json* value = platform::json::find(entry, key);
    if (value == nullptr || value->is_null())
        return {};
    if (value->is_string())
        return toQString(value->get_string());
    if (value->is_int64() || value->is_uint64() || value->is_double())
        return platform::json::anyAsText(*value);
    throw RequestRefused(QStringLiteral("\"%1\" must be a text").arg(entryLabel(list, index, key)));
}

// Reads a tick as 1 or 0 and, unlike the other entry readers, refuses nothing. A boolean, a
// non-zero whole number and the texts "1" and "true" in any letter case can set it; "yes", a
// fraction or an object gives 0.
qint64 entryFlag(const JsonObject& entry, const char* key) {
    const Json* value = platform::json::find(entry, key);
    if (value == nullptr || value->is_null())
        return 0;
    if (value->is_bool())
        return value->get_bool() ? 1 : 0;
    if (value->is_int64())
        return value->get_int64() != 0 ? 1 : 0;
    if (value->is_string()) {
        const QString text = toQString(value->get_string()).trimmed().toLower();
        return text == QLatin1String("1") || text == QLatin1String("true") ? 1 : 0;
    }
    return 0;
}

// The text form in which item and complaint lists go into their job_cards columns; storedList is
// its counterpart on reading.
QString jsonText(const JsonArray& list) {
    return platform::json::compactJson(list);
}

// Reads a list column back. A null or empty column, a text that doesn't parse and JSON that isn't
// an array all give an empty list, so a card whose lists were not yet written still reads as a
// card without items.
JsonArray storedList(const QVariant& text) {
    const QString value = text.toString();
    if (value.isEmpty())
        return {};
    const auto parsed = platform::json::tryParseJson(value.toStdString());
    return parsed && parsed->is_array() ? parsed->get_array() : JsonArray();
}

// Reads a number that writeFields stored, with 0 when the key is missing or holds something other
// than a whole number. A number kept as text also reads as 0, so ids, ticks and amounts have to be
// stored as JSON integers.
qint64 storedInt(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    return value != nullptr && value->is_int64() ? value->get_int64() : 0;
}

QString storedText(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    return value != nullptr && value->is_string() ? toQString(value->get_string()) : QString();
}

// Turns a stored amount into the unit of the answers: 12550 becomes 125.50. Percentages kept in
// hundredths take the same way out.
double storedRupees(const JsonObject& line, const char* key) {
    return Paise::toRupees(storedInt(line, key));
}

// Keeps a database NULL apart from a stored 0: NULL gives no value, so the answer can tell a card
// without a vehicle or fuel level from one with the number 0.
std::optional<qint64> nullableInt(const QVariantMap& row, const char* key) {
    const QVariant value = row.value(QString::fromLatin1(key));
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

// Works on number columns too, since the value is converted to text; create and update use it that
// way for vehicle_id, which their answer carries as a text.
std::optional<QString> nullableText(const QVariantMap& row, const char* key) {
    const QVariant value = row.value(QString::fromLatin1(key));
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

// The way back into the database: no value is written as NULL, while a 0 stays a 0.
QVariant orNull(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

// An empty text is written as NULL, so nullableText later reports it as absent. In updatePayment
// the same NULL makes coalesce keep the column's old value.
QVariant orNull(const QString& value) {
    return value.isEmpty() ? QVariant() : QVariant(value);
}

} // namespace

// Ties endpoint names to the methods of this class. The functions handed to the table hold this
// object's address, so the object has to outlive their use.
void JobCardEndpoints::addTo(EndpointTable& table) {
    // Turns a pointer to a handler method into a function that takes just the call, so that
    // methods with the same signature can be registered without a wrapper written out for each.
    const auto bind = [this](JsonObject (JobCardEndpoints::*method)(EndpointCall&)) {
        return [this, method](EndpointCall& call) { return (this->*method)(call); };
    };
    table.add(QStringLiteral("garage_shop_jobcard_create"), bind(&JobCardEndpoints::create));
    table.add(QStringLiteral("garage_shop_jobcard_update"), bind(&JobCardEndpoints::update));
    table.add(QStringLiteral("garage_shop_jobcard_list"), bind(&JobCardEndpoints::list));
    table.add(QStringLiteral("garage_shop_jobcard_status_update"),
              bind(&JobCardEndpoints::changeStatus));
    table.add(QStringLiteral("garage_shop_jobcard_payment_add"),
              bind(&JobCardEndpoints::addPayment));
    table.add(QStringLiteral("garage_shop_jobcard_payment_update"),
              bind(&JobCardEndpoints::updatePayment));
    table.add(QStringLiteral("garage_shop_jobcard_image_delete"),
              bind(&JobCardEndpoints::deleteImage));
    table.add(QStringLiteral("garage_shop_jobcard_delete"), bind(&JobCardEndpoints::remove));
}

// Fetches a card of the calling owner or refuses the request. A card of another owner gets the
// same refusal as an id that doesn't exist. Callers use it both as a check before they write,
// dropping the row, and to read the row again after a write.
QVariantMap JobCardEndpoints::ownJobCard(EndpointCall& call, qint64 id) {
    const auto row = m_server.store().row(
        QStringLiteral("SELECT * FROM job_cards WHERE id = ? AND owner_id = ?"),
        {id, call.userId()});
    if (!row)
        throw RequestRefused(QStringLiteral("Unknown job card: %1").arg(id));
    return *row;
}

// Returns the id of the customer to put on the card, adding a customer when the number isn't known
// yet. With neither number nor name there is no customer, and the card stays without one.
std::optional<qint64> JobCardEndpoints::customerTyped(EndpointCall& call) {
    // A shop's job card names its customer by the mobile number and name typed on the form:
    // the business's customer of that number, else a new one of the business.
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const QString phone = f.text("mobile_number").trimmed();
    const QString name = f.text("name").trimmed();
    if (phone.isEmpty() && name.isEmpty())
        return std::nullopt;
    if (!phone.isEmpty()) {
        // When several customers of the business share the number, min(id) takes the one with the
        // lowest id, so repeated requests settle on the same customer. The coalesce turns "no such
        // customer" into 0, which the check below treats as unknown.
        const qint64 known = store.number(
            QStringLiteral("SELECT coalesce(min(id), 0) FROM customers WHERE owner_id = ? AND"
                           " phone = ?"),
            {call.userId(), phone});
        // A match by number ends here: the name and email typed on the form don't alter the
        // customer already stored.
        if (known > 0)
            return known;
    }
    QString country = f.text("countryCode").trimmed();
    if (country.isEmpty())
        country = QStringLiteral("+91");
    const QString email = f.text("email").trimmed();
    // Reached for a new number, or for a name without a number. Names are not compared, so the
    // same name sent twice without a number gives two customers. The country code is stored just
    // with a phone number; alone it would say nothing.
    return store.insert(
        QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone, email,"
                       " created_at) VALUES (?, ?, ?, ?, ?, ?)"),
        {call.userId(), name.isEmpty() ? QVariant() : QVariant(name),
         phone.isEmpty() ? QVariant() : QVariant(country),
         phone.isEmpty() ? QVariant() : QVariant(phone),
         email.isEmpty() ? QVariant() : QVariant(email), m_server.nowText()});
}

// Replaces the form's part of a card as a whole: a field missing from the request becomes NULL, 0
// or an empty list and does not keep its old value. The caller must have checked the owner,
// because the UPDATE goes by id. The card's row is written in one statement at the end, so a
// refusal on the way leaves its columns as they were.
void JobCardEndpoints::writeFields(EndpointCall& call, qint64 jobCardId) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const qint64 owner = call.userId();

    std::optional<qint64> vehicleId = f.integer("vehicle_id");
    std::optional<qint64> customerId = f.integer("customer_id");
    // The vehicle has to belong to the same owner, and its customer stands in when the request
    // names none. For a vehicle of customer 3, a missing customer_id gives 3, a sent 8 stays 8,
    // and a sent 0 goes on to the typed customer.
    if (vehicleId) {
        const auto vehicle = store.row(
            QStringLiteral("SELECT customer_id FROM vehicles WHERE id = ? AND owner_id = ?"),
            {*vehicleId, owner});
        if (!vehicle)
            throw RequestRefused(QStringLiteral("Unknown vehicle: %1").arg(*vehicleId));
        if (!customerId)
            customerId = nullableInt(*vehicle, "customer_id");
    }
    // This comes after the vehicle's customer was considered, so a 0 sent on purpose is not
    // replaced by that customer. Reset earlier, it would look like a missing field.
    if (customerId && *customerId <= 0)
        customerId.reset(); // a customer new on the form
    if (!customerId)
        customerId = customerTyped(call);
    // Checks the id whichever way it was found: sent, taken from the vehicle, or returned by
    // customerTyped. Without it a card could point at the customer of another business, whose name
    // and phone number record would then show.
    if (customerId &&
        store.number(QStringLiteral("SELECT count(*) FROM customers WHERE id = ? AND owner_id = ?"),
                     {*customerId, owner}) == 0)
        throw RequestRefused(QStringLiteral("Unknown customer: %1").arg(*customerId));

    JsonArray services;
    const JsonArray serviceEntries = f.objectList("jobsheet_service");
    for (qsizetype i = 0; i < qsizetype(serviceEntries.size()); ++i) {
        const JsonObject& entry = serviceEntries[std::size_t(i)].get_object();
        // A missing or blank id becomes 0, which stands for a line without a catalogue item. Such
        // a line skips the lookup and is stored with an empty service name.
        const qint64 serviceId =
            entryInteger(entry, "jobsheet_service", i, "service_id").value_or(0);
        QString name;
        if (serviceId > 0) {
            // The item may come from the shared catalogue or from the owner's own. The kind is
            // part of the condition because services and products live in the same table, and a
            // product's id must not pass as a service.
            const auto item = store.row(
                QStringLiteral("SELECT name FROM catalogue WHERE id = ? AND kind = 'service' AND"
                               " owner_id IN (?, ?)"),
                {serviceId, CatalogueEndpoints::sharedOwnerFor(m_server, owner), owner});
            if (!item)
                throw RequestRefused(QStringLiteral("Unknown service: %1").arg(serviceId));
            // A service line takes its name from the catalogue and ignores a name in the request.
            // The name is copied into the line, so a later renaming in the catalogue leaves this
            // card as it was.
            name = item->value(QStringLiteral("name")).toString();
        }
        JsonObject line;
        line["service_id"] = serviceId;
        line["service_name"] = toJsonString(name);
        line["price"] = entryAmount(entry, "jobsheet_service", i, "price");
        line["quantity"] = toJsonString(entryText(entry, "jobsheet_service", i, "quantity"));
        line["hsn_code"] = toJsonString(entryText(entry, "jobsheet_service", i, "hsn_code"));
        line["gst"] = toJsonString(entryText(entry, "jobsheet_service", i, "gst"));
        line["is_gst"] = entryFlag(entry, "is_gst");
        // Writes the whole breakdown on the line, with 0 for parts the request leaves out. The
        // values are taken as sent; they are not worked out from price, quantity or GST rate here.
        for (const char* key : kBreakdownKeys)
            line[key] = entryAmount(entry, "jobsheet_service", i, key);
        services.push_back(std::move(line));
    }

    JsonArray products;
    const JsonArray productEntries = f.objectList("jobsheet_product");
    for (qsizetype i = 0; i < qsizetype(productEntries.size()); ++i) {
        const JsonObject& entry = productEntries[std::size_t(i)].get_object();
        const qint64 productId =
            entryInteger(entry, "jobsheet_product", i, "product_id").value_or(0);
        // Unlike a service, a part may carry a name typed on the form, so a part with product_id 0
        // still has one. The catalogue's name is used when none was typed.
        QString name = entryText(entry, "jobsheet_product", i, "name");
        if (productId > 0) {
            const auto item = store.row(
                QStringLiteral("SELECT name FROM catalogue WHERE id = ? AND kind = 'product' AND"
                               " owner_id IN (?, ?)"),
                {productId, CatalogueEndpoints::sharedOwnerFor(m_server, owner), owner});
            // An id that is sent has to exist even if a name was typed with it; otherwise the line
            // would refer to a part that can't be found again.
            if (!item)
                throw RequestRefused(QStringLiteral("Unknown product: %1").arg(productId));
            if (name.isEmpty())
                name = item->value(QStringLiteral("name")).toString();
        }
        JsonObject line;
        line["product_id"] = productId;
        line["name"] = toJsonString(name);
        line["price"] = entryAmount(entry, "jobsheet_product", i, "price");
        line["quantity"] = toJsonString(entryText(entry, "jobsheet_product", i, "quantity"));
        line["hsn_code"] = toJsonString(entryText(entry, "jobsheet_product", i, "hsn_code"));
        line["gst"] = toJsonString(entryText(entry, "jobsheet_product", i, "gst"));
        line["is_gst"] = entryFlag(entry, "is_gst");
        for (const char* key : kBreakdownKeys)
            line[key] = entryAmount(entry, "jobsheet_product", i, key);
        products.push_back(std::move(line));
    }

    // The employees' commissions and work ticks, kept on the item they belong to.
    const auto attachCommissions = [&](JsonArray& lines, const char* list, const char* itemKey) {
        // Reads commissions from a list of their own, beside the items, and joins them to the
        // lines through the item's id. The lines are changed in place, so they must be complete
        // before this runs and must not be turned into text until it has.
        const JsonArray entries = f.objectList(list);
        for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
            const JsonObject& entry = entries[std::size_t(i)].get_object();
            const std::optional<qint64> employee = entryInteger(entry, list, i, "employee_id");
            const std::optional<qint64> item = entryInteger(entry, list, i, itemKey);
            // Both ids are required, as a record without an employee or an item could not be
            // placed. The other fields may be missing and then count as 0.
            if (!employee || !item)
                throw RequestRefused(QStringLiteral("\"%1[%2]\" needs \"employee_id\" and \"%3\"")
                                         .arg(QLatin1String(list))
                                         .arg(i)
                                         .arg(QLatin1String(itemKey)));
            // The employee must be one of this owner's, as record later looks up the name by id
            // alone.
            if (store.number(QStringLiteral("SELECT count(*) FROM employees WHERE id = ? AND"
                                            " owner_id = ?"),
                             {*employee, owner}) == 0)
                throw RequestRefused(QStringLiteral("Unknown employee: %1").arg(*employee));
            JsonObject stored;
            stored["employee_id"] = *employee;
            stored["commission"] = entryAmount(entry, list, i, "commission");
            stored["is_check"] = entryFlag(entry, "is_check");
            // The loop goes on after a match, so an item that stands on the card twice gets the
            // record on both lines. With parts 5, 8 and 5, a commission for part 5 lands on the
            // first and the third line. An id that is on no line adds nothing.
            for (Json& line : lines) {
                JsonObject& object = line.get_object();
                if (storedInt(object, itemKey) != *item)
                    continue;
                // The array is made with the first record, so a line without employees has no such
                // key. Readers of the stored lines therefore have to allow for its absence.
                if (!object.contains("employee_commission"))
                    object["employee_commission"] = JsonArray();
                object["employee_commission"].get_array().push_back(stored);
            }
        }
    };
    // The list names are the request's keys and are looked up exactly as spelled here; an altered
    // spelling would find no entries and drop the commissions without a refusal.
    attachCommissions(services, "employee_service_commisson", "service_id");
    attachCommissions(products, "employee_product_commission", "product_id");

    // Complaints are kept as typed, with no lookup of the id; a complaint written by hand simply
    // has the id 0.
    JsonArray complaints;
    const JsonArray complaintEntries = f.objectList("jobsheet_complaint");
    for (qsizetype i = 0; i < qsizetype(complaintEntries.size()); ++i) {
        const JsonObject& entry = complaintEntries[std::size_t(i)].get_object();
        JsonObject line;
        line["complaint_id"] =
            entryInteger(entry, "jobsheet_complaint", i, "complaint_id").value_or(0);
        line["complaint_name"] =
            toJsonString(entryText(entry, "jobsheet_complaint", i, "complaint_name"));
        line["is_check"] = entryFlag(entry, "is_check");
        complaints.push_back(std::move(line));
    }

    QStringList employees;
    // The employees arrive as one text such as "3, 5". Empty pieces are skipped, so "3,,5" names
    // the same two, and an empty text assigns nobody.
    for (const QString& piece : f.text("employee_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        // A piece that isn't a number is refused before the database is asked, because the second
        // half of the condition runs just for a number that was read.
        if (!ok || store.number(QStringLiteral("SELECT count(*) FROM employees WHERE id = ? AND"
                                               " owner_id = ?"),
                                {id, owner}) == 0)
            throw RequestRefused(QStringLiteral("Unknown employee: ") + piece.trimmed());
        // The number is written out afresh, so "007" is stored as "7". record compares these ids
        // as texts when it merges in the employees named by commissions, and another spelling
        // would list a person twice.
        employees.append(QString::number(id));
    }
    const std::optional<QDate> delivery = f.date("expected_delivery_date");

    // The values below are bound by position, so a new column needs its value at the same place in
    // the list, with the card's id last. The final total is stored as the form sent it and isn't
    // checked against the lines.
    store.exec(
        QStringLiteral(
            "UPDATE job_cards SET customer_id = ?, vehicle_id = ?, meter_reading = ?,"
            " fuel_level = ?, fuel_km = ?, insurance = ?, reminder_km = ?, reminder_month_id = ?,"
            " jobcard_type_id = ?, delivery_type_id = ?, expected_delivery_date = ?,"
            " internal_notes = ?, remark = ?, draft_tag = ?, round_off_paise = ?,"
            " transportation_paise = ?, final_total_paise = ?, services = ?, products = ?,"
            " complaints = ?, employee_ids = ?, updated_at = ? WHERE id = ?"),
        {orNull(customerId),
         orNull(vehicleId),
         orNull(f.text("meter_reading")),
         orNull(f.integer("fuel_level")),
         orNull(f.integer("fuel_km")),
         orNull(f.text("insurance")),
         orNull(f.integer("reminder_km")),
         orNull(f.integer("reminder_month_id")),
         orNull(f.integer("jobcard_type_id")),
         orNull(f.integer("delivery_type_id")),
         delivery ? QVariant(delivery->toString(Qt::ISODate)) : QVariant(),
         orNull(f.text("internal_notes")),
         orNull(f.text("remark")),
         orNull(f.text("draft_tag")),
         f.paise("round_off_amount").value_or(0),
         f.paise("transportation_amount").value_or(0),
         f.paise("final_total_amount").value_or(0),
         jsonText(services),
         jsonText(products),
         jsonText(complaints),
         employees.join(QLatin1Char(',')),
         m_server.nowText(),
         jobCardId});
}

// Adds the request's images to those the card already has; none is replaced or removed. Statuses
// are matched by position: with "Before,After" and three images, the third gets an empty status.
void JobCardEndpoints::storeImages(EndpointCall& call, qint64 jobCardId) {
    // Empty pieces are kept here, unlike in the employee list. In "Before,,After" the second image
    // has no status, and skipping the gap would hand it the third image's.
    const QStringList statuses = call.fields.text("jobsheet_image_status").split(QLatin1Char(','));
    int index = 0;
    for (const UploadedFile& file : call.request.files) {
        // The field is accepted with and without brackets. Other uploads are passed over before
        // the index moves, so they don't shift the statuses.
        if (file.field != QLatin1String("jobsheet_image[]") &&
            file.field != QLatin1String("jobsheet_image"))
            continue;
        // The file is stored first, since its row needs the name storeUpload returns; that name is
        // what uploadUrl and removeUploadLater are later given.
        const QString stored = m_server.storeUpload(file);
        const QString status = index < statuses.size() ? statuses.at(index).trimmed() : QString();
        m_server.store().insert(QStringLiteral("INSERT INTO job_card_images (job_card_id, status,"
                                               " file_name, created_at) VALUES (?, ?, ?, ?)"),
                                {jobCardId, status, stored, m_server.nowText()});
        ++index;
    }
}

// Inserts a bare row first and fills it afterwards, because writeFields updates by id and the
// payments and images need that id to refer to.
JsonObject JobCardEndpoints::create(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    // Numbers run separately for each owner, starting at 1. The next one follows the highest still
    // stored: with cards 1, 2 and 3, deleting card 2 leads to 4, while deleting card 3 gives the
    // number 3 out again.
    const qint64 number =
        store.number(QStringLiteral("SELECT coalesce(max(number), 0) + 1 FROM job_cards WHERE"
                                    " owner_id = ?"),
                     {call.userId()});
    // One reading of the clock serves the creation time, the answer and the payments without a
    // date, so these agree even if the request takes a moment.
    const QString now = m_server.nowText();
    const qint64 id = store.insert(
        QStringLiteral("INSERT INTO job_cards (owner_id, number, status, created_at, updated_at)"
                       " VALUES (?, ?, 'Created', ?, ?)"),
        {call.userId(), number, now, now});
    writeFields(call, id);

    // The payments typed on a new job card's form come with it.
    const auto addPaymentRow = [&](const QString& type, qint64 amount, const QVariant& account,
                                   const QString& by) {
        // Writes one payment of the new card. A form without a payment date uses the card's
        // creation time.
        store.insert(QStringLiteral("INSERT INTO payments (job_card_id, payment_type, account_id,"
                                    " payment_by, amount_paise, payment_date) VALUES"
                                    " (?, ?, ?, ?, ?, ?)"),
                     {id, type, account, by, amount,
                      f.text("payment_date").isEmpty() ? now : f.text("payment_date")});
    };
    // The three amounts are independent, so one form can add an advance, a received payment and a
    // discount together. An absent or zero amount adds no row, which keeps empty payments out of
    // the card's lists and out of its latest payment.
    if (const auto amount = f.paise("payment_amount"); amount && *amount != 0)
        addPaymentRow(kAdvance, *amount, orNull(f.integer("account_id")), f.text("payment_by"));
    if (const auto amount = f.paise("received_payment_amount"); amount && *amount != 0)
        addPaymentRow(kReceived, *amount, orNull(f.integer("account_id")),
                      f.text("received_payment_by"));
    // A discount has an account field of its own and nobody who paid it, so its own label is
    // stored in payment_by, as addPayment does too.
    if (const auto amount = f.paise("discount_amount"); amount && *amount != 0)
        addPaymentRow(kDiscount, *amount, orNull(f.integer("discount_account_id")), kDiscount);
    storeImages(call, id);

    // The row is read back because writeFields may have found the customer itself, through the
    // vehicle or the typed number. Without a customer the query below compares with NULL and finds
    // no row, so no notice is sent.
    const QVariantMap row = ownJobCard(call, id);
    // The customer who signs in with the card's phone number learns of the card.
    if (const auto customer =
            store.row(QStringLiteral("SELECT c.phone, u.business_name FROM customers c JOIN users"
                                     " u ON u.id = c.owner_id WHERE c.id = ?"),
                      {row.value(QStringLiteral("customer_id"))})) {
        const qint64 user = NotificationEndpoints::userWithPhone(
            m_server, customer->value(QStringLiteral("phone")));
        // An owner whose own phone number stands on the card is not told about a card they have
        // just made.
        if (user != call.userId())
            NotificationEndpoints::notify(
                m_server, user, QStringLiteral("New job card"),
                QStringLiteral("%1 opened job card JC-%2 for you")
                    .arg(customer->value(QStringLiteral("business_name")).toString())
                    .arg(number, 4, 10, QLatin1Char('0')));
    }
    corvane::AddJobSheetGarageJobsheet saved;
    saved.userId = call.userId();
    saved.vehicleId = nullableText(row, "vehicle_id");
    saved.meterReading = nullableText(row, "meter_reading");
    saved.createdAt = now;
    saved.updatedAt = now;
    saved.id = id;
    return corvane::AddJobSheetEntity{.message = QStringLiteral("Jobsheet Created"),
                                      .status = 1,
                                      .garageJobsheet = std::move(saved)}
        .toJson();
}

// Rewrites a card from the form. The first ownJobCard call is there for its refusal: it must come
// before writeFields and storeImages, neither of which checks the owner.
JsonObject JobCardEndpoints::update(EndpointCall& call) {
    const qint64 id = call.fields.requiredInteger("jobsheet_id");
    ownJobCard(call, id);
    // Payments typed on the form are recorded afterwards through the payment endpoints.
    writeFields(call, id);
    storeImages(call, id);
    // Read again after the write, so the answer carries the new update time and the stored vehicle
    // and meter reading.
    const QVariantMap row = ownJobCard(call, id);
    corvane::AddJobSheetGarageJobsheet saved;
    saved.userId = call.userId();
    saved.vehicleId = nullableText(row, "vehicle_id");
    saved.meterReading = nullableText(row, "meter_reading");
    saved.createdAt = row.value(QStringLiteral("created_at")).toString();
    saved.updatedAt = row.value(QStringLiteral("updated_at")).toString();
    saved.id = id;
    return corvane::AddJobSheetEntity{.message = QStringLiteral("Jobsheet Updated"),
                                      .status = 1,
                                      .garageJobsheet = std::move(saved)}
        .toJson();
}

// Builds the condition piece by piece, adding the bound values in the order of their question
// marks. A new filter has to extend both together, or the later values would bind to the wrong
// places.
JsonObject JobCardEndpoints::list(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    QString where = QStringLiteral("j.owner_id = ?");
    QVariantList values{call.userId()};
    if (const auto id = f.integer("jobsheet_id")) {
        where += QStringLiteral(" AND j.id = ?");
        values.append(*id);
    }
    QStringList statuses;
    for (const QString& piece : f.text("status").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString word = piece.trimmed();
        // "All" is dropped from the list of statuses. Sent alone it leaves no status filter at
        // all, while "All,Created" filters by Created.
        if (word.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0)
            continue;
        statuses.append(word.toLower());
    }
    // One question mark is added for each status, so two of them give IN (?,?). Both sides are in
    // lower case, which makes the letter case of the request irrelevant.
    if (!statuses.isEmpty()) {
        where += QStringLiteral(" AND lower(j.status) IN (%1)")
                     .arg(QStringList(statuses.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        for (const QString& status : statuses)
            values.append(status);
    }
    // Creation times begin with the date as yyyy-MM-dd, so comparing the first ten characters as
    // text orders them by day. Both end days are included; comparing the full time would lose the
    // cards made during the last day.
    if (const auto start = f.date("start_date")) {
        where += QStringLiteral(" AND substr(j.created_at, 1, 10) >= ?");
        values.append(start->toString(Qt::ISODate));
    }
    if (const auto end = f.date("end_date")) {
        where += QStringLiteral(" AND substr(j.created_at, 1, 10) <= ?");
        values.append(end->toString(Qt::ISODate));
    }
    // The search also matches the card number as it is shown, so "JC-0012" or just "0012" finds
    // card 12. In LIKE, a percent sign or underscore in the search text works as a wildcard.
    if (const QString search = f.text("search"); !search.isEmpty()) {
        where +=
            QStringLiteral(" AND (v.vehicle_number LIKE ? OR c.name LIKE ? OR c.phone LIKE ? OR"
                           " printf('JC-%04d', j.number) LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        // The same pattern is added four times, once for each question mark in the condition
        // above.
        values << pattern << pattern << pattern << pattern;
    }
    // Shared by the count and the page query, so that both see the same cards. The left joins keep
    // cards without a vehicle or customer, which an inner join would leave out of the list.
    const QString from =
        QStringLiteral(" FROM job_cards j LEFT JOIN vehicles v ON v.id = j.vehicle_id"
                       " LEFT JOIN customers c ON c.id = j.customer_id WHERE ");
    const qint64 page = f.integer("page").value_or(1);
    // A page below 1 would give a negative offset, which is refused here before the query is
    // built.
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const qint64 total = store.number(QStringLiteral("SELECT count(*)") + from + where, values);
    // A copy takes the limit and offset, as the count has no question marks for them. Page 1 skips
    // nothing and page 3 skips two full pages.
    QVariantList pageValues = values;
    pageValues << kPageSize << (page - 1) * kPageSize;
    QList<JobCard> cards;
    // The highest ids come first, so new cards open the list. record gives JSON, the form an
    // answer carries, and fromJson turns it into the list's own type.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT j.*") + from + where +
                        QStringLiteral(" ORDER BY j.id DESC LIMIT ? OFFSET ?"),
                    pageValues))
        cards.append(JobCard::fromJson(record(row)));
    // Rounds the number of pages up: with a page size of 10, 21 cards give (21 + 9) / 10 = 3. An
    // empty list still reports one page.
    return JobCardList{.message = QString(),
                       .status = 1,
                       .totalPage = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize),
                       .data = std::move(cards)}
        .toJson();
}

// Builds the full answer for one card from its job_cards row, fetching the vehicle, customer,
// documents, images, payments and employees with queries of their own. It doesn't check the owner,
// so the row must come from a query that did. The order matters in places: the totals are filled
// while the items and payments are walked through.
JsonObject JobCardEndpoints::record(const QVariantMap& row) {
    StandinStore& store = m_server.store();
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    JobCard card;
    card.id = id;
    card.profileId = row.value(QStringLiteral("owner_id")).toLongLong();
    card.customerId = nullableInt(row, "customer_id");
    card.vehicleId = nullableInt(row, "vehicle_id");
    // Pads the number to four digits, so 7 becomes JC-0007 and 12345 stays JC-12345. The search in
    // list and the notice in create use the same form and have to change along with it.
    card.jobCardNumber = QStringLiteral("JC-%1").arg(
        row.value(QStringLiteral("number")).toLongLong(), 4, 10, QLatin1Char('0'));
    card.status = row.value(QStringLiteral("status")).toString();
    card.deliveryDate = nullableText(row, "expected_delivery_date");
    card.createdAt = row.value(QStringLiteral("created_at")).toString();
    // Shows the creation day as dd-MM-yyyy. A time stored in another form would not be read and
    // would leave this text empty.
    card.createdDate = QDateTime::fromString(*card.createdAt, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                           .toString(QStringLiteral("dd-MM-yyyy"));
    card.reminderMonthId = nullableInt(row, "reminder_month_id");
    card.jobcardTypeId = nullableInt(row, "jobcard_type_id");
    card.meterReading = nullableText(row, "meter_reading");
    card.fuelLevel = nullableInt(row, "fuel_level");
    card.fuelKm = nullableInt(row, "fuel_km");
    card.reminderKm = nullableInt(row, "reminder_km");
    card.insurance = nullableText(row, "insurance");
    card.internalNotes = nullableText(row, "internal_notes");
    card.remark = nullableText(row, "remark");
    card.draftTag = nullableText(row, "draft_tag");
    // A card need not have a documents row; without one its estimate and invoice numbers stay
    // absent.
    if (const auto documents = store.row(
            QStringLiteral("SELECT * FROM job_card_documents WHERE job_card_id = ?"), {id})) {
        card.estimateNumber = nullableText(*documents, "estimate_number");
        card.invoiceNumber = nullableText(*documents, "invoice_number");
        if (const QString file = documents->value(QStringLiteral("invoice_file")).toString();
            !file.isEmpty()) {
            card.invoiceUrl = m_server.uploadUrl(file);
            card.invoiceDownloadUrl = card.invoiceUrl;
        }
    }
    // Every card prints; a delivered card without a stored invoice has one made from it.
    card.jobsheetPrintUrl = m_server.jobCardPrints().url(id, JobCardPrint::Document::JobSheet);
    // This has to follow the look at the stored documents, because an invoice file found there
    // takes precedence over the printed one.
    if (!card.invoiceUrl &&
        card.status->compare(QLatin1String("Delivered"), Qt::CaseInsensitive) == 0) {
        card.invoiceUrl = m_server.jobCardPrints().url(id, JobCardPrint::Document::Invoice);
        card.invoiceDownloadUrl = card.invoiceUrl;
    }

    // The card keeps its vehicle_id even when the vehicle's row can't be found; just the details
    // are then missing from the answer.
    if (card.vehicleId) {
        // The names of type, fuel, gear and colour share the masters table, which is why it is
        // joined four times. Without the kind in each condition, an id used by both a fuel and a
        // gear would match both. Left joins let a vehicle with an unset choice through, with that
        // name absent.
        if (const auto vehicle = store.row(
                QStringLiteral(
                    "SELECT v.*, t.name AS type_name, fu.name AS fuel_name,"
                    " g.name AS gear_name, co.name AS color_name FROM vehicles v"
                    " LEFT JOIN masters t ON t.kind = 'vehicle_type' AND t.id = v.vehicle_type"
                    " LEFT JOIN masters fu ON fu.kind = 'fuel' AND fu.id = v.fuel_type"
                    " LEFT JOIN masters g ON g.kind = 'gear' AND g.id = v.gear_type"
                    " LEFT JOIN masters co ON co.kind = 'color' AND co.id = v.vehicle_color"
                    " WHERE v.id = ?"),
                {*card.vehicleId})) {
            corvane::GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo info;
            info.id = *card.vehicleId;
            info.vehicleNumber = nullableText(*vehicle, "vehicle_number");
            info.vehicleName = nullableText(*vehicle, "vehicle_name");
            info.companyBrand = nullableText(*vehicle, "company_brand");
            info.vehicleVariant = nullableText(*vehicle, "vehicle_variant");
            info.vehicleType = nullableInt(*vehicle, "vehicle_type");
            info.vehicleTypeName = nullableText(*vehicle, "type_name");
            info.fuelType = nullableInt(*vehicle, "fuel_type");
            info.fuelTypeName = nullableText(*vehicle, "fuel_name");
            info.gearType = nullableInt(*vehicle, "gear_type");
            info.gearTypeName = nullableText(*vehicle, "gear_name");
            info.modelYear = nullableText(*vehicle, "model_year");
            info.vehicleColorName = nullableText(*vehicle, "color_name");
            card.vehicleInfo = std::move(info);
        }
    }
    if (card.customerId) {
        if (const auto customer = store.row(QStringLiteral("SELECT * FROM customers WHERE id = ?"),
                                            {*card.customerId})) {
            corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer person;
            person.username = nullableText(*customer, "name");
            person.countryCode = nullableText(*customer, "country_code");
            person.phoneno = nullableText(*customer, "phone");
            person.email = nullableText(*customer, "email");
            person.companyName = nullableText(*customer, "company_name");
            card.shopcustomer = std::move(person);
        }
    }

    // These sums stay in whole paise until the end, so adding many lines brings no rounding error;
    // adding rupees as doubles could.
    qint64 taxable = 0;
    qint64 sgst = 0;
    qint64 cgst = 0;
    qint64 igst = 0;
    qint64 itemsTotal = 0;
    // Adds one line to the card's totals. Services and products share it, so both loops have to
    // call it once for each line.
    const auto addUp = [&](const JsonObject& line) {
        taxable += storedInt(line, "taxable_amount");
        sgst += storedInt(line, "sgst_amount");
        cgst += storedInt(line, "cgst_amount");
        igst += storedInt(line, "igst_amount");
        itemsTotal += storedInt(line, "total_amount");
    };
    // The stored commission entries of one item, with the employees' names.
    const auto commissionsOf = [&store](const JsonObject& line, auto entryType) {
        using Entry = decltype(entryType);
        // The list's element type comes from the second argument, an empty object passed for its
        // type alone, because services and products have different commission types with the same
        // fields.
        QList<Entry> out;
        const Json* stored = platform::json::find(line, "employee_commission");
        if (stored == nullptr || !stored->is_array())
            return out;
        for (const Json& value : stored->get_array()) {
            const JsonObject& entry = value.get_object();
            Entry one;
            one.employeeId = storedInt(entry, "employee_id");
            // A commission whose employee can't be found stays in the list with its amount and
            // tick, but without a name.
            if (const auto person = store.row(
                    QStringLiteral("SELECT name FROM employees WHERE id = ?"), {*one.employeeId}))
                one.employeeName = person->value(QStringLiteral("name")).toString();
            one.commission = storedRupees(entry, "commission");
            // The item the commission is on: the line's service or part.
            one.serviceId = storedInt(line, "service_id") != 0 ? storedInt(line, "service_id")
                                                               : storedInt(line, "product_id");
            one.isCheck = storedInt(entry, "is_check");
            one.isCheckDisabled = false;
            out.append(std::move(one));
        }
        return out;
    };
    QList<ServiceLine> services;
    // The lists come from the same row as the rest of the card, so their order is the one in which
    // the form sent them.
    for (const Json& value : storedList(row.value(QStringLiteral("services")))) {
        const JsonObject& line = value.get_object();
        addUp(line);
        services.append(ServiceLine{
            .serviceId = storedInt(line, "service_id"),
            .serviceName = storedText(line, "service_name"),
            .price = storedRupees(line, "price"),
            .taxableAmount = storedRupees(line, "taxable_amount"),
            .gstTax = storedRupees(line, "gst_tax"),
            .sgstPercentage = storedRupees(line, "sgst_percentage"),
            .cgstPercentage = storedRupees(line, "cgst_percentage"),
            .igstPercentage = storedRupees(line, "igst_percentage"),
            .cgstAmount = storedRupees(line, "cgst_amount"),
            .sgstAmount = storedRupees(line, "sgst_amount"),
            .igstAmount = storedRupees(line, "igst_amount"),
            .totalAmount = storedRupees(line, "total_amount"),
            .isGst = storedInt(line, "is_gst"),
            .employeeCommission = commissionsOf(
                line,
                corvane::
                    GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission{})});
    }
    card.jobsheetService = std::move(services);
    QList<ProductLine> products;
    for (const Json& value : storedList(row.value(QStringLiteral("products")))) {
        const JsonObject& line = value.get_object();
        addUp(line);
        products.append(ProductLine{
            .productId = storedInt(line, "product_id"),
            .name = storedText(line, "name"),
            .price = storedRupees(line, "price"),
            .quantity = toJsonString(storedText(line, "quantity")),
            .taxableAmount = storedRupees(line, "taxable_amount"),
            .gstTax = storedRupees(line, "gst_tax"),
            .sgstPercentage = storedRupees(line, "sgst_percentage"),
            .cgstPercentage = storedRupees(line, "cgst_percentage"),
            .igstPercentage = storedRupees(line, "igst_percentage"),
            .cgstAmount = storedRupees(line, "cgst_amount"),
            .sgstAmount = storedRupees(line, "sgst_amount"),
            .igstAmount = storedRupees(line, "igst_amount"),
            .totalAmount = storedRupees(line, "total_amount"),
            .isGst = storedInt(line, "is_gst"),
            .employeeCommission = commissionsOf(
                line,
                corvane::
                    GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission{})});
    }
    card.jobsheetProduct = std::move(products);
    QList<ComplaintLine> complaints;
    // Complaints have no ids of their own in the stored JSON, so they are numbered 1, 2, 3 by
    // position. Such a number holds for this answer and may mean another complaint once the card
    // is saved again.
    qint64 complaintRow = 0;
    for (const Json& value : storedList(row.value(QStringLiteral("complaints")))) {
        const JsonObject& line = value.get_object();
        complaints.append(ComplaintLine{.id = ++complaintRow,
                                        .complaintId = storedInt(line, "complaint_id"),
                                        .complaintName = storedText(line, "complaint_name"),
                                        .isDisabled = false,
                                        .isCheck = storedInt(line, "is_check")});
    }
    card.jobsheetComplaint = std::move(complaints);

    QList<ImageLine> images;
    for (const QVariantMap& image : store.rows(
             QStringLiteral("SELECT * FROM job_card_images WHERE job_card_id = ? ORDER BY id"),
             {id}))
        images.append(ImageLine{
            .id = image.value(QStringLiteral("id")).toLongLong(),
            .status = image.value(QStringLiteral("status")).toString(),
            .imageUrl = m_server.uploadUrl(image.value(QStringLiteral("file_name")).toString()),
            .createdAt = image.value(QStringLiteral("created_at")).toString()});
    card.jobsheetImage = std::move(images);

    QList<AdvancePayment> advances;
    QList<ReceivedPayment> received;
    QList<DiscountPayment> discounts;
    qint64 advanceTotal = 0;
    qint64 receivedTotal = 0;
    qint64 discountTotal = 0;
    QString latestType;
    QString latestDate;
    // Goes through the payments in the order they were entered and sorts them into three lists
    // with three totals. The last one seen sets the latest type and date, so "latest" means
    // entered last, even if its payment date is earlier than another's.
    for (const QVariantMap& payment : store.rows(
             QStringLiteral("SELECT * FROM payments WHERE job_card_id = ? ORDER BY id"), {id})) {
        const QString type = payment.value(QStringLiteral("payment_type")).toString();
        const qint64 amount = payment.value(QStringLiteral("amount_paise")).toLongLong();
        // A payment without a note answers with a JSON null, not with an empty text.
        const Json note = payment.value(QStringLiteral("note")).isNull()
                              ? Json(nullptr)
                              : toJsonString(payment.value(QStringLiteral("note")).toString());
        latestType = type;
        latestDate = payment.value(QStringLiteral("payment_date")).toString();
        if (type == kDiscount) {
            discountTotal += amount;
            discounts.append(DiscountPayment{.id = payment.value(QStringLiteral("id")).toLongLong(),
                                             .paymentType = type,
                                             .paymentBy = nullableText(payment, "payment_by"),
                                             .paymentAmount = Paise::toRupees(amount),
                                             .paymentNote = note,
                                             .paymentDate = nullableText(payment, "payment_date")});
        } else if (type == kAdvance) {
            advanceTotal += amount;
            advances.append(AdvancePayment{.id = payment.value(QStringLiteral("id")).toLongLong(),
                                           .accountId = nullableInt(payment, "account_id"),
                                           .paymentType = type,
                                           .paymentBy = nullableText(payment, "payment_by"),
                                           .paymentAmount = Paise::toRupees(amount),
                                           .paymentNote = note,
                                           .paymentDate = nullableText(payment, "payment_date")});
        } else {
            // Any type other than a discount or an advance ends up here, so no stored payment is
            // missing from the totals.
            receivedTotal += amount;
            received.append(ReceivedPayment{.id = payment.value(QStringLiteral("id")).toLongLong(),
                                            .accountId = nullableInt(payment, "account_id"),
                                            .paymentType = type,
                                            .paymentBy = nullableText(payment, "payment_by"),
                                            .paymentAmount = Paise::toRupees(amount),
                                            .paymentNote = note,
                                            .paymentDate = nullableText(payment, "payment_date")});
        }
    }
    card.jobsheetAdvancePayments = std::move(advances);
    card.jobsheetReceivedPayments = std::move(received);
    card.jobsheetDiscountPayments = std::move(discounts);

    // The employees assigned to the card, and those its items' commissions name.
    QStringList crew = row.value(QStringLiteral("employee_ids"))
                           .toString()
                           .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Adds the people named in the items' commissions to those assigned to the card, skipping the
    // ones already listed. A card assigned to 3 and 5 with commissions for 5 and 8 gives 3, 5 and
    // 8. Ids of 0, which storedInt gives for a missing value, are left out.
    for (const char* column : {"services", "products"})
        for (const Json& value : storedList(row.value(QString::fromLatin1(column))))
            if (const Json* entries =
                    platform::json::find(value.get_object(), "employee_commission");
                entries != nullptr && entries->is_array())
                for (const Json& entry : entries->get_array())
                    if (entry.is_object())
                        if (const qint64 employee = storedInt(entry.get_object(), "employee_id");
                            employee > 0 && !crew.contains(QString::number(employee)))
                            crew.append(QString::number(employee));
    QList<corvane::GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee> assigned;
    for (const QString& employee : crew) {
        const auto person = store.row(QStringLiteral("SELECT id, name FROM employees WHERE id = ?"),
                                      {employee.toLongLong()});
        // An employee who can't be found is left out of this list, whereas the item's commission
        // entry remains.
        if (person)
            assigned.append({.employeeId = person->value(QStringLiteral("id")).toLongLong(),
                             .employeeName = person->value(QStringLiteral("name")).toString(),
                             .commission = 0.0,
                             .billAmount = 0.0});
    }
    card.assigneemployee = std::move(assigned);

    const qint64 finalTotal = row.value(QStringLiteral("final_total_paise")).toLongLong();
    card.totalTaxableAmount = Paise::toRupees(taxable);
    card.totalSgstAmount = Paise::toRupees(sgst);
    card.totalCgstAmount = Paise::toRupees(cgst);
    card.totalIgstAmount = Paise::toRupees(igst);
    card.finalTotalAmount = Paise::toRupees(finalTotal);
    const qint64 roundOff = row.value(QStringLiteral("round_off_paise")).toLongLong();
    // The tick for rounding off isn't stored; it follows from an amount other than 0, and a
    // negative amount sets it as well.
    card.isCheckRoundOff = roundOff != 0 ? 1 : 0;
    card.roundOffAmount = Paise::toRupees(roundOff);
    card.transportationAmount =
        Paise::toRupees(row.value(QStringLiteral("transportation_paise")).toLongLong());
    // The sum of the item lines alone. Transport and rounding are not added to it, so it can
    // differ from the bill amount, which is the final total saved from the form.
    card.totalAmount = Paise::toRupees(itemsTotal);
    card.totalDiscount = Paise::toRupees(discountTotal);
    card.billAmount = Paise::toRupees(finalTotal);
    card.advanceAmount = Paise::toRupees(advanceTotal);
    // Discounts lower the amount due but are not money received, so they are not part of what was
    // paid.
    card.totalPaid = Paise::toRupees(advanceTotal + receivedTotal);
    // A bill of 100000 paise with 20000 in advance, 50000 received and 5000 discount leaves 25000,
    // shown as 250.00. When more was paid than billed, the result is negative.
    card.dueAmount = Paise::toRupees(finalTotal - advanceTotal - receivedTotal - discountTotal);
    // "Due Days": the days since the bill was made, by the stand-in's clock.
    if (const QDate billed =
            QDate::fromString(card.createdAt->left(10), QStringLiteral("yyyy-MM-dd"));
        billed.isValid())
        card.paymentDueDays = QString::number(std::max<qint64>(0, billed.daysTo(m_server.today())));
    // Without any payment both fields stay absent.
    if (!latestType.isEmpty()) {
        card.latestPaymentType = latestType;
        card.paymentDate = latestDate;
    }
    return card.toJson();
}

// Changes the status and the update time, leaving the rest of the card as it is. The status is
// looked up before the card, so a request wrong in both is refused for its status.
JsonObject JobCardEndpoints::changeStatus(EndpointCall& call) {
    const qint64 id = call.fields.requiredInteger("jobsheet_id");
    const QString asked = call.fields.requiredText("status");
    // Any status of the garage, shop or laundry list, stored as the list spells it.
    const std::optional<QString> known = words::jobCardStatus(asked);
    if (!known)
        throw RequestRefused(QStringLiteral("Unknown job card status: ") + asked);
    const QString status = *known;
    QVariantMap row = ownJobCard(call, id);
    m_server.store().exec(
        QStringLiteral("UPDATE job_cards SET status = ?, updated_at = ? WHERE id = ?"),
        {status, m_server.nowText(), id});
    // Read again so that the answer shows the update time just written.
    row = ownJobCard(call, id);
    corvane::StatusUpdateGarageJobsheet saved;
    saved.id = id;
    saved.userId = call.userId();
    saved.vehicleId = nullableInt(row, "vehicle_id");
    saved.meterReading = nullableText(row, "meter_reading");
    saved.status = status;
    saved.createdAt = row.value(QStringLiteral("created_at")).toString();
    saved.updatedAt = row.value(QStringLiteral("updated_at")).toString();
    return corvane::StatusUpdateEntity{.message = QStringLiteral("Status updated successfully"),
                                       .status = 1,
                                       .garageJobsheet = std::move(saved)}
        .toJson();
}

// Records a payment, a discount or both on a card. One request can therefore add two rows, which
// share the same date.
JsonObject JobCardEndpoints::addPayment(EndpointCall& call) {
    const FieldReader& f = call.fields;
    const qint64 id = f.requiredInteger("jobsheet_id");
    ownJobCard(call, id);
    // A request without a type counts as a received payment. A given type must match one of the
    // three texts exactly, including its capitals, since record compares it the same way.
    const QString type = f.text("payment_type").isEmpty() ? kReceived : f.text("payment_type");
    if (type != kAdvance && type != kReceived && type != kDiscount)
        throw RequestRefused(QStringLiteral("Unknown payment type: ") + type);
    const std::optional<qint64> amount = f.paise("payment_amount");
    const std::optional<qint64> discount = f.paise("discount_amount");
    // One amount above zero is enough. Zero and negative amounts count as not given, and when both
    // are so the request is refused before anything is stored.
    if ((!amount || *amount <= 0) && (!discount || *discount <= 0))
        throw RequestRefused(QStringLiteral("\"payment_amount\" is required"));
    StandinStore& store = m_server.store();
    const QString date =
        f.text("payment_date").isEmpty() ? m_server.nowText() : f.text("payment_date");
    qint64 paymentId = 0;
    if (amount && *amount > 0)
        paymentId = store.insert(
            QStringLiteral("INSERT INTO payments (job_card_id, payment_type, account_id,"
                           " payment_by, amount_paise, note, payment_date) VALUES"
                           " (?, ?, ?, ?, ?, ?, ?)"),
            {id, type, orNull(f.integer("account_id")), f.text("payment_by"), *amount,
             orNull(f.text("payment_note")), date});
    // The discount gets its own row whatever the type of the payment, so record can subtract it
    // separately and show it among the discounts.
    if (discount && *discount > 0) {
        const qint64 discountId = store.insert(
            QStringLiteral("INSERT INTO payments (job_card_id, payment_type, account_id,"
                           " payment_by, amount_paise, payment_date) VALUES (?, ?, ?, ?, ?, ?)"),
            {id, kDiscount, orNull(f.integer("discount_account_id")), kDiscount, *discount, date});
        // The answer names one id: the payment's if there is one, otherwise the discount's. With
        // payment 41 and discount 42 stored, it gives 41.
        if (paymentId == 0)
            paymentId = discountId;
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Payment added successfully"));
    // The same id is given twice, at the top of the answer and inside "data".
    answer["payment_id"] = paymentId;
    JsonObject data;
    data["id"] = paymentId;
    answer["data"] = std::move(data);
    return answer;
}

// Changes the amount of a stored payment and, where they are sent, its payer, date and account.
// Its type and note stay as they are.
JsonObject JobCardEndpoints::updatePayment(EndpointCall& call) {
    const FieldReader& f = call.fields;
    const qint64 id = f.requiredInteger("jobsheet_id");
    ownJobCard(call, id);
    const qint64 paymentId = f.requiredInteger("payment_id");
    StandinStore& store = m_server.store();
    // The card's id is part of the condition because the owner was checked for the card, not for
    // the payment. By payment id alone, a payment on another owner's card could be changed.
    const auto payment = store.row(
        QStringLiteral("SELECT * FROM payments WHERE id = ? AND job_card_id = ?"), {paymentId, id});
    if (!payment)
        throw RequestRefused(QStringLiteral("Unknown payment: %1").arg(paymentId));
    const bool isDiscount = payment->value(QStringLiteral("payment_type")).toString() == kDiscount;
    // A discount's amount may come under either name, with "payment_amount" preferred when the
    // request has it. For other payments "discount_amount" is not looked at.
    std::optional<qint64> amount =
        f.paise(isDiscount && !f.has("payment_amount") ? "discount_amount" : "payment_amount");
    if (!amount || *amount <= 0)
        throw RequestRefused(QStringLiteral("\"payment_amount\" is required"));
    // A NULL value makes coalesce keep the column, so a field left empty changes nothing. It also
    // means that a payer, date or account can't be cleared this way.
    store.exec(QStringLiteral("UPDATE payments SET amount_paise = ?,"
                              " payment_by = coalesce(?, payment_by),"
                              " payment_date = coalesce(?, payment_date),"
                              " account_id = coalesce(?, account_id) WHERE id = ?"),
               {*amount, orNull(f.text("payment_by")), orNull(f.text("payment_date")),
                orNull(f.integer(isDiscount ? "discount_account_id" : "account_id")), paymentId});
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Payment updated successfully"));
    answer["payment_id"] = paymentId;
    return answer;
}

// Deletes a card with what hangs on it. Files come first, then the rows of other tables, then the
// card itself.
JsonObject JobCardEndpoints::remove(EndpointCall& call) {
    const qint64 id = call.fields.requiredInteger("jobsheet_id");
    StandinStore& store = m_server.store();
    if (store.number(QStringLiteral("SELECT count(*) FROM job_cards WHERE id = ? AND owner_id = ?"),
                     {id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Job card not found"));
    // The names of the files stand in rows that are deleted further down, so they have to be read
    // and handed over before that; afterwards nothing would say which files belonged to the card.
    for (const QVariantMap& image : store.rows(
             QStringLiteral("SELECT file_name FROM job_card_images WHERE job_card_id = ?"), {id}))
        m_server.removeUploadLater(image.value(QStringLiteral("file_name")).toString());
    if (const auto documents = store.row(
            QStringLiteral("SELECT invoice_file FROM job_card_documents WHERE job_card_id = ?"),
            {id});
        documents && !documents->value(QStringLiteral("invoice_file")).toString().isEmpty())
        m_server.removeUploadLater(documents->value(QStringLiteral("invoice_file")).toString());
    // The tables other screens keep on a card, where they have been made.
    static const char* const kept[] = {"job_card_images", "payments", "job_card_documents",
                                       "job_card_flow_items", "job_card_reminders"};
    // A DELETE on a table that doesn't exist is an error in SQLite, so sqlite_master is asked
    // first. A table name can't be bound like a value, so it is put into the statement itself; it
    // comes from the fixed list above and not from the request.
    for (const char* table : kept)
        if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                                        " AND name = ?"),
                         {QString::fromLatin1(table)}) > 0)
            store.exec(
                QStringLiteral("DELETE FROM %1 WHERE job_card_id = ?").arg(QLatin1String(table)),
                {id});
    store.exec(QStringLiteral("DELETE FROM job_cards WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Job card deleted successfully"));
}

// Removes one image of a card, both its row and its file.
JsonObject JobCardEndpoints::deleteImage(EndpointCall& call) {
    const qint64 imageId = call.fields.requiredInteger("image_id");
    StandinStore& store = m_server.store();
    // An image row names its card but not its owner, so the join to job_cards does the owner
    // check. The row is fetched before it is deleted because its file name is still needed
    // afterwards.
    const auto image = store.row(
        QStringLiteral("SELECT i.* FROM job_card_images i JOIN job_cards j ON j.id = i.job_card_id"
                       " WHERE i.id = ? AND j.owner_id = ?"),
        {imageId, call.userId()});
    if (!image)
        throw RequestRefused(QStringLiteral("Unknown image: %1").arg(imageId));
    store.exec(QStringLiteral("DELETE FROM job_card_images WHERE id = ?"), {imageId});
    m_server.removeUploadLater(image->value(QStringLiteral("file_name")).toString());
    return StandinServer::envelope(1, QStringLiteral("Image deleted successfully"));
}

// Passes the count on to a JobCardSeed made for this call, which works on the same server as the
// endpoints.
void JobCardEndpoints::seed(int count) {
    JobCardSeed(m_server).run(count);
}

} // namespace standin
