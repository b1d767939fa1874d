// The work and payment report screen offscreen: what an owner and an employee see, which report
// each mode loads, the employee choice by mouse, the labels once the login type is read, the
// card actions (history toast, e-mail permission, owner e-mail) and closing the page.
#include "support/test_registry.h"

#include "corvane/report_controllers/report_test_support.h"

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/work_report_tab.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/controllers/payment_report_controller.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"
#include "corvane/widget/screen/report/generic/generic_report.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"
#include "corvane/widget/screen/report/ui/payment_report_tab.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/state/registry.h"
#include "platform/ui/date_range_picker.h"
#include "platform/ui/overlay_host.h"
#include "support/open_requests.h"
#include "support/run_task.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using corvane::GarageEmployeeReport;
using corvane::PagedListView;
using reporttest::kPayment;
using reporttest::kWork;
using testsupport::FakeAnswer;

namespace {

// Three delivered job cards: one with a vehicle and a customer with e-mail, one without a
// vehicle id, one of a product.
QByteArray threeCards(int firstId = 1) {
    return QStringLiteral(
               R"({"status":1,"total_delever_count":"7","total_earning":"1250.5","total_commission":"80.25","data":[
        {"id":%1,"status":"Delivered","vehicle_id":4,"bill_amount":"500.5","total_commission":"40",
         "vehicle_info":[{"vehicle_number":"GJ01AB1234","vehicle_name":"Swift","company_brand":"Maruti"}],
         "shopcustomer":{"username":"Ravi","phoneno":"9824012345","countryCode":"+91","email":"ravi@example.in"},
         "assigneemployee":[{"employee_id":3,"employee_name":"Meena"}],"created_date":"01-03-2024"},
        {"id":%2,"status":"Delivered","bill_amount":"250","shopcustomer":{"username":"Asha"}},
        {"id":%3,"status":"Delivered","vehicle_id":0,"bill_amount":"500","shopproduct":{"name":"Fan","brand_manufacturer":"Usha"}}]})")
        .arg(firstId)
        .arg(firstId + 1)
        .arg(firstId + 2)
        .toUtf8();
}

struct Screen {
    reporttest::Fixture f;

