// Small pieces the work-list tabs of the business homes share besides their description
// (home_list_tab.h): handles on members of the home controller that keep the controller alive,
// the "Status Type" counts as the filter sheet shows them, and the in-place status change of one
// row of a list.
#pragma once

#include "corvane/widget/chips/status_count_map.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace corvane::hometabs {

template <class Owner, class V>
std::shared_ptr<platform::state::Rx<V>> alias(const std::shared_ptr<Owner>& owner,
                                              platform::state::Rx<V>& member) {
    return std::shared_ptr<platform::state::Rx<V>>(owner, &member);
}

template <class Owner, class T>
std::shared_ptr<platform::state::RxList<T>> aliasList(const std::shared_ptr<Owner>& owner,
                                                      platform::state::RxList<T>& member) {
    return std::shared_ptr<platform::state::RxList<T>>(owner, &member);
}

// The counts of a status group for the filter sheet; none while there are none.
inline std::optional<QMap<QString, int>> shownCounts(const std::optional<StatusCountMap>& counts) {
    if (!counts)
        return std::nullopt;
    QMap<QString, int> shown;
    for (const auto& [key, count] : counts->entries())
        shown.insert(key, int(count));
    return shown;
}

// Writes `text` into the field of the row with `id` (the first one); nothing when there is
// none or it holds that text already.
template <class T>
void setRowText(platform::state::RxList<T>& rows, std::optional<qint64> id,
                std::optional<QString> T::*field, const QString& text) {
    if (!id)
        return;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id != id)
            continue;
        if (rows.at(i).*field == text)
            return;
        T changed = rows.at(i);
        changed.*field = text;
        rows.setAt(i, std::move(changed));
        return;
    }
}

// Writes `status` into the row with `id` (the first one); nothing when there is none.
template <class T>
void setRowStatus(platform::state::RxList<T>& rows, std::optional<qint64> id,
                  const QString& status) {
    setRowText(rows, id, &T::status, status);
}

} // namespace corvane::hometabs
