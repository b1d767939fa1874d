/*
 * Looks up a customer by phone number, fills the form's fields from the record found, and checks
 * the GSTIN and PAN. A search is debounced and then runs under a generation ticket; its result
 * either fills the form from the first row or removes what an earlier record left there. The
 * record values kept beside the fields tell text that came from a record from text the user typed,
 * so a fill has to store both. Requests and callbacks suspend the work, so after such a wait the
 * code checks that the controller still exists before it touches a member. Apart from this, a
 * listener on the profile keeps the laundry flag current.
 */
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/gst_validator.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/rules.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QRegularExpression>
#include <QStringList>

#include <boost/json/string.hpp>

#include <exception>

namespace corvane {

namespace {

using platform::json::Json;

// Five capital letters, four digits and one capital letter, as in ABCDE1234F. Lower case does not
// match, so callers turn their text to upper case first. The static is built on the first call and
// shared by later ones.
const QRegularExpression& panPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$"));
    return pattern;
}

// Judges the form alone, in either letter case. validatePan also compares the PAN with the GSTIN.
bool isWellFormedPan(const QString& pan) {
    return panPattern().match(pan.toUpper()).hasMatch();
}

// A phone field's country can be looked up only where the app shows a window.
bool hasUi() {
    return platform::nav::Navigator::current() != nullptr;
}

// A record value taken in its text form; missing or null is the empty text.
QString textForm(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return {};
    // Any kind of value goes through here, where textOnly throws for anything but a text.
    return platform::json::anyAsText(*value);
}

// A record value that must already be a text; missing or null is the empty text. Any other
// kind fails the fill, naming the field but never its value.
QString textOnly(const std::optional<Json>& value, std::string_view key) {
    if (!value || value->is_null())
        return {};
    if (!value->is_string()) {
        // The throw leaves fillFromRecord and ends in the catch block of executeSearch, so one
        // field of the wrong kind stops the whole fill.
        platform::json::ModelTypeError error(
            "a text", platform::json::kindName(platform::json::kindOf(*value)));
        error.prependKey(key);
        throw error;
    }
    return platform::json::anyAsText(*value);
}

// A whole number written as text ("42", " 42 "); none for anything else.
std::optional<qint64> wholeNumber(const QString& text) {
    // Held in a variable because the view below points into these bytes until the JSON string has
    // copied them.
    const QByteArray utf8 = text.toUtf8();
    return platform::json::rules::textToInteger(
        Json(boost::json::string(std::string_view(utf8.constData(), size_t(utf8.size())))));
}

// Year, month and day as given, out-of-range months and days carried into the next ones
// (month 13 is January of the next year, 30 February early March).
std::optional<QDate> carriedDate(qint64 year, qint64 month, qint64 day) {
    // The limits are checked first because the year and the month are narrowed to int below. Zero
    // and negative months or days within them count backwards: month 0 of 1990 is December 1989.
    if (year < -9999 || year > 99999 || month < -1200 || month > 1200 || day < -100000 ||
        day > 100000)
        return std::nullopt;
    // QDate has no year 0, so that year ends here with no date.
    const QDate first(int(year), 1, 1);
    if (!first.isValid())
        return std::nullopt;
    // Months are added to 1 January, so addMonths never has to shorten a day to fit a month; the
    // days come last. For 30 February 2023, one month gives 1 February and 29 more days give 2
    // March.
    const QDate date = first.addMonths(int(month - 1)).addDays(day - 1);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The ISO 8601 form the service writes: "1990-05-17", "19900517", with an optional time after
// "T" or a blank (and an optional zone); the date as written.
std::optional<QDate> isoDate(const QString& text) {
    // The year group takes up to six digits and gives some back when the rest does not fit. In
    // "19900517" it first takes 199005, then backs off to 1990, which leaves 05 for the month and
    // 17 for the day.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The time and the zone have to fit the pattern but are not used, so no zone shift can move
    // the date to a neighbouring day.
    return carriedDate(match.captured(1).toLongLong(), match.captured(2).toLongLong(),
                       match.captured(3).toLongLong());
}

// A day-month-year pattern read leniently: each number takes all the digits there are, the
// separators must match, anything after the year is ignored and out-of-range values carry.
std::optional<QDate> patternDate(const QString& text, const QString& pattern) {
    // Two positions move side by side, p through the pattern and at through the text. "7-5-1990"
    // read with "dd-MM-yyyy" gives day 7, month 5 and year 1990.
    qsizetype at = 0;
    qint64 day = 0;
    qint64 month = 0;
    qint64 year = 0;
    qsizetype p = 0;
    while (p < pattern.size()) {
        const QChar c = pattern.at(p);
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            // A run of one letter stands for one number, whatever its length, so "dd" does not
            // limit the day to two digits.
            qsizetype end = p;
            while (end < pattern.size() && pattern.at(end) == c)
                ++end;
            p = end;
            qsizetype digitsEnd = at;
            // Nine digits at most are taken, so the value always fits its integer; carriedDate
            // then turns down what is out of range.
            while (digitsEnd < text.size() && text.at(digitsEnd).isDigit() && digitsEnd - at < 9)
                ++digitsEnd;
            if (digitsEnd == at)
                return std::nullopt;
            const qint64 value = text.mid(at, digitsEnd - at).toLongLong();
            at = digitsEnd;
            (c == QLatin1Char('d') ? day : c == QLatin1Char('M') ? month : year) = value;
        } else {
            if (at >= text.size() || text.at(at) != c)
                return std::nullopt;
            ++at;
            ++p;
        }
    }
    return carriedDate(year, month, day);
}

// A date of a customer record: the ISO form, then "dd-MM-yyyy", "dd/MM/yyyy" and
// "yyyy-MM-dd"; none when nothing fits.
std::optional<QDate> recordDate(const QString& text) {
    // The strict ISO form has to come first. The lenient "dd-MM-yyyy" would also accept
    // "1990-05-17", but as day 1990 of month 5 in the year 17.
    if (auto date = isoDate(text))
        return date;
    for (const QString& pattern : {QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy"),
                                   QStringLiteral("yyyy-MM-dd")}) {
        if (auto date = patternDate(text, pattern))
            return date;
    }
    return std::nullopt;
}

// Writes both marks of one field. Both down is the neutral state, and no caller here raises both
// at once.
void setFlags(platform::state::Rx<bool>& error, platform::state::Rx<bool>& success, bool errorValue,
              bool successValue) {
    error.set(errorValue);
    success.set(successValue);
}

// Success for a filled value: the error flag down, the success flag up when there is a value.
void markFilled(platform::state::Rx<bool>& error, platform::state::Rx<bool>& success,
                const QString& value) {
    // An empty value ends neutral, not as an error, because a record may simply lack the field.
    setFlags(error, success, false, !value.isEmpty());
}

// A field that a GSTIN makes required.
void markRequired(platform::state::Rx<bool>& error, platform::state::Rx<bool>& success,
                  const QString& value) {
    // Only raises the error. A field with text keeps the flags it has, so this neither confirms a
    // value nor takes an error back.
    if (value.trimmed().isEmpty())
        setFlags(error, success, true, false);
}

} // namespace

