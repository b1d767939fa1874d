// Money as the stand-in keeps it: whole paise in 64-bit integers, read from the texts and
// numbers the app sends and answered in rupees as the service does.
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace standin {

class Paise final {
public:
    Paise() = delete;

    // "250", "250.5", "-0.40", "1,250.00" (thousands commas allowed), blanks around: the
    // amount in paise. Digits past the second decimal round half away from zero. Nothing for
    // an empty text, anything that is no plain decimal, or an amount beyond a trillion rupees.
    [[nodiscard]] static std::optional<qint64> fromText(const QString& text);
    // A JSON integer, decimal or numeric text; nothing for other kinds.
    [[nodiscard]] static std::optional<qint64> fromJson(const platform::json::Json& value);
    // The amount in rupees as the answers carry it (12345 -> 123.45).
    [[nodiscard]] static double toRupees(qint64 paise);
    // Two decimals, no grouping: 12345 -> "123.45", -40 -> "-0.40".
    [[nodiscard]] static QString toText(qint64 paise);
};

} // namespace standin
