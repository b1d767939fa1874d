#include "corvane/models/salesmen/salesmen_accsess_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesmenAccsessListSalesmenSalesmenDetail::modelSpec() {
    using M = SalesmenAccsessListSalesmenSalesmenDetail;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenAccsessListSalesmenSalesmenDetail")
            .field(&M::salesmanId, "salesman_id", rules::numberAsInteger)
            .field(&M::employeeName, "employee_name", rules::anyAsText)
            .field(&M::employeeEmail, "employee_email", rules::anyAsText)
            .field(&M::employeePhone, "employee_phone", rules::anyAsText)
            .field(&M::employeeCountryCode, "employee_country_code", rules::anyAsText)
            .field(&M::employeeProfilePictureUrl, "employee_profile_picture_url", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenAccsessListSalesmenSalesmenDetail)

const ModelSpec& SalesmenAccsessListSalesmenBusinessDetailBusinessImages::modelSpec() {
    using M = SalesmenAccsessListSalesmenBusinessDetailBusinessImages;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenAccsessListSalesmenBusinessDetailBusinessImages")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::imageUrl, "image_url", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenAccsessListSalesmenBusinessDetailBusinessImages)

const ModelSpec& SalesmenAccsessListSalesmenBusinessDetailBusinessServices::modelSpec() {
    using M = SalesmenAccsessListSalesmenBusinessDetailBusinessServices;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenAccsessListSalesmenBusinessDetailBusinessServices")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::serviceId, "service_id", rules::anyAsText)
            .field(&M::serviceName, "service_name", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenAccsessListSalesmenBusinessDetailBusinessServices)

const ModelSpec& SalesmenAccsessListSalesmenBusinessDetail::modelSpec() {
    using M = SalesmenAccsessListSalesmenBusinessDetail;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenAccsessListSalesmenBusinessDetail")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::categoryId, "category_id", rules::numberAsInteger)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::subCategoryId, "sub_category_id", rules::numberAsInteger)
            .field(&M::subCategoryName, "sub_category_name", rules::anyAsText)
            .field(&M::businessName, "business_name", rules::anyAsText)
            .field(&M::slug, "slug", rules::anyAsText)
            .field(&M::gstNumber, "gst_number", rules::rawValue)
            .field(&M::panNumber, "pan_number", rules::rawValue)
            .field(&M::lightBillNumber, "light_bill_number", rules::rawValue)
            .field(&M::businessAddress, "business_address", rules::rawValue)
            .field(&M::businessLocation, "business_location", rules::anyAsText)
            .field(&M::businessCity, "business_city", rules::anyAsText)
            .field(&M::businessState, "business_state", rules::anyAsText)
            .field(&M::businessCountry, "business_country", rules::anyAsText)
            .field(&M::businessLatitude, "business_latitude", rules::anyAsText)
            .field(&M::businessLongitude, "business_longitude", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, "business_phoneno", rules::rawValue)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::anyAsText)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::rawValue)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::anyAsText)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::rawValue)
            .field(&M::businessEmail, "business_email", rules::rawValue)
            .field(&M::website, "website", rules::rawValue)
            .field(&M::aboutBusiness, "about_business", rules::rawValue)
            .field(&M::gstVerificationStatus, "gst_verification_status", rules::rawValue)
            .records(&M::businessImages, "business_images", rules::recordListOrNull)
            .records(&M::businessServices, "business_services", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenAccsessListSalesmenBusinessDetail)

const ModelSpec& SalesmenAccsessListSalesmenUserDetail::modelSpec() {
    using M = SalesmenAccsessListSalesmenUserDetail;
    static const ModelSpec spec = ModelBuilder<M>("SalesmenAccsessListSalesmenUserDetail")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::username, "username", rules::anyAsText)
                                      .field(&M::countryCode, "countryCode", rules::anyAsText)
                                      .field(&M::phoneno, "phoneno", rules::anyAsText)
                                      .field(&M::email, "email", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenAccsessListSalesmenUserDetail)

const ModelSpec& SalesmenAccsessListSalesmen::modelSpec() {
    using M = SalesmenAccsessListSalesmen;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenAccsessListSalesmen")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::employeeId, "employee_id", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::status, "status", rules::anyAsText)
            .record(&M::salesmenDetail, "salesmen_detail", rules::recordOrNull)
            .record(&M::businessDetail, "business_detail", rules::recordOrNull)
            .record(&M::userDetail, "user_detail", rules::recordOrNull)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenAccsessListSalesmen)

const ModelSpec& SalesmenAccsessListEntity::modelSpec() {
    using M = SalesmenAccsessListEntity;
    static const ModelSpec spec = ModelBuilder<M>("SalesmenAccsessListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .records(&M::salesmen, "salesmen", rules::recordListOrNull)
                                      .field(&M::totalPages, "total_pages", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenAccsessListEntity)

} // namespace corvane
