/*
 * Fills the name, trade line, logo and place of a QrBusinessDetails the caller owns from the
 * registered ProfileDetailController. A static initialiser hands read to CardActionHelper as a
 * function pointer, so no code here has to be called by name. The name and the logo are
 * overwritten by non-empty values alone, while the trade line and the place are assigned on every
 * completed read, even to nothing.
 */
#include "corvane/widget/card_actions/card_action_business_details.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/state/registry.h"

#include <QStringList>

namespace corvane {

namespace {

// The non-empty trimmed texts joined with `separator`; nothing when none is left.
std::optional<QString> joined(const QStringList& texts, const QString& separator) {
    QStringList kept;
    for (const QString& text : texts)
        if (!text.trimmed().isEmpty())
            kept.append(text.trimmed());
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(separator);
}

[[maybe_unused]] const bool kInstalled = [] {
    CardActionHelper::setBusinessDetailsReader(&CardActionBusinessDetails::read);
    return true;
}();

} // namespace

void CardActionBusinessDetails::read(QrBusinessDetails& details) {
    auto& registry = platform::state::Registry::instance();
    if (!registry.isRegistered<ProfileDetailController>())
        return;
    const auto profile = registry.find<ProfileDetailController>();

    const QString name = profile->businessNameController.text().trimmed();
    if (!name.isEmpty())
        details.name = name;

    details.tradeLine =
        joined({profile->natureOfBusinessController.text(), profile->coreBusinessController.text()},
               QStringLiteral(" - "));
    const auto& loaded = profile->userProfile.get();
    const auto* business =
        loaded && loaded->bussinessProfileData ? &*loaded->bussinessProfileData : nullptr;
    // The two sources are not mixed: a form with "Retail" and an empty second field gives
    // "Retail", and the loaded category names are not looked at.
    if (!details.tradeLine && business != nullptr)
        details.tradeLine = joined({business->categoryName.value_or(QString()),
                                    business->subCategoryName.value_or(QString())},
                                   QStringLiteral(" - "));

    if (business != nullptr && business->businessImages) {
        for (const auto& image : *business->businessImages) {
            if (image.status.value_or(QString()).toLower() != QLatin1String("logo"))
                continue;
            const QString url = image.imageUrl.value_or(QString()).trimmed();
            if (!url.isEmpty())
                details.logoUrl = url;
            // The first logo entry ends the search even when its URL is blank; details.logoUrl
            // then keeps what it had.
            break;
        }
    }

    details.place = joined({profile->city.get(), profile->state.get(), profile->country.get()},
                           QStringLiteral(", "));
}

} // namespace corvane
