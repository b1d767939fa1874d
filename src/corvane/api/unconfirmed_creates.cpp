/*
 * Tells listeners which lists to load again after a create of unknown outcome, through one shared
 * observable value that announce sets and listen watches.
 */
#include "corvane/api/unconfirmed_creates.h"

#include "corvane/api/create_table.h"
#include "platform/state/rx.h"

namespace corvane {

namespace {

struct Announcement {
    // Moves on with every announcement, so that the same lists named twice notify twice.
    quint64 serial = 0;
    QStringList lists;
    bool operator==(const Announcement&) const = default;
};

// The static is built on first use, so listeners and announcers share one value even when called
// during static initialization. It starts with serial 0 and no lists.
platform::state::Rx<Announcement>& announcements() {
    static platform::state::Rx<Announcement> last;
    return last;
}

} // namespace

platform::state::Subscription
UnconfirmedCreates::listen(std::function<void(const QStringList& lists)> reload) {
    return announcements().listen(
        [reload = std::move(reload)](const Announcement& told) { reload(told.lists); });
}

void UnconfirmedCreates::announce(const QString& endpoint) {
    const CreateTable::Entry* create = CreateTable::find(endpoint);
    if (create == nullptr || create->lists.isEmpty())
        return;
    auto& last = announcements();
    last.set({last.get().serial + 1, create->lists});
}

} // namespace corvane
