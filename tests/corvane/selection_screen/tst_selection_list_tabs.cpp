// The three list tabs of the selection page on the real page: the whole-tab spinner, the search
// field, the add button's cases, picking and favourites by mouse, the basic price and stock
// badge of a row, paging by scrolling, refresh by F5 and lazily built rows.
#include "selection_tab_fixture.h"

#include "corvane/utils/shake_widget.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_texts.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/stray_windows.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVariantAnimation>

using corvane::GenericServiceSelectionController;
using corvane::SelectionItemRow;
using corvane::SelectionListTab;
using selectiontest::Env;
using selectiontest::TabFixture;

namespace {

// These endpoint names serve both to set the answer of the fake server and to count the requests
// it received.
const QString kFavourite = QStringLiteral("service_add_remove_favourite");
const QString kServiceCreate = QStringLiteral("service_create");
const QString kComplaintCreate = QStringLiteral("complaint_add");

// Makes the JSON rows for one page of services with ids in sequence: serviceRows(41, 5) gives ids
// 41 to 45, named SERVICE 41 to SERVICE 45.
QList<QByteArray> serviceRows(int first, int count) {
    QList<QByteArray> rows;
    for (int id = first; id < first + count; ++id)
        rows.append(selectiontest::row(id, "SERVICE " + QByteArray::number(id)));
    return rows;
}

} // namespace

// Each test opens the page through the fixture, fills the lists from the fake server or straight
// through the controller, and then works the widgets as a user would. Rows are found by a key made
// of the kind and the id, such as service_10 or part_20.
class SelectionListTabsTest : public QObject {
    Q_OBJECT
private:
    // One fixture object serves all tests of the class; init and cleanup set it up and take it
    // down around each of them.
    TabFixture f;
    // The controller belongs to the environment, so this may be called only between setUp and
    // tearDown.
    GenericServiceSelectionController& selection() { return *f.env.selection; }

private slots:
    void init() {
        QVERIFY(f.setUp());
        // The form builder is static and outlives a page, so each test starts without one.
        GenericServiceSelectionController::setCatalogueFormPageBuilder({});
    }
    void cleanup() {
        // The builder set in add() holds a reference to a local variable of that test. It is
        // dropped here before the page is torn down, so that nothing can call it later.
        GenericServiceSelectionController::setCatalogueFormPageBuilder({});
        f.tearDown();
    }

    // While page 1 loads and nothing is loaded, the whole tab is the spinner, the field's place
    // included; the answer brings the field and the rows.
    void firstPageShowsWholeSpinner() {
        // The answer has to be in place before the page opens, as opening sends the first request.
        // Held back, it keeps the page in its loading state until the test releases it.
        f.env.server->setAnswer(
            Env::path(selectiontest::kServices),
            testsupport::FakeAnswer::json(selectiontest::page("services", serviceRows(1, 2)))
                .heldBack());
        f.open(false, true, false, false, false);
        // The spinner is checked only once the request is known to be waiting at the server;
        // before that the load might not have begun.
        QVERIFY(f.env.waitForHeld(selectiontest::kServices));
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        QVERIFY(tab);
        QVERIFY(tab->showsWholeSpinner());
        QVERIFY(!tab->nameField()->isVisible());
        f.env.server->releaseHeld(Env::path(selectiontest::kServices));
        // The released answer still has to pass through the event loop, hence the retrying check.
        QTRY_VERIFY(!tab->showsWholeSpinner());
        QVERIFY(tab->nameField()->isVisible());
        QTRY_VERIFY(TabFixture::row(tab, QStringLiteral("service_1")));
    }

