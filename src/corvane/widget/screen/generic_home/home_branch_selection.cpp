/*
 * Picks a branch from a list and derives the fixed block's texts, icon and colour, keeping no
 * state of its own. Both the start choice and the shown choice fall back to the same main-or-first
 * rule. Branches are matched by id, and the block's look by the lower-cased isBranch text.
 */
#include "corvane/widget/screen/generic_home/home_branch_selection.h"
#include "corvane/utils/theme_colors.h"

namespace corvane {

namespace {

// Lower-casing lets "Shop" match "shop"; a missing branch or value gives an empty kind, which ends
// in the callers' default case.
QString branchKindOf(const std::optional<GetBranchListBranchs>& branch) {
    return branch ? branch->isBranch.value_or(QString()).toLower() : QString();
}

} // namespace

bool HomeBranchSelection::isMainBranch(const Branch& branch) {
    return branch.isMainBranch();
}

std::optional<HomeBranchSelection::Branch>
HomeBranchSelection::mainOrFirst(const QList<Branch>& branches) {
    // With several main branches, the earliest in the list wins.
    for (const Branch& branch : branches)
        if (isMainBranch(branch))
            return branch;
    if (branches.isEmpty())
        return std::nullopt;
    return branches.first();
}

std::optional<HomeBranchSelection::Branch>
HomeBranchSelection::startBranch(const QList<Branch>& branches,
                                 const std::optional<QString>& storedId) {
    if (storedId && !storedId->isEmpty()) {
        bool ok = false;
        const qint64 id = storedId->toLongLong(&ok);
        // A failed parse returns 0, so without this check text such as "12a" could select a branch
        // whose id is 0.
        if (ok) {
            for (const Branch& branch : branches)
                if (branch.id == id)
                    return branch;
        }
    }
    return mainOrFirst(branches);
}

std::optional<HomeBranchSelection::Branch>
HomeBranchSelection::shownBranch(const QList<Branch>& branches,
                                 const std::optional<Branch>& chosen) {
    if (!chosen)
        return mainOrFirst(branches);
    // The list's entry is preferred over the chosen copy, so newer data under the same id is what
    // shows.
    for (const Branch& branch : branches)
        if (branch.id == chosen->id)
            return branch;
    return chosen;
}

QString HomeBranchSelection::blockName(const std::optional<Branch>& branch,
                                       const QString& profileName) {
    const QString name = branch ? branch->businessName.value_or(QString()) : QString();
    if (!name.isEmpty())
        return name;
    const QString fromProfile = profileName.trimmed();
    return fromProfile.isEmpty() ? QStringLiteral("Branch") : fromProfile;
}

QString HomeBranchSelection::blockType(const std::optional<Branch>& branch) {
    // Tested before the kind: a main branch of kind "shop" reads "Main Branch" here yet still gets
    // the storefront icon and the shop colour.
    if (!branch || isMainBranch(*branch))
        return QStringLiteral("Main Branch");
    const QString kind = branchKindOf(branch);
    if (kind == QLatin1String("shop"))
        return QStringLiteral("Retail Location");
    if (kind == QLatin1String("garage"))
        return QStringLiteral("Service Center");
    return QStringLiteral("Branch");
}

QString HomeBranchSelection::blockIcon(const std::optional<Branch>& branch) {
    const QString kind = branchKindOf(branch);
    if (kind == QLatin1String("shop"))
        return QStringLiteral("storefront");
    if (kind == QLatin1String("garage"))
        return QStringLiteral("home_repair_service");
    return QStringLiteral("business");
}

QColor HomeBranchSelection::blockColor(const std::optional<Branch>& branch) {
    const QString kind = branchKindOf(branch);
    if (kind == QLatin1String("shop"))
        return detail::argb(BranchKindColors::shop);
    if (kind == QLatin1String("garage"))
        return detail::argb(BranchKindColors::garage);
    return ThemeColors::accent();
}

} // namespace corvane
