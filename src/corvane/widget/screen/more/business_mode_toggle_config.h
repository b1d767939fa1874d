// One mode switch drawn as a card above the menu's sections (the salesman's "Garage Mode" and
// "Shop Mode"). The card's switch is drawn off; a tap on it calls onChanged with true.
#pragma once

#include <QString>

#include <functional>

namespace corvane {

struct BusinessModeToggleConfig {
    QString title;
    QString subtitle;
    bool value = false;
    std::function<void(bool)> onChanged;
};

} // namespace corvane
