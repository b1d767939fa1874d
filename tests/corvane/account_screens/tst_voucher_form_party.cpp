// The voucher form's party picker and header fields: the delayed search, the suggestion rows,
// choosing, keeping and dropping a party, the end buttons, the group and state line, the
// headers of sales, orders and notes, and the marks each field change writes.
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using voucherformtest::Host;
using voucherformtest::okWith;
using voucherformtest::searchesOf;
using voucherformtest::shows;

namespace {

using PartyField = ModernSuggestionField<CustomerListData>;

// An empty argument leaves its field unassigned instead of storing an empty string, so a data row
// with "" tests a party that lacks the value.
CustomerListData party(qint64 id, const QString& company, const QString& user,
                       const QString& phone = {}, const QString& code = {}) {
    CustomerListData p;
    p.id = id;
    if (!company.isEmpty())
        p.companyName = company;
    if (!user.isEmpty())
        p.username = user;
    if (!phone.isEmpty())
        p.phoneno = phone;
    if (!code.isEmpty())
        p.countryCode = code;
    return p;
}

// A class template cannot carry its own Q_OBJECT, so the widget is looked up by object name and
// then narrowed with dynamic_cast. The result is null when the name is absent or belongs to
// another type, which is why some callers check it first.
PartyField* partyField(GenericEntryFormScreen* form) {
    return dynamic_cast<PartyField*>(form->findChild<QWidget*>(QStringLiteral("partyField")));
}

// Lets the fake clock run `ms` in steps, with the event loop turning between them.
void runPartySearch(Host& host, int ms) {
    // Time moves in whole steps of 50 ms, so 1250 gives 25 steps, while a value such as 120 would
    // round up to 150. Turning the event loop after each step lets one pause that has run out
    // start the next before more time passes.
    for (int step = 0; step < ms; step += 50) {
        host.f.env.clock->advance(50);
        customertest::settle(5);
    }
    // Work set off by the last step still gets event loop turns before the caller looks at the
    // result.
    customertest::settle(30);
}

// Every request the form sent so far has reached the server.
bool allSent(Host& host) {
    // Tests call this before claiming that a search was not sent or was sent only once; without
    // it, a request still on its way would make such a check pass too early.
    return host.f.env.server->roundTrip();
}

// The keys go in one at a time, so the field sees a text change for each character, as with a real
// user, and not one change for the whole text.
void typeInto(PartyField* field, const QString& text) {
    field->editor()->setFocus();
    QTest::keyClicks(field->editor(), text);
}

// Titles come back in the order findChildren walks the object tree, not by screen position, so the
// lists expected by headerLayouts depend on the order in which the widgets are parented.
QStringList sectionTitles(QWidget* root) {
    QStringList titles;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        const QString text = label->text();
        // A section title is recognised by its text alone: "CN DETAILS" equals its upper-case form
        // and starts with a letter, "Cash / Debit" does not equal it, and a text such as "+44"
        // fails on its first character. isVisibleTo judges visibility relative to the root, so
        // labels hidden inside it are left out.
        if (label->isVisibleTo(root) && !text.isEmpty() && text == text.toUpper() &&
            text.at(0).isLetter())
            titles.append(text);
    }
    return titles;
}

// Fields are named by their accessible name, in object tree order. A field whose own widget or a
// parent below the root is hidden is skipped, which is how a switched-off field shows up as
// missing from the list.
QStringList fieldLabels(QWidget* root) {
    QStringList labels;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        // Text and date fields are found through their meta-objects, but suggestion fields need
        // dynamic_cast to their common base, which matches whatever item type the field is made
        // for.
        if (qobject_cast<BorderTextField*>(widget) || qobject_cast<CustomDateTimePicker*>(widget) ||
            dynamic_cast<SuggestionFieldCore*>(widget))
            labels.append(widget->accessibleName());
    }
    return labels;
}

} // namespace

