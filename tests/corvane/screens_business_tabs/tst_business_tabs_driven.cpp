// The real garage and shop homes, offscreen, against the API double, driven with the mouse:
// the Appointment, Salesmen Access and Order tabs as the homes place them.
#include "business_tab_env.h"
#include "business_tab_fixtures.h"

#include "corvane/screens_garage_home/garage_home_fixture.h"
#include "corvane/screens_shop_home/shop_home_fixture.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_chip_tab_bar.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "corvane/widget/tabs/order_type_tabs_widget.h"
#include "support/test_registry.h"

#include <QLabel>

using bizttest::spinUntil;
using corvane::AllCustomCard;
using corvane::StatusDropDownChip;
using hometest::textOf;

namespace {

// Clicks the home's tab chip `index`.
void openTab(corvane::BusinessHome* home, int index) {
    QAbstractButton* chip = home->genericHome()->chipBar()->chips().at(index);
    QTest::mouseClick(chip, Qt::LeftButton);
}

// The shown card whose title reads `title`, or null.
template <class Fixture>
AllCustomCard* cardTitled(const Fixture& f, const QString& title) {
    for (AllCustomCard* card : f.template shown<AllCustomCard>()) {
        auto* label = card->findChild<QLabel*>(QStringLiteral("cardTitle"));
        if (label && label->text() == title)
            return card;
    }
    return nullptr;
}

// Clicks the card's chip, then `value` in the dialog.
bool pick(platform::ui::OverlayHost* overlays, platform::async::FakeClock& clock, QWidget* card,
          const QString& value) {
    auto* chip = card->findChild<StatusDropDownChip*>();
    if (!chip)
        return false;
    QTest::mouseClick(chip, Qt::LeftButton);
    clock.advance(StatusDropDownChip::openDelayMs);
    corvane::StatusSelectionDialog* dialog = nullptr;
    if (!spinUntil([&] {
            dialog = qobject_cast<corvane::StatusSelectionDialog*>(overlays->topModalContent());
            return dialog != nullptr;
        }))
        return false;
    for (auto* cell : dialog->cells()) {
        if (cell->entry().value == value) {
            QTest::mouseClick(cell, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

QString toastOf(platform::ui::OverlayHost* overlays) {
    return overlays->toast() ? overlays->toast()->text() : QString();
}

} // namespace

class BusinessTabsDrivenTest : public QObject {
    Q_OBJECT
private slots:
    // A dialog left open by a failed case must not lock the next one out.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }
    // The garage owner accepts a salesman's request from the card's chip.
    void garageSalesmenAccept() {
        garagehometest::HomeFixture f(false);
        f.env.answer("salesmen_access_list", bizttest::kSalesmenAnswer);
        f.env.answer("garage_request_accepted_rejected", hometest::answerOf({{"status", 1}}));
        QVERIFY(f.loaded());
        openTab(f.home(), 4);
        AllCustomCard* card = nullptr;
        QVERIFY(spinUntil([&] { return (card = cardTitled(f, QStringLiteral("Suresh Patil"))); }));
        QVERIFY(pick(f.overlays, f.env.clock, card, QStringLiteral("Accept")));
        QVERIFY(spinUntil([&] { return f.requests("garage_request_accepted_rejected") == 1; }));
        const auto sent =
            f.env.requestsTo(QStringLiteral("garage_request_accepted_rejected")).first();
        QCOMPARE(hometest::keysOf(sent), (QStringList{"access_id", "status", "salesman_id"}));
        QCOMPARE(textOf(sent, "access_id"), QStringLiteral("12"));
        QCOMPARE(textOf(sent, "salesman_id"), QStringLiteral("12"));
        QCOMPARE(textOf(sent, "status"), QStringLiteral("Accept"));
        QVERIFY(spinUntil([&] {
            return toastOf(f.overlays) == QLatin1String("Salesmen access accepted successfully");
        }));
    }

    // "My Orders" reloads page 1 of the placed orders; the order tab has no date menu and
    // leaves the job card tab's range alone.
    void garageMyOrders() {
        garagehometest::HomeFixture f(false);
        f.env.answer("order_list", bizttest::kOrderAnswer);
        QVERIFY(f.loaded());
        auto& home = f.controller();
        openTab(f.home(), 5);
        QVERIFY(spinUntil([&] { return cardTitled(f, QStringLiteral("Brake Pad")) != nullptr; }));
        corvane::HomeTabPage* page = f.home()->genericHome()->page(5);
        QVERIFY(page);
        QVERIFY(!page->tab().showDatePicker);
        QVERIFY(!page->searchRow() || !page->searchRow()->dateControl());
        corvane::OrderTypeTabsWidget* tabs = nullptr;
        QVERIFY(spinUntil([&] {
            const auto shown = f.shown<corvane::OrderTypeTabsWidget>();
            tabs = shown.isEmpty() ? nullptr : shown.first();
            return tabs != nullptr;
        }));
        // A job card range stored meanwhile stays as it is, also when the order tab is left.
        home.setJobPresetToday();
        const auto jobStart = home.jobStartDate.get();
        QVERIFY(jobStart.has_value());
        const int before = f.requests("order_list");
        QTest::mouseClick(tabs->tab(1), Qt::LeftButton);
        QVERIFY(spinUntil([&] { return f.requests("order_list") == before + 1; }));
        const auto sent = f.env.requestsTo(QStringLiteral("order_list")).last();
        QCOMPARE(textOf(sent, "order_type"), QStringLiteral("my_order"));
        QCOMPARE(hometest::valueOf(sent, "page"), QStringLiteral("1"));
        QCOMPARE(home.orderType.get(), QStringLiteral("my_order"));
        openTab(f.home(), 0);
        QVERIFY(spinUntil([&] { return f.home()->genericHome()->activeTabIndex() == 0; }));
        QCOMPARE(home.jobStartDate.get(), jobStart);
    }

    // The garage appointment card's chip accepts a booking; the list is reloaded.
    void garageAppointmentAccept() {
        garagehometest::HomeFixture f(true);
        f.env.answer("garage_shop_book_appointment_list", bizttest::kAppointmentAnswer);
        f.env.answer("garage_shop_book_appointment_status_update",
                     hometest::answerOf({{"status", 1}}));
        QVERIFY(f.loaded());
        openTab(f.home(), 2);
        AllCustomCard* card = nullptr;
        QVERIFY(spinUntil([&] { return (card = cardTitled(f, QStringLiteral("MH12AB4410"))); }));
        const int lists = f.requests("garage_shop_book_appointment_list");
        QVERIFY(pick(f.overlays, f.env.clock, card, QStringLiteral("Accept")));
        QVERIFY(spinUntil([&] {
            return f.requests("garage_shop_book_appointment_list") == lists + 1 &&
                   toastOf(f.overlays) == QLatin1String("Status updated successfully");
        }));
        const auto sent =
            f.env.requestsTo(QStringLiteral("garage_shop_book_appointment_status_update")).first();
        QCOMPARE(textOf(sent, "appointment_id"), QStringLiteral("7"));
    }

    // A shop employee without CALL TO CUSTOMER clicks call on an order: refused.
    void shopEmployeeCallRefused() {
        shophometest::ShopFixture f(true);
        f.env.answer("order_list", bizttest::kOrderAnswer);
        QVERIFY(f.loaded());
        openTab(f.home(), 3);
        AllCustomCard* card = nullptr;
        QVERIFY(spinUntil([&] { return (card = cardTitled(f, QStringLiteral("Brake Pad"))); }));
        auto* call = card->findChild<QWidget*>(QStringLiteral("callButton"));
        QVERIFY(call);
        QVERIFY(call->isEnabled());
        QTest::mouseClick(call, Qt::LeftButton);
        QVERIFY(spinUntil(
            [&] { return toastOf(f.overlays).contains(QLatin1String("call customers")); }));
    }

    // The shop owner's Salesmen Access tab is the fourth, its Order tab the fifth.
    void shopOwnerTabs() {
        shophometest::ShopFixture f(false);
        f.env.answer("salesmen_access_list", bizttest::kSalesmenAnswer);
        f.env.answer("order_list", bizttest::kOrderAnswer);
        QVERIFY(f.loaded());
        openTab(f.home(), 3);
        QVERIFY(
            spinUntil([&] { return cardTitled(f, QStringLiteral("Suresh Patil")) != nullptr; }));
        openTab(f.home(), 4);
        QVERIFY(spinUntil([&] { return cardTitled(f, QStringLiteral("Brake Pad")) != nullptr; }));
        QVERIFY(!f.home()->genericHome()->page(4)->tab().showDatePicker);
    }
};

VELKORA_TEST(BusinessTabsDrivenTest)
#include "tst_business_tabs_driven.moc"
