// The numbers of accounting vouchers: the business's numbering settings are read once per run
// (and again after a settings update or another sign-in), a new voucher is given its next number
// as prefix, zero-padded sequence and financial-year suffix, and an edited voucher shows its bare
// number between the two. The settings are held by the registered VoucherNumberSettingCache.
//
//     InvoiceSequenceHelper::SequenceTargets targets{
//         SequenceTextField::of(invoiceNumberController), invoiceNumberFilled, isEditMode,
//         sequenceActive, prefix, suffix, showDocumentNumberDate, showVoucherNumber,
//         SequenceTextField::of(voucherNumberController), voucherNumberLabel,
//         voucherNumberFilled};
//     auto applying = InvoiceSequenceHelper::fetchAndApplySequence(targets, u"sales_invoice"_qs);
#pragma once

#include "corvane/models/entity/voucher_number_setting_data.h"
#include "corvane/widget/controllers/voucher_number_setting_cache.h"
#include "platform/state/rx.h"

#include <QList>
#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

// A number field of the form: its text read and written. `of` binds a text controller (or any
// field with text() and setText()) that outlives the apply.
struct SequenceTextField {
    std::function<QString()> text;
    std::function<void(const QString&)> setText;

    template <typename Field>
    [[nodiscard]] static SequenceTextField of(Field& field) {
        return {[&field] { return field.text(); },
                [&field](const QString& text) { field.setText(text); }};
    }
};

// The voucher form's fields the numbering writes; the observables belong to the caller.
struct SequenceTargets {
    SequenceTextField invoiceNumber;
    platform::state::Rx<bool>& invoiceNumberFilled;
    bool isEditMode;
    platform::state::Rx<bool>& sequenceActive;
    platform::state::Rx<QString>& prefix;
    platform::state::Rx<QString>& suffix;
    platform::state::Rx<bool>& showDocumentNumberDate;
    platform::state::Rx<bool>& showVoucherNumber;
    SequenceTextField voucherNumber;
    platform::state::Rx<QString>& voucherNumberLabel;
    platform::state::Rx<bool>& voucherNumberFilled;
    // False once the owner of the fields is gone: nothing is written after the load then.
    // Unset means the fields outlive the apply.
    std::function<bool()> isAlive{};
    // The invoice number is another business's (a supplier's bill read from its PDF): the
    // numbering writes only the voucher number and leaves the invoice number as it is.
    bool keepsInvoiceNumber = false;
};

class InvoiceSequenceHelper final {
public:
    InvoiceSequenceHelper() = delete;

    // "prefix", "sequence" and "suffix"; empty when numbering is off.
    using SequenceParts = QMap<QString, QString>;
    using Settings = VoucherNumberSettingCache::Settings;

    // How long a caller that arrives during a load waits for it: polls of the cache.
    static constexpr int kPollIntervalMs = VoucherNumberSettingCache::kPollIntervalMs;
    static constexpr int kMaxPolls = VoucherNumberSettingCache::kMaxPolls;

    // Applies the numbering setting of `settingType` to the form's fields. Never throws; does
    // nothing when the settings cannot be loaded or hold no row for the type.
    static QCoro::Task<> fetchAndApplySequence(SequenceTargets targets, QString settingType);

    // The next number's parts: the largest of `currentNumber`, the start number and the last
    // number + 1, padded to at least 3 digits.
    [[nodiscard]] static SequenceParts
    getNextSequencePartsFromSetting(const VoucherNumberSettingData& setting, qint64 currentNumber);

    // "25/26" for any day from 1 April 2025 to 31 March 2026 (today on the app's Clock).
    [[nodiscard]] static QString getFinancialYearString();

    // The number in a voucher number: the first run of digits bounded by the text's start or
    // "-" and by its end or "-"; 0 when there is none.
    [[nodiscard]] static qint64 currentNumberOf(const QString& text);

    // Whether a switch value is "on" (trimmed, any letter case).
    [[nodiscard]] static bool isOn(const std::optional<QString>& value);

    // The settings, loaded once (VoucherNumberSettingCache::settingsOf): callers arriving
    // during the load wait for it (up to kMaxPolls polls) and get nothing after that. Only an
    // HTTP 200 answer with status 1 fills the cache, so a failed load is tried again by the
    // next use.
    static QCoro::Task<std::optional<Settings>> _getSettings();

    // Empties the cache: the next use loads the settings again (after a settings update).
    // Logout and the next sign-in after a session expiry empty it too.
    static void clearCache();
};

} // namespace corvane
