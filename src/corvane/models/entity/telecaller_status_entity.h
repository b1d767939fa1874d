// The answer of "sales_telecaller_call_status": the call statuses a salesman can log.
#pragma once

#include "corvane/models/entity/telecaller_status_telecaller_call_status.h"
#include "platform/json/model.h"

namespace corvane {

struct TelecallerStatusEntity final {
    std::optional<qint64> status{};
    std::optional<QList<TelecallerStatusTelecallerCallStatus>> telecallerCallStatus{};

    VELKORA_MODEL(TelecallerStatusEntity);
};

} // namespace corvane
