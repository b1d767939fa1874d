// The five work-list tabs of the business homes are one description each: every tab's rows,
// flags, search and date range are the home controller's own members for that tab (never
// another tab's), a tab without dates hides the date menu, and its "load more" asks for the
// next page of its own list only.
#include "business_tab_env.h"

#include "corvane/screens/home/appointment_tab.h"
#include "corvane/screens/home/inquiry_tab.h"
#include "corvane/screens/home/order_tab.h"
#include "corvane/screens/home/reminder_tab.h"
#include "corvane/screens/home/salesmen_access_tab.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GarageEmpHomeController;
using corvane::GarageHomeTabConfig;

namespace {

// What a tab's description points at, without its row type.
struct Wiring {
    // The tab name wiringOfTab was asked for must come back here unchanged, since tabs() compares
    // the two as text.
    QString title;
    // This address and the five below serve as identities only: they are compared and never read
    // through. That keeps the row type out of the struct, so one Wiring fits all five tabs.
    const void* items = nullptr;
    const void* loadingMore = nullptr;
    const void* search = nullptr;
    const void* presetLabel = nullptr;
    const void* start = nullptr;
    const void* end = nullptr;
    bool showsDates = false;
    // A copy of the tab's callback, so it can still be run after the tab object that made it is
    // gone.
    std::function<void()> loadMore;
    bool hasFilters = false;
    bool hasCard = false;
};

// Reduces a typed tab description to plain addresses and flags. The raw pointers own nothing, so
// they may be compared but not dereferenced once the config has been destroyed.
template <class T>
Wiring wiringOf(const GarageHomeTabConfig<T>& c) {
    // The values are matched to the fields of Wiring by position. Six neighbours share the type
    // const void*, so swapping two of them still compiles and only shows as a failed comparison.
    return {c.title,
            c.items.get(),
            c.isLoadingMore.get(),
            c.searchQuery.get(),
            c.selectedPresetLabel.get(),
            c.filterStartDate.get(),
            c.filterEndDate.get(),
            c.showDatePicker,
            c.onLoadMore,
            c.filterTabs.has_value() || static_cast<bool>(c.getFilterTabs),
            static_cast<bool>(c.cardBuilder)};
}

// The members a tab must read, and its list's endpoint.
struct Expected {
    // Filled by position in expectedOf, in the same order as the pointers in Wiring. Keep both
    // orders alike when adding a field.
    const void* items;
    const void* loadingMore;
    const void* search;
    const void* presetLabel;
    const void* start;
    const void* end;
    QString endpoint;
};

// Builds the named tab on the given controller and returns its wiring. A name that matches none of
// the four tests ends at the last line and yields the Order tab, so a mistyped name shows up as a
// wrong title.
Wiring wiringOfTab(const QString& tab, const std::shared_ptr<GarageEmpHomeController>& home) {
    if (tab == QLatin1String("Inquiry")) {
        corvane::InquiryTab::Context c;
        c.home = home;
        return wiringOf(corvane::InquiryTab(c).config());
    }
    if (tab == QLatin1String("Reminder")) {
        corvane::ReminderTab::Context c;
        c.home = home;
        // The reminder tab is given a callback that returns a default Flow. Nothing here opens a
        // reminder, so the content of that Flow does not matter.
        c.flow = [] { return corvane::ReminderTab::Flow{}; };
        return wiringOf(corvane::ReminderTab(c).config());
    }
    if (tab == QLatin1String("Appointment"))
        return wiringOf(bizttest::appointmentTab(home).config());
    if (tab == QLatin1String("Salesmen Access"))
        return wiringOf(bizttest::salesmenTab(home).config());
    return wiringOf(bizttest::orderTab(home).config());
}

// Takes the controller by reference because the results are addresses of its members: a copy would
// have other addresses and every comparison would fail. The pointers are good for as long as the
// controller lives.
Expected expectedOf(const QString& tab, GarageEmpHomeController& h) {
    if (tab == QLatin1String("Inquiry"))
        return {&h.leads.items,
                &h.leads.loadingMore,
                &h.leadSearch,
                &h.leadPresetLabel,
                &h.leadStartDate,
                &h.leadEndDate,
                QStringLiteral("lead_list")};
    if (tab == QLatin1String("Reminder"))
        return {&h.reminders.items,
                &h.reminders.loadingMore,
                &h.reminderSearch,
                &h.reminderPresetLabel,
                &h.reminderStartDate,
                &h.reminderEndDate,
                QStringLiteral("garage_shop_jobcard_reminder_list")};
    if (tab == QLatin1String("Appointment"))
        return {&h.appointments.items,
                &h.appointments.loadingMore,
                &h.appointmentSearch,
                &h.appointmentPresetLabel,
                &h.appointmentStartDate,
                &h.appointmentEndDate,
                QStringLiteral("garage_shop_book_appointment_list")};
    if (tab == QLatin1String("Salesmen Access"))
        return {&h.salesmen.items,
                &h.salesmen.loadingMore,
                &h.salesmenSearch,
                &h.salesmenPresetLabel,
                &h.salesmenStartDate,
                &h.salesmenEndDate,
                QStringLiteral("salesmen_access_list")};
    // The order list has no range of its own, so its date entries are null. They are not compared
    // with the tab's handles; tabs() takes its undated branch instead and asks for handles that
    // are not null.
    return {&h.orders.items, &h.orders.loadingMore,       &h.orderSearch, nullptr, nullptr,
            nullptr,         QStringLiteral("order_list")};
}

// Used twice in tabs(): to answer each list request, and to check that the four lists other than
// the tab's own got none.
const QStringList kListEndpoints = {
    QStringLiteral("lead_list"), QStringLiteral("garage_shop_jobcard_reminder_list"),
    QStringLiteral("garage_shop_book_appointment_list"), QStringLiteral("salesmen_access_list"),
    QStringLiteral("order_list")};

} // namespace

