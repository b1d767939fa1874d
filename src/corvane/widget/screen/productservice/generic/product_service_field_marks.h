// The error display rule of the catalogue form: a field shows its red mark for the error flag
// and its green mark for the valid flag, both off while an item loads into the form.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace corvane {

// Sets the marks of `field` now and whenever a flag changes, for as long as `field` lives.
template <typename Field>
void bindProductServiceMarks(Field* field, platform::state::Rx<bool>& error,
                             platform::state::Rx<bool>& valid,
                             platform::state::Rx<bool>& itemLoading) {
    const QPointer<Field> guard(field);
    platform::state::Rx<bool>* errorFlag = &error;
    platform::state::Rx<bool>* validFlag = &valid;
    platform::state::Rx<bool>* loadingFlag = &itemLoading;
    const auto apply = [guard, errorFlag, validFlag, loadingFlag] {
        if (!guard)
            return;
        const bool loading = loadingFlag->get();
        guard->setHasError(!loading && errorFlag->get());
        guard->setShowValidState(!loading && !errorFlag->get() && validFlag->get());
    };
    apply();
    auto keep = std::make_shared<std::vector<platform::state::Subscription>>();
    keep->push_back(error.listen([apply](const bool&) { apply(); }));
    keep->push_back(valid.listen([apply](const bool&) { apply(); }));
    keep->push_back(itemLoading.listen([apply](const bool&) { apply(); }));
    QObject::connect(field, &QObject::destroyed, field, [keep] { keep->clear(); });
}

// Keeps `keep` (subscriptions) alive as long as `owner`.
inline void keepWhileAlive(QObject* owner,
                           std::shared_ptr<std::vector<platform::state::Subscription>> keep) {
    QObject::connect(owner, &QObject::destroyed, owner, [keep] { keep->clear(); });
}

} // namespace corvane
