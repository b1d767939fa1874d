// The answer of "salesmen_access_list": the requests of field salesmen to act for the business,
// with the salesman, the business and the business's user of each request.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SalesmenAccsessListSalesmenSalesmenDetail final {
    std::optional<qint64> salesmanId{};
    std::optional<QString> employeeName{};
    std::optional<QString> employeeEmail{};
    std::optional<QString> employeePhone{};
    std::optional<QString> employeeCountryCode{};
    std::optional<platform::json::Json> employeeProfilePictureUrl{};

    VELKORA_MODEL(SalesmenAccsessListSalesmenSalesmenDetail);
};

struct SalesmenAccsessListSalesmenBusinessDetailBusinessImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(SalesmenAccsessListSalesmenBusinessDetailBusinessImages);
};

struct SalesmenAccsessListSalesmenBusinessDetailBusinessServices final {
    std::optional<qint64> id{};
    std::optional<QString> serviceId{};
    std::optional<QString> serviceName{};

    VELKORA_MODEL(SalesmenAccsessListSalesmenBusinessDetailBusinessServices);
};

struct SalesmenAccsessListSalesmenBusinessDetail final {
    std::optional<qint64> id{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<qint64> subCategoryId{};
    std::optional<QString> subCategoryName{};
    std::optional<QString> businessName{};
    std::optional<QString> slug{};
    std::optional<platform::json::Json> gstNumber{};
    std::optional<platform::json::Json> panNumber{};
    std::optional<platform::json::Json> lightBillNumber{};
    std::optional<platform::json::Json> businessAddress{};
    std::optional<QString> businessLocation{};
    std::optional<QString> businessCity{};
    std::optional<QString> businessState{};
    std::optional<QString> businessCountry{};
    std::optional<QString> businessLatitude{};
    std::optional<QString> businessLongitude{};
    std::optional<QString> businessCountrycode{};
    std::optional<platform::json::Json> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<platform::json::Json> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<platform::json::Json> businessPhoneno3{};
    std::optional<platform::json::Json> businessEmail{};
    std::optional<platform::json::Json> website{};
    std::optional<platform::json::Json> aboutBusiness{};
    std::optional<platform::json::Json> gstVerificationStatus{};
    std::optional<QList<SalesmenAccsessListSalesmenBusinessDetailBusinessImages>> businessImages{};
    std::optional<QList<SalesmenAccsessListSalesmenBusinessDetailBusinessServices>>
        businessServices{};

    VELKORA_MODEL(SalesmenAccsessListSalesmenBusinessDetail);
};

struct SalesmenAccsessListSalesmenUserDetail final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(SalesmenAccsessListSalesmenUserDetail);
};

// One access request; the owner's tab writes its `status` after a decision.
struct SalesmenAccsessListSalesmen final {
    std::optional<qint64> id{};
    std::optional<qint64> employeeId{};
    std::optional<qint64> profileId{};
    std::optional<qint64> userId{};
    std::optional<QString> status{};
    std::optional<SalesmenAccsessListSalesmenSalesmenDetail> salesmenDetail{};
    std::optional<SalesmenAccsessListSalesmenBusinessDetail> businessDetail{};
    std::optional<SalesmenAccsessListSalesmenUserDetail> userDetail{};
    std::optional<QString> timeAgo{};

    VELKORA_MODEL(SalesmenAccsessListSalesmen);
};

// The answer's root; it carries no "message".
struct SalesmenAccsessListEntity final {
    std::optional<qint64> status{};
    std::optional<QList<SalesmenAccsessListSalesmen>> salesmen{};
    std::optional<qint64> totalPages{};

    VELKORA_MODEL(SalesmenAccsessListEntity);
};

} // namespace corvane
