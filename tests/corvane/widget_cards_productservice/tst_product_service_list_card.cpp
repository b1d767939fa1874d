// The catalogue item card: its price, stock and GST rules, the product and service layouts, the
// menu and bottom bar offered for each set of actions, and the quantity kept on the card.
#include "product_fixture.h"
#include "support/fake_api_server.h"
#include "support/test_registry.h"

#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/quantity_selector_widget.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::ProductServiceListCard;
using namespace producttest;

namespace {

// Chips are containers whose text sits in a child label named value. The two fallback texts tell a
// chip that is not shown from one without such a label.
QString chipText(const QWidget* card, const char* name) {
    const QWidget* chip = shownWidget(card, name);
    if (!chip)
        return QStringLiteral("<none>");
    const auto* label = chip->findChild<QLabel*>(QStringLiteral("value"));
    return label ? label->text() : QStringLiteral("<no text>");
}

// Lists each menu entry as text=data, so a row checks both the wording and the key behind it. A
// card without a shown menu button gives a single marker entry.
QStringList menuItems(const QWidget* card) {
    const auto* button = qobject_cast<const QToolButton*>(shownWidget(card, "menuButton"));
    if (!button)
        return {QStringLiteral("<no menu>")};
    QStringList items;
    for (const QAction* action : button->findChild<QMenu*>(QStringLiteral("cardMenu"))->actions())
        items.append(action->text() + QLatin1Char('=') + action->data().toString());
    return items;
}

Item product() {
    return {.id = "P1",
            .name = text("Brake Pad Set"),
            .type = text("Spare Part"),
            .brand = text("Bosch"),
            .sku = text("BP-204"),
            .selling = text("1,250"),
            .mrp = text("1499.5"),
            .stock = text("12"),
            .gst = text("18")};
}

// Stock is "0" on purpose for the checks: a service must still show its own badge and offer its
// order button.
Item service() {
    return {.id = "S1",
            .name = text("Full service"),
            .category = text("Oil, filter and a forty point check"),
            .selling = text("999"),
            .stock = text("0"),
            .service = true};
}

} // namespace

