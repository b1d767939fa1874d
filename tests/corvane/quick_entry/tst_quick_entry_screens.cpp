// The quick entry list and its one-line form offscreen against the API double with the fake
// clock: the card of an entry, the empty states, paging from a list shorter than the view, the
// filter sheet's account, the delete with its confirmation, the amount input, the four required
// values, a save sent once, the party suggestions and the account shortcuts.
#include "support/test_registry.h"

#include "quick_entry_screen_answers.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/controllers/quick_entry/quick_entry_controller.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/account/ui/quick_entry_list_screen.h"
#include "corvane/widget/screen/account/ui/quick_entry_mobile_form.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <boost/json.hpp>

using corvane::QuickEntryData;
using corvane::QuickEntryListScreen;
using corvane::QuickEntryMobileForm;
using hometest::jsonText;
using platform::json::JsonArray;
using platform::json::JsonObject;
using quickentrytest::kList;
using testsupport::FakeAnswer;

namespace {

// The text must hold a JSON object, since as_object() throws on anything else. Going through
// fromJson gives the cards the same reading rules as entries from the server.
QuickEntryData entryFrom(const char* json) {
    return QuickEntryData::fromJson(boost::json::parse(json).as_object());
}

// Makes rows with consecutive ids: pageOf(3, 1, 2) is one row with id 3 in a book of two pages.
// Unlike a bare row with only party_user_id, each one carries its party's detail, which the card
// title and the edit form need.
QByteArray pageOf(int first, int count, int totalPages) {
    JsonArray rows;
    for (int i = 0; i < count; ++i) {
        JsonObject row;
        row["quick_entry_id"] = first + i;
        row["cash_bank_account_id"] = 5;
        row["payment_receipt_type"] = "Payment";
        row["party_user_id"] = 31;
        row["party_user_detail"] = JsonObject{{"id", 31}, {"username", "Ravi"}};
        row["voucher_date"] = "2025-04-15";
        row["amount"] = "100.00";
        rows.push_back(row);
    }
    JsonObject answer{{"status", 1}, {"total_page", totalPages}};
    answer["data"] = rows;
    return jsonText(answer);
}

// Runs pending events before each step of the clock, so timers they start are already counting
// when the time moves. Six turns make 600 ms of fake time, enough for a search's 500 ms quiet
// time. It doesn't wait for the server; tests pair it with waitForRequestsTo or a QTRY check.
void settle(hometest::ApiEnvironment& env, int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        env.clock.advance(100);
    }
}

} // namespace

// Each test opens the real list screen with open(), works on it or on the form it shows, and reads
// the result from the widgets, the screen's controller and the recorded requests. The screen and
// the form share one controller, so a value set through screen->controller() is what the form
// saves.
class QuickEntryScreensTest : public QObject {
    Q_OBJECT
private:
    // The window and its pages depend on the environment, so the environment comes first here and
    // goes last in cleanup().
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;

    QuickEntryListScreen* open(const QByteArray& firstPage) {
        // The answer has to be in place before the push, because the screen loads its first page
        // by itself.
        env->answer(kList, firstPage);
        app->navigator.push(
            [](const platform::nav::RouteSettings&) { return new QuickEntryListScreen(); },
            QStringLiteral("/quickEntry"));
        app->window.show();
        auto* screen = qobject_cast<QuickEntryListScreen*>(app->navigator.currentPage());
        // A failed QVERIFY returns without a value, which this function can't do. It gives back
        // null instead, and callers check that before using the screen.
        if (!screen || !env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, 1))
            return nullptr;
        settle(*env);
        return screen;
    }
    // Searches the whole window and gives null when no form is there, so the same call serves to
    // wait for a form to open and to close.
    QuickEntryMobileForm* openedForm() const {
        return app->window.findChild<QuickEntryMobileForm*>();
    }

