// The order, employee and report cards: what the generic record card shows for each adapter's
// inputs, and what a click on the card body does.
#include "list_card_fixture.h"
#include "support/test_registry.h"

#include "corvane/widget/cards/employee/employee_card_config.h"
#include "corvane/widget/cards/order/order_card_config.h"
#include "corvane/widget/cards/report/report_card_config.h"
#include "platform/state/rx.h"

using corvane::AllCustomCard;
using namespace listcards;

namespace {

// Maps the record's general fields to an order: first is the SKU code, second the brand, headline
// the product name. The subtitle flag and the status builder are left for the test to set. The
// callbacks write to the journal passed in, so it must outlive the card.
corvane::OrderCardConfig<Rec> orderConfig(Record record, Journal& journal) {
    corvane::OrderCardConfig<Rec> order;
    order.item = std::move(record);
    order.getOrderId = [](const Rec& r) { return r.id; };
    order.getProductName = [](const Rec& r) { return r.headline; };
    order.getSkuCode = [](const Rec& r) { return r.first; };
    order.getBrandName = [](const Rec& r) { return r.second; };
    order.getOwnerName = [](const Rec& r) { return r.owner; };
    order.getStatus = [](const Rec& r) { return r.status; };
    order.getBillAmount = [](const Rec& r) { return r.amount; };
    order.getOwnerMobileNumber = [](const Rec& r) { return r.mobile; };
    order.onCall = journal.action(QStringLiteral("call"));
    order.onWhatsApp = journal.action(QStringLiteral("whatsApp"));
    order.onHistory = journal.action(QStringLiteral("history"));
    order.onActivity = journal.action(QStringLiteral("activity"));
    return order;
}

// Here first, second and third are the three parts of the subtitle. Unlike the order and report
// helpers this one sets onTap, which is why a click on the body leaves an entry for an employee
// and none for the others. The meter flag and the status builder are for the test to set.
corvane::EmployeeCardConfig<Rec> employeeConfig(Record record, Journal& journal) {
    corvane::EmployeeCardConfig<Rec> employee;
    employee.item = std::move(record);
    employee.getId = [](const Rec& r) { return r.id; };
    employee.getHeadline = [](const Rec& r) { return r.headline; };
    employee.getFirstSubtitle = [](const Rec& r) { return r.first; };
    employee.getSecondSubtitle = [](const Rec& r) { return r.second; };
    employee.getThirdSubtitle = [](const Rec& r) { return r.third; };
    employee.getOwnerName = [](const Rec& r) { return r.owner; };
    // The employee list's getter: "Select Status" for an empty status.
    employee.getStatus = [](const Rec& r) {
        return OptText(r.status.isEmpty() ? QStringLiteral("Select Status") : r.status);
    };
    employee.getOwnerMobileNumber = [](const Rec& r) { return r.mobile; };
    employee.onTap = journal.action(QStringLiteral("tap"));
    employee.onCall = journal.action(QStringLiteral("call"));
    employee.onWhatsApp = journal.action(QStringLiteral("whatsApp"));
    // The address adds no button by itself: the buttons that employeeCard expects are call and
    // WhatsApp.
    employee.getEmail = [](const Rec&) { return text("ravi@example.in"); };
    return employee;
}

// The title comes from headline, and the subtitle from first, second and third as vehicle name,
// model and company brand. The amount's label and the two hide flags are left to the test.
corvane::ReportCardConfig<Rec> reportConfig(Record record, Journal& journal) {
    corvane::ReportCardConfig<Rec> report;
    report.item = std::move(record);
    report.getId = [](const Rec& r) { return r.id; };
    report.getStatus = [](const Rec& r) { return r.status; };
    report.getVehicleNumber = [](const Rec& r) { return r.headline; };
    report.getVehicleName = [](const Rec& r) { return r.first; };
    report.getVehicleModel = [](const Rec& r) { return r.second; };
    report.getCompanyBrand = [](const Rec& r) { return r.third; };
    report.getOwnerName = [](const Rec& r) { return r.owner; };
    report.getOwnerMobileNumber = [](const Rec& r) { return r.mobile; };
    report.getBillAmount = [](const Rec& r) { return r.amount; };
    report.getAssignedEmployeeName = [](const Rec& r) { return r.employee; };
    report.getBillingDate = [](const Rec& r) { return r.billingDate; };
    report.onCall = journal.action(QStringLiteral("call"));
    report.onWhatsApp = journal.action(QStringLiteral("whatsApp"));
    report.onEmail = journal.action(QStringLiteral("email"));
    report.onPdfView = journal.action(QStringLiteral("pdfView"));
    report.onPdfShare = journal.action(QStringLiteral("pdfShare"));
    report.onHistory = journal.action(QStringLiteral("history"));
    // Accepted and never read: a meter reading here would show if it were passed on.
    report.getMeterReading = [](const Rec& r) { return r.meter; };
    return report;
}

} // namespace

