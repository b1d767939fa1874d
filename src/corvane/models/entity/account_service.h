// One service or product of the catalogue. `specifications` holds the specification text (a
// specification list arrives as its JSON text); the similar SKU and name lists are never null
// after a read.
#pragma once

#include "corvane/models/entity/account_service_image.h"
#include "platform/json/model.h"

namespace corvane {

struct AccountService final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> unitOfMeasure{};
    std::optional<QString> mrp{};
    std::optional<QString> hsnCode{};
    std::optional<QString> gstTax{};
    std::optional<QString> description{};
    std::optional<QString> sellingPrice{};
    std::optional<QString> sellingPriceGst{};
    std::optional<QString> purchasePrice{};
    std::optional<QString> purchasePriceGst{};
    std::optional<QString> qty{};
    std::optional<QString> reverseCharge{};
    std::optional<QString> specifications{};
    std::optional<QList<AccountServiceImage>> image{};
    std::optional<QString> timeAgo{};
    std::optional<QString> status{};
    std::optional<QList<QString>> similarProductSku{};
    std::optional<QList<QString>> similarProductName{};

    // The selling price in rupees with paise: `sellingPrice` read as a decimal number; 0 when
    // it is null or no number.
    [[nodiscard]] double price() const;

    VELKORA_MODEL(AccountService);
};

} // namespace corvane
