/*
 * Keeps a register of the live home for each role and forwards the shells' static calls to it.
 * start() enters the home in the register, links the back handler to the two sub-tab notifiers and
 * builds the tabbed home; until then the instance methods do nothing or answer false. Pointers to
 * widgets are held as QPointer, so a destroyed home reads as null.
 */
#include "corvane/screens/home/business_home.h"

#include "corvane/utils/back_button_handler.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"

#include <QAbstractScrollArea>

#include <QVBoxLayout>

namespace corvane {

namespace {

// Built on first use and shared by all roles, with one entry per role name.
QHash<QString, QPointer<BusinessHome>>& currentHomes() {
    static QHash<QString, QPointer<BusinessHome>> homes;
    return homes;
}

} // namespace

BusinessHome::BusinessHome(QString role, QWidget* parent)
    : QWidget(parent)
    , role_(std::move(role))
    , currentSubTab_(std::make_shared<platform::state::Rx<int>>(0))
    , requestedSubTab_(std::make_shared<platform::state::Rx<int>>(0)) {
    for (auto& position : scrollPositions_)
        position = std::make_shared<HomeScrollPosition>();
}

BusinessHome::~BusinessHome() {
    auto& homes = currentHomes();
    const auto it = homes.find(role_);
    // A newer home of the same role may already have taken the entry. If B replaced A, A's
    // destructor finds B here and leaves it registered.
    if (it != homes.end() && (it->isNull() || it->data() == this))
        homes.erase(it);
}

GenericHome* BusinessHome::genericHome() const {
    return home_.data();
}

BusinessHome* BusinessHome::currentOf(const QString& role) {
    return currentHomes().value(role).data();
}

void BusinessHome::scrollToTopOf(const QString& role) {
    if (BusinessHome* home = currentOf(role))
        home->scrollToTop();
}

QCoro::Task<> BusinessHome::refreshOf(QString role) {
    QPointer<BusinessHome> home = currentOf(role);
    if (!home)
        co_return;
    auto refreshing = home->refresh();
    co_await std::move(refreshing);
}

QCoro::Task<bool> BusinessHome::handleBackButtonOf(QString role) {
    QPointer<BusinessHome> home = currentOf(role);
    if (!home)
        co_return false;
    auto asking = home->handleBackButton();
    const bool mayLeave = co_await std::move(asking);
    co_return mayLeave;
}

// Kept out of the constructor because buildHomeConfig() is pure virtual and cannot reach the
// subclass while the base is being constructed.
void BusinessHome::start() {
    currentHomes().insert(role_, QPointer<BusinessHome>(this));
    BackButtonHandler::Options options;
    options.exitWarning = [](QWidget* context) { BackButtonHandler::showExitWarning(context); };
    options.tabRequest = requestedSubTab_.get();
    backHandler_ = new BackButtonHandler(std::move(options), this);
    // Hands over the present index directly, so the handler is right before the first tab change.
    backHandler_->updateCurrentTabIndex(currentSubTab_->get());
    subTabWatch_ = currentSubTab_->listen(
        [handler = QPointer<BackButtonHandler>(backHandler_)](const int& index) {
            if (handler)
                handler->updateCurrentTabIndex(index);
        });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    home_ = new GenericHome(buildHomeConfig(), this);
    layout->addWidget(home_);
}

void BusinessHome::rebuild() {
    // Has no effect before start() has built the tabbed home.
    if (home_)
        home_->setConfig(buildHomeConfig());
}

void BusinessHome::scrollToTop() {
    if (home_)
        home_->scrollToTop();
}

QCoro::Task<> BusinessHome::refresh() {
    QPointer<GenericHome> home = home_;
    if (!home)
        co_return;
    auto refreshing = home->refreshCurrentTab();
    co_await std::move(refreshing);
}

QCoro::Task<bool> BusinessHome::handleBackButton() {
    if (!backHandler_)
        co_return false;
    QPointer<BackButtonHandler> handler = backHandler_;
    auto asking = handler->handleBackButton(this);
    const bool mayLeave = co_await std::move(asking);
    co_return mayLeave;
}

} // namespace corvane
