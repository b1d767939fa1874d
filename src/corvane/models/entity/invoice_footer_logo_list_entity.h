// The answer of "invoice_footer_logo_list": the brand logos a business may print at the bottom
// of its invoices. Integer keys take any number (truncated); another value there makes the
// whole answer unreadable.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One brand logo.
struct InvoiceFooterLogoData final {
    std::optional<qint64> id{};
    std::optional<qint64> sequence{};
    std::optional<QString> status{};
    std::optional<QString> brandName{};
    std::optional<QString> image{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(InvoiceFooterLogoData);
};

struct InvoiceFooterLogoListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<InvoiceFooterLogoData>> invoiceFooterLogos{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(InvoiceFooterLogoListEntity);
};

} // namespace corvane
