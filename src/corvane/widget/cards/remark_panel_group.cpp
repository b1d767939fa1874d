/*
 * Keeps at most one remark panel open per kind by recording registered panels and the owner of the
 * open one. A panel registers before it calls open, since open accepts only registered owners.
 * Destroyed owners are noticed through a QPointer and dropped by prune.
 */
#include "corvane/widget/cards/remark_panel_group.h"

#include <QObject>

namespace corvane {

RemarkPanelGroup& RemarkPanelGroup::of(Kind kind) {
    static RemarkPanelGroup jobSheet;
    static RemarkPanelGroup reminder;
    static RemarkPanelGroup customer;
    switch (kind) {
    case Kind::JobSheet:
        return jobSheet;
    case Kind::Reminder:
        return reminder;
    case Kind::Customer:
        break;
    }
    return customer;
}

void RemarkPanelGroup::prune() {
    entries_.removeIf([](const Entry& entry) { return entry.alive.isNull(); });
    if (open_ != nullptr && entryOf(open_) == nullptr)
        open_ = nullptr;
}

// The result points into entries_ and is invalid once that list changes.
const RemarkPanelGroup::Entry* RemarkPanelGroup::entryOf(const QObject* owner) const {
    for (const Entry& entry : entries_) {
        if (entry.owner == owner && !entry.alive.isNull())
            return &entry;
    }
    return nullptr;
}

void RemarkPanelGroup::registerPanel(const QObject* owner, const QString& id,
                                     std::function<void()> close) {
    if (owner == nullptr)
        return;
    entries_.removeIf([owner](const Entry& entry) { return entry.owner == owner; });
    // Runs before the append: if a destroyed open owner's address is reused, open_ is cleared here
    // instead of matching the new entry.
    prune();
    entries_.append(
        Entry{owner, QPointer<QObject>(const_cast<QObject*>(owner)), id, std::move(close)});
}

void RemarkPanelGroup::unregisterPanel(const QObject* owner) {
    entries_.removeIf([owner](const Entry& entry) { return entry.owner == owner; });
    if (open_ == owner)
        open_ = nullptr;
    prune();
}

void RemarkPanelGroup::open(const QObject* owner) {
    prune();
    if (open_ != nullptr && open_ != owner) {
        const Entry* other = entryOf(open_);
        // Copied: the close action may unregister or register entries.
        const std::function<void()> close = other != nullptr ? other->close : nullptr;
        // Cleared before the close action runs, so a call back to closed or unregisterPanel finds
        // nothing left to reset.
        open_ = nullptr;
        if (close)
            close();
    }
    // Looked up again because the close action may have unregistered the owner. A null or
    // unregistered owner still closes the other panel and leaves none open.
    open_ = entryOf(owner) != nullptr ? owner : nullptr;
}

void RemarkPanelGroup::closed(const QObject* owner) {
    if (open_ == owner)
        open_ = nullptr;
}

std::optional<QString> RemarkPanelGroup::openId() const {
    if (open_ == nullptr)
        return std::nullopt;
    // Being const, this cannot prune, so open_ may still name a destroyed owner.
    const Entry* entry = entryOf(open_);
    if (entry == nullptr)
        return std::nullopt;
    return entry->id;
}

bool RemarkPanelGroup::isOpen(const QObject* owner) const {
    return owner != nullptr && open_ == owner && entryOf(owner) != nullptr;
}

} // namespace corvane
