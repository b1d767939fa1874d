// The Reminder and Inquiry tabs of the two shop homes, built by the homes themselves: the
// reminder card's title and subtitle by the shop's core business and the role, as the list
// shows them, and the shop's inquiry card.
#include "tab_fixtures.h"

#include "corvane/screens_shop_home/shop_home_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>

using shophometest::ShopFixture;

namespace {

// The text a card label shows; empty when the label is hidden or absent.
QString shownText(const QWidget* card, const char* name) {
    const auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
    return label && label->isVisibleTo(card) ? label->text() : QString();
}

QByteArray reminderAnswer(const QByteArray& record) {
    return QByteArray(R"({"status": 1, "data": [)") + record + QByteArray("]}");
}

} // namespace

class ShopHomeTabsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // Title and subtitle of the shop's reminder card, by core business and role. The card
    // leaves out empty subtitle parts; a laundry card shows only the third part.
    void reminderTitles_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        const QString garage = QStringLiteral("TYRE SHOP");
        const QString product = QStringLiteral("MOBILE REPAIR SHOP");
        const QString laundry = QStringLiteral("LAUNDRY");
        const QString noInfo = QStringLiteral("No Vehicle Info");
        QTest::newRow("garage vehicle") << garage << false << tabtest::kVehicle << "KA01"
                                        << "City · VX · Honda";
        QTest::newRow("product name of blanks falls through to the service")
            << garage << false << tabtest::kBlankProduct << "Wash" << noInfo;
        QTest::newRow("garage flow without vehicle_info, employee")
            << garage << true << tabtest::kNothing << "No Vehicle" << noInfo;
        QTest::newRow("product business with brand")
            << product << false << tabtest::kProduct << "Oil"
            << "Castrol";
        QTest::newRow("product business without brand")
            << product << true << tabtest::kProductNoBrand << "Oil" << noInfo;
        QTest::newRow("product business without product")
            << product << false << tabtest::kNothing << "No Product" << noInfo;
        QTest::newRow("laundry owner, no garments")
            << laundry << false << tabtest::kGarments0 << "Laundry Job"
            << "";
        QTest::newRow("laundry owner, one garment")
            << laundry << false << tabtest::kGarments1 << "Shirt"
            << "";
        QTest::newRow("laundry owner, four garments")
            << laundry << false << tabtest::kGarments4 << "Shirt (+3)"
            << "";
        QTest::newRow("laundry employee, no garments")
            << laundry << true << tabtest::kGarments0 << "KA01"
            << "Honda";
        QTest::newRow("laundry employee, one garment")
            << laundry << true << tabtest::kGarments1 << "No Vehicle"
            << "";
        QTest::newRow("laundry employee, four garments")
            << laundry << true << tabtest::kGarments4 << "No Vehicle"
            << "";
    }
    void reminderTitles() {
        QFETCH(QString, core);
        QFETCH(bool, employee);
        QFETCH(QByteArray, record);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        ShopFixture f(employee, core);
        f.env.answer("garage_shop_jobcard_reminder_list", reminderAnswer(record));
        QVERIFY(f.loaded());
        f.home()->genericHome()->changeTab(1);
        QVERIFY(shophometest::spinUntil(
            [&f] { return f.shown<corvane::RemindersCard>().size() == 1; }));
        const corvane::RemindersCard* card = f.shown<corvane::RemindersCard>().first();
        QCOMPARE(shownText(card, "cardTitle"), title);
        QCOMPARE(shownText(card, "cardSubtitle"), subtitle);
    }

    // The shop's status text falls back to `status`; the shop owner's reminder card offers
    // its history, the shop employee's of a product business none.
    void reminderStatusAndHistory_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<bool>("history");
        QTest::newRow("owner, product business") << "MOBILE REPAIR SHOP" << false << true;
        QTest::newRow("employee, product business") << "MOBILE REPAIR SHOP" << true << false;
        QTest::newRow("employee, garage flow") << "TYRE SHOP" << true << true;
    }
    void reminderStatusAndHistory() {
        QFETCH(QString, core);
        QFETCH(bool, employee);
        QFETCH(bool, history);
        ShopFixture f(employee, core);
        QVERIFY(f.loaded());
        const corvane::ReminderTab tab(f.home()->reminderTabContext());
        const auto config = tab.cardConfig(
            0, tabtest::jobOf(R"({"id": 5, "reminder_status": "", "status": "Pending"})"));
        QCOMPARE(config.getStatus(*config.item).value_or(QString()), QStringLiteral("Pending"));
        QCOMPARE(bool(config.onHistory), history);
    }

    // The shop's lead card: no status of its own when absent (also on the employee's home),
    // and the employee of a product business has no history action.
    void inquiryCard_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<bool>("history");
        QTest::newRow("owner") << "TYRE SHOP" << false << false;
        QTest::newRow("employee, garage flow") << "TYRE SHOP" << true << true;
        QTest::newRow("employee, product business") << "MOBILE REPAIR SHOP" << true << false;
    }
    void inquiryCard() {
        QFETCH(QString, core);
        QFETCH(bool, employee);
        QFETCH(bool, history);
        ShopFixture f(employee, core);
        QVERIFY(f.loaded());
        const corvane::InquiryTab tab(f.home()->inquiryTabContext());
        const auto config = tab.cardConfig(0, tabtest::Lead{.id = 3});
        QCOMPARE(config.getStatus(*config.item).value_or(QStringLiteral("none")), QString());
        QCOMPARE(bool(config.onHistory), history);
    }
};

VELKORA_TEST(ShopHomeTabsTest)
#include "tst_shop_home_tabs.moc"
