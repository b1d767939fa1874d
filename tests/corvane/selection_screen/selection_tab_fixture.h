// The selection page on a real navigator for the list-tab and editor tests: the lists answered
// by the loopback double, helpers that find a tab, its rows and an open editor by what they
// show.
#pragma once

#include "corvane/selection/selection_rows.h"
#include "corvane/selection/selection_test_env.h"
#include "corvane/selection/selection_toast_window.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/bottomsheets/services/generic/selection_list_tab.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_row.h"
#include "corvane/widget/paged_list_view.h"

#include <QApplication>
#include <QTest>

namespace selectiontest {

struct TabFixture {
    Env env;
    std::unique_ptr<ToastWindow> window;

    bool setUp() {
        if (!env.setUp())
            return false;
        window = std::make_unique<ToastWindow>();
        window->window.resize(480, 900);
        window->navigator.pushNamed(QStringLiteral("/"));
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        for (const QString& endpoint : {kServices, kParts, kComplaints})
            env.answer(endpoint, "{\"status\":1}");
        corvane::AppDialogHelper::resetLock();
        return true;
    }
    void tearDown() {
        window.reset();
        env.tearDown();
    }

    // Pushes the page and waits for its first load (unless told not to).
    corvane::GenericServiceSelectionScreen*
    open(bool complaints, bool services, bool parts, bool commission = false,
         bool waitForLoad = true, corvane::SelectionFlow flow = corvane::SelectionFlow::simple) {
        auto selection = env.selection;
        window->navigator.push(
            [=](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::GenericServiceSelectionScreen(
                    complaints, services, parts, false, commission, flow, selection);
            },
            corvane::GenericServiceSelectionScreen::kRouteName);
        Env::settle();
        if (waitForLoad) {
            (void)QTest::qWaitFor(
                [this] {
                    return !env.selection->services.loading.get() &&
                           !env.selection->vehicleProducts.loading.get() &&
                           !env.selection->complaints.loading.get();
                },
                5000);
            Env::settle();
        }
        return current();
    }
    corvane::GenericServiceSelectionScreen* current() const {
        return qobject_cast<corvane::GenericServiceSelectionScreen*>(
            window->navigator.currentPage());
    }
    // The tab titled `label`, shown.
    corvane::SelectionListTab* tab(const QString& label) {
        auto* screen = current();
        if (!screen)
            return nullptr;
        screen->redirectToTab(label);
        auto* found = qobject_cast<corvane::SelectionListTab*>(screen->tabBody(label));
        if (found)
            found->list()->layoutNow();
        Env::settle();
        return found;
    }
    // The row shown for `key` ("service_10"), laid out; null when none is shown.
    static corvane::SelectionItemRow* row(corvane::SelectionListTab* tab, const QString& key) {
        Env::settle();
        // Rows and editors replaced by a rebuild go now, so that only the shown ones are found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tab->list()->layoutNow();
        const auto rows = tab->list()->findChildren<corvane::SelectionItemRow*>();
        for (auto* found : rows)
            if (found->key() == key && found->isVisible())
                return found;
        return nullptr;
    }
    template <typename T>
    static T* inRow(corvane::SelectionListTab* tab, const QString& key, const QString& name) {
        auto* found = row(tab, key);
        if (!found)
            return nullptr;
        for (T* child : found->findChildren<T*>(name))
            if (child->isVisibleTo(found))
                return child;
        return nullptr;
    }
};

} // namespace selectiontest
