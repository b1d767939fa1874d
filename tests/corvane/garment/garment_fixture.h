// What the garment sheet and garment form tests stand on: the API double with fake services and
// a fake clock, a shown window whose navigator knows "/garage" and the garment form route, the
// shared master lists filled (so the form loads nothing), and a registered job sheet
// controller whose garment rows the sheet edits.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/session.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/bottomsheets/garments/controllers/garment_selection_controller.h"
#include "corvane/widget/bottomsheets/garments/garment_selection_bottom_sheet.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/garment/controllers/garment_form_controller.h"
#include "corvane/widget/screen/garment/ui/garment_form_screen.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/garment_job_card_source.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <memory>

namespace garmenttest {

using corvane::GarmentListEntity;
using corvane::GarmentSelectionBottomSheet;
using corvane::GenericJobsheetController;
using testsupport::FakeAnswer;
using testsupport::RecordedRequest;

// Each turn runs the queued events and then the pending deleteLater() requests, which
// processEvents() alone leaves undone when called outside an event loop. Several turns are needed
// because one handler may queue further work. It counts passes, not time, so anything that waits
// on a server answer needs spinUntil() first.
inline void settle(int turns = 8) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The caller must pass an id and a name but may pass nullopt for either. An omitted price or
// quantity stays unset, which is not the same as an empty string: garment(3, "Shirt", "40") has a
// price and no quantity.
inline GarmentListEntity garment(std::optional<qint64> id, std::optional<QString> name,
                                 std::optional<QString> price = {},
                                 std::optional<QString> quantity = {}) {
    GarmentListEntity g;
    g.id = id;
    g.name = std::move(name);
    g.price = std::move(price);
    g.quantity = std::move(quantity);
    return g;
}

// T needs assignable id and name members; its other members keep their defaults.
template <typename T>
T master(qint64 id, const QString& name) {
    T entry;
    entry.id = id;
    entry.name = name;
    return entry;
}

// The text of a multipart field; empty when absent.
inline QString field(const RecordedRequest& request, const QString& name) {
    // File parts are skipped even when the name matches, and the first text part wins. A field
    // sent with empty text looks the same as one not sent, so check presence with fieldNames().
    for (const auto& part : request.parts)
        if (part.name == name && !part.isFile())
            return part.text();
    return {};
}
// Sending order and duplicates are kept and file parts are included, so comparing with an expected
// list also catches an extra or misplaced field.
inline QStringList fieldNames(const RecordedRequest& request) {
    QStringList out;
    for (const auto& part : request.parts)
        out.append(part.name);
    return out;
}

struct Window {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    Window() {
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/garage");
        home.page = [](const platform::nav::RouteSettings&) { return new QLabel("job card"); };
        routes.append(home);
        platform::nav::RouteEntry form;
        form.name = QString::fromLatin1(corvane::kGarmentFormRoute);
        form.page = [](const platform::nav::RouteSettings&) {
            return new corvane::GarmentFormScreen;
        };
        routes.append(form);
        navigator.setRoutes(routes);
        // The routes are set before the navigator becomes current and before the first page is
        // requested by name.
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        // Leaves the job card as the sole page, so depth() is 1 here and 2 once a form has been
        // pushed.
        navigator.replaceAllNamed(QStringLiteral("/garage"));
        window.resize(520, 900);
        window.show();
        settle();
    }
    // Takes the navigator's host back out of the window, because QMainWindow deletes its central
    // widget when it is destroyed. The navigator member goes before the window member, in reverse
    // order of declaration.
    ~Window() { window.takeCentralWidget(); }
    // Gives an empty string when no toast is showing.
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

// The order of members matters: env is built before the constructor body creates the window and
// controllers, and is destroyed last, after the destructor body has taken them down.
struct Fixture {
    hometest::ApiEnvironment env;
    std::unique_ptr<Window> window;
    std::shared_ptr<corvane::CustomListController> lists;
    std::shared_ptr<GenericJobsheetController> jobsheet;

    Fixture() {
        // These three are reached through static calls, so state left by an earlier test would
        // otherwise carry over into this one.
        corvane::Session::reset();
        corvane::ApiHelper::resetSessionExpiryState();
        corvane::AppDialogHelper::resetLock();
        window = std::make_unique<Window>();
        auto& registry = platform::state::Registry::instance();
        lists = registry.put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        // Must be filled before a form is created, since the form requests the lists it finds
        // empty. The ids differ from list to list (1 and 2, 4 and 5, 8 and 9), so a value sent
        // under the wrong field shows up in a test.
        lists->serviceTypeList.assignAll(
            {master<corvane::CommonDropdownEntity>(1, QStringLiteral("Dry Clean")),
             master<corvane::CommonDropdownEntity>(2, QStringLiteral("Wash & Iron"))});
        lists->fabricTypeList.assignAll(
            {master<corvane::CommonDropdownEntity>(4, QStringLiteral("Cotton")),
             master<corvane::CommonDropdownEntity>(5, QStringLiteral("Silk"))});
        lists->colorList.assignAll({master<corvane::ColorListEntity>(8, QStringLiteral("Red")),
                                    master<corvane::ColorListEntity>(9, QStringLiteral("Blue"))});
    }
    ~Fixture() {
        // The fixture lets go of its own references first, so that removeAll() is not held up by
        // them. Deferred deletions then run while the window still exists, and once more after it
        // is gone.
        jobsheet.reset();
        lists.reset();
        platform::state::Registry::instance().removeAll();
        corvane::AppDialogHelper::resetLock();
        settle();
        window.reset();
        settle();
    }

    GenericJobsheetController& makeJobsheet() {
        jobsheet = platform::state::Registry::instance().put<GenericJobsheetController>(
            [] { return std::make_shared<GenericJobsheetController>(); });
        // Lets work queued by the new controller run before the test touches it.
        settle();
        return *jobsheet;
    }
    void answer(const QString& endpoint, const QByteArray& json, int status = 200) {
        env.answer(endpoint, json, status);
    }
    // The endpoint is given without "/api/", which is added here; the server's waitForHeld() and
    // releaseHeld() take the full path. Until the release, a test can look at the state while the
    // request is under way.
    void queueHeld(const QString& endpoint, const QByteArray& json) {
        env.server.queueAnswer(QStringLiteral("/api/") + endpoint,
                               FakeAnswer::json(json).heldBack());
    }
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QString& endpoint) const {
        return env.requestsTo(endpoint);
    }
    [[nodiscard]] int count(const QString& endpoint) const {
        return int(env.requestsTo(endpoint).size());
    }
    // Waits for at least n requests, so a test that needs an exact number must still compare
    // count() afterwards. The closing settle() gives handlers of the answer time to run.
    bool waitForCount(const QString& endpoint, int n) {
        const bool reached =
            hometest::spinUntil([this, endpoint, n] { return count(endpoint) >= n; });
        settle();
        return reached;
    }
};

} // namespace garmenttest
