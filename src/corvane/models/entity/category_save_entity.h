// The answer of "step3", the business type step of sign-up. Its text form hides the token and
// codes.
#pragma once

#include "corvane/models/entity/category_save_user.h"
#include "platform/json/model.h"

namespace corvane {

struct CategorySaveEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> registerStep{};
    std::optional<QString> loginType{};
    std::optional<CategorySaveUser> user{};

    VELKORA_MODEL(CategorySaveEntity);
};

} // namespace corvane