// The adapters are tested at two points. The make functions turn an adapter's config into a
// finished AllCustomCard, whose child widgets are looked up by object name. The config functions
// stop one step earlier and return the generic config, so a test can inspect or change it before
// building the card. Flags are handed over as pointers to locals, so they are declared before the
// card and outlive it.
class RecordCardAdaptersTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Order card ----

    void orderCard_data() {
        // sku and brand go into the record and subtitle is what must come out of them. The status
        // column carries a prefix that tells the two displays apart: "chip:" without a status
        // builder, "list:" with one.
        QTest::addColumn<OptText>("sku");
        QTest::addColumn<OptText>("brand");
        QTest::addColumn<OptText>("mobile");
        QTest::addColumn<bool>("statusBuilder");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("buttons");
        const QStringList all{"callButton", "whatsAppButton", "historyButton", "activityButton"};
        // Without a mobile number the call and WhatsApp buttons stay in the footer but are greyed.
        // History and activity need no number and are unchanged.
        const QStringList greyed{"callButton(grey)", "whatsAppButton(grey)", "historyButton",
                                 "activityButton"};
        QTest::newRow("sku and brand")
            << text("BP-204") << text("Bosch") << text("9876512345") << false << "BP-204 · Bosch"
            << "chip:Pending" << all;
        // A missing SKU leaves no separator behind: the subtitle is "Bosch", not " · Bosch".
        QTest::newRow("only a brand")
            << OptText() << text("Bosch") << text("9876512345") << false << "Bosch"
            << "chip:Pending" << all;
        // The SKU is an empty string and the brand has no value at all. Both count as missing, and
        // with nothing left to join the placeholder text appears.
        QTest::newRow("neither") << text("") << OptText() << text("9876512345") << false
                                 << "No Vehicle Info"
                                 << "chip:Pending" << all;
        QTest::newRow("status builder given")
            << text("BP-204") << text("Bosch") << text("9876512345") << true << "BP-204 · Bosch"
            << "list:Pending" << all;
        QTest::newRow("no mobile")
            << text("BP-204") << text("Bosch") << OptText() << false << "BP-204 · Bosch"
            << "chip:Pending" << greyed;
    }
    void orderCard() {
        QFETCH(OptText, sku);
        QFETCH(OptText, brand);
        QFETCH(OptText, mobile);
        QFETCH(bool, statusBuilder);
        QFETCH(QString, subtitle);
        QFETCH(QString, status);
        QFETCH(QStringList, buttons);
        Journal journal;
        QStringList given;
        platform::state::Rx<bool> hideSubtitle(false);
        // The third text has no getter in orderConfig. If it found its way into the subtitle, the
        // exact comparison below would fail.
        auto order = orderConfig(rec({.id = "41",
                                      .status = "Pending",
                                      .headline = text("Brake Pad Set"),
                                      .first = sku,
                                      .second = brand,
                                      .third = text("never shown"),
                                      .owner = text("Ravi Kumar"),
                                      .mobile = mobile,
                                      .amount = text("1250.0")}),
                                 journal);
        order.hideSubtitle = &hideSubtitle;
        if (statusBuilder)
            order.buildStatusDropdown = listcards::statusBuilder(&given);
        // The card is made without a parent, so no Qt parent would delete it and the unique_ptr
        // owns it.
        std::unique_ptr<AllCustomCard> card(corvane::makeOrderCard(order));
        QCOMPARE(labelText(card.get(), "cardTitle"), QStringLiteral("Brake Pad Set"));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), subtitle);
        QCOMPARE(statusShown(card.get()), status);
        // The builder notes the status and the id when it is called, so "Pending/41" alone in the
        // list means it ran once, for this record. Without a builder the list must stay empty.
        QCOMPARE(given, statusBuilder ? QStringList{"Pending/41"} : QStringList());
        QCOMPARE(labelText(card.get(), "ownerName"), QStringLiteral("Ravi Kumar"));
        // The record's "1250.0" is shown without its zero decimal. The text after the bar is the
        // label, which this test never sets, so it is the one an order card has by itself.
        QCOMPARE(amountText(card.get()), QStringLiteral("₹1250|Bill Amount"));
        // orderConfig gives no billing date, and the whole row is then absent rather than empty.
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("billingDateRow")));
        QVERIFY(!card->showsBanner());
        QCOMPARE(buttonNames(*card), buttons);
        // A click on the body does nothing.
        clickBody(card.get());
        // Four footer callbacks are set, so an empty journal also shows that the click on the body
        // did not reach one of them.
        QCOMPARE(journal.calls, QStringList());
    }

    // The live flag takes the subtitle away on the same card, and brings it back.
    void orderSubtitleFollowsTheFlag() {
        Journal journal;
        platform::state::Rx<bool> hideSubtitle(false);
        // With no SKU in the record the subtitle is the brand alone, here "Castrol".
        auto order = orderConfig(rec({.id = "7",
                                      .status = "Pending",
                                      .headline = text("Oil"),
                                      .second = text("Castrol")}),
                                 journal);
        order.hideSubtitle = &hideSubtitle;
        std::unique_ptr<AllCustomCard> card(corvane::makeOrderCard(order));
        // The pointer is kept to be compared after the flag changes: finding the same label again
        // shows that the title was not rebuilt along with the subtitle.
        auto* title = card->findChild<QLabel*>(QStringLiteral("cardTitle"));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Castrol"));
        // No event processing happens between set() and the next check, so the card has to react
        // to the flag at once.
        hideSubtitle.set(true);
        // A hidden subtitle reads as empty text. The placeholder "No Vehicle Info" belongs to
        // missing values and must not appear here.
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QString());
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("cardTitle")), title);
        hideSubtitle.set(false);
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Castrol"));
    }

    // Whatever meter reading the record carries, an order card shows none: its meter flag is a
    // fixed true.
    void orderNeverShowsTheMeter() {
        Journal journal;
        // The order config is a temporary that is gone after this statement, so the generic config
        // can't refer back into it, and the flag it points to must live somewhere else.
        auto config = corvane::orderCardConfig(
            orderConfig(rec({.id = "8", .status = "Pending", .meter = text("12850")}), journal));
        // The pointer is checked before it is read, so a missing flag fails the test instead of
        // crashing it.
        QVERIFY(config.hideMeterInfo && config.hideMeterInfo->get());
        // The getter is set on the generic config itself. A reading of 12850 is now available, and
        // the flag alone is left to keep it off the card.
        config.getMeterReading = [](const Rec& r) { return r.meter; };
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("meterReading")));
        QVERIFY(!config.buildEmployeeDropdown);
        // The generic config has no tap callback, which is what makes a click on an order's body
        // do nothing.
        QVERIFY(!config.onTap);
        QVERIFY(config.customActionButtons.isEmpty());
    }

    // ---- Employee card ----

    void employeeCard_data() {
        // headlineGetter tells whether the config has a getter at all, which is a different case
        // from a getter that returns no value. given is the status and id the status builder must
        // receive.
        QTest::addColumn<bool>("headlineGetter");
        QTest::addColumn<OptText>("headline");
        QTest::addColumn<OptText>("first");
        QTest::addColumn<OptText>("second");
        QTest::addColumn<OptText>("third");
        QTest::addColumn<QString>("status");
        QTest::addColumn<OptText>("mobile");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("buttons");
        const QStringList both{"callButton", "whatsAppButton"};
        QTest::newRow("job title") << true << text("Mechanic") << OptText() << OptText()
                                   << OptText() << "Active" << text("9876512345") << "Mechanic"
                                   << "No Vehicle Info"
                                   << "Active/12" << both;
        // An empty headline is treated like a missing one and gives the dash as title.
        QTest::newRow("empty job title") << true << text("") << OptText() << OptText() << OptText()
                                         << "Active" << text("9876512345") << "—"
                                         << "No Vehicle Info"
                                         << "Active/12" << both;
        // The record does hold "Mechanic", but without a getter the card can't reach it, so the
        // title is the dash.
        QTest::newRow("no headline getter") << false << text("Mechanic") << OptText() << OptText()
                                            << OptText() << "Active" << text("9876512345") << "—"
                                            << "No Vehicle Info"
                                            << "Active/12" << both;
        // The headline has no value and the three subtitle parts are empty strings, so the title
        // and the subtitle both fall back to their placeholders.
        QTest::newRow("all subtitle values empty")
            << true << OptText() << text("") << text("") << text("") << "Active"
            << text("9876512345") << "—"
            << "No Vehicle Info"
            << "Active/12" << both;
        // The empty middle part is skipped with its separator: "Pune", "" and "Shift B" give "Pune
        // · Shift B", with one dot and not two.
        QTest::newRow("subtitle joined in full")
            << true << text("Painter") << text("Pune") << text("") << text("Shift B") << "Active"
            << text("9876512345") << "Painter"
            << "Pune · Shift B"
            << "Active/12" << both;
        // The getter in employeeConfig replaces the empty status before the card sees it, so the
        // builder is called with "Select Status" and not with an empty string.
        QTest::newRow("empty status") << true << text("Mechanic") << OptText() << OptText()
                                      << OptText() << "" << text("9876512345") << "Mechanic"
                                      << "No Vehicle Info"
                                      << "Select Status/12" << both;
        QTest::newRow("no mobile")
            << true << text("Mechanic") << OptText() << OptText() << OptText() << "Active"
            << OptText() << "Mechanic"
            << "No Vehicle Info"
            << "Active/12" << QStringList{"callButton(grey)", "whatsAppButton(grey)"};
    }
    void employeeCard() {
        QFETCH(bool, headlineGetter);
        QFETCH(OptText, headline);
        QFETCH(OptText, first);
        QFETCH(OptText, second);
        QFETCH(OptText, third);
        QFETCH(QString, status);
        QFETCH(OptText, mobile);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, given);
        QFETCH(QStringList, buttons);
        Journal journal;
        QStringList statuses;
        // The test later compares the address of this flag and not just its value, so it has to
        // stay in place for as long as the card exists.
        platform::state::Rx<bool> hideMeter(true);
        auto employee = employeeConfig(rec({.id = "12",
                                            .status = status,
                                            .headline = headline,
                                            .first = first,
                                            .second = second,
                                            .third = third,
                                            .owner = text("Vikram"),
                                            .mobile = mobile}),
                                       journal);
        // Empties the getter that employeeConfig has set, so the card is built with none.
        if (!headlineGetter)
            employee.getHeadline = {};
        employee.hideMeterReading = &hideMeter;
        employee.buildStatusDropdown = listcards::statusBuilder(&statuses);
        std::unique_ptr<AllCustomCard> card(corvane::makeEmployeeCard(employee));
        QCOMPARE(labelText(card.get(), "cardTitle"), title);
        QCOMPARE(labelText(card.get(), "cardSubtitle"), subtitle);
        // One entry means that building the card asked the builder for one status widget.
        QCOMPARE(statuses, QStringList{given});
        QCOMPARE(labelText(card.get(), "ownerName"), QStringLiteral("Vikram"));
        QCOMPARE(amountText(card.get()), QStringLiteral("<none>"));
        QVERIFY(card->inputs().hideStatusBanner);
        QVERIFY(!card->showsBanner());
        // The card must hold the very pointer it was given. A copy of the value would equal true
        // as well, but would no longer follow the list's flag.
        QCOMPARE(card->inputs().hideMeterInfo, &hideMeter);
        QCOMPARE(buttonNames(*card), buttons);
        // A click on the body opens the employee.
        clickBody(card.get());
        // The single entry also shows that the click on the body did not set off the call or
        // WhatsApp callback.
        QCOMPARE(journal.calls, QStringList{"tap:12"});
    }

    // The banner stays off even for a record the generic card would mark as a draft, and the
    // list's header content takes the header's right side.
    void employeeConfigChoices() {
        Journal journal;
        auto employee = employeeConfig(rec({.id = "3", .status = "Active"}), journal);
        employee.buildHeaderCustomContent = [](const Rec&) {
            // The label is created without a parent. Its object name is what the last check uses
            // to find it in the card.
            auto* label = new QLabel(QStringLiteral("Admin"));
            label->setObjectName(QStringLiteral("headerExtra"));
            return label;
        };
        auto config = corvane::employeeCardConfig(employee);
        QVERIFY(config.hideStatusBanner);
        // The flag is there but false, so an employee card keeps its subtitle line, even if that
        // line holds just the placeholder.
        QVERIFY(config.hideVehicleInfo && !config.hideVehicleInfo->get());
        QVERIFY(!config.buildCustomSection);
        QVERIFY(config.customActionButtons.isEmpty());
        // The draft tag is added after the adapter has run. The card then counts as a draft, and
        // the adapter's hideStatusBanner must still win over it.
        config.getDraftTag = [](const Rec&) { return text("draft"); };
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QVERIFY(card->isDraft());
        QVERIFY(!card->showsBanner());
        QCOMPARE(labelText(card.get(), "headerExtra"), QStringLiteral("Admin"));
    }

    // ---- Report card ----

    void reportCard_data() {
        // label is the caption under which the amount is shown, and amount is the text and caption
        // together, joined by a bar. date and employee feed the line that dateLine describes.
        QTest::addColumn<QString>("label");
        QTest::addColumn<OptText>("date");
        QTest::addColumn<OptText>("employee");
        QTest::addColumn<OptText>("mobile");
        QTest::addColumn<QString>("amount");
        // The texts of the date line (there whenever the date getter is given).
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QStringList>("buttons");
        const QStringList all{"callButton",     "whatsAppButton", "pdfViewButton",
                              "pdfShareButton", "historyButton",  "emailButton"};
        // The greyed names are made by position: 0 and 1 must stay the call and WhatsApp buttons
        // in the list above, or the suffix lands on the wrong ones. The email button is not
        // greyed, since it needs no mobile number.
        QStringList greyed = all;
        greyed[0] += QStringLiteral("(grey)");
        greyed[1] += QStringLiteral("(grey)");
        // The getters for date and employee exist but return no value, so the date line is present
        // with no text.
        QTest::newRow("own label") << "Total Earned" << OptText() << OptText() << text("9876512345")
                                   << "₹4600|Total Earned"
                                   << "" << all;
        // The date and the employee are separate labels. The test joins their texts without a
        // space, hence "10-06-2024Vikram".
        QTest::newRow("date and employee") << "Bill Amount" << text("10-06-2024") << text("Vikram")
                                           << text("9876512345") << "₹4600|Bill Amount"
                                           << "Date: 10-06-2024Vikram" << all;
        // Without an employee the line ends after the date and leaves no filler for the missing
        // name.
        QTest::newRow("date alone") << "Bill Amount" << text("10-06-2024") << OptText()
                                    << text("9876512345") << "₹4600|Bill Amount"
                                    << "Date: 10-06-2024" << all;
        QTest::newRow("no mobile")
            << "Bill Amount" << OptText() << OptText() << OptText() << "₹4600|Bill Amount"
            << "" << greyed;
    }
    void reportCard() {
        QFETCH(QString, label);
        QFETCH(OptText, date);
        QFETCH(OptText, employee);
        QFETCH(OptText, mobile);
        QFETCH(QString, amount);
        QFETCH(QString, dateLine);
        QFETCH(QStringList, buttons);
        Journal journal;
        // False means that the flag does not hide a meter reading. The record carries 12850, so if
        // no reading appears, it is because the getter was not passed on.
        platform::state::Rx<bool> hideMeter(false);
        platform::state::Rx<bool> hideVehicle(false);
        auto report = reportConfig(rec({.id = "900",
                                        .status = "Delivered",
                                        .headline = text("MH12AB1000"),
                                        .first = text("Splendor Plus"),
                                        .second = text("Self Start"),
                                        .third = text("Hero"),
                                        .owner = text("Ravi Kumar"),
                                        .mobile = mobile,
                                        .amount = text("4600.0"),
                                        .billingDate = date,
                                        .employee = employee,
                                        .meter = text("12850")}),
                                   journal);
        report.billAmountLabel = label;
        report.hideMeterInfo = &hideMeter;
        report.hideVehicleInfo = &hideVehicle;
        std::unique_ptr<AllCustomCard> card(corvane::makeReportCard(report));
        QCOMPARE(labelText(card.get(), "cardTitle"), QStringLiteral("MH12AB1000"));
        QCOMPARE(labelText(card.get(), "cardSubtitle"),
                 QStringLiteral("Splendor Plus · Self Start · Hero"));
        QCOMPARE(statusShown(card.get()), QStringLiteral("chip:Delivered"));
        QCOMPARE(amountText(card.get()), amount);
        // The row has to exist even when there is no date. Checking it here also guards the loop
        // below, which reads through the pointer.
        auto* row = card->findChild<QWidget*>(QStringLiteral("billingDateRow"));
        QVERIFY(row);
        QStringList shown;
        for (const QLabel* label : row->findChildren<QLabel*>())
            shown.append(label->text());
        QCOMPARE(shown.join(QString()), dateLine);
        // The meter getter it accepts is not passed on.
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("meterReading")));
        QVERIFY(!card->showsBanner());
        QCOMPARE(buttonNames(*card), buttons);
        // A click on the body does nothing.
        clickBody(card.get());
        // Six footer callbacks are set, and a click outside the buttons must not run one of them.
        QCOMPARE(journal.calls, QStringList());
    }

    // For a report the flag hides part of the subtitle and not the whole line, as it does for an
    // order: "Activa · Honda" becomes "Honda", because the vehicle name goes and the company brand
    // stays.
    void reportSubtitleFollowsItsFlag() {
        Journal journal;
        platform::state::Rx<bool> hideVehicle(false);
        auto report = reportConfig(
            rec({.id = "1", .status = "Ready", .first = text("Activa"), .third = text("Honda")}),
            journal);
        report.hideVehicleInfo = &hideVehicle;
        std::unique_ptr<AllCustomCard> card(corvane::makeReportCard(report));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Activa · Honda"));
        hideVehicle.set(true);
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Honda"));
        // The same report config is used a second time, so building the card must leave it intact.
        const auto config = corvane::reportCardConfig(report);
        // reportConfig sets no index, and -1 is what the generic config holds in that case.
        QCOMPARE(config.index, -1);
        QVERIFY(!config.onTap && !config.buildRightSideContent && !config.buildCustomSection);
    }
};

VELKORA_TEST(RecordCardAdaptersTest)
#include "tst_record_card_adapters.moc"
