// A read bill line as one text the bill import tests compare: "name | hsn | quantity unit |
// rate | taxable | gst % | total", "--" for an empty figure.
#pragma once

#include "corvane/widget/screen/account/models/purchase_pdf_extracted_item.h"

#include <QString>

namespace billtest {

inline QString lineOf(const corvane::PurchasePdfExtractedItem& item) {
    const auto figure = [](const std::optional<platform::number::Money>& amount) {
        return amount ? amount->toFixed2() : QStringLiteral("--");
    };
    return item.itemName + QStringLiteral(" | ") + item.hsnSac.value_or(QStringLiteral("--")) +
           QStringLiteral(" | ") +
           (item.quantity ? QString::number(*item.quantity) : QStringLiteral("--")) +
           QLatin1Char(' ') + item.unit.value_or(QStringLiteral("--")) + QStringLiteral(" | ") +
           figure(item.rate) + QStringLiteral(" | ") + figure(item.taxableAmount) +
           QStringLiteral(" | ") +
           (item.gstPercentage ? QString::number(item.gstPercentage->percent())
                               : QStringLiteral("--")) +
           QStringLiteral(" | ") + figure(item.totalAmount);
}

} // namespace billtest
