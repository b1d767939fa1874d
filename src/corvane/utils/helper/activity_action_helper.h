// Turns the action word of an activity-log entry into what the activity card shows: a
// readable label, an icon (a Material icon ligature name) and a colour. Keys are compared
// normalised, so "Call Back", "call back" and "call_back" are the same action.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// The icon and colour of one action.
struct ActionIconAndColor {
    QString icon;
    QColor color;

    friend bool operator==(const ActionIconAndColor&, const ActionIconAndColor&) = default;
};

class ActivityActionHelper final {
public:
    ActivityActionHelper() = delete;

    // One row of the table of known actions.
    struct Action {
        QString key; // normalised
        QString label;
        ActionIconAndColor look;
    };

    // Trimmed, every blank turned into "_", lower case; an empty text stays empty.
    [[nodiscard]] static QString normalizeAction(const QString& text);
    // "Activity" when missing or empty; the label of a known action; otherwise the action as
    // received, split at "_", each piece capitalised (first character upper case, the rest
    // lower case; empty pieces kept) and joined with one blank: "site_VISIT" -> "Site Visit".
    [[nodiscard]] static QString formatActionText(const std::optional<QString>& action);
    // The row of a known action; the info icon in grey 600 when missing or empty; the
    // notifications icon in the primary colour for any other action.
    [[nodiscard]] static ActionIconAndColor
    getActionIconAndColor(const std::optional<QString>& action);

    // The known actions, in table order.
    [[nodiscard]] static const QList<Action>& knownActions();
    // The look of a missing or empty action, and of an unknown one.
    [[nodiscard]] static ActionIconAndColor emptyActionLook();
    [[nodiscard]] static ActionIconAndColor unknownActionLook();
};

} // namespace corvane
