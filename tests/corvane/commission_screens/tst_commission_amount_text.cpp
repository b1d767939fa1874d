// The amounts the commission screens show, from a text (the list's "Price: ₹" and
// "Commission: ₹") and from a number (the picked-items card): two decimals rounded half a paisa
// away from zero on the decimal value, a trailing ".00" cut, and "0" for what does not read.
#include "support/test_registry.h"

#include "corvane/widget/screen/manage_commission/controllers/commission_amounts.h"

#include <QTest>

using corvane::commission::amountText;

class CommissionAmountTextTest : public QObject {
    Q_OBJECT
private slots:
    void fromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << u"500"_qs << u"500"_qs;
        QTest::newRow("one decimal") << u"12.5"_qs << u"12.50"_qs;
        QTest::newRow("150.5") << u"150.5"_qs << u"150.50"_qs;
        QTest::newRow("zero") << u"0"_qs << u"0"_qs;
        QTest::newRow("point zero") << u"0.0"_qs << u"0"_qs;
        QTest::newRow("empty") << QString() << u"0"_qs;
        QTest::newRow("not a number") << u"abc"_qs << u"0"_qs;
        QTest::newRow("half paisa") << u"12.345"_qs << u"12.35"_qs;
        QTest::newRow("half paisa to a whole rupee") << u"99.995"_qs << u"100"_qs;
        QTest::newRow("blanks around") << u" 20.05 "_qs << u"20.05"_qs;
    }
    void fromText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(amountText(text), shown);
    }

    void fromNumber_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 500.0 << u"500"_qs;
        QTest::newRow("one decimal") << 12.5 << u"12.50"_qs;
        QTest::newRow("zero") << 0.0 << u"0"_qs;
        // Held as binary doubles these lie just below the half paisa (12.3449..., 99.9949...).
        QTest::newRow("half paisa") << 12.345 << u"12.35"_qs;
        QTest::newRow("half paisa to a whole rupee") << 99.995 << u"100"_qs;
    }
    void fromNumber() {
        QFETCH(double, amount);
        QFETCH(QString, shown);
        QCOMPARE(amountText(amount), shown);
    }
};

VELKORA_TEST(CommissionAmountTextTest)
#include "tst_commission_amount_text.moc"
