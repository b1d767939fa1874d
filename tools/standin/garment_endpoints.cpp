#include "standin/garment_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/response/garment_list_response.h"

#include <array>

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

struct Master {
    qint64 id;
    const char* name;
};

constexpr std::array<Master, 4> kServiceTypes{
    {{1, "Wash & Fold"}, {2, "Wash & Iron"}, {3, "Dry Clean"}, {4, "Steam Iron"}}};
constexpr std::array<Master, 5> kFabricTypes{
    {{1, "Cotton"}, {2, "Silk"}, {3, "Wool"}, {4, "Linen"}, {5, "Polyester"}}};
constexpr std::array<Master, 6> kColors{
    {{1, "White"}, {2, "Black"}, {3, "Red"}, {4, "Blue"}, {5, "Green"}, {6, "Yellow"}}};

template <std::size_t N>
JsonObject masterAnswer(const std::array<Master, N>& rows) {
    JsonArray data;
    for (const Master& row : rows) {
        JsonObject line;
        line["id"] = row.id;
        line["name"] = row.name;
        data.push_back(std::move(line));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["data"] = std::move(data);
    return answer;
}

template <std::size_t N>
QString nameOf(const std::array<Master, N>& rows, std::optional<qint64> id) {
    for (const Master& row : rows)
        if (id && row.id == *id)
            return QString::fromLatin1(row.name);
    return {};
}

// A given id must name an entry of its list.
template <std::size_t N>
std::optional<qint64> masterId(const EndpointCall& call, const char* key,
                               const std::array<Master, N>& rows) {
    const std::optional<qint64> id = call.fields.integer(key);
    if (id && nameOf(rows, id).isEmpty())
        throw RequestRefused(QStringLiteral("Unknown %1").arg(QString::fromLatin1(key)));
    return id;
}

// An empty text is stored as no value, so the list leaves the key out.
QVariant textOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

} // namespace

void GarmentEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garment_list"), [this](EndpointCall& c) { return list(c); });
    table.add(QStringLiteral("garment_create"), [this](EndpointCall& c) { return save(c, false); });
    table.add(QStringLiteral("garment_update"), [this](EndpointCall& c) { return save(c, true); });
    table.add(QStringLiteral("service_type_list"),
              [](EndpointCall&) { return masterAnswer(kServiceTypes); });
    table.add(QStringLiteral("fabric_type_list"),
              [](EndpointCall&) { return masterAnswer(kFabricTypes); });
    table.add(QStringLiteral("color_list"), [](EndpointCall&) { return masterAnswer(kColors); });
}

// Every call makes sure: a refused request rolls back its transaction, tables made in it too.
void GarmentEndpoints::ensureTables() {
    m_server.store().exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS garments (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " name TEXT NOT NULL, price TEXT, quantity TEXT, service_type_id INTEGER,"
        " fabric_type_id INTEGER, color_id INTEGER, image TEXT)"));
}

JsonObject GarmentEndpoints::list(EndpointCall& call) {
    ensureTables();
    JsonArray garments;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT * FROM garments WHERE owner_id = ? ORDER BY id"),
             {call.userId()})) {
        JsonObject item;
        item["id"] = row.value(QStringLiteral("id")).toLongLong();
        item["name"] = RowJson::value(row.value(QStringLiteral("name")));
        item["price"] = RowJson::value(row.value(QStringLiteral("price")));
        item["quantity"] = RowJson::value(row.value(QStringLiteral("quantity")));
        if (const QString image = row.value(QStringLiteral("image")).toString(); !image.isEmpty())
            item["image_url"] = platform::json::toJsonString(m_server.uploadUrl(image));
        const auto idOf = [&row](const char* column) -> std::optional<qint64> {
            const QVariant value = row.value(QString::fromLatin1(column));
            return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
        };
        if (const auto id = idOf("service_type_id")) {
            item["service_type_id"] = *id;
            item["service_type_name"] = platform::json::toJsonString(nameOf(kServiceTypes, id));
        }
        if (const auto id = idOf("fabric_type_id")) {
            item["fabric_type_id"] = *id;
            item["fabric_type_name"] = platform::json::toJsonString(nameOf(kFabricTypes, id));
        }
        if (const auto id = idOf("color_id")) {
            item["color_id"] = *id;
            item["color_name"] = platform::json::toJsonString(nameOf(kColors, id));
        }
        garments.push_back(std::move(item));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["totalPages"] = 1; // every garment in one page
    raw["garments"] = std::move(garments);
    return shapedAs<corvane::GarmentListResponse>(raw);
}

JsonObject GarmentEndpoints::save(EndpointCall& call, bool update) {
    ensureTables();
    StandinStore& store = m_server.store();
    const auto service = masterId(call, "service_type_id", kServiceTypes);
    const auto fabric = masterId(call, "fabric_type_id", kFabricTypes);
    const auto color = masterId(call, "color_id", kColors);
    QString image;
    for (const UploadedFile& file : call.request.files)
        if (file.field == QLatin1String("image"))
            image = m_server.storeUpload(file);

    if (!update) {
        const QString name = call.fields.requiredText("name").trimmed();
        if (name.isEmpty())
            throw RequestRefused(QStringLiteral("The garment name is required"));
        store.exec(QStringLiteral("INSERT INTO garments (owner_id, name, price, quantity,"
                                  " service_type_id, fabric_type_id, color_id, image)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {call.userId(), name, textOrNull(call.fields.text("price")),
                    textOrNull(call.fields.text("quantity")),
                    service ? QVariant(*service) : QVariant(),
                    fabric ? QVariant(*fabric) : QVariant(), color ? QVariant(*color) : QVariant(),
                    image.isEmpty() ? QVariant() : image});
        return StandinServer::envelope(1, QStringLiteral("Garment added successfully"));
    }

    const qint64 id = call.fields.requiredInteger("garment_id");
    if (store.number(QStringLiteral("SELECT count(*) FROM garments WHERE id = ? AND owner_id = ?"),
                     {id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Garment not found"));
    const auto set = [&store, id](const char* column, const QVariant& value) {
        store.exec(QStringLiteral("UPDATE garments SET %1 = ? WHERE id = ?")
                       .arg(QString::fromLatin1(column)),
                   {value, id});
    };
    if (call.fields.has("name")) {
        const QString name = call.fields.text("name").trimmed();
        if (name.isEmpty())
            throw RequestRefused(QStringLiteral("The garment name is required"));
        set("name", name);
    }
    if (call.fields.has("price"))
        set("price", textOrNull(call.fields.text("price")));
    if (call.fields.has("quantity"))
        set("quantity", textOrNull(call.fields.text("quantity")));
    if (service)
        set("service_type_id", *service);
    if (fabric)
        set("fabric_type_id", *fabric);
    if (color)
        set("color_id", *color);
    if (!image.isEmpty())
        set("image", image);
    return StandinServer::envelope(1, QStringLiteral("Garment updated successfully"));
}

} // namespace standin
