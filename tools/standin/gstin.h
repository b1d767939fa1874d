// GST identification numbers: 15 characters, the last a check character over the first 14
// (each of 0-9 and A-Z worth 0 to 35, weighted 1 and 2 in turn, the digits of each product in
// base 36 added, the check the remainder's complement to 36).
#pragma once

#include <QString>

namespace standin::gstin {

// The check character of the first 14 characters of `gstin`; a null QChar when one of them is
// neither a digit nor a capital letter, or there are fewer.
[[nodiscard]] QChar checkCharacter(const QString& gstin);
// `first14` with its check character.
[[nodiscard]] QString complete(const QString& first14);
// Whether `gstin` is 15 characters whose last is the check character of the others.
[[nodiscard]] bool isValid(const QString& gstin);

} // namespace standin::gstin