CustomerSelectionController::CustomerSelectionController(QObject* parent)
    : QObject(parent)
    , customListController(platform::state::Registry::instance().find<CustomListController>()) {
    // A failure to reach the profile is caught inside this call, so it does not stop the
    // controller from being built.
    initLaundryFlowListener();
}

CustomerSelectionController::~CustomerSelectionController() = default;

// === Search ===================================================================================

QCoro::Task<> CustomerSelectionController::searchCustomerByPhone(QString phone,
                                                                 SearchOptions options) {
    // Emptying the number with autoSelect on takes the customer out at once, without the debounce
    // wait. The callback gets an empty id, the same as when applyNoMatch finds nobody. Without
    // autoSelect an empty number goes on to a search like any other.
    if (phone.isEmpty() && options.autoSelect) {
        dropCustomer();
        if (options.onFetchVehicleList) {
            auto loading = options.onFetchVehicleList(QString());
            co_await std::move(loading);
        }
        co_return;
    }
    // Forgetting the number keeps executeSearch from treating this call as a repeat of a search
    // that is still running.
    if (options.forceSearch)
        lastSearchedPhone.reset();
    // One pending search at a time: a call within the wait replaces the one before.
    searchDebounce_.run([this, phone, options] {
        // Runs after this coroutine has returned, so phone and options are captured by value. The
        // task given to the caller ends once the search is scheduled; its progress shows in
        // isSearching and hasSearched.
        platform::async::fireAndForget(executeSearch(phone, options.autoSelect,
                                                     options.onFetchVehicleList,
                                                     options.skipStaleCheck),
                                       this);
    });
    co_return;
}

