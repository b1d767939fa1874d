// The signed-in business's voucher numbering settings ("voucher_number_setting_list"), loaded once
// for the voucher forms and kept until a settings update or the logout. One instance is
// registered (found with instance()); the logout clean-up removes it with the account's other
// data, so the next business loads its own.
//
//     auto loading = VoucherNumberSettingCache::settingsOf(VoucherNumberSettingCache::instance());
//     const std::optional<VoucherNumberSettingCache::Settings> settings =
//         co_await std::move(loading);
#pragma once

#include "corvane/models/entity/voucher_number_setting_data.h"
#include "platform/state/controller.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class VoucherNumberSettingCache final : public platform::state::Controller {
    Q_OBJECT

public:
    using Settings = QList<VoucherNumberSettingData>;

    // How long a caller that arrives during a load waits for it: polls of the cache.
    static constexpr int kPollIntervalMs = 100;
    static constexpr int kMaxPolls = 30;

    explicit VoucherNumberSettingCache(QObject* parent = nullptr);
    ~VoucherNumberSettingCache() override;

    // The registered instance; one is registered when none is.
    [[nodiscard]] static std::shared_ptr<VoucherNumberSettingCache> instance();

    // The settings of `cache`, loaded once: callers arriving during the load wait for it (up to
    // kMaxPolls polls) and get nothing after that. Only an HTTP 200 answer with status 1 fills
    // the cache, so a failed load is tried again by the next use. The cache is held until the
    // load ends: one that the logout dropped meanwhile is filled, never the next account's.
    // Never throws.
    static QCoro::Task<std::optional<Settings>>
    settingsOf(std::shared_ptr<VoucherNumberSettingCache> cache);

    // Forgets the settings: the next use loads them again.
    void clear();

private:
    static QCoro::Task<> loadInto(std::shared_ptr<VoucherNumberSettingCache> cache);

    std::optional<Settings> settings_;
    bool loading_ = false;
};

} // namespace corvane
