#include "standin/job_card_flow_endpoints.h"

#include "standin/catalogue_endpoints.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_words.h"
#include "standin/model_shape.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"

#include "platform/json/text_forms.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;
using platform::json::toQString;

using JobCardList = corvane::GarageShopCustomerEmployeeReminderJobCardListEntity;

// The GST breakdown of a garment line, kept in paise like every amount.
constexpr const char* kBreakdownKeys[] = {"taxable_amount",  "gst_tax",         "sgst_percentage",
                                          "cgst_percentage", "igst_percentage", "sgst_amount",
                                          "cgst_amount",     "igst_amount",     "total_amount"};

QString label(qsizetype index, const char* key) {
    return QStringLiteral("jobsheet_garment[%1].%2").arg(index).arg(QLatin1String(key));
}

// A whole number of a garment entry (a number or its text); nothing when absent or blank.
std::optional<qint64> wholeNumber(const JsonObject& entry, qsizetype index, const char* key) {
    const Json* value = platform::json::find(entry, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_string()) {
        const QString text = toQString(value->get_string()).trimmed();
        if (text.isEmpty())
            return std::nullopt;
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (ok)
            return number;
    }
    throw RequestRefused(QStringLiteral("\"%1\" must be a whole number").arg(label(index, key)));
}

std::optional<qint64> amount(const JsonObject& entry, qsizetype index, const char* key) {
    const Json* value = platform::json::find(entry, key);
    if (value == nullptr || value->is_null() || (value->is_string() && value->get_string().empty()))
        return std::nullopt;
    const std::optional<qint64> paise = Paise::fromJson(*value);
    if (!paise)
        throw RequestRefused(QStringLiteral("\"%1\" must be an amount").arg(label(index, key)));
    return paise;
}

QString text(const JsonObject& entry, const char* key) {
    const Json* value = platform::json::find(entry, key);
    if (value == nullptr || value->is_null())
        return {};
    return value->is_string() ? toQString(value->get_string()) : platform::json::anyAsText(*value);
}

bool flag(const JsonObject& entry, const char* key, bool absent) {
    const Json* value = platform::json::find(entry, key);
    if (value == nullptr || value->is_null())
        return absent;
    if (value->is_bool())
        return value->get_bool();
    if (value->is_int64())
        return value->get_int64() != 0;
    const QString word = text(entry, key).trimmed().toLower();
    return word == QLatin1String("1") || word == QLatin1String("true");
}

qint64 storedInt(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    return value != nullptr && value->is_int64() ? value->get_int64() : 0;
}

// An amount of an answer (rupees with paise) in paise; 0 when absent.
qint64 answeredPaise(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    return value != nullptr ? Paise::fromJson(*value).value_or(0) : 0;
}

std::optional<qint64> leadingNumber(const QString& name) {
    static const QRegularExpression digits(QStringLiteral("^\\s*([\\d,]+)"));
    const QRegularExpressionMatch match = digits.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = match.captured(1).remove(QLatin1Char(',')).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<qint64> integerAt(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (value == nullptr || !value->is_int64())
        return std::nullopt;
    return value->get_int64();
}

QString textAt(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    return value != nullptr && value->is_string() ? toQString(value->get_string()) : QString();
}

QVariant orNull(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

QVariant orNull(const QString& value) {
    return value.trimmed().isEmpty() ? QVariant() : QVariant(value.trimmed());
}

// Id to name of a master list answered by `endpoint` under "data" or `listKey`.
QHash<qint64, QString> namesOf(const EndpointTable* table, EndpointCall& call, const char* endpoint,
                               const char* listKey) {
    QHash<qint64, QString> names;
    const EndpointTable::Endpoint* found =
        table ? table->find(QString::fromLatin1(endpoint)) : nullptr;
    if (!found)
        return names;
    const JsonObject answer = found->handler(call);
    const Json* list = platform::json::find(answer, listKey);
    if (list == nullptr || !list->is_array())
        list = platform::json::find(answer, "data");
    if (list == nullptr || !list->is_array())
        return names;
    for (const Json& row : list->get_array()) {
        if (!row.is_object())
            continue;
        if (const auto id = integerAt(row.get_object(), "id"))
            names.insert(*id, textAt(row.get_object(), "name"));
    }
    return names;
}

} // namespace

void JobCardFlowEndpoints::addTo(EndpointTable& table) {
    m_table = &table;
    for (const bool creating : {true, false}) {
        const QString name = creating ? QStringLiteral("garage_shop_jobcard_create")
                                      : QStringLiteral("garage_shop_jobcard_update");
        const EndpointTable::Endpoint* save = table.find(name);
        if (!save)
            continue;
        const EndpointTable::Handler saveJobCard = save->handler;
        table.add(name, [this, saveJobCard, creating](EndpointCall& call) {
            JsonObject answer = saveJobCard(call);
            std::optional<qint64> id;
            if (!creating) {
                id = call.fields.requiredInteger("jobsheet_id");
            } else if (const Json* saved = platform::json::find(answer, "garage_jobsheet");
                       saved != nullptr && saved->is_object()) {
                id = integerAt(saved->get_object(), "id");
            }
            if (id)
                writeFlowFields(call, *id);
            return answer;
        });
    }
    if (const EndpointTable::Endpoint* list =
            table.find(QStringLiteral("garage_shop_jobcard_list"))) {
        const EndpointTable::Handler listJobCards = list->handler;
        table.add(QStringLiteral("garage_shop_jobcard_list"),
                  [this, listJobCards](EndpointCall& call) {
                      JsonObject answer = listJobCards(call);
                      if (Json* data = answer.if_contains("data"); data && data->is_array()) {
                          for (Json& record : data->get_array()) {
                              if (record.is_object())
                                  completeRecord(call, record.get_object());
                          }
                      }
                      return shapedAs<JobCardList>(answer);
                  });
    }
    table.add(QStringLiteral("garage_shop_jobcard_due_payment_list"),
              [this](EndpointCall& call) { return duePaymentList(call); });
}

void JobCardFlowEndpoints::ensureTables(StandinStore& store) {
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS job_card_flow_items (job_card_id INTEGER PRIMARY KEY,"
        " garments TEXT, product_id INTEGER, product_name TEXT, brand_name TEXT,"
        " service_id INTEGER, service_name TEXT)"));
}

