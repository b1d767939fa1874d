// Answers of the marketplace, cart and wishlist lists for the shop screen tests.
#pragma once

#include <QByteArray>

namespace shoptest {

// `count` products with ids first.. and profile 7; `extra` goes into every row.
inline QByteArray itemsAnswer(int count, int first = 1, const QByteArray& extra = {}) {
    QByteArray json = "{\"status\":1,\"items\":[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            json += ",";
        json += "{\"id\":" + QByteArray::number(first + i) + ",\"name\":\"Item " +
                QByteArray::number(first + i) +
                "\",\"profile_id\":7,\"selling_price\":\"100\",\"stock_quantity\":\"5\"";
        if (!extra.isEmpty())
            json += "," + extra;
        json += "}";
    }
    return json + "]}";
}

inline const QByteArray kEmpty = "{\"status\":1,\"items\":[]}";

// One product with images (one blank, one padded) and a zero service id.
inline const QByteArray kImagesRow =
    "{\"id\":1,\"service_id\":0,\"product_image\":[{\"image_url\":\" https://cdn.test/a.png \"},"
    "{\"image_url\":\"  \"},{\"image_url\":null}]}";

} // namespace shoptest
