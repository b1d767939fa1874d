// Renders the accounting list widgets to gallery/account_widgets_*.png beside this test program:
// the stat cards at 500 and 1200 wide, the account card's three layouts, the voucher cards of a
// sale, a cash receipt, a journal and a credit note, an open action menu and the "Cash / Debit"
// choice opened. Every shown control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "corvane/widget/screen/account/widgets/accounting_entry_card.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/cash_debit_dropdown.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <boost/json.hpp>

using namespace corvane;
using gallerytest::unnamedControls;

namespace {

// Builds single accounting widgets from fixed data, without a navigator or screens, and grabs them
// on a themed page. Most tests fill a WidgetPage from top to bottom and call its save(), which
// fits the window to its content and checks the names. The menu and the dropdown are pictured by
// hand, because each has to be opened in a visible window first. Only the dropdown test needs a
// test environment and a controller in the registry.
QString accountWidgetsPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("account_widgets_") + name);
}

// The text must be a JSON object: parse() throws on malformed text and as_object() on any other
// kind of value, which ends the test.
AccountingEntryData entryFrom(const char* json) {
    return AccountingEntryData::fromJson(boost::json::parse(json).as_object());
}

// A page of `width` holding `content` on the app's background.
struct WidgetPage {
    // Owns the column and the widgets put into it, so they are all destroyed with the page.
    QWidget window;
    QVBoxLayout* column = nullptr;

    // The height of 10 is only a start value; save() replaces it with the height the content asks
    // for.
    explicit WidgetPage(int width) {
        window.setObjectName(QStringLiteral("galleryPage"));
        window.setAttribute(Qt::WA_StyledBackground, true);
        window.setStyleSheet(themed(QStringLiteral("#galleryPage { background: @panel; }")));
        window.resize(width, 10);
        column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 8, 0, 8);
        column->setSpacing(8);
    }
    // Adding to the layout makes the window the widget's parent, so callers hand over ownership
    // and never delete it.
    void add(QWidget* widget) { column->addWidget(widget); }
    bool save(const QString& name) {
        // adjustSize() may change the width as well as the height. A page that must keep an exact
        // width fixes it beforehand, as statCards() does. The height is then taken from the layout
        // once more for the resulting width.
        window.adjustSize();
        window.resize(window.width(), window.sizeHint().height());
        window.show();
        QCoreApplication::processEvents();
        const QStringList unnamed = unnamedControls(&window);
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return window.grab().save(accountWidgetsPath(name));
    }
};

} // namespace

class AccountWidgetsGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppTheme::apply(*qApp); }

    void statCards() {
        // The same five values are drawn at both widths, so the two pictures differ only in how
        // the cards are arranged. The width becomes part of the file name, as in stat_cards_500.
        for (const int width : {500, 1200}) {
            WidgetPage page(width);
            QList<QWidget*> cards;
            for (const auto& spec : AccountingStatCards::cardsFor(
                     QStringLiteral("Sales"), {"1,52,542.37", "27,457.63", "180000.00", "0", "0"}))
                cards.append(AccountingStatCards::buildStatCard(detail::argb(spec.colour),
                                                                spec.icon, spec.title, spec.value));
            page.add(new AccountingStatCards(nullptr, cards));
            // Without a fixed width, adjustSize() in save() could shrink or widen the page, and
            // the picture would no longer show the width in its name.
            page.window.setFixedWidth(width);
            QVERIFY(page.save(QStringLiteral("stat_cards_%1").arg(width)));
        }
    }

    void cardLayouts() {
        WidgetPage page(420);
        AccountCardOptions entry;
        // The layout is chosen by flags: this card sets useEntryLayout, the next sets
        // useStackedLayout, and the last sets neither and gets the normal layout.
        entry.useEntryLayout = true;
        entry.title = QStringLiteral("Patel Auto Parts");
        entry.subtitle = QStringLiteral("Ahmedabad");
        entry.detail = QStringLiteral("Oil and filters for the March service");
        entry.dateText = QStringLiteral("05-03-2026");
        entry.numberText = QStringLiteral("SI-1042");
        entry.typeText = QStringLiteral("Sale");
        entry.typeColor = detail::argb(Shades::teal600);
        entry.amountText = QStringLiteral("₹1250.50");
        entry.amountColor = detail::argb(Shades::materialGreen);
        // Empty functions still count as set callbacks, so the card is built as one that can be
        // edited and deleted, while nothing happens if they are called.
        entry.onEdit = [] {};
        entry.onDelete = [] {};
        page.add(new GenericAccountMobileCard(entry));

        AccountCardOptions stacked;
        stacked.useStackedLayout = true;
        stacked.title = QStringLiteral("Cash");
        stacked.detail = QStringLiteral("Cash-in-hand");
        stacked.subtitle = QStringLiteral("01-04-2025 to 31-03-2026");
        // The amounts are ready-made texts with currency sign and separators; nothing is
        // calculated from them here.
        stacked.columns = {{"Opening", "₹5,000.00"},
                           {"Total Debit", "₹12,400.00"},
                           {"Total Credit", "₹9,150.00"},
                           {"Closing", "-₹1,750.00"}};
        stacked.footerTag = QStringLiteral("Dr");
        page.add(new GenericAccountMobileCard(stacked));

        AccountCardOptions normal;
        normal.title = QStringLiteral("Ravi Kumar");
        normal.badgeText = QStringLiteral("Receivable");
        normal.badgeColor = detail::argb(Shades::green600);
        normal.columns = {{"Debit", "₹2,000"}, {"Credit", "-"}, {"Balance", "₹2,000"}};
        page.add(new GenericAccountMobileCard(normal));
        QVERIFY(page.save(QStringLiteral("card_layouts")));
    }

    void voucherCards() {
        WidgetPage page(420);
        // The kind is passed beside the JSON and not read from it: the receipt below has the
        // payment_type "Receipt" but is built as "Cash".
        const auto add = [&page](const char* json, const char* kind) {
            page.add(AccountingEntryCard::build(
                {entryFrom(json), QString::fromLatin1(kind), [] {}, [] {}}));
        };
        add(R"({"id":1,"party_name":"Patel Auto Parts","inv_number":"SI-1042",)"
            R"("date":"05-03-2026","total_amount":"1250.00","invoice_url":"files.example/1.pdf",)"
            R"("payment_type":"credit","party_detail":{"city":"Ahmedabad"},"remark":"Brake pads"})",
            "Sale");
        add(R"({"id":2,"party_name":"Ravi Kumar","payment_type":"Receipt","date":"06-03-2026",)"
            R"("total_amount":"500.00","cash_bank_account_detail":{"name":"Cash"}})",
            "Cash");
        // A journal has no party and no total of its own. Its amounts are in the items, where the
        // debit of 12000 is matched by an equal credit.
        add(R"({"id":3,"voucher_type":"Journal Entry","date":"07-03-2026",)"
            R"("items":[{"item_name":"Rent","debit_amount":"12000"},)"
            R"({"item_name":"HDFC","credit_amount":"12000"}]})",
            "Journal");
        add(R"({"id":4,"party_name":"Asha Traders","inv_number":"CN-7","date":"08-03-2026",)"
            R"("total_amount":"300.50","invoice_url":"files.example/cn.pdf"})",
            "Credit Note");
        QVERIFY(page.save(QStringLiteral("voucher_cards")));
    }

    void openMenu() {
        WidgetPage page(420);
        auto* card = AccountingEntryCard::build(
            {entryFrom(R"({"id":1,"party_name":"Patel Auto Parts","total_amount":"1250.00",)"
                       R"("invoice_url":"files.example/1.pdf"})"),
             QStringLiteral("Sale"), [] {}, [] {}});
        page.add(card);
        page.window.show();
        // The window has to be on screen before the menu opens, because a popup is placed relative
        // to a visible widget.
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        card->actionMenu()->openMenu();
        QTRY_VERIFY(card->actionMenu()->menu()->isVisible());
        // The menu is a window of its own, so a grab of the page would not contain it. It is
        // closed afterwards so that no popup stays open when the page is destroyed.
        QVERIFY(
            card->actionMenu()->menu()->grab().save(accountWidgetsPath(QStringLiteral("menu"))));
        card->actionMenu()->menu()->close();
    }

    void cashDebitOpened() {
        // Declared before the controller and the page, so it is destroyed after both of them. The
        // dropdown is given a reference to the controller, which for the same reason outlives the
        // page.
        hometest::ApiEnvironment env;
        auto parties = platform::state::Registry::instance().put<GenericCustomerController>(
            [] { return std::make_shared<GenericCustomerController>(); });
        CustomerListData cash;
        cash.id = 900001;
        cash.username = QStringLiteral("Cash");
        CustomerListData petty;
        petty.id = 900003;
        petty.username = QStringLiteral("Petty Cash");
        parties->cashList.assignAll({cash, petty});
        WidgetPage page(420);
        CashDebitDropdownOptions options;
        options.hint = QStringLiteral("Select account");
        options.label = QStringLiteral("Cash / Debit");
        // The selected value is an id written as text: "900001" matches the id of the "Cash" row
        // above, not its name.
        options.selectedValue = QStringLiteral("900001");
        auto* dropdown = new CashDebitDropdown(*parties, options);
        page.add(dropdown);
        // Leaves room below the field for the opened list. The page's save() is not used here,
        // since it would shrink the window to the height of the closed field.
        page.window.resize(420, 320);
        page.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        dropdown->field()->toggleDropdown();
        // Opening is confirmed before the grab, and one more round of events lets the list be laid
        // out and painted.
        QTRY_VERIFY(dropdown->field()->isDropdownOpen());
        QCoreApplication::processEvents();
        QVERIFY(page.window.grab().save(accountWidgetsPath(QStringLiteral("cash_debit_open"))));
        dropdown->field()->closeDropdown();
    }
};

VELKORA_TEST(AccountWidgetsGalleryTest)
#include "tst_account_widgets_gallery.moc"
