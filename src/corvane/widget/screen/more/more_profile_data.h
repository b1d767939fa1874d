// What the header card of a menu shows: the display name, the role label, the avatar and the
// edit action. The shell fills it; ProfileHeaderWidget draws it.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace corvane {

struct MoreProfileData {
    // The business or user name; the card writes "Username" when absent or empty.
    std::optional<QString> name;
    // From getLoginTypeDisplayName; no badge when empty.
    QString loginTypeLabel;
    // Builds the avatar picture (the picked photo, the stored photo or a person icon); the
    // card takes the widget over. Null: a person icon.
    std::function<QWidget*()> avatar;
    std::function<void()> onEdit;
};

} // namespace corvane
