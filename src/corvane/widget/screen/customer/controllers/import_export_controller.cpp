/*
 * Turns a record kind into server endpoints and labels through a static table, then runs an import
 * or an export as a coroutine over the app's helpers. An import goes from file picker to progress
 * dialog, multipart upload, settings refresh and response handling, with `isImporting` and
 * `dialog_` as the state that spans its awaits. An export keeps its state in locals: it fetches a
 * link and hands it to the print, share or view helper, or lets the export helper save the file.
 * The named operations at the end only fix the kind and forward to these two routines.
 */
#include "corvane/widget/screen/customer/controllers/import_export_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/export_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/file_picker.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

using platform::services::FilePickRequest;
using platform::services::FilePickType;
using platform::services::Services;

} // namespace

// The rows are function-local statics, so the returned reference stays valid for the rest of the
// program and a coroutine may hold it across an await.
const ImportExportController::KindInfo& ImportExportController::info(Kind kind) {
    static const KindInfo customers{QLatin1String("customer_import"),
                                    QLatin1String("customer_sample_file_export"),
                                    QLatin1String("Customer Sample"), QLatin1String("customers")};
    // Accounts use the same two endpoints as customers; only the title and the log word differ, so
    // a change to a customer endpoint usually has to be made here as well.
    static const KindInfo accounts{
        QLatin1String("customer_import"), QLatin1String("customer_sample_file_export"),
        QLatin1String("Account Party Sample"), QLatin1String("accounts")};
    static const KindInfo vehicles{QLatin1String("vehicle_import"),
                                   QLatin1String("vehicle_sample_file_export"),
                                   QLatin1String("Vehicle Sample"), QLatin1String("vehicles")};
    static const KindInfo products{QLatin1String("product_import"),
                                   QLatin1String("product_sample_file_export"),
                                   QLatin1String("Product Sample"), QLatin1String("products")};
    static const KindInfo services{QLatin1String("service_import"),
                                   QLatin1String("service_sample_file_export"),
                                   QLatin1String("Service Sample"), QLatin1String("services")};
    static const KindInfo complaints{
        QLatin1String("complaint_import"), QLatin1String("complaint_sample_file_export"),
        QLatin1String("Complaint Sample"), QLatin1String("complaints")};
    // There is no default label, which lets a compiler warn when a new Kind has no case.
    // Complaints breaks out to the final return, and a value outside the enum would end up there
    // too.
    switch (kind) {
    case Kind::Customers:
        return customers;
    case Kind::AccountsParty:
        return accounts;
    case Kind::Vehicles:
        return vehicles;
    case Kind::Products:
        return products;
    case Kind::Services:
        return services;
    case Kind::Complaints:
        break;
    }
    return complaints;
}

// Splits one menu choice into the pair that exportData takes. "whatsapp" becomes ("excel",
// "whatsapp"), so from this menu the share goes through shareSpreadsheet, while "print" needs a
// PDF and becomes ("pdf", "print").
std::pair<QString, QString> ImportExportController::exportChoice(const QString& choice) {
    if (choice == QLatin1String("print"))
        return {QStringLiteral("pdf"), QStringLiteral("print")};
    if (choice == QLatin1String("whatsapp"))
        return {QStringLiteral("excel"), QStringLiteral("whatsapp")};
    if (choice == QLatin1String("pdf"))
        return {QStringLiteral("pdf"), QStringLiteral("download")};
    // Any other text passes through as the format: "excel" gives ("excel", "download").
    return {choice, QStringLiteral("download")};
}

ImportExportController::ImportExportController(QObject* parent)
    : Controller(parent) {}

// An import that is still suspended finds its QPointer null after this and returns without
// cleaning up, so the dialog has to be closed here.
ImportExportController::~ImportExportController() {
    closeProgress();
}

// ---- Import ----

void ImportExportController::showProgress() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("importProgress"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new ScrollToLoadSpinner(false, 0, 32, ThemeColors::accent(), 2.5, content), 0,
                      Qt::AlignCenter);
    // Set before the dialog is requested: if the content is deleted during that call, the QPointer
    // clears itself. Assigned afterwards, it would be built from a dangling pointer.
    dialog_ = content;
    // Not awaited: the import closes it. Refused by the dialog lock, the content is deleted
    // and there is nothing to close.
    platform::async::fireAndForget(AppDialogHelper::getDialog(content, false, this));
}

// Does nothing when no dialog was shown or its content is already deleted, so both the end of an
// import and the destructor can call it.
void ImportExportController::closeProgress() {
    if (dialog_) {
        QWidget* content = dialog_.data();
        // Cleared before closing, so a nested call made while the overlay closes finds nothing
        // left to close.
        dialog_ = nullptr;
        platform::ui::OverlayHost::closeEnclosing(content);
    }
}

