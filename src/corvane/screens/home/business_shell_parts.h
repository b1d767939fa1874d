// The pieces the four business shells share in their role descriptions: the job sheet
// controller with the shell's two functions, the Job Card tab's form and its preparations (the
// garage's and the shop's resets, the first validation pass 150 ms later, the reminder and
// category fetches), the Marketplace list's preparation, the profile gate over the home
// controller and the business name of "App Share".
#pragma once

#include "corvane/screens/home/shell_role.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace corvane {

class CountryInitializer;
class GarageEmpHomeController;
class GenericJobsheetController;
class GenericVehicleController;

class BusinessShellParts final {
public:
    BusinessShellParts() = delete;

    static constexpr int kValidationDelayMs = 150;

    // The shared job sheet controller (an earlier registration wins), given the shell's
    // status-update and employee-list functions.
    static std::shared_ptr<GenericJobsheetController> registerJobsheet(bool permanent);
    // The home controller (an earlier registration wins; not permanent).
    static std::shared_ptr<GarageEmpHomeController> registerHome();

    // The Job Card tab: the form nested in the bar over the shell's controllers.
    static QWidget* jobCardForm(const std::shared_ptr<GenericJobsheetController>& jobsheet,
                                const std::shared_ptr<GenericVehicleController>& vehicles,
                                const CountryInitializer& country, bool showVehicleSection);

    // The Job Card tab's preparation. Entered through the bar (withFetches): the garage's
    // form is emptied with its vehicle lists and the reminder and category lists are fetched;
    // the shop's form is emptied and the lists fetched. As the initial tab: the form is
    // emptied only. Either way the first validation pass runs 150 ms later.
    enum class JobCardKind { Garage, Shop };
    static void prepareJobCard(JobCardKind kind,
                               const std::shared_ptr<GenericJobsheetController>& jobsheet,
                               QObject* context, bool withFetches);
    // Tab 2's preparations on the role (bar and initial tab); other tabs need none.
    static void addJobCardPreparation(ShellRole& role, JobCardKind kind,
                                      const std::shared_ptr<GenericJobsheetController>& jobsheet,
                                      QObject* context);

    // A new job card on the garage's form: emptied, not in edit mode, no vehicle chosen.
    static void resetGarageJobCard(GenericJobsheetController& jobsheet);
    // A new job card on the shop's form: every field emptied, not in edit mode, no job card
    // selected.
    static void resetShopJobCard(GenericJobsheetController& jobsheet);
    // The vehicle search results and the loaded job card detail emptied.
    static void clearJobCardLists(GenericJobsheetController& jobsheet);
    // Reminder months, reminder km and filter categories, silently and not awaited.
    static void fetchJobCardLists(QObject* context);
    // The first validation pass of the form, kValidationDelayMs from now.
    static void scheduleValidation(const std::shared_ptr<GenericJobsheetController>& jobsheet,
                                   QObject* context);
    // The shop owner's Marketplace: the shared product list emptied, its page 1 and more pages
    // expected.
    static void resetMarketplaceList();

    // What a re-click does on one tab: scroll it to the top, or (a second one within 300 ms)
    // refresh it.
    struct TabEntry {
        std::function<void()> scrollToTop;
        std::function<QCoro::Task<>()> refresh;
    };
    // Tab 0 is the home of `homeRole` (its scroll, refresh and back); tabs 1 and 4 use the
    // entries given, when given.
    static void addTabEntries(ShellRole& role, const QString& homeRole, TabEntry marketplace = {},
                              TabEntry dashboard = {});
    // Screens 3 and 5-8, alike in every shell: the work report, the customer and vehicle
    // lists, the employees and the due payments (null for other indices).
    static QWidget* sharedScreen(int index);

    // Tabs 0-2 wait for a complete profile (the home controller's registration step).
    static void addProfileGate(ShellRole& role, const std::weak_ptr<GarageEmpHomeController>& home);
    // The registered profile controller's business name (empty without one).
    static QString registeredBusinessName();
};

} // namespace corvane
