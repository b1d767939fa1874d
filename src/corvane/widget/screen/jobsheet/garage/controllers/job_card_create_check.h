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
    // The guard's key of a draft auto-save that creates a job card: the form writing it (a
    // serial of the form's job card), so that no other form's draft is taken for it.
    [[nodiscard]] static QString draftKey(quint64 form);
    // Page 1 of "garage_shop_jobcard_list" (newest first), read before and after the send.
    [[nodiscard]] static SaveCheck check(const platform::json::JsonObject& fields);
};

} // namespace corvane
