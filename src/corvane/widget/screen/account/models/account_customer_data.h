// An account of the account master (a party, a cash, bank or expense account) as the account
// form holds it. It is never fetched by itself: a party record is turned into one through its
// JSON map, so the reader takes both the server's shape (profile fields under "profile_data",
// bank fields under "user_bank_detail") and the flat shape of a party record's map.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerListData;

struct AccountCustomerData final {
    std::optional<qint64> id{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    std::optional<QString> username{};
    std::optional<QString> companyName{};
    std::optional<QString> address{};
    std::optional<QString> location{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<QString> latitude{};
    std::optional<QString> longitude{};
    std::optional<QString> anniversaryDate{};
    std::optional<QString> birthdayDate{};
    std::optional<qint64> customerGradeId{};
    std::optional<QString> customerGradeName{};
    std::optional<QString> pinCode{};
    std::optional<QString> businessCountrycode{};
    std::optional<QString> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<QString> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<QString> businessPhoneno3{};
    std::optional<qint64> groupNameId{};
    std::optional<QString> groupName{};
    std::optional<QString> tds{};
    std::optional<qint64> registrationTypeId{};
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
    std::optional<QString> addBy{};
    std::optional<bool> isDeletable{};
    // The UPI value as text: a list or map of UPI ids as its JSON text.
    std::optional<QString> upiId{};
    std::optional<qint64> useForBank{};

    // The company name, else the user name (each neither empty nor exactly "Unnamed
    // Customer"), else the bank name, else "Account <id>", else "Unnamed Account".
    [[nodiscard]] QString displayName() const;

    // The account of a party record, read from the party's JSON map. Throws ModelTypeError
    // where the map holds a value the account refuses.
    [[nodiscard]] static AccountCustomerData fromCustomerListData(const CustomerListData& party);

    VELKORA_MODEL(AccountCustomerData);
};

} // namespace corvane
