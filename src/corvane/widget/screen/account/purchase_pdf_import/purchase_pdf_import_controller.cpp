/*
 * Runs the PDF bill import as a chain of coroutines: pick and read a file, parse it, let the user
 * review it, then fill the voucher and open its form. The review dialog answers with one of two
 * words, which decide between the filled and the empty form. Both ways end in openForm, which
 * waits for the page to close and reloads the list if it reports success. The controller and the
 * list screen can disappear during a wait, so guarded pointers are checked before they are used
 * again.
 */
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_controller.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_mapping_service.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_review_sheet.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/services/file_picker.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace corvane {

namespace {

// The review dialog closes with one of these words. Closing it in another way gives neither, and
// then no form opens.
const QString kOpen = QStringLiteral("open");
const QString kManual = QStringLiteral("manual");

PurchasePdfImportController::FormPage& formPageSlot() {
    // Built on first use, so setFormPage works however early it is called.
    static PurchasePdfImportController::FormPage page;
    return page;
}

} // namespace

const QString PurchasePdfImportController::kUnreadable =
    QStringLiteral("Unable to read this PDF. Please enter details manually.");
const QString PurchasePdfImportController::kScanned =
    QStringLiteral("This looks like a scanned/image PDF. Please enter bill manually.");
const QString PurchasePdfImportController::kFailed =
    QStringLiteral("Unable to parse PDF bill. Please enter details manually.");
const QString PurchasePdfImportController::kFilled =
    QStringLiteral("Purchase bill auto-filled! Please review and submit.");
const QString PurchasePdfImportController::kImportTitle =
    QStringLiteral("Purchase Entry (PDF Import)");
const QString PurchasePdfImportController::kManualTitle = QStringLiteral("Purchase Entry");
const QString PurchasePdfImportController::kFormPageName = QStringLiteral("GenericEntryFormScreen");

void PurchasePdfImportController::setFormPage(FormPage page) {
    formPageSlot() = std::move(page);
}

QCoro::Task<>
PurchasePdfImportController::pickAndParsePdf(QPointer<QWidget> context,
                                             std::shared_ptr<PurchaseEntryController> purchase) {
    // A running parse or a missing voucher ends the call before the file picker appears.
    if (parsing.get() || !purchase)
        co_return;
    // The coroutine can outlive the controller, so members such as parsing may be touched after a
    // wait only when this pointer is still set.
    const QPointer<PurchasePdfImportController> self(this);
    try {
        platform::services::FilePickRequest request;
        request.type = platform::services::FilePickType::Custom;
        request.allowedExtensions = {QStringLiteral("pdf")};
        auto picking = platform::services::Services::instance().filePicker().pickFiles(request);
        const QStringList paths = co_await std::move(picking);
        if (!self)
            co_return;
        if (paths.isEmpty())
            co_return;
        // Stays empty when the file is missing, cannot be opened or has no content, so one check
        // below covers all three.
        QByteArray bytes;
        QFile file(paths.first());
        if (QFileInfo::exists(paths.first()) && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (bytes.isEmpty()) {
            if (context)
                ModernToast::showError(kUnreadable, context);
            co_return;
        }
        // Set only once there is something to parse. The returns above need no clean-up for that
        // reason; from here on the flag is cleared either after the parse or in the catch block.
        parsing.set(true);
        auto parsingTask = PurchasePdfParserService::parsePdfBytes(std::move(bytes));
        PurchasePdfExtractedEntity bill = co_await std::move(parsingTask);
        if (!self)
            co_return;
        // Cleared before the review starts, so the buttons stop showing their spinner while the
        // dialog is open.
        parsing.set(false);
        // With the list screen gone there is nowhere to show the review, and the parsed bill is
        // dropped.
        if (!context)
            co_return;
        if (bill.isScannedPdf) {
            ModernToast::showError(kScanned, context);
            auto manual = _promptManualEntry(purchase);
            co_await std::move(manual);
            co_return;
        }
        auto review = _showReviewSheet(context, std::move(bill), purchase);
        co_await std::move(review);
    } catch (const std::exception& error) {
        // Exceptions from the review and from opening the form arrive here too, because awaiting a
        // task throws its exception again. Clearing the flag a second time does no harm.
        if (self) {
            parsing.set(false);
            qDebug().noquote() << QStringLiteral("Error in pickAndParsePdf: ") +
                                      QString::fromUtf8(error.what());
            if (context)
                ModernToast::showError(kFailed, context);
        }
    }
}

QCoro::Task<>
PurchasePdfImportController::_showReviewSheet(QPointer<QWidget> context,
                                              PurchasePdfExtractedEntity bill,
                                              std::shared_ptr<PurchaseEntryController> purchase) {
    const QPointer<PurchasePdfImportController> self(this);
    // The builder holds its own copy of the bill, which leaves the parameter free to be moved into
    // the form step once the dialog has closed.
    AppDialogHelper::ContentBuilder builder = [bill]() -> QWidget* {
        auto* frame = new QWidget;
        frame->setObjectName(QStringLiteral("purchasePdfReviewFrame"));
        // The sheet is a child of the frame, so the frame that both callbacks capture exists for
        // as long as the sheet can call them.
        auto* sheet = new PurchasePdfReviewSheet(
            bill, [frame] { platform::ui::OverlayHost::closeEnclosing(frame, kOpen); },
            [frame] { platform::ui::OverlayHost::closeEnclosing(frame, kManual); }, frame);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(16, 24, 16, 24);
        layout->addWidget(sheet);
        return frame;
    };
    auto showing = AppDialogHelper::showDialog(context, std::move(builder), true);
    const QVariant chosen = co_await std::move(showing);
    if (!self)
        co_return;
    if (chosen.toString() == kOpen) {
        auto opening = _applyDataAndOpenForm(context, std::move(bill), purchase);
        co_await std::move(opening);
    } else if (chosen.toString() == kManual) {
        auto manual = _promptManualEntry(purchase);
        co_await std::move(manual);
    }
}

QCoro::Task<> PurchasePdfImportController::_applyDataAndOpenForm(
    QPointer<QWidget> context, PurchasePdfExtractedEntity bill,
    std::shared_ptr<PurchaseEntryController> purchase) {
    purchase->isEditMode.set(false);
    // The reset comes before the import flag and the bill's data, so that it cannot undo them.
    purchase->resetForm(true);
    purchase->isPdfImport.set(true);
    purchase->applyPdfExtractedPurchaseData(bill.toJson());
    // The mapping logs its errors instead of throwing them, so the form opens with whatever had
    // been filled up to that point.
    PurchasePdfMappingService::applyExtractedDataToController(*purchase, bill);
    ModernToast::showSuccess(kFilled, context);
    auto opening = openForm(purchase, kImportTitle);
    co_await std::move(opening);
}

QCoro::Task<>
PurchasePdfImportController::_promptManualEntry(std::shared_ptr<PurchaseEntryController> purchase) {
    purchase->isEditMode.set(false);
    purchase->resetForm(true);
    auto opening = openForm(purchase, kManualTitle);
    co_await std::move(opening);
}

QCoro::Task<>
PurchasePdfImportController::openForm(std::shared_ptr<PurchaseEntryController> purchase,
                                      QString title) {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    const FormPage page = formPageSlot();
    // Without a navigator or a registered page the voucher keeps its prepared state, but no form
    // opens.
    if (navigator == nullptr || !page)
        co_return;
    auto pending = navigator->push(
        [page, purchase, title](const platform::nav::RouteSettings&) -> QWidget* {
            return page(purchase, title);
        },
        kFormPageName);
    if (!pending)
        co_return;
    auto waiting = platform::async::PendingResult::wait(std::move(pending));
    const QVariant result = co_await std::move(waiting);
    // Only a real bool true counts as saved. The type is checked first because QVariant would also
    // turn a non-zero number into true.
    if (result.typeId() == QMetaType::Bool && result.toBool()) {
        auto reloading = purchase->fetchEntryList(true);
        co_await std::move(reloading);
    }
}

} // namespace corvane
