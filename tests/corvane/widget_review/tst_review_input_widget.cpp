// The review sheet: stars set by a click, submit only with a rating and a non-blank text, the
// running guard, what each answer of the action does to the form, and the throwing action.
#include "support/test_registry.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/review/review_input_widget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

using corvane::ReviewInputWidget;

// Holds a submit answer back until the test opens it.
class AnswerGate : public QObject {
    Q_OBJECT
signals:
    // The argument becomes the result of the submit action: true for accepted, false for refused.
    void open(bool answer);
};

namespace {

QCoro::Task<bool> heldAnswer(AnswerGate* gate) {
    // The coroutine listens only from this point on, so open must be emitted after the submit has
    // started; an earlier signal would be lost.
    const bool answer = co_await qCoro(gate, &AnswerGate::open);
    co_return answer;
}

QCoro::Task<bool> throwingAnswer() {
    // The co_return below is never reached, but it makes this function a coroutine. The exception
    // is therefore stored in the task and comes out where the task is awaited, not at the call.
    throw std::runtime_error("store failed");
    co_return false;
}

// Both lists grow by one entry for each submit, so equal positions belong to the same call.
struct Calls {
    QList<double> ratings;
    QStringList messages;
};

ReviewInputWidget::Params sheetOf(Calls* calls, AnswerGate* gate) {
    ReviewInputWidget::Params params;
    params.submitLabel = QStringLiteral("Submit Review");
    // The values are recorded when the action is called, not when the gate opens, so tests can
    // check them while the answer is pending. The lambda holds plain pointers, which is why each
    // test declares calls and gate before the sheet.
    params.onSubmit = [calls, gate](double rating, QString message) {
        calls->ratings << rating;
        calls->messages << message;
        return heldAnswer(gate);
    };
    return params;
}

void typeText(ReviewInputWidget& sheet, const QString& text) {
    auto* edit = sheet.messageField()->findChild<corvane::FormattedLineEdit*>();
    // QVERIFY leaves through a plain return, so a helper that uses it has to return void.
    QVERIFY(edit != nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// The index starts at 0, so clicking star 2 gives a rating of 3.
void clickStar(ReviewInputWidget& sheet, int index) {
    QTest::mouseClick(sheet.starButton(index), Qt::LeftButton);
}

} // namespace

class ReviewInputWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // The text is typed first, so the disabled button shows that text without a rating is not
    // enough.
    void starsAndRatingGateTheSubmit() {
        Calls calls;
        AnswerGate gate;
        ReviewInputWidget sheet(sheetOf(&calls, &gate));
        sheet.show();
        QCOMPARE(sheet.title(), QStringLiteral("Write a Review"));
        QCOMPARE(sheet.submitButton()->text(), QStringLiteral("Submit Review"));
        typeText(sheet, QStringLiteral("great service"));
        QCOMPARE(sheet.message(), QStringLiteral("great service"));
        QVERIFY(!sheet.submitButton()->isEnabled());
        QTest::mouseClick(sheet.submitButton(), Qt::LeftButton);
        QVERIFY(calls.ratings.isEmpty());
        clickStar(sheet, 2);
        QCOMPARE(sheet.rating(), 3.0);
        // With a rating of 3, stars 0 to 2 are filled and star 3 is the first empty one.
        QVERIFY(sheet.starFilled(2) && !sheet.starFilled(3));
        QVERIFY(sheet.submitButton()->isEnabled());
    }

    void blankTextSendsNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void blankTextSendsNothing() {
        QFETCH(QString, text);
        Calls calls;
        AnswerGate gate;
        ReviewInputWidget sheet(sheetOf(&calls, &gate));
        sheet.show();
        // Five stars are set first, so the blank text is the only thing that can stop the submit.
        clickStar(sheet, 4);
        sheet.messageField()->controller()->setText(text);
        QTest::mouseClick(sheet.submitButton(), Qt::LeftButton);
        QVERIFY(calls.ratings.isEmpty());
        QVERIFY(!sheet.isSubmitting());
    }

    void initialValues_data() {
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("rating");
        // A starting rating is clamped to the range from 0 to 5: 9 becomes 5 and -2 becomes 0.
        QTest::newRow("above five") << 9.0 << 5.0;
        QTest::newRow("below zero") << -2.0 << 0.0;
        QTest::newRow("in range") << 3.0 << 3.0;
    }
    void initialValues() {
        QFETCH(double, initial);
        QFETCH(double, rating);
        Calls calls;
        AnswerGate gate;
        auto params = sheetOf(&calls, &gate);
        params.isUpdate = true;
        params.initialRating = initial;
        params.initialMessage = QStringLiteral("Good Work");
        const ReviewInputWidget sheet(params);
        QCOMPARE(sheet.title(), QStringLiteral("Update Review"));
        QCOMPARE(sheet.rating(), rating);
        QCOMPARE(sheet.message(), QStringLiteral("Good Work"));
        // The message is filled in every row, so the rating alone decides. The row clamped to 0
        // leaves the button disabled.
        QCOMPARE(sheet.submitButton()->isEnabled(), rating > 0);
    }

    void answerDecidesTheReset_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("false keeps the values") << false;
        QTest::newRow("true resets them") << true;
    }
    // Submits once, looks at the form while the action is pending, then opens the gate with the
    // row's answer.
    void answerDecidesTheReset() {
        QFETCH(bool, answer);
        Calls calls;
        AnswerGate gate;
        ReviewInputWidget sheet(sheetOf(&calls, &gate));
        sheet.show();
        clickStar(sheet, 3);
        sheet.messageField()->controller()->setText(QStringLiteral("  Quick Fix  "));
        QTest::mouseClick(sheet.submitButton(), Qt::LeftButton);
        // The action has already been called when the click returns, with no event processing in
        // between, and it gets the trimmed text.
        QCOMPARE(calls.ratings, (QList<double>{4.0}));
        QCOMPARE(calls.messages, (QStringList{"Quick Fix"}));
        QVERIFY(sheet.isSubmitting());
        QVERIFY(!sheet.submitButton()->isEnabled());
        QVERIFY(sheet.submitButton()->text().isEmpty());
        // A second click while the first runs sends nothing.
        QTest::mouseClick(sheet.submitButton(), Qt::LeftButton);
        QCOMPARE(calls.ratings.size(), 1);
        emit gate.open(answer);
        // The awaiting coroutine resumes from the event loop.
        QCoreApplication::processEvents();
        QVERIFY(!sheet.isSubmitting());
        QCOMPARE(sheet.submitButton()->text(), QStringLiteral("Submit Review"));
        QCOMPARE(sheet.rating(), answer ? 0.0 : 4.0);
        // Trimming touches only the copy that was sent. After a refusal the field still holds the
        // text with its spaces.
        QCOMPARE(sheet.message(), answer ? QString() : QStringLiteral("  Quick Fix  "));
    }

