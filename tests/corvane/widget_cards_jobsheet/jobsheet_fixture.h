// A small job sheet record and the card configurations the job sheet, reminder and due payment
// card tests build from it.
#pragma once

#include <QString>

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

} // namespace jobsheettest
