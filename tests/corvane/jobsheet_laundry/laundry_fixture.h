// What the laundry job card tests stand on: the job sheet controller fixture (API double, fake
// clock, stored login type) for a laundry shop, a window with a navigator and toasts, and the
// laundry widgets shown in it.
#pragma once

#include "corvane/jobsheet/jobsheet_fixture.h"

#include "corvane/models/entity/laundry_garment_item.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace laundrytest {

using corvane::CustomerListData;
using corvane::CustomerSelectionController;
using corvane::LaundryGarmentItem;

inline const QString kCustomerList = QStringLiteral("customer_list");

inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A garment row of the job card.
inline std::shared_ptr<LaundryGarmentItem> garment(const QString& name, qint64 quantity,
                                                   double price, bool selected = true) {
    auto row =
        std::make_shared<LaundryGarmentItem>(QStringLiteral("g-") + name, QString(), QString(),
                                             name, quantity, price, std::function<void()>{});
    row->isSelected.set(selected);
    return row;
}

inline CustomerListData found(qint64 id, const QString& name, const QString& phone) {
    CustomerListData one;
    one.id = id;
    one.username = name;
    one.phoneno = phone;
    return one;
}

struct Laundry : jobsheettest::Fixture {
    hometest::AppWindow window;
    corvane::GenericJobsheetController* c = nullptr;
    QPointer<QWidget> page;

    explicit Laundry(const QString& login = QStringLiteral("shop")) {
        c = &make(login);
        settle();
        testsupport::runTask(c->refreshLoginType());
        c->coreBusiness.set(QStringLiteral("LAUNDRY"));
        window.window.resize(700, 1000);
        window.window.show();
        QApplication::setActiveWindow(&window.window);
    }
    ~Laundry() { delete page.data(); }

    CustomerSelectionController& cs() const { return *c->customerSelectionController; }

    // Shows `widget` as a page of the window's navigator.
    template <typename W>
    W* show(W* widget) {
        window.navigator.push(
            [widget](const platform::nav::RouteSettings&) -> QWidget* { return widget; },
            QStringLiteral("/laundry-test"));
        page = widget;
        settle();
        return widget;
    }
    void advance(qint64 ms) {
        env.clock.advance(ms);
        settle();
    }
    // A "customer_list" answer of these records.
    void answerCustomers(const QByteArray& data) {
        answer(kCustomerList, QByteArray(R"({"status":1,"data":)") + data + "}");
    }
    // Runs the event loop until the searches have ended.
    bool waitForSearch() {
        return QTest::qWaitFor([this] { return cs().hasSearched.get() && !cs().isSearching.get(); },
                               5000);
    }
};

} // namespace laundrytest
