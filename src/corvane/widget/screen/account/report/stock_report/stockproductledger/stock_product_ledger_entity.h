// The ledger of one product ("stock_product_ledger"): the opening line and every voucher that
// moved the product, with the period's inward, outward and closing totals. Read strictly: the
// status must be a JSON integer and every text a JSON text (or null or missing); any other kind
// fails the whole read. A line's voucher id is an integer, or another value's text read as a
// decimal integer ("42" gives 42; "4.2", 4.2 and "abc" give none). toJson writes every key in
// order, missing values as null; the answer writes its lines only when it has a line list.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One movement of the product.
struct StockProductLedgerData final {
    std::optional<QString> billDate{};
    std::optional<QString> vouNo{};
    std::optional<QString> type{};
    std::optional<QString> inOut{};
    std::optional<QString> partyName{};
    std::optional<QString> qty{};
    std::optional<QString> rate{};
    std::optional<QString> amount{};
    std::optional<qint64> voucherId{};

    // The line that states the stock at the start ("opening stock" in any case as party).
    [[nodiscard]] bool isOpeningLine() const;

    VELKORA_MODEL(StockProductLedgerData);
};

struct StockProductLedgerEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QString> productName{};
    std::optional<QString> totalInwardQty{};
    std::optional<QString> totalInwardAmount{};
    std::optional<QString> totalOutwardQty{};
    std::optional<QString> totalOutwardAmount{};
    std::optional<QString> openingQty{};
    std::optional<QString> openingAmount{};
    std::optional<QString> closingQty{};
    std::optional<QString> closingAmount{};
    std::optional<QList<StockProductLedgerData>> data{};

    VELKORA_MODEL(StockProductLedgerEntity);
};

} // namespace corvane
