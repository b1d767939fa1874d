/*
 * Shows sellable plans as cards under a name field, keeping the plans, the choice and the typed
 * text in the shared controller rather than in the widget. Changes travel one way: a click writes
 * the choice to the controller, whose listeners then update the cards, while a new list of plans
 * rebuilds the rows. The field's error look follows a flag owned by the screen, which add() raises
 * and typing lowers. The screen may be null or go away first, so it is checked before each use.
 */
#include "corvane/widget/bottomsheets/services/generic/amc_plan_list_tab.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

AmcPlanListTab::AmcPlanListTab(GenericServiceSelectionScreen* screen,
                               std::shared_ptr<GenericServiceSelectionController> controller,
                               QWidget* parent)
    : QWidget(parent)
    , screen_(screen)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("amcPlanListTab"));
    GenericServiceSelectionController& c = *controller_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("amcPlanBar"));
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(12, 10, 12, 4);
    line->setSpacing(8);
    field_ = new SpeechTextField;
    field_->setObjectName(QStringLiteral("amcPlanNameField"));
    // Created only when there is none yet, so text already held by the service controller is kept
    // when a tab is made again.
    if (!c.newAmcPlanController.get())
        c.newAmcPlanController.set(std::make_shared<TextEditingController>());
    // The first get() reads the observable and the second takes the raw pointer out of the shared
    // one. The field is handed only that raw pointer, while the shared one stays in the service
    // controller.
    field_->setController(c.newAmcPlanController.get().get());
    field_->setHint(kHint);
    QPointer<AmcPlanListTab> self(this);
    field_->setOnChanged([self](const QString& typed) {
        if (!self)
            return;
        self->controller_->onAmcPlanSearchChanged(typed);
        if (self->screen_)
            self->screen_->amcPlanFieldError().set(false);
    });
    if (screen_) {
        // The present value is applied by hand, and the listener then follows later changes.
        field_->setIsError(screen_->amcPlanFieldError().get());
        subscriptions_.push_back(screen_->amcPlanFieldError().listen(
            [this](const bool& error) { field_->setIsError(error); }));
        screen_->attachSearchField(field_->editor());
    }
    shake_ = new ShakeWidget(field_, bar);
    shake_->setObjectName(QStringLiteral("amcPlanNameShake"));
    line->addWidget(shake_, 1);

    addButton_ = new QToolButton(bar);
    addButton_->setObjectName(QStringLiteral("amcPlanAddButton"));
    // The button's text is the name of a glyph for the icon font, so assistive tools need proper
    // words here.
    addButton_->setAccessibleName(QStringLiteral("Add AMC plan"));
    addButton_->setCursor(Qt::PointingHandCursor);
    addButton_->setFixedSize(40, 40);
    addButton_->setFont(platform::ui::materialIconFont(22));
    addButton_->setText(platform::ui::materialGlyphName(QStringLiteral("add")));
    addButton_->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: white; "
                                             "border: none; border-radius: 20px; }")
                                  .arg(ThemeColors::accent().name()));
    connect(addButton_, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(add(), this); });
    line->addWidget(addButton_);
    column->addWidget(bar);

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("amcPlanList"));
    list_->setAccessibleName(QStringLiteral("AMC plans"));
    list_->setRowInsets(kSide, kBottom);
    // The plans start 8 below the bar.
    auto* top = new QWidget;
    top->setFixedHeight(kTop);
    list_->setHeader(top);
    // The list is given callbacks instead of plans: it asks for the count and for a row by index,
    // both read from the controller at that moment. After a change of plans the rows must
    // therefore be reset, as showPlans() does.
    list_->setRows([this] { return static_cast<int>(controller_->availableAmcPlans.size()); },
                   [this](QWidget* parent, int index) { return buildPlan(parent, index); });
    // The view ends its watches, then lets the controller go.
    list_->keepAlive(controller_);
    const auto rebuild = [this] { showPlans(); };
    list_->keep(c.availableAmcPlans.listen([rebuild](const QList<AmcListPlans>&) { rebuild(); }));
    // The subscriptions decide only whether the empty text shows (a choice adds the plan's
    // pending subscription): the cards stay.
    list_->keep(c.availableAmcSubscriptions.listen(
        [this](const QList<VehicleAmcSubscription>&) { showEmptyText(); }));
    // A choice changes the cards in place, so the chosen and the unchosen card change their
    // look over the card's animation.
    list_->keep(
        c.selectedAmcPlan.listen([this](const std::optional<AmcListPlans>&) { showChoice(); }));
    // Draws the plans the controller already holds, without waiting for the request below.
    showPlans();
    column->addWidget(list_, 1);

    // The job card form stays open in its tab while plans are added elsewhere (the Dashboard's
    // plan list): the plans that can be sold are asked for again as the tab is made, marked for
    // the job card's customer when there is one.
    const std::optional<qint64> customer = c.customerId;
    // A customer id of 42 is sent as "42"; without a customer the argument is empty. Any change
    // this makes to availableAmcPlans reaches the list through the listener above.
    platform::async::fireAndForget(
        c.fetchAmcPlanList(customer ? std::optional<QString>(QString::number(*customer))
                                    : std::nullopt),
        this);
}

