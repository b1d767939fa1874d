// One entry of a "Dashboard" (or "My Account") menu as a role shell fills it: an icon or a
// picture, a caption, the tap action and, for a group, its sub-entries. Plain data; the menu
// screen decides where the entry shows and how a tap reaches the action.
#pragma once

#include "platform/state/rx.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace corvane {

struct MoreMenuItem {
    // A Material icon name; unused when imagePath is set.
    QString icon;
    // A picture path (for example "assets/images/whatsapp.png"), shown instead of the icon.
    QString imagePath;
    // The caption. A caption that names a section decides the entry's section.
    QString title;
    std::function<void()> onTap;
    QList<MoreMenuItem> subItems;
    // Owned by the shell: while true the sub-entries follow the entry in its section's grid.
    std::shared_ptr<platform::state::Rx<bool>> isExpanded;
    // A disabled tile shows normally and ignores taps.
    bool isDisabled = false;
};

} // namespace corvane
