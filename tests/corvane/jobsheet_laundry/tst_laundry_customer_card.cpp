// The laundry job card's customer card: the debounced search from its own field, choosing a
// result, a new customer from the typed text, clearing, edit mode and the result rows.
#include "support/test_registry.h"

#include "corvane/jobsheet_laundry/laundry_fixture.h"

#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_customer_selection_card.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using corvane::LaundryCustomerSelectionCard;
using laundrytest::Laundry;
using laundrytest::settle;

namespace {

// Record 7 carries address parts and record 8 only a name and a number, so one answer covers both
// shapes of a result row. It stays a bare JSON array because `answerCustomers` wraps it in the
// status object.
const QByteArray kTwoCustomers =
    R"([{"id":7,"username":"Asha","phoneno":"9876500007","flat_house_number":"12","wing":"A",)"
    R"("building_society_name":"Sunrise","area":"Baner"},{"id":8,"username":"Ravi Kumar",)"
    R"("phoneno":"9876500008"}])";

QString searchOf(const testsupport::RecordedRequest& request) {
    return hometest::textOf(request, "search");
}

// Null when the card shows no chosen customer, which the tests use as the sign that nothing is
// chosen.
QWidget* chosenBox(LaundryCustomerSelectionCard* card) {
    return card->findChild<QWidget*>(QStringLiteral("laundryCustomerDetails"));
}

// Adds to the text already in the field and runs pending events, but leaves the fake clock alone,
// so typing by itself never ends the search pause; `advance` does that. Not usable in edit mode,
// where `searchField()` is null.
void type(LaundryCustomerSelectionCard* card, const QString& text) {
    QTest::keyClicks(card->searchField()->editor(), text);
    settle();
}

} // namespace

