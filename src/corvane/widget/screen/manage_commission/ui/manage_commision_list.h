// The screen of "/manageCommissionList": the per-employee commission list with its title, the
// commission form for a card or a new commission, the call and WhatsApp actions of a row and
// the status chip. The controller is registered for the account (CommissionRegistration).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

namespace corvane {

class GenericManageCommissionController;
class GenericManageCommissionList;

class ManageCommisionList final : public QWidget {
    Q_OBJECT
public:
    static constexpr QLatin1String kRoute{"/manageCommissionList"};

    explicit ManageCommisionList(QWidget* parent = nullptr);
    ~ManageCommisionList() override;

    // The colour of an employee status chip, by the lower-cased text: "active" green,
    // "inactive" the app's primary blue, "pending" orange, anything else grey.
    [[nodiscard]] static QColor statusColor(const QString& status);
    // The status chip: the text in its colour on a fill of 10 % and a border of 30 % of it.
    [[nodiscard]] static QWidget* statusChip(const QString& status);

    [[nodiscard]] GenericManageCommissionList* list() const { return list_; }
    [[nodiscard]] GenericManageCommissionController* controller() const {
        return controller_.get();
    }

private:
    std::shared_ptr<GenericManageCommissionController> controller_;
    GenericManageCommissionList* list_ = nullptr;
};

} // namespace corvane
