/*
 * Builds the services heading and the bill summary, and decides which payment block applies and
 * which job sheet id an action uses. A delete starts in the bill card, whose callback opens a
 * confirmation through showDeleteDialog; confirming starts runPaymentDelete, which deletes the
 * payment, loads the job sheet again and closes the dialog. The dialog and the delete run as
 * separate tasks that share a busy flag and a guarded pointer to the dialog. Both hold the
 * controller by shared pointer, so it stays alive until they end.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_money_sections.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/payment/jobsheet_bill_card_source.h"
#include "platform/async/fire_and_forget.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace corvane {

namespace {

// An id that is present but empty counts as missing, which lets resolveJobsheetId move on to its
// next source.
bool nonEmpty(const std::optional<QString>& id) {
    return id.has_value() && !id->isEmpty();
}

// The confirmed delete: runs to its end even when the form goes away meanwhile.
QCoro::Task<> runPaymentDelete(std::shared_ptr<GenericJobsheetController> c,
                               std::optional<QString> jobsheetId, QString paymentId,
                               std::shared_ptr<platform::state::Rx<bool>> busy,
                               std::shared_ptr<QPointer<QWidget>> dialog) {
    try {
        // Without an id nothing is sent: the user gets the message, through the controller's
        // handler if one is set and otherwise as a toast, and the dialog then closes as it does
        // after a delete.
        if (!jobsheetId) {
            const QString message(JobsheetMoneySections::kMissingJobsheetId);
            if (c->onErrorMessage)
                c->onErrorMessage(message, *dialog);
            else
                ModernToast::showError(message);
        } else {
            const auto writer =
                platform::state::Registry::instance().put<CustomAddUpdateController>(
                    [] { return std::make_shared<CustomAddUpdateController>(); }, QString(), true);
            auto deleting = writer->deleteJobsheetPayment(*jobsheetId, paymentId);
            const bool deleted = co_await std::move(deleting);
            // The detail is loaded again only after a successful delete, so that the bill reflects
            // the removed payment. A false result skips the reload but still closes the dialog.
            if (deleted) {
                auto reloading = c->fetchJobListDetail(*jobsheetId);
                co_await std::move(reloading);
            }
        }
        // The dialog may have been destroyed during the awaits above, so the guarded pointer is
        // tested before it is used.
        if (*dialog)
            platform::ui::OverlayHost::closeEnclosing(*dialog);
    } catch (...) {
        // On an exception the dialog is not closed here, so the flag must be cleared or onConfirm
        // would ignore every further press. The exception then goes on to whoever started the
        // task.
        busy->set(false);
        throw;
    }
    busy->set(false);
}

} // namespace

QString JobsheetMoneySections::formatCurrency(double amount) {
    if (amount == std::floor(amount))
        return platform::number::textWithoutPointZero(amount);
    QString text = platform::number::fixed2(amount);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

JobsheetMoneySections::PaymentBlock
JobsheetMoneySections::paymentBlockFor(bool hasServiceOrPart, const QString& status,
                                       platform::number::Money dueBeforeCurrentPayment) {
    // Without a service or part there is nothing to pay for. With items, a status that is not a
    // settlement status gives Advance whatever the due is; in a settlement status a due of 500
    // gives Final, and a due of zero or less gives None.
    if (!hasServiceOrPart)
        return PaymentBlock::None;
    if (!isSettlementStatus(status))
        return PaymentBlock::Advance;
    return dueBeforeCurrentPayment.isPositive() ? PaymentBlock::Final : PaymentBlock::None;
}

JobsheetMoneySections::PaymentBlock
JobsheetMoneySections::paymentBlockOf(const GenericJobsheetController& c) {
    const auto& selection = *c.serviceSelectionController;
    const bool items =
        !selection.selectedServices.isEmpty() || !selection.selectedVehicleProducts.isEmpty();
    // The due is only worked out when it decides.
    if (!items || !isSettlementStatus(c.jobStatus.get()))
        return paymentBlockFor(items, c.jobStatus.get(), platform::number::Money{});
    // Reached only with items and a settlement status, the one case where paymentBlockFor looks at
    // the due. The zero amount passed above is therefore never read.
    return paymentBlockFor(items, c.jobStatus.get(), c.computedDynamicDueBeforeCurrentPayment());
}

std::optional<qint64>
JobsheetMoneySections::accountIdByName(const QList<CustomerListData>& accounts,
                                       const QString& name) {
    // The name must match exactly, and the first match wins, so of two accounts with the same
    // display name the later one can't be found this way.
    for (const CustomerListData& account : accounts) {
        if (account.displayName() == name)
            return account.id;
    }
    return std::nullopt;
}

std::optional<QString>
JobsheetMoneySections::resolveJobsheetId(const std::optional<QString>& current,
                                         const std::optional<QString>& formId,
                                         const GenericJobsheetController& c) {
    // The sources are tried in a fixed order: the current id, the form's id, the first loaded
    // detail, then the controller's selected id. With an empty current id and a form id of "17"
    // the result is "17", whatever the controller holds.
    if (nonEmpty(current))
        return current;
    if (nonEmpty(formId))
        return formId;
    const auto& details = c.jobListDetail.get();
    if (!details.isEmpty() && details.first().id)
        return QString::number(*details.first().id);
    const std::optional<QString> selected = c.selectedJobsheetId.get();
    if (nonEmpty(selected))
        return selected;
    return std::nullopt;
}

QWidget* JobsheetMoneySections::buildServicesHeader(GenericJobsheetController* c) {
    // The heading is built in one of two forms, and the watch on servicesError swaps them, so the
    // red title goes away as soon as the error is cleared.
    auto* header = new platform::ui::RxRebuilder([c]() -> QWidget* {
        const QString title = QStringLiteral("SERVICES & PARTS");
        if (!c->servicesError.get())
            return FormUIHelper::buildRedesignSectionHeader(title);
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(16, 16, 16, 8);
        auto* label = new QLabel(title);
        label->setObjectName(QStringLiteral("servicesErrorHeader"));
        QFont font = label->font();
        font.setPointSizeF(12);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.72);
        label->setFont(font);
        label->setStyleSheet(themed(QStringLiteral("color: @red500;")));
        column->addWidget(label);
        return box;
    });
    header->setObjectName(QStringLiteral("servicesHeader"));
    header->watch(c->servicesError);
    return header;
}

QWidget* JobsheetMoneySections::buildBillingSection(
    std::shared_ptr<GenericJobsheetController> c,
    platform::state::Rx<std::optional<QString>>* currentJobSheetId, IdGetter formJobSheetId) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("billingSection"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("BILL SUMMARY")));
    // The lambda shares ownership of the controller, but currentJobSheetId is a bare pointer whose
    // target must outlive the card. It may be null, in which case the card gets no current id and
    // no watch is set on it.
    auto* card =
        new platform::ui::RxRebuilder([c, currentJobSheetId, formJobSheetId]() -> QWidget* {
            const std::optional<QString> current =
                currentJobSheetId ? currentJobSheetId->get() : std::nullopt;
            BillAmountCard::OnDeletePayment onDelete;
            if (c->shouldDisableFields.get()) {
                // While the form is locked the card gets a callback that does nothing, so a delete
                // tap can't open the dialog.
                onDelete = [](const QString&) {};
            } else {
                onDelete = [c, currentJobSheetId, formJobSheetId](const QString& paymentId) {
                    // Read at the tap and not when the card was built, as is the form's id below,
                    // so the dialog gets the ids that hold at that moment.
                    const std::optional<QString> now =
                        currentJobSheetId ? currentJobSheetId->get() : std::nullopt;
                    platform::async::fireAndForget(showDeleteDialog(
                        c, now, formJobSheetId ? formJobSheetId() : std::nullopt, paymentId));
                };
            }
            auto* bill =
                new BillAmountCard(std::make_shared<JobsheetBillCardSource>(c), current,
                                   std::move(onDelete), &JobsheetMoneySections::formatCurrency);
            bill->setObjectName(QStringLiteral("billAmountCard"));
            return bill;
        });
    if (currentJobSheetId)
        card->watch(*currentJobSheetId);
    card->watch(c->shouldDisableFields);
    column->addWidget(card);
    return box;
}

QCoro::Task<> JobsheetMoneySections::showDeleteDialog(std::shared_ptr<GenericJobsheetController> c,
                                                      std::optional<QString> currentJobSheetId,
                                                      std::optional<QString> formJobSheetId,
                                                      QString paymentId) {
    // Shared by the dialog, which takes it as its loading state, the confirm handler and the
    // delete task, which may outlast this function.
    auto busy = std::make_shared<platform::state::Rx<bool>>(false);
    // Starts out empty because the confirm handler has to be in the params before the dialog can
    // be constructed; it is filled right after that, before the dialog is shown.
    auto holder = std::make_shared<QPointer<QWidget>>();
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Delete Payment");
    params.message = QStringLiteral("Are you sure you want to delete this payment?");
    params.icon = QStringLiteral("delete");
    params.color = ThemeColors::danger();
    params.confirmText = QStringLiteral("Delete");
    params.cancelText = QStringLiteral("Cancel");
    params.confirmLoading = busy;
    params.onConfirm = [busy, holder, c, currentJobSheetId, formJobSheetId, paymentId] {
        // The flag is set before the delete starts, so a second press while it runs returns here
        // and the payment is not deleted twice.
        if (busy->get())
            return;
        busy->set(true);
        // Resolved on confirmation, so the two fallbacks from the controller are read as they
        // stand then, while the current and form ids are those handed in when the dialog was
        // opened.
        const std::optional<QString> jobsheetId =
            resolveJobsheetId(currentJobSheetId, formJobSheetId, *c);
        platform::async::fireAndForget(runPaymentDelete(c, jobsheetId, paymentId, busy, holder));
    };
    auto* dialog = new CustomLogoutDialog(params);
    *holder = dialog;
    // Covers building up and showing the dialog only. The delete was started as a task of its own,
    // so its exceptions do not arrive here.
    try {
        auto showing = AppDialogHelper::getDialog(dialog, false, c.get());
        co_await std::move(showing);
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error deleting payment: "));
    }
}

} // namespace corvane