// Each test builds its own `Laundry`, so request counts start from nothing and no customer chosen
// in one test reaches the next.
class LaundryCustomerCardTest : public QObject {
    Q_OBJECT

private slots:
    void searchWaitsForQuietTypingAndSendsTheLastText_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("sent");
        QTest::newRow("two digits") << QStringList{QStringLiteral("98")} << "98";
        QTest::newRow("typing on within the pause")
            << QStringList{QStringLiteral("98"), QStringLiteral("76")} << "9876";
        QTest::newRow("one letter") << QStringList{QStringLiteral("r")} << "r";
    }
    // Each piece is followed by 300 ms, which is too short to search, and the final 200 ms brings
    // the quiet time to 500 ms. With "98" then "76", 600 ms have passed since the first key at the
    // zero check, yet only 300 since the last, so a pause that did not restart on typing would
    // fail there.
    void searchWaitsForQuietTypingAndSendsTheLastText() {
        QFETCH(QStringList, pieces);
        QFETCH(QString, sent);
        Laundry h;
        h.answerCustomers(kTwoCustomers);
        // `Laundry` declares its own `c`, which hides the base fixture's member of the same name;
        // the qualified name picks the base one. The checks made through `h.c` rely on both
        // reaching the same controller.
        auto* card = h.show(new LaundryCustomerSelectionCard(h.Fixture::c));
        for (const QString& piece : pieces) {
            type(card, piece);
            h.advance(300);
        }
        QCOMPARE(h.count(laundrytest::kCustomerList), 0);
        h.advance(200);
        QVERIFY(h.waitForSearch());
        QCOMPARE(h.count(laundrytest::kCustomerList), 1);
        QCOMPARE(searchOf(h.last(laundrytest::kCustomerList)), sent);
        QVERIFY(card->resultsVisible.get());
        settle();
        QCOMPARE(card->findChildren<QWidget*>(QStringLiteral("laundryCustomerResult")).size(), 2);
        // The button for a new customer is offered even when the search found matches.
        QVERIFY(card->findChild<QPushButton*>(QStringLiteral("laundryAddNewCustomer")));
    }

    void choosingFillsTheFormAndStopsSearchingUntilCleared() {
        Laundry h;
        h.answerCustomers(kTwoCustomers);
        auto* card = h.show(new LaundryCustomerSelectionCard(h.Fixture::c));
        type(card, QStringLiteral("98"));
        h.advance(500);
        QVERIFY(h.waitForSearch());
        settle();
        // These are plain pointers into the result list, so they are used only up to the click.
        // `settle` also carries out deferred deletes, and later checks look widgets up again from
        // the card.
        const auto rows = card->findChildren<QWidget*>(QStringLiteral("laundryCustomerResult"));
        QCOMPARE(rows.size(), 2);
        // A result with address parts shows them on one line; one without shows none.
        QCOMPARE(rows.at(0)->findChildren<QLabel*>(QStringLiteral("laundryCustomerAddress")).size(),
                 1);
        QVERIFY(rows.at(0)
                    ->findChild<QLabel*>(QStringLiteral("laundryCustomerAddress"))
                    ->text()
                    .contains(QStringLiteral("12, A, Sunrise, Baner")));
        QVERIFY(!rows.at(1)->findChild<QLabel*>(QStringLiteral("laundryCustomerAddress")));

        QTest::mouseClick(rows.at(0), Qt::LeftButton);
        settle();
        // The choice is held in two places, the job sheet controller and the customer selection
        // controller, and a click on a row must set both.
        QCOMPARE(h.c->selectedCustomer.get()->id, std::optional<qint64>(7));
        QCOMPARE(h.cs().selectedCustomer.get()->id, std::optional<qint64>(7));
        QCOMPARE(card->searchText.get(), QStringLiteral("Asha"));
        QCOMPARE(h.cs().mobile.text(), QStringLiteral("9876500007"));
        QCOMPARE(h.cs().flatHouseNumberController.text(), QStringLiteral("12"));
        QCOMPARE(h.cs().areaController.text(), QStringLiteral("Baner"));
        QVERIFY(h.cs().mobileSuccess.get());
        QVERIFY(h.cs().areaSuccess.get());
        QVERIFY(!h.cs().wingError.get());
        QVERIFY(chosenBox(card));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("laundryChosenName"))->text(),
                 QStringLiteral("Asha"));

        // Typing on with a customer chosen searches nothing.
        type(card, QStringLiteral("1"));
        // 600 ms is longer than the pause, so a search still allowed here would raise the count to
        // 2.
        h.advance(600);
        QCOMPARE(h.count(laundrytest::kCustomerList), 1);

        // The clear button drops the card's customer; the customer selection keeps it.
        QTest::mouseClick(card->searchField()->clearButton(), Qt::LeftButton);
        settle();
        QVERIFY(!h.c->selectedCustomer.get());
        QCOMPARE(h.cs().selectedCustomer.get()->id, std::optional<qint64>(7));
        QVERIFY(!chosenBox(card));
        QCOMPARE(card->searchText.get(), QString());
        type(card, QStringLiteral("55"));
        h.advance(500);
        // Waits on the request count, since the search flags cannot tell this second search from
        // the first. It also shows that the customer still held by the selection controller does
        // not block searching.
        QVERIFY(QTest::qWaitFor([&h] { return h.count(laundrytest::kCustomerList) == 2; }, 5000));
        // An exact "55" proves that nothing of the earlier text was left in the field.
        QCOMPARE(searchOf(h.last(laundrytest::kCustomerList)), QStringLiteral("55"));
    }

    // Digits become the mobile number and other text the name; `focused` is the object name of the
    // field left empty.
    void addNewCustomerFromTheTypedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("focused");
        QTest::newRow("digits") << "9876543210"
                                << ""
                                << "9876543210"
                                << "name";
        QTest::newRow("a name") << "Ravi"
                                << "Ravi"
                                << ""
                                << "mobile";
    }
    void addNewCustomerFromTheTypedText() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, focused);
        Laundry h;
        // An empty answer still counts as a finished search and still offers the add button.
        h.answerCustomers("[]");
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        auto* card = new LaundryCustomerSelectionCard(h.Fixture::c);
        auto* nameField = new QLineEdit;
        nameField->setObjectName(QStringLiteral("name"));
        auto* mobileField = new QLineEdit;
        mobileField->setObjectName(QStringLiteral("mobile"));
        // The layout makes all three widgets children of `page`, so deleting the page in the
        // fixture's destructor removes them too.
        column->addWidget(card);
        column->addWidget(nameField);
        column->addWidget(mobileField);
        // The focus targets must be in place before the add button is pressed, as the delayed
        // focus goes to one of these two fields.
        h.cs().ownerNameFocusNode = nameField;
        h.cs().mobileFocusNode = mobileField;
        h.show(page);
        type(card, typed);
        h.advance(500);
        QVERIFY(h.waitForSearch());
        settle();
        auto* add = card->findChild<QPushButton*>(QStringLiteral("laundryAddNewCustomer"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        settle();
        const auto chosen = h.cs().selectedCustomer.get();
        QVERIFY(chosen);
        // A new customer has the id 0, not an unset id.
        QCOMPARE(chosen->id, std::optional<qint64>(0));
        // The "-" fallback tells an unset value from an empty one: for typed digits the name must
        // be present and empty, so an unset name would read "-" and fail.
        QCOMPARE(chosen->username.value_or(QStringLiteral("-")), name);
        QCOMPARE(chosen->phoneno.value_or(QStringLiteral("-")), mobile);
        QCOMPARE(h.c->selectedCustomer.get()->id, std::optional<qint64>(0));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("laundryChosenName"))->text(), name);
        QCOMPARE(card->searchText.get(), QString());
        // The first empty field takes the focus 100 ms later.
        h.advance(99);
        QVERIFY(QApplication::focusWidget() != nameField &&
                QApplication::focusWidget() != mobileField);
        // 99 + 1 reaches exactly 100 ms, so the two checks pin the delay from both sides.
        h.advance(1);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    void editModeShowsTheCustomerWithoutSearch() {
        Laundry h;
        // Edit mode and the customer are set before the card is built, so the card is checked as
        // it first appears.
        h.c->isEditMode.set(true);
        h.c->selectedCustomer.set(
            laundrytest::found(5, QStringLiteral("Meera"), QStringLiteral("9800000005")));
        auto* card = h.show(new LaundryCustomerSelectionCard(h.Fixture::c));
        QVERIFY(!card->searchField());
        QVERIFY(!card->findChild<corvane::CustomSearchField*>());
        QVERIFY(chosenBox(card));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("laundryChosenMobile"))->text(),
                 QStringLiteral("9800000005"));
    }

    void emptyTextHidesTheResults() {
        Laundry h;
        h.answerCustomers(kTwoCustomers);
        auto* card = h.show(new LaundryCustomerSelectionCard(h.Fixture::c));
        type(card, QStringLiteral("9"));
        // The clock has not moved since the key press, so the results area opens on the text
        // alone, before the search pause is over.
        QVERIFY(card->resultsVisible.get());
        QVERIFY(card->searchField()->hasError() == false);
        QTest::keyClick(card->searchField()->editor(), Qt::Key_Backspace);
        settle();
        QVERIFY(!card->resultsVisible.get());
        // Emphasised while nothing is chosen and the text is empty.
        QVERIFY(card->searchField()->hasError());
    }
};

VELKORA_TEST(LaundryCustomerCardTest)
#include "tst_laundry_customer_card.moc"
