// The pushed form of one employee's commission, in add mode (no employee or the one chosen
// before the push) or in edit mode with the employee's saved commission (by employee id). It
// finds or registers the per-employee commission controller and wires the form to it.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvane {

class GenericManageCommissionController;
class GenericManageCommissionForm;

class ManageCommissionForm final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kPageName = QStringLiteral("ManageCommissionForm");

    explicit ManageCommissionForm(std::optional<QString> commissionId = std::nullopt,
                                  bool isEditMode = false, QWidget* parent = nullptr);
    ~ManageCommissionForm() override;

    // The card's amounts: two decimals, a trailing ".00" cut ("500", "99.50").
    [[nodiscard]] static QString formatAmount(double amount);

    [[nodiscard]] GenericManageCommissionController* controller() const {
        return controller_.get();
    }
    [[nodiscard]] GenericManageCommissionForm* form() const { return form_; }

private:
    std::shared_ptr<GenericManageCommissionController> controller_;
    GenericManageCommissionForm* form_ = nullptr;
};

} // namespace corvane