// Carries one search from the request to the form. The arguments are taken by value because the
// coroutine outlives the call that started it. An error from the request or the fill is dealt with
// here and not passed on to the caller.
QCoro::Task<> CustomerSelectionController::executeSearch(QString phone, bool autoSelect,
                                                         VehicleListCallback onFetchVehicleList,
                                                         bool skipStaleCheck) {
    if (isSearching.get() && lastSearchedPhone == phone)
        co_return; // this number is already on its way
    // Set before the first wait, so that a second call for the same number made meanwhile meets
    // the check above.
    lastSearchedPhone = phone;
    isSearching.set(true);
    hasSearched.set(false);
    // Only the newest search may change the form; an older one leaves everything to it.
    const auto ticket = searchGeneration_.next();
    // Has to be made before the first wait: after it, this may be gone, and only the guard can
    // tell.
    const platform::async::Guard alive(this);

    // The exception is only stored in the handler, so success and failure both pass the alive
    // check below before a member is touched.
    std::exception_ptr failure;
    try {
        auto fetching = customListController->fetchCustomersList(phone);
        const QList<CustomerListData> rows = co_await std::move(fetching);
        // Both conditions are tested before the rows are used. A newer search has its own ticket
        // and now owns isSearching, so this one leaves without lowering it.
        if (!alive || !searchGeneration_.isCurrent(ticket))
            co_return;
        // The answer counts only while the field still holds the number that was searched. If
        // 98765 was searched and the field now reads 987654, the rows are dropped and hasSearched
        // stays false. skipStaleCheck turns this comparison off.
        if (skipStaleCheck || mobile.text().trimmed() == phone) {
            searchResults.assignAll(rows);
            hasSearched.set(true);
            // Only the first row fills the form, even when several customers match; the full list
            // stays in searchResults.
            if (autoSelect && !rows.isEmpty()) {
                auto filling = fillFromRecord(rows.first(), onFetchVehicleList);
                co_await std::move(filling);
            } else if (autoSelect) {
                auto clearing = applyNoMatch(onFetchVehicleList);
                co_await std::move(clearing);
            }
        }
        // else: the user has typed on, and the newer number's search is already scheduled.
    } catch (...) {
        failure = std::current_exception();
    }
    // The fill and the clearing also return early when the controller is gone, so this has to
    // stand before the first use of a member.
    if (!alive)
        co_return;
    if (failure) {
        // A fill never leaves the form marked as being filled.
        isAutoFilling.set(false);
        // A superseded search fails silently: an error logged or results cleared here would
        // disturb the newer search.
        if (!searchGeneration_.isCurrent(ticket))
            co_return;
        AppLogger::e(QStringLiteral("Error searching customer: ") +
                     ControllerRequest::errorText(failure));
        hasSearched.set(true);
        searchResults.clear();
    }
    // Tested again because the vehicle list callback may have waited during the fill, and a newer
    // search may have started since. Lowering isSearching then would hide that the newer one is
    // still running.
    if (!searchGeneration_.isCurrent(ticket))
        co_return;
    isSearching.set(false);
    lastSearchedPhone.reset();
}

