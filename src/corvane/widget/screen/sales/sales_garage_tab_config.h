// One tab of the salesman's business list: its title, the caller's records and loading flag,
// and the text shown while it has no records and no search is typed.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <memory>

namespace corvane {

template <class T>
struct SalesGarageTabConfig {
    QString title;
    std::shared_ptr<platform::state::RxList<T>> items;
    std::shared_ptr<platform::state::Rx<bool>> isLoading;
    QString emptyMessage;
};

} // namespace corvane
