// What the job card form tests stand on: the job sheet controller fixture (API double, fake
// clock, stored login type), a window, and a GenericJobsheetForm shown on its own with a
// counting submit handler.
#pragma once

#include "corvane/jobsheet/jobsheet_fixture.h"

#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace jobformtest {

using corvane::GenericJobsheetForm;
using corvane::GenericJobsheetFormOptions;

inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages
storedPhoto(qint64 id, const QString& status) {
    corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages photo;
    photo.id = id;
    photo.status = status;
    photo.imageUrl = QStringLiteral("https://images.invalid/%1.jpg").arg(id);
    return photo;
}

struct FormHost : jobsheettest::Fixture {
    hometest::AppWindow window;
    corvane::GenericJobsheetController* c = nullptr;
    QPointer<GenericJobsheetForm> form;
    int submits = 0;
    int blocked = 0;

    explicit FormHost(const QString& login = QStringLiteral("garage")) {
        c = &make(login);
        settle();
        testsupport::runTask(c->refreshLoginType());
    }
    ~FormHost() { delete form.data(); }

    // The business host's settings: both pickers given (plain labels stand in for them).
    static GenericJobsheetFormOptions pickers() {
        GenericJobsheetFormOptions o;
        o.vehicleSelectionView = new QLabel(QStringLiteral("vehicle search"));
        o.vehicleListView = new QLabel(QStringLiteral("vehicle list"));
        o.customerSelectionView = new QLabel(QStringLiteral("customer"));
        return o;
    }

    GenericJobsheetForm& open(GenericJobsheetFormOptions o = pickers(), bool show = true) {
        o.title = QStringLiteral("Job Card");
        o.controller = Fixture::c;
        if (!o.onSubmit) {
            o.onSubmit = [this]() -> QCoro::Task<> {
                ++submits;
                co_return;
            };
        }
        form = new GenericJobsheetForm(std::move(o));
        form->resize(600, 1400);
        if (show)
            form->show();
        settle();
        return *form;
    }
    // The first-frame setup has registered its workers and set the follow-up time.
    bool waitForSetup() {
        return QTest::qWaitFor([this] { return c->followUpDateTime.get().has_value(); }, 3000);
    }
    // Runs the delayed first validation and anything else due within `ms`.
    void advance(qint64 ms) {
        env.clock.advance(ms);
        settle();
    }
};

} // namespace jobformtest
