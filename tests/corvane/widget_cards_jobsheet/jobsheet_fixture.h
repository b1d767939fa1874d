// A small job sheet record and the card configurations the job sheet, reminder and due payment
// card tests build from it, and the values of a status list the cards offer.
#pragma once

#include "corvane/widget/chips/status_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace jobsheettest {

struct Job {
    QString id;
    std::optional<QString> status;
    std::optional<QString> coreBusiness;
    std::optional<QString> number = QStringLiteral("MH12AB1234");
    std::optional<QString> amount = QStringLiteral("1500");
    std::optional<QString> billingDate;
    std::optional<QString> dueDays;
};

inline std::shared_ptr<const Job> job(QString id, std::optional<QString> status = std::nullopt,
                                      std::optional<QString> coreBusiness = std::nullopt) {
    Job record;
    record.id = std::move(id);
    record.status = std::move(status);
    record.coreBusiness = std::move(coreBusiness);
    return std::make_shared<const Job>(std::move(record));
}

// The values of a status list, in its order.
inline QStringList values(const QList<corvane::StatusEntry>& list) {
    QStringList out;
    for (const auto& entry : list)
        out.append(entry.value);
    return out;
}

} // namespace jobsheettest
