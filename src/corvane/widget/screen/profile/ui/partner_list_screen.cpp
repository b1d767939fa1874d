/*
 * Builds the partner list page by describing it to SearchableListPage, which hands back the search
 * field, the list and the buttons that the screen keeps. Rows, search text and loading flags are
 * passed as pointers into the shared PartnerProfileController, and the page calls back for cards,
 * searching, page loads and refresh. A card works on its own copy of a row. Tapping it opens
 * PartnerProfile with that partner, while the add button opens the same screen with none.
 */
#include "corvane/widget/screen/profile/ui/partner_list_screen.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/partner/partner_card.h"
#include "corvane/widget/cards/searchable_list_page.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/screen/profile/ui/partner_profile.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>

namespace corvane {

namespace {

using PartnerRow = PartnerListPartners;

// Tells CardActionHelper where a partner row keeps its phone, country code, id and name; the call
// and WhatsApp actions bind it to the tapped row.
CardAccessors<PartnerRow> partnerAccessors() {
    CardAccessors<PartnerRow> accessors;
    accessors.getPhoneNumber = [](const PartnerRow& p) { return p.phoneno; };
    accessors.getCountryCode = [](const PartnerRow& p) { return p.countryCode; };
    accessors.getId = [](const PartnerRow& p) -> std::optional<QString> {
        // A missing id becomes an empty string, not an empty optional; id 42 becomes "42".
        return p.id ? QString::number(*p.id) : QString();
    };
    accessors.getUsername = [](const PartnerRow& p) { return p.username; };
    return accessors;
}

} // namespace

PartnerListScreen::PartnerListScreen(QWidget* parent)
    : ControllerPage(PartnerProfileController::findOrPut(), parent) {
    setObjectName(QStringLiteral("partnerListPage"));
    PartnerProfileController* c = controller();
    SearchableListPage::Description<PartnerRow> d;
    d.title = QStringLiteral("Partner List");
    d.rows = &c->partnerList;
    d.searchText = &c->searchQuery;
    d.isLoading = &c->isLoading;
    d.isLoadingMore = &c->isLoadingMore;
    d.emptyText = QStringLiteral("No Partners Found");
    d.noMatchText = QStringLiteral("No Partners match your search criteria");
    d.onSearch = [c](const QString& text) { c->updateSearch(text); };
    d.card = [this](QWidget* parent, int index) { return buildCard(parent, index); };
    d.onRefresh = [this] { refresh(); };
    d.addColor = ThemeColors::accent();
    d.onAdd = [this] { openProfile(std::nullopt); };
    // The two page loads hold the shared pointer, so the controller stays alive as long as these
    // callbacks do.
    const std::shared_ptr<PartnerProfileController> shared = sharedController();
    d.loadFirstPage = [shared] {
        platform::async::fireAndForget(shared->fetchPartnerList(), shared.get());
    };
    d.loadMore = [shared] {
        platform::async::fireAndForget(shared->loadMorePartners(), shared.get());
    };
    const SearchableListPage built = SearchableListPage::build(this, std::move(d));
    search_ = built.search;
    body_ = built.list;
    refresh_ = built.refresh;
    add_ = built.add;
}

void PartnerListScreen::refresh() {
    platform::async::fireAndForget(controller()->refreshPartnerList(), controller());
}

// The partner is captured by value, so the route builder does not depend on this call's argument
// still being there.
void PartnerListScreen::openProfile(std::optional<PartnerListPartners> partner) {
    platform::async::fireAndForget(
        AppNavigation::to(
            [partner](const platform::nav::RouteSettings&) { return new PartnerProfile(partner); },
            QStringLiteral("PartnerProfile")),
        this);
}

QWidget* PartnerListScreen::buildCard(QWidget* parent, int index) {
    PartnerProfileController* c = controller();
    // An index outside the current rows gives no card: with three rows, index 3 returns null.
    if (index < 0 || index >= c->partnerList.size())
        return nullptr;
    PartnerCardConfig<PartnerRow> row;
    // The row is copied, so the card and its actions keep their data when a refresh replaces the
    // list.
    row.item = std::make_shared<const PartnerRow>(c->partnerList.at(index));
    row.getId = [](const PartnerRow& p) { return p.id ? QString::number(*p.id) : QString(); };
    row.getName = [](const PartnerRow& p) -> std::optional<QString> {
        return p.username ? *p.username : QStringLiteral("Unknown Partner");
    };
    row.getOwnerMobileNumber = [](const PartnerRow& p) { return p.phoneno; };
    row.getStatus = [](const PartnerRow& p) -> std::optional<QString> {
        // An unset status also reads Pending, since just the value 1 counts as registered.
        return p.registerStatus == 1 ? QStringLiteral("Registered") : QStringLiteral("Pending");
    };
    // The tap may come after the screen is gone; the call and WhatsApp actions need no screen and
    // so hold none.
    const QPointer<PartnerListScreen> self(this);
    row.onTap = [self](std::shared_ptr<const PartnerRow> p) -> QCoro::Task<> {
        if (self)
            self->openProfile(*p);
        co_return;
    };
    row.onCall = [](std::shared_ptr<const PartnerRow> p) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(partnerAccessors().bind(*p));
        co_await std::move(calling);
    };
    row.onWhatsApp = [](std::shared_ptr<const PartnerRow> p) -> QCoro::Task<> {
        QCoro::Task<> sending = CardActionHelper::handleWhatsApp(partnerAccessors().bind(*p),
                                                                 QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    QWidget* card = makePartnerCard(row, parent);
    return card;
}

} // namespace corvane
