// The route "/selection": the business type selection of sign-up. One card per business
// category ("Use the app as " + its name); the selected card shows its sub-categories ("Select
// Your Work") and, once one is chosen, its services ("Select Services"). "Submit" saves the
// choice and opens the role's first screen.
#pragma once

#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace corvane {

class NormalButton;
class SelectionChoiceBlock;
class SelectionController;
class SelectionRoleCard;
class ShakeWidget;

class Selection final : public platform::ui::ControllerPage<SelectionController> {
    Q_OBJECT
public:
    static constexpr int maxColumnWidth = 560;

    explicit Selection(QWidget* parent = nullptr);
    ~Selection() override;

    [[nodiscard]] QList<SelectionRoleCard*> cards() const;
    [[nodiscard]] SelectionChoiceBlock* subCategoryBlock() const { return subCategoryBlock_; }
    [[nodiscard]] SelectionChoiceBlock* serviceBlock() const { return serviceBlock_; }
    [[nodiscard]] QWidget* bottomBar() const { return bottomBar_; }
    [[nodiscard]] NormalButton* submitButton() const { return submitButton_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }

    // What "Submit" does: checks the choice with the shake feedback, then sends "step3".
    QCoro::Task<> onSubmitPressed();

protected:
    // Enter that no card took submits, once a card is chosen (the Submit button is shown).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuildCards();
    void placeDetails();
    void refreshCards();
    void refreshSubCategories();
    void refreshServices();
    void refreshBottomBar();

    QScrollArea* scroll_ = nullptr;
    QWidget* cardsHost_ = nullptr;
    QVBoxLayout* cardsLayout_ = nullptr;
    QLabel* emptyLabel_ = nullptr;
    QWidget* details_ = nullptr;
    SelectionChoiceBlock* subCategoryBlock_ = nullptr;
    SelectionChoiceBlock* serviceBlock_ = nullptr;
    QLabel* servicesCount_ = nullptr;
    QList<QPointer<SelectionRoleCard>> cards_;
    QWidget* bottomBar_ = nullptr;
    NormalButton* submitButton_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
