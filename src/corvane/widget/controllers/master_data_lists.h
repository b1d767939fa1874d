// The master data of the forms and filters, cached for the whole session: the vehicle
// masters with the form state of their pickers, reminders, job sheet and laundry masters,
// business categories and the "Near Me" filter, tax slabs, product masters and suggestions, and
// the business's profile settings. One part of the list cache (CustomListController).
//
// Every fetch is a POST of a JSON body; failures are logged and leave the list as it was. A
// guarded fetch sends no second request while an identical one is in flight: it joins that
// request and answers as it does, once its answer has landed; the newest request's answer
// alone lands.
#pragma once

#include "corvane/models/entity/account_master_data.h"
#include "corvane/models/entity/category_data.h"
#include "corvane/models/entity/common_dropdown_entity.h"
#include "corvane/models/entity/fetch_vehicle_company_company.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/models/entity/fuel_type_fuel_type.h"
#include "corvane/models/entity/gear_type_gear_type.h"
#include "corvane/models/entity/gst_tax_data.h"
#include "corvane/models/entity/hsn_code_data.h"
#include "corvane/models/entity/job_card_type_data.h"
#include "corvane/models/entity/number_plate_color_list_number_plate_color.h"
#include "corvane/models/entity/product_brand.h"
#include "corvane/models/entity/profile_setting_list_profile_setting.h"
#include "corvane/models/entity/reminder_km_list_reminder_km.h"
#include "corvane/models/entity/remindermonth_list_reminder_month.h"
#include "corvane/models/entity/shop_product_category_list_product_type.h"
#include "corvane/models/entity/shop_product_type_list_product_type.h"
#include "corvane/models/entity/sub_category_data.h"
#include "corvane/models/entity/sub_category_service_list_data.h"
#include "corvane/models/entity/tag_data.h"
#include "corvane/models/entity/telecaller_status_telecaller_call_status.h"
#include "corvane/models/entity/vehicle_category_vehicle_category.h"
#include "corvane/models/entity/vehicle_color_vehicle_color.h"
#include "corvane/models/entity/vehicle_type_vehicle_type.h"
#include "corvane/models/entity/vehicle_variant_v_variant.h"
#include "corvane/models/entity/work_type_list_data.h"
#include "corvane/models/response/color_list_entity.h"
#include "corvane/models/response/garment_list_entity.h"
#include "corvane/widget/controllers/profile_settings_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class MasterDataLists final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit MasterDataLists(QObject* parent = nullptr);
    ~MasterDataLists() override;

    // --- Dropdown masters with the form state of their picker ----------------------------------
    // The vehicle, catalogue and job sheet forms write the picked item and the two flags; this
    // controller only fills the lists.
    platform::state::RxList<VehicleCategoryVehicleCategory> vehicleCategoryList;
    platform::state::Rx<std::optional<VehicleCategoryVehicleCategory>> selectedVehicleCategory;
    platform::state::Rx<bool> vehicleCategoryError{false};
    platform::state::Rx<bool> vehicleCategoryValid{false};
    platform::state::Rx<bool> isVehicleCategoryLoading{false};

    platform::state::RxList<VehicleTypeVehicleType> vehicleTypeList;
    platform::state::Rx<std::optional<VehicleTypeVehicleType>> selectedVehicleType;
    platform::state::Rx<bool> vehicleTypeError{false};
    platform::state::Rx<bool> vehicleTypeValid{false};
    platform::state::Rx<bool> isVehicleTypeLoading{false};

    platform::state::RxList<FuelTypeFuelType> fuelTypeList;
    platform::state::Rx<std::optional<FuelTypeFuelType>> selectedFuelType;
    platform::state::Rx<bool> fuelTypeError{false};
    platform::state::Rx<bool> fuelTypeValid{false};
    platform::state::Rx<bool> isFuelTypeLoading{false};

    platform::state::RxList<GearTypeGearType> gearTypeList;
    platform::state::Rx<std::optional<GearTypeGearType>> selectedGearType;
    platform::state::Rx<bool> gearTypeError{false};
    platform::state::Rx<bool> gearTypeValid{false};
    platform::state::Rx<bool> isGearTypeLoading{false};

    platform::state::RxList<JobCardTypeData> jobCardTypeList;
    platform::state::Rx<std::optional<JobCardTypeData>> selectedJobCardType;
    platform::state::Rx<bool> jobCardTypeError{false};
    platform::state::Rx<bool> jobCardTypeValid{false};

    platform::state::RxList<VehicleColorVehicleColor> vehicleColorList;
    platform::state::Rx<std::optional<VehicleColorVehicleColor>> selectedVehicleColor;
    platform::state::Rx<bool> vehicleColorError{false};
    platform::state::Rx<bool> vehicleColorValid{false};

    platform::state::RxList<NumberPlateColorListNumberPlateColor> numberPlateColorList;
    platform::state::Rx<std::optional<NumberPlateColorListNumberPlateColor>>
        selectedNumberPlateColor;
    platform::state::Rx<bool> numberPlateColorError{false};
    platform::state::Rx<bool> numberPlateColorValid{false};

    platform::state::RxList<RemindermonthListReminderMonth> reminderMonthList;
    platform::state::Rx<std::optional<RemindermonthListReminderMonth>> selectedReminderMonth;
    platform::state::Rx<bool> reminderMonthError{false};
    platform::state::Rx<bool> reminderMonthValid{false};
    platform::state::Rx<bool> isReminderMonthLoading{false};

    platform::state::RxList<ReminderKmListReminderKm> reminderKmList;
    platform::state::Rx<std::optional<ReminderKmListReminderKm>> selectedReminderKm;
    platform::state::Rx<bool> reminderKmError{false};
    platform::state::Rx<bool> reminderKmValid{false};
    platform::state::Rx<bool> isReminderKmLoading{false};

    // --- Other master lists ------------------------------------------------------------------
    platform::state::RxList<WorkTypeListData> workTypeList;
    platform::state::Rx<bool> isWorkTypeLoading{false};
    platform::state::RxList<CommonDropdownEntity> deliveryTypeList;
    platform::state::RxList<CommonDropdownEntity> serviceTypeList;
    platform::state::RxList<CommonDropdownEntity> fabricTypeList;
    platform::state::RxList<ColorListEntity> colorList;
    platform::state::RxList<GarmentListEntity> garmentList;
    platform::state::Rx<bool> isGarmentLoading{false};
    // Nothing fills it (see fetchTags).
    platform::state::RxList<TagData> tagList;
    platform::state::RxList<TelecallerStatusTelecallerCallStatus> telecallerStatusList;
    platform::state::Rx<bool> isTelecallerStatusLoading{false};
    platform::state::RxList<FetchVehicleCompanyCompany> vehicleCompanyList;
    platform::state::Rx<bool> isVehicleCompanyLoading{false};
    platform::state::RxList<VehicleVariantVVariant> vehicleVariantList;
    platform::state::Rx<bool> isVehicleVariantLoading{false};
    platform::state::RxList<FetchVehicleNameVName> vehicleNameList;
    platform::state::Rx<bool> isVehicleNameLoading{false};
    platform::state::RxList<CategoryData> businessCategoryList;
    platform::state::Rx<bool> isBusinessCategoryLoading{false};
    platform::state::RxList<SubCategoryData> businessSubCategoryList;
    platform::state::Rx<bool> isBusinessSubCategoryLoading{false};
    platform::state::RxList<SubCategoryServiceListData> businessServiceList;
    platform::state::Rx<bool> isBusinessServiceLoading{false};
    platform::state::RxList<CategoryData> filterCategoryList;
    platform::state::Rx<bool> isFilterCategoryLoading{false};
    platform::state::RxList<SubCategoryData> filterSubCategoryList;
    platform::state::Rx<bool> isFilterSubCategoryLoading{false};
    // The services of one sub-category (the one last loaded with success).
    platform::state::RxList<SubCategoryServiceListData> filterServiceList;
    platform::state::Rx<bool> isFilterServiceLoading{false};
    platform::state::RxList<CategoryData> customerGradeList;
    platform::state::Rx<bool> isCustomerGradeLoading{false};
    platform::state::RxList<AccountMasterData> groupNameList;
    platform::state::Rx<bool> isGroupNameLoading{false};
    platform::state::RxList<GstTaxData> gstTaxList;
    platform::state::Rx<bool> isGstTaxLoading{false};
    platform::state::RxList<ShopProductCategoryListProductType> shopProductCategoryList;
    platform::state::Rx<bool> isShopProductCategoryLoading{false};
    platform::state::RxList<ShopProductTypeListProductType> shopProductTypeList;
    platform::state::Rx<bool> isShopProductTypeLoading{false};
    platform::state::RxList<HsnCodeData> hsnCodeList;
    platform::state::Rx<bool> isHsnCodeLoading{false};
    platform::state::RxList<ProductBrand> productBrandList;

    // --- Selections of the customer home's "Near Me" filter -----------------------------------
    platform::state::Rx<std::optional<CategoryData>> selectedFilterCategory;
    platform::state::Rx<std::optional<SubCategoryData>> selectedFilterSubCategory;
    platform::state::RxList<SubCategoryServiceListData> selectedFilterServices;

    // --- The business's settings: they outlive the list cache ----------------------------------
    // The profile settings filled by fetchProfileSettings(), and the spreadsheet imports they
    // switch on. They are held by the registered ProfileSettingsController (registered for the
    // app's life by the first list cache), so a new list cache finds them; logout
    // clears them with the lists (clearAllLists).
    const std::shared_ptr<ProfileSettingsController> settings;
    platform::state::Rx<std::optional<ProfileSettingListProfileSetting>>& profileSetting;
    platform::state::Rx<bool>& isCustomerImport;
    platform::state::Rx<bool>& isVehicleImport;
    platform::state::Rx<bool>& isComplaintImport;
    platform::state::Rx<bool>& isServiceImport;
    platform::state::Rx<bool>& isProductImport;

    // --- Master data -------------------------------------------------------------------------
    QCoro::Task<bool> fetchVehicleCategories();
    // "vehicle_categorie_id" only when a category is given.
    QCoro::Task<bool> fetchVehicleTypes(QString vehicleCategoryId = {});
    QCoro::Task<bool> fetchFuelTypes();
    QCoro::Task<bool> fetchGearTypes();
    QCoro::Task<bool> fetchVehicleColors();
    QCoro::Task<bool> fetchVehicleNoPlateColors();
    QCoro::Task<bool> fetchVehicleCompanies(QString query = {});
    QCoro::Task<bool> fetchVehicleVariants(QString vehicleTypeId, QString query = {});
    QCoro::Task<bool> fetchVehicleName(QString search);
    QCoro::Task<bool> fetchReminderMonths();
    QCoro::Task<bool> fetchReminderKm();
    // A silent call leaves isWorkTypeLoading alone.
    QCoro::Task<bool> fetchWorkTypes(bool silent = false);
    QCoro::Task<bool> fetchJobCardTypeList();
    QCoro::Task<bool> fetchDeliveryTypes();
    QCoro::Task<bool> fetchServiceTypes();
    QCoro::Task<bool> fetchFabricTypes();
    QCoro::Task<bool> fetchColors();
    QCoro::Task<bool> fetchGarments();
    QCoro::Task<bool> fetchTelecallerStatus();
    // The business category, core business and service lists of the profile, branch,
    // registration, sign-in selection and lead forms.
    QCoro::Task<bool> fetchBusinessCategories();
    QCoro::Task<bool> fetchBusinessSubCategories(qint64 categoryId);
    QCoro::Task<bool> fetchBusinessServices(qint64 subCategoryId);
    // The customer home's "Near Me" filter. Joins a category load on its way, silent or not.
    QCoro::Task<bool> fetchFilterCategories(bool silent = false);
    QCoro::Task<bool> fetchFilterSubCategories(qint64 categoryId);
    // Sends nothing when the list already holds this sub-category's services.
    QCoro::Task<bool> fetchFilterServices(qint64 subCategoryId);
    QCoro::Task<bool> fetchCustomerGrades(bool silent = false);
    QCoro::Task<bool> fetchGroupNameList(QString search = {}, bool silent = false);
    QCoro::Task<bool> fetchGstTaxList();
    QCoro::Task<bool> fetchShopProductCategories();
    QCoro::Task<bool> fetchShopProductServiceTypes(QString query = {});
    // Fills profileSetting and the five import flags.
    QCoro::Task<bool> fetchProfileSettings();
    // Completes at once; nothing fills tagList.
    QCoro::Task<> fetchTags();
    // `type` "Service", "Goods" or empty.
    QCoro::Task<bool> fetchHsnCodeList(QString search, QString type);
    QCoro::Task<bool> fetchProductBrandSuggestion(QString search, QString coreServiceId = {});
    // Loads, together, the catalogue form's master lists that are still empty.
    QCoro::Task<> prefetchProductServiceMasterData(bool isService, bool sellsVehicleParts);

    // Clears the "Near Me" selections and empties the filter sub-category and service lists.
    void resetFilterSelections();
    // Empties filterServiceList and forgets its sub-category, so the next fetch asks again.
    void resetServiceListCache();
    // The session ends: the business lists (categories, core businesses, services) go with
    // their answers still on the way, and the profile settings go back to their start.
    void clear();

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace corvane
