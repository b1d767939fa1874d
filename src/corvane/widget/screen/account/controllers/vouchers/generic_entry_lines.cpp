// A voucher's lines: the copy of the picked services and products into item lines, and the
// journal's debit and credit lines with their per-row text fields.
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

using platform::number::Money;
using platform::number::Quantity;

// Item types of the lines copied from the picker. Matching a line to a pick compares against these
// exact texts, while journal lines carry "Dr" or "Cr" instead.
const QString kService = QStringLiteral("service");
const QString kGoods = QStringLiteral("goods");

// The text of the field under `id`, empty when there is none.
QString fieldText(const GenericServiceSelectionController::TextFields& fields, qint64 id) {
    // A key that is present but holds a null field counts as no field, so callers get an empty
    // text and fall back.
    const auto found = fields.constFind(id);
    return found != fields.cend() && *found ? (*found)->text() : QString();
}

// A picked item's price: its edited price when one is typed, else its list price.
Money priceOf(const GenericServiceSelectionController::TextFields& fields, qint64 id,
              const std::optional<double>& listPrice) {
    // The typed text is tested before trimming, so any non-empty entry overrides the list price.
    // Text that does not parse gives zero, not the list price.
    const QString typed = fieldText(fields, id);
    if (!typed.isEmpty())
        return Money::fromTextOrZero(typed.trimmed());
    return Money::fromNumberOrZero(listPrice);
}

} // namespace

// Reads the picker afresh on each call, services first and then products, and resolves each pick's
// price, quantity, GST and HSN to final values. It changes neither the picker nor the lines.
QList<GenericEntryController::PickedEntry> GenericEntryController::pickedEntries() const {
    const GenericServiceSelectionController& picker = *serviceSelectionController;
    const QString fallbackRate = gstRate.get().value_or(QString());
    // The rate is settled in order: the chosen rate, the typed one, the voucher's own, then "0". A
    // chosen entry wins by being present, so an empty chosen rate skips the typed field and goes
    // on to the voucher's rate.
    const auto gstText = [&fallbackRate](const platform::state::RxMap<qint64, QString>& chosen,
                                         const GenericServiceSelectionController::TextFields& typed,
                                         qint64 id) {
        QString text = chosen.contains(id) ? chosen.value(id) : fieldText(typed, id);
        if (text.isEmpty())
            text = fallbackRate;
        return text.isEmpty() ? QStringLiteral("0") : text;
    };
    const QString voucherHsn = hsnCodeController->text();
    const auto hsnText = [&voucherHsn](const GenericServiceSelectionController::TextFields& typed,
                                       qint64 id) {
        // An item's own HSN code wins over the voucher's. The result is empty when neither is
        // filled.
        const QString text = fieldText(typed, id);
        return text.isEmpty() ? voucherHsn : text;
    };

    QList<PickedEntry> picked;
    for (const ServiceListVehicleService& service : picker.selectedServices.get()) {
        const qint64 id = service.id.value_or(0);
        PickedEntry entry;
        entry.name = service.name.value_or(QString());
        entry.id = id;
        entry.product = false;
        entry.price = priceOf(picker.priceControllers, id, service.price);
        // A service counts as one unit, so its value is simply its price.
        entry.quantity = 1.0;
        entry.value = entry.price;
        entry.gstText = gstText(picker.serviceGstTaxs, picker.serviceGstTaxControllers, id);
        entry.hsnText = hsnText(picker.serviceHsnControllers, id);
        picked.append(entry);
    }
    for (const VehicleProductListVehicleProducts& product : picker.selectedVehicleProducts.get()) {
        const qint64 id = product.id.value_or(0);
        PickedEntry entry;
        entry.name = product.name.value_or(QString());
        entry.id = id;
        entry.product = true;
        entry.price = priceOf(picker.vehicleProductPriceControllers, id, product.price);
        // A product without a quantity field counts as 1.
        const auto quantity = picker.vehicleProductQuantityControllers.constFind(id);
        entry.quantity = quantity != picker.vehicleProductQuantityControllers.cend() && *quantity
                             ? (*quantity)->get()
                             : 1.0;
        // The multiplication is done on Money and Quantity rather than on doubles: a price of
        // 100.00 with quantity 2.5 gives 250.00.
        entry.value = entry.price.times(Quantity::fromNumber(entry.quantity).value_or(Quantity{}));
        entry.gstText = gstText(picker.productGstTaxs, picker.productGstTaxControllers, id);
        entry.hsnText = hsnText(picker.productHsnControllers, id);
        picked.append(entry);
    }
    return picked;
}

// The type is compared first, so a service and a product sharing an id stay apart, and a "Dr" or
// "Cr" line matches no pick.
bool GenericEntryController::lineMatches(const AccountingEntryItem& line,
                                         const PickedEntry& entry) {
    if (line.itemType != (entry.product ? kGoods : kService))
        return false;
    // A line stored without its picker id is known by its name.
    if (!line.typeId)
        return line.itemName.value_or(QString()) == entry.name;
    return *line.typeId == entry.id;
}

