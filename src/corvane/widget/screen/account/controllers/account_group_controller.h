// The chart of account groups: reloads the shared group list (CustomListController's, never
// written here), keeps the group form (name, display name, sequence, parent group) with its
// marks and the parent-group choices with their filter, and saves, deletes and exports groups.
// The group list page, the group form and the account form share one registered instance.
// One group write (save or delete) runs at a time.
#pragma once

#include "corvane/models/entity/account_master_data.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class CustomListController;

class AccountGroupController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit AccountGroupController(QObject* parent = nullptr);
    ~AccountGroupController() override;

    std::shared_ptr<CustomListController> customListController;
    // An under-group load, a save or a delete runs.
    platform::state::Rx<bool> isLoading{false};
    platform::state::RxList<AccountMasterData> underGroups;
    platform::state::Rx<std::optional<AccountMasterData>> selectedGroup;
    TextEditingController nameController;
    TextEditingController displayNameController;
    TextEditingController sequenceController;
    TextEditingController underGroupController;
    platform::state::Rx<std::optional<qint64>> selectedUnderGroupId;
    // Always the parent-group field's text.
    platform::state::Rx<QString> underGroupSearch;
    platform::state::RxList<AccountMasterData> filteredUnderGroups;
    platform::state::Rx<bool> nameError{false};
    platform::state::Rx<bool> nameValid{false};
    platform::state::Rx<bool> displayNameError{false};
    platform::state::Rx<bool> displayNameValid{false};
    platform::state::Rx<bool> underGroupError{false};
    platform::state::Rx<bool> underGroupValid{false};

    // Reloads the shared group list ("group_name_list"), with its spinner.
    QCoro::Task<> fetchGroups();
    // The parent-group choices ("under_group_name_list").
    QCoro::Task<> fetchUnderGroups();
    void resetForm();
    void populateForm(const AccountMasterData& group);
    // The choices whose name or full hierarchy text holds `text` (any case, not trimmed).
    void filterUnderGroups(const QString& text);
    // The name must not be blank and the sequence blank or a whole number; one toast otherwise.
    bool validateGroupForm();
    // Adds (no id) or changes the group; on success runs `onSaved`, else closes the page with
    // true. Ignored while a group write runs.
    QCoro::Task<> saveGroup(QWidget* context, std::optional<qint64> groupId,
                            std::function<void()> onSaved = {});
    // True only when the server deleted it. Ignored (false) while a group write runs.
    QCoro::Task<bool> deleteGroup(qint64 groupId, QWidget* context = nullptr);
    // "excel" or "pdf"; mode "download", "print" or "whatsapp".
    QCoro::Task<> exportTo(QString format, QString mode = QStringLiteral("download"));

    // A whole number, a sign allowed, blanks around allowed.
    [[nodiscard]] static bool isWholeNumber(const QString& text);
    [[nodiscard]] bool isWriting() const { return writing_; }

protected:
    void onInit() override;

private:
    // The two local checks of a save; the toast on `context`.
    bool checkLocally(QWidget* context, bool markName);
    void clearMarks();

    bool writing_ = false;
};

} // namespace corvane
