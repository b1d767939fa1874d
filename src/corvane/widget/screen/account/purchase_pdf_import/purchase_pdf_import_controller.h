// The import of a supplier's PDF bill from the purchase list: pick a file ("*.pdf"), read it,
// parse it, show the review dialog, then open the purchase form filled from the bill (or empty
// for manual entry). A scanned bill goes straight to the empty form. One controller for the
// app (registered untagged by the first import button); its only state is the parsing flag,
// set while a picked file is parsed, when the button ignores clicks. Failures show an error
// toast while the list is still there and never open a form; the list reloads page 1 after a
// form closes with a saved purchase.
//
// The purchase form page is handed in by the route table (setFormPage): until it is, the import
// stops before opening a form.
#pragma once

#include "corvane/widget/screen/account/models/purchase_pdf_extracted_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace corvane {

class PurchaseEntryController;

class PurchasePdfImportController final : public platform::state::Controller {
    Q_OBJECT
public:
    static const QString kUnreadable; // "Unable to read this PDF. Please enter details manually."
    static const QString
        kScanned; // "This looks like a scanned/image PDF. Please enter bill manually."
    static const QString kFailed;      // "Unable to parse PDF bill. Please enter details manually."
    static const QString kFilled;      // "Purchase bill auto-filled! Please review and submit."
    static const QString kImportTitle; // "Purchase Entry (PDF Import)"
    static const QString kManualTitle; // "Purchase Entry"
    static const QString kFormPageName; // "GenericEntryFormScreen"

    // Builds the purchase form page for a new voucher of `controller`, titled `title`.
    using FormPage = std::function<QWidget*(std::shared_ptr<PurchaseEntryController> controller,
                                            const QString& title)>;
    static void setFormPage(FormPage page);

    platform::state::Rx<bool> parsing{false};

    // The whole import; `context` is the list screen (gone: nothing more is shown).
    QCoro::Task<> pickAndParsePdf(QPointer<QWidget> context,
                                  std::shared_ptr<PurchaseEntryController> purchase);
    QCoro::Task<> _showReviewSheet(QPointer<QWidget> context, PurchasePdfExtractedEntity bill,
                                   std::shared_ptr<PurchaseEntryController> purchase);
    QCoro::Task<> _applyDataAndOpenForm(QPointer<QWidget> context, PurchasePdfExtractedEntity bill,
                                        std::shared_ptr<PurchaseEntryController> purchase);
    QCoro::Task<> _promptManualEntry(std::shared_ptr<PurchaseEntryController> purchase);

private:
    QCoro::Task<> openForm(std::shared_ptr<PurchaseEntryController> purchase, QString title);
};

} // namespace corvane
