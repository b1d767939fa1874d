// The stock report ("stock_product_list"): one row per product with its opening, inward,
// outward and closing quantities and its outward and closing amounts, and the totals of the
// six. Numbers and ids never fail to read and keep the kind the server sends.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One product.
struct StockReportData final {
    std::optional<qint64> id{};
    std::optional<qint64> productId{};
    std::optional<QString> productName{};
    std::optional<platform::json::JsonNumber> openingQty{};
    std::optional<platform::json::JsonNumber> inwardQty{};
    std::optional<platform::json::JsonNumber> outwardQty{};
    std::optional<platform::json::JsonNumber> closingQty{};
    std::optional<platform::json::JsonNumber> outwardAmount{};
    std::optional<platform::json::JsonNumber> closingAmount{};

    VELKORA_MODEL(StockReportData);
};

struct StockReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<platform::json::JsonNumber> totalOpeningQty{};
    std::optional<platform::json::JsonNumber> totalInwardQty{};
    std::optional<platform::json::JsonNumber> totalOutwardQty{};
    std::optional<platform::json::JsonNumber> totalClosingQty{};
    std::optional<platform::json::JsonNumber> totalOutwardAmount{};
    std::optional<platform::json::JsonNumber> totalClosingAmount{};
    std::optional<QList<StockReportData>> data{};

    VELKORA_MODEL(StockReportEntity);
};

} // namespace corvane
