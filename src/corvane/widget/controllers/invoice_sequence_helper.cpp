#include "corvane/widget/controllers/invoice_sequence_helper.h"

#include "corvane/core/app_logger.h"
#include "corvane/widget/controllers/voucher_number_setting_cache.h"
#include "platform/async/clock.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// The field's text without the prefix at its start and the suffix at its end.
QString bareNumber(QString text, const QString& prefix, const QString& suffix) {
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    return text;
}

// Whether an edited voucher's number was formed with this prefix and suffix: an empty field,
// or one that starts with the prefix and ends with the suffix (each when not empty) without
// the two overlapping.
bool hasShape(const QString& text, const QString& prefix, const QString& suffix) {
    if (text.isEmpty())
        return true;
    if (text.size() < prefix.size() + suffix.size())
        return false;
    return (prefix.isEmpty() || text.startsWith(prefix)) &&
           (suffix.isEmpty() || text.endsWith(suffix));
}

} // namespace

bool InvoiceSequenceHelper::isOn(const std::optional<QString>& value) {
    return value && value->trimmed().toLower() == QLatin1String("on");
}

qint64 InvoiceSequenceHelper::currentNumberOf(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("(?:^|-)([0-9]+)(?=-|$)"));
    const QRegularExpressionMatch match = digits.match(text.trimmed());
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qint64 number = match.captured(1).toLongLong(&ok);
    return ok ? number : 0;
}

QString InvoiceSequenceHelper::getFinancialYearString() {
    const QDate today = platform::async::Clock::instance().now().toLocalTime().date();
    const int start = today.month() >= 4 ? today.year() : today.year() - 1;
    return QString::number(start).mid(2) + QLatin1Char('/') + QString::number(start + 1).mid(2);
}

InvoiceSequenceHelper::SequenceParts
InvoiceSequenceHelper::getNextSequencePartsFromSetting(const VoucherNumberSettingData& setting,
                                                       qint64 currentNumber) {
    if (!isOn(setting.showVoucherNumber))
        return {};
    const qint64 start = setting.startNumber.value_or(1);
    const qint64 next = setting.lastNumber.value_or(0) + 1;
    const qint64 value = std::max({currentNumber, start, next});
    SequenceParts parts;
    parts.insert(QStringLiteral("sequence"),
                 QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')));
    QString prefix;
    if (isOn(setting.showPrefix)) {
        prefix = setting.prefix.value_or(QStringLiteral("INV")).trimmed();
        if (!prefix.isEmpty())
            prefix += QLatin1Char('-');
    }
    parts.insert(QStringLiteral("prefix"), prefix);
    parts.insert(QStringLiteral("suffix"), isOn(setting.showYear)
                                               ? QStringLiteral("-") + getFinancialYearString()
                                               : QString());
    return parts;
}

QCoro::Task<std::optional<InvoiceSequenceHelper::Settings>> InvoiceSequenceHelper::_getSettings() {
    return VoucherNumberSettingCache::settingsOf(VoucherNumberSettingCache::instance());
}

void InvoiceSequenceHelper::clearCache() {
    VoucherNumberSettingCache::instance()->clear();
}

QCoro::Task<> InvoiceSequenceHelper::fetchAndApplySequence(SequenceTargets targets,
                                                           QString settingType) {
    const QString wanted = settingType.trimmed();
    if (wanted.isEmpty())
        co_return;
    try {
        auto loading = _getSettings();
        const std::optional<Settings> settings = co_await std::move(loading);
        if (!settings || (targets.isAlive && !targets.isAlive()))
            co_return;
        const VoucherNumberSettingData* setting = nullptr;
        for (const VoucherNumberSettingData& row : *settings) {
            if (row.voucherType && row.voucherType->trimmed() == wanted) {
                setting = &row;
                break;
            }
        }
        if (setting == nullptr)
            co_return;

        targets.showVoucherNumber.set(isOn(setting->showVoucherNumber));
        targets.showDocumentNumberDate.set(isOn(setting->showDocumentNumberDate));
        if (setting->showVoucherNumberLable && !setting->showVoucherNumberLable->isEmpty())
            targets.voucherNumberLabel.set(*setting->showVoucherNumberLable);

        const qint64 current = currentNumberOf(targets.voucherNumber.text());
        const SequenceParts parts = getNextSequencePartsFromSetting(*setting, current);
        const QString sequence = parts.value(QStringLiteral("sequence"));

        if (sequence.isEmpty()) {
            if (!targets.isEditMode) {
                if (!targets.keepsInvoiceNumber)
                    targets.invoiceNumber.setText(QString());
                targets.voucherNumber.setText(QString());
            }
            co_return;
        }

        const QString prefix = parts.value(QStringLiteral("prefix"));
        const QString suffix = parts.value(QStringLiteral("suffix"));
        if (targets.isEditMode) {
            // A stored number formed otherwise (last year's suffix, an older prefix) stays as
            // it is and is sent back unchanged: cutting or adding parts would renumber it.
            const QString invoiceText = targets.invoiceNumber.text();
            const QString voucherText = targets.voucherNumber.text();
            if (!hasShape(invoiceText, prefix, suffix) || !hasShape(voucherText, prefix, suffix))
                co_return;
            targets.sequenceActive.set(true);
            targets.prefix.set(prefix);
            targets.suffix.set(suffix);
            targets.invoiceNumber.setText(bareNumber(invoiceText, prefix, suffix));
            targets.voucherNumber.setText(bareNumber(voucherText, prefix, suffix));
            co_return;
        }
        targets.sequenceActive.set(true);
        targets.prefix.set(prefix);
        targets.suffix.set(suffix);
        if (!targets.keepsInvoiceNumber) {
            targets.invoiceNumber.setText(sequence);
            targets.invoiceNumberFilled.set(true);
        }
        targets.voucherNumber.setText(sequence);
        targets.voucherNumberFilled.set(true);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error applying sequence: ") + QString::fromUtf8(error.what()));
    }
}

} // namespace corvane
