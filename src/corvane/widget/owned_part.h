// A part of a card (a child widget) owned by a member of the card: the part goes when that
// member is destroyed, so the order of the card's members fixes the order of its teardown.
// Declare the part after every member its builders read: members go in reverse order, so the
// part goes before them, and no destructor has to delete it by hand.
//
//     RemarksInputs inputs_;               // read by the part's builders
//     OwnedPart<AllCustomCard> card_;      // goes first
//
// The part may also be deleted by someone else first (its parent, a layout): it is then left
// alone.
#pragma once

#include <QPointer>

namespace corvane {

template <typename T>
class OwnedPart final {
public:
    OwnedPart() = default;
    OwnedPart(const OwnedPart&) = delete;
    OwnedPart& operator=(const OwnedPart&) = delete;
    ~OwnedPart() { delete alive_.data(); }

    // Takes `part` over, deleting the part held before.
    OwnedPart& operator=(T* part) {
        if (part_ != part)
            delete alive_.data();
        part_ = part;
        alive_ = part;
        return *this;
    }

    [[nodiscard]] T* get() const { return alive_ ? part_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    // The part as its own type, and whether it still exists (the type may be incomplete where
    // the part is only read).
    T* part_ = nullptr;
    QPointer<QObject> alive_;
};

} // namespace corvane
