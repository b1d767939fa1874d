/*
 * Sorts a shop into product, service-only, garage or laundry from a core business text, the login
 * record and what the home controller has loaded. Callers first take the text from
 * coreBusinessValue and pass it to isLaundry, itemFlags or statusList; statusEntries then turns
 * the chosen list into filter options. The overloads without a profile argument look the
 * controller up in the registry and hand it to the ones that take a pointer.
 */
#include "corvane/screens/shop/shop_business_flow.h"

#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

// The text is lowered but the words are not, so callers must pass lower-case words. "Dry Clean
// Centre" matches "dry clean"; an absent text passed as empty matches none of the words used here.
bool containsAny(const QString& text, std::initializer_list<QLatin1String> words) {
    const QString lower = text.toLower();
    for (const QLatin1String& word : words)
        if (lower.contains(word))
            return true;
    return false;
}

// May be null when no controller is registered. Callers keep the returned shared pointer in a
// local while the raw pointer is in use, so the profile cannot go away in the middle of a call.
std::shared_ptr<ProfileDetailController> registeredProfile() {
    return platform::state::Registry::instance().tryFind<ProfileDetailController>();
}

} // namespace

std::optional<QString> ShopBusinessFlow::coreBusinessValue(const ProfileDetailController* profile,
                                                           bool employee) {
    if (!profile)
        return std::nullopt;
    // An exception while the profile is read gives the same answer as a missing profile, so a
    // failed read does not reach the widgets being built.
    try {
        const QString text = profile->coreBusinessController.text().trimmed();
        // An employee gets the form text even when it is empty; an owner with an empty form goes
        // on to the business profiles.
        if (!text.isEmpty() || employee)
            return text;
        if (!profile->businessProfileData.isEmpty()) {
            const QString sub =
                profile->businessProfileData.at(0).subCategoryName.value_or(QString());
            if (!sub.isEmpty())
                return sub;
        }
        // Empty text, not none: none is kept for a missing profile or a failed read.
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<QString> ShopBusinessFlow::coreBusinessValue(bool employee) {
    const auto profile = registeredProfile();
    return coreBusinessValue(profile.get(), employee);
}

bool ShopBusinessFlow::isLaundry(const std::optional<QString>& coreBusiness,
                                 const ProfileDetailController* profile,
                                 const GarageEmpHomeController& home) {
    if (CoreBusinessFlowHelper::isLaundryFlow(coreBusiness))
        return true;
    const std::optional<LoginTypeEntity>& login = home.loginTypeData.get();
    const QLatin1String laundry("laundry");
    if (login && containsAny(login->loginType.value_or(QString()), {laundry}))
        return true;
    if (login && containsAny(login->message.value_or(QString()), {laundry}))
        return true;
    if (profile) {
        // The form text is tested against more words than the records below. "Wash and Fold" typed
        // in the form makes the shop a laundry, while the same words as a record's category do
        // not.
        if (containsAny(profile->coreBusinessController.text(),
                        {laundry, QLatin1String("garment"), QLatin1String("wash"),
                         QLatin1String("dry clean")}))
            return true;
        for (const auto& record : profile->businessProfileData.get()) {
            if (containsAny(record.subCategoryName.value_or(QString()),
                            {laundry, QLatin1String("garment")}) ||
                containsAny(record.categoryName.value_or(QString()),
                            {laundry, QLatin1String("garment")}))
                return true;
        }
    }
    // One count above zero is enough. Missing counts are read as 0 and decide nothing, so an
    // overview that is not loaded yet just passes the question on to the job list.
    if (const auto& overview = home.dashboardOverview.get()) {
        if (const auto& counts = overview->jobsheetStatusCounts) {
            for (const std::optional<qint64>& count :
                 {counts->washing, counts->sorting, counts->drying, counts->ironing,
                  counts->packing, counts->received})
                if (count.value_or(0) > 0)
                    return true;
        }
    }
    for (const Job& job : home.jobList.get())
        if (job.jobsheetGarment && !job.jobsheetGarment->isEmpty())
            return true;
    return false;
}

bool ShopBusinessFlow::isLaundry(const std::optional<QString>& coreBusiness,
                                 const GarageEmpHomeController& home) {
    const auto profile = registeredProfile();
    return isLaundry(coreBusiness, profile.get(), home);
}

ShopBusinessFlow::ItemFlags
ShopBusinessFlow::itemFlags(const std::optional<QString>& coreBusiness, const Job& job,
                            const std::optional<LoginTypeEntity>& login) {
    ItemFlags flags;
    flags.product = CoreBusinessFlowHelper::isProductFlow(coreBusiness);
    flags.serviceOnly = CoreBusinessFlowHelper::isServiceOnlyFlow(coreBusiness);
    flags.garage = CoreBusinessFlowHelper::isGarageFlow(coreBusiness);
    // Narrower than isLaundry: the login message, the profile's records, the counts and the other
    // job cards are not consulted. A row can therefore be plain while the shop as a whole counts
    // as a laundry. The flags are independent, and a garage's record with garments has both garage
    // and itemLaundry set.
    flags.itemLaundry = CoreBusinessFlowHelper::isLaundryFlow(coreBusiness) ||
                        (job.jobsheetGarment && !job.jobsheetGarment->isEmpty()) ||
                        (login && login->loginType.value_or(QString()).toLower().contains(
                                      QLatin1String("laundry")));
    return flags;
}

ShopBusinessFlow::StatusList
ShopBusinessFlow::statusList(const std::optional<QString>& coreBusiness, bool laundry,
                             const std::optional<QString>& loginType) {
    // The order decides: laundry beats product, and product beats garage. The login type matters
    // just for a garage flow that is not a laundry, where "Shop_Employee" still gives the Shop
    // list and an absent login type gives the Garage list.
    if (laundry)
        return StatusList::Laundry;
    if (CoreBusinessFlowHelper::isProductFlow(coreBusiness))
        return StatusList::Shop;
    if (!CoreBusinessFlowHelper::isGarageFlow(coreBusiness))
        return StatusList::Shop;
    const QString lower = loginType.value_or(QString()).toLower();
    if (lower == QLatin1String("shop") || lower == QLatin1String("shop_employee"))
        return StatusList::Shop;
    return StatusList::Garage;
}

QList<StatusEntry> ShopBusinessFlow::statusEntries(StatusList list) {
    switch (list) {
    case StatusList::Laundry:
        return StatusListHelper::getLaundryJobCardStatusList();
    case StatusList::Shop:
        return StatusListHelper::getShopJobCardStatusList();
    case StatusList::Garage:
        return StatusListHelper::getJobCardStatusList();
    }
    // Reached by no named enumerator; it gives the function a result for a value cast from outside
    // the enum.
    return StatusListHelper::getJobCardStatusList();
}

} // namespace corvane