// Writes the record into the fields, the reactive values, the record copies and the flags, in that
// order for most parts, and loads the vehicles last. The record is taken by value, so it stays
// valid across that wait. It may throw, and executeSearch catches that.
QCoro::Task<> CustomerSelectionController::fillFromRecord(CustomerListData record,
                                                          VehicleListCallback onFetchVehicleList) {
    const CustomerListData& r = record;
    // Stays up until the vehicle list has loaded. If the fill throws, executeSearch lowers it; the
    // early return further down happens only when the controller no longer exists.
    isAutoFilling.set(true);
    validationActive.set(true);
    isEditingMobile.set(false);

    // Texts.
    const QString name = r.username.value_or(QString());
    const QString company = r.companyName.value_or(QString());
    ownerName.setText(name);
    companyNameController.setText(company);
    email.setText(r.email.value_or(QString()));
    if (email.text().isEmpty())
        maskedEmailController.clear();
    else
        maskedEmailController.setText(maskEmail(email.text()));
    // These five reads can throw, so they stand before the first write to an address field. A
    // record with a wrong kind in one of them leaves the address as it was.
    const QString recordCityText = textOnly(r.city, "city");
    const QString recordStateText = textOnly(r.state, "state");
    const QString recordCountryText = textOnly(r.country, "country");
    const QString address = textOnly(r.address, "address");
    const QString location = textOnly(r.location, "location");
    const QString flatHouseNumber = textForm(r.flatHouseNumber);
    const QString buildingSocietyName = textForm(r.buildingSocietyName);
    const QString wing = textForm(r.wing);
    const QString area = textForm(r.area);
    const QString pincode = textForm(r.pinCode);
    cityController.setText(recordCityText);
    stateController.setText(recordStateText);
    countryController.setText(recordCountryText);
    addressController.setText(address);
    flatHouseNumberController.setText(flatHouseNumber);
    buildingSocietyNameController.setText(buildingSocietyName);
    wingController.setText(wing);
    areaController.setText(area);
    pincodeController.setText(pincode);
    locationController.setText(location);

    city.set(recordCityText);
    state.set(recordStateText);
    country.set(recordCountryText);
    selectedCustomer.set(record);

    // What the stored record holds (the extra phones follow with their rows).
    const QString pan = r.panNumber.value_or(QString());
    const QString aadhaar = r.aadharNumber.value_or(QString());
    const QString gstin = r.gstNumber.value_or(QString());
    // Taken from the input field, while the copies below come from the record. applyNoMatch later
    // compares the name, e-mail and company fields with their copies to see whether the user
    // changed them.
    recordMobile.set(mobile.text());
    recordOwnerName.set(name);
    recordCompanyName.set(company);
    recordEmail.set(r.email.value_or(QString()));
    recordPan.set(pan);
    recordAadhaar.set(aadhaar);
    recordGst.set(gstin);
    recordAddress.set(address);
    recordFlatHouseNumber.set(flatHouseNumber);
    recordBuildingSocietyName.set(buildingSocietyName);
    recordWing.set(wing);
    recordArea.set(area);
    recordPincode.set(pincode);
    recordLocation.set(location);
    recordCity.set(recordCityText);
    recordState.set(recordStateText);
    recordCountry.set(recordCountryText);

    // The number led to this record, so it is marked right without a check of its own.
    setFlags(mobileError, mobileSuccess, false, true);
    markFilled(ownerNameError, ownerNameSuccess, name);
    markFilled(companyNameError, companyNameSuccess, company);
    markFilled(emailError, emailSuccess, email.text());
    markFilled(addressError, addressSuccess, address);
    markFilled(locationError, locationSuccess, location);
    markFilled(cityError, citySuccess, recordCityText);
    markFilled(stateError, stateSuccess, recordStateText);
    markFilled(countryError, countrySuccess, recordCountryText);
    // Only a text of six characters earns the success mark. A shorter one such as 41100 raises no
    // error either and leaves both flags down.
    setFlags(pincodeError, pincodeSuccess, false, pincodeController.text().size() == 6);

    fillDate(textForm(r.birthdayDate), birthDate, birthDateSuccess,
             QStringLiteral("Error parsing birth date: "));
    fillDate(textForm(r.anniversaryDate), anniversaryDate, anniversaryDateSuccess,
             QStringLiteral("Error parsing anniversary date: "));

    // Extra phones: rows only for the numbers the record has.
    mobilephone2Visible.set(false);
    mobilephone3Visible.set(false);
    mobilephone2.clear();
    mobilephone3.clear();
    // Emptied together with the fields, so that a number of the previous customer cannot be taken
    // for one of this record.
    recordPhone2.set(QString());
    recordPhone3.set(QString());
    recordPhone2CountryCode.set(QString());
    recordPhone3CountryCode.set(QString());
    if (const QString phone2 = textForm(r.businessPhoneno2); !phone2.isEmpty()) {
        const QString code = textForm(r.businessCountrycode2);
        mobilephone2.setText(phone2);
        recordPhone2.set(phone2);
        recordPhone2CountryCode.set(code);
        setFlags(mobilephone2Error, mobilephone2Success, false, true);
        // Without a window the number and its code are still stored; only the row and the country
        // lookup are left out.
        if (hasUi()) {
            mobilephone2Visible.set(true);
            countryInitializer.setCountryByCallingCode(mobilephone2Country, code);
        }
    }
    if (const QString phone3 = textForm(r.businessPhoneno3); !phone3.isEmpty()) {
        const QString code = textForm(r.businessCountrycode3);
        mobilephone3.setText(phone3);
        recordPhone3.set(phone3);
        recordPhone3CountryCode.set(code);
        setFlags(mobilephone3Error, mobilephone3Success, false, true);
        if (hasUi()) {
            // A third number opens the second row as well, so a record with no second number shows
            // that row empty above the third.
            mobilephone2Visible.set(true);
            mobilephone3Visible.set(true);
            countryInitializer.setCountryByCallingCode(mobilephone3Country, code);
        }
    }
    if (hasUi()) {
        // countryCode wins whenever it is present. Only without it is the business code read, and
        // that read throws if the value is not a text.
        const QString code = r.countryCode
                                 ? *r.countryCode
                                 : textOnly(r.businessCountrycode, "business_countrycode");
        countryInitializer.setCountryByCallingCode(mobileCountry, code);
    }

    // Grade.
    customerGradeName.set(textForm(r.customerGradeName));
    gradeNameController.setText(customerGradeName.get());
    // 0 stands for no grade, so an id that is missing or not a number ends up the same as none.
    customerGradeId.set(wholeNumber(textForm(r.customerGradeId)).value_or(0));
    if (customerGradeId.get() != 0)
        setFlags(gradeError, gradeSuccess, false, true);

    // Tags: ids that are no number count as 0 and are dropped, as are empty names.
    QList<qint64> tagIds;
    // Each piece is trimmed before it is read: "3, x,0,7" gives the ids 3 and 7.
    for (const QString& piece : textForm(r.tagId).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const qint64 id = wholeNumber(piece.trimmed()).value_or(0); id != 0)
            tagIds.append(id);
    }
    selectedTagIds.assignAll(tagIds);
    QList<QString> tagNames;
    // Names are filtered apart from the ids, so a position in one list need not match the same
    // position in the other.
    for (const QString& piece : textForm(r.tagsName).split(QLatin1Char(','))) {
        if (const QString tag = piece.trimmed(); !tag.isEmpty())
            tagNames.append(tag);
    }
    selectedTagNames.assignAll(tagNames);

    // Identity and tax.
    panController.setText(pan);
    // Judges the PAN by its form alone. When the record also has a GSTIN, validateGst below judges
    // it again and compares the two.
    if (pan.isEmpty()) {
        setFlags(panError, panSuccess, false, false);
    } else {
        const bool wellFormed = isWellFormedPan(pan);
        setFlags(panError, panSuccess, !wellFormed, wellFormed);
    }
    aadhaarController.setText(aadhaar);
    if (aadhaar.isEmpty()) {
        setFlags(aadhaarError, aadhaarSuccess, false, false);
    } else {
        // Needs exactly twelve characters that read as a whole number, so eleven digits are marked
        // as an error.
        const bool valid = aadhaar.size() == 12 && wholeNumber(aadhaar).has_value();
        setFlags(aadhaarError, aadhaarSuccess, !valid, valid);
    }
    gstController.setText(gstin);
    // Comes after the state, address, country and PAN have been filled, because validateGst reads
    // those fields and not the record. The returned result is not needed here, as the flags
    // already carry it.
    if (!gstin.isEmpty()) {
        gstTouched.set(true);
        validateGst(gstin);
    }

    // A record without an id has no vehicles to ask for, so the callback is skipped.
    if (r.id && onFetchVehicleList) {
        const platform::async::Guard alive(this);
        auto loading = onFetchVehicleList(QString::number(*r.id));
        co_await std::move(loading);
        if (!alive)
            co_return;
    }
    isAutoFilling.set(false);
}

