// The business's invoice layout settings. This holds what the job sheet and the bill summary
// read: the round-off and transportation switches. Loading and updating the settings belong to the
// invoice settings screen and join this class with it.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

namespace corvane {

class InvoiceSettingController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit InvoiceSettingController(QObject* parent = nullptr);

    // The setting "is_check_round_off": "1" means on; "0" when the setting is absent.
    platform::state::Rx<QString> isCheckRoundOff{QStringLiteral("0")};
    // The setting "is_check_transportation": "1" shows the transportation row under a bill;
    // "0" when the setting is absent.
    platform::state::Rx<QString> isCheckTransportation{QStringLiteral("0")};
};

} // namespace corvane
