// What the job card host screen tests stand on: the job sheet controller fixture (API double,
// fake clock, stored login type), a window with a navigator, and JobSheetForm pushed on it as
// a page (or shown on its own).
#pragma once

#include "corvane/jobsheet/jobsheet_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form_state.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace jobhosttest {

using corvane::JobSheetForm;
using corvane::JobSheetFormParams;
using corvane::JobSheetFormState;

inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline const QString kCreate = QStringLiteral("garage_shop_jobcard_create");
inline const QString kUpdate = QStringLiteral("garage_shop_jobcard_update");
inline const QString kPermission = QStringLiteral("check_permission");
inline const QByteArray kCreated = R"({"status":1,"message":"","garage_jobsheet":{"id":88}})";
inline const QByteArray kUpdated = R"({"status":1,"message":"Updated"})";

struct Host : jobsheettest::Fixture {
    hometest::AppWindow window;
    corvane::GenericJobsheetController* c = nullptr;
    QPointer<JobSheetForm> screen;
    // "id:status" of every status move after an update.
    QStringList statusMoves;

    explicit Host(const QString& login = QStringLiteral("garage")) {
        corvane::GenericJobsheetCallbacks callbacks;
        callbacks.onStatusUpdate = [this](QString id, QString status) -> QCoro::Task<> {
            statusMoves << id + QLatin1Char(':') + status;
            co_return;
        };
        c = &make(login, callbacks);
        settle();
        testsupport::runTask(c->refreshLoginType());
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        answer(kCreate, kCreated);
        answer(kUpdate, kUpdated);
    }
    ~Host() { delete screen.data(); }

    // Pushes the screen as a page of the window's navigator.
    JobSheetForm& push(JobSheetFormParams p = {}) {
        p.controller = Fixture::c;
        p.followsApplicationState = false;
        const bool hadFollowUp = c->followUpDateTime.get().has_value();
        window.navigator.push(
            [this, p](const platform::nav::RouteSettings&) -> QWidget* {
                screen = new JobSheetForm(p);
                return screen;
            },
            QStringLiteral("/jobsheet-form"));
        settle();
        // The first frame's setup cleans a new job card and then defaults the follow-up time;
        // on a loaded machine that frame can come late, and would wipe what a test types first.
        if (!hadFollowUp)
            hometest::spinUntil([this] { return c->followUpDateTime.get().has_value(); });
        settle();
        return *screen;
    }
    [[nodiscard]] JobSheetFormState& state() const { return *screen->state(); }

    // A garage form that passes the controller's check: vehicle, meter reading, one complaint.
    void fillGarage(qint64 vehicleId = 1) {
        c->selectedVehicle().set(jobsheettest::vehicle(vehicleId, 7, QStringLiteral("GJ01AB1234")));
        c->meterReadingController.setText(QStringLiteral("1200"));
        corvane::ComplainListComplaints complaint;
        complaint.id = 30;
        selection().selectedComplaints.add(complaint);
        c->jobStatus.set(QStringLiteral("Created"));
        settle();
    }
    void addService(qint64 id, const QString& price) {
        corvane::ServiceListVehicleService s;
        s.id = id;
        s.price = 1;
        selection().getPriceController(id, price)->setText(price);
        selection().selectedServices.add(s);
        c->recalculateTotalsPublic();
        settle();
    }
    // A garage job card in status Ready whose final payment is taken now.
    void fillReady() {
        fillGarage();
        addService(10, QStringLiteral("1200"));
        c->receivedPaymentAccountId.set(5);
        c->receivedPaymentAccountName.set(QStringLiteral("Cash"));
        c->receivedPaymentController.setText(QStringLiteral("1000"));
        c->jobStatus.set(QStringLiteral("Ready"));
        c->paymentReceiveOrPending.set(QStringLiteral("received"));
        c->recalculateTotalsPublic();
        settle();
    }
    [[nodiscard]] int saves() const { return count(kCreate) + count(kUpdate); }
    void submit() { testsupport::runTask(state().handleJobCardSubmit()); }
    [[nodiscard]] QString toast() const { return window.toast(); }
};

// The plain field `name` of a multipart request; "<none>" when it was not sent.
inline QString fieldOf(const testsupport::RecordedRequest& request, const QString& name) {
    for (const auto& part : request.parts) {
        if (!part.isFile() && part.name == name)
            return part.text();
    }
    return QStringLiteral("<none>");
}

inline int filePartsNamed(const testsupport::RecordedRequest& request, const QString& name) {
    int count = 0;
    for (const auto& part : request.parts)
        count += part.isFile() && part.name == name ? 1 : 0;
    return count;
}

} // namespace jobhosttest
