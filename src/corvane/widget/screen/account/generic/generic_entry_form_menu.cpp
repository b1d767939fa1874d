// The voucher form's app-bar menu: "Voucher Setting" for a kind that has a numbering setting,
// and for a stored voucher its export as a spreadsheet, a PDF, a print or a WhatsApp share.
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/voucher_setting_entry_helper.h"
#include "corvane/utils/small_utils.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/invoice_sequence_helper.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "platform/async/fire_and_forget.h"

#include <QToolButton>

#include <array>

namespace corvane {

namespace {

// The single-voucher export of each kind: its endpoint and the name of its id parameter.
struct SingleExport {
    // This is compared for equality with the controller's entryType, case included, so it has to
    // be spelled exactly as the kind is elsewhere.
    QLatin1String kind;
    QLatin1String endpoint;
    QLatin1String idParameter;
};

// The texts are views on string literals, which live as long as the program, so the table can be
// constexpr and owns nothing. "Expense" has no row, so the lookup finds nothing for it and an
// expense voucher gets no export.
constexpr std::array kSingleExports{
    SingleExport{QLatin1String("Sales"), QLatin1String("sale_single_export"),
                 QLatin1String("sale_id")},
    SingleExport{QLatin1String("Estimate/Sales Order"),
                 QLatin1String("estimate_sale_single_export"), QLatin1String("sale_id")},
    SingleExport{QLatin1String("Purchase"), QLatin1String("purchase_single_export"),
                 QLatin1String("purchase_id")},
    SingleExport{QLatin1String("Purchase Order"), QLatin1String("estimate_purchase_single_export"),
                 QLatin1String("purchase_id")},
    SingleExport{QLatin1String("Cash"), QLatin1String("cash_single_export"),
                 QLatin1String("cash_bank_voucher_id")},
    SingleExport{QLatin1String("Bank"), QLatin1String("bank_single_export"),
                 QLatin1String("cash_bank_voucher_id")},
    SingleExport{QLatin1String("CashBank"), QLatin1String(""),
                 QLatin1String("cash_bank_voucher_id")},
    SingleExport{QLatin1String("Journal"), QLatin1String("journal_single_export"),
                 QLatin1String("journal_id")},
    SingleExport{QLatin1String("GstExpense"), QLatin1String("gst_expense_single_export"),
                 QLatin1String("gst_expense_id")},
    SingleExport{QLatin1String("Credit Note"), QLatin1String("credit_note_single_export"),
                 QLatin1String("credit_note_id")},
    SingleExport{QLatin1String("Debit Note"), QLatin1String("debit_note_single_export"),
                 QLatin1String("debit_note_id")},
};

// Walks the table from the top and returns the first match as a pointer into it. The pointer stays
// valid for the whole run and must not be deleted. Callers have to test for null, the answer for
// an unlisted kind.
const SingleExport* singleExportOf(const QString& kind) {
    for (const SingleExport& entry : kSingleExports)
        if (kind == entry.kind)
            return &entry;
    return nullptr;
}

} // namespace

// An unlisted kind gives an empty string, which buildActionMenu reads as "no export". "Sales"
// gives "sale_single_export".
QString GenericEntryFormScreen::singleExportEndpoint(const QString& kind) {
    const SingleExport* entry = singleExportOf(kind);
    return entry != nullptr ? QString(entry->endpoint) : QString();
}

// Uses the same row as the endpoint, so the two belong together. "Cash" and "Bank" have different
// endpoints but share "cash_bank_voucher_id".
QString GenericEntryFormScreen::singleExportParamName(const QString& kind) {
    const SingleExport* entry = singleExportOf(kind);
    return entry != nullptr ? QString(entry->idParameter) : QString();
}

// Builds the menu from the controller's values at the time of the call and keeps none of them up
// to date. The slot in buildAppBar calls it again when a value it watches changes.
QWidget* GenericEntryFormScreen::buildActionMenu() {
    GenericEntryController* c = c_.get();
    const std::optional<VoucherSettingEntryConfig> config = VoucherSettingEntryHelper::getConfig(
        c->entryType, c->withStock.get(), c->paymentType.get(), c->voucherSettingType());
    const bool editing = c->isEditMode.get();
    const QString endpoint = singleExportEndpoint(c->entryType);
    // A kind without an export endpoint offers no export: there is nothing it could fetch.
    const bool exports = editing && !endpoint.isEmpty();
    // With neither a setting nor an export there would be an empty menu, so null is returned and
    // the app bar's slot stays empty.
    if (!config && !exports)
        return nullptr;
    ExportMenuOptions options;
    options.showExportOptions = exports;
    if (exports) {
        options.endpoint = endpoint;
        // Both the entry and its id are optional, so each is tested before the id is read.
        const QString id = entry_ && entry_->id ? QString::number(*entry_->id) : QString();
        options.extraParams = ExportParams{{singleExportParamName(c->entryType), id}};
        // The party's phone number and country code go along for the share. They are copied here,
        // so another party reaches the menu through a rebuild, which is why the slot watches
        // selectedParty.
        if (const std::optional<CustomerListData> party = c->selectedParty.get()) {
            options.phoneNumber = party->phoneno;
            options.countryCode = party->countryCode;
        }
    }
    if (config) {
        // The callbacks can run after this screen has gone. The QPointer turns null then, while a
        // captured "this" would dangle.
        const QPointer<GenericEntryFormScreen> self(this);
        // Copied by value because config is local to this call and the callback runs long after
        // it.
        const VoucherSettingEntryConfig chosen = *config;
        options.onVoucherSetting = [self, chosen] {
            if (!self)
                return;
            // The numbering may have changed on the settings page: number the voucher again.
            platform::async::fireAndForget(VoucherSettingEntryHelper::openVoucherSetting(
                                               chosen,
                                               [self] {
                                                   // Checked a second time because this inner callback
                                                   // runs later than the outer one, and the screen may
                                                   // have been closed in between.
                                                   if (!self)
                                                       return;
                                                   // The cache is cleared before the fetch, so that the
                                                   // new number is not taken from a sequence remembered
                                                   // from the old settings.
                                                   InvoiceSequenceHelper::clearCache();
                                                   self->fetchVoucherSequence();
                                               }),
                                           self.data());
        };
    }
    options.iconColor = ThemeColors::headingText();
    QToolButton* button =
        CardActionHelper::buildExportMenu(AccountStrings::getTitle(c->entryType), options);
    button->setObjectName(QStringLiteral("entryFormActionMenu"));
    button->setAccessibleName(QStringLiteral("More options"));
    return button;
}

} // namespace corvane
