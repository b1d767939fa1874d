// The commission each employee earns per service and per product
// ("garage_shop_employee_commission_list"). The model accepts only lists of commission
// records; adjustEmployeeCommissionAnswer below turns the object form the server sometimes
// sends into such a list before reading.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One service commission of an employee; price and commission are texts.
struct EmployeeCommissionListDataServiceCommission final {
    std::optional<qint64> serviceId{};
    std::optional<QString> serviceName{};
    std::optional<QString> servicePrice{};
    std::optional<QString> commission{};

    VELKORA_MODEL(EmployeeCommissionListDataServiceCommission);
};

// One product commission of an employee; price and commission are texts.
struct EmployeeCommissionListDataProductCommission final {
    std::optional<qint64> productId{};
    std::optional<QString> name{};
    std::optional<QString> partPrice{};
    std::optional<QString> commission{};
    std::optional<QString> quantity{};

    VELKORA_MODEL(EmployeeCommissionListDataProductCommission);
};

// One employee with its commissions; e-mail and job title are kept as sent.
struct EmployeeCommissionListData final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<platform::json::Json> email{};
    std::optional<QString> employeeStatus{};
    std::optional<platform::json::Json> jobTitleName{};
    std::optional<QList<EmployeeCommissionListDataServiceCommission>> serviceCommission{};
    std::optional<QList<EmployeeCommissionListDataProductCommission>> productCommission{};

    VELKORA_MODEL(EmployeeCommissionListData);
};

struct EmployeeCommissionListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<EmployeeCommissionListData>> data{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(EmployeeCommissionListEntity);
};

// Made on the decoded answer before EmployeeCommissionListEntity::fromJson: when "data" is a
// list, in each element that is an object, a "service_commission" or "product_commission"
// that is an object becomes the list of its values in order, and one that is neither null, an
// object nor a list becomes an empty list.
void adjustEmployeeCommissionAnswer(platform::json::JsonObject& answer);

} // namespace corvane
