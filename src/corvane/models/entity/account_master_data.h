// One account group (or one registration type) of the chart of accounts, with its place in the
// group hierarchy.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct AccountMasterData final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> groupDisplayName{};
    // The parent group.
    std::optional<qint64> underGroupId{};
    std::optional<QString> underGroupName{};
    std::optional<qint64> sequence{};
    // False for the system groups, which cannot be edited or deleted.
    std::optional<bool> isEditable{};
    std::optional<QString> mainGroupName{};
    std::optional<QString> superGroupName{};

    // Where the group sits, without its own name: "Current Assets [Assets]", "[Assets]",
    // "Current Assets" or empty.
    [[nodiscard]] QString displayHierarchyWithoutName() const;
    // The name with its place: "Cash - Current Assets [Assets]", "Cash [Assets]", " [Assets]".
    [[nodiscard]] QString displayNameWithFullHierarchy() const;

    VELKORA_MODEL(AccountMasterData);
};

} // namespace corvane