// Fills one date and its success flag. An empty text and one that fits no known form both give no
// date and no success mark. An exception is logged and not passed on, so a bad date cannot stop
// the rest of the fill.
void CustomerSelectionController::fillDate(const QString& text,
                                           platform::state::Rx<std::optional<QDate>>& date,
                                           platform::state::Rx<bool>& success,
                                           const QString& errorPrefix) {
    try {
        if (text.isEmpty()) {
            date.set(std::nullopt);
            success.set(false);
            return;
        }
        const std::optional<QDate> parsed = recordDate(text);
        date.set(parsed);
        success.set(parsed.has_value());
    } catch (...) {
        ControllerRequest::logCaught(errorPrefix);
    }
}

// Handles a search that found nobody: the customer is dropped, but what the user typed is kept. It
// tells the two apart by comparing fields with the record copies, so those copies must stay intact
// until the end.
QCoro::Task<> CustomerSelectionController::applyNoMatch(VehicleListCallback onFetchVehicleList) {
    selectedCustomer.set(std::nullopt);
    searchResults.clear();

    // An extra phone stays only when the user typed it (it differs from the record's).
    const auto dropUntyped = [](TextEditingController& phone, platform::state::Rx<bool>& visible,
                                platform::state::Rx<QString>& recorded) {
        const QString text = phone.text();
        // A text that differs from the recorded number was typed, so it stays along with its row.
        // An empty field counts as not typed, and its row is closed.
        if (!text.isEmpty() && text != recorded.get())
            return;
        phone.clear();
        visible.set(false);
        recorded.set(QString());
    };
    dropUntyped(mobilephone2, mobilephone2Visible, recordPhone2);
    dropUntyped(mobilephone3, mobilephone3Visible, recordPhone3);

    // Waits before the fields are compared below, so anything the user types in the meantime still
    // counts as typed.
    if (onFetchVehicleList) {
        const platform::async::Guard alive(this);
        auto loading = onFetchVehicleList(QString());
        co_await std::move(loading);
        if (!alive)
            co_return;
    }

    // The previous customer's data goes only when the user has not typed over it.
    const auto untouched = [](const TextEditingController& field,
                              const platform::state::Rx<QString>& recorded) {
        // An empty field holds nothing to lose, so it counts as untouched whatever the record
        // said.
        return field.text().isEmpty() || field.text() == recorded.get();
    };
    // The three fields decide together for the whole form. If the user changed only the e-mail,
    // the name, company, address, tax fields and tags all stay too.
    if (untouched(ownerName, recordOwnerName) && untouched(email, recordEmail) &&
        untouched(companyNameController, recordCompanyName)) {
        for (TextEditingController* field :
             {&ownerName, &companyNameController, &email, &cityController, &stateController,
              &countryController, &addressController, &flatHouseNumberController,
              &buildingSocietyNameController, &wingController, &areaController, &pincodeController,
              &locationController, &gradeNameController, &panController, &aadhaarController,
              &gstController})
            field->clear();
        city.set(QString());
        state.set(QString());
        country.set(QString());
        gstErrorMessage.set(QString());
        selectedTagIds.clear();
        selectedTagNames.clear();
        birthDate.set(std::nullopt);
        anniversaryDate.set(std::nullopt);
        for (platform::state::Rx<bool>* flag :
             {&ownerNameError,     &ownerNameSuccess,     &companyNameError,
              &companyNameSuccess, &emailError,           &emailSuccess,
              &locationError,      &locationSuccess,      &addressError,
              &addressSuccess,     &pincodeError,         &pincodeSuccess,
              &gradeError,         &gradeSuccess,         &birthDateError,
              &birthDateSuccess,   &anniversaryDateError, &anniversaryDateSuccess,
              &gstError,           &gstSuccess,           &panError,
              &panSuccess,         &aadhaarError,         &aadhaarSuccess})
            flag->set(false);
    }
    // Has to come last, since the comparisons above need the old copies. It runs whether or not
    // the fields were emptied; from then on only an empty field counts as untouched.
    clearRecordValues();
}