private slots:
    void init() {
        // The dialog lock is shared by the whole program and outlives a test, so one that ended
        // with a dialog open could otherwise block the next from opening its own.
        corvane::AppDialogHelper::resetLock();
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        // A fixed size keeps layouts comparable, and its height leaves two cards shorter than the
        // view, which the wheel tests rely on.
        app->window.resize(520, 900);
        // The screen also loads the cash and bank accounts. They get four accounts by default; a
        // test that needs another answer on this route replaces it later.
        env->answer(QStringLiteral("customer_list"), quickentrytest::kCashBank);
    }
    void cleanup() {
        // The window and its pages go first, while the environment they use still exists.
        app.reset();
        env.reset();
    }

    void theCardOfAnEntry_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("date");
        // Only a ".00" ending is cut from the amount: "99.00" becomes ₹99, while "99.0" and
        // "1500.50" in the rows below stay as they are.
        QTest::newRow("payment") << QByteArray(
                                        R"({"payment_receipt_type":"Payment","amount":"99.00",
            "party_user_detail":{"username":"Ravi"},"voucher_date":"2025-04-15"})")
                                 << "Ravi"
                                 << "₹99"
                                 << "Debit"
                                 << "2025-04-15";
        // Without a username the title falls back to the company name, and a missing date is shown
        // as two dashes.
        QTest::newRow("receipt") << QByteArray(R"({"payment_receipt_type":"Receipt","amount":"99.0",
            "party_user_detail":{"company_name":"Acme"}})")
                                 << "Acme"
                                 << "₹99.0"
                                 << "Credit"
                                 << "--";
        // A type other than the two known words gets no label and the neutral colour. An empty
        // username is kept as an empty title, unlike a missing party, which gives "No Name".
        QTest::newRow("other type") << QByteArray(R"({"payment_receipt_type":"1","amount":"1500.50",
            "party_user_detail":{"username":""}})")
                                    << ""
                                    << "₹1500.50"
                                    << ""
                                    << "--";
        // An entry with nothing set must still make a full card, with ₹0 as its amount.
        QTest::newRow("no amount, no party") << QByteArray(R"({})") << "No Name"
                                             << "₹0"
                                             << ""
                                             << "--";
    }
    void theCardOfAnEntry() {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(QString, amount);
        QFETCH(QString, type);
        QFETCH(QString, date);
        const QuickEntryData entry = entryFrom(json.constData());
        // The card's options come from a static function, so this test needs no open screen and no
        // list answer.
        const corvane::AccountCardOptions card = QuickEntryListScreen::cardOptions(entry);
        QCOMPARE(card.title, title);
        QCOMPARE(card.amountText, std::optional<QString>(amount));
        QCOMPARE(card.typeText, type);
        QCOMPARE(card.dateText, std::optional<QString>(date));
        QVERIFY(card.useEntryLayout);
        const QString kind = entry.paymentReceiptType.value_or(QString());
        // The three colours are told apart by the stored type, not by the label: red-orange for a
        // payment, green for a receipt and teal for the rest.
        const QColor expected = kind == QLatin1String("Payment")   ? QColor(0xF0, 0x43, 0x19)
                                : kind == QLatin1String("Receipt") ? QColor(0x38, 0x8E, 0x3C)
                                                                   : QColor(0x0D, 0x94, 0x88);
        // rgb() ignores the alpha, so only the three colour parts are compared.
        QCOMPARE(card.amountColor->rgb(), expected.rgb());
        // An empty title has no first letter, so the avatar shows "A"; "No Name" gives "N".
        QCOMPARE(QuickEntryListScreen::avatarLetter(title),
                 title.isEmpty() ? QStringLiteral("A") : title.left(1).toUpper());
    }

    // On the list under the app's look, a payment's amount is drawn red-orange (it once came
    // out in the plain text colour there, though a card on its own showed it right).
    void aPaymentsAmountIsRedOnTheList() {
        // Style sheet and palette belong to the whole application, so the old ones are kept to be
        // put back for the tests that follow.
        const QString sheet = qApp->styleSheet();
        const QPalette palette = QApplication::palette();
        QApplication::setPalette(corvane::AppTheme::palette());
        qApp->setStyleSheet(corvane::AppTheme::styleSheet());
        QuickEntryListScreen* screen = open(pageOf(1, 1, 1));
        QVERIFY(screen);
        QTRY_VERIFY(screen->list()->cardAt(0) != nullptr);
        auto* card = qobject_cast<corvane::GenericAccountMobileCard*>(screen->list()->cardAt(0));
        QVERIFY(card);
        const auto amount = card->piece(corvane::GenericAccountMobileCard::Part::Amount);
        QVERIFY(amount);
        // Only the amount's own rectangle is taken, so a red part elsewhere on the card can't
        // satisfy the check.
        const QImage shot = card->grab(amount->rect).toImage();
        bool red = false;
        for (int y = 0; y < shot.height() && !red; ++y)
            for (int x = 0; x < shot.width() && !red; ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Edges of letters blend with the background, so one clear pixel is enough. The
                // payment colour (240, 67, 25) passes all three limits; the receipt green (56,
                // 142, 60) and a dark text colour fail on red.
                red = c.red() > 200 && c.green() < 110 && c.blue() < 110;
            }
        // Put back before the check, because a failing QVERIFY2 leaves the function at once.
        qApp->setStyleSheet(sheet);
        QApplication::setPalette(palette);
        QVERIFY2(red, "the amount is not drawn red-orange");
    }

    // An empty book and a search without hits use different texts. The same empty answer serves
    // both requests, so the search text alone makes the difference.
    void emptyStates() {
        QuickEntryListScreen* screen = open(quickentrytest::kEmptyBook);
        QVERIFY(screen);
        QTRY_COMPARE(screen->list()->shown(), corvane::PagedListView::Shown::Empty);
        QCOMPARE(screen->list()->emptyState()->shownText(),
                 QStringLiteral("No Quick Entries found"));
        screen->controller().search(QStringLiteral("zz"));
        // Eight turns move the clock 800 ms, past the quiet time after which the search is sent.
        settle(*env, 8);
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, 2));
        settle(*env);
        QTRY_COMPARE(screen->list()->emptyState()->shownText(), QStringLiteral("No Data found"));
    }

    // Two cards don't fill the view, so there is nothing to scroll and no scroll position to react
    // to. The wheel itself has to ask for the next page.
    void aShortListAsksForTheNextPageOnAWheel() {
        QuickEntryListScreen* screen = open(pageOf(1, 2, 2));
        QVERIFY(screen);
        QTRY_COMPARE(screen->controller().entries.size(), 2);
        // Replaced only after page 1 is in, so the next request gets entry 3.
        env->answer(kList, pageOf(3, 1, 2));
        const int before = int(env->requestsTo(kList).size());
        // An angle of -120 is one notch down, towards the end of the list.
        QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(screen->list()->viewport(), &wheel);
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, before + 1));
        // The quotes are removed so that the check holds whether the page is sent as text or as a
        // number.
        QCOMPARE(hometest::textOf(env->requestsTo(kList).last(), "page").remove(QLatin1Char('"')),
                 QStringLiteral("2"));
        QTRY_COMPARE(screen->controller().entries.size(), 3);
        settle(*env);
        // The last page is in: a wheel asks for nothing more.
        const int after = int(env->requestsTo(kList).size());
        QCoreApplication::sendEvent(screen->list()->viewport(), &wheel);
        settle(*env);
        QCOMPARE(int(env->requestsTo(kList).size()), after);
    }

    // The room under the last card belongs to the list's end: the card that was last before a
    // further page came in keeps no gap under it (it once kept 80 px between two rows).
    void aFurtherPageLeavesNoGapUnderTheCardThatWasLast() {
        QuickEntryListScreen* screen = open(pageOf(1, 2, 2));
        QVERIFY(screen);
        QTRY_COMPARE(screen->controller().entries.size(), 2);
        corvane::PagedListView* list = screen->list();
        // Lays the cards out at once, so the positions read afterwards are current.
        list->layoutNow();
        // The second card must exist as the last one before the further page comes; otherwise the
        // test would not cover a card that loses its place at the end.
        QVERIFY(list->cardAt(1));
        env->answer(kList, pageOf(3, 1, 2));
        QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list->viewport(), &wheel);
        QTRY_COMPARE(screen->controller().entries.size(), 3);
        settle(*env);
        list->layoutNow();
        QWidget* first = list->cardAt(0);
        QWidget* wasLast = list->cardAt(1);
        QWidget* last = list->cardAt(2);
        QVERIFY(first && wasLast && last);
        // Both cards hold the same kind of entry, so any room left under the former last card
        // would show as extra height.
        QCOMPARE(wasLast->height(), first->height());
        // QRect::bottom() is the last pixel inside the rectangle, so adding 1 gives the first
        // pixel of the next row. The two cards must touch.
        QCOMPARE(last->geometry().top(), wasLast->geometry().bottom() + 1);
        // The room at the end is counted once: top of the third row, its height, the list's own
        // gap and the room the screen asks for.
        QCOMPARE(list->contentHeight(), list->rowTop(2) + last->height() +
                                            corvane::PagedListView::endGap +
                                            QuickEntryListScreen::lastCardRoom);
    }

    void theFilterOffersNoDiscountAndAppliesItsPick() {
        QuickEntryListScreen* screen = open(pageOf(1, 1, 1));
        QVERIFY(screen);
        auto parties =
            platform::state::Registry::instance().find<corvane::GenericCustomerController>();
        // The accounts arrive by a request of their own, so the indexes used below are valid only
        // once all four are in.
        QTRY_COMPARE(parties->cashBankList.size(), 4);
        // Index 1 is "Discount", which belongs to Indirect Expenses. It is in the loaded list but
        // must not be offered as an account.
        QVERIFY(!QuickEntryListScreen::isOfferedAccount(parties->cashBankList.at(1)));
        const int before = int(env->requestsTo(kList).size());
        // A pick alone sends nothing.
        screen->tempCashBank().set(parties->cashBankList.at(3));
        settle(*env);
        QCOMPARE(int(env->requestsTo(kList).size()), before);
        screen->applyFilter();
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, before + 1));
        QCOMPARE(hometest::textOf(env->requestsTo(kList).last(), "cash_bank_account_id"),
                 QStringLiteral("8"));
        // Apply without a pick keeps the account and reloads page 1.
        screen->tempCashBank().set(std::nullopt);
        // No pick means "leave the account as it is", not "all accounts", so 8 is sent again. Only
        // a reset removes the key.
        screen->applyFilter();
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, before + 2));
        QCOMPARE(hometest::textOf(env->requestsTo(kList).last(), "cash_bank_account_id"),
                 QStringLiteral("8"));
        // Reset drops it.
        screen->resetFilter();
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, before + 3));
        QVERIFY(!hometest::keysOf(env->requestsTo(kList).last())
                     .contains(QStringLiteral("cash_bank_account_id")));
    }

    // The sheet's account waits for Apply; a preset reloads at once.
    void theFilterSheetsPresetReloadsAtOnce() {
        QuickEntryListScreen* screen = open(pageOf(1, 1, 1));
        QVERIFY(screen);
        auto parties =
            platform::state::Registry::instance().find<corvane::GenericCustomerController>();
        QTRY_COMPARE(parties->cashBankList.size(), 4);
        screen->openFilterSheet();
        corvane::GenericFilterSheet* sheet = nullptr;
        // The assignment sits inside the check so that every retry looks again, until the sheet
        // has been built.
        QTRY_VERIFY((sheet = app->window.findChild<corvane::GenericFilterSheet*>()) != nullptr);
        QCOMPARE(sheet->config().title, QStringLiteral("Filter Entries"));
        QCOMPARE(sheet->config().filterTabs.size(), 1);
        const corvane::GenericFilterTab& tab = sheet->config().filterTabs.at(0);
        QCOMPARE(tab.title, QStringLiteral("Cash/Bank Account"));
        QStringList offered;
        for (const QVariant& account : tab.suggestions->get())
            offered << tab.getDisplayText(account);
        // Discount is left out, and the account without a username is shown by its company name.
        QCOMPARE(offered, (QStringList{"Cash", "HDFC Bank", "Axis Current"}));
        const int before = int(env->requestsTo(kList).size());
        // Calls the sheet's own callback, as choosing the preset would. The request must follow
        // without applyFilter().
        sheet->config().date.onPresetSelected(QStringLiteral("Last Month"));
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, before + 1));
        QVERIFY(
            hometest::keysOf(env->requestsTo(kList).last()).contains(QStringLiteral("start_date")));
        QCOMPARE(screen->controller().selectedPresetLabel.get(), QStringLiteral("Last Month"));
    }

    // "left" is the number of rows after the choice. In the "No" row the status has no effect,
    // because nothing reaches the server.
    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("left");
        QTest::newRow("confirmed") << true << 1 << 1;
        QTest::newRow("refused by the server") << true << 0 << 2;
        QTest::newRow("No") << false << 1 << 2;
    }
    void deleteAsksFirst() {
        QFETCH(bool, confirm);
        QFETCH(int, status);
        QFETCH(int, left);
        QuickEntryListScreen* screen = open(pageOf(1, 2, 1));
        QVERIFY(screen);
        QTRY_COMPARE(screen->controller().entries.size(), 2);
        env->answer(QStringLiteral("quick_entry_delete"),
                    hometest::answerOf({{"status", status}, {"message", "Done"}}));
        screen->confirmDelete(screen->controller().entries.at(0));
        corvane::YesNoDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = app->window.findChild<corvane::YesNoDialog*>()) != nullptr);
        QPushButton* choice = nullptr;
        // The button is found by its text, so renaming either choice in the dialog breaks this
        // test at the QVERIFY below.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == (confirm ? QStringLiteral("Delete") : QStringLiteral("No")))
                choice = button;
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton);
        settle(*env);
        if (confirm) {
            QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/quick_entry_delete"), 1));
            QCOMPARE(hometest::textOf(env->requestsTo(QStringLiteral("quick_entry_delete")).first(),
                                      "quick_entry_id"),
                     QStringLiteral("1"));
        }
        // The row goes only after the server has agreed, so the count is polled. With a refusal
        // both rows must stay.
        QTRY_COMPARE(int(screen->controller().entries.size()), left);
        if (!confirm)
            QVERIFY(env->requestsTo(QStringLiteral("quick_entry_delete")).isEmpty());
        QCOMPARE(int(env->requestsTo(kList).size()), 1); // no reload
    }

    // Without an id there is nothing the server could delete, so not even the question is shown.
    void anEntryWithoutIdSendsNothing() {
        QuickEntryListScreen* screen = open(quickentrytest::kEmptyBook);
        QVERIFY(screen);
        screen->confirmDelete(entryFrom(R"({"amount":"5"})"));
        settle(*env);
        QVERIFY(!app->window.findChild<corvane::YesNoDialog*>());
        QVERIFY(env->requestsTo(QStringLiteral("quick_entry_delete")).isEmpty());
    }

    // Further decimals are cut, not rounded: "12.345" keeps "12.34". Text after valid digits is
    // dropped, and input without any digit leaves the field empty.
    void amountInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("three decimals") << "12.345"
                                        << "12.34";
        QTest::newRow("half") << "0.5"
                              << "0.5";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("spaces") << "   "
                                << "";
        QTest::newRow("digits then letters") << "45x"
                                             << "45";
    }
    void amountInput() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(QuickEntryMobileForm::amountInput(typed), kept);
    }

    // The phone is shown once. Without a company name it joins the username in the title and the
    // second line stays empty; with one, the company takes the title and the phone moves to its
    // own line. The plus sign is added to the stored country code.
    void partySuggestionLines() {
        corvane::CustomerListData person;
        person.username = QStringLiteral("user");
        person.countryCode = QStringLiteral("44");
        person.phoneno = QStringLiteral("555");
        QCOMPARE(QuickEntryMobileForm::suggestionTitle(person), QStringLiteral("user +44 555"));
        QCOMPARE(QuickEntryMobileForm::suggestionPhone(person), QString());
        person.companyName = QStringLiteral("Acme");
        QCOMPARE(QuickEntryMobileForm::suggestionTitle(person), QStringLiteral("Acme"));
        QCOMPARE(QuickEntryMobileForm::suggestionPhone(person), QStringLiteral("+44 555"));
        QCOMPARE(QuickEntryMobileForm::displayText(person), QStringLiteral("Acme"));
    }

    void eachMissingValueMarksItsFieldAndSendsNothing() {
        QuickEntryListScreen* screen = open(quickentrytest::kEmptyBook);
        QVERIFY(screen);
        screen->openAddForm();
        QuickEntryMobileForm* form = nullptr;
        QTRY_VERIFY((form = openedForm()) != nullptr);
        auto& c = screen->controller();
        // The four values are emptied by hand, because a new form may open with some already
        // filled in from the newest listed entry.
        c.cashBankAccountId.set(0);
        c.paymentReceiptType.set(QString());
        c.selectedParty.set(std::nullopt);
        c.amountController.clear();
        // The flags are lowered first, so any mark seen afterwards was set by save().
        for (auto* flag :
             {&c.cashBankAccountError, &c.paymentReceiptTypeError, &c.partyError, &c.amountError})
            flag->set(false);
        form->save();
        settle(*env);
        QVERIFY(c.cashBankAccountError.get() && c.paymentReceiptTypeError.get() &&
                c.partyError.get() && c.amountError.get());
        // settle() has moved time on, so the shake may still be running or be over; a current time
        // above 0 shows that it did start.
        QVERIFY(form->shakeKey()->animation()->state() == QAbstractAnimation::Running ||
                form->shakeKey()->animation()->currentTime() > 0);
        QVERIFY(env->requestsTo(QStringLiteral("quick_entry_add")).isEmpty());
    }

    void anAddIsSentOnceAndCloses() {
        QuickEntryListScreen* screen = open(quickentrytest::kEmptyBook);
        QVERIFY(screen);
        // Holding the answer keeps the first save open while the second press comes. Answered at
        // once, it could be finished by then and the test would prove nothing.
        env->server.setAnswer(QStringLiteral("/api/quick_entry_add"),
                              FakeAnswer::json(hometest::answerOf({{"status", 1}})).heldBack());
        screen->openAddForm();
        QuickEntryMobileForm* form = nullptr;
        QTRY_VERIFY((form = openedForm()) != nullptr);
        auto& c = screen->controller();
        c.cashBankAccountId.set(5);
        c.paymentReceiptType.set(QStringLiteral("Payment"));
        corvane::CustomerListData party;
        party.id = 31;
        party.username = QStringLiteral("Ravi");
        form->pickParty(party);
        c.amountController.setText(QStringLiteral("120"));
        // Two presses while the first save is on its way.
        form->save();
        form->save();
        QVERIFY(form->isSaving());
        QVERIFY(env->server.waitForHeld(QStringLiteral("/api/quick_entry_add"), 1));
        QVERIFY(env->server.releaseHeld());
        settle(*env);
        // The form goes away only once the save has succeeded, so it is polled for after the
        // release.
        QTRY_VERIFY(openedForm() == nullptr);
        QCOMPARE(env->requestsTo(QStringLiteral("quick_entry_add")).size(), 1);
        const auto body =
            hometest::bodyOf(env->requestsTo(QStringLiteral("quick_entry_add")).first());
        const auto& row = body.at("entries").as_array().at(0).as_object();
        // anyAsText gives the same text for a JSON string and a number, so this test checks the
        // values and leaves the exact form to the controller's tests.
        QCOMPARE(platform::json::anyAsText(row.at("amount")), QStringLiteral("120"));
        QCOMPARE(platform::json::anyAsText(row.at("party_user_id")), QStringLiteral("31"));
    }

    void thePartyFieldKeepsItsPickUntilAnotherPick() {
        QuickEntryListScreen* screen = open(quickentrytest::kEmptyBook);
        QVERIFY(screen);
        screen->openAddForm();
        QuickEntryMobileForm* form = nullptr;
        QTRY_VERIFY((form = openedForm()) != nullptr);
        auto& c = screen->controller();
        // The mark is raised by hand to show which action lowers it.
        c.partyError.set(true);
        corvane::CustomerListData party;
        party.id = 31;
        party.username = QStringLiteral("Ravi");
        // A company name of blanks counts as none, so the field shows the username.
        party.companyName = QStringLiteral("  ");
        form->pickParty(party);
        QCOMPARE(c.partyController.text(), QStringLiteral("Ravi"));
        QVERIFY(c.partyError.get()); // a pick leaves the mark
        // Stands for the user typing over the name. The text and the chosen party may now differ,
        // and a save would still use party 31.
        form->onPartyTextReported(QStringLiteral("Someone else"));
        QVERIFY(!c.partyError.get());                                   // typing clears it
        QCOMPARE(c.selectedParty.get()->id, std::optional<qint64>(31)); // the pick stays
    }

    void theCloseButtonResetsAndEditOpensWithTheParty() {
        QuickEntryListScreen* screen = open(pageOf(1, 1, 1));
        QVERIFY(screen);
        QTRY_COMPARE(screen->controller().entries.size(), 1);
        screen->openEditForm(screen->controller().entries.at(0));
        QuickEntryMobileForm* form = nullptr;
        QTRY_VERIFY((form = openedForm()) != nullptr);
        QVERIFY(form->isEdit());
        // The text comes from the detail in the listed row; no request for the party is needed.
        QCOMPARE(screen->controller().partyController.text(), QStringLiteral("Ravi"));
        // An unchanged edit closes without a request.
        form->save();
        settle(*env);
        QTRY_VERIFY(openedForm() == nullptr);
        QVERIFY(env->requestsTo(QStringLiteral("quick_entry_update")).isEmpty());

        // The second form opens on the same controller the edit has just used, so what close()
        // leaves behind is what the next form would start with.
        screen->openAddForm();
        QTRY_VERIFY((form = openedForm()) != nullptr);
        screen->controller().amountController.setText(QStringLiteral("55"));
        form->close();
        settle(*env);
        QTRY_VERIFY(openedForm() == nullptr);
        QCOMPARE(screen->controller().amountController.text(), QString());
    }

    void addBankAccountOpensTheAccountFormAndReloadsTheAccounts() {
        QuickEntryListScreen* screen = open(quickentrytest::kEmptyBook);
        QVERIFY(screen);
        auto parties =
            platform::state::Registry::instance().find<corvane::GenericCustomerController>();
        QTRY_COMPARE(parties->cashBankList.size(), 4);
        screen->openAddForm();
        QuickEntryMobileForm* form = nullptr;
        QTRY_VERIFY((form = openedForm()) != nullptr);
        // Counted after the form is open, so loads made while opening are not taken for the
        // reload.
        const int before = int(env->requestsTo(QStringLiteral("customer_list")).size());
        // With false the account form opens for a new account, without a customer to edit.
        form->openCashBankAccount(false);
        corvane::AccountCustomerForm* account = nullptr;
        QTRY_VERIFY((account = qobject_cast<corvane::AccountCustomerForm*>(
                         app->navigator.currentPage())) != nullptr);
        QVERIFY(account->args().isCashBankEntry);
        QCOMPARE(account->args().entryType, std::optional<QString>(QStringLiteral("CashBank")));
        QVERIFY(!account->args().customer);
        settle(*env);
        // The accounts are loaded again even when the account form gives no result, because an
        // account may have been added all the same.
        app->navigator.back(); // no result
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/customer_list"), before + 1));
        QCOMPARE(hometest::textOf(env->requestsTo(QStringLiteral("customer_list")).last(), "type"),
                 QStringLiteral("cash_bank"));
    }

    // Unlike the account shortcut, the party is loaded again only when the form hands back true;
    // leaving it without a result keeps the old pick and sends nothing.
    void thePartyPencilReChoosesTheSavedParty_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("left") << false;
    }
    void thePartyPencilReChoosesTheSavedParty() {
        QFETCH(bool, saved);
        QuickEntryListScreen* screen = open(quickentrytest::kEmptyBook);
        QVERIFY(screen);
        screen->openAddForm();
        QuickEntryMobileForm* form = nullptr;
        QTRY_VERIFY((form = openedForm()) != nullptr);
        corvane::CustomerListData party;
        party.id = 31;
        party.username = QStringLiteral("Ravi");
        form->pickParty(party);
        // From here on the server knows the party under a company name, so a changed text in the
        // field proves that the fresh record was used.
        env->answer(
            QStringLiteral("customer_list"),
            R"({"status":1,"data":[{"id":31,"username":"Ravi","company_name":"Ravi Motors"}]})");
        const int before = int(env->requestsTo(QStringLiteral("customer_list")).size());
        form->openParty(true);
        QTRY_VERIFY(qobject_cast<corvane::AccountCustomerForm*>(app->navigator.currentPage()));
        settle(*env);
        // Counted after the account form has settled, so requests made by opening it aren't
        // mistaken for the reload of the party.
        const int opened = int(env->requestsTo(QStringLiteral("customer_list")).size());
        app->navigator.back(saved ? QVariant(true) : QVariant());
        settle(*env);
        if (saved) {
            QVERIFY(
                env->server.waitForRequestsTo(QStringLiteral("/api/customer_list"), opened + 1));
            // The party is found again by its id 31, and its new company name now goes before the
            // username.
            QTRY_COMPARE(screen->controller().partyController.text(),
                         QStringLiteral("Ravi Motors"));
            QCOMPARE(screen->controller().selectedParty.get()->id, std::optional<qint64>(31));
        } else {
            QCOMPARE(int(env->requestsTo(QStringLiteral("customer_list")).size()), opened);
            QCOMPARE(screen->controller().partyController.text(), QStringLiteral("Ravi"));
        }
        Q_UNUSED(before);
    }

    void anAdminAccountHasNoPencil() {
        QuickEntryListScreen* screen = open(quickentrytest::kEmptyBook);
        QVERIFY(screen);
        auto parties =
            platform::state::Registry::instance().find<corvane::GenericCustomerController>();
        QTRY_COMPARE(parties->cashBankList.size(), 4);
        screen->openAddForm();
        QuickEntryMobileForm* form = nullptr;
        QTRY_VERIFY((form = openedForm()) != nullptr);
        screen->controller().cashBankAccountId.set(7); // made by admin
        // The buttons follow the chosen account, so the form needs a few turns to rebuild them.
        settle(*env);
        // findChild also finds hidden widgets, so the pencil must really be gone and not merely
        // invisible. Adding an account stays possible.
        QVERIFY(!form->findChild<QAbstractButton*>(QStringLiteral("accountEditButton")));
        QVERIFY(form->findChild<QAbstractButton*>(QStringLiteral("accountAddButton")));
        // Account 8 has no account_created_by value, so the same open form must bring the pencil
        // back.
        screen->controller().cashBankAccountId.set(8);
        settle(*env);
        QVERIFY(form->findChild<QAbstractButton*>(QStringLiteral("accountEditButton")));
    }
};

// As in the controller's tests, the .moc include has to follow because the Q_OBJECT class is
// declared in this .cpp file.
VELKORA_TEST(QuickEntryScreensTest)
#include "tst_quick_entry_screens.moc"
