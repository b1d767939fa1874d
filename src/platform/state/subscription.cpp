#include "platform/state/subscription.h"

#include <algorithm>
#include <vector>

namespace platform::state {

namespace detail {

struct ListenerEntry {
    quint64 id;
    ListenerList::Callback callback;
    bool active = true;
};

struct ListenerState {
    // Entries are shared so that one being called stays alive when it is removed meanwhile.
    std::vector<std::shared_ptr<ListenerEntry>> entries;
    quint64 nextId = 1;
    int notifying = 0;       // depth of notifications running
    bool hasRemoved = false; // inactive entries wait for the end of the notification
    bool alive = true;

    void remove(quint64 id) {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [id](const auto& entry) { return entry->id == id; });
        if (it == entries.end())
            return;
        (*it)->active = false;
        if (notifying > 0) {
            hasRemoved = true;
            return;
        }
        entries.erase(it);
    }

    [[nodiscard]] bool contains(quint64 id) const {
        return std::any_of(entries.begin(), entries.end(),
                           [id](const auto& entry) { return entry->id == id && entry->active; });
    }
};

ListenerList::ListenerList()
    : state_(std::make_shared<ListenerState>()) {}

ListenerList::~ListenerList() {
    state_->alive = false;
    // Callbacks are released now; one running at this moment is kept alive by its caller.
    state_->entries.clear();
}

Subscription ListenerList::add(Callback callback) {
    const auto id = state_->nextId++;
    state_->entries.push_back(
        std::make_shared<ListenerEntry>(ListenerEntry{id, std::move(callback)}));
    return Subscription(state_, id);
}

void ListenerList::notify(const void* value) {
    // Keep the state alive: a listener may destroy the observable that owns this list.
    const auto state = state_;
    struct Depth {
        ListenerState& s;
        explicit Depth(ListenerState& state)
            : s(state) {
            ++s.notifying;
        }
        ~Depth() {
            if (--s.notifying == 0 && s.hasRemoved) {
                s.hasRemoved = false;
                std::erase_if(s.entries, [](const auto& entry) { return !entry->active; });
            }
        }
    } depth(*state);

    // Listeners added during this notification are appended beyond count and not called.
    const auto count = state->entries.size();
    for (std::size_t i = 0; i < count && state->alive; ++i) {
        const auto entry = state->entries[i];
        if (entry->active)
            entry->callback(value);
    }
}

int ListenerList::size() const {
    return static_cast<int>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                          [](const auto& entry) { return entry->active; }));
}

} // namespace detail

Subscription::Subscription(std::weak_ptr<detail::ListenerState> state, quint64 id) noexcept
    : state_(std::move(state))
    , id_(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : state_(std::move(other.state_))
    , id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

void Subscription::cancel() {
    if (id_ == 0)
        return;
    if (const auto state = state_.lock())
        state->remove(id_);
    state_.reset();
    id_ = 0;
}

bool Subscription::isActive() const {
    if (id_ == 0)
        return false;
    const auto state = state_.lock();
    return state && state->alive && state->contains(id_);
}

} // namespace platform::state
