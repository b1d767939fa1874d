// Which voucher number setting a voucher screen configures: its kind resolved to a setting
// type, the settings page title and the entry type; opening the settings page for it from the
// screen's menu; and whether two setting types name the same voucher.
#pragma once

#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

struct VoucherSettingEntryConfig {
    QString entryType;
    QString voucherType;
    QString title;

    // "voucher_type", "title", "entry_type" and "source" ("entry_form").
    [[nodiscard]] QVariantMap toArguments() const;

    friend bool operator==(const VoucherSettingEntryConfig&,
                           const VoucherSettingEntryConfig&) = default;
};

class VoucherSettingEntryHelper final {
public:
    VoucherSettingEntryHelper() = delete;

    static const QString kRoute; // "/voucherNumberSetting"

    // The setting of a voucher kind; the first rule that applies decides. Nothing when neither
    // the entry type nor the setting type resolves one (the caller's action then does nothing).
    [[nodiscard]] static std::optional<VoucherSettingEntryConfig>
    getConfig(const QString& entryType, std::optional<bool> withStock = std::nullopt,
              const std::optional<QString>& paymentType = std::nullopt,
              const std::optional<QString>& voucherSettingType = std::nullopt);

    // The page title of a setting type; "Voucher Setting" for one not known.
    [[nodiscard]] static QString _titleFromVoucherType(const QString& voucherType);

    // Opens the settings page for the config (a second copy of the page may open); `onReturn`
    // runs when it is closed.
    static QCoro::Task<> openVoucherSetting(VoucherSettingEntryConfig config,
                                            std::function<void()> onReturn = {});

    // The two types trimmed and compared without case, and the five alias pairs either way.
    [[nodiscard]] static bool isVoucherTypeMatch(const std::optional<QString>& settingType,
                                                 const QString& wantedType);
};

} // namespace corvane
