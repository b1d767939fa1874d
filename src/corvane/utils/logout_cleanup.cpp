#include "corvane/utils/logout_cleanup.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"

#include <QList>

#include <array>
#include <exception>

namespace corvane {

namespace {

struct AccountController {
    std::type_index type;
    QString tag;
    QString name;
    LogoutCleanup::Removal removal;
};

struct Tables {
    std::array<LogoutCleanup::Removal, LogoutCleanup::stepCount> steps{};
    QList<AccountController> accountControllers;
    // Set before the listing runs: the listing adds through tables() too.
    bool listed = false;
};

// The listings added by the files that define account controllers, in the order they came.
QList<std::function<void()>>& listings() {
    static QList<std::function<void()>> added;
    return added;
}

void listKnownControllers();

// A session that expires releases the account as a logout does, before "/login" is built.
[[maybe_unused]] const bool expiryReleasesTheAccount = [] {
    ApiHelper::setAccountCleanup([] { LogoutCleanup::run(platform::state::Registry::instance()); });
    return true;
}();

Tables& storage() {
    static Tables instance;
    return instance;
}

Tables& tables() {
    Tables& instance = storage();
    if (!instance.listed) {
        instance.listed = true;
        listKnownControllers();
    }
    return instance;
}

// The controllers of this build that hold the account's data, through the listings their own
// files add (addListing).
void listKnownControllers() {
    for (const std::function<void()>& listing : listings())
        listing();
}

// Runs one removal; a failure is logged as `failureText` followed by its text.
void runRemoval(const LogoutCleanup::Removal& removal, platform::state::Registry& registry,
                const QString& failureText) {
    if (!removal) {
        return;
    }
    try {
        removal(registry);
    } catch (...) {
        AppLogger::w(failureText + ControllerRequest::errorText(std::current_exception()));
    }
}

} // namespace

QString LogoutCleanup::failureText(Step step) {
    switch (step) {
    case Step::CustomList:
        return QStringLiteral("Error clearing lists on logout: ");
    case Step::ProfileDetail:
        return QStringLiteral("Error clearing profile on logout: ");
    case Step::GenericJobsheet:
        return QStringLiteral("Error clearing jobsheet controller on logout: ");
    case Step::GarageEmpHome:
        return QStringLiteral("Error clearing GarageEmpHomeController on logout: ");
    case Step::FirstScreenShop:
        return QStringLiteral("Error clearing FirstScreenShopController on logout: ");
    case Step::FirstScreenGarage:
        return QStringLiteral("Error clearing FirstScreenGarageController on logout: ");
    case Step::Referral:
        return QStringLiteral("Error clearing ReferralController on logout: ");
    case Step::AccountSetting:
        return QStringLiteral("Error clearing AccountSettingController on logout: ");
    case Step::BranchProfile:
        return QStringLiteral("Error clearing BranchProfileController on logout: ");
    case Step::GenericCustomer:
        return QStringLiteral("Error clearing GenericCustomerController on logout: ");
    case Step::GenericVehicle:
        return QStringLiteral("Error clearing GenericVehicleController on logout: ");
    case Step::GenericEntry:
        return QStringLiteral("Error clearing GenericEntryController on logout: ");
    case Step::QuickEntry:
        return QStringLiteral("Error clearing QuickEntryController on logout: ");
    }
    return {};
}

void LogoutCleanup::run(platform::state::Registry& registry) {
    // Whatever answer still comes for the account being closed belongs to no one now.
    Session::endAccountSession();
    // What the close hooks below register belongs to no account.
    const QString account = registry.account();
    registry.setAccount({});
    // Copies: a release action may bind or add while the lists run.
    const auto steps = tables().steps;
    for (int i = 0; i < stepCount; ++i) {
        runRemoval(steps[static_cast<std::size_t>(i)], registry, failureText(static_cast<Step>(i)));
    }
    const QList<AccountController> further = tables().accountControllers;
    for (const AccountController& controller : further) {
        runRemoval(controller.removal, registry,
                   QStringLiteral("Error clearing %1 on logout: ").arg(controller.name));
    }
    runRemoval([&account](platform::state::Registry& r) { return r.removeAccount(account) > 0; },
               registry, QStringLiteral("Error clearing the account's controllers on logout: "));
}

void LogoutCleanup::runStep(platform::state::Registry& registry, Step step,
                            const QString& failureText) {
    const auto steps = tables().steps;
    runRemoval(steps[static_cast<std::size_t>(step)], registry, failureText);
}

void LogoutCleanup::openAccount(platform::state::Registry& registry, qint64 userId) {
    registry.setAccount(accountTag(userId));
}

QString LogoutCleanup::accountTag(qint64 userId) {
    return QStringLiteral("user %1").arg(userId);
}

bool LogoutCleanup::isBound(Step step) {
    return static_cast<bool>(tables().steps[static_cast<std::size_t>(step)]);
}

int LogoutCleanup::accountControllerCount() {
    return static_cast<int>(tables().accountControllers.size());
}

void LogoutCleanup::resetToDefaults() {
    Tables& t = tables();
    t.steps = {};
    t.accountControllers.clear();
    listKnownControllers();
}

void LogoutCleanup::addAccountAction(const QString& name, std::function<void()> action) {
    // Keyed by its name under a type of its own, so adding it again changes nothing.
    struct Action {};
    addAccountControllerErased(typeid(Action), name, name,
                               [action = std::move(action)](platform::state::Registry&) {
                                   action();
                                   return true;
                               });
}

bool LogoutCleanup::addListing(std::function<void()> listing) {
    listings().append(listing);
    // Tables already listed take the new listing at once; otherwise their first use runs it.
    if (storage().listed)
        listing();
    return true;
}

void LogoutCleanup::bindStepErased(Step step, Removal removal) {
    tables().steps[static_cast<std::size_t>(step)] = std::move(removal);
}

void LogoutCleanup::addAccountControllerErased(std::type_index type, const QString& tag,
                                               const QString& name, Removal removal) {
    Tables& t = tables();
    for (const AccountController& existing : t.accountControllers) {
        if (existing.type == type && existing.tag == tag) {
            return;
        }
    }
    t.accountControllers.append({type, tag, name, std::move(removal)});
}

} // namespace corvane