AmcPlanListTab::~AmcPlanListTab() = default;

// A plan the customer holds counts as chosen whatever the current choice is. The status is
// compared without case or outer spaces, so " Active " matches, while "Inactive" or a missing
// status does not.
bool AmcPlanListTab::isPlanDrawnSelected(const AmcListPlans& plan) const {
    if (plan.customerActivePlan.value_or(QString()).trimmed().toLower() == QStringLiteral("active"))
        return true;
    const std::optional<AmcListPlans>& chosen = controller_->selectedAmcPlan.get();
    // Compared by id, so a plan fetched again still matches the copy stored as the choice.
    return chosen && chosen->id == plan.id;
}

// Works as a toggle with at most one plan chosen: clicking plan 7 chooses it, plan 9 then replaces
// it, and a second click on 9 leaves none. Unchoosing does not touch the selected subscription.
void AmcPlanListTab::onPlanTap(const AmcListPlans& plan) {
    GenericServiceSelectionController& c = *controller_;
    const std::optional<AmcListPlans>& chosen = c.selectedAmcPlan.get();
    if (chosen && chosen->id == plan.id) {
        c.selectedAmcPlan.set(std::nullopt);
        return;
    }
    // The subscription is dropped before the plan is set, so listeners to the plan do not find
    // both chosen at once.
    c.selectedAmcSubscription.set(std::nullopt);
    c.selectedAmcPlan.set(plan);
}

QCoro::Task<> AmcPlanListTab::add() {
    // A name of spaces only becomes empty here and takes the error path.
    const QString name = field_->controller() ? field_->controller()->text().trimmed() : QString();
    if (name.isEmpty()) {
        // The red look is not set directly: the flag reaches the field through the listener set up
        // in the constructor. Without a screen only the shake is seen.
        if (screen_)
            screen_->amcPlanFieldError().set(true);
        shake_->shake();
        co_return;
    }
    if (screen_)
        screen_->amcPlanFieldError().set(false);
    // The tab can be destroyed while the form is open, so what follows the wait must first ask
    // this guard.
    const platform::async::Guard alive(this);
    // The local copy lives in the coroutine's frame and keeps the controller alive across the
    // wait, even if the tab has released its own.
    const auto controller = controller_;
    auto opening = controller->openAddAmcPlan(this, name);
    co_await std::move(opening);
    // The guard is tested first because field_ may be read only while the tab exists. The form's
    // outcome is not looked at, so the name is cleared however it was closed.
    if (alive && field_->controller())
        field_->controller()->clear();
}

void AmcPlanListTab::showPlans() {
    showEmptyText();
    // The new rows are placed at once, not on the next turn of the event loop.
    list_->resetRows();
    list_->layoutNow();
}

// Can be called repeatedly: the placeholder is built only when missing and removed only when
// present. With no plans but one subscription the list stays blank, without the text.
void AmcPlanListTab::showEmptyText() {
    const GenericServiceSelectionController& c = *controller_;
    const bool empty = c.availableAmcPlans.isEmpty() && c.availableAmcSubscriptions.isEmpty();
    if (empty && !list_->placeholder()) {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(kSide, 0, kSide, 0);
        auto* label = new QLabel(kEmpty, box);
        label->setObjectName(QStringLiteral("amcPlanEmpty"));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; padding: 24px;")
                                 .arg(AppColors::grey600.name()));
        column->addWidget(label);
        column->addStretch(1);
        list_->setPlaceholder(box);
    } else if (!empty && list_->placeholder()) {
        list_->setPlaceholder(nullptr);
    }
}

void AmcPlanListTab::showChoice() {
    // All built cards are visited because the previously chosen one must lose its look too. Rows
    // built later get theirs in buildPlan().
    for (AmcCard* card : list_->findChildren<AmcCard*>())
        card->setSelected(isPlanDrawnSelected(card->plan()));
}

QWidget* AmcPlanListTab::buildPlan(QWidget* parent, int index) {
    const QList<AmcListPlans>& plans = controller_->availableAmcPlans.get();
    // An index outside the current plans gives no row instead of reading past the end.
    if (index < 0 || index >= plans.size())
        return nullptr;
    // A copy, because the card's click handler keeps the plan and the controller's list may be
    // replaced meanwhile.
    const AmcListPlans plan = plans.at(index);
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    // The gap is a margin above each row but the first, which already has the header's 8: rows 0,
    // 1 and 2 get 0, 10 and 10.
    column->setContentsMargins(0, index == 0 ? 0 : kSpacing, 0, 0);
    QPointer<AmcPlanListTab> self(this);
    auto* card = new AmcCard(plan, isPlanDrawnSelected(plan), true, [self, plan] {
        if (self)
            self->onPlanTap(plan);
    });
    column->addWidget(card);
    return row;
}

} // namespace corvane
