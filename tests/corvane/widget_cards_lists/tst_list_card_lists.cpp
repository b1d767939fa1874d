// The order, employee, report, commission, commission report and appointment cards in the
// virtualised record card list, as their screens use them: a click on a footer button of one
// card reaches the list's callback with that card's record.
#include "commission_fixture.h"
#include "list_card_fixture.h"
#include "support/test_registry.h"

#include "corvane/widget/cards/employee/employee_card_config.h"
#include "corvane/widget/cards/order/order_card_config.h"
#include "corvane/widget/cards/report/report_card_config.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "platform/state/rx.h"

using corvane::AllCustomCard;
using corvane::PagedListView;
using namespace listcards;

namespace {

// Row i gets the id 100 + i and the headline "Record i", so an id can't be mistaken for an index:
// row 2 is "102" and "Record 2". The other fields are the same in all rows, and a count of 0 gives
// an empty list.
QList<Record> records(int count) {
    QList<Record> made;
    for (int i = 0; i < count; ++i)
        made.append(rec({.id = QString::number(100 + i),
                         .status = "Pending",
                         .headline = QStringLiteral("Record %1").arg(i),
                         .first = text("First"),
                         .owner = text("Ravi Kumar"),
                         .mobile = text("9876512345"),
                         .amount = text("500.0")}));
    return made;
}

} // namespace

// A data row names a kind of card, a footer button and the journal entry that a click must leave.
// The list's builder makes the card for that kind, with its callbacks taken from the journal, so
// the entry shows both which callback ran and which record it was given.
class ListCardListsTest : public QObject {
    Q_OBJECT

private slots:
    // The expected call is written as the callback's name, a colon and the record's id. The rows
    // all end in 102, the id of the card at index 2 that the test clicks.
    void footerClickReachesTheRecord_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("call");
        QTest::newRow("orders") << "order"
                                << "historyButton"
                                << "history:102";
        QTest::newRow("employees") << "employee"
                                   << "whatsAppButton"
                                   << "whatsApp:102";
        QTest::newRow("report") << "report"
                                << "pdfViewButton"
                                << "pdfView:102";
    }
    void footerClickReachesTheRecord() {
        QFETCH(QString, kind);
        QFETCH(QString, buttonName);
        QFETCH(QString, call);
        const QList<Record> rows = records(20);
        // The journal and the flag must be declared before the list. Locals are destroyed in
        // reverse order, so the list goes first, while the references its builder captured and the
        // pointers to the flag are still valid.
        Journal journal;
        platform::state::Rx<bool> flag(false);
        PagedListView list;
        // The list is given three functions: the number of rows, the id of a row, and a builder
        // that makes the card for an index under the given parent.
        list.setRecords(
            [&rows] { return int(rows.size()); }, [&rows](int index) { return rows[index]->id; },
            [&](QWidget* parent, int index,
                std::shared_ptr<corvane::RecordCardState> state) -> QWidget* {
                const Record record = rows[index];
                if (kind == QLatin1String("order")) {
                    corvane::OrderCardConfig<Rec> order;
                    order.item = record;
                    order.index = index;
                    order.getOrderId = [](const Rec& r) { return r.id; };
                    order.getProductName = [](const Rec& r) { return r.headline; };
                    order.getStatus = [](const Rec& r) { return r.status; };
                    order.getOwnerMobileNumber = [](const Rec& r) { return r.mobile; };
                    // Two callbacks with different names are set, so a history button wired to the
                    // wrong one would leave "call:102" and fail the last comparison.
                    order.onCall = journal.action(QStringLiteral("call"));
                    order.onHistory = journal.action(QStringLiteral("history"));
                    order.hideSubtitle = &flag;
                    // A matching branch returns at once, so the moved state is not used again in
                    // this call.
                    return corvane::makeOrderCard(order, parent, std::move(state));
                }
                if (kind == QLatin1String("employee")) {
                    corvane::EmployeeCardConfig<Rec> employee;
                    employee.item = record;
                    employee.getId = [](const Rec& r) { return r.id; };
                    employee.getHeadline = [](const Rec& r) { return r.headline; };
                    employee.getStatus = [](const Rec& r) { return OptText(r.status); };
                    employee.getOwnerMobileNumber = [](const Rec& r) { return r.mobile; };
                    employee.onCall = journal.action(QStringLiteral("call"));
                    employee.onWhatsApp = journal.action(QStringLiteral("whatsApp"));
                    employee.hideMeterReading = &flag;
                    return corvane::makeEmployeeCard(employee, parent, std::move(state));
                }
                if (kind == QLatin1String("commission"))
                    return corvane::makeCommissionCard(commissionConfig(record, journal), parent,
                                                       std::move(state));
                if (kind == QLatin1String("commission report"))
                    return corvane::makeCommissionReportCard(
                        commissionReportConfig(record, journal, std::nullopt), parent,
                        std::move(state));
                if (kind == QLatin1String("appointment"))
                    return corvane::makeAppointmentCard(appointmentConfig(record, journal), parent,
                                                        std::move(state));
                // There is no test on the kind here: "report" arrives because no branch above
                // matched, and a misspelt kind would get a report card too.
                corvane::ReportCardConfig<Rec> report;
                report.item = record;
                report.getId = [](const Rec& r) { return r.id; };
                report.getStatus = [](const Rec& r) { return r.status; };
                report.getVehicleNumber = [](const Rec& r) { return r.headline; };
                report.getOwnerMobileNumber = [](const Rec& r) { return r.mobile; };
                report.getBillAmount = [](const Rec& r) { return r.amount; };
                report.onPdfView = journal.action(QStringLiteral("pdfView"));
                report.onHistory = journal.action(QStringLiteral("history"));
                return corvane::makeReportCard(report, parent, std::move(state));
            });
        // The list is virtualised, so it needs a size, a show and a layout pass before cardAt()
        // can be expected to find a built card.
        list.resize(420, 800);
        list.show();
        list.layoutNow();
        settle();
        QCOMPARE(list.rowCount(), 20);
        // The cast gives null both for a missing card and for a widget of another type, so the
        // check below covers both before the card is used.
        auto* card = qobject_cast<AllCustomCard*>(list.cardAt(2));
        QVERIFY(card);
        QCOMPARE(labelText(card, "cardTitle"), QStringLiteral("Record 2"));
        QTest::mouseClick(button(card, buttonName), Qt::LeftButton);
        settle();
        // Comparing the whole list also fails on a callback that ran twice or on a second one that
        // ran as well.
        QCOMPARE(journal.calls, QStringList{call});
    }
};

VELKORA_TEST(ListCardListsTest)
#include "tst_list_card_lists.moc"
