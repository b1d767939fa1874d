// The screen of "/amcPlanList" ("Offer & Packages"): the business's AMC plans as cards, from
// which a plan is opened in the plan form, and a "+" (or the add key) for a new plan. The list
// is the whole "amc_plan_list" answer, reloaded by the refresh button and F5; a save or a delete
// in the form reloads it too.
#pragma once

#include "platform/state/subscription.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace corvane {

class AmcController;
class PagedListView;

class AmcPlanListScreen final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRouteName = QStringLiteral("/amcPlanList");

    explicit AmcPlanListScreen(QWidget* parent = nullptr);
    ~AmcPlanListScreen() override;

    [[nodiscard]] const std::shared_ptr<AmcController>& controller() const { return controller_; }
    [[nodiscard]] PagedListView* listView() const { return list_; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }
    [[nodiscard]] QAbstractButton* refreshButton() const { return refresh_; }

    // Opens the plan form: for plan `planId`, or for a new plan (the form is emptied first).
    void openAmcForm(std::optional<QString> planId = std::nullopt);
    // Reloads the plans (the refresh button and F5, while cards are shown).
    void refresh();

private:
    void updateState();

    std::shared_ptr<AmcController> controller_;
    PagedListView* list_ = nullptr;
    QAbstractButton* add_ = nullptr;
    QAbstractButton* refresh_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
