/*
 * Fills a new bank row from its options, reading the stored payment mark as yes or no and making
 * sure there is a UPI entry to edit.
 */
#include "corvane/widget/bank/bank_detail_form_state.h"

namespace corvane {

BankDetailFormState::BankDetailFormState(BankDetailFormOptions options)
    : useForBank(readsAsYes(options.useForBankVal))
    , customerId(std::move(options.customerId))
    , customerRawData(std::move(options.customerRawData)) {
    if (upiDetails.get().isEmpty())
        upiDetails.add(std::make_shared<UpiDetailState>(true));
}

// Decides by the stored type: 1, 1.0 and "TRUE" are yes, while 2, "yes", " 1" (blanks are not
// trimmed) and an unset value are no.
bool BankDetailFormState::readsAsYes(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong() == 1;
    case QMetaType::Double:
        return value.toDouble() == 1.0;
    case QMetaType::QString: {
        const QString text = value.toString().toLower();
        return text == QLatin1String("1") || text == QLatin1String("true");
    }
    default:
        return false;
    }
}

} // namespace corvane
