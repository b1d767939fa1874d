#include "corvane/widget/controllers/voucher_number_setting_cache.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/voucher_number_setting_list_entity.h"
#include "corvane/utils/logout_cleanup.h"
#include "platform/async/delay.h"
#include "platform/state/registry.h"

#include <exception>
#include <utility>

namespace corvane {

namespace {

const QString kSettingsEndpoint = QStringLiteral("voucher_number_setting_list");
const QString kFetchError = QStringLiteral("Error fetching voucher number settings: ");

[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<VoucherNumberSettingCache>(
        QStringLiteral("VoucherNumberSettingCache"));
});

} // namespace

VoucherNumberSettingCache::VoucherNumberSettingCache(QObject* parent)
    : platform::state::Controller(parent) {}

VoucherNumberSettingCache::~VoucherNumberSettingCache() = default;

std::shared_ptr<VoucherNumberSettingCache> VoucherNumberSettingCache::instance() {
    return platform::state::Registry::instance().put<VoucherNumberSettingCache>(
        [] { return std::make_shared<VoucherNumberSettingCache>(); }, QString(), true);
}

void VoucherNumberSettingCache::clear() {
    settings_.reset();
}

QCoro::Task<>
VoucherNumberSettingCache::loadInto(std::shared_ptr<VoucherNumberSettingCache> cache) {
    // No owner scope: the cache is held by this task until the answer is read.
    auto sending = ControllerRequest::post(nullptr, kSettingsEndpoint, {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
        co_return;
    }
    if (!result.isHttpOk() || !isStatusOne(result))
        co_return;
    const auto entity =
        ControllerRequest::read(result, kFetchError, &VoucherNumberSettingListEntity::fromJson);
    if (entity && entity->voucherNumberSettings)
        cache->settings_ = *entity->voucherNumberSettings;
}

QCoro::Task<std::optional<VoucherNumberSettingCache::Settings>>
VoucherNumberSettingCache::settingsOf(std::shared_ptr<VoucherNumberSettingCache> cache) {
    if (cache->settings_) {
        std::optional<Settings> loaded = cache->settings_;
        co_return loaded;
    }
    if (cache->loading_) {
        for (int poll = 0; poll < kMaxPolls; ++poll) {
            co_await platform::async::delay(kPollIntervalMs);
            if (cache->settings_) {
                std::optional<Settings> loaded = cache->settings_;
                co_return loaded;
            }
        }
        co_return std::nullopt;
    }
    cache->loading_ = true;
    try {
        auto loading = loadInto(cache);
        co_await std::move(loading);
    } catch (const std::exception& error) {
        AppLogger::e(kFetchError + QString::fromUtf8(error.what()));
    } catch (...) {
        AppLogger::e(kFetchError + QStringLiteral("unknown error"));
    }
    cache->loading_ = false;
    std::optional<Settings> loaded = cache->settings_;
    co_return loaded;
}

} // namespace corvane
