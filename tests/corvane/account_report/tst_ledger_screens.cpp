// The account and personal ledger screens offscreen, driven with QTest against the API double:
// the account ledger's filter sheet filled by clicks and keys and applied, a row opening the
// personal ledger of its account; the personal ledger's title, its three totals rounded to
// whole rupees, and a line opening its voucher in the form (of the line's own kind) with the
// reload after a save only.
#include "support/test_registry.h"

#include "corvane/account_report/ledger_fixtures.h"
#include "corvane/account_report/report_fixture.h"
#include "corvane/account_report/report_test_helpers.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/filter_suggestion_field.h"
#include "corvane/widget/filter_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/header_list_view.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/controllers/vouchers/debit_note_controller.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_screen.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_delegate.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_stat_card.h"
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/suggestion_overlay.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include <functional>

using areporttest::drain;
using areporttest::FormDouble;
using areporttest::openScreen;
using areporttest::settled;
using corvane::AccountLedgerScreen;
using corvane::PersonalLedgerScreen;
using corvane::account_report::VoucherFormOpener;
using corvane::account_report::VoucherKind;
using ledgertest::kAccounts;
using ledgertest::kLedger;
using testsupport::FakeAnswer;

namespace {

// The id and name are copied into the factory, so it does not depend on this function's arguments.
// The route is the one an account row opens, so tests that start here and tests that come from the
// account ledger end on the same page name.
PersonalLedgerScreen* openLedger(hometest::AppWindow& app, qint64 id, const QString& name) {
    return openScreen<PersonalLedgerScreen>(app, QStringLiteral("/personalLedger"), [id, name] {
        return new PersonalLedgerScreen(id, name);
    });
}

// Clicks a line by its number among the lines, not by its row in the view's model: rowIndex() does
// the mapping, since the model also holds the totals block. The scroll comes first because
// visualRect() gives viewport coordinates, and a line outside the viewport could not be hit at its
// centre.
void clickRow(corvane::HeaderListView* list, int row) {
    list->scrollTo(list->rowIndex(row));
    const QRect rect = list->visualRect(list->rowIndex(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    drain();
}

} // namespace

// Each test builds its own API double and window as locals. The answers are set before the screen
// opens, because opening it starts the first load. The environment is declared before the window
// and so outlives it: locals are destroyed in reverse order, and the screens go while the double
// still stands.
class LedgerScreensTest : public QObject {
    Q_OBJECT
private slots:
    // The dialog lock is static and outlives a single test. A failed check returns early and can
    // leave it taken, so it is released both before and after each test.
    void init() { corvane::AppDialogHelper::resetLock(); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // The filter sheet, filled by clicks and keys: a group picked from the shared list, a city
    // typed; Apply sends both with page 1 and closes the sheet.
    void filterSheetByKeys() {
        hometest::ApiEnvironment env;
        // The second argument is the page count. With a single page no further page is asked for,
        // so the request counts below stay exact.
        env.answer(kAccounts, ledgertest::accounts({1, 2}, 1));
        hometest::AppWindow app;
        // The shared list is registered and filled before the screen opens, so the group field of
        // the sheet has this one entry to offer.
        auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        corvane::AccountMasterData debtors;
        debtors.id = 7;
        debtors.name = QStringLiteral("Sundry Debtors");
        lists->groupNameList.assignAll({debtors});
        auto* screen = openScreen<AccountLedgerScreen>(app, QStringLiteral("/accountLedger"),
                                                       [] { return new AccountLedgerScreen(); });
        // The first load must be over before the sheet is used; the request Apply sends is then
        // the one at index 1.
        QVERIFY(settled(env, kAccounts, 1));
        QTRY_COMPARE(screen->footerTitles(),
                     (QStringList{"Opening", "Credit", "Debit", "Closing"}));

        QTest::mouseClick(screen->searchRow()->filterButton(), Qt::LeftButton);
        drain();
        auto* sheet = app.window.findChild<corvane::GenericFilterSheet*>();
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->config().title, QStringLiteral("Filter Ledger Report"));
        auto* group = sheet->findChild<corvane::FilterSuggestionField*>();
        QVERIFY(group != nullptr);
        QCOMPARE(group->field()->displayTexts(), QStringList{"Sundry Debtors"});
        QCOMPARE(group->field()->editor()->placeholderText(), QStringLiteral("Select Group"));
        QTest::mouseClick(group->field()->editor(), Qt::LeftButton);
        drain();
        // Down moves to the first suggestion and Return picks it. The list has a single entry, so
        // the pick is the group with id 7, which the body below carries as "7".
        QTest::keyClick(group->field()->editor(), Qt::Key_Down);
        QTest::keyClick(group->field()->editor(), Qt::Key_Return);
        drain();
        // The pick is written to the controller's own field at once, while the request waits for
        // Apply.
        QCOMPARE(screen->controller()->party.groupField->text(), QStringLiteral("Sundry Debtors"));
        const QList<corvane::FilterTextField*> texts =
            sheet->findChildren<corvane::FilterTextField*>();
        // The text fields are told apart only by their order in the sheet, and index 0 is the
        // city. The count guards that index: a field added to the sheet fails here first.
        QCOMPARE(texts.size(), 3);
        QTest::mouseClick(texts.at(0)->editor(), Qt::LeftButton);
        // The space typed after the name is trimmed on the way out: "Pune " is sent as "Pune".
        QTest::keyClicks(texts.at(0)->editor(), QStringLiteral("Pune "));
        QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
        QVERIFY(settled(env, kAccounts, 2));
        // Comparing the whole text also fixes the key order, the page and group id being sent as
        // text, and the absence of filters that were not set.
        QCOMPARE(hometest::jsonText(hometest::bodyOf(env.requestsTo(kAccounts).at(1))),
                 QByteArray(R"json({"page":"1","group_id":"7","city":"Pune"})json"));
        // The sheet is deleted some time after the click, so its absence is waited for.
        QTRY_VERIFY(app.window.findChild<corvane::GenericFilterSheet*>() == nullptr);
    }

    // The totals of both ledgers follow their controller: rows replaced or appended keep the
    // footer as built, new totals show in its cards in place, a total that empties (its card
    // goes) builds it again, and no rows leave no footer.
    void footerFollowsTheTotals_data() {
        QTest::addColumn<bool>("personal");
        // The word picks a branch in the lambdas of the test. A word no branch knows falls to the
        // last one, which clears the rows, so "append" has a meaning for the accounts only.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("builtAgain");
        QTest::addColumn<QStringList>("shown"); // the cards' values; none: no footer
        // Paise show with two digits or not at all: the closing total 249.5 reads "₹249.50", while
        // the opening total reads "₹100".
        const QStringList accounts{"₹100", "₹50.50", "₹200", "₹249.50"};
        QTest::newRow("accounts replaced") << false << "replace" << false << accounts;
        QTest::newRow("accounts appended") << false << "append" << false << accounts;
        // Only opening and closing are set anew; the two values between them must stay as the
        // answer gave them.
        QTest::newRow("account totals")
            << false << "totals" << false << QStringList{"₹7", "₹50.50", "₹200", "₹1234.49"};
        // The emptied total leaves an empty text in its place, so four values are still compared
        // and the titles do not change.
        QTest::newRow("an account total emptied")
            << false << "empty total" << true << QStringList{"₹100", "₹50.50", "", "₹249.50"};
        QTest::newRow("accounts emptied") << false << "clear" << true << QStringList{};
        const QStringList lines{"₹0", "₹1180", "₹1234.50"};
        QTest::newRow("lines replaced") << true << "replace" << false << lines;
        QTest::newRow("ledger totals")
            << true << "totals" << false << QStringList{"₹7", "₹1180", "₹1234.49"};
        QTest::newRow("a ledger total emptied")
            << true << "empty total" << true << QStringList{"₹0", "", "₹1234.50"};
        QTest::newRow("lines emptied") << true << "clear" << true << QStringList{};
    }
    void footerFollowsTheTotals() {
        QFETCH(bool, personal);
        QFETCH(QString, change);
        QFETCH(bool, builtAgain);
        QFETCH(QStringList, shown);
        hometest::ApiEnvironment env;
        env.answer(kAccounts, ledgertest::accounts({1, 2}, 1));
        env.answer(kLedger, ledgertest::ledger(ledgertest::lines({1, 2})));
        hometest::AppWindow app;
        QWidget* screen = nullptr;
        // The two screens share no common type here, so their titles and the change to make are
        // wrapped in functions, and the checks after the branch serve both.
        std::function<QStringList()> titles;
        std::function<void()> apply;
        if (personal) {
            auto* ledger = openLedger(app, 3, QStringLiteral("Ravi"));
            QVERIFY(settled(env, kLedger, 1));
            screen = ledger;
            titles = [ledger] { return ledger->footerTitles(); };
            corvane::PersonalLedgerController* c = ledger->controller();
            // The change is made straight on the controller's state, with no request, so what the
            // footer does comes from its observing that state alone. An emptied total is "-" here
            // and an empty string for the accounts; both must read as empty in the footer.
            apply = [c, change] {
                if (change == QLatin1String("replace"))
                    c->load.list.items.assignAll({corvane::PersonalLedgerData{}});
                else if (change == QLatin1String("totals")) {
                    c->totalCredit.set(QStringLiteral("7"));
                    c->closingBalance.set(QStringLiteral("1234.49"));
                } else if (change == QLatin1String("empty total"))
                    c->totalDebit.set(QStringLiteral("-"));
                else
                    c->load.list.items.clear();
            };
        } else {
            auto* accountsScreen = openScreen<AccountLedgerScreen>(
                app, QStringLiteral("/accountLedger"), [] { return new AccountLedgerScreen(); });
            QVERIFY(settled(env, kAccounts, 1));
            screen = accountsScreen;
            titles = [accountsScreen] { return accountsScreen->footerTitles(); };
            corvane::AccountLedgerController* c = accountsScreen->controller();
            apply = [c, change] {
                // The row is put into the list directly and so skips the controller's check for
                // ids already listed.
                corvane::AccountLedgerData row;
                row.id = 9;
                row.accountName = QStringLiteral("Sharma Motors");
                if (change == QLatin1String("replace"))
                    c->load.list.items.assignAll({row});
                else if (change == QLatin1String("append"))
                    c->load.list.items.addAll(QList<corvane::AccountLedgerData>{row});
                else if (change == QLatin1String("totals")) {
                    c->totalOpening.set(QStringLiteral("7"));
                    c->totalClosing.set(QStringLiteral("1234.49"));
                } else if (change == QLatin1String("empty total"))
                    c->totalDebit.set(QString());
                else
                    c->load.list.items.clear();
            };
        }
        // The rebuilder is found by its object name and is the fixed point of the test: it stays
        // while its child, the footer itself, may be replaced.
        auto* footer = screen->findChild<platform::ui::RxRebuilder*>(
            personal ? QStringLiteral("personalLedgerFooter")
                     : QStringLiteral("accountLedgerFooter"));
        QVERIFY(footer != nullptr);
        // The footer appears some time after the answer is read. It has to be there before the
        // change, or there would be nothing to compare with.
        QTRY_VERIFY(footer->child() != nullptr);
        const QStringList titlesBefore = titles();
        // A QPointer turns null when its widget is deleted, and that tells a footer built again
        // from one updated in place. A plain pointer would dangle, and a new widget could even get
        // the same address.
        const QPointer<QWidget> before = footer->child();

        apply();
        // The rebuild and the deletion of the old child may be queued, so the events are run
        // before the pointer is read.
        drain();

        // A footer built again deletes the one before.
        QCOMPARE(before.isNull(), builtAgain);
        // The old footer being alive is not enough: it must also still be the one shown.
        if (!builtAgain)
            QCOMPARE(footer->child(), before.data());
        if (shown.isEmpty()) {
            QVERIFY(footer->child() == nullptr);
            QVERIFY(titles().isEmpty());
            return;
        }
        QVERIFY(footer->child() != nullptr);
        QCOMPARE(titles(), titlesBefore);
        QStringList values;
        // The values are read from the cards themselves, so a footer kept in place but left with
        // old numbers fails here.
        for (auto* card : footer->child()->findChildren<corvane::account_report::ReportStatCard*>())
            values.append(card->valueText());
        QCOMPARE(values, shown);
        // The personal ledger also reports its values itself, and that list has to agree with what
        // its cards show.
        if (auto* ledger = qobject_cast<PersonalLedgerScreen*>(screen))
            QCOMPARE(ledger->footerValues(), shown);
    }

    // A row opens the personal ledger of its account under "/personalLedger".
    void rowOpensPersonalLedger() {
        hometest::ApiEnvironment env;
        // Id 0 gives the row that has no id, and 42 the one that can be opened.
        env.answer(kAccounts, ledgertest::accounts({0, 42}, 1));
        env.answer(kLedger, ledgertest::ledger(ledgertest::lines({1})));
        hometest::AppWindow app;
        auto* screen = openScreen<AccountLedgerScreen>(app, QStringLiteral("/accountLedger"),
                                                       [] { return new AccountLedgerScreen(); });
        QVERIFY(settled(env, kAccounts, 1));
        corvane::PagedListView* list = screen->list();
        // A card exists only once the list has laid out its rows, so the layout is forced and the
        // card waited for before the clicks.
        list->layoutNow();
        QTRY_VERIFY(list->cardAt(1) != nullptr);
        // The row without an id opens nothing.
        QTest::mouseClick(list->cardAt(0), Qt::LeftButton, {}, QPoint(20, 20));
        // A page opened by mistake would need the event loop to appear. Without this the route
        // check would pass before anything could happen.
        drain();
        QCOMPARE(app.navigator.currentRoute(), QStringLiteral("/accountLedger"));
        QTest::mouseClick(list->cardAt(1), Qt::LeftButton, {}, QPoint(20, 20));
        drain();
        QCOMPARE(app.navigator.currentRoute(), QStringLiteral("/personalLedger"));
        auto* ledger = qobject_cast<PersonalLedgerScreen*>(app.navigator.currentPage());
        QVERIFY(ledger != nullptr);
        // The id is checked twice: here as the number the screen was built with, and below as the
        // text the request carries.
        QCOMPARE(ledger->controller()->accountId, 42);
        QVERIFY(settled(env, kLedger, 1));
        QCOMPARE(hometest::textOf(env.requestsTo(kLedger).at(0), "account_id"),
                 QStringLiteral("42"));
    }

    // The title: the answer's name and city, else the name the screen was opened with and no
    // city line; the totals: credit, debit and closing only, with their paise.
    void titleAndTotals_data() {
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("shown");
        // The name in the answer wins over "Ravi", the name the screen is opened with, and the
        // city comes from the answer alone.
        QTest::newRow("answer's account, half a rupee") << true << "1234.50"
                                                        << "Ravi Traders Pvt"
                                                        << "Nashik"
                                                        << "₹1234.50";
        // The paise are kept as they are: 1234.49 is not rounded to 1234.
        QTest::newRow("no account, paise") << false << "1234.49"
                                           << "Ravi"
                                           << ""
                                           << "₹1234.49";
        // The missing digit is filled in and the sign stands after the currency mark: -10.5
        // becomes "₹-10.50".
        QTest::newRow("negative with paise") << false << "-10.5"
                                             << "Ravi"
                                             << ""
                                             << "₹-10.50";
        // Paise of zero are dropped: 591.00 becomes "₹591".
        QTest::newRow("whole") << false << "591.00"
                               << "Ravi"
                               << ""
                               << "₹591";
    }
    void titleAndTotals() {
        QFETCH(bool, withAccount);
        QFETCH(QString, closing);
        QFETCH(QString, title);
        QFETCH(QString, city);
        QFETCH(QString, shown);
        hometest::ApiEnvironment env;
        // The named array owns the characters constData() points to, so the pointer is valid for
        // the call. The amounts hold digits, a dot and a sign only, which Latin-1 keeps unchanged.
        const QByteArray closingText = closing.toLatin1();
        env.answer(kLedger, ledgertest::ledger(ledgertest::lines({1, 2}), withAccount,
                                               closingText.constData()));
        hometest::AppWindow app;
        auto* screen = openLedger(app, 3, QStringLiteral("Ravi"));
        QVERIFY(settled(env, kLedger, 1));
        QTRY_COMPARE(screen->shownState(), QStringLiteral("list"));
        QCOMPARE(screen->titleText(), title);
        QCOMPARE(screen->cityText(), city);
        QCOMPARE(screen->footerTitles(), (QStringList{"Credit", "Debit", "Closing"}));
        // Index 2 is the closing total, in the order of the titles checked just before.
        QCOMPARE(screen->footerValues().at(2), shown);
        // rows() counts the lines alone; the totals block, though part of the list's view, is not
        // among them.
        QCOMPARE(screen->listView()->rows()->rowCount(), 2);
        const QModelIndex first = screen->listView()->rowIndex(0);
        // A line's balance is not padded like the totals: -1180.5 stays "₹-1180.5", where the
        // footer would show two digits.
        QCOMPARE(first.data(corvane::PersonalLedgerDelegate::BalanceRole).toString(),
                 QStringLiteral("₹-1180.5"));
    }

    // The totals are the first thing in the list: above the first line, inside the list's
    // view, and scrolled out of sight with the lines; a change of the totals keeps them over
    // the first line.
    void totalsScrollWithTheLines() {
        hometest::ApiEnvironment env;
        QList<int> ids;
        // Thirty lines make the content taller than the view, so the scroll further down is not
        // cut short by the end of the bar.
        for (int id = 1; id <= 30; ++id)
            ids.append(id);
        env.answer(kLedger, ledgertest::ledger(ledgertest::lines(ids)));
        hometest::AppWindow app;
        auto* screen = openLedger(app, 3, QStringLiteral("Ravi"));
        QVERIFY(settled(env, kLedger, 1));
        QTRY_COMPARE(screen->shownState(), QStringLiteral("list"));
        corvane::HeaderListView* list = screen->listView();
        QWidget* totals = list->header();
        QVERIFY(totals != nullptr);
        QCOMPARE(totals->parentWidget(), list->viewport());
        QVERIFY(totals->isVisible());
        QCOMPARE(screen->footerTitles(), (QStringList{"Credit", "Debit", "Closing"}));
        // The height is known only after a layout, so it is waited for; the geometry checks after
        // it would mean little on a block of no height.
        QTRY_VERIFY(list->headerHeight() > 20);
        QCOMPARE(totals->geometry().top(), 0);
        QCOMPARE(totals->height(), list->headerHeight());
        // QRect::bottom() is the last pixel row inside the rectangle, hence the + 1 for a line
        // that follows without a gap.
        QCOMPARE(list->visualRect(list->rowIndex(0)).top(), totals->geometry().bottom() + 1);

        // The bar counts in pixels. With a block 80 high it goes to 130: the block's top is then
        // at -130 and its bottom at -51, just out of sight, and the first line starts at -50.
        list->verticalScrollBar()->setValue(list->headerHeight() + 50);
        drain();
        QCOMPARE(totals->geometry().top(), -(list->headerHeight() + 50));
        QCOMPARE(list->visualRect(list->rowIndex(0)).top(), totals->geometry().bottom() + 1);
        QVERIFY(totals->geometry().bottom() < 0);

        // A click on a line still opens its own line, the totals row opens nothing.
        QCOMPARE(list->rowOf(list->rowIndex(4)), 4);
        // The first row of the view's own model is the totals block, and -1 marks it as no line.
        QCOMPARE(list->rowOf(list->model()->index(0, 0)), -1);

        // New totals keep the block over the first line.
        list->verticalScrollBar()->setValue(0);
        // A longer amount may change the height of the block, so its place and that of the first
        // line are checked again after the layout has run.
        screen->controller()->totalCredit.set(QStringLiteral("98765432.10"));
        drain();
        QCOMPARE(totals->geometry().top(), 0);
        QCOMPARE(list->visualRect(list->rowIndex(0)).top(), totals->geometry().bottom() + 1);
    }

    // A scroll step paints only the strip it exposes: the list's page colour comes from its
    // style sheet, and a see-through viewport made every step repaint the whole view. Steps from
    // the top (the totals in view and moved with the lines), among the lines, and back up.
    void aScrollStepPaintsWhatItExposes_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        // Here the totals widget, a child of the viewport, has to move along with the painted
        // lines.
        QTest::newRow("down from the top, totals in view") << 0 << 100;
        QTest::newRow("down among the lines") << 2000 << 100;
        QTest::newRow("a short step down") << 2000 << 37;
        // Going up, the exposed strip is at the top edge. Five steps end at 2000 - 500 = 1500.
        QTest::newRow("up among the lines") << 2000 << -100;
    }
    void aScrollStepPaintsWhatItExposes() {
        QFETCH(int, start);
        QFETCH(int, step);
        hometest::ApiEnvironment env;
        QList<int> ids;
        for (int id = 1; id <= 200; ++id)
            ids.append(id);
        env.answer(kLedger, ledgertest::ledger(ledgertest::lines(ids)));
        hometest::AppWindow app;
        auto* screen = openLedger(app, 3, QStringLiteral("Ravi"));
        QVERIFY(settled(env, kLedger, 1));
        QTRY_COMPARE(screen->shownState(), QStringLiteral("list"));
        corvane::HeaderListView* list = screen->listView();
        QScrollBar* bar = list->verticalScrollBar();
        // A scroll bar clamps values beyond its range. With too few lines the steps would stop
        // moving and expose nothing, so room for five full steps is required first: more than 2500
        // for a start of 2000 and a step of 100.
        QVERIFY(bar->maximum() > start + 5 * std::abs(step));
        bar->setValue(start);
        // The jump to the start may repaint the whole view. Those paints are run off before the
        // filter is installed, so they are not counted.
        drain();
        // Notes the bounding rectangle of each paint event and returns false, so the viewport
        // still paints as usual. It is declared after the window and goes before it; Qt drops the
        // filter with it, also when a check returns early.
        struct PaintedRects final : QObject {
            QList<QRect> rects;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    rects.append(static_cast<QPaintEvent*>(event)->rect());
                return false;
            }
        } painted;
        // A list view paints its rows in the viewport, so the filter sits there and not on the
        // view.
        list->viewport()->installEventFilter(&painted);
        for (int i = 0; i < 5; ++i) {
            painted.rects.clear();
            bar->setValue(bar->value() + step);
            // The pending update is delivered after each step. Left to gather, the strips of
            // several steps could merge into one paint taller than a single step.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::processEvents();
            // Two pixels of slack are allowed: a step of 100 may paint 102 at most and one of 37
            // at most 39, in either direction. A repaint of the whole view is far above that.
            for (const QRect& rect : std::as_const(painted.rects))
                QVERIFY2(rect.height() <= std::abs(step) + 2,
                         qPrintable(QStringLiteral("step %1 painted %2 px of %3")
                                        .arg(i)
                                        .arg(rect.height())
                                        .arg(list->viewport()->height())));
        }
        list->viewport()->removeEventFilter(&painted);
        // Shows that no step was clamped, so the five measured scrolls were full ones.
        QCOMPARE(bar->value(), start + 5 * step);
        // The totals moved with the lines.
        QCOMPARE(list->header()->geometry().top(), -bar->value());
        QCOMPARE(list->visualRect(list->rowIndex(0)).top(),
                 list->header()->geometry().bottom() + 1);
    }

