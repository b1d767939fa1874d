// The switch between the customer experience and the user's business role, as a role shell
// hands it to the menu screen: the text under the card's title, the change action, whether it
// shows, and the switch's current value.
#pragma once

#include <QString>

#include <functional>

namespace corvane {

struct CustomerModeToggle {
    QString label;
    std::function<void(bool)> onChanged;
    bool show = true;
    bool value = false;
};

} // namespace corvane
