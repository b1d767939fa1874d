// The chart of account groups: "Account Group Detail" lists every group of the business in
// sections by main group, with add, edit, delete and export; `GroupForm` adds or edits one group.
// System groups (not editable) are refused with an info toast. Both pages share the one
// registered AccountGroupController.
#pragma once

#include "corvane/models/entity/account_master_data.h"
#include "corvane/widget/screen/account/widgets/generic_account_list_layout.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QToolButton;

namespace corvane {

class AccountGroupController;
class BorderTextField;
class NormalButton;
class ShakeWidget;
template <typename T>
class ModernSuggestionField;

class AccountGroupListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AccountGroupListScreen(QWidget* parent = nullptr);
    ~AccountGroupListScreen() override;

    // The groups in sections by main group ("Other" when none), in order of first appearance,
    // each titled "[name]"; the groups keep their order.
    [[nodiscard]] static QList<SectionData<AccountMasterData>>
    sectionsOf(const QList<AccountMasterData>& groups);
    // Edit and delete act only on an editable group.
    [[nodiscard]] static bool isEditable(const AccountMasterData& group);

    // Opens the form for a new group (none) or an editable one; reloads after a saved form.
    void onAddEdit(std::optional<AccountMasterData> group);
    // Asks, then deletes an editable group.
    void onDelete(const AccountMasterData& group);

    [[nodiscard]] AccountGroupController& controller() const { return *controller_; }
    [[nodiscard]] GenericAccountListLayout<AccountMasterData>* list() const { return list_; }

private:
    QWidget* buildRow(const AccountMasterData& group, QWidget* parent);
    void showOptions(const AccountMasterData& group, const QPoint& at);
    void refresh();

    std::shared_ptr<AccountGroupController> controller_;
    GenericAccountListLayout<AccountMasterData>* list_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

class GroupForm final : public QWidget {
    Q_OBJECT
public:
    explicit GroupForm(std::optional<AccountMasterData> group = std::nullopt,
                       QWidget* parent = nullptr);
    ~GroupForm() override;

    // Checks the form (no toast: the button shakes) and saves it.
    void submit();

    [[nodiscard]] BorderTextField* nameField() const { return name_; }
    [[nodiscard]] BorderTextField* headerField() const { return header_; }
    [[nodiscard]] BorderTextField* sequenceField() const { return sequence_; }
    [[nodiscard]] ModernSuggestionField<AccountMasterData>* underGroupField() const {
        return underGroup_;
    }
    [[nodiscard]] NormalButton* saveButton() const { return button_; }
    [[nodiscard]] QLabel* hierarchyLabel() const { return hierarchy_; }
    [[nodiscard]] AccountGroupController& controller() const { return *controller_; }

private:
    void updateHierarchy();

    std::optional<AccountMasterData> group_;
    std::shared_ptr<AccountGroupController> controller_;
    BorderTextField* name_ = nullptr;
    BorderTextField* header_ = nullptr;
    BorderTextField* sequence_ = nullptr;
    ModernSuggestionField<AccountMasterData>* underGroup_ = nullptr;
    QToolButton* clear_ = nullptr;
    QLabel* hierarchy_ = nullptr;
    NormalButton* button_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
