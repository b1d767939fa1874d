/*
 * Shows one job sheet by feeding its values into the generic record card and adding either a
 * delete action or a status pill with a remark panel. The constructor picks the layout; the first
 * build and setInputs() both go through cardInputs(), whose builders call back into this object. A
 * tap on the pill runs toggleRemarkPanel(), which works through a group shared by the job sheet
 * cards. The delete is a static coroutine on copies of its arguments, so it can finish after the
 * card is gone.
 */
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

using platform::state::Registry;

namespace {

RemarkPanelGroup& group() {
    return RemarkPanelGroup::of(RemarkPanelGroup::Kind::JobSheet);
}

const QString kLog = QStringLiteral("[_handleDelete] ");

// The opacity comes from alpha, since QColor(QRgb) ignores the alpha byte of rgb: 0xff102030 with
// 0.08 gives "rgba(16,32,48,0.08)".
QString rgba(QRgb rgb, qreal alpha) {
    const QColor color(rgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha, 0, 'f', 2);
}

// The modal spinner of the delete request, shown straight on the window's overlay host (not
// through the dialog lock, which is still held just after the confirmation closed). Gives the
// content as the handle to close it by; null when there is no window to show it in.
QPointer<QWidget> openLoadingOverlay(const QPointer<QWidget>& context) {
    QWidget* anchor = context;
    // The context may be gone once the confirmation has been answered; the current navigator's
    // host then serves as the anchor.
    if (anchor == nullptr) {
        if (auto* navigator = platform::nav::Navigator::current())
            anchor = navigator->host();
    }
    platform::ui::OverlayHost* host =
        anchor != nullptr ? platform::ui::OverlayHost::of(anchor) : nullptr;
    if (host == nullptr)
        return {};
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("jobsheetDeleteLoading"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new ScrollToLoadSpinner(false, 0, 36), 0, Qt::AlignCenter);
    platform::ui::DialogOptions options;
    // A click beside the box must not remove the overlay while the request is running.
    options.barrierDismissible = false;
    host->showDialog(box, options);
    return QPointer<QWidget>(box);
}

// Closes exactly the overlay that `handle` opened; nothing when it is gone already.
void closeLoadingOverlay(QPointer<QWidget>& handle) {
    if (handle.isNull())
        return;
    const QPointer<QWidget> content = handle;
    // The caller's handle is emptied before the close, so a second call, as on the failure path,
    // returns at the check above.
    handle.clear();
    platform::ui::OverlayHost::closeEnclosing(content);
}

} // namespace

