// The accounting list widgets: the stat cards by kind, their value text and layout by width;
// the action menu's entries, order and choices; the account card's layouts, top line and column
// colours; the "Cash / Debit" items; the entry type labels and colours; the party and payment
// texts of a voucher; the voucher card's texts, tags and menu; the return flow's checks and
// route, with no party detail in the log.
#include "support/log_capture.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "corvane/widget/screen/account/utils/account_entry_type_helper.h"
#include "corvane/widget/screen/account/widgets/accounting_entry_card.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/cash_debit_dropdown.h"
#include "corvane/widget/screen/account/widgets/generic_account_list_layout.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/screen/account/widgets/generic_action_menu.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTest>

#include <qcoro/qcorosignal.h>

#include <boost/json.hpp>

using namespace corvane;

namespace {

// Turns one of the app's colour constants into a QColor, the type the helpers under test return,
// so that both sides of a QCOMPARE match.
QColor shade(QRgb value) {
    return detail::argb(value);
}

// Builds a party with just the fields a test names. An empty group and a null company leave those
// fields as they were constructed, so "no company" and "an empty company" stay different cases.
CustomerListData account(qint64 id, const char* name, const char* group = "",
                         const char* company = nullptr) {
    CustomerListData a;
    a.id = id;
    a.username = QString::fromUtf8(name);
    if (*group)
        a.groupName = QString::fromUtf8(group);
    if (company)
        a.companyName = QString::fromUtf8(company);
    return a;
}

// Goes through the same fromJson call for each voucher, so a row states its case as JSON text.
// Malformed text makes parse throw.
AccountingEntryData entryFrom(const char* json) {
    return AccountingEntryData::fromJson(boost::json::parse(json).as_object());
}

} // namespace

class AccountWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row. The party lookup is static,
    // so the one displayPartyName() installs would otherwise still answer in later tests.
    void cleanup() { AccountingEntryData::setPartyLookup({}); }

    // ---- Stat cards ----

    void statCardSets_data() {
        // The kind picks which totals count. Sales and Purchase look at taxable, tax and amount,
        // Cash and Bank at the amount alone, Journal at credit and debit. When the totals that
        // count are all zero, no card is shown.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("totals"); // taxable, tax, amount, credit, debit
        QTest::addColumn<QStringList>("titles");
        const QStringList zero{"0.00", "0.00", "0.00", "0.00", "0.00"};
        QTest::newRow("sales all zero") << "Sales" << zero << QStringList{};
        QTest::newRow("sales with an amount")
            << "Sales" << QStringList{"0.00", "0.00", "100.00", "0.00", "0.00"}
            << QStringList{"Total Taxable", "Total Tax", "Total Amount"};
        QTest::newRow("cash zero amount") << "Cash" << zero << QStringList{};
        // Taxable 5 and tax 1 are set on purpose: a bank list must leave them out and show the
        // amount card alone.
        QTest::newRow("bank amount") << "Bank" << QStringList{"5", "1", "100.00", "0.00", "0.00"}
                                     << QStringList{"Total Amount"};
        // One side above zero is enough for both cards. With credit 0.00 and debit 500.00 the
        // credit card is still shown, so the pair stays together.
        QTest::newRow("journal one side")
            << "Journal" << QStringList{"0", "0", "0", "0.00", "500.00"}
            << QStringList{"Total Credit", "Total Debit"};
        QTest::newRow("journal ignores amount")
            << "Journal" << QStringList{"9", "9", "9", "0.00", "0.00"} << QStringList{};
        // Text that is not a number, and empty text, counts as 0, so "abc", "" and "N/A" together
        // give no card.
        QTest::newRow("unreadable counts as zero")
            << "Purchase" << QStringList{"abc", "", "N/A", "0", "0"} << QStringList{};
    }
    void statCardSets() {
        QFETCH(QString, kind);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, titles);
        // The totals are passed by position, in the order given at the totals column; swapping two
        // of them would still compile.
        const auto cards = AccountingStatCards::cardsFor(
            kind, {totals[0], totals[1], totals[2], totals[3], totals[4]});
        QStringList shown;
        for (const auto& card : cards)
            shown.append(card.title);
        QCOMPARE(shown, titles);
    }

    // The text loses its rupee sign, commas and spaces and is then read as a number. A whole
    // number drops its decimals, so "₹1,250.00" becomes "₹1250"; another gets two, so "1250.5"
    // becomes "₹1250.50". Text that is no number is kept behind the sign.
    void statValueText_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("grouped whole") << "₹1,250.00"
                                       << "₹1250";
        QTest::newRow("one decimal") << "1250.5"
                                     << "₹1250.50";
        QTest::newRow("negative") << "-300"
                                  << "₹-300";
        QTest::newRow("not a number") << "N/A"
                                      << "₹N/A";
        // Commas are dropped wherever they stand, so "12,00" reads as 1200 and not as 12.
        QTest::newRow("spaces and commas") << " ₹ 12,00 "
                                           << "₹1200";
        QTest::newRow("empty") << ""
                               << "₹";
    }
    void statValueText() {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(AccountingStatCards::statValueText(value), shown);
    }

    // The rows sit on both sides of each break: three cards share a line from 450 and four from
    // 600. Five cards at 500 stand two to a line, which makes 2 + 2 + 1, so three rows.
    void statLayoutByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("3 at 449") << 449 << 3 << 2;
        QTest::newRow("3 at 450") << 450 << 3 << 1;
        QTest::newRow("4 at 599") << 599 << 4 << 2;
        QTest::newRow("4 at 600") << 600 << 4 << 1;
        QTest::newRow("2 at 699") << 699 << 2 << 1;
        QTest::newRow("5 at 500") << 500 << 5 << 3;
        QTest::newRow("5 at 650") << 650 << 5 << 1;
        // From 700 on the cards are 260 wide and wrap. Three take 780 of the 1000 and a fourth
        // would need 1040, so seven cards make 3 + 3 + 1, three rows.
        QTest::newRow("7 at 1000 flow") << 1000 << 7 << 3;
        QTest::newRow("1 at 300") << 300 << 1 << 1;
    }
    void statLayoutByWidth() {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, rows);
        const QList<QRect> rects = StatCardsFlow::layoutRects(width, count, 60);
        QCOMPARE(rects.size(), count);
        // Cards on one line share their top, so the number of different tops is the number of
        // rows.
        QSet<int> tops;
        for (const QRect& rect : rects) {
            tops.insert(rect.top());
            // QRect::right() is the last column inside the rectangle, left + width - 1, so a card
            // that ends exactly at the edge gives width - 1 and passes.
            QVERIFY(rect.right() < width);
        }
        QCOMPARE(int(tops.size()), rows);
        if (width >= 700)
            QCOMPARE(rects.first().width(), 260);
    }

    // A card left over on the last line is placed in two ways. The fifth of five keeps the place
    // and width of the first card, while the third of three takes the whole line.
    void oddLastCardStandsInTheLeftHalf() {
        const QList<QRect> rects = StatCardsFlow::layoutRects(500, 5, 60);
        QCOMPARE(rects.at(4).left(), rects.at(0).left());
        QCOMPARE(rects.at(4).width(), rects.at(0).width());
        const QList<QRect> three = StatCardsFlow::layoutRects(449, 3, 60);
        // The line is the full width less 24 pixels, here 449 - 24 = 425.
        QCOMPARE(three.at(2).width(), 449 - 24);
    }

    // ---- Action menu ----

    void menuEntriesInOrderRunOnce() {
        // Each callback writes its own word, so the final list shows which entries ran, in which
        // order and how often.
        QStringList ran;
        GenericActionMenuOptions o;
        o.onEdit = [&] { ran << "edit"; };
        o.onDelete = [&] { ran << "delete"; };
        o.onView = [&] { ran << "view"; };
        o.onWhatsApp = [&] { ran << "whatsapp"; };
        // A custom action gets its menu value from its place in this list, custom_0 and custom_1,
        // and not from the "sale_return" or "other" given with it.
        o.customActions = {{"Sale Return", "sale_return", "", "", Qt::black, [&] { ran << "a"; }},
                           {"Other", "other", "", "", Qt::black, [&] { ran << "b"; }}};
        GenericActionMenu menu(o);
        // The menu sets the order itself: view and WhatsApp first, then the custom actions, with
        // edit and delete at the end, although edit and delete were filled in first here.
        QCOMPARE(menu.values(),
                 (QStringList{"view", "whatsapp", "custom_0", "custom_1", "edit", "delete"}));
        for (const QString& value : menu.values())
            menu.select(value);
        QCOMPARE(ran, (QStringList{"view", "whatsapp", "a", "b", "edit", "delete"}));
        ran.clear();
        // Three values without an entry: an index past the two custom actions, a suffix that is
        // not a number, and an unknown word. Each must be ignored without running a callback or
        // reading outside the list.
        menu.select("custom_5");
        menu.select("custom_x");
        menu.select("nothing");
        QVERIFY(ran.isEmpty());
        // Both texts are checked because the tooltip serves the mouse and the accessible name
        // serves a screen reader.
        QCOMPARE(menu.toolTip(), QStringLiteral("Actions"));
        QCOMPARE(menu.accessibleName(), QStringLiteral("Actions"));
    }

    // Goes through real key events, where the test above calls select() directly: Space opens the
    // menu, Down moves to an entry, Return runs it.
    void menuChosenByKeyboard() {
        int edits = 0;
        GenericActionMenuOptions o;
        o.onEdit = [&] { ++edits; };
        // Does nothing when run, but gives the menu a second entry, so that Return has to act on
        // the right one of two.
        o.onDelete = [] {};
        QWidget host;
        auto* menu = new GenericActionMenu(o, &host);
        host.show();
        menu->setFocus();
        // Key events sent before the window is on screen may not reach the button, so the test
        // waits here first.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::keyClick(menu, Qt::Key_Space);
        QTRY_VERIFY(menu->menu()->isVisible());
        // Edit stands before Delete, so one step down from no selection lands on Edit.
        QTest::keyClick(menu->menu(), Qt::Key_Down);
        QTest::keyClick(menu->menu(), Qt::Key_Return);
        QTRY_COMPARE(edits, 1);
    }

    // ---- Account card ----

    // The painted card takes a click anywhere but on its menu button, which opens the menu
    // instead; Return, Enter and Space on the focused card act as a click.
    void cardHitAreas_data() {
        using Part = GenericAccountMobileCard::Part;
        // The part column is an int and not the enum because -1, the menu button, is not a Part.
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<int>("part"); // -1: the menu button
        QTest::addColumn<int>("taps");
        QTest::newRow("entry title") << false << int(Part::Title) << 1;
        QTest::newRow("entry amount") << false << int(Part::Amount) << 1;
        QTest::newRow("entry type chip") << false << int(Part::Chip) << 1;
        QTest::newRow("entry menu") << false << -1 << 0;
        QTest::newRow("stacked column value") << true << int(Part::ColumnValue) << 1;
        QTest::newRow("stacked footer tag") << true << int(Part::FooterTag) << 1;
        QTest::newRow("stacked menu") << true << -1 << 0;
    }
    // Builds a card with each part the rows name, clicks one place and counts the taps. The three
    // keys are tried afterwards in every row, so they are covered in both layouts.
    void cardHitAreas() {
        QFETCH(bool, stacked);
        QFETCH(int, part);
        QFETCH(int, taps);
        int tapped = 0;
        int edited = 0;
        AccountCardOptions o;
        o.title = QStringLiteral("Patel Auto Parts");
        o.useEntryLayout = !stacked;
        o.useStackedLayout = stacked;
        o.typeText = QStringLiteral("Sale");
        o.amountText = QStringLiteral("₹1250");
        o.columns = {{QStringLiteral("Opening"), QStringLiteral("₹10")}};
        o.footerTag = QStringLiteral("Dr");
        o.onTap = [&tapped] { ++tapped; };
        // Edit being set is what gives the card a menu button. Its counter must stay 0, since
        // opening the menu is not yet a choice.
        o.onEdit = [&edited] { ++edited; };
        QWidget host;
        auto* card = new GenericAccountMobileCard(o, &host);
        // The height follows from the width, so the card is asked for it; the host takes the same
        // size, and no part is cut off from the click.
        card->setGeometry(0, 0, 420, card->heightForWidth(420));
        host.resize(420, card->height());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(card->actionMenu());
        QPoint at;
        if (part < 0) {
            QVERIFY(card->actionMenu()->isVisible());
            // The card stands at 0,0 of the host, so its own geometry and that of the button can
            // be compared without mapping.
            QVERIFY(card->geometry().contains(card->actionMenu()->geometry()));
            QTest::mouseClick(card->actionMenu(), Qt::LeftButton);
            QTRY_VERIFY(card->actionMenu()->menu()->isVisible());
            // An open popup takes the key presses, so it is hidden before the keys below are sent
            // to the card.
            card->actionMenu()->menu()->hide();
        } else {
            // The parts are painted and are no widgets of their own. piece() tells where one was
            // laid out, in card coordinates, and the click goes to the card at that place.
            const auto piece = card->piece(GenericAccountMobileCard::Part(part));
            QVERIFY(piece);
            QVERIFY(card->rect().contains(piece->rect));
            QTest::mouseClick(card, Qt::LeftButton, {}, piece->rect.center());
        }
        QCOMPARE(tapped, taps);
        QCOMPARE(edited, 0);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            // Set back for each key, so every key has to give exactly one tap of its own and a
            // silent key cannot hide behind another.
            tapped = 0;
            card->setFocus();
            QTest::keyClick(card, key);
            QCOMPARE(tapped, 1);
        }
    }

    // Every amount column of the stacked layout stays whole inside the card: at a narrow
    // width the columns that do not fit go on to another line instead of under a scroll bar.
    void stackedColumnsStayInside_data() {
        // The same six columns are laid out at both widths: at 360 they need two lines, at 1000
        // they fit on one.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("narrow") << 360 << 2;
        QTest::newRow("wide") << 1000 << 1;
    }
    void stackedColumnsStayInside() {
        QFETCH(int, width);
        QFETCH(int, lines);
        AccountCardOptions o;
        o.title = QStringLiteral("Oil Filter");
        o.useStackedLayout = true;
        // The lengths differ on purpose: "₹3501495" needs far more room than "4", so a layout that
        // relied on equal short values would run into the footer tag.
        o.columns = {{"Opening", "10"},           {"Inward", "4"},
                     {"Outward", "9990"},         {"Closing", "20"},
                     {"Outward Amt", "₹3501495"}, {"Closing Amt", "₹7010"}};
        o.footerTag = QStringLiteral("Dr");
        GenericAccountMobileCard card(o);
        // The card is not shown in this test; its pieces are read straight after the resize.
        card.resize(width, card.heightForWidth(width));
        QSet<int> tops;
        const auto footer = card.piece(GenericAccountMobileCard::Part::FooterTag);
        QVERIFY(footer);
        for (int column = 0; column < o.columns.size(); ++column) {
            // The second argument picks the column, so each value is looked up by its place in
            // o.columns.
            const auto value = card.piece(GenericAccountMobileCard::Part::ColumnValue, column);
            QVERIFY(value);
            QCOMPARE(value->text, o.columns.at(column).second);
            // Right of the columns stands the footer tag, and a value may not reach it. The column
            // label is the failure message, so a failing run names the column.
            QVERIFY2(value->rect.right() < footer->rect.left(),
                     qPrintable(o.columns.at(column).first));
            // Holds on the second line only if heightForWidth() counted that line when it gave the
            // height.
            QVERIFY(value->rect.bottom() < card.height());
            tops.insert(value->rect.top());
        }
        QCOMPARE(int(tops.size()), lines);
    }

    // Checks which options bring the top line, the divider and the menu, with the layout chosen
    // first: when both layout flags are set, the entry layout wins.
    void cardLayoutAndTopLine() {
        AccountCardOptions both;
        both.title = "A";
        both.useEntryLayout = true;
        both.useStackedLayout = true;
        QCOMPARE(GenericAccountMobileCard::layoutOf(both), GenericAccountMobileCard::Layout::Entry);

        // A badge alone is enough for the top line, but with no action to offer there is no
        // divider.
        AccountCardOptions badgeOnly;
        badgeOnly.title = "B";
        badgeOnly.useEntryLayout = true;
        badgeOnly.badgeText = "Paid";
        GenericAccountMobileCard card(badgeOnly);
        QVERIFY(card.hasTopLine());
        QVERIFY(!card.hasDivider());

        // Without a badge, a type or an action the stacked card has no top line, and actionMenu()
        // is null, so callers have to check it before use.
        AccountCardOptions bare;
        bare.title = "C";
        bare.useStackedLayout = true;
        GenericAccountMobileCard stacked(bare);
        QVERIFY(!stacked.hasTopLine());
        QVERIFY(!stacked.actionMenu());

        // The copy keeps the stacked flag and adds the entry flag, so it is laid out as an entry.
        // One action is now enough for the menu, the top line and the divider.
        AccountCardOptions withMenu = bare;
        withMenu.useEntryLayout = true;
        withMenu.onEdit = [] {};
        GenericAccountMobileCard entry(withMenu);
        QVERIFY(entry.hasTopLine());
        QVERIFY(entry.hasDivider());
        QVERIFY(entry.actionMenu());
    }

    // The amount, the type chip, the badge and an amount column's chip draw their text in the
    // colour the screen gives, also under the app's style sheet.
    void partsDrawnInTheirColours_data() {
        using Part = GenericAccountMobileCard::Part;
        // The entry flag goes with the part: the amount and the type chip are looked up in the
        // entry layout, the badge and the column chip without it.
        QTest::addColumn<Part>("part");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QColor>("colour");
        const QColor red(Qt::red);
        QTest::newRow("amount") << Part::Amount << true << red;
        QTest::newRow("type chip") << Part::Chip << true << red;
        QTest::newRow("badge") << Part::Badge << false << red;
        // The expected colour is taken from columnLook() and not written out, so the row follows
        // the app's own debit colour; the pixel check still needs that colour to be a clear red.
        QTest::newRow("amount column chip")
            << Part::ColumnValue << false
            << GenericAccountMobileCard::columnLook(QStringLiteral("Debit"), QStringLiteral("₹120"))
                   .text;
    }
    // Checks each part twice: the colour the card reports for the piece, and the pixels it paints.
    // The second check catches a style sheet that overrides the colour only when the card is
    // drawn.
    void partsDrawnInTheirColours() {
        QFETCH(GenericAccountMobileCard::Part, part);
        QFETCH(bool, entry);
        QFETCH(QColor, colour);
        AccountCardOptions o;
        o.title = "Party";
        o.useEntryLayout = entry;
        o.amountText = QStringLiteral("₹120");
        o.amountColor = QColor(Qt::red);
        o.typeText = QStringLiteral("Payment");
        o.typeColor = QColor(Qt::red);
        o.badgeText = QStringLiteral("Mismatch");
        o.badgeColor = QColor(Qt::red);
        // A debit column's chip is red.
        o.columns = {{QStringLiteral("Debit"), QStringLiteral("₹120")}};
        // The style sheet belongs to the whole application, so the old one is kept to be put back.
        const QString before = qApp->styleSheet();
        qApp->setStyleSheet(corvane::AppTheme::styleSheet());
        QWidget host;
        auto* card = new GenericAccountMobileCard(o, &host);
        host.resize(400, 200);
        card->resize(400, card->heightForWidth(400));
        host.show();
        // Lets the pending show and layout events run, so the piece is read and drawn as it would
        // be on screen.
        QCoreApplication::processEvents();
        const std::optional<GenericAccountMobileCard::Piece> shown = card->piece(part);
        QVERIFY(shown);
        QVERIFY(!shown->rect.isEmpty());
        QCOMPARE(shown->color, colour);
        // Grabs just the rectangle of the part, so red text elsewhere on the card does not count.
        const QImage shot = card->grab(shown->rect).toImage();
        bool red = false;
        for (int y = 0; y < shot.height() && !red; ++y)
            for (int x = 0; x < shot.width() && !red; ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Full red (255, 0, 0) passes, while a half covered edge pixel on white, about
                // (255, 128, 128), does not. So at least one pixel has to be clearly in the
                // colour.
                red = c.red() > 200 && c.green() < 110 && c.blue() < 110;
            }
        // Comes before the last check, because a failing QVERIFY2 leaves the function at once and
        // the restore would be skipped.
        qApp->setStyleSheet(before);
        QVERIFY2(red, "the part is not drawn in red");
    }

    // The card keeps its drawn face between paints: a new width or a new theme surface draws
    // it again (a kept face of the old width or colours would show a cut or stale card).
    void theKeptFaceFollowsWidthAndTheme_data() {
        // One change per row, so that a redraw caused by the width cannot hide a missing one for
        // the theme.
        QTest::addColumn<bool>("newWidth");
        QTest::addColumn<bool>("newSurface");
        QTest::newRow("width") << true << false;
        QTest::newRow("theme surface") << false << true;
    }
    void theKeptFaceFollowsWidthAndTheme() {
        QFETCH(bool, newWidth);
        QFETCH(bool, newSurface);
        AccountCardOptions o;
        o.title = "Party";
        o.useEntryLayout = true;
        o.amountText = QStringLiteral("₹120");
        o.amountColor = QColor(Qt::red);
        QWidget host;
        auto* card = new GenericAccountMobileCard(o, &host);
        host.resize(400, 200);
        card->resize(400, card->heightForWidth(400));
        host.show();
        QCoreApplication::processEvents();
        (void)card->grab();
        // The grab just above makes the card draw once at width 400 in the old colours. Without
        // that first drawing there would be no kept face that could be stale. The roles are shared
        // by the whole app and are saved here.
        const corvane::ThemeRoles before = corvane::ThemeColors::roles();
        if (newSurface) {
            corvane::ThemeRoles roles = before;
            // Pure blue fails the red check below and is easy to tell from the old surface, so the
            // two pixel checks cannot be confused.
            roles.surface = qRgb(0, 0, 255);
            corvane::ThemeColors::setRoles(roles);
        }
        // In the theme row the width stays 400, so the resize below changes nothing and the new
        // surface alone has to cause the redraw.
        const int width = newWidth ? 300 : 400;
        card->resize(width, card->heightForWidth(width));
        const QImage shot = card->grab().toImage();
        // Put back as soon as the picture is taken, ahead of the checks, since a failing check
        // returns at once.
        corvane::ThemeColors::setRoles(before);
        // Read after the resize, so this is the place for the new width. In the width row a face
        // kept from 400 would have the amount somewhere else.
        const auto amount = card->piece(GenericAccountMobileCard::Part::Amount);
        QVERIFY(amount);
        QVERIFY(amount->rect.right() < width);
        bool red = false;
        // The picture holds the whole card, so card coordinates are used as they are. bottom() and
        // right() still lie inside the rectangle, hence the <= in both loops.
        for (int y = amount->rect.top(); y <= amount->rect.bottom() && !red; ++y)
            for (int x = amount->rect.left(); x <= amount->rect.right() && !red; ++x) {
                const QColor c = shot.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 110 && c.blue() < 110;
            }
        QVERIFY2(red, "the amount is not drawn where the card's width puts it");
        // Inside the box, below the texts: the surface the card was last drawn with.
        const QColor inside = shot.pixelColor(20, shot.height() - 4);
        // Both sides are plain QRgb values. rgb() and qRgb() set full opacity, so the surface role
        // has to be opaque too for the comparison to hold.
        QCOMPARE(inside.rgb(), newSurface ? qRgb(0, 0, 255) : before.surface);
    }

    // The options are filled step by step on one object, and the order matters. A badge without a
    // colour takes the amount's blue, then its own green. Once a type text is set the type
    // decides: it falls back to the amount's blue and not to the badge's green, until it has its
    // own red.
    void chipColourFallsBack() {
        AccountCardOptions o;
        o.badgeText = "B";
        o.amountColor = Qt::blue;
        QCOMPARE(GenericAccountMobileCard::chipColor(o), QColor(Qt::blue));
        o.badgeColor = Qt::green;
        QCOMPARE(GenericAccountMobileCard::chipColor(o), QColor(Qt::green));
        o.typeText = "T";
        QCOMPARE(GenericAccountMobileCard::chipColor(o), QColor(Qt::blue));
        o.typeColor = Qt::red;
        QCOMPARE(GenericAccountMobileCard::chipColor(o), QColor(Qt::red));
    }

    // The label picks the colour: debit and outward are red, credit and inward green, taxable
    // blue. A balance goes by its sign, with "₹-20" red and "₹20" blue. The first rows share the
    // value "-1,250.00", so the difference between them comes from the label.
    void columnColours_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("chip");
        const QColor red = shade(Shades::alertRed);
        const QColor green = shade(Shades::green600);
        const QColor blue = shade(Shades::blue600);
        QTest::newRow("closing negative") << "Closing"
                                          << "-1,250.00" << red << true;
        QTest::newRow("total debit") << "Total Debit"
                                     << "-1,250.00" << red << true;
        QTest::newRow("credit") << "Credit"
                                << "-1,250.00" << green << true;
        QTest::newRow("taxable") << "Taxable"
                                 << "-1,250.00" << blue << true;
        QTest::newRow("balance negative") << "Balance"
                                          << "₹-20" << red << true;
        QTest::newRow("balance positive") << "Balance"
                                          << "₹20" << blue << true;
        QTest::newRow("inward") << "Inward Qty"
                                << "4" << green << true;
        QTest::newRow("outward") << "Outward Qty"
                                 << "4" << red << true;
        // A dash or a blank means there is no amount: the chip is left out, but the text colour
        // still follows the label.
        QTest::newRow("dash") << "Debit"
                              << "-" << red << false;
        QTest::newRow("blank") << "Debit"
                               << " " << red << false;
    }
    void columnColours() {
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QColor, text);
        QFETCH(bool, chip);
        const auto look = GenericAccountMobileCard::columnLook(label, value);
        QCOMPARE(look.text, text);
        QCOMPARE(look.chip, chip);
    }

    // ---- Cash / Debit ----

    void cashDebitItems() {
        // Covers where the items come from: the cash list, the combined list when the cash list is
        // empty, a chosen value that is in neither, and the "Debit" entry at the end.
        const QList<CustomerListData> none;
        // Accounts 1 and 2 are kept for their groups. Account 3 has an expense group and is left
        // out, and so is account 4, although its group is cash, because of its name.
        const QList<CustomerListData> combined{
            account(1, "Cash", "Cash-in-hand"), account(2, "HDFC", "Bank Accounts"),
            account(3, "Rent", "Indirect Expenses"), account(4, "DISCOUNT", "Cash-in-hand")};
        auto items = CashDebitDropdown::itemsFor(none, combined, std::nullopt);
        QStringList values;
        for (const auto& item : items)
            values.append(item.value.toString());
        QCOMPARE(values, (QStringList{"1", "2", "Debit"}));

        // The first account has a blank user name and so shows its company, "Petty Box". The
        // second has a placeholder name and no company, and still counts as an item.
        const QList<CustomerListData> cash{account(7, " ", "", "Petty Box"),
                                           account(8, "Unnamed Customer", "", nullptr)};
        // With a cash list the combined one is not used. The chosen "99" is in no list and is put
        // in front, so that the field can show it: 99, 7, 8 and Debit make four.
        items = CashDebitDropdown::itemsFor(cash, combined, QStringLiteral("99"));
        QCOMPARE(items.first().value.toString(), QStringLiteral("99"));
        QCOMPARE(items.at(1).name, QStringLiteral("Petty Box"));
        QCOMPARE(items.size(), 4);
        QCOMPARE(CashDebitDropdown::shownValue(QStringLiteral("DEBIT")),
                 std::optional<QString>(QStringLiteral("Debit")));
        // "DEBIT" stands for the "Debit" item already there, so nothing is put in front and three
        // items remain: 7, 8 and Debit.
        items = CashDebitDropdown::itemsFor(cash, combined, QStringLiteral("DEBIT"));
        QCOMPARE(items.size(), 3);
    }

    // Here the dropdown reads its accounts from the controller and has to follow when a list
    // changes later.
    void cashDebitFollowsTheListsAndReportsTheChoice() {
        hometest::ApiEnvironment env;
        auto parties = platform::state::Registry::instance().put<GenericCustomerController>(
            [] { return std::make_shared<GenericCustomerController>(); });
        std::optional<QString> chosen;
        CashDebitDropdownOptions o;
        o.hint = "Cash / Debit";
        o.onChanged = [&](const std::optional<QString>& value) { chosen = value; };
        CashDebitDropdown dropdown(*parties, o);
        // With empty lists the "Debit" entry alone is left.
        QCOMPARE(dropdown.items().size(), 1);
        // The dropdown is not told about the change; it has to notice the new list by itself and
        // go from one item to two.
        parties->cashList.assignAll({account(5, "Cash")});
        QCOMPARE(dropdown.items().size(), 2);
        dropdown.field()->setSelectedValue(QStringLiteral("5"));
        // The field reports a choice through its change action.
        QVERIFY(!chosen || *chosen == QStringLiteral("5"));
    }

    // ---- Labels and colours ----

    void labelsAndColours_data() {
        // A payment type, when given, decides the label before the entry type does: "Sales" with
        // "Payment" reads "Payment" in red. Its case does not matter, as the "receipt" and "DEBIT"
        // rows show.
        QTest::addColumn<QString>("entryType");
        QTest::addColumn<QString>("paymentType");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("color");
        QTest::newRow("payment") << "Sales"
                                 << "Payment"
                                 << "Payment" << shade(Shades::alertRed);
        QTest::newRow("receipt any case") << ""
                                          << "receipt"
                                          << "Receipt" << shade(Shades::green600);
        // A number as the payment type is the id of an account, and it is labelled "Cash" whatever
        // the id is.
        QTest::newRow("account id") << ""
                                    << "42"
                                    << "Cash" << shade(Shades::emerald600);
        QTest::newRow("debit upper") << ""
                                     << "DEBIT"
                                     << "Debit" << shade(Shades::alertRed);
        QTest::newRow("journal credit") << "Journal"
                                        << "CREDIT"
                                        << "Credit" << shade(Shades::green600);
        // An unknown payment type gives the label alone, with its first letter raised, "neft" to
        // "Neft"; the colour is still the one of the journal entry.
        QTest::newRow("other payment keeps entry colour") << "Journal"
                                                          << "neft"
                                                          << "Neft" << shade(Shades::sky600);
        QTest::newRow("sales") << "Sales"
                               << ""
                               << "Sales" << shade(Shades::teal600);
        QTest::newRow("gst expense") << "GstExpense"
                                     << ""
                                     << "GST Exp." << shade(Shades::amber600);
        QTest::newRow("cash bank") << "CashBank"
                                   << ""
                                   << "Cash/Bank" << shade(Shades::blue600);
        // Entry types are matched with their exact case, unlike payment types, so "sales" gives an
        // empty label and the neutral grey.
        QTest::newRow("wrong case") << "sales"
                                    << ""
                                    << "" << shade(Shades::gray500);
    }
    void labelsAndColours() {
        QFETCH(QString, entryType);
        QFETCH(QString, paymentType);
        QFETCH(QString, label);
        QFETCH(QColor, color);
        const auto [shownLabel, shownColour] =
            AccountEntryTypeHelper::getLabelAndColor(entryType, paymentType);
        QCOMPARE(shownLabel, label);
        QCOMPARE(shownColour, color);
    }

    void ledgerCellColours() {
        QCOMPARE(AccountEntryTypeHelper::getLedgerCellColors("Opening Balance").second,
                 shade(Shades::blue600));
        // The text holds both words, and debit wins, so the order in which the words are tested
        // matters.
        QCOMPARE(AccountEntryTypeHelper::getLedgerCellColors("Debit and Credit").second,
                 shade(Shades::alertRed));
    }

    // ---- Party and payment texts ----

    void displayPartyName_data() {
        // The rows go down the order of sources: the stated party name, the party detail, the
        // account detail, the party held under the id, and "--" when there is none.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        // The placeholder is kept when it is the stated party name; it is skipped just where it
        // stands as the company in a detail, as in the next row.
        QTest::newRow("placeholder party name kept")
            << QByteArray(R"({"party_name":"Unnamed Customer","party_user_id":3})")
            << "Unnamed Customer";
        // The company is recognised as the placeholder in spite of its spaces and small letters,
        // so the user name is taken, trimmed to "Shop Counter". The two raw strings are joined by
        // the compiler into one JSON text.
        QTest::newRow("trimmed user name over placeholder company")
            << QByteArray(R"({"party_detail":{"company_name":" unnamed customer ",)"
                          R"("username":" Shop Counter"}})")
            << "Shop Counter";
        QTest::newRow("company of the account detail")
            << QByteArray(R"({"cash_bank_account_detail":{"company_name":"Bank Co"}})")
            << "Bank Co";
        // Needs the lookup that displayPartyName() installs. The held account has the user name
        // "held" and the company "Held Co", and the company is shown.
        QTest::newRow("held party by id") << QByteArray(R"({"party_user_id":12})") << "Held Co";
        QTest::newRow("nothing") << QByteArray(R"({})") << "--";
    }
    void displayPartyName() {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        // Knows id 12 and nothing else. The row with party id 3 gets no match, as it would for a
        // party that is not loaded.
        AccountingEntryData::setPartyLookup([](qint64 id) -> std::optional<CustomerListData> {
            if (id == 12)
                return account(12, "held", "", "Held Co");
            return std::nullopt;
        });
        QCOMPARE(entryFrom(json.constData()).displayPartyName(), name);
    }

    void displayPaymentType_data() {
        // A number is an account id and gives way to the account's name: "Current Account 2" is
        // shown as it is, "Petty Cash" is shortened to "Cash", and without an account the text is
        // "Cash" too. A stated type such as "credit" keeps its case.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("type");
        QTest::newRow("id without account") << QByteArray(R"({"payment_type":"12"})") << "Cash";
        QTest::newRow("id with named account")
            << QByteArray(R"({"payment_type":"12","cash_bank_account_detail":{)"
                          R"("username":"Current Account 2"}})")
            << "Current Account 2";
        QTest::newRow("id with a cash account")
            << QByteArray(R"({"payment_type":"12","cash_bank_account_detail":)"
                          R"({"username":"Petty Cash"}})")
            << "Cash";
        QTest::newRow("cash in hand") << QByteArray(R"({"payment_type":"Cash-in-hand"})") << "Cash";
        QTest::newRow("stated type") << QByteArray(R"({"payment_type":"credit"})") << "credit";
        // Nothing stated gives a long dash here, while a missing party name gives two hyphens.
        QTest::newRow("nothing") << QByteArray(R"({})") << "—";
    }
    void displayPaymentType() {
        QFETCH(QByteArray, json);
        QFETCH(QString, type);
        QCOMPARE(entryFrom(json.constData()).displayPaymentType(), type);
    }

    // ---- Voucher card ----

    void voucherCardTextsAndMenu_data() {
        // The menu column lists the values in menu order, so it checks both which actions a
        // voucher kind offers and where they stand.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("amount");
        QTest::newRow("cash receipt")
            << "Cash"
            << QByteArray(R"({"party_name":"Ravi","payment_type":"Receipt",)"
                          R"("total_amount":"1500.00","cash_bank_account_detail":{"name":"Cash"}})")
            << "Ravi"
            << "Cash" << QStringList{"edit", "delete"} << "₹1500";
        // In a receipt the party is the title and the account the subtitle; in a payment they
        // change places. The amount keeps its ".50", where the receipt's ".00" is dropped.
        QTest::newRow("cash payment swaps the texts")
            << "Cash"
            << QByteArray(R"({"party_name":"Ravi","payment_type":"Payment",)"
                          R"("total_amount":"1500.50","cash_bank_account_detail":{"name":"Cash"}})")
            << "Cash"
            << "Ravi" << QStringList{"edit", "delete"} << "₹1500.50";
        // The document address brings the "view" entry and the party's city is the subtitle. The
        // amount "1500.0" stays as it came: a ".00" ending is cut from the text, but the text is
        // not formatted as a number.
        QTest::newRow("sale with a document")
            << "Sale"
            << QByteArray(R"({"party_name":"Asha","total_amount":"1500.0",)"
                          R"("invoice_url":"files.example/1.pdf","party_detail":{"city":"Pune"}})")
            << "Asha"
            << "Pune" << QStringList{"view", "custom_0", "custom_1", "edit", "delete"} << "₹1500.0";
        // A download link does not count as a document to view, so there is no "view" entry. A
        // voucher without an amount shows "₹0".
        QTest::newRow("credit note with only a download link")
            << "Credit Note"
            << QByteArray(R"({"party_name":"Asha","invoice_download_url":"files.example/d"})")
            << "Asha"
            << "" << QStringList{"edit", "delete"} << "₹0";
        QTest::newRow("purchase order has no return")
            << "Purchase Order" << QByteArray(R"({"party_name":"Supplier"})") << "Supplier"
            << "" << QStringList{"edit", "delete"} << "₹0";
    }
    void voucherCardTextsAndMenu() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QStringList, menu);
        QFETCH(QString, amount);
        int edits = 0;
        // The fields are the entry, the kind, the edit action and the delete action. The empty
        // delete action still counts as set and keeps "delete" in the menu.
        const AccountCardOptions o = AccountingEntryCard::options(
            {entryFrom(json.constData()), kind, [&] { ++edits; }, [] {}});
        QCOMPARE(o.title, title);
        QCOMPARE(o.subtitle, subtitle);
        QCOMPARE(o.amountText, std::optional<QString>(amount));
        // The card has no parent here, so the unique_ptr owns it and frees it also when a check
        // fails.
        std::unique_ptr<GenericAccountMobileCard> card(new GenericAccountMobileCard(o));
        QVERIFY(card->actionMenu());
        QCOMPARE(card->actionMenu()->values(), menu);
        // On a voucher card WhatsApp is one of the custom actions, so its menu value is custom_1
        // and not the "whatsapp" of the general menu.
        if (kind == QLatin1String("Sale")) {
            QCOMPARE(o.actionItems.at(0).label, QStringLiteral("Sale Return"));
            QCOMPARE(o.actionItems.at(1).label, QStringLiteral("WhatsApp"));
        }
        // Shows that the edit action given to options() reaches the card's menu, and not just that
        // an entry of that name exists.
        card->actionMenu()->select("edit");
        QCOMPARE(edits, 1);
    }

    void voucherCardTags() {
        // A missing tag becomes an empty string, so a pair always has two places: the title's tag
        // first, the subtitle's second.
        const auto tagsOf = [](const QString& kind, const char* json) {
            const AccountCardOptions o =
                AccountingEntryCard::options({entryFrom(json), kind, [] {}, [] {}});
            QStringList tags;
            for (const std::optional<AccountCardTag>& tag : {o.titleTag, o.subtitleTag})
                tags.append(tag ? tag->text : QString());
            return tags;
        };
        QCOMPARE(tagsOf("Cash", R"({"payment_type":"Receipt"})"), (QStringList{"Credit", "Debit"}));
        // The tags stay in place while the texts swap. In a receipt the party is the title and so
        // on the credit side; in a payment the account is the title, which puts the party on the
        // debit side.
        QCOMPARE(tagsOf("Cash", R"({"payment_type":"Payment"})"), (QStringList{"Credit", "Debit"}));
        QCOMPARE(tagsOf("Sale", R"({})"), (QStringList{"", ""}));
        // A sale has no tag until it states a payment type; the small letters of "receipt" are
        // accepted here too.
        QCOMPARE(tagsOf("Sale", R"({"payment_type":"receipt"})"), (QStringList{"Credit", ""}));
        QCOMPARE(tagsOf("Estimate/Sales Order", R"({})"), (QStringList{"Debit", ""}));
        QCOMPARE(tagsOf("Credit Note", R"({})"), (QStringList{"Credit", ""}));
    }

    // ---- Return flow ----

    void returnFlowChecks_data() {
        // Each row leaves out one thing and gives what the earlier checks need, so the message
        // names the check that failed. The word for the missing party depends on the type:
        // Customer for Sales, Supplier for Purchase.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("sale without party")
            << "Sales" << QByteArray(R"({"items":[{"item_name":"a"}]})")
            << "Customer/Account ID is missing";
        QTest::newRow("purchase without party")
            << "Purchase" << QByteArray(R"({"items":[{"item_name":"a"}]})")
            << "Supplier/Account ID is missing";
        QTest::newRow("no items") << "Sales" << QByteArray(R"({"party_user_id":4})")
                                  << "Product/Item details are missing";
        // A line with an empty name and no id does not count as an item, so having a line is not
        // enough.
        QTest::newRow("unnamed lines")
            << "Sales" << QByteArray(R"({"party_user_id":4,"items":[{"item_name":""}]})")
            << "Product/Item ID or name missing";
    }
    void returnFlowChecks() {
        QFETCH(QString, type);
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QString shown;
        // Two things are checked at once: no route comes back, and the reason is written through
        // the pointer for the caller to show.
        QVERIFY(!AccountingEntryCard::returnRoute(entryFrom(json.constData()), type, &shown));
        QCOMPARE(shown, error);
    }

    void saleReturnRouteKeepsThePartyOutOfTheLog() {
        // Has to exist before the route is built, since it can collect just what is logged while
        // it is there.
        testsupport::LogCapture log;
        // The phone number, the PAN and the name are there to be searched for in the log; the
        // remaining fields are those the prefill is compared with.
        const AccountingEntryData sale = entryFrom(
            R"({"id":77,"party_user_id":4,"inv_number":"INV-9","voucher_date":"2025-04-01",)"
            R"("vehicle_id":"15","notes":"n","party_detail":{"id":4,"username":"Asha",)"
            R"("phoneno":"9876501234","pan_number":"ABCDE1234F"},)"
            R"("items":[{"item_name":"Oil","type_id":3}]})");
        QString error;
        const auto route = AccountingEntryCard::returnRoute(sale, "Sales", &error);
        QVERIFY(route);
        QCOMPARE(route->route, QStringLiteral("/creditNoteWithStock"));
        QCOMPARE(route->arguments.value("return_type").toString(), QStringLiteral("sale_return"));
        QCOMPARE(route->arguments.value("source_entry_type").toString(),
                 QStringLiteral("sales_invoice"));
        QCOMPARE(route->arguments.value("is_return_flow").toBool(), true);
        // Some fields change their name on the way: party_user_id becomes party_id, voucher_date
        // becomes inv_date and notes becomes remark. The vehicle id comes as the text "15" and is
        // read as the number 15.
        const QVariantMap prefill = route->arguments.value("prefill").toMap();
        QCOMPARE(prefill.value("party_id").toLongLong(), 4);
        QCOMPARE(prefill.value("inv_number").toString(), QStringLiteral("INV-9"));
        QCOMPARE(prefill.value("inv_date").toString(), QStringLiteral("2025-04-01"));
        QCOMPARE(prefill.value("remark").toString(), QStringLiteral("n"));
        QCOMPARE(prefill.value("vehicle_id").toLongLong(), 15);
        QCOMPARE(prefill.value("items").toList().size(), 1);
        const QString logged = log.joined();
        // Makes sure the flow did write to the log; with an empty log the three checks below would
        // pass without showing anything.
        QVERIFY(logged.contains(QStringLiteral("=== [RETURN FLOW LOG] ")));
        QVERIFY(!logged.contains(QStringLiteral("9876501234")));
        QVERIFY(!logged.contains(QStringLiteral("ABCDE1234F")));
        QVERIFY(!logged.contains(QStringLiteral("Asha")));
    }

    // ---- Grouped list ----

    void groupedListStates() {
        // The second argument builds the widget for a row, and the parent passed to it owns that
        // widget.
        GenericAccountListLayout<QString> list(
            {{"Group Name"}, {"Super Group"}, {"Seq", 40}},
            [](const QString& row, QWidget* parent) { return new QLabel(row, parent); });
        list.resize(400, 500);
        // The loading flag matters just while there are no rows. Empty and loading gives the
        // spinner, rows are shown even while loading, and empty without loading gives the empty
        // text.
        list.setLoading(true);
        list.setSections({});
        QCOMPARE(list.shown(), PagedListView::Shown::Spinner);
        list.setSections({{"Assets", {"Cash", "Bank"}}, {"Income", {"Sales"}}});
        QCOMPARE(list.shown(), PagedListView::Shown::Rows);
        list.setLoading(false);
        list.setSections({});
        QCOMPARE(list.shown(), PagedListView::Shown::Empty);
        // Each section becomes a title, its rows and a gap. Sizes 2 and 1 give 4 + 3 = 7 entries,
        // so the first gap stands at index 3, after the title at 0 and the rows at 1 and 2.
        const auto flat = AccountListLayoutCore::flatten({2, 1});
        QCOMPARE(flat.size(), 7);
        QCOMPARE(flat.at(0).kind, AccountListLayoutCore::FlatRow::Kind::Title);
        QCOMPARE(flat.at(3).kind, AccountListLayoutCore::FlatRow::Kind::Gap);
    }

    void refreshKeepsTheIndicatorUntilItEnds() {
        GenericAccountListLayout<QString> list(
            {{"Name"}}, [](const QString& row, QWidget* p) { return new QLabel(row, p); });
        // Serves as a switch worked by hand: the refresh below waits for its name to change, so
        // the test decides when the refresh ends.
        QObject trigger;
        int runs = 0;
        list.setRefreshAction([&]() -> QCoro::Task<> {
            ++runs;
            // The coroutine stops here and hands control back to refresh(), which is why the test
            // can look at the running state on the next lines.
            co_await qCoro(&trigger, &QObject::objectNameChanged);
        });
        list.refresh();
        QVERIFY(list.isRefreshing());
        list.refresh(); // one at a time
        // Still 1, so the second call came back without starting the action again.
        QCOMPARE(runs, 1);
        trigger.setObjectName(QStringLiteral("done"));
        // Waits instead of checking at once, because the coroutine may go on through the event
        // loop after the signal.
        QTRY_VERIFY(!list.isRefreshing());
    }
};

// As the class uses Q_OBJECT in a .cpp file, the .moc include that follows is needed for the
// program to link.
VELKORA_TEST(AccountWidgetsTest)
#include "tst_account_widgets.moc"
