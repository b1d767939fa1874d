/*
 * Gives new vouchers the app clock's current time as their date, and edited ones none.
 */
#include "corvane/widget/screen/account/controllers/vouchers/account_date_helper.h"

#include "platform/async/clock.h"

namespace corvane {

std::optional<QDateTime> AccountDateHelper::getDefaultDate(bool isNew) {
    if (!isNew)
        return std::nullopt;
    return platform::async::Clock::instance().now();
}

} // namespace corvane