// Works on a copy of the lines and publishes it once at the end. Surviving lines keep their order
// and any fields not rewritten here; new picks are appended. Lines matching no pick are dropped,
// including "Dr" and "Cr" lines.
void GenericEntryController::_syncJournalItemsFromSelection() {
    const QList<PickedEntry> picked = pickedEntries();
    QList<AccountingEntryItem> lines = items.get();
    lines.removeIf([&picked](const AccountingEntryItem& line) {
        return std::none_of(picked.cbegin(), picked.cend(),
                            [&line](const PickedEntry& entry) { return lineMatches(line, entry); });
    });
    for (const PickedEntry& entry : picked) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&entry](const auto& line) {
            return lineMatches(line, entry);
        });
        if (found == lines.end()) {
            AccountingEntryItem line;
            line.itemName = entry.name;
            line.hsnCode = entry.hsnText;
            line.gstTax = entry.gstText;
            line.quantity = entry.quantity;
            // The rate is the unit price; the quantity is kept beside it and is not multiplied in.
            line.rate = entry.price.toNumber();
            line.itemType = entry.product ? kGoods : kService;
            line.typeId = entry.id;
            lines.append(line);
        } else {
            found->hsnCode = entry.hsnText;
            found->gstTax = entry.gstText;
            found->rate = entry.price.toNumber();
            found->quantity = entry.quantity;
            // Storing the id makes later matches go by id instead of name. It also lets the first
            // of two picks with the same name claim the line, so the second, with another id, gets
            // its own.
            if (!found->typeId)
                found->typeId = entry.id;
        }
    }
    items.assignAll(lines);
    calculateTotals();
}

QList<AccountingEntryItem> GenericEntryController::allItemsForSave() {
    calculateTotals();
    _syncJournalItemsFromSelection();
    // Read only after the sync, which replaces the list and recalculates; the caller receives its
    // own copy.
    return items.get();
}

QCoro::Task<> GenericEntryController::syncHsnUpdates() {
    auto step = serviceSelectionController->syncHsnUpdates();
    co_await std::move(step);
}

// Lines of other types are skipped and a missing rate adds zero. For example, "Dr" 500 and 250
// against "Cr" 750 give 750 on both sides.
void GenericEntryController::calculateJournalTotals() {
    Money debit;
    Money credit;
    for (const AccountingEntryItem& line : items.get()) {
        if (line.itemType == QLatin1String("Dr"))
            debit += Money::fromNumberOrZero(line.rate);
        else if (line.itemType == QLatin1String("Cr"))
            credit += Money::fromNumberOrZero(line.rate);
    }
    // Both sums are set before calculateTotals runs, so it sees the new values.
    totalDebit.set(debit);
    totalCredit.set(credit);
    calculateTotals();
}

namespace {

// The text only seeds a new field. For a row that already has one it is ignored, so what the user
// typed survives repeated calls.
GenericEntryController::Field rowField(QMap<int, GenericEntryController::Field>& fields, int row,
                                       const QString& text) {
    auto found = fields.find(row);
    if (found == fields.end())
        found = fields.insert(row, std::make_shared<TextEditingController>(text));
    return *found;
}

// Row k + 1 becomes row k from `row` on; the old last row goes.
void renumber(QMap<int, GenericEntryController::Field>& fields, int row, int count) {
    for (int k = row; k < count; ++k) {
        if (fields.contains(k + 1))
            fields.insert(k, fields.value(k + 1));
        else
            fields.remove(k);
    }
    fields.remove(count);
}

} // namespace

GenericEntryController::Field
GenericEntryController::getJournalPartyController(int row, const QString& text) {
    return rowField(journalPartyControllers, row, text);
}

GenericEntryController::Field
GenericEntryController::getJournalDebitController(int row, const QString& text) {
    return rowField(journalDebitControllers, row, text);
}

GenericEntryController::Field
GenericEntryController::getJournalCreditController(int row, const QString& text) {
    return rowField(journalCreditControllers, row, text);
}

void GenericEntryController::deleteJournalItem(int row) {
    if (row < 0 || row >= items.size())
        return;
    // Copied before the removal, because the line is gone when the picks are searched.
    const std::optional<QString> name = items.at(row).itemName;
    items.removeAt(row);
    // In a journal the matching picks go too, or the next sync would add the line back. The match
    // is by name alone, so every service and product of that name is unpicked.
    if (name && entryType == QLatin1String("Journal")) {
        GenericServiceSelectionController& picker = *serviceSelectionController;
        picker.selectedServices.removeWhere(
            [&name](const ServiceListVehicleService& s) { return s.name == name; });
        picker.selectedVehicleProducts.removeWhere(
            [&name](const VehicleProductListVehicleProducts& p) { return p.name == name; });
    }
    // Taken after the removal, as the renumbering expects.
    const int count = static_cast<int>(items.size());
    for (QMap<int, Field>* fields :
         {&journalPartyControllers, &journalDebitControllers, &journalCreditControllers})
        renumber(*fields, row, count);
}

} // namespace corvane
