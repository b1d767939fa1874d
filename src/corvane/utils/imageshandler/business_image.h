// One photo of the business photo section, and the server entry a stored photo came from.
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace corvane {

// A server entry of a stored photo: a model object (an image entry of a profile, branch or
// field-sales record) read through its members, or a JSON object read through its keys.
class BusinessImageApiData final {
public:
    BusinessImageApiData() = default;

    // From a JSON object: "id" or "image_id", "created_at" or "createdAt". A JSON object
    // offers no image address of its own.
    [[nodiscard]] static BusinessImageApiData fromMap(platform::json::JsonObject map);
    // From an image entry model: its `id`, `imageUrl`, `status` and, when it has one,
    // `createdAt`.
    template <typename Model>
    [[nodiscard]] static BusinessImageApiData fromModel(const Model& model) {
        BusinessImageApiData data;
        data.m_isMap = false;
        if constexpr (requires { model.id; }) {
            if (model.id)
                data.m_id = idText(*model.id);
        }
        if constexpr (requires { model.imageUrl; })
            data.m_imageUrl = model.imageUrl;
        if constexpr (requires { model.status; })
            data.m_status = model.status;
        if constexpr (requires { model.createdAt; })
            data.m_createdAt = model.createdAt;
        return data;
    }
    // A model entry given member by member (tests, parents without a model).
    [[nodiscard]] static BusinessImageApiData fromEntry(std::optional<QString> id,
                                                        std::optional<QString> imageUrl,
                                                        std::optional<QString> status,
                                                        std::optional<QString> createdAt = {});

    [[nodiscard]] bool isMap() const { return m_isMap; }
    [[nodiscard]] const platform::json::JsonObject& map() const { return m_map; }
    // The stored copy's address the entry offers (a model's `imageUrl`).
    [[nodiscard]] std::optional<QString> imageUrl() const;
    [[nodiscard]] std::optional<QString> status() const;
    // The id as text: a map's "id", else its "image_id"; a model's `id`. None when missing.
    [[nodiscard]] std::optional<QString> id() const;
    // A map's "created_at", else its "createdAt"; a model's `createdAt`.
    [[nodiscard]] std::optional<QString> createdAt() const;

    bool operator==(const BusinessImageApiData&) const = default;

private:
    static QString idText(qint64 id) { return QString::number(id); }
    static QString idText(const QString& id) { return id; }

    bool m_isMap = false;
    platform::json::JsonObject m_map;
    std::optional<QString> m_id;
    std::optional<QString> m_imageUrl;
    std::optional<QString> m_status;
    std::optional<QString> m_createdAt;
};

struct BusinessImage final {
    // The photo picked on this device.
    std::optional<QString> file;
    // Two further members nothing in the app fills; copies of an entry carry them over.
    std::optional<QString> pdfFile;
    std::optional<QString> documentName;
    // The stored copy's address.
    std::optional<QString> imageUrl;
    // The server's status of a loaded photo; "Other Business n" for an other photo picked here;
    // none for a fixed slot's photo picked here (parents send the slot's label for those).
    std::optional<QString> status;
    // The server entry the photo came from.
    std::optional<BusinessImageApiData> apiData;

    [[nodiscard]] bool hasFile() const { return file.has_value(); }
    // The stored copy's address: `imageUrl`, else the server entry's.
    [[nodiscard]] std::optional<QString> networkUrl() const;
    // A photo is present: a file, an address or a server entry offering one.
    [[nodiscard]] bool hasPhoto() const;

    bool operator==(const BusinessImage&) const = default;
};

} // namespace corvane
