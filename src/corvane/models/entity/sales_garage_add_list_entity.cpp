/*
 * Reads a page of businesses out of a decoded answer. The root's table describes the plain fields
 * and hands "garage" to readGarageRows, which makes one PageMemos and passes it to readGarage for
 * each row. There presentMembers sorts the object's members into an array indexed by an enum, and
 * the record is then filled from that array in enum order. Partners, services and images go
 * through nested row readers that share the same memos. Refusals travel up as ModelTypeError, with
 * keys prepended on the way. Writing takes a separate and simpler path through writeGarageRows.
 */
#include "corvane/models/entity/sales_garage_add_list_entity.h"

#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/row_reading.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <array>
#include <cstddef>
#include <string_view>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::anyAsTextOf;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::keyIs;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;
using platform::json::RowTextMemo;

namespace {

// The rows of a business list are read in one pass of their own over each business's members,
// with the rules of the business record's table (SalesGarageAddListGarage and its partner,
// service and image records) and their order: the first refusal in table order is the one
// given, with the same path. A page of businesses is the salesman's "Near me", "My List" and
// "Lead" and the customer's lists, read at every page the list pages in; the table's work for
// each of the forty fields of each business was most of that reading.

// The business's members, in its table's order.
enum GarageKey : std::size_t {
    // The values serve as array indexes, both for the found members and for the memos, so they
    // must run from 0 without gaps. A new member needs an entry here before the count, a test in
    // garageKeyOf under the right length and an assignment at the matching position in readGarage.
    kId,
    kMainBranchId,
    kCategoryId,
    kSubCategoryId,
    kBusinessName,
    kGstNumber,
    kPanNumber,
    kLightBillNumber,
    kBusinessAddress,
    kBusinessLocation,
    kBusinessCity,
    kBusinessState,
    kBusinessCountry,
    kBusinessLatitude,
    kBusinessLongitude,
    kBusinessCountrycode,
    kBusinessPhoneno,
    kBusinessCountrycode2,
    kBusinessPhoneno2,
    kBusinessCountrycode3,
    kBusinessPhoneno3,
    kBusinessEmail,
    kWebsite,
    kAboutBusiness,
    kGstVerificationStatus,
    kSalesmanId,
    kCreateJobsheet,
    kDistance,
    kPartner,
    kCategoryName,
    kSubCategoryName,
    kBusinessService,
    kBusinessImage,
    kDistanceKm,
    kVehicleRepairCount,
    kTimeAgo,
    kIsFavourite,
    kReviewAddByCheck,
    kGarageReviews,
    kAccessGarage,
    kCustomerReviewAddCheck,
    kBookAppointmentStatusCheck,
    kLastFollowup,
    kGarageKeyCount,
    // Equal to the count, 43, and so one past the last valid index, 42 for kLastFollowup. The test
    // `at < N` in presentMembers drops an unknown key by this value alone.
    kNoGarageKey = kGarageKeyCount
};

// The business member a key names, by the key's length first.
GarageKey garageKeyOf(boost::json::string_view key) {
    // Only keys of the same length are compared with each other. "business_phoneno" has 16
    // characters and "business_phoneno2" has 17, so they sit in different cases; a key listed
    // under the wrong length would never be found.
    switch (key.size()) {
    case 2:
        return keyIs(key, "id") ? kId : kNoGarageKey;
    case 7:
        if (keyIs(key, "partner"))
            return kPartner;
        return keyIs(key, "website") ? kWebsite : kNoGarageKey;
    case 8:
        if (keyIs(key, "distance"))
            return kDistance;
        return keyIs(key, "time_ago") ? kTimeAgo : kNoGarageKey;
    case 10:
        if (keyIs(key, "gst_number"))
            return kGstNumber;
        return keyIs(key, "pan_number") ? kPanNumber : kNoGarageKey;
    case 11:
        if (keyIs(key, "category_id"))
            return kCategoryId;
        if (keyIs(key, "distance_km"))
            return kDistanceKm;
        return keyIs(key, "salesman_id") ? kSalesmanId : kNoGarageKey;
    case 12:
        return keyIs(key, "is_favourite") ? kIsFavourite : kNoGarageKey;
    case 13:
        if (keyIs(key, "business_name"))
            return kBusinessName;
        if (keyIs(key, "business_city"))
            return kBusinessCity;
        if (keyIs(key, "category_name"))
            return kCategoryName;
        if (keyIs(key, "access_garage"))
            return kAccessGarage;
        return keyIs(key, "last_followup") ? kLastFollowup : kNoGarageKey;
    case 14:
        if (keyIs(key, "business_state"))
            return kBusinessState;
        if (keyIs(key, "business_email"))
            return kBusinessEmail;
        if (keyIs(key, "business_image"))
            return kBusinessImage;
        if (keyIs(key, "garage_reviews"))
            return kGarageReviews;
        if (keyIs(key, "main_branch_id"))
            return kMainBranchId;
        return keyIs(key, "about_business") ? kAboutBusiness : kNoGarageKey;
    case 15:
        if (keyIs(key, "sub_category_id"))
            return kSubCategoryId;
        return keyIs(key, "create_jobsheet") ? kCreateJobsheet : kNoGarageKey;
    case 16:
        if (keyIs(key, "business_phoneno"))
            return kBusinessPhoneno;
        if (keyIs(key, "business_country"))
            return kBusinessCountry;
        if (keyIs(key, "business_address"))
            return kBusinessAddress;
        return keyIs(key, "business_service") ? kBusinessService : kNoGarageKey;
    case 17:
        if (keyIs(key, "business_latitude"))
            return kBusinessLatitude;
        if (keyIs(key, "sub_category_name"))
            return kSubCategoryName;
        if (keyIs(key, "business_location"))
            return kBusinessLocation;
        if (keyIs(key, "business_phoneno2"))
            return kBusinessPhoneno2;
        if (keyIs(key, "business_phoneno3"))
            return kBusinessPhoneno3;
        return keyIs(key, "light_bill_number") ? kLightBillNumber : kNoGarageKey;
    case 18:
        return keyIs(key, "business_longitude") ? kBusinessLongitude : kNoGarageKey;
    case 19:
        return keyIs(key, "review_add_by_check") ? kReviewAddByCheck : kNoGarageKey;
    case 20:
        if (keyIs(key, "business_countrycode"))
            return kBusinessCountrycode;
        return keyIs(key, "vehicle_repair_count") ? kVehicleRepairCount : kNoGarageKey;
    case 21:
        if (keyIs(key, "business_countrycode2"))
            return kBusinessCountrycode2;
        return keyIs(key, "business_countrycode3") ? kBusinessCountrycode3 : kNoGarageKey;
    case 23:
        return keyIs(key, "gst_verification_status") ? kGstVerificationStatus : kNoGarageKey;
    case 25:
        return keyIs(key, "customer_review_add_check") ? kCustomerReviewAddCheck : kNoGarageKey;
    case 29:
        return keyIs(key, "book_appointment_status_check") ? kBookAppointmentStatusCheck
                                                           : kNoGarageKey;
    default:
        // A key of any other length is unknown too. Unknown keys are skipped without a refusal, so
        // extra members from the server do no harm to the reading.
        return kNoGarageKey;
    }
}

// A partner's members, in its table's order.
enum PartnerKey : std::size_t {
    // Indexes for a partner's array and memos, under the same rules as GarageKey. Names that would
    // clash with the business's enumerators in this namespace carry the word Partner, as in
    // kPartnerPanNumber.
    kPartnerId,
    kUsername,
    kCountryCode,
    kPhoneno,
    kEmail,
    kAddress,
    kLocation,
    kCity,
    kState,
    kCountry,
    kAadharNumber,
    kPartnerPanNumber,
    kPartnerLightBillNumber,
    kDrivingLicenceNumber,
    kUserImages,
    kPartnerKeyCount,
    kNoPartnerKey = kPartnerKeyCount
};

// Works like garageKeyOf but for the partner object. The same key text can occur in both:
// "pan_number" gives kPanNumber there and kPartnerPanNumber here, so each function must be paired
// with its own array size.
PartnerKey partnerKeyOf(boost::json::string_view key) {
    switch (key.size()) {
    case 2:
        return keyIs(key, "id") ? kPartnerId : kNoPartnerKey;
    case 4:
        return keyIs(key, "city") ? kCity : kNoPartnerKey;
    case 5:
        if (keyIs(key, "email"))
            return kEmail;
        return keyIs(key, "state") ? kState : kNoPartnerKey;
    case 7:
        if (keyIs(key, "phoneno"))
            return kPhoneno;
        if (keyIs(key, "address"))
            return kAddress;
        return keyIs(key, "country") ? kCountry : kNoPartnerKey;
    case 8:
        if (keyIs(key, "username"))
            return kUsername;
        return keyIs(key, "location") ? kLocation : kNoPartnerKey;
    case 10:
        return keyIs(key, "pan_number") ? kPartnerPanNumber : kNoPartnerKey;
    case 11:
        // Camel case here, while the business's own code is under "business_countrycode".
        if (keyIs(key, "countryCode"))
            return kCountryCode;
        return keyIs(key, "user_images") ? kUserImages : kNoPartnerKey;
    case 13:
        return keyIs(key, "aadhar_number") ? kAadharNumber : kNoPartnerKey;
    case 17:
        return keyIs(key, "light_bill_number") ? kPartnerLightBillNumber : kNoPartnerKey;
    case 22:
        return keyIs(key, "driving_licence_number") ? kDrivingLicenceNumber : kNoPartnerKey;
    default:
        return kNoPartnerKey;
    }
}

// The values of an object's members that a table reads, by member, in one pass (an absent key
// and a null value give none: every rule of these tables reads null as nothing, which a new
// record already holds).
template <std::size_t N, class KeyOf>
std::array<const Json*, N> presentMembers(const JsonObject& json, KeyOf keyOf) {
    // The braces set every slot to null, so a member that never turns up reads the same as one
    // sent as null.
    std::array<const Json*, N> found{};
    for (const auto& member : json) {
        // The order of the JSON keys is lost here on purpose of the later steps: they read by
        // index and so in table order. The pointers refer into `json`, which must stay alive and
        // unchanged while the array is used.
        const std::size_t at = keyOf(member.key());
        if (at < N)
            found[at] = member.value().is_null() ? nullptr : &member.value();
    }
    return found;
}

// A rule's refusal, given the key it was read under.
template <class Read>
auto underKey(std::string_view key, Read&& read) {
    // The exception is caught by reference and rethrown with a bare `throw`, so the key is added
    // to the very object that travels on. Nested calls build the path from the inside out, the
    // innermost key first. Other exception types pass through unchanged.
    try {
        return read();
    } catch (ModelTypeError& error) {
        error.prependKey(key);
        throw;
    }
}

// number-as-integer: a whole number kept, the rule for anything else.
std::optional<qint64> integerAt(const Json* value, std::string_view key) {
    // A null pointer stands for an absent or null member and leaves the field empty.
    if (value == nullptr)
        return std::nullopt;
    // The common case skips the rule and its try block: 42 is returned directly. A value of
    // another kind, such as 42.0 or "42", goes to numberAsInteger, which decides whether to
    // convert or refuse it.
    if (value->is_int64())
        return value->get_int64();
    return underKey(key, [value] { return rules::numberAsInteger(*value); });
}

// Takes no key, because rawValue is not wrapped in underKey here. Moving a member from this helper
// to a rule that can refuse means passing its key as well, or the error's path would lack it.
std::optional<Json> rawAt(const Json* value) {
    return value ? rules::rawValue(*value) : std::nullopt;
}

// A strict list of records under `key` (present and not null), read by `readRow`.
template <class T, class ReadRow>
std::optional<QList<T>> recordsAt(const Json* value, std::string_view key, ReadRow&& readRow) {
    // An absent list stays an empty optional, which differs from a list that is present with no
    // elements.
    if (value == nullptr)
        return std::nullopt;
    // The key goes to the row reader itself, so this call is not wrapped in underKey; doing both
    // would name the key twice.
    return platform::json::readRecordRows<T>(*value, key, std::forward<ReadRow>(readRow));
}

// The texts of a page that rows repeat: each field shares the text of the row before when its
// string is the same (the partner's and the lists' texts by their place in the business).
constexpr std::size_t kKeptPlaces = 4;
// Lives for one page and is passed down by reference. The arrays `garage` and `partner` are
// indexed by the key enums, so the slots of members read as integers or raw values exist but are
// not used. In `service` and `image` the first index is the row's place and the second picks one
// of its two texts.
struct PageMemos {
    std::array<RowTextMemo, kGarageKeyCount> garage;
    std::array<RowTextMemo, kPartnerKeyCount> partner;
    std::array<std::array<RowTextMemo, 2>, kKeptPlaces> service;
    std::array<std::array<RowTextMemo, 2>, kKeptPlaces> image;
    // Shared by the rows beyond the kept places, so the number of memos stays fixed however long a
    // business's list is.
    RowTextMemo spareService[2];
    RowTextMemo spareImage[2];
};

// Fills a new partner record in the order of PartnerKey. One set of memos serves the partners of
// the whole page, so a partner's text can be shared with the partner read just before, in the same
// business or the previous one.
void readPartner(SalesGarageAddListGaragePartner& m, const JsonObject& json, PageMemos& memos) {
    const auto found = presentMembers<kPartnerKeyCount>(json, &partnerKeyOf);
    auto& memo = memos.partner;
    m.id = integerAt(found[kPartnerId], "id");
    m.username = anyAsTextOf(found[kUsername], &memo[kUsername]);
    m.countryCode = anyAsTextOf(found[kCountryCode], &memo[kCountryCode]);
    m.phoneno = anyAsTextOf(found[kPhoneno], &memo[kPhoneno]);
    m.email = anyAsTextOf(found[kEmail], &memo[kEmail]);
    m.address = rawAt(found[kAddress]);
    m.location = rawAt(found[kLocation]);
    m.city = rawAt(found[kCity]);
    m.state = rawAt(found[kState]);
    m.country = rawAt(found[kCountry]);
    m.aadharNumber = rawAt(found[kAadharNumber]);
    m.panNumber = rawAt(found[kPartnerPanNumber]);
    m.lightBillNumber = rawAt(found[kPartnerLightBillNumber]);
    m.drivingLicenceNumber = rawAt(found[kDrivingLicenceNumber]);
    // Assigned only when the key is present, so `m` must be a new record; a reused one would keep
    // its old images.
    if (const Json* images = found[kUserImages])
        m.userImages = underKey("user_images", [images] { return rules::rawListOrNull(*images); });
}

// A service or an image: "id" and two texts.
template <class T>
void readIdAndTwoTexts(T& m, const JsonObject& json, std::string_view first,
                       std::string_view second, std::optional<QString> T::*firstText,
                       std::optional<QString> T::*secondText, RowTextMemo* memos) {
    // The members are collected first and read afterwards, so a refusal does not depend on the
    // order of the keys in the JSON. With three keys to look for, plain comparisons replace the
    // enum and array used for the larger records.
    const Json* id = nullptr;
    const Json* one = nullptr;
    const Json* two = nullptr;
    for (const auto& member : json) {
        // The key is rewrapped as a std::string_view to be compared with `first` and `second`,
        // which arrive in that type.
        const std::string_view key(member.key().data(), member.key().size());
        const Json* value = member.value().is_null() ? nullptr : &member.value();
        if (key == "id")
            id = value;
        else if (key == first)
            one = value;
        else if (key == second)
            two = value;
    }
    m.id = integerAt(id, "id");
    // The pointers to members choose the fields, so one template fills both record types. `memos`
    // must point to at least two entries, the first for `firstText` and the second for
    // `secondText`.
    m.*firstText = anyAsTextOf(one, &memos[0]);
    m.*secondText = anyAsTextOf(two, &memos[1]);
}

RowTextMemo* placeMemos(std::array<std::array<RowTextMemo, 2>, kKeptPlaces>& byPlace,
                        RowTextMemo (&spare)[2], std::size_t place) {
    // Places 0 to 3 have a pair each; place 4 and every later one get the spare pair. A list of
    // six rows therefore uses the spare for its fifth and sixth.
    return place < kKeptPlaces ? byPlace[place].data() : spare;
}

// The assignments follow GarageKey, and that order decides which refusal is reported. If both
// "distance" and "category_id" hold values their rules refuse, "category_id" is read first and its
// error is thrown, wherever the two keys stand in the JSON.
void readGarage(SalesGarageAddListGarage& m, const JsonObject& json, PageMemos& memos) {
    const auto found = presentMembers<kGarageKeyCount>(json, &garageKeyOf);
    // One index picks both the value and its memo, which keeps a field from being compared with
    // another field's text.
    auto text = [&found, &memos](GarageKey key) {
        return anyAsTextOf(found[key], &memos.garage[key]);
    };
    m.id = integerAt(found[kId], "id");
    m.mainBranchId = rawAt(found[kMainBranchId]);
    m.categoryId = integerAt(found[kCategoryId], "category_id");
    m.subCategoryId = integerAt(found[kSubCategoryId], "sub_category_id");
    m.businessName = text(kBusinessName);
    m.gstNumber = rawAt(found[kGstNumber]);
    m.panNumber = rawAt(found[kPanNumber]);
    m.lightBillNumber = rawAt(found[kLightBillNumber]);
    m.businessAddress = rawAt(found[kBusinessAddress]);
    m.businessLocation = text(kBusinessLocation);
    m.businessCity = text(kBusinessCity);
    m.businessState = text(kBusinessState);
    m.businessCountry = text(kBusinessCountry);
    m.businessLatitude = text(kBusinessLatitude);
    m.businessLongitude = text(kBusinessLongitude);
    m.businessCountrycode = text(kBusinessCountrycode);
    m.businessPhoneno = rawAt(found[kBusinessPhoneno]);
    m.businessCountrycode2 = text(kBusinessCountrycode2);
    m.businessPhoneno2 = rawAt(found[kBusinessPhoneno2]);
    m.businessCountrycode3 = text(kBusinessCountrycode3);
    m.businessPhoneno3 = rawAt(found[kBusinessPhoneno3]);
    m.businessEmail = rawAt(found[kBusinessEmail]);
    m.website = rawAt(found[kWebsite]);
    m.aboutBusiness = rawAt(found[kAboutBusiness]);
    m.gstVerificationStatus = rawAt(found[kGstVerificationStatus]);
    m.salesmanId = rawAt(found[kSalesmanId]);
    m.createJobsheet = integerAt(found[kCreateJobsheet], "create_jobsheet");
    // Tested here because numberAsDecimal takes a reference to a value. An absent distance leaves
    // the optional of the new record empty.
    if (const Json* distance = found[kDistance])
        m.distance = underKey("distance", [distance] { return rules::numberAsDecimal(*distance); });
    m.partner = recordsAt<SalesGarageAddListGaragePartner>(
        found[kPartner], "partner",
        [&memos](SalesGarageAddListGaragePartner& partner, const JsonObject& object) {
            readPartner(partner, object, memos);
        });
    m.categoryName = text(kCategoryName);
    m.subCategoryName = text(kSubCategoryName);
    // Counts the rows of one list and is captured by reference, so it advances with each row. It
    // starts again for each business, which lets the first service of one business meet the memo
    // left by the first service of the business before.
    std::size_t place = 0;
    m.businessService = recordsAt<SalesGarageAddListGarageBusinessService>(
        found[kBusinessService], "business_service",
        [&memos, &place](SalesGarageAddListGarageBusinessService& service,
                         const JsonObject& object) {
            using S = SalesGarageAddListGarageBusinessService;
            readIdAndTwoTexts(service, object, "service_id", "service_name", &S::serviceId,
                              &S::serviceName,
                              placeMemos(memos.service, memos.spareService, place++));
        });
    // Images count from 0 again. Without the reset, a business with four services would send its
    // first image straight to the spare pair.
    place = 0;
    m.businessImage = recordsAt<SalesGarageAddListGarageBusinessImage>(
        found[kBusinessImage], "business_image",
        [&memos, &place](SalesGarageAddListGarageBusinessImage& image, const JsonObject& object) {
            using I = SalesGarageAddListGarageBusinessImage;
            readIdAndTwoTexts(image, object, "image_url", "status", &I::imageUrl, &I::status,
                              placeMemos(memos.image, memos.spareImage, place++));
        });
    m.distanceKm = text(kDistanceKm);
    m.vehicleRepairCount = text(kVehicleRepairCount);
    m.timeAgo = text(kTimeAgo);
    m.isFavourite = text(kIsFavourite);
    m.reviewAddByCheck = text(kReviewAddByCheck);
    if (const Json* reviews = found[kGarageReviews])
        m.garageReviews =
            underKey("garage_reviews", [reviews] { return rules::rawListOrNull(*reviews); });
    m.accessGarage = text(kAccessGarage);
    m.customerReviewAddCheck = text(kCustomerReviewAddCheck);
    m.bookAppointmentStatusCheck = text(kBookAppointmentStatusCheck);
    if (const Json* followUp = found[kLastFollowup]) {
        // fromJson takes an object, so the kind is checked before get_object(). A list, even an
        // empty one, or a text is refused with an error that names the expected and the actual
        // kind.
        if (!followUp->is_object()) {
            ModelTypeError error("an object",
                                 platform::json::kindName(platform::json::kindOf(*followUp)));
            // This error is thrown outside underKey, so its key is added by hand.
            error.prependKey("last_followup");
            throw error;
        }
        // The nested record is read by its own model instead of a reader in this file. The wrapper
        // puts "last_followup" in front of whatever path that model reports.
        m.lastFollowup = underKey("last_followup", [followUp] {
            return SalesGarageAddListGarageLastFollowup::fromJson(followUp->get_object());
        });
    }
}

// "garage": none when absent or null, else a strict list of businesses.
void readGarageRows(SalesGarageAddListEntity& m, const JsonObject& json) {
    // Local to the call, so answers read at the same time on different threads share no memo. It
    // is declared before the rows are read because the lambda holds a reference to it.
    PageMemos memos;
    platform::json::readRowsUnder(
        m.garage, json, "garage",
        [&memos](SalesGarageAddListGarage& garage, const JsonObject& object) {
            readGarage(garage, object, memos);
        });
}

// The writing half of the custom "garage" entry. It needs no memos and must use the same key as
// readGarageRows, or a written record could not be read back.
void writeGarageRows(const SalesGarageAddListEntity& m, JsonObject& out) {
    platform::json::writeRowsUnder(m.garage, out, "garage");
}

} // namespace

const ModelSpec& SalesGarageAddListEntity::modelSpec() {
    using M = SalesGarageAddListEntity;
    // "garage" is registered through custom() with a reader and a writer, where the review list
    // uses records() for its rows. That is what routes the businesses through the one-pass reader;
    // the other three fields keep the ordinary rules.
    static const ModelSpec spec = ModelBuilder<M>("SalesGarageAddListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::totalPage, "total_page", rules::numberAsInteger)
                                      .custom("garage", &readGarageRows, &writeGarageRows)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGarageAddListEntity)

} // namespace corvane
