// Money is rounded only by the exact money type: outside platform/number no source rounds with
// the double rules roundTo2 and roundToRupee, whose half paisa is decided by the binary value
// (13.545 held as 13.5449... gives 13.54). What is not money (ratings, distances, percentages
// shown) may use them from a file named in the list below, with the reason.
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// Files below src/ that round numbers that are not money, each with its reason. Empty: every
// former call site computes money and uses Money now.
const QHash<QString, QString> kNotMoney{};

// The lines of a source text that call or import one of the two double rounding rules; line
// comments are ignored.
QList<int> roundingLines(const QString& text) {
    static const QRegularExpression call(QStringLiteral(R"((^|[^\w])roundTo(2|Rupee)\s*(\(|;))"));
    QList<int> lines;
    const QStringList all = text.split(QLatin1Char('\n'));
    for (int i = 0; i < all.size(); ++i) {
        QString line = all.at(i);
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0)
            line.truncate(comment);
        if (call.match(line).hasMatch())
            lines.append(i + 1);
    }
    return lines;
}

} // namespace

class MoneyRoundingTest : public QObject {
    Q_OBJECT
private slots:
    void scan_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::newRow("qualified call")
            << "const double t = platform::number::roundTo2(a + b);" << 1;
        QTest::newRow("rupee rule") << "x = roundToRupee (bill);" << 1;
        QTest::newRow("using declaration") << "using platform::number::roundTo2;" << 1;
        QTest::newRow("in a comment") << "x = y; // not roundTo2(x) any more" << 0;
        QTest::newRow("another name") << "x = myroundTo2(y) + roundTo2Later;" << 0;
        QTest::newRow("two lines") << "a = roundTo2(b);\nc = roundToRupee(d);" << 2;
    }
    void scan() {
        QFETCH(QString, text);
        QFETCH(int, found);
        QCOMPARE(roundingLines(text).size(), found);
    }

    void noMoneyIsRoundedWithDoubles() {
        const QString src = testsupport::sourceRoot() + QStringLiteral("/src");
        QDirIterator files(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList offending;
        int scanned = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = path.mid(src.size() + 1);
            if (relative.startsWith(QLatin1String("platform/number/")) ||
                kNotMoney.contains(relative))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++scanned;
            for (const int line : roundingLines(QString::fromUtf8(file.readAll())))
                offending << relative + QLatin1Char(':') + QString::number(line);
        }
        QVERIFY(scanned > 100);
        QVERIFY2(offending.isEmpty(),
                 qPrintable(QStringLiteral("money rounded with double rules (use Money): ") +
                            offending.join(QStringLiteral(", "))));
    }

    // Every listed file still exists and still needs its entry.
    void notMoneyListIsCurrent() {
        const QString src = testsupport::sourceRoot() + QStringLiteral("/src/");
        for (auto it = kNotMoney.cbegin(); it != kNotMoney.cend(); ++it) {
            QFile file(src + it.key());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
            QVERIFY2(!roundingLines(QString::fromUtf8(file.readAll())).isEmpty(),
                     qPrintable(it.key()));
        }
    }
};

VELKORA_TEST(MoneyRoundingTest)
#include "tst_money_rounding.moc"
