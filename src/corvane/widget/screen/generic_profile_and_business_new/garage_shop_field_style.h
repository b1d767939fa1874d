// The look of a field of the business form from its flags: one of four rules decides whether
// the field shows the error look, the valid look or neither.
//
//   required:  error while not prefilling and (empty text, or error flag with the display on);
//              valid while not prefilling, valid flag, no error flag and a text
//   optional:  error while not prefilling, display on and error flag; valid as required
//   flag-only: error as optional; valid while not prefilling, valid flag and no error flag
//   direct:    the error flag and the valid flag as they are
#pragma once

#include <QString>

namespace corvane {

class GarageShopFieldStyle final {
public:
    GarageShopFieldStyle() = delete;

    enum class Rule { Required, Optional, FlagOnly, Direct };
    enum class Look { Plain, Error, Valid };

    // `text` is trimmed here.
    [[nodiscard]] static Look lookOf(Rule rule, bool prefill, bool shown, bool error, bool valid,
                                     const QString& text);
};

} // namespace corvane