class HomeListTabsTest : public QObject {
    Q_OBJECT

private slots:
    // The "tab" text selects the branch in both helper functions and is also the expected title,
    // so it must match the title exactly. The row name is only a label.
    void tabs_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("dated");
        QTest::newRow("inquiry") << "Inquiry" << true;
        QTest::newRow("reminder") << "Reminder" << true;
        QTest::newRow("appointment") << "Appointment" << true;
        QTest::newRow("salesmen access") << "Salesmen Access" << true;
        QTest::newRow("order") << "Order" << false;
    }

    void tabs() {
        QFETCH(QString, tab);
        QFETCH(bool, dated);
        bizttest::TabEnv t;
        // The answers must be in place before loadMore runs. They carry a status and no rows,
        // which is enough because only the requests are counted.
        for (const QString& endpoint : kListEndpoints)
            t.env.answer(endpoint, R"({"status": 1})");
        GarageEmpHomeController& home = *t.home;
        // Both helpers must look at the same controller, as the test compares addresses inside it.
        const Wiring got = wiringOfTab(tab, t.home);
        const Expected want = expectedOf(tab, home);

        QCOMPARE(got.title, tab);
        // Identity, not equality: another list that is just as empty would not pass.
        QVERIFY(got.items == want.items);
        QVERIFY(got.loadingMore == want.loadingMore);
        QVERIFY(got.search == want.search);
        QCOMPARE(got.showsDates, dated);
        QVERIFY(got.hasFilters);
        QVERIFY(got.hasCard);
        if (dated) {
            QVERIFY(got.presetLabel == want.presetLabel);
            QVERIFY(got.start == want.start);
            QVERIFY(got.end == want.end);
        } else {
            // Never-set handles of the tab's own, never another tab's range.
            QVERIFY(got.presetLabel && got.start && got.end);
            // Checks the order tab's handles against each of the four dated tabs, since sharing
            // one would let a range chosen there filter the orders.
            for (const QString& other :
                 {QStringLiteral("Inquiry"), QStringLiteral("Reminder"),
                  QStringLiteral("Appointment"), QStringLiteral("Salesmen Access")}) {
                const Expected dates = expectedOf(other, home);
                QVERIFY(got.start != dates.start && got.end != dates.end);
                QVERIFY(got.presetLabel != dates.presetLabel);
            }
            // expectedOf has no job card case and would answer with the order members for that
            // name, so the job card's range is named directly.
            QVERIFY(got.start != &home.jobStartDate && got.presetLabel != &home.jobPresetLabel);
        }

        // "Load more" asks for the next page of the tab's own list, and of no other.
        QVERIFY(got.loadMore);
        // The request may go out later, hence the wait. For the Order row, order_list must be
        // asked at least once, while the other four counts must still be 0 at that moment.
        got.loadMore();
        QVERIFY(bizttest::spinUntil([&] { return t.requests(qPrintable(want.endpoint)) > 0; }));
        for (const QString& endpoint : kListEndpoints)
            if (endpoint != want.endpoint)
                QCOMPARE(t.requests(qPrintable(endpoint)), 0);
    }
};

VELKORA_TEST(HomeListTabsTest)
#include "tst_home_list_tabs.moc"
