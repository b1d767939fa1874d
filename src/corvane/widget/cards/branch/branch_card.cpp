#include "corvane/widget/cards/branch/branch_card.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "platform/json/rules.h"

namespace corvane {

namespace {

QString branchJsonText(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::rules::anyAsText(*value).value_or(QString());
}

CardAccessors<GetBranchListBranchs> branchAccessors() {
    CardAccessors<GetBranchListBranchs> accessors;
    accessors.getPhoneNumber = [](const GetBranchListBranchs& b) -> std::optional<QString> {
        return branchJsonText(b.businessPhoneno);
    };
    accessors.getCountryCode = [](const GetBranchListBranchs& b) { return b.businessCountrycode; };
    accessors.getId = [](const GetBranchListBranchs& b) -> std::optional<QString> {
        return b.id ? QString::number(*b.id) : QString();
    };
    accessors.getUsername = [](const GetBranchListBranchs& b) { return b.businessName; };
    return accessors;
}

} // namespace

QString BranchCard::typeLabel(const std::optional<QString>& isBranch) {
    const QString value = isBranch.value_or(QString());
    const QString lower = value.toLower();
    if (lower == QLatin1String("shop"))
        return QStringLiteral("Retail Location");
    if (lower == QLatin1String("garage"))
        return QStringLiteral("Service Center");
    return value;
}

SalesGarageCard::Values BranchCard::values(const GetBranchListBranchs& branch) {
    SalesGarageCard::Values v;
    v.id = branch.id ? QString::number(*branch.id) : QString();
    v.name = branch.businessName.value_or(QString());
    v.phone = branchJsonText(branch.businessPhoneno);
    v.typeLabel = typeLabel(branch.isBranch);
    v.category = branch.categoryName.value_or(QString());
    QStringList services;
    for (const auto& service :
         branch.businessService.value_or(QList<GetBranchListBranchsBusinessService>{}))
        if (service.serviceName)
            services.append(*service.serviceName);
    v.services = services.join(QStringLiteral(", "));
    v.city = branch.businessCity.value_or(QString());
    v.state = branch.businessState.value_or(QString());
    v.country = branch.businessCountry.value_or(QString());
    v.location = branch.businessLocation.value_or(QString());
    for (const auto& image :
         branch.businessImage.value_or(QList<GetBranchListBranchsBusinessImage>{})) {
        const QString url = image.imageUrl.value_or(QString()).trimmed();
        if (!url.isEmpty())
            v.images.append(url);
    }
    return v;
}

SalesGarageCard* BranchCard::make(const GetBranchListBranchs& branch, Action onTap,
                                  QWidget* parent) {
    SalesGarageCard::Params params;
    params.values = values(branch);
    if (onTap)
        params.onTap = [onTap, branch]() -> QCoro::Task<> {
            QCoro::Task<> opening = onTap(branch);
            co_await std::move(opening);
        };
    params.onCall = [branch]() -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(branchAccessors().bind(branch));
        co_await std::move(calling);
    };
    params.onWhatsApp = [branch]() -> QCoro::Task<> {
        QCoro::Task<> sending = CardActionHelper::handleWhatsApp(branchAccessors().bind(branch),
                                                                 QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    return new SalesGarageCard(std::move(params), parent);
}

} // namespace corvane