void JobCardFlowEndpoints::writeFlowFields(EndpointCall& call, qint64 id) {
    ensureTables(m_server.store());
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const qint64 owner = call.userId();

    JsonArray garments;
    const JsonArray entries = f.objectList("jobsheet_garment");
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        const JsonObject& entry = entries[std::size_t(i)].get_object();
        const std::optional<qint64> quantity = wholeNumber(entry, i, "quantity");
        if (!quantity || *quantity < 1)
            throw RequestRefused(
                QStringLiteral("\"%1\" must be 1 or more").arg(label(i, "quantity")));
        JsonObject line;
        line["garment_id"] = wholeNumber(entry, i, "garment_id").value_or(0);
        for (const char* key : {"service_type_id", "fabric_type_id", "color_id"}) {
            if (const auto value = wholeNumber(entry, i, key))
                line[key] = *value;
        }
        line["quantity"] = *quantity;
        line["price"] = amount(entry, i, "price").value_or(0);
        if (const auto extra = amount(entry, i, "extra_price"))
            line["extra_price"] = *extra;
        if (const QString note = text(entry, "special_instructions"); !note.isEmpty())
            line["special_instructions"] = toJsonString(note);
        line["gst"] = toJsonString(text(entry, "gst"));
        line["is_gst"] = flag(entry, "is_gst", false) ? 1 : 0;
        for (const char* key : kBreakdownKeys)
            line[key] = amount(entry, i, key).value_or(0);
        garments.push_back(std::move(line));
    }

    // The core service of a shop card: a registered service of the business's kind.
    const std::optional<qint64> serviceId = f.integer("service_id");
    QVariant serviceName;
    if (serviceId && *serviceId > 0) {
        const auto service = store.row(
            QStringLiteral("SELECT name FROM register_services WHERE id = ?"), {*serviceId});
        if (!service)
            throw RequestRefused(QStringLiteral("Unknown service: %1").arg(*serviceId));
        serviceName = service->value(QStringLiteral("name"));
    }
    // The product of a shop card: the name typed, else the catalogue's.
    const std::optional<qint64> productId = f.integer("product_id");
    QString productName = f.text("product_name").trimmed();
    if (productId && *productId > 0 && productName.isEmpty()) {
        if (const auto product = store.row(
                QStringLiteral("SELECT name FROM catalogue WHERE id = ? AND kind = 'product' AND"
                               " owner_id IN (?, ?)"),
                {*productId, CatalogueEndpoints::sharedOwnerFor(m_server, owner), owner}))
            productName = product->value(QStringLiteral("name")).toString();
    }
    store.exec(QStringLiteral("INSERT OR REPLACE INTO job_card_flow_items (job_card_id, garments,"
                              " product_id, product_name, brand_name, service_id, service_name)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {id, platform::json::compactJson(garments), orNull(productId), orNull(productName),
                orNull(f.text("brand_name")), orNull(serviceId), serviceName});
}