// Runs one import from file choice to response. Each resumption may happen after the controller
// was destroyed, so members are touched again only once `self` or the result's owner check has
// confirmed it is still there.
QCoro::Task<> ImportExportController::importData(Kind kind, std::function<void()> onDone) {
    if (isImporting.get()) {
        AppLogger::d(QStringLiteral("An import is running; the new one is ignored"));
        co_return;
    }
    const KindInfo& kindInfo = info(kind);
    const QString word = QString(kindInfo.logWord);
    const QPointer<ImportExportController> self(this);
    // No await lies between the check above and this line, so two calls on the same thread cannot
    // both get past the guard. The flag is already up while the picker is open.
    isImporting.set(true);
    try {
        FilePickRequest request;
        request.type = FilePickType::Custom;
        request.allowedExtensions = {QStringLiteral("xlsx"), QStringLiteral("xls")};
        request.allowMultiple = false;
        QCoro::Task<QStringList> picking = Services::instance().filePicker().pickFiles(request);
        const QStringList picked = co_await std::move(picking);
        if (!self)
            co_return;
        // An empty pick skips the upload and falls through to the cleanup at the end, which lowers
        // the flag without any message.
        if (!picked.isEmpty()) {
            showProgress();
            ApiCall call;
            call.endpoint = QString(kindInfo.importEndpoint);
            call.encoding = ApiCall::Encoding::Multipart;
            call.fileField = QStringLiteral("excel_file");
            call.files = {picked.constFirst()};
            QCoro::Task<ApiResult> sending = ControllerRequest::send(this, std::move(call));
            const ApiResult result = co_await std::move(sending);
            // The controller is gone here, so the code leaves without touching `this`; the
            // destructor has already closed the dialog.
            if (result.ownerGone())
                co_return;
            // Three outcomes are kept apart: a failed call is logged and shown with its reason, an
            // answer with a non-OK status shows just the number, as in "Server error (500)", and
            // the rest counts as an answer to process.
            if (result.failed()) {
                AppLogger::e(QStringLiteral("Error importing ") + word + QStringLiteral(": ") +
                             result.failureLog());
                ModernToast::showError(QStringLiteral("Import failed: ") + result.failure());
            } else if (!result.isHttpOk()) {
                ModernToast::showError(QStringLiteral("Server error (") +
                                       QString::number(result.httpStatus()) + QStringLiteral(")"));
            } else {
                const boost::json::object answer = result.object();
                // The settings are reloaded before the response is handled, so `onDone` runs after
                // that attempt. The refresh catches standard exceptions itself, so its failure is
                // not reported as a failed import.
                QCoro::Task<> refreshing = _refreshProfileSettings();
                co_await std::move(refreshing);
                if (!self)
                    co_return;
                // An empty `onDone` is replaced by a lambda that does nothing, because calling an
                // empty std::function throws std::bad_function_call.
                CardActionHelper::handleImportResponse(
                    answer, onDone ? onDone : [] {});
            }
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error importing ") + word + QStringLiteral(": ") +
                     ControllerRequest::errorText(std::current_exception()));
        ModernToast::showError(QStringLiteral("Import failed: ") +
                               ControllerRequest::errorText(std::current_exception()));
    }
    // Shared end of the empty pick, the failed upload, the handled response and the caught
    // exception. The early returns above bypass it only when the controller no longer exists.
    if (self) {
        isImporting.set(false);
        closeProgress();
    }
}

