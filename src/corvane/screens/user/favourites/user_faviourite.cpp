/*
 * Shows one of three blocks, a spinner, an empty notice or the card list, according to the state
 * of a controller shared through the registry. The constructor finds or registers that controller,
 * ties the list to its rows and then listens to the loading flag and the rows; both listeners end
 * in update(), which picks the visible block. A refresh only runs a load on the controller, so the
 * page changes through those same listeners. The toggle installed for the business page looks up
 * the same controller type in the registry.
 */
#include "corvane/screens/user/favourites/user_faviourite.h"

#include "corvane/widget/screen/garage_shop_detail/garage_shop_profile_page.h"

#include "corvane/screens/user/favourites/controller/user_faviourite_controller.h"
#include "corvane/screens/user/favourites/user_garage_faviourite_card.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QWidget* spinnerBlock(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("favouritesSpinner"));
    auto* column = new QVBoxLayout(box);
    auto* spinner = new QProgressBar(box);
    // An empty range puts QProgressBar in its busy state, which suits a load that reports no
    // progress.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(120);
    spinner->setAccessibleName(QStringLiteral("Loading favourites"));
    column->addWidget(spinner, 0, Qt::AlignCenter);
    return box;
}

QWidget* emptyBlock(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("favouritesEmpty"));
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    auto* icon = new QLabel(box);
    icon->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("bookmark_border"), 64,
                                                     ThemeColors::mutedText()));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(QStringLiteral("No Favourites Yet"), box);
    title->setObjectName(QStringLiteral("favouritesEmptyTitle"));
    title->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 18px; font-weight: 700;")));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* text = new QLabel(QStringLiteral("Garages you favourite will appear here"), box);
    text->setObjectName(QStringLiteral("favouritesEmptyText"));
    text->setStyleSheet(themed(QStringLiteral("color: @mutedText; font-size: 14px;")));
    column->addWidget(text, 0, Qt::AlignHCenter);
    // One share of the spare height goes above the icon and two below the text: with 300 spare
    // pixels, 100 lie above and 200 below.
    column->addStretch(2);
    return box;
}

} // namespace

void UserFaviourite::installFavouriteToggle() {
    // The lambda is a coroutine and captures nothing, so no state is lost if the closure goes away
    // while it waits.
    GarageShopProfilePage::bindFavouriteToggle([](QString garageId,
                                                  bool isFavourite) -> QCoro::Task<bool> {
        // Works without a favourites page, since put() registers a controller when there is none.
        // The local shared pointer keeps it alive until the answer is in.
        const auto favourites = platform::state::Registry::instance().put<UserFaviouriteController>(
            [] { return std::make_shared<UserFaviouriteController>(); });
        auto toggling = favourites->garageFaviourite(std::move(garageId), isFavourite);
        co_return co_await std::move(toggling);
    });
}

UserFaviourite::UserFaviourite(QWidget* parent)
    : QWidget(parent)
    , controller_(platform::state::Registry::instance().put<UserFaviouriteController>(
          [] { return std::make_shared<UserFaviouriteController>(); })) {
    setObjectName(QStringLiteral("userFaviourite"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A page pushed over the customer's shell: the app bar's back arrow returns to it.
    AppBarOptions bar;
    // Turns null when the page is destroyed; the callbacks holding it test it before they touch a
    // member.
    const QPointer<UserFaviourite> self(this);
    bar.actions.append(appBarRefreshButton(this, [self] {
        if (self)
            platform::async::fireAndForget(self->refresh(), self);
    }));
    column->addWidget(customAppBar(QStringLiteral("My Favourites"), bar, this));

    body_ = new QStackedWidget(this);
    spinner_ = spinnerBlock(body_);
    empty_ = emptyBlock(body_);
    list_ = new PagedListView(body_);
    list_->setObjectName(QStringLiteral("favouritesList"));
    // The count and id callbacks rest on this bare pointer into the controller, so the controller
    // must outlive their use. That is why the list is also handed the shared pointer through
    // keepAlive().
    const auto* rows = &controller_->favouriteGarages;
    // Rows are read when a card is built, so an index left over from a longer list gives null
    // instead of reading past the end. Only the exact text "1" marks a card as favourite; a
    // missing value does not.
    list_->setRecords(PagedListView::countOf(rows), PagedListView::idsOf(rows),
                      [self](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
                          if (!self || index >= self->controller_->favouriteGarages.size())
                              return static_cast<QWidget*>(nullptr);
                          const auto& record = self->controller_->favouriteGarages.at(index);
                          return static_cast<QWidget*>(new UserGarageFaviouriteCard(
                              record, self->controller_,
                              record.isFavourite.value_or(QString()) == QLatin1String("1"),
                              parent));
                      });
    list_->followRows(controller_->favouriteGarages);
    list_->keepAlive(controller_);
    body_->addWidget(spinner_);
    body_->addWidget(empty_);
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    watches_.push_back(controller_->isLoadingFavourites.listen([this](bool) { update(); }));
    watches_.push_back(controller_->favouriteGarages.listen([this](const auto&) { update(); }));
    // The controller may already be loading or hold rows from earlier use, so the first block is
    // chosen from its present state.
    update();
}

UserFaviourite::~UserFaviourite() = default;

UserFaviourite::Shown UserFaviourite::shown() const {
    // Reads the stack and not the controller, so the answer is what is on screen.
    if (body_->currentWidget() == spinner_)
        return Shown::Spinner;
    if (body_->currentWidget() == empty_)
        return Shown::Empty;
    return Shown::Cards;
}

UserGarageFaviouriteCard* UserFaviourite::cardAt(int index) const {
    return qobject_cast<UserGarageFaviouriteCard*>(list_->cardAt(index));
}

// Hides QWidget::update(): inside this class a plain update() picks the block and does not ask for
// a repaint.
void UserFaviourite::update() {
    // Loading is tested first. A reload therefore covers the present cards, and an empty list
    // shows its notice only when no load is running.
    if (controller_->isLoadingFavourites.get())
        body_->setCurrentWidget(spinner_);
    else if (controller_->favouriteGarages.isEmpty())
        body_->setCurrentWidget(empty_);
    else
        body_->setCurrentWidget(list_);
}

QCoro::Task<> UserFaviourite::refresh() {
    // The copy keeps the controller alive across the wait even if the page is closed meanwhile;
    // nothing after the wait touches the page.
    const std::shared_ptr<UserFaviouriteController> controller = controller_;
    auto loading = controller->fetchGarageFaviouriteList();
    co_await std::move(loading);
}

} // namespace corvane