// The order matters: status_, customerView_ and statusButton_ are settled before cardInputs()
// reads them, and the panel exists before the card registers a callback that asks for it. Both
// layout flags stay as set here; setInputs() does not work them out again.
JobsheetCard::JobsheetCard(JobsheetCardInputs inputs, std::shared_ptr<RecordCardState> state,
                           QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , membership_(group(), this) {
    status_ = inputs_.getStatus ? inputs_.getStatus().value_or(QString()) : QString();
    // A failed read leaves no login type: the customer view.
    customerView_ = isCustomerLogin(LoginTypeHelper::getLoginType());
    statusButton_ = customerView_ || inputs_.customerList;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    card_ = new AllCustomCard(cardInputs(), std::move(state), this);
    column->addWidget(card_);
    if (statusButton_) {
        panel_ = new RemarkFoldPanel(this);
        column->addWidget(panel_);
        registerInGroup();
    }
}

JobsheetCard::~JobsheetCard() = default;

QString JobsheetCard::id() const {
    return inputs_.card.getId ? inputs_.card.getId() : QString();
}

bool JobsheetCard::isPanelOpen() const {
    return panel_ != nullptr && panel_->isOpen();
}

// Runs again after an id change, so that the group knows the panel under the new id. The callback
// holds a QPointer and does nothing once the card is gone.
void JobsheetCard::registerInGroup() {
    group().registerPanel(this, id(), [self = QPointer<JobsheetCard>(this)] {
        if (self && self->isPanelOpen())
            self->closeRemarkPanel();
    });
}

// The old id and status must be read before the move replaces their getters. status_ has to be set
// before the card gets its new inputs, because the new pill takes its text from it: going from
// "Pending" to none empties status_ and the pill reads "Select Status".
void JobsheetCard::setInputs(JobsheetCardInputs inputs) {
    const QString oldId = id();
    const std::optional<QString> oldStatus = inputs_.getStatus ? inputs_.getStatus() : std::nullopt;
    inputs_ = std::move(inputs);
    const std::optional<QString> newStatus = inputs_.getStatus ? inputs_.getStatus() : std::nullopt;
    if (newStatus != oldStatus)
        status_ = newStatus.value_or(QString());
    if (id() != oldId && statusButton_) {
        // The open panel was requested with the previous job sheet's id and controller tag, so it
        // is folded before the new id is registered.
        closeRemarkPanel();
        registerInGroup();
    }
    card_->setInputs(cardInputs());
}

// ---- Rules ----

bool JobsheetCard::isCustomerLogin(const std::optional<QString>& loginType) {
    if (!loginType)
        return true;
    const QString type = loginType->toLower();
    // Tested as none of the four, so an unknown type falls to the customer view, which has no
    // delete: "Garage" gives false, "admin" gives true.
    return type != QLatin1String("garage") && type != QLatin1String("shop") &&
           type != QLatin1String("garage_employee") && type != QLatin1String("shop_employee");
}

// " Delivered " is reduced to "delivered" and gives false. The whole text must match, so "closed"
// still gives true, as does a missing status, which reads as empty.
bool JobsheetCard::offersDelete(const std::optional<QString>& status) {
    const QString value = status.value_or(QString()).trimmed().toLower();
    return value != QLatin1String("delivered") && value != QLatin1String("closed job");
}

QList<StatusEntry> JobsheetCard::statusListFor(const std::optional<QString>& coreBusiness,
                                               bool isShopJobsheet) {
    // Laundry is tested first and also by substring, so "Laundry Shop" gives the laundry list even
    // when isShopJobsheet is true; that flag counts only after both business tests fail.
    if (CoreBusinessFlowHelper::isLaundryFlow(coreBusiness) ||
        coreBusiness.value_or(QString()).toLower().contains(QLatin1String("laundry")))
        return StatusListHelper::getLaundryJobCardStatusList();
    if (CoreBusinessFlowHelper::isProductFlow(coreBusiness))
        return StatusListHelper::getProductJobCardStatusList();
    if (isShopJobsheet)
        return StatusListHelper::getShopJobCardStatusList();
    return StatusListHelper::getJobCardStatusList();
}

QString JobsheetCard::remarkTag(const QString& id) {
    return QStringLiteral("jobsheet_") + id;
}

// ---- Building ----

AllCustomCardInputs JobsheetCard::cardInputs() {
    // Works on a copy, so inputs_.card stays whole for the next build. The caller's delete, extra
    // buttons and right side content are dropped in favour of those made below; the delete
    // callback used is inputs_.onDelete.
    AllCustomCardInputs out = inputs_.card;
    out.onDelete = {};
    out.customActionButtons.clear();
    out.buildRightSideContent = {};
    // The old pill belongs to the previous build; buildPill() sets the pointer again when the card
    // calls its builder.
    pill_ = nullptr;
    if (statusButton_) {
        out.buildStatusDropdown = {};
        // A business login on the customer's list keeps its own tap (the shop job sheet).
        if (customerView_ && out.onPdfView)
            out.onTap = out.onPdfView;
        out.buildRightSideContent = [self = QPointer<JobsheetCard>(this)]() -> QWidget* {
            return self ? self->buildPill() : nullptr;
        };
        return out;
    }
    if (offersDelete(inputs_.getStatus ? inputs_.getStatus() : std::nullopt)) {
        JobsheetActionButton remove;
        remove.icon = QStringLiteral("delete_outline");
        remove.color = QColor(kDeleteColor);
        // The id and onDelete are read at the press and passed by value, so a running delete keeps
        // its target even if setInputs() brings in another record.
        remove.onPressed = [self = QPointer<JobsheetCard>(this)] {
            if (!self)
                return;
            platform::async::fireAndForget(deleteJobsheetFlow(self->id(), self->inputs_.onDelete,
                                                              QPointer<QWidget>(self.data())));
        };
        out.customActionButtons.append(remove);
    }
    return out;
}

QWidget* JobsheetCard::buildPill() {
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("statusPill"));
    button->setAccessibleName(QStringLiteral("Status"));
    button->setCursor(Qt::PointingHandCursor);
    button->setLayoutDirection(Qt::RightToLeft);
    button->setIcon(platform::ui::materialIconPixmap(QStringLiteral("keyboard_arrow_down"), 16,
                                                     QColor(kPrimaryColor())));
    connect(button, &QPushButton::clicked, this, [this] { toggleRemarkPanel(); });
    // Must be set before updatePill(), which writes through it.
    pill_ = button;
    updatePill();
    return button;
}

