#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "platform/state/registry.h"
#include "corvane/models/entity/partner_list_entity.h"
#include "corvane/utils/core/app_logger.h"

namespace corvane {

namespace {

const QString kPartnerFetchError = QStringLiteral("Error fetching partner list: ");

} // namespace

PartnerProfileController::PartnerProfileController(QObject* parent)
    : Controller(parent) {}

PartnerProfileController::~PartnerProfileController() = default;

std::shared_ptr<PartnerProfileController> PartnerProfileController::findOrPut() {
    auto& registry = platform::state::Registry::instance();
    // An empty page id binds to no page.
    platform::state::RouteBinding unbound = registry.bindToRoute(QString());
    std::shared_ptr<PartnerProfileController> found =
        registry.put<PartnerProfileController>([] { return std::make_shared<PartnerProfileController>(); });
    unbound.release();
    return found;
}

QCoro::Task<> PartnerProfileController::fetchPartnerList(int page, bool reset,
                                                         std::optional<QString> search) {
    const bool firstPage = page == 1 || reset;
    // Page 1 has no guard: each search change starts its own request.
    (firstPage ? isLoading : isLoadingMore).set(true);

    boost::json::object body;
    if (search && !search->isEmpty())
        body["search"] = search->toStdString();
    body["page"] = page;
    auto sending = ControllerRequest::post(this, QStringLiteral("partner_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    takeAnswer(result, page, firstPage);
    isLoading.set(false);
    isLoadingMore.set(false);
}

void PartnerProfileController::takeAnswer(const ApiResult& result, int page, bool firstPage) {
    if (result.failed()) {
        ControllerRequest::logFailure(result, kPartnerFetchError);
        return;
    }
    if (!result.isHttpOk() || !isStatusOne(result))
        return;
    const std::optional<PartnerListEntity> entity =
        ControllerRequest::read(result, kPartnerFetchError, &PartnerListEntity::fromJson);
    if (!entity)
        return;
    const QList<PartnerListPartners> partners =
        entity->partners.value_or(QList<PartnerListPartners>{});
    if (firstPage)
        partnerList.assignAll(partners);
    else
        partnerList.addAll(partners);
    hasMore.set(!partners.isEmpty());
    currentPage.set(page);
    AppLogger::d(QStringLiteral("Partner list fetched. Count: %1").arg(partnerList.size()));
}

QCoro::Task<> PartnerProfileController::refreshPartnerList() {
    currentPage.set(1);
    hasMore.set(true);
    auto loading = fetchPartnerList(1, true);
    co_await std::move(loading);
}

void PartnerProfileController::updateSearch(const QString& text) {
    searchQuery.set(text);
    currentPage.set(1);
    hasMore.set(true);
    ControllerRequest::startLogged(fetchPartnerList(1, true, text), kPartnerFetchError, this);
}

QCoro::Task<> PartnerProfileController::loadMorePartners() {
    if (isLoadingMore.get() || !hasMore.get())
        co_return;
    auto loading = fetchPartnerList(currentPage.get() + 1);
    co_await std::move(loading);
}

} // namespace corvane
