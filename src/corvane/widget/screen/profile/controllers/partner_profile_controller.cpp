#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"

#include "corvane/core/app_logger.h"
#include "corvane/models/entity/partner_list_entity.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

const QString kPartnerFetchError = QStringLiteral("Error fetching partner list: ");

QList<PartnerListPartners> readPartners(const platform::json::JsonObject& answer) {
    return PartnerListEntity::fromJson(answer).partners.value_or(QList<PartnerListPartners>{});
}

} // namespace

PartnerProfileController::PartnerProfileController(QObject* parent)
    : Controller(parent)
    , partners_(this,
                {.endpoint = QStringLiteral("partner_list"),
                 .logPrefix = kPartnerFetchError,
                 .rows = readPartners,
                 .onApplied = [this] {
                     AppLogger::d(
                         QStringLiteral("Partner list fetched. Count: %1").arg(partnerList.size()));
                 }}) {}

PartnerProfileController::~PartnerProfileController() = default;

std::shared_ptr<PartnerProfileController> PartnerProfileController::findOrPut() {
    auto& registry = platform::state::Registry::instance();
    // An empty page id binds to no page.
    platform::state::RouteBinding unbound = registry.bindToRoute(QString());
    std::shared_ptr<PartnerProfileController> found = registry.put<PartnerProfileController>(
        [] { return std::make_shared<PartnerProfileController>(); });
    unbound.release();
    return found;
}

QCoro::Task<> PartnerProfileController::fetchPartnerList(int page, bool reset,
                                                         std::optional<QString> search) {
    return partners_.fetch(page, reset, std::move(search));
}

QCoro::Task<> PartnerProfileController::refreshPartnerList() {
    return partners_.refresh();
}

void PartnerProfileController::updateSearch(const QString& text) {
    partners_.updateSearch(text);
}

QCoro::Task<> PartnerProfileController::loadMorePartners() {
    return partners_.loadMore();
}

} // namespace corvane
