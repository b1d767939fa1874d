#include "corvane/widget/bottomsheets/services/generic/amc_plan_list_tab.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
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
    if (!c.newAmcPlanController.get())
        c.newAmcPlanController.set(std::make_shared<TextEditingController>());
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

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("amcPlanScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    list_ = new platform::ui::RxRebuilder([this] { return buildPlans(); });
    list_->setObjectName(QStringLiteral("amcPlanList"));
    list_->watch(c.availableAmcPlans);
    list_->watch(c.availableAmcSubscriptions);
    list_->watch(c.selectedAmcPlan);
    scroll->setWidget(list_);
    column->addWidget(scroll, 1);
}

AmcPlanListTab::~AmcPlanListTab() = default;

bool AmcPlanListTab::isPlanDrawnSelected(const AmcListPlans& plan) const {
    if (plan.customerActivePlan.value_or(QString()).trimmed().toLower() == QStringLiteral("active"))
        return true;
    const std::optional<AmcListPlans>& chosen = controller_->selectedAmcPlan.get();
    return chosen && chosen->id == plan.id;
}

void AmcPlanListTab::onPlanTap(const AmcListPlans& plan) {
    GenericServiceSelectionController& c = *controller_;
    const std::optional<AmcListPlans>& chosen = c.selectedAmcPlan.get();
    if (chosen && chosen->id == plan.id) {
        c.selectedAmcPlan.set(std::nullopt);
        return;
    }
    c.selectedAmcSubscription.set(std::nullopt);
    c.selectedAmcPlan.set(plan);
}

QCoro::Task<> AmcPlanListTab::add() {
    const QString name = field_->controller() ? field_->controller()->text().trimmed() : QString();
    if (name.isEmpty()) {
        if (screen_)
            screen_->amcPlanFieldError().set(true);
        shake_->shake();
        co_return;
    }
    if (screen_)
        screen_->amcPlanFieldError().set(false);
    const platform::async::Guard alive(this);
    const auto controller = controller_;
    auto opening = controller->openAddAmcPlan(this, name);
    co_await std::move(opening);
    if (alive && field_->controller())
        field_->controller()->clear();
}

QWidget* AmcPlanListTab::buildPlans() {
    GenericServiceSelectionController& c = *controller_;
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("amcPlanListBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(10);
    const QList<AmcListPlans> plans = c.availableAmcPlans.get();
    if (plans.isEmpty() && c.availableAmcSubscriptions.get().isEmpty()) {
        auto* empty = new QLabel(kEmpty, body);
        empty->setObjectName(QStringLiteral("amcPlanEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; padding: 24px;")
                                 .arg(AppColors::grey600.name()));
        column->addWidget(empty);
    }
    QPointer<AmcPlanListTab> self(this);
    for (const AmcListPlans& plan : plans) {
        auto* card = new AmcCard(plan, isPlanDrawnSelected(plan), true, [self, plan] {
            if (self)
                self->onPlanTap(plan);
        });
        column->addWidget(card);
    }
    column->addStretch(1);
    return body;
}

} // namespace corvane