// Tests that need a form build their own Host, so the clock, the server's answers and the recorded
// searches start afresh each time. They then make a voucher controller, open the form on it, act
// through the widgets or the form's handlers, and check both the controller's values and the
// searches the server received. The row and matching tests call static functions and need no Host.
class VoucherFormPartyTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Texts of the picker ------------------------------------------------------------------

    void suggestionRows_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("second");
        // With a company name, the user name is not shown and the phone moves to the second line,
        // with a plus put before its code.
        QTest::newRow("company") << "Acme"
                                 << "ravi"
                                 << "555"
                                 << "44"
                                 << "Acme"
                                 << "+44 555";
        // Without a company, user and phone share the title and the second line stays empty, so
        // the phone is not shown twice.
        QTest::newRow("user and phone") << ""
                                        << "ravi"
                                        << "555"
                                        << "44"
                                        << "ravi +44 555"
                                        << "";
        // A code that already has its plus keeps just one: "+44" and "44" both give "+44 555".
        QTest::newRow("code with plus") << ""
                                        << "ravi"
                                        << "555"
                                        << "+44"
                                        << "ravi +44 555"
                                        << "";
        // A country code without a phone is dropped, not shown on its own.
        QTest::newRow("no phone") << ""
                                  << "ravi"
                                  << ""
                                  << "44"
                                  << "ravi"
                                  << "";
        QTest::newRow("no code") << "Acme"
                                 << ""
                                 << "555"
                                 << ""
                                 << "Acme"
                                 << "555";
        // The spaces around the company name are trimmed from the title.
        QTest::newRow("company, no phone") << " Acme "
                                           << ""
                                           << ""
                                           << ""
                                           << "Acme"
                                           << "";
    }
    void suggestionRows() {
        QFETCH(QString, company);
        QFETCH(QString, user);
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, second);
        const CustomerListData p = party(1, company, user, phone, code);
        QCOMPARE(GenericEntryFormScreen::suggestionTitle(p), title);
        QCOMPARE(GenericEntryFormScreen::suggestionSubtitle(p), second);
    }

    void matchingParties_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("ids");
        // An empty text is no filter: the whole list comes back in its own order.
        QTest::newRow("empty keeps all") << "" << QList<qint64>{1, 2, 3};
        QTest::newRow("company any case") << "SHAR" << QList<qint64>{1};
        QTest::newRow("user any case") << "mehta" << QList<qint64>{2};
        // The text is also looked for in the phone number, here "9812" in 9812345678.
        QTest::newRow("phone digits") << "9812" << QList<qint64>{3};
        QTest::newRow("nothing") << "zzz" << QList<qint64>{};
    }
    void matchingParties() {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, ids);
        // The names and the phone are chosen so that each non-empty search text fits at most one
        // party, and a wrong match shows up as an extra id.
        const QList<CustomerListData> parties{party(1, "Sharma Motors", "anil"),
                                              party(2, "", "Mehta"),
                                              party(3, "", "lal", "9812345678")};
        QList<qint64> found;
        // A party without an id would appear as 0 and fail the comparison instead of being passed
        // over. The comparison covers order as well as content.
        for (const auto& p : GenericEntryFormScreen::matching(parties, text))
            found.append(p.id.value_or(0));
        QCOMPARE(found, ids);
    }

    void groupAndStateLine_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("state");
        // "line" expects at least one of the two texts to be shown; "bar" expects the separator,
        // which appears only when both stand side by side.
        QTest::addColumn<bool>("line");
        QTest::addColumn<bool>("bar");
        QTest::newRow("neither") << ""
                                 << "" << false << false;
        QTest::newRow("state only") << ""
                                    << "Gujarat" << true << false;
        QTest::newRow("group only") << "Sundry Debtors"
                                    << "" << true << false;
        QTest::newRow("both") << "Sundry Debtors"
                              << "Gujarat" << true << true;
        // A state made only of spaces counts as no state, so neither its text nor the bar appears.
        QTest::newRow("blank state") << ""
                                     << "  " << false << false;
    }
    void groupAndStateLine() {
        QFETCH(QString, group);
        QFETCH(QString, state);
        QFETCH(bool, line);
        QFETCH(bool, bar);
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        CustomerListData p = party(5, "Acme", "ravi");
        if (!group.isEmpty())
            p.groupName = group;
        // The party's state is a JSON value, not a plain string, so the test wraps the text. It
        // stays unset for the rows without a state.
        if (!state.isEmpty())
            p.state = platform::json::Json(state.toStdString());
        // The party is set on the controller, not chosen through the form, so the line has to
        // follow the controller's value by itself. The settle below gives it time to do so.
        sales->selectedParty.set(p);
        customertest::settle(20);
        auto* area = form->findChild<QWidget*>(QStringLiteral("partyGroupStateLine"));
        QVERIFY(area);
        QCOMPARE(shows(area, "partyGroupText") || shows(area, "partyStateText"), line);
        QCOMPARE(shows(area, "partyGroupStateBar"), bar);
        // Trimming skips the blank row, whose state text is not shown and so has no wording to
        // check.
        if (!state.trimmed().isEmpty())
            QCOMPARE(area->findChild<QLabel*>("partyStateText")->text(), "State: " + state);
        if (!group.isEmpty())
            QCOMPARE(area->findChild<QLabel*>("partyGroupText")->text(), "Group: " + group);
    }

    // ---- The delayed search -------------------------------------------------------------------

    // 500 ms in the field, 300 in the form, 500 in the party controller: nothing is asked
    // before, one searched list after.
    void typingSearchesAfterThePauses() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        host.f.env.answer(
            QStringLiteral("customer_list"),
            okWith(boost::json::array{
                boost::json::object{{"id", 1}, {"company_name", "Sharma Motors"}},
                boost::json::object{{"id", 2}, {"username", "mehta"}, {"phoneno", "9812"}}}));
        auto* form = host.open(sales);
        QVERIFY(form);
        auto* field = partyField(form);
        QVERIFY(field);
        typeInto(field, QStringLiteral("shar"));
        // The text is turned to upper case as soon as it is typed, before any pause has run, and
        // the search later uses that form.
        QCOMPARE(form->partyTextController().text(), QStringLiteral("SHAR"));
        // The three pauses add up to 500 + 300 + 500 = 1300 ms. After 1250 the last one is still
        // 50 ms short, so no search for the text may have been sent.
        runPartySearch(host, 1250);
        QVERIFY(allSent(host));
        QVERIFY(!searchesOf(host, "account_customer").contains(QStringLiteral("SHAR")));
        // This brings the total to 1350 ms, past the 1300 needed.
        runPartySearch(host, 100);
        QTRY_VERIFY(searchesOf(host, "account_customer").contains(QStringLiteral("SHAR")));
        QVERIFY(allSent(host));
        // Four keys were typed, yet one search is expected: each key restarts the wait, and only
        // the final text is asked for.
        QCOMPARE(searchesOf(host, "account_customer").count(QStringLiteral("SHAR")), 1);
        // The prepared answer also holds "mehta", which does not match SHAR, so a single row shows
        // that the form narrows the list itself as well.
        QTRY_COMPARE(field->displayTexts(), QStringList{"Sharma Motors"});
    }

    // Emptying the field drops the party at once and asks for the unsearched list without the
    // form's pause; typing again starts the pause afresh; the clear button does the same as
    // emptying.
    void emptyingAndClearing() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        auto* field = partyField(form);
        form->chooseParty(party(1, "Sharma Motors", "anil"));
        // A load still on its way would be joined by the next unsearched one.
        QTRY_VERIFY(host.f.parties->partyFetchesInFlight.isEmpty());
        // Opening the form may send searches of its own, so the checks below count from this
        // number and not from zero.
        const int before = searchesOf(host, "account_customer").size();
        // The handler is called directly, which leaves out the field's own 500 ms. The fake clock
        // is not advanced before the request is expected, so the search for an emptied text must
        // go out without waiting for it.
        form->onPartyTextReported(QString());
        QVERIFY(!sales->selectedParty.get());
        QVERIFY(sales->partyError.get());
        // The loopback round trip takes some turns of the event loop on a busy machine.
        QTRY_COMPARE(searchesOf(host, "account_customer").size(), before + 1);
        QVERIFY(allSent(host));
        // The same count is checked again after a full round trip, because the waiting check above
        // would already be satisfied before a second, unwanted request arrived.
        QCOMPARE(searchesOf(host, "account_customer").size(), before + 1);
        QCOMPARE(searchesOf(host, "account_customer").last(), QString());

        form->onPartyTextReported(QStringLiteral("ME"));
        runPartySearch(host, 200);
        form->onPartyTextReported(QStringLiteral("MEH"));
        // By now 450 ms have run since ME but only 250 since MEH, less than the form's 300, so the
        // number of requests has not changed.
        runPartySearch(host, 250);
        QVERIFY(allSent(host));
        QCOMPARE(searchesOf(host, "account_customer").size(), before + 1);

        form->chooseParty(party(2, "", "mehta"));
        QTRY_VERIFY(shows(field, "partyClearButton"));
        // The click comes while the pause for MEH is still open, so it also tests that a waiting
        // search does not outlive the text it was meant for.
        QTest::mouseClick(field->findChild<QToolButton*>("partyClearButton"), Qt::LeftButton);
        QVERIFY(!sales->selectedParty.get());
        QVERIFY(form->partyTextController().text().isEmpty());
        // With the 250 ms from before, this makes 850 ms since MEH, more than the 300 + 500 a
        // search needs. Had the pause for MEH survived the choice and the clearing, its request
        // would be visible now.
        runPartySearch(host, 600);
        QVERIFY(allSent(host));
        const QStringList searches = searchesOf(host, "account_customer");
        QVERIFY(!searches.contains(QStringLiteral("MEH")));
        QCOMPARE(searches.last(), QString());
    }

    // ---- Choosing and keeping a party ---------------------------------------------------------

    void keyboardPickAndReportedTexts() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        host.f.env.answer(QStringLiteral("customer_list"),
                          okWith(boost::json::array{
                              boost::json::object{{"id", 1}, {"company_name", "Sharma Motors"}},
                              boost::json::object{{"id", 2}, {"phoneno", "5550101"}}}));
        auto* form = host.open(sales);
        QVERIFY(form);
        auto* field = partyField(form);
        // A vehicle is set beforehand so that the test can see it dropped when another party is
        // picked; it belongs to the earlier choice and must not stay with the new one.
        sales->selectedVehicleId.set(31);
        // The keys below walk the listed parties: both must be in before they are pressed.
        QTRY_COMPARE(host.f.parties->accountCustomerList.size(), 2);
        // Focus alone opens the list, with no text typed, so both parties are offered.
        field->editor()->setFocus();
        QTRY_VERIFY(field->isOverlayShown());
        QTRY_COMPARE(field->suggestions().size(), 2);
        // The first Down marks the first row and the second Down the second, so Return picks the
        // party with id 2.
        QTest::keyClick(field->editor(), Qt::Key_Down);
        QTest::keyClick(field->editor(), Qt::Key_Down);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        // value_or supplies an empty party while none is chosen yet, so the retries compare a
        // missing id instead of reading an empty optional.
        QTRY_COMPARE(sales->selectedParty.get().value_or(CustomerListData()).id,
                     std::optional<qint64>(2));
        QVERIFY(sales->partyValid.get());
        QVERIFY(!sales->partyError.get());
        QVERIFY(!sales->selectedVehicleId.get());
        // A phone-only party's text is its phone, so a report of that text keeps it.
        QCOMPARE(form->partyTextController().text(), QStringLiteral("5550101"));
        form->onPartyTextReported(form->partyTextController().text());
        QCOMPARE(sales->selectedParty.get()->id, std::optional<qint64>(2));
        // Another text drops it.
        form->onPartyTextReported(QStringLiteral("55501"));
        QVERIFY(!sales->selectedParty.get());
        QVERIFY(sales->partyError.get());
    }

    // The buttons at the field's end: clear with text, edit with a party, add always.
    void endButtons() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        auto* field = partyField(form);
        QVERIFY(!shows(field, "partyClearButton"));
        QVERIFY(!shows(field, "partyEditButton"));
        QVERIFY(shows(field, "partyAddButton"));
        // Text without a chosen party brings up the clear button only; the edit button needs a
        // party to edit.
        form->partyTextController().setText(QStringLiteral("AC"));
        QVERIFY(shows(field, "partyClearButton"));
        QVERIFY(!shows(field, "partyEditButton"));
        form->chooseParty(party(1, "Acme", "ravi"));
        QVERIFY(shows(field, "partyEditButton"));
    }

    // Edit: a save reloads the parties and chooses the same id again with its new name; gone
    // from the list, the choice stays. Add: a save reloads and chooses nothing. No save: no
    // request.
    void accountFormButtons_data() {
        // "edit" selects the button to press, "result" is what the account form returns on
        // closing, "listed" says whether the reload still contains party 7, and "text" is what the
        // picker must show at the end.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("text");
        QTest::newRow("edit saved") << true << QVariant(true) << true << "Acme Renamed";
        QTest::newRow("edit saved, gone") << true << QVariant(true) << false << "Acme";
        // An empty QVariant stands for leaving the account form without saving.
        QTest::newRow("edit closed") << true << QVariant() << true << "Acme";
        // The reload does hold the new name here, but adding does not choose again, so the picker
        // keeps the old "Acme".
        QTest::newRow("add saved") << false << QVariant(true) << true << "Acme";
    }
    void accountFormButtons() {
        QFETCH(bool, edit);
        QFETCH(QVariant, result);
        QFETCH(bool, listed);
        QFETCH(QString, text);
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        // The party is chosen under its old name before the answer with the new name is set up.
        // "Acme Renamed" can therefore only reach the picker through the reload.
        form->chooseParty(party(7, "Acme", "ravi"));
        boost::json::array rows;
        if (listed)
            rows.push_back(boost::json::object{{"id", 7}, {"company_name", "Acme Renamed"}});
        // A second party is always in the reloaded list, so choosing whatever comes back first
        // would show when party 7 is gone.
        rows.push_back(boost::json::object{{"id", 8}, {"company_name", "New Co"}});
        host.f.env.answer(QStringLiteral("customer_list"), okWith(rows));
        auto* button =
            partyField(form)->findChild<QToolButton*>(edit ? "partyEditButton" : "partyAddButton");
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<AccountCustomerForm*>(host.navigator.currentPage()));
        auto* account = qobject_cast<AccountCustomerForm*>(host.navigator.currentPage());
        // Editing hands the chosen party to the account form; adding opens it without one.
        QCOMPARE(account->args().customer.has_value(), edit);
        QVERIFY(allSent(host)); // the account form's own loads
        const int before = searchesOf(host, "account_customer").size();
        QVERIFY(host.navigator.back(result));
        // An empty QVariant does not equal QVariant(true), so leaving without a result counts as
        // not saved.
        const bool saved = result == QVariant(true);
        if (saved) {
            // Only growth is required, because the exact number of reload requests is not part of
            // what this test fixes.
            QTRY_VERIFY(searchesOf(host, "account_customer").size() > before);
        } else {
            QVERIFY(allSent(host));
            QCOMPARE(searchesOf(host, "account_customer").size(), before);
        }
        // The reload's answer comes back over the loopback before the choice is made again.
        QTRY_VERIFY(host.f.parties->partyFetchesInFlight.isEmpty());
        QTRY_COMPARE(form->partyTextController().text(), text);
        // The id is 7 in all four rows: even when the party is missing from the reload or a new
        // one was added, the choice is kept.
        QCOMPARE(sales->selectedParty.get()->id, std::optional<qint64>(7));
    }

    // ---- Headers --------------------------------------------------------------------------------

    void headerLayouts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("gst");
        QTest::addColumn<bool>("showNumber");
        QTest::addColumn<QString>("numberLabel");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("fields");
        // The voucher number is switched off, so its label is absent from the fields. "Invoice
        // Type" is there because GST is on.
        QTest::newRow("sale") << "Sales" << 1 << false << "Voucher Number"
                              << QStringList{"VOUCHER DETAILS", "PARTY", "SOURCE"}
                              << QStringList{"Invoice Date", "Invoice Number",
                                             "Company / Customer Name", "Cash / Debit",
                                             "Invoice Type"};
        // Turning GST off removes "Invoice Type". The number switch is on, yet no "Voucher Number"
        // is expected, since this header shows "Invoice Number" instead.
        QTest::newRow("order without GST")
            << "Estimate/Sales Order" << 0 << true << "Voucher Number"
            << QStringList{"VOUCHER DETAILS", "PARTY", "SOURCE"}
            << QStringList{"Invoice Date", "Invoice Number", "Company / Customer Name",
                           "Cash / Debit"};
        // A note adds the original bill's date and number, the expense account and "Effect On",
        // and its titles and date label carry the CN prefix.
        QTest::newRow("credit note, number hidden")
            << "Credit Note" << 1 << false << "Voucher Number"
            << QStringList{"CN DETAILS", "PARTY", "SOURCE & TYPE"}
            << QStringList{"CN Date",
                           "Original Bill Date",
                           "Original Bill Number",
                           "Company / Customer Name",
                           "Expense Account",
                           "Cash / Debit",
                           "Invoice Type",
                           "Effect On"};
        // With the switch on, the number field follows the date and takes its name from the
        // controller's label, here "Note No".
        QTest::newRow("debit note, custom label")
            << "Debit Note" << 0 << true << "Note No"
            << QStringList{"DN DETAILS", "PARTY", "SOURCE & TYPE"}
            << QStringList{"DN Date",
                           "Note No",
                           "Original Bill Date",
                           "Original Bill Number",
                           "Company / Customer Name",
                           "Expense Account",
                           "Cash / Debit",
                           "Effect On"};
        // This kind gets the plain section without titles. The field list follows the object tree,
        // which is why "Cash / Debit" comes first here.
        QTest::newRow("default section, switches off")
            << "Contra" << 0 << true << "Voucher Number" << QStringList{}
            << QStringList{"Cash / Debit", "Company / Customer Name",
                           "Voucher Date", "Voucher Number",
                           "Invoice Date", "Invoice Number"};
    }
    void headerLayouts() {
        QFETCH(QString, kind);
        QFETCH(int, gst);
        QFETCH(bool, showNumber);
        QFETCH(QString, numberLabel);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, fields);
        Host host(gst, gst);
        const auto controller = kind == "Contra" ? host.f.make<SalesEntryController>(kind)
                                                 : vouchertest::makeKind(host.f, kind);
        auto* form = host.open(controller);
        QVERIFY(form);
        // The switch and the label are changed after the form is open, so the header must take up
        // later changes and not only read them while it is built.
        controller->showVoucherNumber.set(showNumber);
        controller->voucherNumberLabel.set(numberLabel);
        customertest::settle(30);
        // The first section listed for a kind is its header, whatever the section is called for
        // that kind.
        QWidget* header = form->section(GenericEntryFormScreen::sectionsFor(kind).first());
        QVERIFY(header);
        QCOMPARE(sectionTitles(header), titles);
        QCOMPARE(fieldLabels(header), fields);
    }

    // The note's expense account: a click into it asks for the expense list; a different or
    // emptied text drops the choice and asks for that search at once; no clear button.
    void noteExpenseAccount() {
        Host host;
        const auto note = vouchertest::makeKind(host.f, "Credit Note");
        auto* form = host.open(note);
        QVERIFY(form);
        auto* field = dynamic_cast<PartyField*>(
            form->findChild<QWidget*>(QStringLiteral("expenseAccountField")));
        QVERIFY(field);
        // The clear button must not exist at all, which is stricter than the hidden state checked
        // for the edit button below.
        QVERIFY(field->findChild<QToolButton*>("partyClearButton") == nullptr);
        QVERIFY(!shows(field, "expenseAccountEditButton"));
        QVERIFY(shows(field, "expenseAccountAddButton"));
        const int asked = searchesOf(host, "expenses_account").size();
        QTest::mouseClick(field->editor(), Qt::LeftButton);
        QTRY_VERIFY(searchesOf(host, "expenses_account").size() > asked);
        // A load still on its way would be joined by the next unsearched one.
        QTRY_VERIFY(host.f.parties->partyFetchesInFlight.isEmpty());

        form->chooseExpenseAccount(party(40, "Fuel Co", "fuel"));
        QVERIFY(note->expenseAccountValid.get());
        QVERIFY(shows(field, "expenseAccountEditButton"));
        QCOMPARE(form->expenseAccountTextController().text(), QStringLiteral("Fuel Co"));
        // Reporting the text the chosen account already shows keeps the choice. The shorter "FUEL"
        // after it is a different text and drops it.
        form->onExpenseTextReported(QStringLiteral("Fuel Co"));
        QVERIFY(note->selectedExpenseAccount.get());
        form->onExpenseTextReported(QStringLiteral("FUEL"));
        QVERIFY(!note->selectedExpenseAccount.get());
        // The account is chosen again so that the emptied text has a choice to drop; the count
        // below is then the starting point for the one search it must cause.
        form->chooseExpenseAccount(party(40, "Fuel Co", "fuel"));
        const int before = searchesOf(host, "expenses_account").size();
        form->onExpenseTextReported(QString());
        QVERIFY(!note->selectedExpenseAccount.get());
        QTRY_COMPARE(searchesOf(host, "expenses_account").size(), before + 1);
        QCOMPARE(searchesOf(host, "expenses_account").last(), QString());
    }

    // Each field's change writes its value and marks.
    void fieldMarks() {
        Host host;
        const auto note = vouchertest::makeKind(host.f, "Credit Note");
        auto* form = host.open(note);
        QVERIFY(form);
        auto* voucherDate = form->findChild<CustomDateTimePicker*>("voucherDateField");
        auto* billDate = form->findChild<CustomDateTimePicker*>("originalBillDateField");
        QVERIFY(voucherDate && billDate);
        QVERIFY(note->voucherDate.get());
        // The opened form shows the date it holds.
        QCOMPARE(voucherDate->text(), QStringLiteral("15-03-2025"));
        // A widget reports focus only while its window is active, so without this step the focus
        // checks below could wait in vain.
        host.f.env.app->window.activateWindow();
        voucherDate->editor()->setFocus();
        QTRY_VERIFY(voucherDate->editor()->hasFocus());
        // The voucher date is required: emptying it removes the value and marks an error.
        voucherDate->controller()->clear();
        QTRY_VERIFY(!note->voucherDate.get());
        QVERIFY(note->voucherDateError.get());
        // The original bill date is given a value first, because clearing an already empty field
        // would change nothing and prove nothing.
        note->originalBillDate.set(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        customertest::settle(20);
        billDate->editor()->setFocus();
        QTRY_VERIFY(billDate->editor()->hasFocus());
        billDate->controller()->clear();
        QTRY_VERIFY(!note->originalBillDate.get());
        // This date may stay empty, so clearing it leaves neither mark, neither error nor valid,
        // unlike the voucher date above.
        QVERIFY(!note->originalBillDateError.get());
        QVERIFY(!note->originalBillDateValid.get());

        auto* billNumber = form->findChild<BorderTextField*>("originalBillNumberField");
        billNumber->editor()->setFocus();
        // The typed lower-case text must reach the controller as "REF 1", and any number entered
        // marks the field valid.
        QTest::keyClicks(billNumber->editor(), QStringLiteral("ref 1"));
        QCOMPARE(note->originalBillNumberController->text(), QStringLiteral("REF 1"));
        QVERIFY(note->originalBillNumberValid.get());

        // The comparison also fixes the order of the choices, so adding or moving an entry fails
        // here.
        QCOMPARE(GenericEntryFormScreen::kEffectItems,
                 (QStringList{"Increase Sales", "Increase Purchase", "Decrease Sales",
                              "Decrease Purchase"}));
    }
};

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// at the end, where the class is fully known.
VELKORA_TEST(VoucherFormPartyTest)
#include "tst_voucher_form_party.moc"