    // Typing searches after the pause and closes the editors of the picked services.
    void typingSearchesAndClosesEditors() {
        f.open(false, true, false);
        // Filling the list directly needs no server answer and leaves the request count alone.
        selection().serviceList.assignAll(
            {selectiontest::serviceRow(10), selectiontest::serviceRow(11)});
        // Picking a service opens its editors at once, which the next checks confirm before the
        // typing closes them.
        selection().toggleServiceSelection(selection().serviceList.get().at(0));
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        QVERIFY(TabFixture::row(tab, QStringLiteral("service_10"))->editors());
        QVERIFY(TabFixture::row(tab, QStringLiteral("service_10"))->arrowPointsUp());
        // Opening the page has already asked for services, so the later checks compare with this
        // count and not with zero.
        const int before = f.env.count(selectiontest::kServices);

        // Two keystrokes come in a row here, yet they may lead to one request only.
        QTest::keyClicks(tab->nameField()->editor(), QStringLiteral("br"));
        QVERIFY(!f.current()->isExpanded(QStringLiteral("service_10")));
        // The row is looked up again after the typing, so the checks do not rely on the same
        // widget still being there.
        SelectionItemRow* row = TabFixture::row(tab, QStringLiteral("service_10"));
        QVERIFY(row);
        QVERIFY(!row->editors());
        QVERIFY(!row->arrowPointsUp());
        // Nothing may be sent while the pause is running.
        QCOMPARE(f.env.count(selectiontest::kServices), before);
        // The search waits 350 ms on the test clock: after 349 ms there is still no request, and
        // the one millisecond added below sends it.
        f.env.clock->advance(349);
        // The round trip gives a request sent too early the time to reach the server and be
        // counted.
        QVERIFY(f.env.roundTrip());
        QCOMPARE(f.env.count(selectiontest::kServices), before);
        f.env.clock->advance(1);
        QTRY_COMPARE(f.env.count(selectiontest::kServices), before + 1);
        // The text is compared in lower case, so the test does not fix the case in which the
        // search is sent.
        QCOMPARE(Env::textAt(f.env.body(selectiontest::kServices), "search").toLower(),
                 QStringLiteral("br"));
    }

    // The first tap on a newly picked item's arrow closes its editors, the next opens them.
    void arrowFlipsEditors() {
        f.open(false, false, true);
        selection().vehicleproductList.assignAll({selectiontest::partRow(20)});
        // Picking the part opens its editors, which is why the first click on the arrow closes
        // them.
        selection().toggleVehicleProductsSelection(selection().vehicleproductList.get().at(0));
        SelectionListTab* tab = f.tab(QStringLiteral("Spare Parts"));
        const QString key = QStringLiteral("part_20");
        // The row is fetched by its key before each click and each check, as a click may have
        // replaced the widget.
        QTest::mouseClick(TabFixture::row(tab, key)->arrowButton(), Qt::LeftButton);
        QVERIFY(!TabFixture::row(tab, key)->editors());
        QTest::mouseClick(TabFixture::row(tab, key)->arrowButton(), Qt::LeftButton);
        QVERIFY(TabFixture::row(tab, key)->editors());
    }

