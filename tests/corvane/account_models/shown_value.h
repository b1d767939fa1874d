// How the account model tests show a read value in a data row: its text, or "<none>" when the
// reading gave nothing.
#pragma once

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace accountmodeltest {

inline const QString kNone = QStringLiteral("<none>");

template <class T>
QString shown(const std::optional<T>& value) {
    if (!value)
        return kNone;
    if constexpr (std::is_same_v<T, QString>)
        return *value;
    else if constexpr (std::is_same_v<T, double>)
        return QString::fromStdString(platform::json::decimalText(*value));
    else if constexpr (std::is_same_v<T, platform::json::Json>)
        return platform::json::compactJson(*value);
    else
        return QString::number(*value);
}

} // namespace accountmodeltest