// Used when the phone number itself has been emptied. Unlike applyNoMatch it compares nothing, so
// a name, e-mail or extra phone goes even if the user typed it.
void CustomerSelectionController::dropCustomer() {
    searchResults.clear();
    hasSearched.set(false);
    selectedCustomer.set(std::nullopt);
    for (TextEditingController* field :
         {&ownerName, &mobilephone2, &mobilephone3, &email, &cityController, &stateController,
          &countryController, &flatHouseNumberController, &buildingSocietyNameController,
          &wingController, &areaController})
        field->clear();
    mobilephone2Visible.set(false);
    mobilephone3Visible.set(false);
    recordPhone2.set(QString());
    recordPhone3.set(QString());
    city.set(QString());
    state.set(QString());
    country.set(QString());
    selectedTagIds.clear();
    selectedTagNames.clear();
}

// Forgets what the last record held without touching the visible fields. Any text still in a field
// counts as the user's own afterwards.
void CustomerSelectionController::clearRecordValues() {
    for (platform::state::Rx<QString>* value : {&recordMobile,
                                                &recordOwnerName,
                                                &recordCompanyName,
                                                &recordEmail,
                                                &recordPan,
                                                &recordAadhaar,
                                                &recordGst,
                                                &recordAddress,
                                                &recordFlatHouseNumber,
                                                &recordBuildingSocietyName,
                                                &recordWing,
                                                &recordArea,
                                                &recordPincode,
                                                &recordLocation,
                                                &recordCity,
                                                &recordState,
                                                &recordCountry,
                                                &recordPhone2,
                                                &recordPhone3,
                                                &recordPhone2CountryCode,
                                                &recordPhone3CountryCode})
        value->set(QString());
}

// === Emptying the form
// ============================================================================

