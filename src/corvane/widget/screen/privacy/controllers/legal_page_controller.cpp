/*
 * Loads a legal text from the server and keeps it for the page to show. Registration leads to
 * onInit(), which starts fetch() without waiting for it; fetch() posts to the endpoint of its
 * LegalPageKind, and that kind's reader turns the answer into a LegalPage. The screen follows the
 * two observable fields, isLoading and pages. The two controllers at the end only choose the kind,
 * so a change to loading affects both pages.
 */
#include "corvane/widget/screen/privacy/controllers/legal_page_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/privacy_policy_entity.h"
#include "corvane/models/entity/terms_entity.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/find_or_put.h"

namespace corvane {

namespace {

// Works for both models because it only needs these four fields by name. The designated
// initializers must stay in the order in which LegalPage declares its fields.
template <typename Data>
LegalPage pageOf(const Data& data) {
    return LegalPage{.pageTitle = data.pageTitle,
                     .longDescription = data.longDescription,
                     .metaDescription = data.metaDescription,
                     .updatedAt = data.updatedAt};
}

// Each kind stores one instantiation of this as its `read`. That erases the entity type, so
// fetch() needs no knowledge of the model behind a page.
template <typename Entity>
std::optional<LegalPage> readAnswer(const platform::json::JsonObject& answer) {
    const Entity entity = Entity::fromJson(answer);
    if (!entity.data)
        return std::nullopt;
    return pageOf(*entity.data);
}

} // namespace

const LegalPageKind& LegalPageKind::privacyPolicy() {
    // Built at the first call and kept until the program ends. The controller stores only a
    // reference to it, so it must not become a temporary or a shorter-lived object.
    static const LegalPageKind kind{
        .endpoint = QStringLiteral("privacy-policy"),
        .logText = QStringLiteral("Error fetching privacy: "),
        .title = QStringLiteral("Privacy Policy"),
        .breadcrumb = QStringLiteral("Privacy & Security"),
        .headerIcon = QStringLiteral("shield"),
        .detailsHeading = QStringLiteral("Policy Details"),
        .emptyIcon = QStringLiteral("privacy_tip"),
        .emptyText = QStringLiteral("No privacy policy available"),
        .read = &readAnswer<PrivacyPolicyEntity>,
    };
    return kind;
}

const LegalPageKind& LegalPageKind::terms() {
    static const LegalPageKind kind{
        .endpoint = QStringLiteral("terms-conditions"),
        .logText = QStringLiteral("Error fetching terms: "),
        .title = QStringLiteral("Terms & Conditions"),
        .breadcrumb = QStringLiteral("Terms & Conditions"),
        .headerIcon = QStringLiteral("gavel"),
        .detailsHeading = QStringLiteral("Terms Details"),
        .emptyIcon = QStringLiteral("article"),
        .emptyText = QStringLiteral("No terms & conditions available"),
        .read = &readAnswer<TermsEntity>,
    };
    return kind;
}

LegalPageController::LegalPageController(const LegalPageKind& kind, QObject* parent)
    : Controller(parent)
    , kind_(kind) {}

LegalPageController::~LegalPageController() = default;

void LegalPageController::onInit() {
    // The base class is initialized before the load starts, as fetch() already works on this
    // controller.
    Controller::onInit();
    platform::async::fireAndForget(fetch(), this);
}

QCoro::Task<> LegalPageController::fetch() {
    // Taken before the first suspension, so that the code after it can tell whether the controller
    // still exists.
    const platform::async::Guard alive(this);
    isLoading.set(true);
    auto sending = ControllerRequest::post(this, kind_.endpoint, {});
    const ApiResult result = co_await std::move(sending);
    // Must come before any member is touched: the controller may have been destroyed during the
    // request, and then even resetting isLoading would write to freed memory.
    if (!alive || result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kind_.logText);
    } else if (result.isHttpOk()) {
        // Two levels of optional: the inner one is empty when the answer has no data, the outer
        // one is added by ControllerRequest::read. Only when both are set is the page replaced, so
        // an earlier text survives an unusable answer.
        const std::optional<std::optional<LegalPage>> page =
            ControllerRequest::read(result, kind_.logText, kind_.read);
        if (page && *page)
            pages.assignAll({**page});
    }
    // Comes after the pages are set, so the screen finds the new text when the spinner goes.
    // Failures and other HTTP statuses reach this line too.
    isLoading.set(false);
}

PrivacyPolicyController::PrivacyPolicyController(QObject* parent)
    : LegalPageController(LegalPageKind::privacyPolicy(), parent) {}

PrivacyPolicyController::~PrivacyPolicyController() = default;

std::shared_ptr<PrivacyPolicyController> PrivacyPolicyController::findOrPut() {
    return platform::state::findOrPutUnbound<PrivacyPolicyController>();
}

TermsController::TermsController(QObject* parent)
    : LegalPageController(LegalPageKind::terms(), parent) {}

TermsController::~TermsController() = default;

std::shared_ptr<TermsController> TermsController::findOrPut() {
    return platform::state::findOrPutUnbound<TermsController>();
}

} // namespace corvane