    Screen(const char* loginType = "garage", qint64 userId = 57) {
        f.signInAs(loginType, userId);
        f.env.answer(kWork, threeCards());
        f.env.answer(kPayment, reporttest::paymentAnswer({u"INV1"_qs, u"INV2"_qs}));
        f.env.answer(u"garage_shop_employee_list"_qs, R"({"status":1,"data":[]})");
        auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        lists->employeeList.assignAll({corvane::EmployeeListData{.id = 3, .username = u"Meena"_qs},
                                       corvane::EmployeeListData{.id = 5, .username = u"Ravi"_qs}});
        f.window.window.resize(900, 900);
        f.window.window.show();
    }
    // The loads a test does not wait for end here, against this test's server: one still
    // queued would be sent once the server is gone, to whatever listens on its port by then,
    // and its answer read by the next test.
    ~Screen() { testsupport::endOpenRequests(f.env.server); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    GarageEmployeeReport* open(int mode) {
        f.window.navigator.push(
            [mode](const platform::nav::RouteSettings&) { return new GarageEmployeeReport(mode); },
            mode == 2 ? u"/paymentReport"_qs : u"/workReport"_qs);
        QCoreApplication::processEvents();
        return qobject_cast<GarageEmployeeReport*>(f.window.navigator.currentPage());
    }
};

corvane::WebPresetDropdown* presetsOf(GarageEmployeeReport* report) {
    auto* row = qobject_cast<corvane::GenericSearchFilterRow*>(report->body()->jobList()->topBar());
    return row != nullptr && row->dateControl() != nullptr ? row->dateControl()->dropdown()
                                                           : nullptr;
}

// Opens the preset menu by its calendar button and clicks the item of `label`.
bool clickPreset(GarageEmployeeReport* report, const QString& label) {
    corvane::WebPresetDropdown* presets = presetsOf(report);
    if (presets == nullptr)
        return false;
    QTest::mouseClick(presets->calendarButton(), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    for (corvane::WebMenuItem* item : presets->menuItems()) {
        if (item->label() == label) {
            QTest::mouseClick(item, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

QStringList labels(QWidget* root) {
    QStringList out;
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root))
            out.append(label->text());
    return out;
}

} // namespace

class WorkReportScreenTest : public QObject {
    Q_OBJECT
private slots:
    // An owner sees the spinner until the first answer, then the cards with the totals.
    void ownerSeesSpinnerThenCards() {
        Screen s;
        s.f.env.server.setAnswer(u"/api/"_qs + kWork, FakeAnswer::json(threeCards()).heldBack());
        GarageEmployeeReport* report = s.open(1);
        QVERIFY(report);
        QVERIFY(s.f.env.server.waitForHeld(u"/api/"_qs + kWork, 1));
        PagedListView* list = report->body()->jobList();
        QCOMPARE(list->shown(), PagedListView::Shown::Spinner);
        QCOMPARE(report->body()->amountCard()->value(), u"₹0"_qs);
        QCOMPARE(report->body()->countCard()->value(), u"0"_qs);
        QVERIFY(s.f.env.server.releaseHeld(u"/api/"_qs + kWork));
        QTRY_COMPARE(list->shown(), PagedListView::Shown::Rows);
        QCOMPARE(list->rowCount(), 3);
        QCOMPARE(report->body()->countCard()->value(), u"7"_qs);
        QCOMPARE(report->body()->amountCard()->value(), u"₹1250.5"_qs);
        QVERIFY(report->body()->employeeDropdown()->isVisibleTo(report));
        QVERIFY(labels(report).contains(u"Work Report"_qs));
        list->layoutNow();
        QVERIFY(list->cardAt(0));
        QVERIFY(labels(list->cardAt(0)).contains(u"GJ01AB1234"_qs));
        QCOMPARE(reporttest::Fixture::bodiesOf(s.f, kWork), QStringList{uR"({"page":1})"_qs});
    }

    // Which report each role and mode loads, the report number and the title.
    void modes_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<bool>("jobCards");
        QTest::addColumn<QString>("title");
        QTest::newRow("owner, work") << u"garage"_qs << 1 << kWork << true << u"Work Report"_qs;
        QTest::newRow("owner, payment") << u"shop"_qs << 2 << kPayment << false << u"Payment"_qs;
        QTest::newRow("employee, mode 1 is the payment report")
            << u"garage_employee"_qs << 1 << kPayment << false << u"Work Report"_qs;
        QTest::newRow("employee, payment")
            << u"shop_employee"_qs << 2 << kPayment << false << u"Payment"_qs;
    }
    void modes() {
        QFETCH(QString, loginType);
        QFETCH(int, mode);
        QFETCH(QString, loaded);
        QFETCH(bool, jobCards);
        QFETCH(QString, title);
        Screen s(loginType.toLatin1().constData());
        GarageEmployeeReport* report = s.open(mode);
        QVERIFY(s.f.settle(loaded, 1));
        QCOMPARE(report->reportController()->selectedTab.get(), mode);
        QCOMPARE(report->body()->showsJobCards(), jobCards);
        const QString other = loaded == kWork ? kPayment : kWork;
        QCOMPARE(s.f.env.requestsTo(other).size(), 0);
        QVERIFY(labels(report).contains(title));
        const bool employee = loginType.endsWith(u"employee");
        if (employee)
            QCOMPARE(hometest::textOf(s.f.env.requestsTo(loaded).constFirst(), "employee_id"),
                     u"57"_qs);

        // The shell switching to its report tab (0 for employees, 1 for owners) loads the work
        // report.
        report->reportController()->selectedTab.set(employee ? 0 : 1);
        QCoreApplication::processEvents();
        QVERIFY(report->body()->showsJobCards());
        QVERIFY(s.f.settle(kWork, 1));
    }

    // A preset chosen by mouse sends its range at once; "Custom Range" opens the picker and the
    // confirmed days are sent; page 1 each time.
    void presetsAndCustomRangeByMouse() {
        Screen s;
        GarageEmployeeReport* report = s.open(1);
        QVERIFY(s.f.settle(kWork, 1));
        QVERIFY(clickPreset(report, u"Last 7 Days"_qs));
        QVERIFY(s.f.settle(kWork, 2));
        auto sent = s.f.env.requestsTo(kWork).constLast();
        QCOMPARE(hometest::textOf(sent, "start_date"), u"2024-02-24"_qs);
        QCOMPARE(hometest::textOf(sent, "end_date"), u"2024-03-01"_qs);
        QCOMPARE(hometest::textOf(sent, "page"), u"1"_qs);

        QVERIFY(clickPreset(report, u"Custom Range"_qs));
        platform::ui::DateRangePickerDialog* picker = nullptr;
        QTRY_VERIFY((picker = qobject_cast<platform::ui::DateRangePickerDialog*>(
                         s.f.window.overlays->topModalContent())) != nullptr);
        picker->chooseStart(QDate(2024, 1, 5));
        picker->chooseEnd(QDate(2024, 1, 20));
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        QVERIFY(s.f.settle(kWork, 3));
        sent = s.f.env.requestsTo(kWork).constLast();
        QCOMPARE(hometest::textOf(sent, "start_date"), u"2024-01-05"_qs);
        QCOMPARE(hometest::textOf(sent, "end_date"), u"2024-01-20"_qs);
        QCOMPARE(report->reportController()->selectedPresetLabel.get(), u"Custom Range"_qs);
    }

    // Scrolling to the end of the first page asks for page 2, with the spinner row below the
    // cards while it loads; its cards are added under the first page's.
    void scrollingToTheEndLoadsPageTwo() {
        Screen s;
        s.f.env.answer(kWork, reporttest::workAnswer(20));
        GarageEmployeeReport* report = s.open(1);
        QVERIFY(s.f.settle(kWork, 1));
        PagedListView* list = report->body()->jobList();
        QTRY_COMPARE(list->rowCount(), 20);
        s.f.env.server.setAnswer(u"/api/"_qs + kWork,
                                 FakeAnswer::json(reporttest::workAnswer(5, 21)).heldBack());
        list->layoutNow();
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        QVERIFY(s.f.env.server.waitForHeld(u"/api/"_qs + kWork, 1));
        QCOMPARE(hometest::textOf(s.f.env.requestsTo(kWork).constLast(), "page"), u"2"_qs);
        QTRY_VERIFY(report->reportController()->isLoadingMore.get());
        QVERIFY(s.f.env.server.releaseHeld(u"/api/"_qs + kWork));
        QTRY_COMPARE(list->rowCount(), 25);
        QTRY_VERIFY(!report->reportController()->isLoadingMore.get());
    }

    // Typing in the search box sends one request once typing pauses (500 ms on the clock).
    void typingSendsOneRequest() {
        Screen s;
        GarageEmployeeReport* report = s.open(1);
        QVERIFY(s.f.settle(kWork, 1));
        auto* row = report->body()->jobList()->topBar()->findChild<corvane::CustomSearchField*>();
        QVERIFY(row);
        row->editor()->setFocus();
        QTest::keyClicks(row->editor(), u"Ravi"_qs);
        s.f.env.clock.advance(499);
        QVERIFY(s.f.env.server.roundTrip());
        QCOMPARE(s.f.env.requestsTo(kWork).size(), 1);
        s.f.env.clock.advance(1);
        QVERIFY(s.f.settle(kWork, 2));
        QCOMPARE(reporttest::Fixture::bodiesOf(s.f, kWork).constLast(),
                 uR"({"search":"Ravi","page":1})"_qs);
    }

    // The card actions: history without a vehicle gives the toast; an employee without the
    // e-mail permission is refused; an owner's e-mail is sent.
    void cardActions_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("mails");
        QTest::newRow("history without a vehicle")
            << u"garage"_qs << 1 << u"historyButton"_qs
            << u"No vehicle data available for this report"_qs << 0;
        QTest::newRow("employee without the e-mail permission")
            << u"garage_employee"_qs << 0 << u"emailButton"_qs << u"send email"_qs << 0;
        QTest::newRow("owner's e-mail is sent")
            << u"garage"_qs << 0 << u"emailButton"_qs << QString() << 1;
    }
    void cardActions() {
        QFETCH(QString, loginType);
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QString, toast);
        QFETCH(int, mails);
        Screen s(loginType.toLatin1().constData());
        s.f.env.answer(u"check_permission"_qs, R"({"status":1,"data":[]})");
        s.f.env.answer(u"click_to_mail_send"_qs, R"({"status":1,"message":"Mail sent"})");
        GarageEmployeeReport* report = s.open(1);
        report->reportController()->selectedTab.set(loginType == u"garage" ? 1 : 0);
        QVERIFY(s.f.settle(kWork, 1));
        PagedListView* list = report->body()->jobList();
        QTRY_COMPARE(list->rowCount(), 3);
        list->layoutNow();
        QWidget* card = list->cardAt(row);
        QVERIFY(card);
        auto* action = card->findChild<QWidget*>(button);
        QVERIFY(action);
        QTest::mouseClick(action, Qt::LeftButton, {}, action->rect().center());
        if (!toast.isEmpty())
            QTRY_VERIFY(s.f.window.toast().contains(toast));
        if (mails > 0)
            QVERIFY(s.f.env.server.waitForRequestsTo(u"/api/click_to_mail_send"_qs, mails));
        QVERIFY(s.f.env.server.roundTrip());
        QCOMPARE(s.f.env.requestsTo(u"click_to_mail_send"_qs).size(), mails);
    }