JsonArray JobCardFlowEndpoints::garmentsOf(EndpointCall& call, const QString& stored) {
    const auto parsed = platform::json::tryParseJson(stored.toStdString());
    if (!parsed || !parsed->is_array() || parsed->get_array().empty())
        return {};
    const QHash<qint64, QString> garmentNames = namesOf(m_table, call, "garment_list", "garments");
    const QHash<qint64, QString> serviceTypes = namesOf(m_table, call, "service_type_list", "data");
    const QHash<qint64, QString> fabrics = namesOf(m_table, call, "fabric_type_list", "data");
    const QHash<qint64, QString> colors = namesOf(m_table, call, "color_list", "data");
    JsonArray out;
    for (const Json& value : parsed->get_array()) {
        const JsonObject& line = value.get_object();
        JsonObject garment;
        const qint64 garmentId = storedInt(line, "garment_id");
        garment["garment_id"] = garmentId;
        garment["garment_name"] = toJsonString(garmentNames.value(garmentId));
        const auto named = [&](const char* idKey, const char* nameKey,
                               const QHash<qint64, QString>& names) {
            if (const auto id = integerAt(line, idKey)) {
                garment[idKey] = *id;
                garment[nameKey] = toJsonString(names.value(*id));
            }
        };
        named("service_type_id", "service_type_name", serviceTypes);
        named("fabric_type_id", "fabric_type_name", fabrics);
        named("color_id", "color_name", colors);
        garment["quantity"] = storedInt(line, "quantity");
        garment["price"] = Paise::toRupees(storedInt(line, "price"));
        for (const char* key : kBreakdownKeys)
            garment[key] = Paise::toRupees(storedInt(line, key));
        garment["is_gst"] = storedInt(line, "is_gst");
        out.push_back(std::move(garment));
    }
    return out;
}

void JobCardFlowEndpoints::completeRecord(EndpointCall& call, JsonObject& record) {
    ensureTables(m_server.store());
    StandinStore& store = m_server.store();
    const std::optional<qint64> id = integerAt(record, "id");
    if (!id)
        return;

    if (const auto flow = store.row(
            QStringLiteral("SELECT * FROM job_card_flow_items WHERE job_card_id = ?"), {*id})) {
        if (JsonArray garments =
                garmentsOf(call, flow->value(QStringLiteral("garments")).toString());
            !garments.empty())
            record["jobsheet_garment"] = std::move(garments);
        const QVariant product = flow->value(QStringLiteral("product_id"));
        record["product_id"] = RowJson::value(product);
        record["product_name"] = RowJson::value(flow->value(QStringLiteral("product_name")));
        record["company_name"] = RowJson::value(flow->value(QStringLiteral("brand_name")));
        if (!product.isNull() && product.toLongLong() > 0) {
            JsonObject shopProduct;
            shopProduct["name"] = RowJson::value(flow->value(QStringLiteral("product_name")));
            shopProduct["brand_name"] = RowJson::value(flow->value(QStringLiteral("brand_name")));
            shopProduct["brand_manufacturer"] =
                RowJson::value(flow->value(QStringLiteral("brand_name")));
            record["shopproduct"] = std::move(shopProduct);
        }
        record["service_id"] = RowJson::value(flow->value(QStringLiteral("service_id")));
        record["service_name"] = RowJson::value(flow->value(QStringLiteral("service_name")));
    }

    const QString createdAt = textAt(record, "created_at");
    record["time_ago"] = toJsonString(words::wordedAgeOfStored(createdAt, m_server.now()));

    // Payment dates in the form the app sends them, whatever form they were stored in.
    for (const char* list : {"jobsheet_advance_payments", "jobsheet_received_payments",
                             "jobsheet_discount_payments"}) {
        Json* payments = record.if_contains(list);
        if (payments == nullptr || !payments->is_array())
            continue;
        for (Json& payment : payments->get_array()) {
            if (!payment.is_object())
                continue;
            JsonObject& object = payment.get_object();
            if (const QString date = textAt(object, "payment_date"); !date.isEmpty())
                object["payment_date"] = toJsonString(words::paymentDateOfStored(date));
        }
    }
    if (const QString date = textAt(record, "payment_date"); !date.isEmpty())
        record["payment_date"] = toJsonString(words::paymentDateOfStored(date));

    // Each assigned employee's commission over the items, and the amount of those items.
    QHash<qint64, std::pair<qint64, qint64>> earned;
    for (const char* list : {"jobsheet_service", "jobsheet_product"}) {
        const Json* lines = platform::json::find(record, list);
        if (lines == nullptr || !lines->is_array())
            continue;
        for (const Json& line : lines->get_array()) {
            if (!line.is_object())
                continue;
            const Json* commissions =
                platform::json::find(line.get_object(), "employee_commission");
            if (commissions == nullptr || !commissions->is_array())
                continue;
            const qint64 lineTotal = answeredPaise(line.get_object(), "total_amount");
            for (const Json& entry : commissions->get_array()) {
                if (!entry.is_object())
                    continue;
                const auto employee = integerAt(entry.get_object(), "employee_id");
                if (!employee)
                    continue;
                auto& [commission, bill] = earned[*employee];
                commission += answeredPaise(entry.get_object(), "commission");
                bill += lineTotal;
            }
        }
    }
    if (Json* assigned = record.if_contains("assigneemployee"); assigned && assigned->is_array()) {
        for (Json& person : assigned->get_array()) {
            if (!person.is_object())
                continue;
            JsonObject& object = person.get_object();
            const auto [commission, bill] =
                earned.value(integerAt(object, "employee_id").value_or(0));
            object["commission"] = Paise::toRupees(commission);
            object["bill_amount"] = Paise::toRupees(bill);
        }
    }

    // The next service reminder: the meter reading plus the kilometres, the creation date
    // plus the months of the chosen option.
    if (const auto km = integerAt(record, "reminder_km"); km && *km > 0)
        record["next_reminder_km"] =
            leadingNumber(textAt(record, "meter_reading")).value_or(0) + *km;
    if (const auto month = integerAt(record, "reminder_month_id")) {
        record["reminder_month"] = toJsonString(QString::number(*month));
        const auto option =
            store.row(QStringLiteral("SELECT name FROM masters WHERE kind = 'reminder_month' AND"
                                     " id = ?"),
                      {*month});
        const QDate created = QDate::fromString(createdAt.left(10), Qt::ISODate);
        if (option && created.isValid()) {
            if (const auto months = leadingNumber(option->value(QStringLiteral("name")).toString()))
                record["next_reminder_date"] = toJsonString(
                    created.addMonths(int(*months)).toString(QStringLiteral("dd-MM-yyyy")));
        }
    }
}