void JobsheetCard::updatePill() {
    if (!pill_)
        return;
    // Only the shown text is replaced; status_ stays empty, so toggleRemarkPanel() can still tell
    // that no status is set.
    const QString text = status_.isEmpty() ? QStringLiteral("Select Status") : status_;
    pill_->setText(text);
    // The empty pill has neither fill nor border.
    const bool empty = text.compare(QLatin1String("Select Status"), Qt::CaseInsensitive) == 0;
    pill_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 16px; padding: 4px 10px; font-weight: 600; }")
            .arg(empty ? QStringLiteral("transparent") : rgba(kPrimaryColor(), 0.08),
                 QColor(kPrimaryColor()).name(),
                 empty ? QStringLiteral("transparent") : rgba(kPrimaryColor(), 0.20)));
}

// ---- The panel ----

void JobsheetCard::toggleRemarkPanel() {
    if (panel_ == nullptr)
        return;
    if (panel_->isOpen()) {
        closeRemarkPanel();
        return;
    }
    // Comes before this panel opens, so that another card's panel is folded first and two are not
    // open together.
    group().open(this);
    RemarkPanelRequest request;
    request.ownerId = id();
    request.ownerKind = RemarkOwnerKind::JobSheet;
    if (!status_.isEmpty())
        request.currentStatus = status_;
    request.onStatusUpdate = inputs_.onStatusUpdate;
    request.statusList = statusListFor(
        inputs_.getCoreBusiness ? inputs_.getCoreBusiness() : std::nullopt, inputs_.isShopJobsheet);
    request.controllerTag = remarkTag(id());
    panel_->open(request);
}

void JobsheetCard::closeRemarkPanel() {
    // The check lets callers close without asking first, and keeps the group from being told of a
    // close that did not happen.
    if (!isPanelOpen())
        return;
    panel_->close();
    group().closed(this);
}

// ---- Delete ----