void CustomerSelectionController::resetFormState(bool isMobileOptional) {
    // Brings the form back to its starting state. It goes further than dropCustomer: the mobile
    // number, tax fields, dates, grade and touched marks go as well, and so do the record copies.
    isEditingMobile.set(false);
    isSearching.set(false);
    hasSearched.set(false);
    selectedCustomer.set(std::nullopt);
    clearRecordValues();

    for (TextEditingController* field : {&mobile,
                                         &mobilephone2,
                                         &mobilephone3,
                                         &ownerName,
                                         &email,
                                         &maskedEmailController,
                                         &locationController,
                                         &addressController,
                                         &flatHouseNumberController,
                                         &buildingSocietyNameController,
                                         &wingController,
                                         &areaController,
                                         &pincodeController,
                                         &cityController,
                                         &stateController,
                                         &countryController,
                                         &gradeNameController,
                                         &panController,
                                         &aadhaarController,
                                         &gstController,
                                         &companyNameController})
        field->clear();
    selectedTagIds.clear();
    selectedTagNames.clear();

    // The address parts' own flags stay: the laundry form keeps its marks there.
    for (platform::state::Rx<bool>* flag : {&mobileError,
                                            &mobileSuccess,
                                            &mobilephone2Error,
                                            &mobilephone2Success,
                                            &mobilephone3Error,
                                            &mobilephone3Success,
                                            &ownerNameError,
                                            &ownerNameSuccess,
                                            &companyNameError,
                                            &companyNameSuccess,
                                            &emailError,
                                            &emailSuccess,
                                            &locationError,
                                            &locationSuccess,
                                            &addressError,
                                            &addressSuccess,
                                            &cityError,
                                            &citySuccess,
                                            &stateError,
                                            &stateSuccess,
                                            &countryError,
                                            &countrySuccess,
                                            &pincodeError,
                                            &pincodeSuccess,
                                            &gradeError,
                                            &gradeSuccess,
                                            &gstError,
                                            &gstSuccess,
                                            &panError,
                                            &panSuccess,
                                            &aadhaarError,
                                            &aadhaarSuccess,
                                            &birthDateError,
                                            &birthDateSuccess,
                                            &anniversaryDateError,
                                            &anniversaryDateSuccess,
                                            &mobileTouched,
                                            &gstTouched,
                                            &ownerNameTouched,
                                            &emailTouched,
                                            &companyNameTouched,
                                            &locationTouched,
                                            &addressTouched,
                                            &flatHouseNumberTouched,
                                            &buildingSocietyNameTouched,
                                            &wingTouched,
                                            &areaTouched,
                                            &cityTouched,
                                            &stateTouched,
                                            &countryTouched,
                                            &pincodeTouched,
                                            &gradeTouched})
        flag->set(false);
    gstErrorMessage.set(QString());
    mobilephone2Visible.set(false);
    mobilephone3Visible.set(false);
    validationActive.set(false); // refused by the flag itself while a failed submit shows

    // Raised after the loop above, which lowers these same two flags. An empty form thus starts
    // with the name marked as missing, and the mobile number too unless it is optional.
    mobileError.set(!isMobileOptional);
    ownerNameError.set(true);

    for (platform::state::Rx<QString>* value :
         {&city, &state, &country, &latitude, &longitude, &customerGradeName})
        value->set(QString());
    birthDate.set(std::nullopt);
    anniversaryDate.set(std::nullopt);
    customerGradeId.set(0);
    searchResults.clear();

    // Without a window the countries become none, and validateGst treats a missing mobile country
    // as a missing country.
    for (CountryRx* phoneCountry : {&mobileCountry, &mobilephone2Country, &mobilephone3Country}) {
        if (hasUi())
            countryInitializer.initCountry(*phoneCountry);
        else
            phoneCountry->set(std::nullopt);
    }
}

// === GSTIN, PAN and e-mail
// =========================================================================

