// What the printed invoice shows; switches are the texts "1" and "0" and the chosen terms and
// footer logos are ids joined with ",". Missing values stay null.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct InvoiceSettingData final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<QString> invoiceHeaderImage{};
    std::optional<QString> invoiceHeaderImageCheck{};
    std::optional<QString> invoiceTermId{};
    std::optional<QString> invoiceFooterLogoId{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<QString> deletedAt{};
    std::optional<QString> headerImageUrl{};
    std::optional<QString> bankDetailCheck{};
    std::optional<QString> digitalSignatureCheck{};
    std::optional<QString> logoCheck{};
    std::optional<QString> invoicePrefix{};
    std::optional<QString> isInvoicePrefixShow{};
    std::optional<QString> isInvoiceYearShow{};
    std::optional<QString> invoiceNumberStart{};
    std::optional<QString> isEmployeeNameShow{};
    std::optional<QString> isCheckRoundOff{};
    std::optional<QString> isCheckTransportation{};

    VELKORA_MODEL(InvoiceSettingData);
};

} // namespace corvane
