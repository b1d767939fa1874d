/*
 * Builds the choices from the party controller's two account lists and keeps a text field's
 * dropdown in step with them. Each list change runs refresh, which rebuilds the items through
 * itemsFor and then sets the selection again. The selected value lives in options_, written both
 * by the user's choice and by setSelectedValue, so it survives every rebuild.
 */
#include "corvane/widget/screen/account/widgets/cash_debit_dropdown.h"

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kDebit = QStringLiteral("Debit");

bool named(const std::optional<QString>& text, QLatin1String name) {
    return text && text->trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

// The first of the user name and the company name that says who the account is, else the phone.
QString labelOf(const CustomerListData& account) {
    for (const std::optional<QString>* name : {&account.username, &account.companyName}) {
        if (*name) {
            const QString trimmed = (*name)->trimmed();
            if (!trimmed.isEmpty() &&
                trimmed.compare(QLatin1String("unnamed customer"), Qt::CaseInsensitive) != 0)
                return trimmed;
        }
    }
    return account.phoneno.value_or(QString()).trimmed();
}

// The bank flag alone is enough; otherwise part of the group name decides, so "Cash-in-Hand"
// matches.
bool cashOrBank(const CustomerListData& account) {
    if (account.userBankDetail && account.userBankDetail->useForBank.value_or(0) == 1)
        return true;
    const QString group = account.groupName.value_or(QString()).toLower();
    return group.contains(QLatin1String("cash")) || group.contains(QLatin1String("bank"));
}

} // namespace

std::optional<QString> CashDebitDropdown::shownValue(const std::optional<QString>& selected) {
    if (selected && selected->compare(kDebit, Qt::CaseInsensitive) == 0)
        return kDebit;
    return selected;
}

QList<DropdownItem> CashDebitDropdown::itemsFor(const QList<CustomerListData>& cashAccounts,
                                                const QList<CustomerListData>& cashBankAccounts,
                                                const std::optional<QString>& selected) {
    // Decided before filtering: a cash list holding only a "Discount" account does not fall back
    // to the combined list and leaves just "Debit".
    const bool combined = cashAccounts.isEmpty();
    const QList<CustomerListData>& source = combined ? cashBankAccounts : cashAccounts;
    QList<DropdownItem> items;
    for (const CustomerListData& account : source) {
        if (named(account.username, QLatin1String("discount")))
            continue;
        if (combined && !cashOrBank(account))
            continue;
        // The id is the item's value, so an account without one could not be chosen.
        if (!account.id)
            continue;
        items.append({QString::number(*account.id), labelOf(account), {}});
    }
    items.append({kDebit, kDebit, {}});
    const std::optional<QString> value = shownValue(selected);
    // A selection missing from the lists, such as "42" before they are filled, is put first with
    // its value as label. Once account 42 is listed, the next rebuild shows its name instead.
    if (value && !value->isEmpty()) {
        bool listed = false;
        for (const DropdownItem& item : items)
            listed = listed || item.value.toString() == *value;
        if (!listed)
            items.prepend({*value, *value, {}});
    }
    return items;
}

CashDebitDropdown::CashDebitDropdown(GenericCustomerController& parties,
                                     CashDebitDropdownOptions options, QWidget* parent)
    : QWidget(parent)
    , parties_(parties)
    , options_(std::move(options)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    field_ = new BorderTextField(this);
    field_->setObjectName(QStringLiteral("cashDebitField"));
    field_->setLabel(options_.label);
    field_->setHint(options_.hint);
    field_->setHasError(options_.hasError);
    field_->setShowValidState(options_.isValid);
    field_->setAccessibleName(options_.label.value_or(options_.hint));
    field_->setOnDropdownChanged([this](const QVariant& value) {
        const std::optional<QString> chosen =
            value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
        // Stored before the callback runs, so a refresh set off by onChanged already works with
        // the new choice.
        options_.selectedValue = chosen;
        if (options_.onChanged)
            options_.onChanged(chosen);
    });
    layout->addWidget(field_);
    // The listeners capture this, so their subscriptions are kept in the widget. The controller is
    // held by reference and must outlive it.
    subscriptions_.push_back(parties_.cashList.listen([this](const auto&) { refresh(); }));
    subscriptions_.push_back(parties_.cashBankList.listen([this](const auto&) { refresh(); }));
    refresh();
}

CashDebitDropdown::~CashDebitDropdown() = default;

void CashDebitDropdown::refresh() {
    items_ = itemsFor(parties_.cashList.get(), parties_.cashBankList.get(), options_.selectedValue);
    // Items go in before the selection, since itemsFor makes sure a non-empty selected value is
    // among them.
    field_->setDropdownItems(items_);
    const std::optional<QString> value = shownValue(options_.selectedValue);
    field_->setSelectedValue(value ? QVariant(*value) : QVariant());
}

// Needs the full refresh, as an unlisted value requires an item of its own. It does not call
// onChanged itself.
void CashDebitDropdown::setSelectedValue(const std::optional<QString>& value) {
    options_.selectedValue = value;
    refresh();
}

void CashDebitDropdown::setHasError(bool hasError) {
    options_.hasError = hasError;
    field_->setHasError(hasError);
}

} // namespace corvane
