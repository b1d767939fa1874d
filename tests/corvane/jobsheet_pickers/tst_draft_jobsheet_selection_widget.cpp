/*
 * Checks the draft job card picker twice over: its static title and subtitle rules on plain Draft
 * values, and its cards and buttons in a shown window. DraftBooking holds the state behind the
 * window. The widget reads the drafts and the chosen id from it, and a click comes back through a
 * callback that records the id and writes it to selectedDraftId, from which the chosen card is
 * marked. After changing an observable a test must settle() before looking at widgets, and it
 * looks the cards up again after each pick.
 */
#include "support/test_registry.h"

#include "pickers_fixture.h"

#include "corvane/widget/screen/jobsheet/draft_jobsheet_selection_widget.h"

#include <QLabel>

using corvane::DraftJobsheetSelectionWidget;
using Draft = corvane::DraftJobsheetSelectionWidget::Draft;
using pickerstest::click;
using pickerstest::one;
using pickerstest::settle;
using pickerstest::shown;

namespace {

// The checks use isNull(), not isEmpty(): QString() leaves a field unset, while "" stores an empty
// string. The title and subtitle rows need both forms.
Draft draft(qint64 id, const QString& number = {}, const QString& name = {},
            const QString& service = {}, int complaints = 0) {
    Draft d;
    d.id = id;
    if (!number.isNull())
        d.vehicleNumber = number;
    if (!name.isNull())
        d.vehicleName = name;
    if (!service.isNull())
        d.serviceName = service;
    // With 0 the complaints field stays unset instead of holding an empty list.
    if (complaints > 0) {
        QList<corvane::CustomerDraftJobCardListJobsheetListComplaints> list;
        for (int i = 0; i < complaints; ++i) {
            corvane::CustomerDraftJobCardListJobsheetListComplaints c;
            c.id = i + 1;
            list.append(c);
        }
        d.complaints = list;
    }
    return d;
}

// The booking state the picker reads: drafts, the choice and what a pick does.
struct DraftBooking {
    // The observables are declared before the stage and so are destroyed after it. The stage's
    // window deletes the widget as its child while the observables the widget points at still
    // exist.
    platform::state::RxList<Draft> draftJobList;
    platform::state::Rx<std::optional<QString>> selectedDraftId;
    QStringList selected;
    int newDrafts = 0;
    QPointer<DraftJobsheetSelectionWidget> widget;
    std::unique_ptr<pickerstest::Stage> stage;

    DraftBooking() {
        widget = new DraftJobsheetSelectionWidget(
            {&draftJobList, &selectedDraftId,
             [this](const Draft& d) {
                 selected << DraftJobsheetSelectionWidget::draftIdText(d);
                 // Writing the choice back is what moves the mark to the clicked card; the test of
                 // the chosen card relies on it.
                 selectedDraftId.set(DraftJobsheetSelectionWidget::draftIdText(d));
             }},
            [this] { ++newDrafts; });
        stage = std::make_unique<pickerstest::Stage>(widget);
    }
    // Returns only cards visible now, in child order, so cards replaced by a rebuild but not yet
    // deleted are not counted.
    [[nodiscard]] QList<QPushButton*> cards() const {
        return shown<QPushButton>(widget, QStringLiteral("draftCard"));
    }
};

} // namespace

class DraftJobsheetSelectionWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void titleAndSubtitle_data() {
        QTest::addColumn<Draft>("d");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        // The padding in the input is deliberate: number and name are trimmed before they are
        // joined with the bullet.
        QTest::newRow("number and name")
            << draft(1, " MH12AB1234 ", "SEDAN ", "Oil change") << "MH12AB1234 • SEDAN"
            << "Oil change";
        // A name of blanks counts as no name, so neither the bullet nor the blanks reach the
        // title.
        QTest::newRow("number only") << draft(2, "MH12AB1234", "  ") << "MH12AB1234"
                                     << "No service specified";
        QTest::newRow("name only") << draft(3, QString(), "SEDAN") << "SEDAN"
                                   << "No service specified";
        // With neither number nor name the title falls back to the id.
        QTest::newRow("neither") << draft(17) << "Draft #17"
                                 << "No service specified";
        QTest::newRow("three complaints, no service")
            << draft(4, "X1", QString(), QString(), 3) << "X1"
            << "3 Complaints";
        // An empty service text counts as none, so the subtitle moves on to the number of
        // complaints.
        QTest::newRow("empty service, complaints") << draft(5, "X1", QString(), "", 1) << "X1"
                                                   << "1 Complaints";
        QTest::newRow("service wins over complaints")
            << draft(6, "X1", QString(), "Wash", 2) << "X1"
            << "Wash";
    }
    void titleAndSubtitle() {
        QFETCH(Draft, d);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QCOMPARE(DraftJobsheetSelectionWidget::draftTitle(d), title);
        QCOMPARE(DraftJobsheetSelectionWidget::draftSubtitle(d), subtitle);
    }

    void cardsShowTheChoiceAndPickOnClick() {
        DraftBooking b;
        b.draftJobList.assignAll(
            {draft(17), draft(21, "MH12AB1234", "SEDAN", QString(), 3), draft(30, "GJ01")});
        // The choice is the id as text, not a position: "21" marks the second of the three cards.
        b.selectedDraftId.set(QStringLiteral("21"));
        settle();
        QVERIFY(one<QWidget>(b.widget, QStringLiteral("newDraftButton")));
        QList<QPushButton*> cards = b.cards();
        QCOMPARE(cards.size(), 3);
        QStringList chosen;
        QStringList titles;
        for (QPushButton* card : cards) {
            if (card->property("chosen").toBool())
                chosen << card->property("draftId").toString();
            titles << card->findChild<QLabel*>(QStringLiteral("draftTitle"))->text();
        }
        QCOMPARE(chosen, QStringList{"21"});
        QCOMPARE(titles, (QStringList{"Draft #17", "MH12AB1234 • SEDAN", "GJ01"}));

        // The third card carries id 30. The cards are fetched afresh below because the pick
        // changes the choice and may replace the buttons held in this list.
        click(cards.at(2));
        QCOMPARE(b.selected, QStringList{"30"});
        chosen.clear();
        for (QPushButton* card : b.cards()) {
            if (card->property("chosen").toBool())
                chosen << card->property("draftId").toString();
        }
        QCOMPARE(chosen, QStringList{"30"});
        // The chosen card again loads it again.
        click(b.cards().at(2));
        QCOMPARE(b.selected, (QStringList{"30", "30"}));
    }

    void newDraftButtons_data() {
        QTest::addColumn<bool>("withDrafts");
        QTest::addColumn<QString>("button");
        QTest::newRow("header button") << true << "newDraftButton";
        QTest::newRow("empty panel button") << false << "createDraftButton";
    }
    void newDraftButtons() {
        QFETCH(bool, withDrafts);
        QFETCH(QString, button);
        DraftBooking b;
        if (withDrafts)
            b.draftJobList.add(draft(1));
        settle();
        // The empty panel must show exactly when there are no drafts, so both rows check it, one
        // for presence and one for absence.
        QCOMPARE(one<QWidget>(b.widget, QStringLiteral("draftEmptyPanel")) != nullptr, !withDrafts);
        if (!withDrafts) {
            QCOMPARE(one<QLabel>(b.widget, QStringLiteral("draftEmptyTitle"))->text(),
                     QStringLiteral("No Draft Job Cards Found"));
            QCOMPARE(one<QLabel>(b.widget, QStringLiteral("draftEmptyNote"))->text(),
                     QStringLiteral("Create a draft job card first to book an appointment "
                                    "with this garage."));
        }
        // one() returns null for no match and also for several, so the check below guards the
        // click and proves that the button is unique.
        auto* press = one<QPushButton>(b.widget, button);
        QVERIFY(press);
        click(press);
        // Either button must reach the new-draft callback once and must not count as picking a
        // draft.
        QCOMPARE(b.newDrafts, 1);
        QVERIFY(b.selected.isEmpty());
    }
};

VELKORA_TEST(DraftJobsheetSelectionWidgetTest)
#include "tst_draft_jobsheet_selection_widget.moc"
