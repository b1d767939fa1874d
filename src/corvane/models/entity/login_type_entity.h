// The answer of "user_login_type" and "switch_to_customer": the role in force, the role before a
// switch and whether the switch button shows. Never fails: a status that is no whole number reads
// as null.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct LoginTypeEntity final {
    std::optional<QString> loginType{};
    std::optional<QString> switchToCustomerBtnDisplay{};
    std::optional<QString> previousType{};
    std::optional<qint64> status{};
    std::optional<QString> message{};

    VELKORA_MODEL(LoginTypeEntity);
};

} // namespace corvane
