// The "one open remark panel" rule of a card kind. Every card of the kind that can fold out a
// remark panel registers a close action under its record id; when a card opens its panel it
// first closes the panel that is open (through that action) and becomes the open id. A card
// leaves the group when it is destroyed and clears the open id when it was its own.
//
// One group per card kind (job sheet, reminder, customer): a customer card's panel never closes
// a job sheet card's. Several cards may show one record (two lists on one screen): each keeps
// its own entry, and the open one is the one that opened last. UI thread only.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace corvane {

class RemarkPanelGroup final {
public:
    enum class Kind { JobSheet, Reminder, Customer };

    // The group of a card kind (lives as long as the program).
    [[nodiscard]] static RemarkPanelGroup& of(Kind kind);

    // Adds the close action of `owner`'s panel under `id` (the owner's earlier entries are
    // replaced). The entry goes when the owner is destroyed or unregistered.
    void registerPanel(const QObject* owner, const QString& id, std::function<void()> close);
    // Removes `owner`'s entry; the open id is cleared when it was the owner's.
    void unregisterPanel(const QObject* owner);

    // Closes the panel that is open (when it is not `owner`'s) and makes `owner` the open one.
    void open(const QObject* owner);
    // `owner`'s panel was closed: the open id is cleared when it was the owner's.
    void closed(const QObject* owner);

    // The membership of one card: the card's entry goes with it (a member of the card,
    // declared so that it goes before the parts its close action reads).
    class Membership final {
    public:
        Membership(RemarkPanelGroup& group, const QObject* owner)
            : group_(&group)
            , owner_(owner) {}
        Membership(const Membership&) = delete;
        Membership& operator=(const Membership&) = delete;
        ~Membership() { group_->unregisterPanel(owner_); }

    private:
        RemarkPanelGroup* group_;
        const QObject* owner_;
    };

    // The record id of the open panel, none when no panel is open.
    [[nodiscard]] std::optional<QString> openId() const;
    [[nodiscard]] bool isOpen(const QObject* owner) const;
    [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        const QObject* owner = nullptr;
        QPointer<QObject> alive;
        QString id;
        std::function<void()> close;
    };
    void prune();
    [[nodiscard]] const Entry* entryOf(const QObject* owner) const;

    QList<Entry> entries_;
    const QObject* open_ = nullptr;
};

} // namespace corvane
