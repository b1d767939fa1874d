/*
 * Reads a stored photo's details from either a JSON object or separate members, and works out
 * whether a photo is present. m_isMap picks the source in each getter, and BusinessImage falls
 * back on its server entry when it has no address itself.
 */
#include "corvane/utils/imageshandler/business_image.h"

#include <boost/json/serialize.hpp>

namespace corvane {

namespace {

// Gives any JSON value as text; a missing key and a JSON null both give nothing.
std::optional<QString> textOf(const platform::json::JsonObject& map, std::string_view key) {
    const platform::json::Json* value = platform::json::find(map, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_string())
        return platform::json::toQString(value->get_string());
    if (value->is_int64())
        return QString::number(value->get_int64());
    if (value->is_uint64())
        return QString::number(value->get_uint64());
    if (value->is_double())
        return QString::number(value->get_double());
    if (value->is_bool())
        return value->get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    // Objects and arrays are what remains here; they come back as their JSON text.
    return QString::fromStdString(boost::json::serialize(*value));
}

} // namespace

BusinessImageApiData BusinessImageApiData::fromMap(platform::json::JsonObject map) {
    BusinessImageApiData data;
    data.m_isMap = true;
    data.m_map = std::move(map);
    return data;
}

BusinessImageApiData BusinessImageApiData::fromEntry(std::optional<QString> id,
                                                     std::optional<QString> imageUrl,
                                                     std::optional<QString> status,
                                                     std::optional<QString> createdAt) {
    BusinessImageApiData data;
    data.m_id = std::move(id);
    data.m_imageUrl = std::move(imageUrl);
    data.m_status = std::move(status);
    data.m_createdAt = std::move(createdAt);
    return data;
}

std::optional<QString> BusinessImageApiData::imageUrl() const {
    // An object entry gives no address, whatever keys it holds.
    return m_isMap ? std::nullopt : m_imageUrl;
}

std::optional<QString> BusinessImageApiData::status() const {
    return m_isMap ? textOf(m_map, "status") : m_status;
}

std::optional<QString> BusinessImageApiData::id() const {
    if (!m_isMap)
        return m_id;
    // A null "id" falls through as well: {"id": null, "image_id": 7} gives "7". An empty text
    // counts as found and ends the search.
    if (auto id = textOf(m_map, "id"))
        return id;
    return textOf(m_map, "image_id");
}

std::optional<QString> BusinessImageApiData::createdAt() const {
    if (!m_isMap)
        return m_createdAt;
    if (auto at = textOf(m_map, "created_at"))
        return at;
    return textOf(m_map, "createdAt");
}

std::optional<QString> BusinessImage::networkUrl() const {
    // Presence decides, not content: an empty address set here still hides the server entry's.
    if (imageUrl)
        return imageUrl;
    if (apiData)
        return apiData->imageUrl();
    return std::nullopt;
}

// Tests only that a path or address is set, without looking on the disk.
bool BusinessImage::hasPhoto() const {
    return file.has_value() || networkUrl().has_value();
}

} // namespace corvane
