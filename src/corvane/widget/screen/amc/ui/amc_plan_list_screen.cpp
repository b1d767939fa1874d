/*
 * Shows the AMC plans held by an AmcController as cards and opens the plan form over that same
 * controller. The constructor builds the widgets, subscribes to the controller's loading flag and
 * plan list, and starts the first fetch once a frame has passed. A change to either goes through
 * updateState, which decides between cards, spinner and empty text, so the fetching code never
 * touches the widgets itself. Fetches and form openings run as started tasks, whose errors are
 * handed to ControllerRequest with a text prefix.
 */
#include "corvane/widget/screen/amc/ui/amc_plan_list_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/screen/amc/ui/amc_form.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Builds the text shown when there are no plans; the equal stretches above and below keep the two
// labels in the vertical middle. The box is returned without a parent, for the caller to hand on.
QWidget* emptyState() {
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("amcPlansEmpty"));
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    auto* title = new QLabel(QStringLiteral("No Offer & Packages Found"));
    title->setObjectName(QStringLiteral("amcPlansEmptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(
        themed(QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")));
    auto* line = new QLabel(QStringLiteral("Create your first offer or package plan"));
    line->setObjectName(QStringLiteral("amcPlansEmptyLine"));
    line->setAlignment(Qt::AlignCenter);
    line->setStyleSheet(themed(QStringLiteral("font-size: 13px; color: @mutedText;")));
    column->addWidget(title);
    column->addWidget(line);
    column->addStretch(1);
    return box;
}

} // namespace

AmcPlanListScreen::AmcPlanListScreen(QWidget* parent)
    : QWidget(parent)
    , controller_(platform::state::Registry::instance().put<AmcController>(
          [] { return std::make_shared<AmcController>(); })) {
    setObjectName(QStringLiteral("amcPlanListScreen"));
    AmcController* c = controller_.get();

    auto* refresh = new QToolButton();
    refresh->setObjectName(QStringLiteral("amcPlansRefresh"));
    refresh->setAccessibleName(QStringLiteral("Refresh"));
    refresh->setToolTip(QStringLiteral("Refresh (F5)"));
    refresh->setAutoRaise(true);
    refresh->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22, ThemeColors::text())));
    // The explicit this-> is needed because the local button named refresh hides the method of the
    // same name.
    connect(refresh, &QToolButton::clicked, this, [this] { this->refresh(); });
    refresh_ = refresh;
    AppBarOptions bar;
    bar.actions.append(refresh);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Offer & Packages"), bar));
    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("amcPlanCards"));
    list_->setAccessibleName(QStringLiteral("AMC plans"));
    // The row callbacks below read the list through a raw pointer into the controller. As a child
    // widget, the list is deleted by the QWidget base destructor, after controller_ has already
    // been released, so it is given a share of its own.
    list_->keepAlive(controller_);
    const auto* plans = &c->packageList;
    list_->setRows(PagedListView::countOf(plans), [this, plans](QWidget* parent, int index) {
        // Copied, so that the card is built from its own plan and not from a reference into a list
        // that a reload can replace.
        const AmcListPlans plan = plans->at(index);
        // The form takes the id as text: 42 becomes "42". A missing id stays empty and is not
        // turned into a number.
        const std::optional<QString> id =
            plan.id ? std::optional<QString>(QString::number(*plan.id)) : std::nullopt;
        auto* card = new AmcCard(
            plan, false, false, [this, id] { openAmcForm(id); }, &AmcController::formatCurrency,
            QMargins(8, 4, 8, 4), parent);
        card->setObjectName(QStringLiteral("amcPlanCard"));
        return card;
    });
    list_->followRows(c->packageList);
    column->addWidget(list_, 1);

    // Parented to the screen and left out of the column layout, so it takes no space from the
    // list.
    auto* add = new FloatingAddButton(
        ThemeColors::accent(), [this] { openAmcForm(); }, this);
    add->setObjectName(QStringLiteral("amcPlanAdd"));
    add->setAccessibleName(QStringLiteral("Add AMC Plan"));
    add_ = add;
    auto* addKey = new QShortcut(QKeySequence::New, this);
    connect(addKey, &QShortcut::activated, this, [this] { openAmcForm(); });
    auto* refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refreshKey, &QShortcut::activated, this, [this] { this->refresh(); });

    // The callbacks capture this, so their subscriptions are kept in watches_, a member that goes
    // with the screen. The direct updateState call after them sets the first state without waiting
    // for a change.
    watches_.push_back(c->isLoading.listen([this](bool) { updateState(); }));
    watches_.push_back(c->packageList.listen([this](const auto&) { updateState(); }));
    updateState();

    // The pointer is passed as a parameter and not captured: parameters are copied into the
    // coroutine frame, while the captures of this temporary lambda would be gone after the first
    // suspension. The screen can be deleted during the wait, hence the QPointer and the check
    // after it.
    platform::async::fireAndForget(
        [](QPointer<AmcPlanListScreen> screen) -> QCoro::Task<> {
            co_await platform::async::afterNextFrame();
            if (!screen)
                co_return;
            ControllerRequest::startLogged(screen->controller_->fetchPackageList(),
                                           QStringLiteral("Error fetching packages: "),
                                           screen.data());
        }(QPointer<AmcPlanListScreen>(this)),
        this);
}

AmcPlanListScreen::~AmcPlanListScreen() = default;

// Runs on each change of the loading flag or the plans. Cards win over loading: with 3 plans
// shown, a reload that sets isLoading leaves them in place, and the spinner appears only while the
// list is empty. Each call with an empty list makes a new placeholder widget.
void AmcPlanListScreen::updateState() {
    AmcController* c = controller_.get();
    const bool empty = c->packageList.get().isEmpty();
    // The refresh is offered only with cards shown.
    refresh_->setVisible(!empty);
    if (!empty) {
        list_->setPlaceholder(nullptr);
        return;
    }
    if (c->isLoading.get()) {
        auto* spinner = new ScrollToLoadSpinner();
        spinner->setObjectName(QStringLiteral("amcPlansSpinner"));
        list_->setPlaceholder(spinner);
    } else {
        list_->setPlaceholder(emptyState());
    }
}

void AmcPlanListScreen::refresh() {
    // Hiding the button doesn't disable the F5 shortcut, so the rule that only a filled list is
    // refreshed has to be checked here too.
    if (controller_->packageList.get().isEmpty())
        return;
    ControllerRequest::startLogged(controller_->fetchPackageList(),
                                   QStringLiteral("Error fetching packages: "), this);
}

void AmcPlanListScreen::openAmcForm(std::optional<QString> planId) {
    // The form works on this screen's controller, so values left there by an earlier form would
    // otherwise show up in a new plan. This has to come before planId is moved from below.
    if (!planId)
        controller_->clearForm();
    // Handed to the coroutine as a parameter, so the controller stays alive while the form is
    // open, even if this screen goes first.
    const std::shared_ptr<AmcController> c = controller_;
    // Not awaited: a save or a delete reloads the list the screen shows.
    ControllerRequest::startLogged(
        [](std::shared_ptr<AmcController> amc, std::optional<QString> id) -> QCoro::Task<> {
            auto pushing = AppNavigation::to(
                [amc, id](const platform::nav::RouteSettings&) { return new AmcForm(amc, id); },
                AmcForm::kRouteName);
            co_await std::move(pushing);
        }(c, std::move(planId)),
        QStringLiteral("Error opening the AMC plan form: "), this);
}

} // namespace corvane
