// How the numbers of one voucher type are formed and shown: prefix, first and last number and the
// switches held as the texts "on" and "off". Strict: a value of another kind fails the read. No
// text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VoucherNumberSettingData final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<QString> voucherType{};
    std::optional<QString> prefix{};
    std::optional<qint64> startNumber{};
    std::optional<qint64> lastNumber{};
    std::optional<QString> showPrefix{};
    std::optional<QString> showYear{};
    std::optional<QString> showVoucherNumber{};
    std::optional<QString> showVoucherNumberLable{};
    std::optional<bool> showVoucherNumberEditable{};
    std::optional<QString> showDocumentNumberDate{};
    std::optional<QString> chequeNumber{};
    std::optional<QString> chequeDate{};

    VELKORA_MODEL(VoucherNumberSettingData);
};

} // namespace corvane
