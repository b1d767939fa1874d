// The check of a new job card whose answer never came (SaveGuard): the job card is stored when
// the service lists a job card of the same vehicle (else of the same customer) that it did not
// list before the send.
#pragma once

#include "corvane/api/save_guard.h"
#include "platform/json/json.h"

#include <QString>

namespace corvane {

class JobCardCreateCheck final {
public:
    JobCardCreateCheck() = delete;

    // The guard's key of creating a job card with these fields: its vehicle, else its customer.
    [[nodiscard]] static QString key(const platform::json::JsonObject& fields);
    // Page 1 of "garage_shop_jobcard_list" (newest first), read before and after the send.
    [[nodiscard]] static SaveCheck check(const platform::json::JsonObject& fields);
};

} // namespace corvane
