// The bank and UPI row of an account, held by a party record under "user_bank_detail". The
// UPI id may arrive as a JSON array written into a text ("[\"a@upi\",\"b@upi\"]"); such a text
// is decoded when the row is read, so `upiId` holds a text, a list or whatever else was sent.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct UserBankDetail final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<platform::json::Json> businessId{};
    std::optional<QString> bankName{};
    std::optional<QString> ifscCode{};
    std::optional<QString> bankAccountNumber{};
    std::optional<QString> branchName{};
    std::optional<platform::json::Json> upiId{};
    std::optional<QString> bankHolderName{};
    std::optional<QString> qrcodeImage{};
    std::optional<QString> qrcodeImageUrl{};
    std::optional<qint64> useForBank{};
    std::optional<platform::json::Json> useForUpi{};

    VELKORA_MODEL(UserBankDetail);
};

} // namespace corvane
