// The catalogue item card in the virtualised record card list, as the catalogue and marketplace
// lists use it: the cart and order buttons of one card reach the list's callbacks with that
// card's record and quantity.
#include "product_fixture.h"
#include "support/test_registry.h"

#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/quantity_selector_widget.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::PagedListView;
using corvane::ProductServiceListCard;
using namespace producttest;

// Clicks three cards of one list and reads a single Journal, so a callback bound to the wrong
// record or quantity shows up in the log.
class ProductCardListTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsReachTheRecord() {
        QList<std::shared_ptr<const Item>> rows;
        // Items 4, 9, 14, 19, 24 and 29 become services; P1 and P2 are products.
        for (int i = 0; i < 30; ++i)
            rows.append(item({.id = QStringLiteral("P%1").arg(i),
                              .name = QStringLiteral("Part %1").arg(i),
                              .selling = text("250"),
                              .stock = text("4"),
                              .service = i % 5 == 4}));
        // Declared before the list, as rows is, so both outlive the cards whose callbacks refer to
        // them.
        Journal journal;
        PagedListView list;
        list.setRecords(
            [&rows] { return int(rows.size()); }, [&rows](int index) { return rows[index]->id; },
            [&](QWidget* parent, int index, std::shared_ptr<corvane::RecordCardState>) -> QWidget* {
                // A new config for each card ties its callbacks to the record at this index.
                Config made = config(rows[index]);
                made.onTap = journal.action(QStringLiteral("open"));
                made.onCartToggle = journal.quantityAction(QStringLiteral("cart"));
                made.onOrderNow = journal.quantityAction(QStringLiteral("order"));
                return corvane::makeProductServiceListCard(made, parent);
            });
        list.resize(420, 800);
        list.show();
        // Layout and pending events run first, so that cardAt() finds cards and the clicks meet
        // laid out buttons.
        list.layoutNow();
        settle();
        auto* card = qobject_cast<ProductServiceListCard*>(list.cardAt(1));
        QVERIFY(card);
        QTest::mouseClick(card->bottomBar()->selector()->plusButton(), Qt::LeftButton);
        QTest::mouseClick(card->bottomBar()->cartButton(), Qt::LeftButton);
        auto* serviceCard = qobject_cast<ProductServiceListCard*>(list.cardAt(4));
        QVERIFY(serviceCard && serviceCard->isServiceLayout());
        // onCartToggle is set on this card too, yet a service offers no cart button.
        QVERIFY(!serviceCard->bottomBar()->cartButton());
        QTest::mouseClick(serviceCard->bottomBar()->orderButton(), Qt::LeftButton);
        // A point near the corner, clear of the buttons, so the card itself takes the click.
        QTest::mouseClick(list.cardAt(2), Qt::LeftButton, {}, QPoint(4, 4));
        settle();
        // P1 goes from 1 to 2 with one plus click; P4 keeps its own count, still 1.
        QCOMPARE(journal.calls, (QStringList{"cart:P1:2", "order:P4:1", "open:P2"}));
    }
};

VELKORA_TEST(ProductCardListTest)
#include "tst_product_card_list.moc"
