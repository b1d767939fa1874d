#include "corvane/widget/screen/profile/ui/partner_list_screen.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/cards/paged_list_body.h"
#include "corvane/widget/cards/paged_list_scroll_trigger.h"
#include "corvane/widget/cards/partner/partner_card.h"
#include "corvane/widget/cards/record_card_list.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/screen/profile/ui/partner_profile.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using PartnerRow = PartnerListPartners;

CardAccessors<PartnerRow> partnerAccessors() {
    CardAccessors<PartnerRow> accessors;
    accessors.getPhoneNumber = [](const PartnerRow& p) { return p.phoneno; };
    accessors.getCountryCode = [](const PartnerRow& p) { return p.countryCode; };
    accessors.getId = [](const PartnerRow& p) -> std::optional<QString> {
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
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* reload = new QToolButton;
    reload->setObjectName(QStringLiteral("refreshButton"));
    reload->setText(QStringLiteral("Refresh"));
    reload->setToolTip(QStringLiteral("Refresh"));
    reload->setCursor(Qt::PointingHandCursor);
    connect(reload, &QToolButton::clicked, this, [this] { refresh(); });
    refresh_ = reload;
    AppBarOptions bar;
    bar.actions = {reload};
    column->addWidget(customAppBar(QStringLiteral("Partner List"), bar, this));

    auto* searchBox = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchBox);
    searchLayout->setContentsMargins(12, 8, 12, 8);
    search_ = new CustomSearchField(
        c->searchQuery, QStringLiteral("Search"),
        [c](const QString& text) { c->updateSearch(text); }, searchBox);
    search_->setOnClear([c] {
        c->searchQuery.set(QString());
        c->updateSearch(QString());
    });
    searchLayout->addWidget(search_);
    column->addWidget(searchBox);

    PagedListBody::Config body;
    body.isLoading = &c->isLoading;
    body.isLoadingMore = &c->isLoadingMore;
    body.count = [c] { return static_cast<int>(c->partnerList.size()); };
    body.idAt = [c](int index) {
        const PartnerRow& row = c->partnerList.at(index);
        return row.id ? QString::number(*row.id) : QStringLiteral("#%1").arg(index);
    };
    body.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return buildCard(parent, index);
    };
    body.emptyText = [c] {
        return c->searchQuery.get().isEmpty()
                   ? QStringLiteral("No Partners Found")
                   : QStringLiteral("No Partners match your search criteria");
    };
    body.onRefresh = [this] { refresh(); };
    body_ = new PagedListBody(body, this);
    column->addWidget(body_, 1);

    watches_.push_back(
        c->partnerList.listen([this](const QList<PartnerRow>&) { body_->rowsReset(); }));
    watches_.push_back(c->searchQuery.listen([this](const QString&) { body_->update(); }));

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { refresh(); });

    add_ = new FloatingAddButton(
        QColor(0x3E, 0x3C, 0x98), [this] { openProfile(std::nullopt); }, this);

    const std::shared_ptr<PartnerProfileController> shared = sharedController();
    new PagedListScrollTrigger(
        body_->list(), [shared] { return shared->partnerList.isEmpty(); },
        [shared] { platform::async::fireAndForget(shared->fetchPartnerList(), shared.get()); },
        [shared] { platform::async::fireAndForget(shared->loadMorePartners(), shared.get()); });
}

PartnerListScreen::~PartnerListScreen() {
    watches_.clear();
}

void PartnerListScreen::refresh() {
    platform::async::fireAndForget(controller()->refreshPartnerList(), controller());
}

void PartnerListScreen::openProfile(std::optional<PartnerListPartners> partner) {
    platform::async::fireAndForget(
        AppNavigation::to(
            [partner](const platform::nav::RouteSettings&) { return new PartnerProfile(partner); },
            QStringLiteral("PartnerProfile")),
        this);
}

QWidget* PartnerListScreen::buildCard(QWidget* parent, int index) {
    PartnerProfileController* c = controller();
    if (index < 0 || index >= c->partnerList.size())
        return nullptr;
    PartnerCardConfig<PartnerRow> row;
    row.item = std::make_shared<const PartnerRow>(c->partnerList.at(index));
    row.getId = [](const PartnerRow& p) { return p.id ? QString::number(*p.id) : QString(); };
    row.getName = [](const PartnerRow& p) -> std::optional<QString> {
        return p.username ? *p.username : QStringLiteral("Unknown Partner");
    };
    row.getOwnerMobileNumber = [](const PartnerRow& p) { return p.phoneno; };
    row.getStatus = [](const PartnerRow& p) -> std::optional<QString> {
        return p.registerStatus == 1 ? QStringLiteral("Registered") : QStringLiteral("Pending");
    };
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
