#include "corvane/widget/screen/manage_commission/ui/manage_commision_list.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_registration.h"
#include "corvane/widget/screen/manage_commission/controllers/generic_manage_commission_controller.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commission_form.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Row = EmployeeCommissionListData;

CardRecord contactOf(const Row& row) {
    CardRecord record;
    record.getPhoneNumber = [phone = row.phoneno] { return phone; };
    record.getCountryCode = [code = row.countryCode] { return code; };
    record.getId = [id = GenericManageCommissionList::idOf(row)] {
        return std::optional<QString>(id);
    };
    return record;
}

// A colour at a share of its opacity, as a style sheet names it.
QString sheetColour(QColor colour, qreal opacity) {
    colour.setAlphaF(opacity);
    return colour.name(QColor::HexArgb);
}

} // namespace

QColor ManageCommisionList::statusColor(const QString& status) {
    const QString lower = status.toLower();
    if (lower == QLatin1String("active"))
        return StandardShades::green;
    if (lower == QLatin1String("inactive"))
        return AppColors::primaryColor;
    if (lower == QLatin1String("pending"))
        return StandardShades::orange;
    return StandardShades::grey;
}

QWidget* ManageCommisionList::statusChip(const QString& status) {
    const QColor colour = statusColor(status);
    auto* chip = new QLabel(status);
    chip->setObjectName(QStringLiteral("commissionStatusChip"));
    chip->setAlignment(Qt::AlignCenter);
    chip->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3;"
                       " border-radius: 12px; padding: 3px 10px;"
                       " font-weight: 600; }")
            .arg(colour.name(), sheetColour(colour, 0.1), sheetColour(colour, 0.3)));
    return chip;
}

ManageCommisionList::ManageCommisionList(QWidget* parent)
    : QWidget(parent)
    , controller_(CommissionRegistration::employeeController()) {
    setObjectName(QStringLiteral("manageCommisionList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    GenericManageCommissionListParams params;
    params.title = QStringLiteral("Manage Commission");
    params.controller = controller_;
    params.formBuilder = [](std::optional<QString> commissionId, bool isEditMode) -> QWidget* {
        return new ManageCommissionForm(std::move(commissionId), isEditMode);
    };
    params.onCall = [](Row row) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(contactOf(row));
        co_await std::move(calling);
    };
    params.onWhatsApp = [](Row row) -> QCoro::Task<> {
        QCoro::Task<> sending =
            CardActionHelper::handleWhatsApp(contactOf(row), QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    params.statusChipBuilder = [](QString status, QString) { return statusChip(status); };
    params.addButtonLabel = QStringLiteral("Add Commission");
    list_ = new GenericManageCommissionList(std::move(params), this);
    column->addWidget(list_);
}

ManageCommisionList::~ManageCommisionList() = default;

} // namespace corvane
