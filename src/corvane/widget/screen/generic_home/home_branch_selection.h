// The branch rules of the owner homes' top bar: which branch the home takes at start, which
// one its branch drop-down shows, and the texts and look of the fixed block shown while the
// owner has one branch or none.
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace corvane {

class HomeBranchSelection final {
public:
    using Branch = GetBranchListBranchs;

    HomeBranchSelection() = delete;

    // A branch whose mainBranchId is absent, null or 0.
    [[nodiscard]] static bool isMainBranch(const Branch& branch);
    // The main branch, else the first; none for an empty list.
    [[nodiscard]] static std::optional<Branch> mainOrFirst(const QList<Branch>& branches);
    // At start: the branch of the stored id (a non-empty text that parses as an integer),
    // else the main branch, else the first.
    [[nodiscard]] static std::optional<Branch> startBranch(const QList<Branch>& branches,
                                                           const std::optional<QString>& storedId);
    // What the drop-down shows: the list's entry of the home's branch (or that branch when
    // the list lacks it); with no branch chosen, the main branch, else the first.
    [[nodiscard]] static std::optional<Branch> shownBranch(const QList<Branch>& branches,
                                                           const std::optional<Branch>& chosen);

    // The fixed block: the name (businessName, else the profile's business name, else
    // "Branch"), the type line, the icon and its colour by is_branch.
    [[nodiscard]] static QString blockName(const std::optional<Branch>& branch,
                                           const QString& profileName);
    [[nodiscard]] static QString blockType(const std::optional<Branch>& branch);
    [[nodiscard]] static QString blockIcon(const std::optional<Branch>& branch);
    [[nodiscard]] static QColor blockColor(const std::optional<Branch>& branch);
};

} // namespace corvane