    void add_data() {
        // A row names the tab, the GST mode and the typed text. The outcome is either a shake or a
        // form, and no row expects both.
        QTest::addColumn<QString>("tabLabel");
        QTest::addColumn<bool>("withGst");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shakes");
        QTest::addColumn<int>("formsOpened");
        // Names are compared without outer blanks and without regard to case, so this text matches
        // the loaded SERVICE 10.
        QTest::newRow("service name known but for case and blanks")
            << "Services" << false << "  service 10 " << true << 0;
        // A known name is refused in GST mode too and does not open the form.
        QTest::newRow("known name in GST mode") << "Services" << true << "SERVICE 10" << true << 0;
        // In GST mode an empty name is no fault for services and parts, since the form opens
        // instead; the next row shows the same name refused without GST.
        QTest::newRow("empty name in GST mode opens the form")
            << "Services" << true << "" << false << 1;
        QTest::newRow("empty name without GST") << "Services" << false << "" << true << 0;
        QTest::newRow("empty part name in GST mode opens the form")
            << "Spare Parts" << true << "" << false << 1;
        // Complaints have no form to open, so an empty name is refused in both modes.
        QTest::newRow("complaints, empty, GST mode") << "Complaints" << true << "" << true << 0;
        QTest::newRow("complaints, empty") << "Complaints" << false << "" << true << 0;
        QTest::newRow("known complaint") << "Complaints" << false << "noise" << true << 0;
    }
    // Refused adds turn the field to its error look, shake it and send nothing.
    void add() {
        QFETCH(QString, tabLabel);
        QFETCH(bool, withGst);
        QFETCH(QString, typed);
        QFETCH(bool, shakes);
        QFETCH(int, formsOpened);
        // Counts how often the page asks for a form; the builder below raises it and returns a
        // blank widget as the form.
        int forms = 0;
        GenericServiceSelectionController::setCatalogueFormPageBuilder(
            [&forms](const corvane::CatalogueFormPage&) -> QWidget* {
                ++forms;
                return new QWidget;
            });
        // All three tabs are opened, so that a data row can choose its tab by the label alone.
        f.open(true, true, true);
        selection().serviceList.assignAll({selectiontest::serviceRow(10)});
        corvane::ComplainListComplaints noise;
        noise.id = 3;
        // This is the only loaded complaint; the row that types "noise" must match it despite the
        // different case.
        noise.name = QStringLiteral("NOISE");
        selection().complainServiceList.assignAll({noise});
        // The mode is set after the page has opened, so it is the one in force when the add button
        // is clicked.
        selection().isWithGst.set(withGst);
        SelectionListTab* tab = f.tab(tabLabel);
        // The text goes in through the controller in one step, with its outer blanks kept.
        tab->nameField()->controller()->setText(typed);
        QTest::mouseClick(tab->addButton(), Qt::LeftButton);
        Env::settle();
        // The shake is recognised by its running animation, so it has to be checked soon after the
        // click, before the animation ends by itself.
        QCOMPARE(tab->nameShake()->animation()->state() == QAbstractAnimation::Running, shakes);
        QCOMPARE(tab->nameField()->isError(), shakes);
        // The form is counted with a retry, as it may open later than the click.
        QTRY_COMPARE(forms, formsOpened);
        QVERIFY(f.env.roundTrip());
        // The counts cannot be negative, so a sum of zero proves that none of the three create
        // endpoints was called. The round trip before it lets a late request arrive.
        QCOMPARE(f.env.count(kServiceCreate) + f.env.count(kComplaintCreate) +
                     f.env.count(QStringLiteral("product_create")),
                 0);
        if (shakes) {
            // The next keystroke clears the error look.
            QTest::keyClick(tab->nameField()->editor(), Qt::Key_A);
            QVERIFY(!tab->nameField()->isError());
        }
        // The form lies above the selection page on the navigator, so it is taken off again before
        // cleanup.
        if (formsOpened > 0)
            f.window->navigator.back();
    }

    // A new name without GST is created by name and the field empties.
    void addNewServiceByName() {
        // The create request must find its answer ready when the button is clicked; this one
        // accepts the name and returns the id of the new service.
        f.env.answer(kServiceCreate, R"({"status":1,"service_id":57})");
        f.open(false, true, false);
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        // The service list is empty here, so POLISH is not a known name and the add goes through.
        tab->nameField()->controller()->setText(QStringLiteral("POLISH"));
        QTest::mouseClick(tab->addButton(), Qt::LeftButton);
        QTRY_COMPARE(f.env.count(kServiceCreate), 1);
        QCOMPARE(Env::textAt(f.env.body(kServiceCreate), "name"), QStringLiteral("POLISH"));
        // The field empties only after the answer, so the check retries instead of reading the
        // text at once.
        QTRY_COMPARE(tab->nameField()->text(), QString());
        QVERIFY(!tab->nameField()->isError());
    }

