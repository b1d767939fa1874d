// An amount the bill import tests expect, as money read from its decimal text; none for null.
#pragma once

#include "platform/number/money.h"

#include <QString>

#include <optional>

namespace billtest {

inline std::optional<platform::number::Money> money(const char* text) {
    if (text == nullptr)
        return std::nullopt;
    return platform::number::Money::fromText(QString::fromLatin1(text));
}

} // namespace billtest
