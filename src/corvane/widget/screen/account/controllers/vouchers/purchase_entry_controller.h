// The purchase entries.
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class PurchaseEntryController : public GenericEntryController {
    Q_OBJECT

public:
    explicit PurchaseEntryController(const QString& kind = QStringLiteral("Purchase"));
    ~PurchaseEntryController() override;

    // Checks the form, then creates or updates the voucher (`existing`: the stored one being
    // edited). True when the server saved it.
    QCoro::Task<bool> saveEntry(std::optional<AccountingEntryData> existing) override;

    // The bill a purchase-bill import filled this form from; kept until the purchase is saved
    // or the form is reset.
    std::optional<platform::json::JsonObject> pdfExtractedData;
    // Keeps the extracted bill (the import's mapping fills the form from it).
    void applyPdfExtractedPurchaseData(platform::json::JsonObject bill);
    // The base reset; the imported bill goes with it.
    void resetForm(bool isNew) override;

protected:
    void onPurchaseSaved() override;
};

} // namespace corvane
