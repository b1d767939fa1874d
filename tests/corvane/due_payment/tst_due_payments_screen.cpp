// The real "/duepaymentlist" offscreen against the API double with the fake clock: the spinner
// of a first opening, the search and its clearing, the empty texts, the card titles, editing a
// job sheet from its card, the export menu, paging, the card actions and a payment received
// from the open form; and pictures of the screen for people to look at.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/logout/app_window_fixture.h"
#include "due_payment_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/payment/due_payment_card.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/due_payment/generic/generic_due_payment_list.h"
#include "corvane/widget/screen/due_payment/generic/receive_payment_form.h"
#include "corvane/widget/screen/due_payment/ui/due_payments.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using corvane::DuePayments;
using corvane::GenericDuePaymentList;
using corvane::PagedListView;
using testsupport::FakeAnswer;
using Item = corvane::DuePayments::Item;

namespace {

Item itemOf(const char* json) {
    return Item::fromJson(boost::json::parse(json).as_object());
}

} // namespace

class DuePaymentsScreenTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    std::shared_ptr<corvane::CustomListController> lists;

    DuePayments* page() const { return qobject_cast<DuePayments*>(app->navigator.currentPage()); }
    GenericDuePaymentList* list() const { return page() ? page()->list() : nullptr; }
    PagedListView* body() const { return list()->body(); }
    QList<testsupport::RecordedRequest> fetches() const { return env->requestsTo(duetest::kList); }
    bool open(const QByteArray& answer) {
        env->answer(duetest::kList, answer);
        if (!app->navigator.pushNamed(QString(DuePayments::kRoute)))
            return false;
        return QTest::qWaitFor(
            [this] { return list() && body()->shown() != PagedListView::Shown::Spinner; });
    }
    corvane::DuePaymentCard* cardAt(int index) {
        body()->layoutNow();
        return qobject_cast<corvane::DuePaymentCard*>(body()->cardAt(index));
    }
    void passSearchDelay() {
        logouttest::drainEvents();
        env->clock.advance(DuePayments::kSearchDelayMs);
        logouttest::drainEvents();
    }
    void snapshot(const QString& name) { app->snapshot(name); }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        corvane::AppDialogHelper::resetLock();
        lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        env->answer(duetest::kAccounts, R"({"status":1,"data":[]})");
        platform::nav::RouteEntry route;
        route.name = QString(DuePayments::kRoute);
        route.page = [](const platform::nav::RouteSettings&) {
            return new DuePayments(DuePayments::Opening::Route);
        };
        platform::nav::RouteEntry viewer;
        viewer.name = u"/pdf-viewer"_qs;
        viewer.page = [](const platform::nav::RouteSettings&) { return new QWidget; };
        app = std::make_unique<logouttest::AppWindow>(
            QList<platform::nav::RouteEntry>{route, viewer});
        app->window.resize(900, 1000);
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    void cleanup() {
        corvane::CardActionHelper::setPdfViewerPageBuilder({});
        app.reset();
        lists.reset();
        env.reset();
        corvane::AppDialogHelper::resetLock();
    }

    void firstOpeningShowsTheSpinnerUntilLoaded() {
        env->server.setAnswer(u"/api/"_qs + duetest::kList,
                              FakeAnswer::json(duetest::pageOf({1, 2})).heldBack());
        QVERIFY(app->navigator.pushNamed(QString(DuePayments::kRoute)));
        QVERIFY(env->server.waitForHeld(1));
        QCOMPARE(body()->shown(), PagedListView::Shown::Spinner);
        // A silent first load: the screen's own flag stays down, the shared list is not loaded.
        QVERIFY(!page()->controller()->isLoading.get());
        QVERIFY(env->server.releaseHeld());
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(body()->rowCount(), 2);
        QVERIFY(cardAt(0) != nullptr);
        QCOMPARE(cardAt(0)->id(), u"1"_qs);
        QCOMPARE(fetches().size(), 1);
        app->window.show();
        snapshot(u"due_payments_list"_qs);
    }

    void searchWaitsForTheLastKeystroke() {
        QVERIFY(open(duetest::pageOf({1, 2})));
        app->window.show();
        env->answer(duetest::kList, duetest::pageOf({2}));
        QLineEdit* editor = list()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"abc"_qs);
        QCOMPARE(page()->searchQuery().get(), u"abc"_qs);
        passSearchDelay();
        QTRY_COMPARE(fetches().size(), 2);
        logouttest::drainEvents();
        env->clock.advance(2000);
        logouttest::drainEvents();
        QCOMPARE(fetches().size(), 2);
        QCOMPARE(hometest::textOf(fetches().constLast(), "search"), u"abc"_qs);
        QCOMPARE(hometest::textOf(fetches().constLast(), "page"), u"1"_qs);
        QTRY_COMPARE(body()->rowCount(), 1);

        // The clear button: the whole list again, page 1 without "search".
        env->answer(duetest::kList, duetest::pageOf({1, 2}));
        QTest::mouseClick(list()->searchField()->clearButton(), Qt::LeftButton);
        QCOMPARE(page()->searchQuery().get(), QString());
        passSearchDelay();
        QTRY_COMPARE(fetches().size(), 3);
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
        QTRY_COMPARE(body()->rowCount(), 2);
    }

    void openedAgainByItsRouteReloads() {
        QVERIFY(open(duetest::pageOf({1, 2})));
        QCOMPARE(fetches().size(), 1);
        QVERIFY(app->navigator.back());
        logouttest::drainEvents();
        // The due list has been loaded once: its route reloads it.
        env->answer(duetest::kList, duetest::pageOf({2}));
        QVERIFY(app->navigator.pushNamed(QString(DuePayments::kRoute)));
        QTRY_COMPARE(fetches().size(), 2);
        QTRY_COMPARE(body()->rowCount(), 1);
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
    }

    void emptyTexts_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing due") << ""
                                     << "All"
                                     << "No due payments found";
        QTest::newRow("a search") << "zz"
                                  << "All"
                                  << "No Data found";
        QTest::newRow("a status filter") << ""
                                         << "Delivered"
                                         << "No Data found";
    }
    void emptyTexts() {
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(QString, text);
        QCOMPARE(GenericDuePaymentList::emptyText(search, filter), text);
    }

    void emptyListAndEmptySearch() {
        QVERIFY(open(duetest::pageOf({})));
        QCOMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"No due payments found"_qs);
        app->window.show();
        snapshot(u"due_payments_empty"_qs);
        QLineEdit* editor = list()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"zz"_qs);
        passSearchDelay();
        QTRY_COMPARE(fetches().size(), 2);
        QTRY_COMPARE(body()->emptyState()->shownText(), u"No Data found"_qs);
    }

    void titles_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("title");
        QTest::newRow("product name wins over the vehicle")
            << R"({"id":1,"vehicle_id":4,"shopproduct":{"name":" Split AC "},
                  "vehicle_info":{"vehicle_number":"MH12"}})"
            << "TYRE SHOP"
            << "Split AC";
        QTest::newRow("garage flow without anything") << R"({"id":2})"
                                                      << "TYRE SHOP"
                                                      << "No Vehicle";
        QTest::newRow("vehicle id without vehicle") << R"({"id":3,"vehicle_id":9})"
                                                    << ""
                                                    << "No Vehicle";
        QTest::newRow("service-only without service name") << R"({"id":4,"vehicle_id":9})"
                                                           << "OTHER SERVICE"
                                                           << "";
        QTest::newRow("service name") << R"({"id":5,"service_name":" Deep clean "})"
                                      << "OTHER SERVICE"
                                      << "Deep clean";
        QTest::newRow("product flow without product") << R"({"id":6,"vehicle_id":9})"
                                                      << "HOME APPLIANCES"
                                                      << "";
        QTest::newRow("vehicle number") << R"({"id":7,"vehicle_info":{"vehicle_number":"GJ01"}})"
                                        << ""
                                        << "GJ01";
    }
    void titles() {
        QFETCH(QString, json);
        QFETCH(QString, core);
        QFETCH(QString, title);
        const Item item = itemOf(json.toUtf8().constData());
        QCOMPARE(DuePayments::titleOf(item, core.isEmpty() ? std::nullopt : std::optional(core)),
                 title);
    }

    void readers() {
        const Item garage = itemOf(R"({"id":1,"due_amount":1500,
            "shopproduct":{"brand_manufacturer":"  "},
            "vehicle_info":{"vehicle_name":"Swift","vehicle_variant":"VXI","company_brand":"Maruti"}})");
        const std::optional<QString> none;
        QCOMPARE(DuePayments::dueAmountTextOf(garage), std::optional<QString>(u"1500.0"_qs));
        QCOMPARE(DuePayments::brandOf(garage, none), std::optional<QString>(u"Swift"_qs));
        QCOMPARE(DuePayments::variantOf(garage, none), std::optional<QString>(u"VXI"_qs));
        QCOMPARE(DuePayments::companyBrandOf(garage, none), std::optional<QString>(u"Maruti"_qs));
        const Item product =
            itemOf(R"({"id":2,"shopproduct":{"name":"AC","brand_manufacturer":" LG "},
            "vehicle_info":{"vehicle_name":"Swift","vehicle_variant":"VXI"}})");
        QCOMPARE(DuePayments::brandOf(product, none), std::optional<QString>(u"LG"_qs));
        QCOMPARE(DuePayments::variantOf(product, none), none);
        QCOMPARE(DuePayments::dueAmountTextOf(product), none);
        QCOMPARE(DuePayments::documentTitleOf(product), std::optional<QString>(u"AC"_qs));
    }

    void cardClickOpensTheJobSheetForm() {
        QVERIFY(open(duetest::pageOf({1, 2})));
        app->window.show();
        const auto jobsheet = page()->jobsheetController();
        QVERIFY(jobsheet->serviceSelectionController != nullptr);
        jobsheet->serviceSelectionController->selectedServices.assignAll(
            {corvane::ServiceListVehicleService{}});
        DuePayments* screen = page();
        corvane::DuePaymentCard* card = cardAt(1);
        QVERIFY(card != nullptr);
        // A double click opens one form.
        QTest::mouseClick(card->card(), Qt::LeftButton);
        QTest::mouseClick(card->card(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<corvane::JobSheetForm*>(app->navigator.currentPage()) != nullptr);
        auto* form = qobject_cast<corvane::JobSheetForm*>(app->navigator.currentPage());
        QCOMPARE(form->params().jobSheetId, std::optional<QString>(u"2"_qs));
        QCOMPARE(app->navigator.stackNames().size(), 3);
        QVERIFY(jobsheet->isEditMode.get());
        QVERIFY(jobsheet->serviceSelectionController->selectedServices.isEmpty());
        QCOMPARE(jobsheet->selectedJobsheetId.get(), std::optional<QString>(u"2"_qs));

        // Back without a save: no reload.
        const int before = int(fetches().size());
        QVERIFY(app->navigator.back());
        QTRY_COMPARE(app->navigator.currentPage(), static_cast<QWidget*>(screen));
        logouttest::drainEvents();
        QCOMPARE(int(fetches().size()), before);

        // Saved: page 1 again.
        QTest::mouseClick(cardAt(0)->card(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<corvane::JobSheetForm*>(app->navigator.currentPage()) != nullptr);
        QVERIFY(app->navigator.back(QVariant(true)));
        QTRY_COMPARE(int(fetches().size()), before + 1);
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
    }

    void exportMenu_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("action");
        QTest::newRow("excel") << "Excel File"
                               << "excel"
                               << "excel"
                               << "download";
        QTest::newRow("pdf") << "PDF File"
                             << "pdf"
                             << "pdf"
                             << "download";
        QTest::newRow("print") << "Print"
                               << "print"
                               << "pdf"
                               << "print";
        QTest::newRow("whatsapp") << "Whatsapp"
                                  << "whatsapp"
                                  << "pdf"
                                  << "whatsapp";
    }
    void exportMenu() {
        QFETCH(QString, entry);
        QFETCH(QString, choice);
        QFETCH(QString, format);
        QFETCH(QString, action);
        const auto [f, a] = DuePayments::exportChoice(choice);
        QCOMPARE(f, format);
        QCOMPARE(a, action);
        if (choice != u"excel"_qs)
            return;
        // "Excel File" from the menu: saved in Downloads and opened, no browser.
        env->fakes.secureStore->setEntry(corvane::Constants::kAccessToken, u"t0k"_qs);
        env->server.setAnswer(
            u"/api/"_qs + duetest::kExport,
            FakeAnswer::raw("PK\x03\x04sheet",
                            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
        QVERIFY(open(duetest::pageOf({1})));
        app->window.show();
        QTest::mouseClick(list()->exportButton(), Qt::LeftButton);
        auto* menu = list()->exportButton()->findChild<QMenu*>(u"exportMenu"_qs);
        QVERIFY(menu);
        QAction* chosen = nullptr;
        for (QAction* item : menu->actions())
            if (item->text() == entry)
                chosen = item;
        QVERIFY(chosen);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QTRY_COMPARE(env->server.requestsTo(u"/api/"_qs + duetest::kExport).size(), 1);
        QTRY_COMPARE(
            QDir(env->fakes.desktopPaths->downloadsDirectory()).entryList(QDir::Files).size(), 1);
        QCOMPARE(env->fakes.urlLauncher->launched().size(), 1);
        QVERIFY(env->fakes.urlLauncher->launched().at(0).isLocalFile());
    }

    void failingExportSaysWhy() {
        env->server.setAnswer(u"/api/"_qs + duetest::kExport, FakeAnswer::json("{}", 502));
        QVERIFY(open(duetest::pageOf({1})));
        page()->exportChosen(u"excel"_qs);
        QTRY_VERIFY(app->toastText().startsWith(u"Could not open export: "_qs));
    }

    void pagingAsksForTheNextPageWithTheSearch() {
        platform::json::JsonArray rows;
        for (int id = 1; id <= 10; ++id)
            rows.push_back(duetest::record(id));
        QVERIFY(open(duetest::page(rows, 3)));
        app->window.show();
        page()->searchQuery().set(u"MH"_qs);
        env->server.setAnswer(u"/api/"_qs + duetest::kList,
                              FakeAnswer::json(duetest::pageOf({11}, 3)).heldBack());
        body()->layoutNow();
        QScrollBar* bar = body()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QVERIFY(env->server.waitForHeld(1));
        QVERIFY(body()->showsLoadingMore());
        const auto sent = fetches().constLast();
        QCOMPARE(hometest::textOf(sent, "page"), u"2"_qs);
        QCOMPARE(hometest::textOf(sent, "search"), u"MH"_qs);
        snapshot(u"due_payments_loading_more"_qs);
        QVERIFY(env->server.releaseHeld());
        QTRY_COMPARE(body()->rowCount(), 11);
        QTRY_VERIFY(!body()->showsLoadingMore());
    }

    void cardActions() {
        platform::json::JsonArray rows;
        platform::json::JsonObject bare;
        bare["id"] = 5;
        bare["due_amount"] = 10;
        rows.push_back(bare);
        QVERIFY(open(duetest::page(rows)));
        app->window.show();
        // WhatsApp without a phone does nothing.
        const int requestsBefore = int(env->server.requests().size());
        corvane::DuePaymentCard* card = cardAt(0);
        QVERIFY(card != nullptr);
        testsupport::runTask(card->card()->inputs().onWhatsApp());
        QCOMPARE(int(env->server.requests().size()), requestsBefore);
        QCOMPARE(app->toastText(), QString());
        // History without a vehicle id says so.
        testsupport::runTask(card->card()->inputs().onHistory());
        QCOMPARE(app->toastText(), u"No vehicle data available for this due payment"_qs);
    }

    void paymentFromTheOpenFormReloadsAndCloses() {
        env->answer(
            duetest::kAccounts,
            R"({"status":1,"data":[{"id":5,"username":"Counter Cash","group_name":"Cash-in-hand"}]})");
        QVERIFY(open(duetest::pageOf({1, 2})));
        app->window.show();
        const auto customers = page()->jobsheetController()->genericCustomerController;
        QTRY_COMPARE(customers->cashBankList.size(), 1);
        corvane::DuePaymentCard* card = cardAt(0);
        QVERIFY(card != nullptr);
        QTest::mouseClick(card->toggleButton(), Qt::LeftButton);
        QTRY_VERIFY(card->isFormShown());
        auto* form = qobject_cast<corvane::ReceivePaymentForm*>(card->formContent());
        QVERIFY(form != nullptr);
        card->selectPaymentMethod(u"Counter Cash"_qs);
        QTRY_VERIFY((form = qobject_cast<corvane::ReceivePaymentForm*>(card->formContent())) !=
                    nullptr);
        form->amountField()->editor()->setFocus();
        QTest::keyClicks(form->amountField()->editor(), u"250.50"_qs);
        // The form has folded open and the list made room for it.
        QTRY_VERIFY(card->formArea()->height() >= form->sizeHint().height());
        body()->layoutNow();
        QTRY_VERIFY(body()->rowTop(1) - body()->rowTop(0) >= card->height());
        app->snapshot(u"due_payments_form_open"_qs);
        env->answer(duetest::kAdd, R"({"status":1,"message":"Payment recorded"})");
        env->answer(duetest::kList, duetest::pageOf({2}));
        const int before = int(fetches().size());
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(env->requestsTo(duetest::kAdd).size(), 1);
        const auto sent = env->requestsTo(duetest::kAdd).at(0);
        QCOMPARE(hometest::textOf(sent, "payment_amount"), u"250.50"_qs);
        QCOMPARE(hometest::textOf(sent, "payment_by"), u"Cash"_qs);
        QCOMPARE(hometest::textOf(sent, "account_id"), u"5"_qs);
        QCOMPARE(hometest::textOf(sent, "payment_date"), u"01-03-2024 10:00 AM"_qs);
        QTRY_COMPARE(int(fetches().size()), before + 1);
        QTRY_COMPARE(app->toastText(), u"Payment recorded"_qs);
        QVERIFY(!page()->controller()->isFormVisible(u"1"_qs));
        QTRY_COMPARE(body()->rowCount(), 1);
    }
};

VELKORA_TEST(DuePaymentsScreenTest)
#include "tst_due_payments_screen.moc"