    // The payment tab: a bill without a phone number offers no call or WhatsApp; the empty
    // state says whether filters are set.
    void paymentTab() {
        Screen s;
        s.f.env.answer(
            kPayment,
            R"({"status":1,"total_amount":"100.5","data":[{"invoice_number":"INV1","phone_no":"98240","payments":[]},{"invoice_number":"INV2","payments":[]}]})");
        GarageEmployeeReport* report = s.open(2);
        QVERIFY(s.f.settle(kPayment, 1));
        auto* tab = qobject_cast<corvane::PaymentReportTab*>(report->body()->paymentTab());
        QVERIFY(tab);
        PagedListView* list = tab->list();
        QTRY_COMPARE(list->rowCount(), 2);
        list->layoutNow();
        QCOMPARE(tab->amountCard()->value(), u"₹100.5"_qs);
        QCOMPARE(tab->countCard()->value(), u"2"_qs);
        for (const int row : {0, 1}) {
            QWidget* card = list->cardAt(row);
            QVERIFY(card);
            for (const char* name : {"callButton", "whatsAppButton"}) {
                auto* button =
                    card->findChild<corvane::ActionIconButton*>(QString::fromLatin1(name));
                QVERIFY(button);
                QCOMPARE(button->params().isDisabled, row == 1);
            }
        }

        s.f.env.answer(kPayment, R"({"status":1,"data":[]})");
        testsupport::runTask(report->paymentReportController()->refreshAllData());
        QTRY_COMPARE(list->shown(), PagedListView::Shown::Empty);
        QVERIFY(labels(list).contains(u"No payment reports found"_qs));
        report->paymentReportController()->searchQuery.set(u"zzz"_qs);
        testsupport::runTask(report->paymentReportController()->refreshAllData());
        list->update();
        QTRY_VERIFY(labels(list).contains(u"No Data found"_qs));
    }

