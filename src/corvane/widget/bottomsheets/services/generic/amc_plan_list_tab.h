// The "AMC Plans" tab of the selection page: a name field with a "+" that opens the AMC plan
// form for a new plan, then the plans that can be sold as selectable cards. A click on a plan
// chooses it for sale with the job sheet (dropping the subscription in use) or, on the chosen
// plan, unchooses it. Plans the customer already holds are drawn chosen and take no clicks.
#pragma once

#include "corvane/widget/screen/amc/models/amc_list_plans.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QToolButton;

namespace corvane {

class GenericServiceSelectionController;
class GenericServiceSelectionScreen;
class PagedListView;
class ShakeWidget;
class SpeechTextField;

class AmcPlanListTab final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kHint = QStringLiteral("Enter Plan name");
    static inline const QString kEmpty = QStringLiteral("No AMC Plans available");

    AmcPlanListTab(GenericServiceSelectionScreen* screen,
                   std::shared_ptr<GenericServiceSelectionController> controller,
                   QWidget* parent = nullptr);
    ~AmcPlanListTab() override;

    [[nodiscard]] SpeechTextField* nameField() const { return field_; }
    [[nodiscard]] ShakeWidget* nameShake() const { return shake_; }
    [[nodiscard]] QToolButton* addButton() const { return addButton_; }
    [[nodiscard]] PagedListView* planList() const { return list_; }

    // The "+": a blank name shakes the field in its error look; a name opens the AMC plan form
    // with it and empties the field afterwards.
    QCoro::Task<> add();
    // A click on a plan's card.
    void onPlanTap(const AmcListPlans& plan);
    // Drawn chosen: held by the customer, or the plan chosen for sale.
    [[nodiscard]] bool isPlanDrawnSelected(const AmcListPlans& plan) const;

private:
    // The list's margins: 12 at the sides, 8 above the first plan, 10 between plans and 12
    // below the last.
    static constexpr int kSide = 12;
    static constexpr int kTop = 8;
    static constexpr int kSpacing = 10;
    static constexpr int kBottom = 12;

    // The plans again (after a change of the plans, the subscriptions or the choice), or the
    // empty text when there are neither plans nor subscriptions.
    void showPlans();
    // The empty text when there are neither plans nor subscriptions, else none.
    void showEmptyText();
    // The chosen look on the cards built, after a choice.
    void showChoice();
    QWidget* buildPlan(QWidget* parent, int index);

    QPointer<GenericServiceSelectionScreen> screen_;
    std::shared_ptr<GenericServiceSelectionController> controller_;
    SpeechTextField* field_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    QToolButton* addButton_ = nullptr;
    PagedListView* list_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