bool CustomerSelectionController::validateGst(const QString& gstin, bool autoPopulatePan) {
    // An empty GSTIN is accepted, and the checks of the PAN and the address below are skipped.
    if (gstin.isEmpty()) {
        // gstError stays: the customer host decides whether its registration needs a GSTIN.
        gstSuccess.set(false);
        gstErrorMessage.set(QString());
        return true;
    }
    // The state field is part of the check, so it has to be filled before this is called.
    const GstValidationResult result =
        GstValidator::validateGst(gstin, stateController.text().trimmed());

    // The PAN is part of the GSTIN, taken whether or not the GSTIN turns out valid.
    if (autoPopulatePan && gstin.size() >= 15) {
        // Characters 3 to 12 of the GSTIN are the PAN: 27ABCDE1234F1Z5 gives ABCDE1234F. It
        // replaces the PAN field only when it has the right form and differs from what is there.
        const QString pan = gstin.mid(2, 10).toUpper();
        if (panPattern().match(pan).hasMatch() && pan != panController.text().trimmed())
            panController.setText(pan);
    }
    // Runs after the PAN may have been replaced, so the new one is judged. validatePan reads the
    // GSTIN from gstController, not from the argument here, so callers need to put the text into
    // that field first.
    validatePan(panController.text().trimmed());

    // A GSTIN makes the business's address required.
    markRequired(companyNameError, companyNameSuccess, companyNameController.text());
    // These marks are set before the GSTIN's own result is looked at, so missing fields show even
    // when the GSTIN is invalid.
    markRequired(cityError, citySuccess, cityController.text());
    markRequired(stateError, stateSuccess, stateController.text());
    markRequired(pincodeError, pincodeSuccess, pincodeController.text());
    // Two things are needed here: a country chosen for the mobile number and a text in the country
    // field. If either is missing, the country is marked.
    if (!mobileCountry.get() || countryController.text().trimmed().isEmpty())
        setFlags(countryError, countrySuccess, true, false);

    // The helper may give no message, so a general one stands in and an invalid GSTIN always has a
    // text to show.
    if (!result.isValid) {
        setFlags(gstError, gstSuccess, true, false);
        gstErrorMessage.set(result.message.isEmpty() ? QStringLiteral("Invalid GST")
                                                     : result.message);
        return false;
    }
    setFlags(gstError, gstSuccess, false, true);
    gstErrorMessage.set(QString());
    return true;
}

// An empty PAN is neutral, neither right nor wrong. Any other needs the right form and must agree
// with the GSTIN field.
void CustomerSelectionController::validatePan(const QString& pan) {
    if (pan.isEmpty()) {
        setFlags(panError, panSuccess, false, false);
        return;
    }
    const QString upper = pan.toUpper();
    const QString gstin = gstController.text().trimmed().toUpper();
    // A GSTIN shorter than 15 characters is still incomplete and cannot contradict the PAN. With
    // 27ABCDE1234F1Z5 in the field, abcde1234f agrees, because both sides are compared in upper
    // case.
    const bool agreesWithGst = gstin.size() < 15 || gstin.mid(2, 10) == upper;
    const bool valid = panPattern().match(upper).hasMatch() && agreesWithGst;
    setFlags(panError, panSuccess, !valid, valid);
}

// Keeps the first and last character of the part before the @ and puts an x for each one between,
// so "hello" becomes "hxxxo". The domain stays readable.
QString CustomerSelectionController::maskEmail(const QString& email) {
    const QString text = email.trimmed();
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    // With no @, or nothing before it, there is no local part to mask, and the trimmed text comes
    // back as it is.
    if (at <= 0)
        return text;
    const QString local = text.left(at);
    const QString domain = text.mid(at + 1);
    // Handled apart because the general form below would ask for a run of minus one x. The single
    // character keeps its place and gets one x after it.
    if (local.size() == 1)
        return local + QStringLiteral("x@") + domain;
    return local.front() + QString(local.size() - 2, QLatin1Char('x')) + local.back() +
           QLatin1Char('@') + domain;
}

// === Laundry flow
// ==================================================================================

void CustomerSelectionController::initLaundryFlowListener() {
    // Everything that can fail stands inside the try, so a missing profile ends with the flag down
    // and not with an exception in the constructor.
    try {
        profile_ = platform::state::Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        // Called once before listening, so the flag is already right while the business list has
        // not yet changed.
        updateLaundryFlow();
        profileListWatch_ = profile_->businessProfileData.listen(
            [this](const QList<GetAllProfileProfileBussinessProfileData>&) {
                updateLaundryFlow();
            });
    } catch (...) {
        // Without a profile the business is taken as no laundry.
        isLaundryFlow.set(false);
    }
}

// Reads the profile as it is now, so it can be called again after any change. It relies on
// profile_ being set, which initLaundryFlowListener does before the first call.
void CustomerSelectionController::updateLaundryFlow() {
    const auto& businesses = profile_->businessProfileData;
    if (!businesses.isEmpty()) {
        // Only the first business decides. If it has no subcategory name, the answer is no,
        // without falling back on the text used below.
        const QString name = businesses.at(0).subCategoryName.value_or(QString());
        isLaundryFlow.set(!name.isEmpty() && CoreBusinessFlowHelper::isLaundryFlow(name));
    } else {
        // While the list is empty, the core business text of the profile stands in for the
        // subcategory name.
        isLaundryFlow.set(CoreBusinessFlowHelper::isLaundryFlow(
            profile_->coreBusinessController.text().trimmed()));
    }
}

} // namespace corvane