JsonObject JobCardFlowEndpoints::duePaymentList(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const qint64 page = f.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    // Due: the bill less every payment and discount recorded on it.
    QString where = QStringLiteral(
        "j.owner_id = ? AND j.final_total_paise > (SELECT coalesce(sum(amount_paise), 0)"
        " FROM payments WHERE job_card_id = j.id)");
    QVariantList values{call.userId()};
    if (const QString search = f.text("search").trimmed(); !search.isEmpty()) {
        where +=
            QStringLiteral(" AND (v.vehicle_number LIKE ? OR c.name LIKE ? OR c.phone LIKE ? OR"
                           " printf('JC-%04d', j.number) LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern << pattern;
    }
    const QString from =
        QStringLiteral(" FROM job_cards j LEFT JOIN vehicles v ON v.id = j.vehicle_id"
                       " LEFT JOIN customers c ON c.id = j.customer_id WHERE ");
    const qint64 total = store.number(QStringLiteral("SELECT count(*)") + from + where, values);
    QVariantList pageValues = values;
    pageValues << kPageSize << (page - 1) * kPageSize;
    const EndpointTable::Endpoint* jobCards =
        m_table ? m_table->find(QStringLiteral("garage_shop_jobcard_list")) : nullptr;
    if (!jobCards)
        throw RequestRefused(QStringLiteral("The job card list is not modelled"));
    JsonArray data;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT j.id") + from + where +
                        QStringLiteral(" ORDER BY j.id DESC LIMIT ? OFFSET ?"),
                    pageValues)) {
        // The job card list's own record of this job card.
        StandinRequest one;
        one.endpoint = QStringLiteral("garage_shop_jobcard_list");
        one.fields["jobsheet_id"] = row.value(QStringLiteral("id")).toLongLong();
        EndpointCall inner{one, FieldReader(one.fields), call.session};
        const JsonObject listed = jobCards->handler(inner);
        const Json* rows = platform::json::find(listed, "data");
        if (rows != nullptr && rows->is_array() && !rows->get_array().empty())
            data.push_back(rows->get_array().front());
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["total_page"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    answer["data"] = std::move(data);
    return shapedAs<JobCardList>(answer);
}

} // namespace standin
