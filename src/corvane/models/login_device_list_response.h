// The answer of "login_multiple_device_list": the devices on which the user is signed in. Strict:
// members are never null (0, the empty text, an empty list) and a value of another kind fails the
// read.
#pragma once

#include "corvane/models/login_device.h"
#include "platform/json/model.h"

namespace corvane {

struct LoginDeviceListResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<LoginDevice>> data{};

    VELKORA_MODEL(LoginDeviceListResponse);
};

} // namespace corvane
