// A customer or account party. Address, tax and account settings may come nested under
// "profile_data"; a value there wins over the record's own key. Address parts, ids of grade,
// tag and group and the business phone numbers are kept as the server sends them (text or
// number).
#pragma once

#include "corvane/models/entity/customer_list_data_product_list.h"
#include "corvane/models/entity/customer_list_data_vehicle_list.h"
#include "corvane/models/entity/user_bank_detail.h"
#include "platform/json/model.h"

namespace corvane {

struct CustomerListData final {
    std::optional<qint64> id{};
    std::optional<QString> phoneno{};
    std::optional<QString> username{};
    std::optional<QString> companyName{};
    std::optional<QString> countryCode{};
    std::optional<QString> email{};
    std::optional<QString> addBy{};
    std::optional<QString> addUpdateCheck{};
    std::optional<QString> accountCreatedBy{}; // read, never written back
    std::optional<QList<CustomerListDataVehicleList>> vehicleList{};
    std::optional<QList<CustomerListDataProductList>> productList{};
    std::optional<platform::json::Json> city{};
    std::optional<platform::json::Json> state{};
    std::optional<platform::json::Json> country{};
    std::optional<platform::json::Json> address{};
    std::optional<platform::json::Json> location{};
    std::optional<platform::json::Json> anniversaryDate{};
    std::optional<platform::json::Json> birthdayDate{};
    std::optional<QString> timeAgo{};
    std::optional<QString> inquery{};
    std::optional<platform::json::Json> followUp{};
    std::optional<platform::json::Json> businessCountrycode{};
    std::optional<platform::json::Json> businessPhoneno{};
    std::optional<platform::json::Json> businessCountrycode2{};
    std::optional<platform::json::Json> businessPhoneno2{};
    std::optional<platform::json::Json> businessCountrycode3{};
    std::optional<platform::json::Json> businessPhoneno3{};
    std::optional<platform::json::Json> flatHouseNumber{};
    std::optional<platform::json::Json> buildingSocietyName{};
    std::optional<platform::json::Json> wing{};
    std::optional<platform::json::Json> area{};
    std::optional<platform::json::Json> latitude{};
    std::optional<platform::json::Json> longitude{};
    std::optional<platform::json::Json> pinCode{};
    std::optional<platform::json::Json> customerGradeId{};
    std::optional<platform::json::Json> tagId{};
    std::optional<platform::json::Json> tagsName{};
    std::optional<platform::json::Json> customerGradeName{};
    std::optional<platform::json::Json> groupNameId{};
    std::optional<QString> groupName{};
    std::optional<QString> tds{};
    std::optional<QString> taxType{}; // read, never written back
    std::optional<platform::json::Json> registrationTypeId{};
    std::optional<QString> registrationTypeName{};
    std::optional<QString> openingBalance{};
    std::optional<QString> creditLimit{};
    std::optional<QString> creditDays{};
    std::optional<QString> acEntryType{};
    std::optional<QString> bankName{};
    std::optional<QString> ifscCode{};
    std::optional<QString> branchName{};
    std::optional<QString> bankAccountNumber{};
    std::optional<QString> panNumber{};
    std::optional<QString> aadharNumber{};
    std::optional<QString> gstNumber{};
    // Server flags: a read turns anything but true or the text "true" into false; a record
    // built in code keeps them null.
    std::optional<bool> hasJobsheet{};
    std::optional<bool> hasCashBank{};
    std::optional<bool> hasPurchase{};
    std::optional<bool> hasSale{};
    std::optional<bool> hasJournal{};
    std::optional<bool> hasCreditNote{};
    std::optional<bool> hasCreditExpense{};
    std::optional<bool> hasDebitNote{};
    std::optional<bool> hasDebitExpense{};
    std::optional<bool> hasGstExpense{};
    std::optional<bool> hasGstAccount{};
    std::optional<bool> isDeletable{};
    std::optional<platform::json::Json> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<UserBankDetail> userBankDetail{};
    std::optional<QList<platform::json::Json>> purchaseAmc{}; // carried unread

    // The name under which account pickers and voucher screens show the record: the company
    // name, else the person's name (neither empty nor "Unnamed Customer"), else the bank
    // name, else "Account <id>", else "Unnamed Account".
    [[nodiscard]] QString displayName() const;

    VELKORA_MODEL(CustomerListData);
};

} // namespace corvane