QCoro::Task<> ImportExportController::_refreshProfileSettings() {
    try {
        // The shared_ptr lives in the coroutine frame and keeps the list controller alive until
        // the fetch has finished.
        const std::shared_ptr<CustomListController> lists =
            platform::state::Registry::instance().tryFind<CustomListController>();
        if (!lists)
            co_return;
        QCoro::Task<bool> fetching = lists->fetchProfileSettings();
        co_await std::move(fetching);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error refreshing profile settings: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

// ---- Export ----

QCoro::Task<> ImportExportController::exportData(Kind kind, QString format, QString action) {
    // `format` and `action` are taken by value, so the coroutine owns them across its awaits. No
    // member is used after an await, which is why there is no `self` check as in importData.
    const KindInfo& kindInfo = info(kind);
    const QString endpoint = QString(kindInfo.exportEndpoint);
    const QString title = QString(kindInfo.title);
    const ExportParams params{{QStringLiteral("format"), format}};
    try {
        // The action is tested before the format, so "print" and "whatsapp" win whatever the
        // format is; the format still travels to the server in `params`.
        if (action == QLatin1String("print")) {
            QCoro::Task<QString> linking = ExportHelper::getExportUrl(endpoint, params);
            const QString url = co_await std::move(linking);
            QCoro::Task<> printing = CardActionHelper::printPdfFromUrl(url);
            co_await std::move(printing);
        } else if (action == QLatin1String("whatsapp")) {
            QCoro::Task<QString> linking = ExportHelper::getExportUrl(endpoint, params);
            const QString url = co_await std::move(linking);
            if (format == QLatin1String("pdf")) {
                QCoro::Task<> sharing = CardActionHelper::handlePdfShareWhatsApp(
                    CardActionHelper::exportShareRecord(url, title, std::nullopt, std::nullopt));
                co_await std::move(sharing);
            } else {
                QCoro::Task<> sharing = shareSpreadsheet(url, title);
                co_await std::move(sharing);
            }
        } else if (format == QLatin1String("pdf")) {
            // A PDF with any other action, such as ("pdf", "download"), is opened in the viewer
            // rather than saved.
            QCoro::Task<QString> linking = ExportHelper::getExportUrl(endpoint, params);
            const QString url = co_await std::move(linking);
            QCoro::Task<> viewing = CardActionHelper::handlePdfViewSimple(url, title);
            co_await std::move(viewing);
        } else {
            // What remains, such as ("excel", "download"), is saved by the helper, which gets the
            // endpoint itself instead of a fetched link.
            QCoro::Task<> saving = ExportHelper::exportFile(endpoint, params);
            co_await std::move(saving);
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error exporting ") + QString(kindInfo.logWord) +
                     QStringLiteral(": ") + ControllerRequest::errorText(std::current_exception()));
        ModernToast::showError(QStringLiteral("Could not open export: ") +
                               ControllerRequest::errorText(std::current_exception()));
    }
}

// Follows the steps of a PDF share but swaps the file extension: build the name, download, choose
// the app, send. Being static, it does not depend on the controller's lifetime.
QCoro::Task<> ImportExportController::shareSpreadsheet(QString url, QString title) {
    const CardRecord record =
        CardActionHelper::exportShareRecord(url, title, std::nullopt, std::nullopt);
    QString name = CardActionHelper::pdfShareWhatsAppFileName(
        record, platform::async::Clock::instance().nowMs());
    // The name helper is made for PDFs, so its ending is cut before the new one is added:
    // "Sample.pdf" loses four characters and becomes "Sample.xlsx". A name without that ending
    // just gets ".xlsx" appended.
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    name += QStringLiteral(".xlsx");
    const QString failed = QStringLiteral("Failed to share PDF to WhatsApp");
    QCoro::Task<std::optional<QString>> downloading =
        CardActionHelper::_downloadPdfToLocal(url.trimmed(), name);
    const std::optional<QString> path = co_await std::move(downloading);
    if (!path) {
        ModernToast::showError(QStringLiteral("Failed to prepare PDF for sharing"));
        co_return;
    }
    QCoro::Task<WhatsAppAppChoice> choosing = CardActionHelper::chooseWhatsAppApp(false);
    const WhatsAppAppChoice choice = co_await std::move(choosing);
    // The file is already on disk by the time the app is chosen, so backing out has to delete it.
    if (choice.abandoned) {
        CardActionHelper::_deleteSharedFile(*path);
        co_return;
    }
    QCoro::Task<> sending =
        CardActionHelper::_sendFileToWhatsApp(*path, choice.packageName, std::nullopt, failed,
                                              QStringLiteral("Error sharing PDF to WhatsApp: "));
    co_await std::move(sending);
}

// ---- The named operations ----

QCoro::Task<> ImportExportController::importCustomers(std::function<void()> onDone) {
    return importData(Kind::Customers, std::move(onDone));
}
QCoro::Task<> ImportExportController::importAccountsParty(std::function<void()> onDone) {
    return importData(Kind::AccountsParty, std::move(onDone));
}
QCoro::Task<> ImportExportController::importVehicles(std::function<void()> onDone) {
    return importData(Kind::Vehicles, std::move(onDone));
}
QCoro::Task<> ImportExportController::importProducts(std::function<void()> onDone) {
    return importData(Kind::Products, std::move(onDone));
}
QCoro::Task<> ImportExportController::importServices(std::function<void()> onDone) {
    return importData(Kind::Services, std::move(onDone));
}
QCoro::Task<> ImportExportController::importComplaints(std::function<void()> onDone) {
    return importData(Kind::Complaints, std::move(onDone));
}
// The export wrappers expect the pair in the order exportChoice returns it, format first. Both are
// QStrings, so the compiler would not notice a swap.
QCoro::Task<> ImportExportController::exportCustomers(QString format, QString action) {
    return exportData(Kind::Customers, std::move(format), std::move(action));
}
QCoro::Task<> ImportExportController::exportAccountsParty(QString format, QString action) {
    return exportData(Kind::AccountsParty, std::move(format), std::move(action));
}
QCoro::Task<> ImportExportController::exportVehicles(QString format, QString action) {
    return exportData(Kind::Vehicles, std::move(format), std::move(action));
}
QCoro::Task<> ImportExportController::exportProducts(QString format, QString action) {
    return exportData(Kind::Products, std::move(format), std::move(action));
}
QCoro::Task<> ImportExportController::exportServices(QString format, QString action) {
    return exportData(Kind::Services, std::move(format), std::move(action));
}
QCoro::Task<> ImportExportController::exportComplaints(QString format, QString action) {
    return exportData(Kind::Complaints, std::move(format), std::move(action));
}

} // namespace corvane
