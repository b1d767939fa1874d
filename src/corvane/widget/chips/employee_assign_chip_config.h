// What the parent of an EmployeeAssignChip hands it at every build: the selection it knows,
// the candidates, how to read a record, and what to run when the user confirms a choice.
// The chip is generic over the employee record type through EmployeeAssignChipConfig<T>; the
// widget itself works on the type-erased EmployeeAssignChipSetup that `erased()` makes.
#pragma once

#include "platform/state/subscription.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <any>
#include <functional>
#include <optional>

namespace corvane {

// The configuration with the record type erased: each record travels as a std::any holding
// the caller's T, and every getter and callback converts back to T.
struct EmployeeAssignChipSetup {
    using Entry = std::any;
    using Entries = QList<Entry>;

    Entries selectedEmployees{};
    std::function<void(const Entries&)> onChanged{};
    QString jobsheetId{};
    bool isDisabled = false;
    std::function<Entries()> getEmployees{};
    std::function<platform::state::Subscription(std::function<void()>)> watchEmployees{};
    std::function<QCoro::Task<bool>(QString jobsheetId, QString employeeIds)> onAssign{};
    std::function<void(const Entries&)> onDone{};
    std::function<QCoro::Task<>()> onRefresh{};
    std::function<std::optional<qint64>(const Entry&)> getId{};
    std::function<std::optional<QString>(const Entry&)> getName{};
    std::function<std::optional<QString>(const Entry&)> getSubtitle{};
    std::optional<QString> sheetTitle{};
    std::function<void()> onAddNew{};
    bool singleSelect = false;
    bool asTextField = false;
    std::optional<QString> fieldLabel{};
    std::optional<QString> fieldHint{};
};

template <typename T>
struct EmployeeAssignChipConfig {
    // The employees assigned now, as the parent knows them: the label comes from this list.
    QList<T> selectedEmployees{};
    // The confirmed selection on "Done"; after a refused assignment, the selection from before.
    std::function<void(QList<T>)> onChanged{};
    // Handed unchanged to onAssign ("" where there is none).
    QString jobsheetId{};
    // Locked: grey label, lock icon, no click.
    bool isDisabled = false;
    // The candidates, read each time the dialog's list is built.
    std::function<QList<T>()> getEmployees{};
    // When the candidates are observable: subscribes the callback to their changes, so the
    // open dialog's list follows them (none: it follows the loading flag and the search).
    std::function<platform::state::Subscription(std::function<void()>)> watchEmployees{};
    // Runs on "Done" with the confirmed ids joined by ","; answers whether the server took it.
    std::function<QCoro::Task<bool>(QString jobsheetId, QString employeeIds)> onAssign{};
    // Runs after an accepted onAssign (at once when there is none).
    std::function<void(QList<T>)> onDone{};
    // Reloads the candidates; started every time the dialog opens.
    std::function<QCoro::Task<>()> onRefresh{};
    // Identity of a record: selection, de-duplication and the ids text go by it.
    std::function<std::optional<qint64>(const T&)> getId{};
    // Display name and search text.
    std::function<std::optional<QString>(const T&)> getName{};
    // Optional second line of a row.
    std::function<std::optional<QString>(const T&)> getSubtitle{};
    // None: "Select Employee".
    std::optional<QString> sheetTitle{};
    // What "Add New" and "Create Employee" do; none: the add-employee form.
    std::function<void()> onAddNew{};
    bool singleSelect = false;
    // Drawn as a read-only bordered text field instead of a pill.
    bool asTextField = false;
    std::optional<QString> fieldLabel{};
    // None: "Select Employee".
    std::optional<QString> fieldHint{};

    [[nodiscard]] EmployeeAssignChipSetup erased() const {
        using Entry = EmployeeAssignChipSetup::Entry;
        using Entries = EmployeeAssignChipSetup::Entries;
        const auto wrap = [](const QList<T>& list) {
            Entries out;
            out.reserve(list.size());
            for (const T& item : list)
                out.append(Entry(item));
            return out;
        };
        const auto unwrap = [](const Entries& list) {
            QList<T> out;
            out.reserve(list.size());
            for (const Entry& item : list)
                out.append(std::any_cast<const T&>(item));
            return out;
        };
        EmployeeAssignChipSetup setup;
        setup.selectedEmployees = wrap(selectedEmployees);
        if (onChanged)
            setup.onChanged = [f = onChanged, unwrap](const Entries& list) { f(unwrap(list)); };
        setup.jobsheetId = jobsheetId;
        setup.isDisabled = isDisabled;
        if (getEmployees)
            setup.getEmployees = [f = getEmployees, wrap] { return wrap(f()); };
        setup.watchEmployees = watchEmployees;
        setup.onAssign = onAssign;
        if (onDone)
            setup.onDone = [f = onDone, unwrap](const Entries& list) { f(unwrap(list)); };
        setup.onRefresh = onRefresh;
        if (getId) {
            setup.getId = [f = getId](const Entry& item) {
                return f(std::any_cast<const T&>(item));
            };
        }
        if (getName) {
            setup.getName = [f = getName](const Entry& item) {
                return f(std::any_cast<const T&>(item));
            };
        }
        if (getSubtitle) {
            setup.getSubtitle = [f = getSubtitle](const Entry& item) {
                return f(std::any_cast<const T&>(item));
            };
        }
        setup.sheetTitle = sheetTitle;
        setup.onAddNew = onAddNew;
        setup.singleSelect = singleSelect;
        setup.asTextField = asTextField;
        setup.fieldLabel = fieldLabel;
        setup.fieldHint = fieldHint;
        return setup;
    }
};

} // namespace corvane