// The price, stock and GST rules are static functions and need no card. Layout tests read a card
// that was never shown, while tests that click with the mouse show it at its full height and call
// settle() first. Where a Journal is used it is declared before the card, because the card's
// callbacks point to it.
class ProductServiceListCardTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Rules ----

    void formatPrice_data() {
        // Row values must have exactly the column's type, hence text() and OptText() instead of
        // bare strings.
        QTest::addColumn<OptText>("value");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("separators dropped") << text("2,499.5") << "2499.50"
                                            << "₹2499.50";
        QTest::newRow("blanks around") << text(" 15 ") << "15.00"
                                       << "₹15.00";
        QTest::newRow("thousands") << text("1,250") << "1250.00"
                                   << "₹1250.00";
        QTest::newRow("half") << text("99.5") << "99.50"
                              << "₹99.50";
        // The minus stays with the number, after the rupee sign.
        QTest::newRow("negative whole") << text("-20") << "-20.00"
                                        << "₹-20.00";
        // A price of zero is treated like a missing one, so no "₹0.00" appears.
        QTest::newRow("zero") << text("0.00") << ""
                              << "—";
        QTest::newRow("not a number") << text("N/A") << ""
                                      << "—";
        // The word null counts as no value whatever its case or surrounding blanks.
        QTest::newRow("null in capitals") << text("NULL ") << ""
                                          << "—";
        QTest::newRow("none") << OptText() << ""
                              << "—";
        QTest::newRow("blank") << text("   ") << ""
                               << "—";
        // -7.125 is held exactly, so the tie goes away from zero.
        QTest::newRow("exact tie") << text("-7.125") << "-7.13"
                                   << "₹-7.13";
        // Letters are dropped and the digits that remain are the price.
        QTest::newRow("letters before digits") << text("abc12") << "12.00"
                                               << "₹12.00";
        // Both points remain after the clean-up, so the text is no number and gives no price.
        QTest::newRow("two points") << text("1.2.3") << ""
                                    << "—";
        QTest::newRow("rupee sign") << text("₹ 450") << "450.00"
                                    << "₹450.00";
    }
    void formatPrice() {
        QFETCH(OptText, value);
        QFETCH(QString, formatted);
        QFETCH(QString, shown);
        // formatPrice() gives the bare number or an empty string; priceText() gives the same
        // number behind a rupee sign, or a dash where there is none.
        QCOMPARE(ProductServiceListCard::formatPrice(value), formatted);
        QCOMPARE(ProductServiceListCard::priceText(value), shown);
    }

    void stockCount_data() {
        QTest::addColumn<OptText>("value");
        // The column holds qint64, so each literal is converted; a plain int would not match the
        // type QFETCH asks for.
        QTest::addColumn<qint64>("count");
        QTest::newRow("whole") << text("12") << qint64(12);
        QTest::newRow("cut toward zero") << text("3.99") << qint64(3);
        // A fraction of a piece counts as none, which is why productLayout() expects this value to
        // be out of stock.
        QTest::newRow("below one") << text("0.5") << qint64(0);
        // Cutting toward zero gives -1, where rounding down would give -2.
        QTest::newRow("negative") << text("-1.5") << qint64(-1);
        QTest::newRow("empty") << text("") << qint64(0);
        QTest::newRow("none") << OptText() << qint64(0);
        QTest::newRow("not a number") << text("x") << qint64(0);
        // The unit after the number is ignored.
        QTest::newRow("with unit") << text("40 pcs") << qint64(40);
    }
    void stockCount() {
        QFETCH(OptText, value);
        QFETCH(qint64, count);
        QCOMPARE(ProductServiceListCard::stockCount(value), count);
    }

    void gstBadge_data() {
        QTest::addColumn<OptText>("value");
        QTest::addColumn<QString>("badge");
        QTest::newRow("rate") << text("18") << "GST 18%";
        // A percent sign already in the value is not doubled.
        QTest::newRow("rate with sign") << text("18%") << "GST 18%";
        QTest::newRow("blank") << text("  ") << "";
        // The word null gives no badge, just as a blank or missing rate does.
        QTest::newRow("null") << text("null") << "";
        QTest::newRow("none") << OptText() << "";
    }
    void gstBadge() {
        QFETCH(OptText, value);
        QFETCH(QString, badge);
        QCOMPARE(ProductServiceListCard::gstBadgeText(value), badge);
    }

    // ---- Layouts ----

    void productLayout_data() {
        QTest::addColumn<OptText>("stock");
        QTest::addColumn<bool>("inStock");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("count");
        QTest::newRow("in stock") << text("12") << true << "In Stock"
                                  << "12 Pcs";
        // 0.5 is cut to 0 pieces, so the card is out of stock although the raw value is above
        // zero.
        QTest::newRow("below one") << text("0.5") << false << "Out of Stock"
                                   << "0 Pcs";
        QTest::newRow("empty stock") << text("") << false << "Out of Stock"
                                     << "0 Pcs";
    }
    // Only the stock differs between rows; name, prices, chips and the other checks must hold
    // whatever the stock is.
    void productLayout() {
        QFETCH(OptText, stock);
        QFETCH(bool, inStock);
        QFETCH(QString, badge);
        QFETCH(QString, count);
        Item value = product();
        value.stock = stock;
        // Made without a parent, so the unique_ptr owns the card.
        std::unique_ptr<ProductServiceListCard> card(
            corvane::makeProductServiceListCard(config(item(value))));
        QVERIFY(!card->isServiceLayout());
        // The tile's property, its badge and the stock word further down must agree on whether the
        // item is in stock.
        QCOMPARE(shownWidget(card.get(), "imageTile")->property("inStock").toBool(), inStock);
        QCOMPARE(chipText(card.get(), "tileBadge"), badge);
        // The record holds the brand in mixed case; the card puts it in capitals, as it does the
        // type chip.
        QCOMPARE(shownText(card.get(), "brandLabel"), QStringLiteral("BOSCH"));
        QCOMPARE(shownText(card.get(), "nameLabel"), QStringLiteral("Brake Pad Set"));
        QCOMPARE(chipText(card.get(), "typeChip"), QStringLiteral("SPARE PART"));
        QCOMPARE(shownText(card.get(), "skuLabel"), QStringLiteral("SKU: BP-204"));
        QCOMPARE(shownText(card.get(), "mrpValue"), QStringLiteral("₹1499.50"));
        QVERIFY(card->findChild<QLabel*>(QStringLiteral("mrpValue"))->font().strikeOut());
        // "1,250" loses its separator and gains two decimals on the way to the label.
        QCOMPARE(shownText(card.get(), "sellingPriceValue"), QStringLiteral("₹1250.00"));
        QCOMPARE(chipText(card.get(), "gstBadge"), QStringLiteral("GST 18%"));
        QCOMPARE(shownText(card.get(), "stockValue"), count);
        QCOMPARE(shownText(card.get(), "stockWord"), badge);
        QCOMPARE(shownText(card.get(), "unitValue"), QStringLiteral("Piece"));
        QVERIFY(shownWidget(card.get(), "statusIcon"));
        // These pass whether the service parts are absent or only hidden, since shownWidget()
        // skips hidden widgets.
        QVERIFY(!shownWidget(card.get(), "serviceContent"));
        QVERIFY(!shownWidget(card.get(), "featureTags"));
    }

    // Missing values: the stand-in name and unit, no chip, no SKU line, no badge, dashes.
    void productWithoutValues() {
        // Three kinds of missing text are mixed here: the word null, a single blank and an empty
        // string. The remaining text fields hold no value at all.
        std::unique_ptr<ProductServiceListCard> card(corvane::makeProductServiceListCard(
            config(item({.id = "P2", .type = text("null"), .sku = text(" "), .gst = text("")}))));
        QCOMPARE(shownText(card.get(), "brandLabel"), QString());
        QCOMPARE(shownText(card.get(), "nameLabel"), QStringLiteral("Product Name"));
        QVERIFY(!shownWidget(card.get(), "typeChip"));
        QVERIFY(!shownWidget(card.get(), "skuLabel"));
        QVERIFY(!shownWidget(card.get(), "gstBadge"));
        QCOMPARE(shownText(card.get(), "mrpValue"), QStringLiteral("—"));
        QCOMPARE(shownText(card.get(), "sellingPriceValue"), QStringLiteral("—"));
        QCOMPARE(shownText(card.get(), "unitValue"), QStringLiteral("Piece"));
    }

    void serviceLayout_data() {
        QTest::addColumn<bool>("withValues");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("unit");
        QTest::newRow("values") << true << "FULL SERVICE"
                                << "Oil, filter and a forty point check"
                                << "Per Visit";
        QTest::newRow("stand-ins") << false << "SERVICE NAME"
                                   << "Premium quality service and inspection."
                                   << "Per Service";
    }
    void serviceLayout() {
        QFETCH(bool, withValues);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, unit);
        Item value = withValues ? service() : Item{.id = "S2", .service = true};
        if (withValues)
            value.unit = text("Per Visit");
        Config made = config(item(value));
        // Removes the accessor itself, not just its value, so the card must cope with a config
        // that has no getUnit.
        if (!withValues)
            made.getUnit = {};
        std::unique_ptr<ProductServiceListCard> card(corvane::makeProductServiceListCard(made));
        QVERIFY(card->isServiceLayout());
        // The badge ignores stock: the first row has "0" and the second none, and both read
        // SERVICE.
        QCOMPARE(chipText(card.get(), "tileBadge"), QStringLiteral("SERVICE"));
        QCOMPARE(shownText(card.get(), "nameLabel"), name);
        QCOMPARE(shownText(card.get(), "descriptionLabel"), description);
        QCOMPARE(chipText(card.get(), "unitChip"), unit);
        QStringList tags;
        for (const QLabel* tag : card->findChildren<QLabel*>(QStringLiteral("featureTag")))
            tags.append(tag->text());
        // The tags do not come from the record, as both rows expect the same three in this order.
        QCOMPARE(tags, (QStringList{"Quality", "Expert", "Quick"}));
        // The heart is offered although no wishlist action was set.
        QVERIFY(shownWidget(card.get(), "wishlistButton"));
        // No product parts.
        QVERIFY(!shownWidget(card.get(), "pricingStrip"));
        // A product shows this label even without a brand, so its absence comes from the service
        // layout.
        QVERIFY(!shownWidget(card.get(), "brandLabel"));
        QVERIFY(!shownWidget(card.get(), "skuLabel"));
    }

    void menu_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("isService");
        QTest::addColumn<QStringList>("items");
        // The rows run through all four combinations of the two actions for a product, then the
        // two extremes for a service.
        QTest::newRow("both") << true << true << false << QStringList{"Edit=edit", "Delete=delete"};
        QTest::newRow("edit only") << true << false << false << QStringList{"Edit=edit"};
        QTest::newRow("delete only") << false << true << false << QStringList{"Delete=delete"};
        QTest::newRow("neither") << false << false << false << QStringList{"<no menu>"};
        QTest::newRow("service, both")
            << true << true << true << QStringList{"Edit=edit", "Delete=delete"};
        QTest::newRow("service, neither") << false << false << true << QStringList{"<no menu>"};
    }
    void menu() {
        QFETCH(bool, edit);
        QFETCH(bool, remove);
        QFETCH(bool, isService);
        QFETCH(QStringList, items);
        Journal journal;
        Config made = config(item(isService ? service() : product()));
        // Actions have to be set before the card is made from the config; one left unset is what
        // keeps its entry out of the menu.
        if (edit)
            made.onEdit = journal.action(QStringLiteral("edit"));
        if (remove)
            made.onDelete = journal.action(QStringLiteral("delete"));
        std::unique_ptr<ProductServiceListCard> card(corvane::makeProductServiceListCard(made));
        QCOMPARE(menuItems(card.get()), items);
        // Without a menu button the cast gives null and nothing is triggered, so the journal must
        // stay empty.
        if (const auto* button =
                qobject_cast<const QToolButton*>(shownWidget(card.get(), "menuButton"))) {
            // Entries are triggered from top to bottom, which fixes the order in the journal: edit
            // before delete.
            for (QAction* action : button->findChild<QMenu*>(QStringLiteral("cardMenu"))->actions())
                action->trigger();
        }
        QStringList expected;
        // The id in the log shows that the action was given the card's own record.
        const QString id = isService ? QStringLiteral("S1") : QStringLiteral("P1");
        if (edit)
            expected.append(QStringLiteral("edit:") + id);
        if (remove)
            expected.append(QStringLiteral("delete:") + id);
        QCOMPARE(journal.calls, expected);
    }

    void bottomBar_data() {
        QTest::addColumn<bool>("isService");
        QTest::addColumn<bool>("cart");
        QTest::addColumn<bool>("order");
        QTest::addColumn<bool>("inCart");
        QTest::addColumn<QString>("shown"); // selector, cart button text, order button
        QTest::newRow("product, none") << false << false << false << false << "<no bar>";
        // The three parts are joined by a bar sign and a missing one is empty, so the last sign
        // here stands before an absent order button.
        QTest::newRow("product, cart")
            << false << true << false << false << "selector|Add to Cart|";
        QTest::newRow("product, in cart")
            << false << true << true << true << "selector|Remove from Cart|Order Now";
        // The selector belongs to the cart action: with ordering alone there is nothing to choose
        // a quantity with.
        QTest::newRow("product, order") << false << false << true << false << "||Order Now";
        QTest::newRow("service, none") << true << false << false << false << "<no bar>";
        // The bar exists because an action is set, but a service has neither selector nor cart
        // button, so every part is empty. That is not the same as "<no bar>".
        QTest::newRow("service, cart") << true << true << false << false << "||";
        QTest::newRow("service, both") << true << true << true << false << "||Order Now";
    }
    void bottomBar() {
        QFETCH(bool, isService);
        QFETCH(bool, cart);
        QFETCH(bool, order);
        QFETCH(bool, inCart);
        QFETCH(QString, shown);
        Journal journal;
        Item value = isService ? service() : product();
        // Only the cart button's wording depends on this flag: Add to Cart becomes Remove from
        // Cart.
        value.inCart = inCart;
        Config made = config(item(value));
        if (cart)
            made.onCartToggle = journal.quantityAction(QStringLiteral("cart"));
        if (order)
            made.onOrderNow = journal.quantityAction(QStringLiteral("order"));
        std::unique_ptr<ProductServiceListCard> card(corvane::makeProductServiceListCard(made));
        corvane::ShopBottomActionBarWidget* bar = card->bottomBar();
        // The divider and the bar come and go together.
        QCOMPARE(shownWidget(card.get(), "bottomDivider") != nullptr, bar != nullptr);
        QString parts = QStringLiteral("<no bar>");
        if (bar) {
            // The order button is read by its text too, so a button with the wrong wording fails
            // as well as a missing one.
            parts = QStringList{bar->selector() ? QStringLiteral("selector") : QString(),
                                bar->cartButton() ? bar->cartButton()->text() : QString(),
                                bar->orderButton() ? bar->orderButton()->text() : QString()}
                        .join(QLatin1Char('|'));
        }
        QCOMPARE(parts, shown);
    }

    // A picture that does not load leaves the status icon in the tile.
    void failingPictureShowsTheStatusIcon() {
        const platform::services::FakeServices fakes = platform::services::Services::installFakes();
        Q_UNUSED(fakes);
        testsupport::FakeApiServer server;
        QVERIFY(server.isListening());
        // This local hides the config() helper, hence the qualified call below. It is declared
        // after the server and so ends before it.
        const platform::config::AppConfig::ScopedOverride config(server.baseUrl(),
                                                                 server.baseUrl());
        // Emptied first, so that the picture really is requested from this server.
        corvane::CustomNetworkImage::clearCache();
        server.setAnswer("/gone.png", testsupport::FakeAnswer::raw("gone", "text/plain", 404));
        Item value = product();
        value.images = {server.baseUrl() + QStringLiteral("/gone.png")};
        std::unique_ptr<ProductServiceListCard> card(
            corvane::makeProductServiceListCard(producttest::config(item(value))));
        auto* image = card->findChild<corvane::CustomNetworkImage*>(QStringLiteral("tileImage"));
        QVERIFY(image);
        // Loading runs through the event loop. qWaitFor() keeps events going, returns as soon as
        // the state is Failed and gives up after 5000 ms.
        QVERIFY(QTest::qWaitFor(
            [image] { return image->state() == corvane::CustomNetworkImage::State::Failed; },
            5000));
        // Searched under the picture, not the card, so the icon has to be the one standing in the
        // picture's place.
        const QWidget* icon = image->findChild<QWidget*>(QStringLiteral("statusIcon"));
        QVERIFY(icon);
        QVERIFY(icon->isVisibleTo(image));
        // The card goes while the server and the override still exist; then the cache is emptied,
        // so that the failed address is not left for later tests.
        card.reset();
        corvane::CustomNetworkImage::clearCache();
    }

    // ---- Quantity and actions ----

    void quantity() {
        Journal journal;
        Config made = config(item(product()));
        made.onCartToggle = journal.quantityAction(QStringLiteral("cart"));
        made.onOrderNow = journal.quantityAction(QStringLiteral("order"));
        std::unique_ptr<ProductServiceListCard> card(corvane::makeProductServiceListCard(made));
        // The card takes the height it asks for at this width, so the bar at its foot has room and
        // its buttons can be clicked.
        card->resize(420, card->heightForWidth(420));
        card->show();
        settle();
        auto* selector = card->bottomBar()->selector();
        QCOMPARE(card->quantity(), 1);
        // The quantity starts at 1 and cannot go lower.
        QTest::mouseClick(selector->minusButton(), Qt::LeftButton);
        QCOMPARE(card->quantity(), 1);
        QCOMPARE(selector->quantityLabel()->text(), QStringLiteral("1"));
        // 1 plus 101 clicks is 102. The record's stock is 12, so the selector is limited neither
        // by stock nor at 100.
        for (int i = 0; i < 101; ++i)
            QTest::mouseClick(selector->plusButton(), Qt::LeftButton);
        QCOMPARE(card->quantity(), 102);
        QTest::mouseClick(selector->minusButton(), Qt::LeftButton);
        QCOMPARE(selector->quantityLabel()->text(), QStringLiteral("101"));
        QTest::mouseClick(card->bottomBar()->cartButton(), Qt::LeftButton);
        QTest::mouseClick(card->bottomBar()->orderButton(), Qt::LeftButton);
        // The cart click does not reset the quantity, as the order after it still carries 101.
        QCOMPARE(journal.calls, (QStringList{"cart:P1:101", "order:P1:101"}));
    }

    void cartQuantity_data() {
        QTest::addColumn<int>("atStart");
        QTest::addColumn<int>("opens");
        QTest::addColumn<int>("afterUpdate");
        QTest::addColumn<int>("kept");
        // Opens at 3 and two clicks make 5, equal to the update.
        QTest::newRow("cart 3, update 5") << 3 << 3 << 5 << 5;
        // Opens at 3, goes to 5 by clicks, and the 0 leaves that 5 alone.
        QTest::newRow("cart 3, update 0") << 3 << 3 << 0 << 5;
        // A cart quantity of 0 opens the card at 1, not 0; two clicks make 3, which is kept.
        QTest::newRow("no cart, update 0") << 0 << 1 << 0 << 3;
        // The clicks reach 3, then the update brings it down to 2.
        QTest::newRow("no cart, update 2") << 0 << 1 << 2 << 2;
    }
    // The cart quantity opens the card; an update with a cart quantity replaces a quantity the
    // user changed (two plus clicks), one with 0 keeps it.
    void cartQuantity() {
        QFETCH(int, atStart);
        QFETCH(int, opens);
        QFETCH(int, afterUpdate);
        QFETCH(int, kept);
        Journal journal;
        Item value = product();
        value.cartQuantity = atStart;
        Config made = config(item(value));
        made.onCartToggle = journal.quantityAction(QStringLiteral("cart"));
        std::unique_ptr<ProductServiceListCard> card(corvane::makeProductServiceListCard(made));
        card->resize(420, card->heightForWidth(420));
        card->show();
        settle();
        QCOMPARE(card->quantity(), opens);
        QTest::mouseClick(card->bottomBar()->selector()->plusButton(), Qt::LeftButton);
        QTest::mouseClick(card->bottomBar()->selector()->plusButton(), Qt::LeftButton);
        // The card holds its own record, so this change reaches it only through the new item and
        // setInputs() below.
        value.cartQuantity = afterUpdate;
        made.item = item(value);
        // The same card gets new inputs instead of being rebuilt from outside, which is what lets
        // the user's quantity survive an update with 0.
        card->setInputs(corvane::bindProductServiceListCard(made));
        settle();
        QCOMPARE(card->quantity(), kept);
        // The selector is looked up again, because new inputs may have replaced the card's body
        // and an older pointer could be gone.
        QCOMPARE(card->bottomBar()->selector()->quantityLabel()->text(), QString::number(kept));
        QTest::mouseClick(card->bottomBar()->cartButton(), Qt::LeftButton);
        // The callback must carry the quantity now on the card, not the one it opened with.
        QCOMPARE(journal.calls, QStringList{QStringLiteral("cart:P1:%1").arg(kept)});
    }

    // The card is one click target; the heart and the bar's buttons are their own.
    void clicks() {
        Journal journal;
        Item value = product();
        value.wished = true;
        Config made = config(item(value));
        made.onTap = journal.action(QStringLiteral("tap"));
        made.onWishlistToggle = journal.action(QStringLiteral("wish"));
        made.onCartToggle = journal.quantityAction(QStringLiteral("cart"));
        std::unique_ptr<ProductServiceListCard> card(corvane::makeProductServiceListCard(made));
        card->resize(420, card->heightForWidth(420));
        card->show();
        settle();
        // shownWidget() returns a const pointer, while a simulated click needs a widget that can
        // change.
        auto* heart = qobject_cast<QToolButton*>(
            const_cast<QWidget*>(shownWidget(card.get(), "wishlistButton")));
        QVERIFY(heart);
        QVERIFY(heart->property("wished").toBool());
        QTest::mouseClick(heart, Qt::LeftButton);
        QTest::mouseClick(card->bottomBar()->cartButton(), Qt::LeftButton);
        QTest::mouseClick(card.get(), Qt::LeftButton, {}, QPoint(4, 4));
        // The label must let the click through to the card, so this counts as a second tap.
        QTest::mouseClick(const_cast<QWidget*>(shownWidget(card.get(), "nameLabel")),
                          Qt::LeftButton);
        // Four clicks, four entries. If the heart or the cart button also passed its click on to
        // the card, extra taps would show up here.
        QCOMPARE(journal.calls, (QStringList{"wish:P1", "cart:P1:1", "tap:P1", "tap:P1"}));
    }
};

VELKORA_TEST(ProductServiceListCardTest)
#include "tst_product_service_list_card.moc"