    // Each row gives the tab, the endpoint its add button calls, the refusing answer and the toast
    // expected for it. The HTTP status is separate, because a refusal can come with status 200 as
    // well as with an error status.
    void refusedAddKeepsTheName_data() {
        QTest::addColumn<QString>("tabLabel");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // An answer without a message leads to the general text of the tab.
        QTest::newRow("complaint refused")
            << "Complaints" << kComplaintCreate << QByteArray(R"({"status":0})") << 200
            << "Failed to add complaint";
        // A server error gives the same toast as a plain refusal.
        QTest::newRow("complaint, server error")
            << "Complaints" << kComplaintCreate << QByteArray("{}") << 500
            << "Failed to add complaint";
        // When the answer carries a message, that message is shown in place of the general text.
        QTest::newRow("service refused with its reason")
            << "Services" << kServiceCreate
            << QByteArray(R"({"status":0,"message":"Service already exists"})") << 200
            << "Service already exists";
        // The message is read from the body even when the HTTP status itself reports an error.
        QTest::newRow("service, a refusal as an error status")
            << "Services" << kServiceCreate
            << QByteArray(R"({"status":0,"message":"Name is too long"})") << 422
            << "Name is too long";
        // Parts follow the same rule as complaints: without a message the general text is shown.
        QTest::newRow("part refused")
            << "Spare Parts" << QStringLiteral("product_create") << QByteArray(R"({"status":0})")
            << 200 << "Failed to add part";
    }
    // An add by name that is refused says so and keeps the typed name in its field.
    void refusedAddKeepsTheName() {
        QFETCH(QString, tabLabel);
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, toast);
        // The refusal is set for the endpoint of this row only and before the page opens.
        f.env.answer(endpoint, answer, status);
        f.open(true, true, true);
        // Outside GST mode the button adds by name, which is the path tested here.
        selection().isWithGst.set(false);
        SelectionListTab* tab = f.tab(tabLabel);
        tab->nameField()->controller()->setText(QStringLiteral("BRAKE NOISE"));
        QTest::mouseClick(tab->addButton(), Qt::LeftButton);
        // First the request, then the toast: waiting in this order shows at which step a failing
        // case has stopped.
        QTRY_COMPARE(f.env.count(endpoint), 1);
        QTRY_COMPARE(f.window->toastText(), toast);
        // The extra round trip leaves time for a late clearing of the field, which the last check
        // would then catch.
        QVERIFY(f.env.roundTrip());
        QCOMPARE(tab->nameField()->text(), QStringLiteral("BRAKE NOISE"));
    }

    // A click on a row's middle picks it (tick filled, tinted after 100 ms); the bookmark
    // posts the favourite request.
    void clickPicksAndFavourites() {
        f.env.answer(kFavourite, "{\"status\":1}");
        f.open(false, true, false);
        auto service = selectiontest::serviceRow(10);
        // The favourite mark is a text in the row data, and "1" means it is set.
        service.isFavourite = QStringLiteral("1");
        // The other service has no mark, so the test also sees that the bookmark is drawn per row
        // and not for the whole list.
        selection().serviceList.assignAll({selectiontest::serviceRow(11), service});
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        SelectionItemRow* row = TabFixture::row(tab, QStringLiteral("service_10"));
        QVERIFY(row->isFavourite());
        QVERIFY(!row->isPicked());
        QVERIFY(!row->tickBox()->isChecked());
        QVERIFY(!TabFixture::row(tab, QStringLiteral("service_11"))->isFavourite());

        QTest::mouseClick(row->middle(), Qt::LeftButton);
        // This is a separate copy of the service and not the one held in the list, so the
        // selection cannot depend on object identity.
        QVERIFY(selection().isServiceSelected(service));
        // Picking may rebuild or move the row, so it is looked up again before its new state is
        // read.
        row = TabFixture::row(tab, QStringLiteral("service_10"));
        QVERIFY(row->isPicked());
        QVERIFY(row->tickBox()->isChecked());
        // The arrow is checked after the pick because it works the editors of a picked row.
        QVERIFY(row->arrowButton());
        // The animation is moved to its end by hand, so the test need not wait the 100 ms; at that
        // point the tint must be complete.
        row->changeAnimation()->setCurrentTime(SelectionItemRow::changeDurationMs);
        QCOMPARE(row->tintProgress(), 1.0);

        QTest::mouseClick(row->favouriteButton(), Qt::LeftButton);
        // The request must be sent exactly once, and its body names the service by id as text.
        QTRY_COMPARE(f.env.count(kFavourite), 1);
        QCOMPARE(Env::textAt(f.env.body(kFavourite), "service_id"), QStringLiteral("10"));

        // The tick box unpicks.
        QTest::mouseClick(TabFixture::row(tab, QStringLiteral("service_10"))->tickBox(),
                          Qt::LeftButton);
        // The same copy is asked about again: picking through the middle and unpicking through the
        // box change one shared selection.
        QVERIFY(!selection().isServiceSelected(service));
    }

    // A row ticked with the mouse stays under the pointer; the picked-first order comes once
    // the pointer leaves the list.
    void pickedRowStaysUnderThePointer() {
        f.open(false, true, false);
        selection().serviceList.assignAll({selectiontest::serviceRow(10),
                                           selectiontest::serviceRow(11),
                                           selectiontest::serviceRow(12)});
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        // Reads the order from the screen and not from the controller: the rows are sorted by
        // their height in the tab. If a row is missing, the list returned is empty, which fails
        // the comparison.
        const auto order = [tab] {
            QList<std::pair<int, QString>> rows;
            for (const char* key : {"service_10", "service_11", "service_12"}) {
                SelectionItemRow* row = TabFixture::row(tab, QString::fromLatin1(key));
                if (row == nullptr)
                    return QStringList();
                // Mapping to the tab gives all rows the same origin; y comes first in the pair, so
                // it decides the sorting.
                rows.append({row->mapTo(tab, QPoint()).y(), row->key()});
            }
            std::sort(rows.begin(), rows.end());
            QStringList keys;
            for (const auto& row : std::as_const(rows))
                keys << row.second;
            return keys;
        };
        QCOMPARE(order(), (QStringList{"service_10", "service_11", "service_12"}));
        // The last row is chosen because picked-first order would move it the furthest, from third
        // place to first.
        QWidget* middle = TabFixture::row(tab, QStringLiteral("service_12"))->middle();
        // The pointer has to be over the list before the click, since the order is held only while
        // it is there.
        QTest::mouseMove(middle);
        QTest::mouseClick(middle, Qt::LeftButton);
        QVERIFY(selection().isServiceSelected(selectiontest::serviceRow(12)));
        // The pick itself takes effect at once; only the move to the top is put off.
        QVERIFY(tab->isOrderHeld());
        QVERIFY(TabFixture::row(tab, QStringLiteral("service_12"))->isPicked());
        QCOMPARE(order(), (QStringList{"service_10", "service_11", "service_12"}));

        // The search field of this tab lies outside the list, so moving there counts as leaving
        // it.
        QTest::mouseMove(tab->nameField()->editor());
        QTRY_VERIFY(!tab->isOrderHeld());
        // The picked row comes first, and the other two keep the order they had between
        // themselves.
        QCOMPARE(order(), (QStringList{"service_12", "service_10", "service_11"}));
    }

    void basicPrice_data() {
        QTest::addColumn<bool>("withGst");
        QTest::addColumn<bool>("includesGst");
        QTest::addColumn<QString>("shown");
        // The row price is 1180 at 18 percent: with the tax included the basic price is 1180 /
        // 1.18 = 1000.00, with the tax on top it is 1180.00.
        QTest::newRow("with GST") << true << true << "(Basic: ₹1000.00)";
        QTest::newRow("plus GST") << true << false << "(Basic: ₹1180.00)";
        QTest::newRow("outside GST mode") << false << true << "";
    }
    // A row's informational basic price follows the price, the rate and the item's switch.
    void basicPrice() {
        QFETCH(bool, withGst);
        QFETCH(bool, includesGst);
        QFETCH(QString, shown);
        f.open(false, true, false);
        auto service = selectiontest::serviceRow(10, 1180.0);
        // The rate is given as text, in the form the service row holds it.
        service.gstTax = QStringLiteral("18");
        selection().isWithGst.set(withGst);
        // The item's switch is kept by service id, so it can be set before the row exists and
        // already holds when the row is first built.
        selection().setServiceIsGstOn(10, includesGst);
        // Nothing of the row shows on its own while it is built.
        const testsupport::StrayWindows strays;
        // The list is filled after the watch for stray windows has begun, so the building of the
        // row falls under it.
        selection().serviceList.assignAll({service});
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        // The lookup gives null when the row has no such label, which is what the case outside GST
        // mode expects.
        auto* label = TabFixture::inRow<QLabel>(tab, QStringLiteral("service_10"),
                                                QStringLiteral("basicPriceText"));
        QCOMPARE(strays.shown(), QStringList());
        // An empty text is not shown at all.
        QCOMPARE(label ? label->text() : QString(), shown);
        QCOMPARE(label != nullptr, !shown.isEmpty());
        // Only the GST cases have a label; outside GST mode the pointer is null and must not be
        // used.
        if (withGst) {
            // A typed price redraws the text at once.
            selection().priceControllers.value(10)->setText(QStringLiteral("118"));
            // The label is not looked up again, so the text has to change in the existing widget.
            // With the tax included 118 / 1.18 gives 100.00, otherwise 118.00 stays.
            QCOMPARE(label->text(), includesGst ? QStringLiteral("(Basic: ₹100.00)")
                                                : QStringLiteral("(Basic: ₹118.00)"));
        }
    }

    // These rows check what the widget shows for a stock text, whereas the text rules themselves
    // have a test of their own. An empty expected text means that no badge exists.
    void stockBadge_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("inStock");
        QTest::newRow("half") << "0.5"
                              << "0 in stock" << false;
        QTest::newRow("negative") << "-2"
                                  << "-2 in stock" << false;
        // Stock that is not a number still gets a badge and is treated as 0, unlike the empty
        // stock in the last row.
        QTest::newRow("not a number") << "x"
                                      << "0 in stock" << false;
        QTest::newRow("three") << "3"
                               << "3 in stock" << true;
        QTest::newRow("empty") << ""
                               << "" << false;
    }
    void stockBadge() {
        QFETCH(QString, stock);
        QFETCH(QString, shown);
        QFETCH(bool, inStock);
        f.open(false, false, true);
        auto part = selectiontest::partRow(20);
        // The quantity is set on the part before the list takes it, so the row is built with this
        // stock from the start.
        part.quantity = stock;
        selection().vehicleproductList.assignAll({part});
        SelectionListTab* tab = f.tab(QStringLiteral("Spare Parts"));
        auto* badge =
            TabFixture::inRow<QLabel>(tab, QStringLiteral("part_20"), QStringLiteral("stockBadge"));
        // An empty stock must leave no badge widget at all, not one with an empty text.
        QCOMPARE(badge != nullptr, !shown.isEmpty());
        if (!badge)
            return;
        QCOMPARE(badge->text(), shown);
        // The expected colour comes from the same constants the code offers, so a new colour needs
        // no change here.
        const QColor text = inStock ? corvane::SelectionItemTexts::inStockText
                                    : corvane::SelectionItemTexts::outOfStockText;
        // The colour is looked for in the style sheet in its hexadecimal form, and either case of
        // the letters is accepted.
        QVERIFY(badge->styleSheet().contains(text.name(), Qt::CaseInsensitive));
    }

    // Besides the title, each row says whether the search field sits inside the scrolling list or
    // outside it.
    void emptyStates_data() {
        QTest::addColumn<QString>("tabLabel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fieldInList");
        QTest::newRow("complaints") << "Complaints"
                                    << "No complaints found" << true;
        QTest::newRow("services") << "Services"
                                  << "No services found" << false;
        QTest::newRow("parts") << "Spare Parts"
                               << "No parts found" << false;
    }
    // Nothing loaded: the empty state under the field; the complaint field scrolls with the
    // list, the others stay above it.
    void emptyStates() {
        QFETCH(QString, tabLabel);
        QFETCH(QString, title);
        QFETCH(bool, fieldInList);
        f.open(true, true, true);
        SelectionListTab* tab = f.tab(tabLabel);
        // The title is searched inside the list, so an empty state placed elsewhere on the tab
        // would not be found.
        auto* empty = tab->list()->findChild<QLabel*>(QStringLiteral("emptyTitle"));
        QVERIFY(empty);
        QCOMPARE(empty->text(), title);
        // Being an ancestor of the field means that the field scrolls along with the list.
        QCOMPARE(tab->list()->isAncestorOf(tab->nameField()), fieldInList);
    }

    // Scrolling to the end asks for page 2 once, with a spinner at the foot while it loads;
    // F5 loads page 1 again from scratch.
    void pagingAndRefresh() {
        // Forty rows make the list long enough to scroll, which reaching its end depends on.
        f.env.answer(selectiontest::kServices, selectiontest::page("services", serviceRows(1, 40)));
        f.open(false, true, false);
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        QTRY_COMPARE(tab->rowCount(), 40);
        // Page 1 is already counted here, so exactly one more request is allowed for the whole
        // scrolling part.
        const int before = f.env.count(selectiontest::kServices);
        // The answer for page 2 is held back so that the spinner at the foot can be seen while the
        // request is open.
        f.env.server->setAnswer(
            Env::path(selectiontest::kServices),
            testsupport::FakeAnswer::json(selectiontest::page("services", serviceRows(41, 5)))
                .heldBack());
        f.env.clock->advance(5000); // past the pause between two load-more calls
        // The layout is brought up to date first, as the maximum of the scroll bar is read right
        // after it.
        tab->list()->layoutNow();
        QScrollBar* bar = tab->list()->verticalScrollBar();
        // Reaching the maximum is what asks for the next page.
        bar->setValue(bar->maximum());
        QVERIFY(f.env.waitForHeld(selectiontest::kServices));
        QCOMPARE(Env::textAt(f.env.body(selectiontest::kServices), "page"), QStringLiteral("2"));
        Env::settle();
        QVERIFY(tab->list()->showsLoadingMore());
        // Leaving the end by one step and coming back reaches it a second time while page 2 is
        // still loading. That must not send another request, which the count below confirms.
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum());
        f.env.server->releaseHeld(Env::path(selectiontest::kServices));
        // The new rows are added to the old ones: 40 + 5 = 45.
        QTRY_COMPARE(tab->rowCount(), 45);
        QVERIFY(!tab->list()->showsLoadingMore());
        QCOMPARE(f.env.count(selectiontest::kServices), before + 1);

        f.env.answer(selectiontest::kServices, selectiontest::page("services", serviceRows(1, 3)));
        f.env.server->setAnswer(
            Env::path(selectiontest::kServices),
            testsupport::FakeAnswer::json(selectiontest::page("services", serviceRows(1, 3)))
                .heldBack());
        // The key goes to the search field, so F5 has to work while the field has the focus.
        QTest::keyClick(tab->nameField()->editor(), Qt::Key_F5);
        QVERIFY(f.env.waitForHeld(selectiontest::kServices));
        // The refresh starts again at page 1, although page 2 was the last one loaded.
        QCOMPARE(Env::textAt(f.env.body(selectiontest::kServices), "page"), QStringLiteral("1"));
        // While the refresh runs, its button is disabled, so a second one cannot be started from
        // there.
        QVERIFY(tab->isRefreshing());
        QVERIFY(!tab->refreshButton()->isEnabled());
        f.env.server->releaseHeld(Env::path(selectiontest::kServices));
        QTRY_VERIFY(!tab->isRefreshing());
        // The answer replaces the list instead of adding to it, so 45 rows become 3.
        QTRY_COMPARE(tab->rowCount(), 3);
    }

    // A thousand rows scroll without a widget for every row.
    void largeListIsBuiltLazily() {
        f.open(false, true, false);
        // The thousand rows are put straight into the list and do not come page by page.
        QList<corvane::ServiceListVehicleService> many;
        for (int id = 1; id <= 1000; ++id)
            many.append(selectiontest::serviceRow(id));
        selection().serviceList.assignAll(many);
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        // The row count covers all the data, while the card count below covers only the widgets
        // that exist.
        QCOMPARE(tab->rowCount(), 1000);
        // The lower bound matters too: a list that built nothing would also stay under 100.
        QVERIFY(tab->list()->builtCardCount() > 0);
        QVERIFY(tab->list()->builtCardCount() < 100);
        QScrollBar* bar = tab->list()->verticalScrollBar();
        // After the jump to the end the number of cards must still be small, so those built at the
        // top may not simply pile up.
        bar->setValue(bar->maximum());
        tab->list()->layoutNow();
        QVERIFY(tab->list()->builtCardCount() < 100);
        // Positions start at 0, so 999 is the last of the 1000 rows, and it must have its card
        // once it is in view.
        QVERIFY(tab->list()->cardAt(999));
    }
};

VELKORA_TEST(SelectionListTabsTest)

#include "tst_selection_list_tabs.moc"