QCoro::Task<> JobsheetCard::deleteJobsheetFlow(QString id, AllCustomCardInputs::Action onDelete,
                                               QPointer<QWidget> context) {
    // Declared outside both try blocks so that the failure path at the end can still close the
    // overlay.
    QPointer<QWidget> loading;
    try {
        AppLogger::d(kLog + QStringLiteral("Asking to delete jobsheet ") + id);
        // The button callbacks are made before the dialog exists, so they share a cell that is
        // filled once it is constructed.
        auto dialogHandle = std::make_shared<QPointer<QWidget>>();
        CustomLogoutDialog::Params params;
        params.title = QStringLiteral("Delete Jobsheet");
        params.message = QStringLiteral(
            "Are you sure you want to delete this jobsheet? This action cannot be undone.");
        params.icon = QStringLiteral("delete_outline");
        params.color = QColor(kDeleteColor);
        params.confirmText = QStringLiteral("Delete");
        params.cancelText = QStringLiteral("Cancel");
        params.onConfirm = [dialogHandle] {
            platform::ui::OverlayHost::closeEnclosing(*dialogHandle, QVariant(true));
        };
        params.onCancel = [dialogHandle] {
            platform::ui::OverlayHost::closeEnclosing(*dialogHandle, QVariant(false));
        };
        auto* dialog = new CustomLogoutDialog(params);
        *dialogHandle = dialog;
        QCoro::Task<QVariant> asking = AppDialogHelper::getDialog(dialog, true, context.data());
        const QVariant answer = co_await std::move(asking);
        // Only a valid bool true goes on; an invalid answer or one of another type counts as a no.
        if (!answer.isValid() || answer.typeId() != QMetaType::Bool || !answer.toBool()) {
            AppLogger::d(kLog + QStringLiteral("Delete not confirmed"));
            co_return;
        }
    } catch (...) {
        AppLogger::e(kLog + QStringLiteral("Could not ask for the delete: "),
                     ControllerRequest::errorText(std::current_exception()));
        co_return;
    }

    std::exception_ptr failure;
    try {
        AppLogger::d(kLog + QStringLiteral("Showing the loading overlay"));
        loading = openLoadingOverlay(context);
        // A registered writer is reused, otherwise a new one is registered. The shared pointer
        // keeps it alive across the wait below, even if the registry lets go of it.
        std::shared_ptr<CustomAddUpdateController> writer =
            Registry::instance().isRegistered<CustomAddUpdateController>()
                ? Registry::instance().find<CustomAddUpdateController>()
                : Registry::instance().put<CustomAddUpdateController>(
                      [] { return std::make_shared<CustomAddUpdateController>(); }, QString(),
                      true);
        AppLogger::d(kLog + QStringLiteral("Deleting jobsheet ") + id);
        QCoro::Task<bool> deleting = writer->deleteJobsheet(id);
        const bool deleted = co_await std::move(deleting);
        // Closed as soon as the answer is in, so the modal spinner does not cover the refresh and
        // onDelete.
        closeLoadingOverlay(loading);
        if (deleted) {
            AppLogger::d(kLog + QStringLiteral("Deleted, refreshing the jobsheet list"));
            try {
                // At most one home is refreshed: with both registered, GarageEmpHomeController
                // wins. With neither, the flow still goes on to onDelete.
                if (Registry::instance().isRegistered<GarageEmpHomeController>()) {
                    QCoro::Task<> refreshing =
                        Registry::instance().find<GarageEmpHomeController>()->refreshJobsheetData();
                    co_await std::move(refreshing);
                } else if (Registry::instance().isRegistered<GenericUserHomeController>()) {
                    QCoro::Task<> refreshing =
                        Registry::instance().find<GenericUserHomeController>()->refreshJobCards();
                    co_await std::move(refreshing);
                } else {
                    AppLogger::d(kLog + QStringLiteral("No jobsheet controller found for refresh"));
                }
            } catch (...) {
                // The job sheet is already deleted here, so a failed refresh is only logged and
                // onDelete still runs.
                AppLogger::e(kLog + QStringLiteral("Could not refresh jobsheet list: "),
                             ControllerRequest::errorText(std::current_exception()));
            }
            if (onDelete) {
                QCoro::Task<> told = onDelete();
                co_await std::move(told);
            }
        } else {
            AppLogger::d(kLog + QStringLiteral("Delete was not successful"));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const QString error = ControllerRequest::errorText(failure);
        AppLogger::e(kLog + QStringLiteral("Exception occurred: "), error);
        // Does nothing when the overlay was already closed before the throw.
        closeLoadingOverlay(loading);
        // The card starts this flow without waiting for it, so a throw from the toast is caught
        // here and only logged.
        try {
            ModernToast::showError(QStringLiteral("Error deleting jobsheet: ") + error);
        } catch (...) {
            AppLogger::e(kLog + QStringLiteral("Could not show the error"));
        }
    }
}

} // namespace corvane
