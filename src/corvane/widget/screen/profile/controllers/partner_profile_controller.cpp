/*
 * Serves a paged, searchable partner list and a small form for one partner. List work is handed to
 * partners_: each fetch, refresh or next page goes through it, and readPartners turns an answer
 * into rows. Typed searches pass through searches_ first, which calls back into partners_ for page
 * 1. The form is separate state: loadPartnerData fills it, resetAllFormFields empties it, and
 * onClose deletes its inputs, so the form code tests each pointer before use.
 */
#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"

#include "corvane/core/app_logger.h"
#include "corvane/models/entity/partner_list_entity.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/find_or_put.h"
#include "platform/state/registry.h"

#include <exception>

namespace corvane {

namespace {

const QString kPartnerFetchError = QStringLiteral("Error fetching partner list: ");

// An answer without a partner list gives zero rows instead of an error, so the paging code always
// has a list to work with.
QList<PartnerListPartners> readPartners(const platform::json::JsonObject& answer) {
    return PartnerListEntity::fromJson(answer).partners.value_or(QList<PartnerListPartners>{});
}

} // namespace

// searches_ calls into partners_, so partners_ must stay declared before it: members are built in
// declaration order and destroyed in reverse.
PartnerProfileController::PartnerProfileController(QObject* parent)
    : Controller(parent)
    , partners_(
          this,
          {.endpoint = QStringLiteral("partner_list"),
           .logPrefix = kPartnerFetchError,
           .rows = readPartners,
           .onApplied =
               [this] {
                   // partnerList refers to the rows inside partners_, so this logs the length of
                   // the whole list and not of the page just received.
                   AppLogger::d(
                       QStringLiteral("Partner list fetched. Count: %1").arg(partnerList.size()));
               }})
    , searches_([this](QString text) { return partners_.fetch(1, true, std::move(text)); },
                QStringLiteral("partner search"))
    , mobile(new TextEditingController(this))
    , email(new TextEditingController(this))
    , username(new TextEditingController(this)) {}

PartnerProfileController::~PartnerProfileController() = default;

void PartnerProfileController::onInit() {
    initializeDefaultCountry();
}

// Deleting an input turns its QPointer null, which is what the tests in loadPartnerData and
// resetAllFormFields rely on.
void PartnerProfileController::onClose() {
    for (QPointer<TextEditingController>* input : {&mobile, &email, &username})
        delete input->data();
}

void PartnerProfileController::initializeDefaultCountry() {
    try {
        // A country already chosen is kept, also when resetAllFormFields calls this.
        if (selectedCountry.get())
            return;
        if (std::optional<CountryInfo> india = CountryList::byIsoCode(QStringLiteral("IN")))
            selectedCountry.set(std::move(india));
    } catch (const std::exception& e) {
        AppLogger::e(QStringLiteral("PartnerProfileController: Error initializing country: ") +
                     QString::fromUtf8(e.what()));
    } catch (...) {
        AppLogger::e(
            QStringLiteral("PartnerProfileController: Error initializing country: unknown"));
    }
}

QCoro::Task<> PartnerProfileController::loadPartnerData(PartnerListPartners partner) {
    try {
        const auto fill = [](const QPointer<TextEditingController>& input,
                             const std::optional<QString>& value) {
            // An absent or empty value leaves the text that is in the input; only
            // resetAllFormFields empties it.
            if (input && value && !value->isEmpty())
                input->setText(*value);
        };
        fill(username, partner.username);
        fill(mobile, partner.phoneno);
        fill(email, partner.email);
        if (partner.id && *partner.id > 0)
            partnerId.set(QString::number(*partner.id));
        AppLogger::d(QStringLiteral("PartnerProfileController: partner data loaded for ") +
                     partner.username.value_or(QString()));
    } catch (const std::exception& e) {
        AppLogger::e(QStringLiteral("PartnerProfileController: Error loading partner data: ") +
                     QString::fromUtf8(e.what()));
    } catch (...) {
        AppLogger::e(
            QStringLiteral("PartnerProfileController: Error loading partner data: unknown"));
    }
    // Nothing above waits, so the fields are filled in one go; this statement is what makes the
    // function a coroutine.
    co_return;
}

void PartnerProfileController::resetAllFormFields() {
    for (const QPointer<TextEditingController>* input : {&mobile, &email, &username})
        if (*input)
            (*input)->clear();
    partnerId.set(QString());
    initializeDefaultCountry();
}

std::shared_ptr<PartnerProfileController> PartnerProfileController::findOrPut() {
    return platform::state::findOrPutUnbound<PartnerProfileController>();
}

QCoro::Task<> PartnerProfileController::fetchPartnerList(int page, bool reset,
                                                         std::optional<QString> search) {
    return partners_.fetch(page, reset, std::move(search));
}

QCoro::Task<> PartnerProfileController::refreshPartnerList() {
    return partners_.refresh();
}

void PartnerProfileController::updateSearch(const QString& text) {
    // The text is stored before the request starts, so a refresh or a next page asked for
    // meanwhile already uses the new search.
    partners_.searchText.set(text);
    partners_.list.restart();
    platform::async::fireAndForget(searches_.request(text), this);
}

QCoro::Task<> PartnerProfileController::loadMorePartners() {
    return partners_.loadMore();
}

} // namespace corvane