    // An empty ledger reads as a search without match while a search or start day is set.
    void emptyTexts() {
        // The same empty answer serves both loads, so the change of the text comes from the filter
        // and not from the data.
        hometest::ApiEnvironment env;
        env.answer(kLedger, ledgertest::ledger({}));
        hometest::AppWindow app;
        auto* screen = openLedger(app, 3, QStringLiteral("Ravi"));
        QVERIFY(settled(env, kLedger, 1));
        QTRY_COMPARE(screen->shownState(), QStringLiteral("empty"));
        QCOMPARE(screen->emptyText(), QStringLiteral("No Transactions Found"));
        QVERIFY(screen->footerTitles().isEmpty());
        // Today's preset sets a start day, which starts the second load by itself and makes the
        // empty list count as a filtered one.
        screen->controller()->filters.setPresetToday();
        QVERIFY(settled(env, kLedger, 2));
        QTRY_COMPARE(screen->emptyText(),
                     QStringLiteral("No transaction data available or matches your search."));
    }

    // A click on a line opens its voucher with the controller of its own kind (a purchase
    // return is a debit note) and the line's id ("id" standing in); the ledger reloads when the
    // form closes with true only. A line without ids shows the toast and opens nothing.
    void lineOpensItsVoucher_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("voucherId"); // 0: none
        QTest::addColumn<int>("id");        // 0: none
        QTest::addColumn<int>("kind");      // -1: nothing opens
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("reloads");
        // With both settings combined, the row covers the voucher id being used and a close with
        // true: the first load plus one reload.
        QTest::newRow("purchase return, saved")
            << "Purchase Return" << 17 << 0 << int(VoucherKind::DebitNote) << QVariant(true) << 1;
        // No voucher id, so the line's own id 9 is the one handed to the form; closing with false
        // leaves the count at the first load.
        QTest::newRow("sales by id, closed")
            << "Sales" << 0 << 9 << int(VoucherKind::Sales) << QVariant(false) << 0;
        // The test returns after the toast here, so the result and the reload count of this row
        // are not read.
        QTest::newRow("no ids") << "Sales" << 0 << 0 << -1 << QVariant() << 0;
    }
    void lineOpensItsVoucher() {
        QFETCH(QString, type);
        QFETCH(int, voucherId);
        QFETCH(int, id);
        QFETCH(int, kind);
        QFETCH(QVariant, result);
        QFETCH(int, reloads);
        hometest::ApiEnvironment env;
        // Stands in for the real form and records what was opened, with which controller and id.
        // It has to exist before the click that opens a voucher.
        FormDouble form;
        const QByteArray typeText = type.toLatin1();
        // A 0 from the table becomes nullopt, so the line is built without that id instead of with
        // an id of zero.
        hometest::JsonArray rows{
            ledgertest::line(voucherId ? std::optional<int>(voucherId) : std::nullopt,
                             typeText.constData(), id ? std::optional<int>(id) : std::nullopt)};
        env.answer(kLedger, ledgertest::ledger(rows));
        hometest::AppWindow app;
        auto* screen = openLedger(app, 3, QStringLiteral("Ravi"));
        QVERIFY(settled(env, kLedger, 1));
        QTRY_COMPARE(screen->shownState(), QStringLiteral("list"));
        clickRow(screen->listView(), 0);
        if (kind < 0) {
            QTRY_COMPARE(app.toast(), QStringLiteral("Invalid voucher data. ID not found."));
            QVERIFY(form.opened.isEmpty());
            return;
        }
        QTRY_COMPARE(form.opened.size(), 1);
        QCOMPARE(int(form.opened.at(0).first), kind);
        // The kind alone would not show that the controller handed over is of the matching class,
        // so its type is checked as well.
        if (kind == int(VoucherKind::DebitNote))
            QVERIFY(std::dynamic_pointer_cast<corvane::DebitNoteController>(
                        form.opened.at(0).second) != nullptr);
        // The voucher id goes first and the line's id is used only without it: 17 and none gives
        // 17, none and 9 gives 9.
        QCOMPARE(form.ids.at(0), std::optional<qint64>(voucherId ? voucherId : id));
        QCOMPARE(app.navigator.currentRoute(), VoucherFormOpener::kPageName);
        // Closes the form's page with the given result, as a save or a plain close would, and the
        // ledger decides on its reload from that value.
        QVERIFY(corvane::AppNavigation::back(result));
        drain();
        areporttest::settle(env.server);
        // The count is the first load plus the expected reloads. With none expected this holds at
        // once, so the count is taken again below, when a late request would have shown.
        QTRY_COMPARE(env.requestsTo(kLedger).size(), 1 + reloads);
        // Nothing more once every answer is read.
        QTRY_VERIFY(areporttest::answersRead());
        areporttest::settle(env.server);
        QCOMPARE(env.requestsTo(kLedger).size(), 1 + reloads);
    }
};

// The moc file is included after this line because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
VELKORA_TEST(LedgerScreensTest)
#include "tst_ledger_screens.moc"
