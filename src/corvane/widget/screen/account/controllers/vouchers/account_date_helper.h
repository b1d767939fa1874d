// The dates a voucher form starts with.
#pragma once

#include <QDateTime>

#include <optional>

namespace corvane {

class AccountDateHelper final {
public:
    AccountDateHelper() = delete;

    // Now (local date and time on the app Clock) for a new voucher; none for an edit, whose
    // dates come from the stored voucher.
    [[nodiscard]] static std::optional<QDateTime> getDefaultDate(bool isNew);
};

} // namespace corvane
