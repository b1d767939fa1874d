// The answer of the job card, reminder and due-payment lists and of the job card
// detail: one job card per element of "data".
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<qint64> totalPage{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListData>> data{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListEntity);
};

} // namespace corvane
