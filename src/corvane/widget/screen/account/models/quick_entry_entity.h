// The answer of "quick_entry_list": one page of quick entries with the server's paging.
#pragma once

#include "corvane/widget/screen/account/models/quick_entry_data.h"
#include "platform/json/model.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

struct QuickEntryEntity final {
    // 1 is success (tested by the caller).
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<qint64> currentPage{};
    std::optional<qint64> totalCount{};
    std::optional<QString> totalAmount{};
    std::optional<QList<QuickEntryData>> data{};

    VELKORA_MODEL(QuickEntryEntity);
};

} // namespace corvane
