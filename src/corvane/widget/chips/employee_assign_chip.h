// Shows who is assigned to something (a job sheet, one of its services or parts, a commission
// rule) and lets the user change it in a searchable picker dialog. The chip knows no
// controller or endpoint: the parent hands it the selection, the candidates, the getters and
// the callbacks (EmployeeAssignChipConfig), and shows a new choice by handing it a new
// configuration (setConfig) once it has stored what onChanged gave it.
//
// Two looks: a pill with the label and an arrow (a lock and grey text when disabled), or a
// read-only bordered text field (asTextField). A disabled chip opens nothing.
//
// "Done" calls onChanged with the dialog's selection, then awaits onAssign with the cleaned ids
// text, then calls onDone. An assignment the server did not take (onAssign answers false or
// throws) is never shown as done: onChanged is called again with the selection from before
// "Done", onDone is not called, and the failure is logged (the caller's own toast reports it).
#pragma once

#include "corvane/widget/chips/employee_assign_chip_config.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QAbstractButton;

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class BorderTextField;
class EmployeeAssignDialog;

class EmployeeAssignChip final : public QWidget {
    Q_OBJECT
public:
    using Entry = EmployeeAssignChipSetup::Entry;
    using Entries = EmployeeAssignChipSetup::Entries;

    static constexpr QLatin1String kSelectEmployee{"Select Employee"};
    static constexpr QLatin1String kEmployeesSelected{" Employees Selected"};

    template <typename T>
    explicit EmployeeAssignChip(const EmployeeAssignChipConfig<T>& config,
                                QWidget* parent = nullptr)
        : EmployeeAssignChip(config.erased(), parent) {}
    explicit EmployeeAssignChip(EmployeeAssignChipSetup setup, QWidget* parent = nullptr);
    ~EmployeeAssignChip() override;

    // A parent rebuild: the dialog's selection is copied again from the new selection (only
    // its first entry in single-select mode) and a running "Done" no longer blocks the next.
    template <typename T>
    void setConfig(const EmployeeAssignChipConfig<T>& config) {
        setSetup(config.erased());
    }
    void setSetup(EmployeeAssignChipSetup setup);

    // The label, from the parent's selection: "Select Employee" when empty; in multi-select
    // mode the count and " Employees Selected" for two or more; else the first name trimmed
    // ("Select Employee" when missing or blank).
    [[nodiscard]] static QString labelFor(const EmployeeAssignChipSetup& setup);
    // The ids handed to onAssign: ids above 0 in order of first mention, each once, joined by
    // ","; entries without an id are skipped; "" for none.
    [[nodiscard]] static QString
    idsText(const Entries& selection,
            const std::function<std::optional<qint64>(const Entry&)>& getId);

    [[nodiscard]] QString label() const { return labelFor(setup_); }
    [[nodiscard]] const EmployeeAssignChipSetup& setup() const { return setup_; }
    // The state, for tests: the dialog's working selection and the two guards.
    [[nodiscard]] const Entries& workingSelection() const { return working_; }
    [[nodiscard]] bool isSheetOpen() const { return sheetOpen_; }
    [[nodiscard]] bool isSubmitting() const { return submitting_; }
    // The pill (null in the text-field look) and the text field (null in the pill look).
    [[nodiscard]] QAbstractButton* pill() const { return pill_; }
    [[nodiscard]] BorderTextField* textField() const { return field_; }
    // The open dialog, or null.
    [[nodiscard]] EmployeeAssignDialog* dialog() const { return dialog_; }

private:
    // What "Done" needs after the dialog has closed, copied out of the chip: it runs to its end
    // even when the chip goes away meanwhile.
    struct Submission {
        QString jobsheetId;
        QString ids;
        Entries chosen;
        Entries before;
        std::function<QCoro::Task<bool>(QString, QString)> onAssign;
        std::function<void(const Entries&)> onChanged;
        std::function<void(const Entries&)> onDone;
    };

    void rebuildLook();
    void openSheet();
    QCoro::Task<> showSheet(std::shared_ptr<platform::state::Rx<bool>> loading);
    static QCoro::Task<> refreshList(std::function<QCoro::Task<>()> onRefresh,
                                     std::shared_ptr<platform::state::Rx<bool>> loading);
    QWidget* buildDialog(std::shared_ptr<platform::state::Rx<bool>> loading);
    void resetWorkingSelection();
    [[nodiscard]] bool isSelected(const Entry& entry) const;
    void handleItemTap(const Entry& entry);
    void handleDoneTap();
    void handleAddNew();
    static QCoro::Task<> submit(QPointer<EmployeeAssignChip> chip, Submission submission);

    EmployeeAssignChipSetup setup_;
    Entries working_;
    bool submitting_ = false;
    bool sheetOpen_ = false;
    QAbstractButton* pill_ = nullptr;
    BorderTextField* field_ = nullptr;
    QPointer<EmployeeAssignDialog> dialog_;
};

} // namespace corvane
