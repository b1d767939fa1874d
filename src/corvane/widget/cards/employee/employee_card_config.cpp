#include "corvane/widget/cards/employee/employee_card_config.h"

#include "platform/state/rx.h"

namespace corvane {

platform::state::Rx<bool>* employeeCardSubtitleShown() {
    // Watched by each card while it exists; nothing ever sets it.
    static platform::state::Rx<bool> hidden(false);
    return &hidden;
}

QString employeeCardTitle(const std::optional<QString>& headline) {
    if (!headline || headline->isEmpty())
        return QStringLiteral("—");
    return *headline;
}

} // namespace corvane
