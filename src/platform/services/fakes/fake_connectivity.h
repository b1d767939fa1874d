// Connectivity that a test sets; online unless told otherwise.
#pragma once

#include "platform/services/connectivity.h"

namespace platform::services {

class FakeConnectivity final : public Connectivity {
public:
    [[nodiscard]] bool isOnline() const override {
        ++checks_;
        return online_;
    }
    void setOnline(bool online) { online_ = online; }
    [[nodiscard]] int checkCount() const { return checks_; }

private:
    bool online_ = true;
    mutable int checks_ = 0;
};

} // namespace platform::services