    // Closing "/workReport" over a shell whose tab showed the employee's work report gives the
    // number back; both share the controllers.
    // Opening and closing the report leaves the window active (no part of it opens as a
    // window of its own), so the keyboard keeps working.
    void windowStaysActive() {
        Screen s;
        s.f.window.window.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &s.f.window.window);
        for (const int mode : {1, 2}) {
            GarageEmployeeReport* report = s.open(mode);
            QVERIFY(report);
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::activeWindow(), &s.f.window.window);
            testsupport::runTask(s.f.window.navigator.requestBack());
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::activeWindow(), &s.f.window.window);
        }
    }

    void closingRestoresTheShellsTab() {
        Screen s("garage_employee");
        auto* shellTab = new GarageEmployeeReport(1);
        shellTab->reportController()->selectedTab.set(0);
        QCoreApplication::processEvents();
        shellTab->reportController()->selectedTab.set(0);
        GarageEmployeeReport* page = s.open(2);
        QCOMPARE(page->reportController(), shellTab->reportController());
        QCOMPARE(page->paymentReportController(), shellTab->paymentReportController());
        QTRY_COMPARE(page->reportController()->selectedTab.get(), 2);
        testsupport::runTask(s.f.window.navigator.requestBack());
        QTRY_COMPARE(shellTab->reportController()->selectedTab.get(), 0);
        delete shellTab;
    }

    // A home's "Job Card" tile picks the report of the controller registered at the time, and
    // nothing once none is: the page that set the selector may be long closed.
    void homesPickTheRegisteredReport() {
        Screen s("garage_employee");
        corvane::WorkReportTab::setSelector({});
        GarageEmployeeReport* page = s.open(1);
        const auto controller = page->reportController();
        QTRY_COMPARE(controller->selectedTab.get(), 1);
        corvane::WorkReportTab::select(0);
        QCOMPARE(controller->selectedTab.get(), 0);
        QVERIFY(platform::state::Registry::instance().remove<corvane::GenericReportController>(
            {}, true));
        corvane::WorkReportTab::select(2);
        QCOMPARE(controller->selectedTab.get(), 0);
        corvane::WorkReportTab::setSelector({});
    }

    // Choosing "All Employees" with the mouse sends no "employee_id"; an employee sees no
    // choice.
    void allEmployeesByMouse() {
        Screen s;
        GarageEmployeeReport* report = s.open(1);
        QVERIFY(s.f.settle(kWork, 1));
        corvane::CustomSearchDropdown* box = report->body()->employeeDropdown();
        QTest::mouseClick(box->editor(), Qt::LeftButton);
        QTRY_VERIFY(box->isDropdownOpen());
        const QList<QWidget*> rows = box->rows();
        QCOMPARE(rows.size(), 3);
        QTest::mouseClick(rows.at(0), Qt::LeftButton, {}, QPoint(10, rows.at(0)->height() / 2));
        QVERIFY(s.f.settle(kWork, 2));
        QCOMPARE(report->reportController()->selectedEmployeeId.get(), u"all"_qs);
        QCOMPARE(reporttest::Fixture::bodiesOf(s.f, kWork).constLast(), uR"({"page":1})"_qs);
    }

    void employeeSeesNoEmployeeChoice() {
        Screen employee("garage_employee");
        GarageEmployeeReport* own = employee.open(1);
        own->reportController()->selectedTab.set(0);
        QVERIFY(employee.f.settle(kWork, 1));
        QVERIFY(!own->body()->employeeDropdown()->isVisibleTo(own));
    }

    // The labels are the owner's until the login type is read, then the employee's.
    void labelsFollowTheLoginType() {
        Screen s;
        s.f.signInAs("", 0);
        GarageEmployeeReport* report = s.open(1);
        QVERIFY(s.f.settle(kWork, 1));
        QVERIFY(!report->showsEmployeeTexts());
        PagedListView* list = report->body()->jobList();
        // Showing the report again reloads its list: the first card is read once there is one.
        const auto firstCardShows = [list](const QString& text) {
            list->layoutNow();
            QWidget* card = list->cardAt(0);
            return card != nullptr && labels(card).join(u'|').contains(text);
        };
        QCOMPARE(report->body()->amountStatTitle(), u"Billing"_qs);
        QTRY_VERIFY(firstCardShows(u"Bill Amount"_qs));
        QCOMPARE(report->body()->amountCard()->value(), u"₹1250.5"_qs);
        s.f.signInAs("garage_employee", 57);
        report->hide();
        report->show();
        QVERIFY(report->showsEmployeeTexts());
        QCOMPARE(report->body()->amountStatTitle(), u"Commission"_qs);
        QCOMPARE(report->body()->amountCard()->value(), u"₹80.25"_qs);
        QTRY_VERIFY(firstCardShows(u"Commission Amount"_qs));
    }
};

VELKORA_TEST(WorkReportScreenTest)
#include "tst_work_report_screen.moc"
