#include "corvane/models/response/leave_list_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// The employee's and the business's images share one table.
template <class Image>
ModelSpec imageSpec(const char* className) {
    return ModelBuilder<Image>(className)
        .field(&Image::id, "id", rules::integerOrNull)
        .field(&Image::imageUrl, "image_url", rules::textOrNull)
        .field(&Image::status, "status", rules::textOrNull)
        .build();
}

} // namespace

const ModelSpec& LeaveListDataUserInfoUserImages::modelSpec() {
    static const ModelSpec spec =
        imageSpec<LeaveListDataUserInfoUserImages>("LeaveListDataUserInfoUserImages");
    return spec;
}
VELKORA_MODEL_DEFINE(LeaveListDataUserInfoUserImages)

const ModelSpec& LeaveListDataProfileInfoImages::modelSpec() {
    static const ModelSpec spec =
        imageSpec<LeaveListDataProfileInfoImages>("LeaveListDataProfileInfoImages");
    return spec;
}
VELKORA_MODEL_DEFINE(LeaveListDataProfileInfoImages)

const ModelSpec& LeaveListDataUserInfo::modelSpec() {
    using M = LeaveListDataUserInfo;
    static const ModelSpec spec =
        ModelBuilder<M>("LeaveListDataUserInfo")
            .field(&M::username, "username", rules::textOrNull)
            .field(&M::countryCode, "countryCode", rules::textOrNull)
            .field(&M::phoneno, "phoneno", rules::textOrNull)
            .field(&M::email, "email", rules::textOrNull)
            .field(&M::gender, "gender", rules::rawValue)
            .field(&M::addBy, "add_by", rules::textOrNull)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::location, "location", rules::textOrNull)
            .field(&M::city, "city", rules::textOrNull)
            .field(&M::state, "state", rules::textOrNull)
            .field(&M::country, "country", rules::textOrNull)
            .field(&M::birthDate, "birth_date", rules::textOrNull)
            .field(&M::anniversaryDate, "anniversary_date", rules::rawValue)
            .records(&M::userImages, "user_images", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LeaveListDataUserInfo)

const ModelSpec& LeaveListDataProfileInfoPartners::modelSpec() {
    using M = LeaveListDataProfileInfoPartners;
    static const ModelSpec spec = ModelBuilder<M>("LeaveListDataProfileInfoPartners")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::username, "username", rules::textOrNull)
                                      .field(&M::countryCode, "countryCode", rules::textOrNull)
                                      .field(&M::phoneno, "phoneno", rules::textOrNull)
                                      .field(&M::email, "email", rules::textOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LeaveListDataProfileInfoPartners)

const ModelSpec& LeaveListDataProfileInfo::modelSpec() {
    using M = LeaveListDataProfileInfo;
    static const ModelSpec spec =
        ModelBuilder<M>("LeaveListDataProfileInfo")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::businessName, "business_name", rules::textOrNull)
            .field(&M::businessCountrycode, "business_countrycode", rules::textOrNull)
            .field(&M::businessPhoneno, "business_phoneno", rules::textOrNull)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::textOrNull)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::textOrNull)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::textOrNull)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::rawValue)
            .field(&M::businessEmail, "business_email", rules::textOrNull)
            .field(&M::location, "location", rules::textOrNull)
            .field(&M::address, "address", rules::textOrNull)
            .field(&M::city, "city", rules::textOrNull)
            .field(&M::state, "state", rules::textOrNull)
            .field(&M::country, "country", rules::textOrNull)
            .field(&M::categoryId, "category_id", rules::integerOrNull)
            .field(&M::categoryName, "category_name", rules::textOrNull)
            .records(&M::images, "images", rules::recordListOrNull)
            .records(&M::partners, "partners", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LeaveListDataProfileInfo)

const ModelSpec& LeaveListData::modelSpec() {
    using M = LeaveListData;
    static const ModelSpec spec = ModelBuilder<M>("LeaveListData")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::userId, "user_id", rules::integerOrNull)
                                      .field(&M::startDate, "start_date", rules::textOrNull)
                                      .field(&M::endDate, "end_date", rules::textOrNull)
                                      .field(&M::status, "status", rules::textOrNull)
                                      .field(&M::reason, "reason", rules::textOrNull)
                                      .field(&M::profileId, "profile_id", rules::integerOrNull)
                                      .field(&M::createdAt, "created_at", rules::textOrNull)
                                      .field(&M::updatedAt, "updated_at", rules::textOrNull)
                                      .field(&M::deletedAt, "deleted_at", rules::rawValue)
                                      .record(&M::userInfo, "user_info", rules::recordOrNull)
                                      .record(&M::profileInfo, "profile_info", rules::recordOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LeaveListData)

const ModelSpec& LeaveListResponse::modelSpec() {
    using M = LeaveListResponse;
    static const ModelSpec spec = ModelBuilder<M>("LeaveListResponse")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LeaveListResponse)

} // namespace corvane