    // The action fails without ever waiting, so the whole submit is over when the click returns
    // and no events need processing.
    void throwingActionReenablesSubmit() {
        int calls = 0;
        ReviewInputWidget::Params params;
        params.submitLabel = QStringLiteral("Submit Review");
        params.onSubmit = [&calls](double, QString) {
            ++calls;
            return throwingAnswer();
        };
        ReviewInputWidget sheet(params);
        sheet.show();
        clickStar(sheet, 1);
        sheet.messageField()->controller()->setText(QStringLiteral("Late"));
        QTest::mouseClick(sheet.submitButton(), Qt::LeftButton);
        QVERIFY(!sheet.isSubmitting());
        QCOMPARE(calls, 1);
        QVERIFY(sheet.submitButton()->isEnabled());
        // A failure is treated like the answer false: the rating and text stay, so the user can
        // try again.
        QCOMPARE(sheet.rating(), 2.0);
        QCOMPARE(sheet.message(), QStringLiteral("Late"));
    }

    // Cancel empties a form that was ready to send, and does so without calling the action.
    void cancelResetsTheForm() {
        Calls calls;
        AnswerGate gate;
        ReviewInputWidget sheet(sheetOf(&calls, &gate));
        sheet.show();
        clickStar(sheet, 4);
        sheet.messageField()->controller()->setText(QStringLiteral("Fine"));
        QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
        QCOMPARE(sheet.rating(), 0.0);
        QVERIFY(sheet.message().isEmpty());
        QVERIFY(calls.ratings.isEmpty());
    }
};

VELKORA_TEST(ReviewInputWidgetTest)
#include "tst_review_input_widget.moc"
