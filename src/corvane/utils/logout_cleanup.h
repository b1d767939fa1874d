// What a logout releases of the signed-in account in the dependency registry, so that nothing of
// one business survives into the next sign-in.
//
// Two lists, run in this order:
// - The fixed steps: one controller class each, in a fixed order. A step names its class with
//   bindStep; it then finds the registration of that class without a tag, runs the optional
//   release action on the instance (emptying caches), and removes the registration by force
//   (permanent ones too, and also when the release failed), which runs the controller's close
//   hook. A step whose class is not
//   registered, or not bound in this build, is skipped.
// - The further account controllers (addAccountController): every other controller that holds
//   the account's data, each under its exact tag (voucher controllers per kind, the shared
//   selection pickers, commission controllers). Each is removed by force when registered, or,
//   when added with addAccountReset, emptied and kept.
//
// A failure of one removal is logged at warning level and the next one runs.
//
// Then, structurally, everything else the account registered: a sign-in (and a start-up that
// continues a stored sign-in) opens the account in the registry (openAccount), so every
// controller a shell, a home or any screen of the account registers is bound to it, and run()
// removes them all by force in one call, whether listed here or not. Session expiry runs the
// same clean-up.
//
//     LogoutCleanup::bindStep<CustomListController>(LogoutCleanup::Step::CustomList,
//                                                   [](CustomListController& c) {
//                                                       c.clearAllLists();
//                                                   });
//     LogoutCleanup::addAccountController<CashBankController>(
//         QStringLiteral("CashBankController"), QStringLiteral("cash"));
#pragma once

#include "platform/state/registry.h"

#include <QString>

#include <exception>
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace corvane {

class LogoutCleanup final {
public:
    LogoutCleanup() = delete;

    // The fixed steps, in the order they run.
    enum class Step {
        CustomList,    // clears every cached list first
        ProfileDetail, // clears the profile first
        GenericJobsheet,
        GarageEmpHome,
        FirstScreenShop,
        FirstScreenGarage,
        Referral,
        AccountSetting,
        BranchProfile,
        GenericCustomer,
        GenericVehicle,
        GenericEntry,
        QuickEntry,
    };
    static constexpr int stepCount = 13;

    // Removes one registration when present; true when it was there. May throw.
    using Removal = std::function<bool(platform::state::Registry&)>;

    // The text a failure of `step` is logged with, before the failure's own text.
    [[nodiscard]] static QString failureText(Step step);

    // Names the class of `step`. `release` (may be empty) runs on the registered instance
    // before its registration is removed. A later call for the same step replaces the binding.
    template <typename T>
    static void bindStep(Step step, std::function<void(T&)> release = {}) {
        bindStepErased(step, [release = std::move(release)](platform::state::Registry& registry) {
            return releaseAndRemove<T>(registry, {}, release);
        });
    }

    // Adds the registration of T under `tag` to the further account controllers; `name` labels
    // a failure in the log. `release` (may be empty) runs on the instance before its
    // registration is removed, as with bindStep. Adding the same type and tag again changes
    // nothing.
    template <typename T>
    static void addAccountController(const QString& name, const QString& tag = {},
                                     std::function<void(T&)> release = {}) {
        addAccountControllerErased(
            typeid(T), tag, name,
            [tag, release = std::move(release)](platform::state::Registry& registry) {
                return releaseAndRemove<T>(registry, tag, release);
            });
    }

    // Adds the registration of T under `tag` to the further account controllers as one that
    // stays registered: logout runs `reset` on the instance (emptying what it holds of the
    // account) instead of removing it. Adding the same type and tag again changes nothing.
    template <typename T>
    static void addAccountReset(const QString& name, std::function<void(T&)> reset,
                                const QString& tag = {}) {
        addAccountControllerErased(
            typeid(T), tag, name,
            [tag, reset = std::move(reset)](platform::state::Registry& registry) {
                if (!registry.isRegistered<T>(tag)) {
                    return false;
                }
                reset(*registry.find<T>(tag));
                return true;
            });
    }

    // Adds an action that logout runs with the further account controllers, for what an account
    // leaves outside the registry (a value kept for the whole run); `name` labels a failure in
    // the log. Adding the same name again changes nothing.
    static void addAccountAction(const QString& name, std::function<void()> action);

    // Adds a listing (calls of bindStep and addAccountController) that runs when the tables are
    // first used and again after resetToDefaults. The file that defines an account controller
    // names it here, so that this class needs to know none of them:
    //
    //     [[maybe_unused]] const bool listed = LogoutCleanup::addListing(
    //         [] { LogoutCleanup::bindStep<GarageEmpHomeController>(Step::GarageEmpHome); });
    //
    // Returns true (for use in such a file-scope initialiser).
    static bool addListing(std::function<void()> listing);

    // Runs the fixed steps, then the further account controllers, then removes every
    // registration bound to the account that was open; no account is open afterwards. Never
    // throws.
    static void run(platform::state::Registry& registry);
    // Runs the fixed step `step` alone; a failure is logged as `failureText` followed by its
    // text. Never throws.
    static void runStep(platform::state::Registry& registry, Step step, const QString& failureText);

    // Opens the account of `userId` in the registry: registrations made from now on are
    // bound to it (see Registry::setAccount).
    static void openAccount(platform::state::Registry& registry, qint64 userId);
    // The registry's account tag of `userId`.
    [[nodiscard]] static QString accountTag(qint64 userId);

    // Whether `step` has a class bound, and how many further account controllers are listed.
    [[nodiscard]] static bool isBound(Step step);
    [[nodiscard]] static int accountControllerCount();

    // Forgets every binding and every further account controller, then lists again the ones
    // this build knows of (tests).
    static void resetToDefaults();

private:
    // Runs `release` (when set) on the registration of T under `tag`, then removes it by force;
    // false when it is not registered. A release that fails still lets the registration go (the
    // instance holds the account's data either way); the failure is passed on to be logged.
    template <typename T>
    static bool releaseAndRemove(platform::state::Registry& registry, const QString& tag,
                                 const std::function<void(T&)>& release) {
        if (!registry.isRegistered<T>(tag)) {
            return false;
        }
        std::exception_ptr failure;
        if (release) {
            try {
                release(*registry.find<T>(tag));
            } catch (...) {
                failure = std::current_exception();
            }
        }
        registry.remove<T>(tag, true);
        if (failure) {
            std::rethrow_exception(failure);
        }
        return true;
    }

    static void bindStepErased(Step step, Removal removal);
    static void addAccountControllerErased(std::type_index type, const QString& tag,
                                           const QString& name, Removal removal);
};

} // namespace corvane
