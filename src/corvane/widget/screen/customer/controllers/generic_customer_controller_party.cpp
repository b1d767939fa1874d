// The account parties of GenericCustomerController: copying a stored party into the account
// form, the "account_party_add_update" body and its save (one bank row saved as its own party
// included), and the party lists the vouchers, the cash and bank drop-down and the payment edit
// dialog pick from.
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/rules.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"

#include <QPointer>
#include <QWidget>

#include <boost/json.hpp>

#include <vector>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

// When partyType has this value, accountBody keeps the UPI ids and the use-for-bank key even if
// they are empty.
const QString kBankList = QStringLiteral("bank_list");

boost::json::value textValue(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// The text of a record value; null or missing gives the empty text.
QString textOf(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// An empty string counts as present here, unlike in a test on textOf. Copying the city, state and
// country depends on that difference.
bool isPresent(const std::optional<Json>& value) {
    return value && !value->is_null();
}

// An id sent as a number or as numeric text; none otherwise.
std::optional<qint64> idOf(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return std::nullopt;
    // Text and numbers take separate paths, so 7 and "7" can both name the same id. A boolean,
    // list or object falls through to none.
    if (value->is_string())
        return platform::json::rules::parsedInteger(*value);
    if (value->is_int64() || value->is_uint64() || value->is_double())
        return platform::json::rules::numberAsInteger(*value);
    return std::nullopt;
}

// A stored date: ISO 8601 first, then "dd-MM-yyyy", "dd/MM/yyyy", "yyyy-MM-dd".
std::optional<QDate> storedDate(const QString& text) {
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    if (date.isValid())
        return date;
    // The first two patterns put the day first: "05-03-2024" fails the ISO reading and then
    // becomes 5 March, not 3 May. The first pattern that gives a valid date wins.
    for (const char* pattern : {"dd-MM-yyyy", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        date = QDate::fromString(text, QString::fromLatin1(pattern));
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

// The row's UPI ids as entries, in order.
QList<UpiIdReader::Entry> upiEntriesOf(const BankDetailFormState& row) {
    // Reads the live text fields, so edits not yet saved are included. Blank entries are passed on
    // as well; what becomes of them is left to UpiIdReader::bodyText.
    QList<UpiIdReader::Entry> entries;
    for (const std::shared_ptr<UpiDetailState>& upi : row.upiDetails.get())
        entries.append({upi->upiController.text(), upi->isPrimary.get()});
    return entries;
}

// A missing text gives the empty text, which matches neither "cash" nor "bank" when the party
// lists are sorted.
QString lowerOf(const std::optional<QString>& text) {
    return text.value_or(QString()).toLower();
}

// The list a "customer_list" type fills: "party" fills the trading parties like
// "account_customer".
QString listKindOf(const QString& type) {
    // Requests of both types are numbered in one sequence, so the later of a "party" and an
    // "account_customer" request decides what the shared list shows. The request itself still
    // carries the type it was given.
    return type == QLatin1String("party") ? QStringLiteral("account_customer") : type;
}

} // namespace

// --- UPI values -------------------------------------------------------------------------------

QList<UpiIdReader::Entry> GenericCustomerController::processBankUpiValue(const Json& value) {
    // Differs from processUpiValue only in the label handed to the reader.
    return UpiIdReader::read(value, false, QStringLiteral("BANK UPI"));
}

QList<UpiIdReader::Entry> GenericCustomerController::processUpiValue(const Json& value) {
    return UpiIdReader::read(value, false, QStringLiteral("UPI"));
}

// --- Copying a party into the form ------------------------------------------------------------

void GenericCustomerController::onCustomerSelected(const CustomerListData& record) {
    // Picking a party also replaces the first bank row. The save of a bank row calls
    // copyPartyRecord with false instead, to protect what was typed there.
    copyPartyRecord(record, true);
}

// A missing value is handled in three ways. Names, email, phone, amounts and identity numbers are
// overwritten, so a missing one blanks the field. Address, location, pincode, extra phones and
// dates keep what the form had. City, state and country follow whether the value is present at
// all. Moving a field from one group to another changes what a second selection leaves behind.
void GenericCustomerController::copyPartyRecord(const CustomerListData& record, bool withBank) {
    auto& s = *customerSelectionController;
    // The record and the values a customer-created record locks.
    selectedCustomer.set(record);
    s.selectedCustomer.set(record);
    const QString emailText = record.email.value_or(QString());
    s.recordEmail.set(emailText);
    s.recordOwnerName.set(record.username.value_or(QString()));
    s.recordCompanyName.set(record.companyName.value_or(QString()));
    s.recordPan.set(record.panNumber.value_or(QString()));
    s.recordAadhaar.set(record.aadharNumber.value_or(QString()));
    s.recordGst.set(record.gstNumber.value_or(QString()));
    s.recordAddress.set(textOf(record.address));
    s.recordPincode.set(textOf(record.pinCode));
    s.recordLocation.set(textOf(record.location));
    s.recordCity.set(textOf(record.city));
    s.recordState.set(textOf(record.state));
    s.recordCountry.set(textOf(record.country));

    // Contact.
    s.ownerName.setText(record.username.value_or(QString()));
    s.companyNameController.setText(record.companyName.value_or(QString()));
    s.email.setText(emailText);
    if (!emailText.isEmpty())
        s.maskedEmailController.setText(CustomerSelectionController::maskEmail(emailText));
    else
        s.maskedEmailController.clear();
    // The number is the record's: the phone search must not start on it.
    lastMobileText_ = record.phoneno.value_or(QString());
    // lastMobileText_ was set first, so a listener that runs inside this setText already finds the
    // two equal.
    s.mobile.setText(lastMobileText_);
    // An empty field ends with neither mark: a record without an email shows no error and no
    // success.
    const auto mark = [](platform::state::Rx<bool>& error, platform::state::Rx<bool>& success,
                         bool filled) {
        error.set(false);
        success.set(filled);
    };
    mark(s.ownerNameError, s.ownerNameSuccess, !s.ownerName.text().isEmpty());
    mark(s.mobileError, s.mobileSuccess, !s.mobile.text().isEmpty());
    mark(s.emailError, s.emailSuccess, !emailText.isEmpty());

    // Address, location and pincode: an empty value leaves the field.
    const auto fillIfAny = [&mark](const std::optional<Json>& value, TextEditingController& field,
                                   platform::state::Rx<bool>& error,
                                   platform::state::Rx<bool>& success) {
        const QString text = textOf(value);
        // Returns before mark as well, so a field that keeps its text also keeps its error and
        // success state.
        if (text.isEmpty())
            return;
        field.setText(text);
        mark(error, success, true);
    };
    fillIfAny(record.address, s.addressController, s.addressError, s.addressSuccess);
    fillIfAny(record.location, s.locationController, s.locationError, s.locationSuccess);
    fillIfAny(record.pinCode, s.pincodeController, s.pincodeError, s.pincodeSuccess);

    // Grade.
    if (isPresent(record.customerGradeId)) {
        // A grade that does not read as a whole number becomes 0: "3" gives 3, "A" gives 0.
        // accountBody turns 0 into an empty text, so no grade is sent for it.
        bool ok = false;
        const qint64 grade = textOf(record.customerGradeId).toLongLong(&ok);
        s.customerGradeId.set(ok ? grade : 0);
        s.customerGradeName.set(textOf(record.customerGradeName));
        mark(s.gradeError, s.gradeSuccess, true);
    }

    // City, state and country: a present value is copied even when empty.
    const auto place = [&mark](const std::optional<Json>& value, platform::state::Rx<QString>& rx,
                               TextEditingController& field, platform::state::Rx<bool>& error,
                               platform::state::Rx<bool>& success) {
        if (!isPresent(value))
            return;
        // Both the observable value and the text field are written, since accountBody sends the
        // field's text and not the observable.
        rx.set(textOf(value));
        field.setText(textOf(value));
        mark(error, success, true);
    };
    place(record.city, s.city, s.cityController, s.cityError, s.citySuccess);
    place(record.state, s.state, s.stateController, s.stateError, s.stateSuccess);
    place(record.country, s.country, s.countryController, s.countryError, s.countrySuccess);

    // Extra phones.
    if (const QString phone2 = textOf(record.businessPhoneno2); !phone2.isEmpty()) {
        // The visibility is only ever switched on here; a record without a second number leaves
        // that input as it was.
        s.mobilephone2.setText(phone2);
        s.mobilephone2Visible.set(true);
    }
    if (const QString phone3 = textOf(record.businessPhoneno3); !phone3.isEmpty()) {
        s.mobilephone3.setText(phone3);
        s.mobilephone3Visible.set(true);
    }

    // Empty text returns early and keeps the date already in the form. Text that matches no known
    // form clears the date and both marks, so "soon" leaves the field blank without showing an
    // error.
    const auto readDate = [](const std::optional<Json>& value,
                             platform::state::Rx<std::optional<QDate>>& date,
                             platform::state::Rx<bool>& error, platform::state::Rx<bool>& success,
                             const QString& errorText) {
        const QString text = textOf(value);
        if (text.isEmpty())
            return;
        // An exception is logged and swallowed here, so one bad date cannot stop the copying of
        // the amounts, bank row and group that follow.
        try {
            const std::optional<QDate> parsed = storedDate(text);
            date.set(parsed);
            success.set(parsed.has_value());
            error.set(false);
        } catch (...) {
            ControllerRequest::logCaught(errorText);
        }
    };
    readDate(record.birthdayDate, s.birthDate, s.birthDateError, s.birthDateSuccess,
             QStringLiteral("Error parsing birth date in onCustomerSelected: "));

    // Amounts.
    openingBalanceController.setText(_formatAmount(record.openingBalance));
    creditLimitController.setText(_formatAmount(record.creditLimit));
    creditDaysController.setText(_formatAmount(record.creditDays));

    // Identity.
    s.panController.setText(record.panNumber.value_or(QString()));
    // The marks change only for a number that is there; an empty one leaves them untouched.
    if (!s.panController.text().isEmpty())
        mark(s.panError, s.panSuccess, true);
    s.aadhaarController.setText(record.aadharNumber.value_or(QString()));
    if (!s.aadhaarController.text().isEmpty())
        mark(s.aadhaarError, s.aadhaarSuccess, true);
    s.gstController.setText(record.gstNumber.value_or(QString()));
    // The GST number is handed to validateGst, whereas PAN and Aadhaar are marked as good just for
    // being filled.
    if (!s.gstController.text().isEmpty())
        s.validateGst(s.gstController.text());

    // TDS and tax type: tax_type, else tds.
    const QString taxText = record.taxType.value_or(QString()).isEmpty()
                                ? record.tds.value_or(QString()).toUpper()
                                : record.taxType->toUpper();
    // With no tax_type and a tds of "tds", tdsApplicable becomes "tds" and taxType "TDS". With a
    // tds of "yes", tdsApplicable is "yes" and taxType stays empty; accountBody then falls back to
    // tdsApplicable and sends "yes" under both keys.
    tdsApplicable.set(taxText.toLower());
    taxType.set(taxText == QLatin1String("GST") || taxText == QLatin1String("TDS") ? taxText
                                                                                   : QString());

    if (withBank) {
        // The list can still be empty when a party is picked before the bank rows are loaded, so a
        // row is made to receive the values.
        if (bankDetailForms.get().isEmpty())
            bankDetailForms.add(std::make_shared<BankDetailFormState>());
        const std::shared_ptr<BankDetailFormState> first = bankDetailForms.get().first();
        first->bankNameController.setText(record.bankName.value_or(QString()));
        first->ifscController.setText(record.ifscCode.value_or(QString()));
        first->branchController.setText(record.branchName.value_or(QString()));
        // Kept as text: leading zeros and long numbers survive.
        first->accountNumberController.setText(record.bankAccountNumber.value_or(QString()));
        // The UPI ids follow on the next turn: a body built in this same stretch (as the bank
        // row save does) still sees the rows as they were.
        const std::optional<Json> upiValue =
            record.userBankDetail ? record.userBankDetail->upiId : std::nullopt;
        // Held weakly because the rows may be replaced, for instance by a bank reload, before the
        // queued call runs. A row that is gone is then skipped rather than kept alive. Passing the
        // controller as context makes Qt drop the call if the controller is destroyed first.
        const std::weak_ptr<BankDetailFormState> target = first;
        QMetaObject::invokeMethod(
            this,
            [target, upiValue] {
                const std::shared_ptr<BankDetailFormState> row = target.lock();
                if (!row)
                    return;
                QList<std::shared_ptr<UpiDetailState>> upis;
                if (upiValue) {
                    for (const UpiIdReader::Entry& entry : processUpiValue(*upiValue))
                        upis.append(std::make_shared<UpiDetailState>(entry.isPrimary, entry.upiId));
                }
                // With no stored id, the blank entry starts as primary, so the first id typed
                // needs no further choice.
                if (upis.isEmpty())
                    upis.append(std::make_shared<UpiDetailState>(true));
                row->upiDetails.assignAll(upis);
            },
            Qt::QueuedConnection);
    }

    // Group, registration type, entry side.
    isPopulating = true;
    // An empty or non-numeric group id selects no group, and the group text is then not looked up.
    // The isPopulating flag is up only around these writes and the later updateVisibilityFlags
    // call, and both times it is lowered before control returns.
    selectedGroupId.set(idOf(record.groupNameId));
    if (selectedGroupId.get())
        _updateGroupTextById(*selectedGroupId.get());
    isPopulating = false;
    selectedRegistrationTypeId.set(idOf(record.registrationTypeId));
    acEntryType.set(record.acEntryType.value_or(QString()));

    groupError.set(false);
    registrationTypeError.set(false);
    openingBalanceError.set(false);
    // The valid flag is only raised here; a record without a registration type does not lower it.
    if (selectedRegistrationTypeId.get())
        registrationTypeValid.set(true);
    // Reads the text that was set from the record earlier in this method, so it has to stay after
    // that step.
    if (!openingBalanceController.text().isEmpty())
        openingBalanceValid.set(true);

    // Ids are compared as text, so a record sending 7 or "7" finds the same group. Only groups
    // already in groupNameList can match. Without a match the name is cleared, but selectedGroupId
    // stays and is still sent by accountBody.
    const QString groupKey = textOf(record.groupNameId);
    std::optional<AccountMasterData> group;
    for (const AccountMasterData& candidate : customListController->groupNameList.get()) {
        if (candidate.id && QString::number(*candidate.id) == groupKey) {
            group = candidate;
            break;
        }
    }
    if (!group) {
        groupNameController.clear();
        groupValid.set(false);
    } else {
        groupNameController.setText(group->name.value_or(QString()));
        groupError.set(false);
        groupValid.set(true);
        defaultGroupApplied = true;
        isPopulating = true;
        updateVisibilityFlags(group->id);
        isPopulating = false;
    }

    readDate(record.anniversaryDate, s.anniversaryDate, s.anniversaryDateError,
             s.anniversaryDateSuccess,
             QStringLiteral("Error parsing anniversary date in onCustomerSelected: "));
    _updateCompanyOptionalState();
}

// --- The body ---------------------------------------------------------------------------------

JsonObject GenericCustomerController::prepareAccountSubmitBody(std::optional<qint64> customerId) {
    // An index outside the list gives a null row: the account is then built without bank values
    // instead of reading past the end. The raw pointer is only borrowed for the call, which does
    // not suspend.
    const int selected = selectedBankIndex.get();
    const auto& rows = bankDetailForms.get();
    const BankDetailFormState* row =
        selected >= 0 && selected < rows.size() ? rows.at(selected).get() : nullptr;
    return accountBody(customerId, row);
}

// Works in two passes: every key is written first, empty or not, and one sweep at the end removes
// what should not travel. The party values come from the form and not from a record, so a caller
// saving some other party has to copy its record into the form beforehand. The row may be null.
JsonObject GenericCustomerController::accountBody(std::optional<qint64> customerId,
                                                  const BankDetailFormState* row) {
    auto& s = *customerSelectionController;
    JsonObject body;
    // Ids and amounts go out as text too. The number 1 under use_for_bank is the only value that
    // is not a string.
    const auto put = [&body](const char* key, const QString& value) {
        body[key] = textValue(value);
    };
    const auto dateText = [](const std::optional<QDate>& date) {
        return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    };
    // Falls back to "+91" when no country is chosen or the chosen one has no calling code.
    const auto codeOf = [](const std::optional<CountryInfo>& country) {
        const QString code = country ? country->callingCode : QString();
        return code.isEmpty() ? QStringLiteral("+91") : code;
    };
    const QString mobileText = s.mobile.text().trimmed();
    put("name", s.ownerName.text());
    put("company_name", s.companyNameController.text());
    // Without a phone number the code is left empty, or the fallback code would be sent on its
    // own. Trimming serves this test only; mobile_number carries the text as typed. The two extra
    // phones follow the same rule.
    put("country_code", mobileText.isEmpty() ? QString() : codeOf(s.mobileCountry.get()));
    put("mobile_number", s.mobile.text());
    put("email", s.email.text());
    put("address", s.addressController.text());
    put("city", s.cityController.text());
    put("state", s.stateController.text());
    put("country", s.countryController.text());
    put("pin_code", s.pincodeController.text());
    put("location", s.locationController.text());
    put("latitude", s.latitude.get());
    put("longitude", s.longitude.get());
    put("anniversary_date", dateText(s.anniversaryDate.get()));
    put("birthday_date", dateText(s.birthDate.get()));
    put("customer_grade_id",
        s.customerGradeId.get() == 0 ? QString() : QString::number(s.customerGradeId.get()));
    QStringList tagIds;
    for (const qint64 tagId : s.selectedTagIds.get())
        tagIds.append(QString::number(tagId));
    put("tag_id", tagIds.join(QLatin1Char(',')));
    // Blank and repeated names are dropped while ids are not, so the two lists can differ in
    // length. "VIP", "", "VIP" and "New" give "VIP,New".
    QStringList tagNames;
    for (const QString& name : s.selectedTagNames.get()) {
        if (!name.isEmpty() && !tagNames.contains(name))
            tagNames.append(name);
    }
    put("tags_name", tagNames.join(QLatin1Char(',')));
    const QString phone2 = s.mobilephone2.text();
    const QString phone3 = s.mobilephone3.text();
    put("business_countrycode2",
        phone2.trimmed().isEmpty() ? QString() : codeOf(s.mobilephone2Country.get()));
    put("business_phoneno2", phone2);
    put("business_countrycode3",
        phone3.trimmed().isEmpty() ? QString() : codeOf(s.mobilephone3Country.get()));
    put("business_phoneno3", phone3);
    const std::optional<qint64> groupId = selectedGroupId.get();
    put("group_name_id", groupId ? QString::number(*groupId) : QString());
    put("opening_balance", openingBalanceController.text());
    put("credit_limit", creditLimitController.text());
    put("credit_days", creditDaysController.text());
    put("ac_entry_type", acEntryType.get());
    put("TDS", tdsApplicable.get());
    put("tax_type", !taxType.get().isEmpty() ? taxType.get() : tdsApplicable.get());
    const std::optional<qint64> typeId = selectedRegistrationTypeId.get();
    put("registration_type_id", typeId ? QString::number(*typeId) : QString());
    // The member pointer lets one helper read any text field of the row. A null row gives empty
    // texts, which the sweep removes, and row values are trimmed where most party values are not.
    const auto rowText = [row](TextEditingController BankDetailFormState::*field) {
        return row ? (row->*field).text().trimmed() : QString();
    };
    put("bank_name", rowText(&BankDetailFormState::bankNameController));
    put("ifsc_code", rowText(&BankDetailFormState::ifscController));
    put("branch_name", rowText(&BankDetailFormState::branchController));
    put("bank_account_number", rowText(&BankDetailFormState::accountNumberController));
    put("pan_number", s.panController.text());
    put("aadhar_number", s.aadhaarController.text());
    put("gst_number", s.gstController.text());
    put("upi_id", row ? UpiIdReader::bodyText(upiEntriesOf(*row)) : QString());
    QString groupName;
    // The name known for the selected id is preferred. The typed group text counts only when the
    // id is unset, unknown or has no name.
    if (groupId) {
        const std::optional<AccountMasterData> group = groupById(*groupId);
        if (group)
            groupName = group->name.value_or(QString());
    }
    if (groupName.isEmpty())
        groupName = groupNameController.text().trimmed();
    groupName = groupName.toLower();
    // The whole lower-cased name must match: "Bank Accounts" gives 1, while "Bank Loans" gives the
    // empty text, which is dropped unless the bank screen is saving.
    body["use_for_bank"] =
        groupName == QLatin1String("bank") || groupName == QLatin1String("bank accounts")
            ? boost::json::value(1)
            : textValue(QString());
    // Left out for a new party. accountPartyAddUpdate reads this key back to know which cached
    // customer is out of date.
    if (customerId)
        put("customer_id", QString::number(*customerId));

    // Empty values, "null" and grade "0" are left out; the bank screen's rows always send
    // their UPI ids and use-for-bank.
    const bool keepBankKeys = partyType.get() == kBankList;
    for (auto it = body.begin(); it != body.end();) {
        const std::string_view key = it->key();
        const boost::json::value& value = it->value();
        // Strings are trimmed for the test, so a field holding only blanks counts as empty,
        // although a kept value travels untrimmed.
        const QString text = value.is_string() ? platform::json::anyAsText(value).trimmed()
                                               : platform::json::anyAsText(value);
        const bool kept = keepBankKeys && (key == "upi_id" || key == "use_for_bank");
        // Zero means empty for the grade alone: an opening balance of "0" is sent.
        const bool drop = text.isEmpty() || text == QLatin1String("null") ||
                          (key == "customer_grade_id" && text == QLatin1String("0"));
        // The step forward belongs only to a kept member. After an erase the returned iterator
        // already stands on a member that was not tested, and stepping again would skip it. The
        // key and value references end with the erase, so both decisions are made before it.
        if (drop && !kept)
            it = body.erase(it);
        else
            ++it;
    }
    return body;
}

// --- Saving -----------------------------------------------------------------------------------

QCoro::Task<bool>
GenericCustomerController::accountPartyAddUpdate(JsonObject body, QWidget* context,
                                                 std::function<void()> onSuccess) {
    // One save at a time: a second tap while the first is on its way sends nothing.
    if (accountSaving_)
        co_return false;
    // Set before the first suspension, so a second call already finds it. From here on, each exit
    // with the controller still alive must run finish, or no later save would get through.
    accountSaving_ = true;
    const QPointer<QWidget> screen(context);
    isLoading.set(true);
    std::optional<QString> savedId;
    // The id has to be taken now, because the body is moved into the call just below.
    if (const auto* id = body.if_contains("customer_id"))
        savedId = platform::json::anyAsText(*id);
    // What the body holds travels, empty texts included (the bank screen's UPI ids).
    ApiCall call = ApiCall::post(QStringLiteral("account_party_add_update"), std::move(body));
    // Walks call.body and not body, which has been moved from by now.
    for (const auto& member : call.body)
        call.keepEmpty.insert(
            QString::fromUtf8(member.key().data(), qsizetype(member.key().size())));
    auto sending = ControllerRequest::send(this, std::move(call));
    ApiResult result = co_await std::move(sending);
    // The flags are gone together with the controller, so finish must not run here.
    if (result.ownerGone())
        co_return false;
    const auto finish = [this] {
        accountSaving_ = false;
        isLoading.set(false);
    };
    // The page was closed while the request was on its way. The answer is not looked at, so false
    // here means unconfirmed and not refused by the server.
    if (!screen) {
        finish();
        co_return false;
    }
    // Covers both a request that failed and an answer that is no JSON object; the log text tells
    // them apart.
    if (!result.hasObject()) {
        AppLogger::e(QStringLiteral("Error saving account customer: ") +
                     (result.failed() ? result.failureLog()
                                      : QStringLiteral("the answer is not a JSON object")));
        ModernToast::showError(SaveGuard::failureText(result, QStringLiteral("An error occurred")),
                               screen);
        finish();
        co_return false;
    }
    // The server answered but did not accept the save; its own message is shown if it sent one.
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to save account")),
                               screen);
        finish();
        co_return false;
    }
    // The cached copy still holds the values from before the save. A new party has no id and so
    // nothing to drop.
    if (savedId)
        dropCachedCustomer(*savedId);
    const QString message = result.plainMessageOr(QStringLiteral("Account saved successfully"));

    // The lists the account shows in are loaded again, past what they remember.
    QString groupName;
    if (const std::optional<qint64> groupId = selectedGroupId.get()) {
        if (const std::optional<AccountMasterData> group = groupById(*groupId))
            groupName = group->name.value_or(QString());
    }
    groupName = groupName.toLower();
    const QString groupText = groupNameController.text().toLower();
    // Looks for the word anywhere in the name, unlike the exact match in accountBody: "Indirect
    // Expenses" contains "expense" and reloads the expense list. The typed text is searched as
    // well, so a group missing from the loaded list still leads to the right one.
    const auto either = [&groupName, &groupText](const char* word) {
        return groupName.contains(QLatin1String(word)) || groupText.contains(QLatin1String(word));
    };
    PartyListRequest refresh;
    refresh.force = true;
    // Bank and cash are tested before expense, so a group named "Bank Expenses" reloads the cash
    // and bank lists only.
    if (isCashBankEntry.get() || either("bank") || either("cash")) {
        refresh.cashBank = true;
        refresh.fetchCash = true;
        refresh.fetchBank = true;
    } else if (either("expense")) {
        refresh.expenses = true;
    } else {
        refresh.accountCustomer = true;
    }
    // fetchRequiredPartyLists returns nothing that would tell whether the controller outlived it,
    // so a guard has to watch across the await.
    const platform::async::Guard alive(this);
    auto refreshing = fetchRequiredPartyLists(refresh);
    co_await std::move(refreshing);
    // Still true, because the server had accepted the save before the lists were loaded.
    if (!alive)
        co_return true;
    // Comes after the reload, so the loading state and the lock on further saves last until the
    // lists show the saved account.
    finish();
    if (!screen)
        co_return true;
    // A callback replaces the default close, so a caller that passes one has to close the page
    // itself if it should go.
    if (onSuccess)
        onSuccess();
    else
        AppNavigation::close(screen, true);
    // Looked up after the callback or close, so the message can appear on the page now in front.
    // The saved page serves only as a fallback.
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    QWidget* current = navigator ? navigator->currentPage() : nullptr;
    ModernToast::showSuccess(message, current ? current : screen.data());
    co_return true;
}

QCoro::Task<bool> GenericCustomerController::updateSelectedBankDetails(int index,
                                                                       BankSaveOptions options) {
    if (index < 0 || index >= bankDetailForms.get().size())
        co_return false;
    const std::shared_ptr<BankDetailFormState> row = bankDetailForms.get().at(index);
    // The party fields come from the row's record; the bank rows stay as they are.
    if (row->customerRawData)
        copyPartyRecord(*row->customerRawData, false);
    // Must follow the copy, which has just put the record's username in this field. The holder
    // name typed in the row is what goes out as "name".
    customerSelectionController->ownerName.setText(row->holderNameController.text().trimmed());
    bool isNumber = false;
    // A customerId of "42" is sent as customer_id "42". "STORE_BANK" or no id fails to parse, so
    // the body has no customer_id.
    const qint64 id = row->customerId.value_or(QString()).toLongLong(&isNumber);
    JsonObject body = accountBody(isNumber ? std::optional<qint64>(id) : std::nullopt, row.get());
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    QWidget* context = navigator ? navigator->currentPage() : nullptr;
    // The save needs a page to show its messages on, so without one nothing is sent.
    if (!context)
        co_return false;
    const bool goBack = options.goBack;
    // A callback is passed even when goBack is false; leaving it out would make
    // accountPartyAddUpdate close the page by default.
    auto saving = accountPartyAddUpdate(std::move(body), context,
                                        [goBack, page = QPointer<QWidget>(context)] {
                                            if (goBack)
                                                AppNavigation::close(page, true);
                                        });
    const bool accepted = co_await std::move(saving);
    co_return accepted;
}

// --- Party lists ------------------------------------------------------------------------------

QCoro::Task<> GenericCustomerController::fetchAccountPartyList(QString type,
                                                               PartyListFetchOptions options) {
    const QString search = options.search;
    // A list is reused only for an unforced call without a search. The types with a cache copy it
    // back, since the visible list may hold the hits of an earlier search. "cash" and "bank" have
    // no cache of their own, so a filled list is simply left in place.
    if (search.isEmpty() && !options.force) {
        if (type == QLatin1String("cash_bank") && !cashBankCache.get().isEmpty()) {
            cashBankList.assignAll(cashBankCache.get());
            co_return;
        }
        if (type == QLatin1String("cash") && !cashList.get().isEmpty())
            co_return;
        if (type == QLatin1String("bank") && !bankList.get().isEmpty())
            co_return;
        if (type == QLatin1String("expenses_account") && !expensesAccountCache.get().isEmpty()) {
            expensesAccountList.assignAll(expensesAccountCache.get());
            co_return;
        }
        if ((type == QLatin1String("account_customer") || type == QLatin1String("party")) &&
            !accountCustomerCache.get().isEmpty()) {
            accountCustomerList.assignAll(accountCustomerCache.get());
            co_return;
        }
    }
    // Returns as soon as the timer is set, so awaiting a search does not wait for its result. A
    // caller that needs the rows passes skipDebounce.
    if (!search.isEmpty() && !options.skipDebounce) {
        // Each type waits on its own timer: a search in one picker leaves another's alone.
        std::shared_ptr<DebounceHelper>& timer = partyFetchTimers_[type];
        if (!timer)
            timer = std::make_shared<DebounceHelper>(searchDelayMs);
        // Search and type are captured by value, as this coroutine has ended by the time the timer
        // fires.
        timer->run([this, search, type] {
            platform::async::fireAndForget(_performAccountPartyFetch(search, type), this);
        });
        co_return;
    }
    // A forced load never joins an unforced one that may have left before the change it is
    // meant to see.
    const QString key =
        type + QLatin1Char('_') + search + (options.force ? QStringLiteral("#force") : QString());
    // Calls with an equal key share one request: "party" with search "ra" gives "party_ra", and a
    // forced load without a search gives "party_#force". The local pointer keeps the operation
    // alive through the await, even if its entry is removed meanwhile.
    auto operation = partyFetchesInFlight.value(key);
    if (!operation) {
        operation = std::make_shared<platform::async::SharedOperation<void>>();
        partyFetchesInFlight.insert(key, operation);
    }
    QPointer<GenericCustomerController> self(this);
    auto running =
        operation->run([this, search, type] { return _performAccountPartyFetch(search, type); });
    // Failures are logged and end here, so a caller collecting several lists still gets to the
    // remaining ones.
    try {
        co_await std::move(running);
    } catch (...) {
        ControllerRequest::logCaught(
            QStringLiteral("Error fetching account party list (type=%1): ").arg(type));
    }
    // Several callers can wait on one operation and each arrives here. The entry goes only if it
    // still belongs to this operation and the operation has ended, so a newer one under the same
    // key is not thrown out. The pointer is tested first because the controller may be gone.
    if (self && partyFetchesInFlight.value(key) == operation && !operation->isRunning())
        partyFetchesInFlight.remove(key);
}

QCoro::Task<> GenericCustomerController::_performAccountPartyFetch(QString search, QString type) {
    const QString logText =
        QStringLiteral("Error fetching account party list (type=%1): ").arg(type);
    const QString kind = listKindOf(type);
    // Numbered when sent, not when answered. If requests 4 and 5 go out and 5 returns first, 5 is
    // recorded as applied; 4 is then not greater and may not replace the visible list. Counting
    // starts at 1, so the first answer beats the default of 0.
    const quint64 number = ++partyFetchSent_[kind];
    JsonObject body;
    if (!type.isEmpty())
        body["type"] = textValue(type);
    if (!search.isEmpty())
        body["search"] = textValue(search);
    body["page"] = 1;
    auto sending = ControllerRequest::post(this, QStringLiteral("customer_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
        co_return;
    }
    // A refused or failed request records no number, so an older answer still on its way may fill
    // the list.
    if (!result.isHttpOk() || !isStatusOne(result))
        co_return;
    const auto entity = ControllerRequest::read(result, logText, &CustomerListEntity::fromJson);
    if (!entity)
        co_return;
    const QList<CustomerListData> rows = entity->data.value_or(QList<CustomerListData>());
    // An answer overtaken by a newer answer of its type only refreshes the remembered list.
    const bool newest = number > partyFetchApplied_.value(kind);
    if (newest)
        partyFetchApplied_.insert(kind, number);
    if (type == QLatin1String("cash_bank")) {
        // Only the full list is remembered. Caching the hits of a search would make later
        // unsearched calls show a partial list.
        if (search.isEmpty())
            cashBankCache.assignAll(rows);
        if (!newest)
            co_return;
        cashBankList.assignAll(rows);
        // One answer is sorted into the cash and bank pickers. A row is cash if its entry type,
        // group or username is exactly "cash"; the bank test looks at entry type and group only.
        // The tests are independent, so a row with entry type "cash" and group "bank" goes into
        // both.
        QList<CustomerListData> cash;
        QList<CustomerListData> bank;
        QList<CustomerListData> notCash;
        for (const CustomerListData& row : rows) {
            const QString entry = lowerOf(row.acEntryType);
            const QString group = lowerOf(row.groupName);
            const QString user = lowerOf(row.username);
            const bool isCash = entry == QLatin1String("cash") || group == QLatin1String("cash") ||
                                user == QLatin1String("cash");
            if (isCash)
                cash.append(row);
            else
                notCash.append(row);
            if (entry == QLatin1String("bank") || group == QLatin1String("bank"))
                bank.append(row);
        }
        // With no row marked as bank, all rows that are not cash stand in for it. For a "Cash" row
        // and an unmarked "Alpha" row, the cash list gets "Cash" and the bank list "Alpha".
        if (bank.isEmpty())
            bank = notCash;
        // The last resort is the complete answer: a lone "Cash" row appears in both lists. The
        // pickers are empty only if the server sent no rows.
        cashList.assignAll(cash.isEmpty() ? rows : cash);
        bankList.assignAll(bank.isEmpty() ? rows : bank);
    } else if (type == QLatin1String("cash")) {
        if (newest)
            cashList.assignAll(rows);
    } else if (type == QLatin1String("bank")) {
        if (newest)
            bankList.assignAll(rows);
    } else if (type == QLatin1String("expenses_account")) {
        if (search.isEmpty())
            expensesAccountCache.assignAll(rows);
        if (newest)
            expensesAccountList.assignAll(rows);
    } else if (kind == QLatin1String("account_customer")) {
        // Both "party" and "account_customer" arrive here, since the branch tests the kind and not
        // the type. A type that fits no branch fills no list.
        if (search.isEmpty())
            accountCustomerCache.assignAll(rows);
        if (newest)
            accountCustomerList.assignAll(rows);
    }
}

QCoro::Task<> GenericCustomerController::fetchRequiredPartyLists(PartyListRequest request) {
    PartyListFetchOptions options;
    options.force = request.force;
    // The loads start at once; the awaits only collect them.
    std::vector<QCoro::Task<>> loads;
    // One load serves all three flags, because a "cash_bank" answer fills the cash and bank lists
    // too. The type it asks for is taken from the request.
    if (request.cashBank || request.fetchCash || request.fetchBank)
        loads.push_back(fetchAccountPartyList(request.cashBankType, options));
    if (request.expenses)
        loads.push_back(fetchAccountPartyList(QStringLiteral("expenses_account"), options));
    if (request.accountCustomer)
        loads.push_back(fetchAccountPartyList(QStringLiteral("account_customer"), options));
    for (auto& load : loads)
        co_await std::move(load);
}

// Not forced, so a list whose cache is already filled is shown from there without a new request.
QCoro::Task<> GenericCustomerController::fetchAllPartyLists() {
    PartyListRequest request;
    request.cashBank = true;
    request.expenses = true;
    request.accountCustomer = true;
    auto loading = fetchRequiredPartyLists(request);
    co_await std::move(loading);
}

} // namespace corvane
