// The kept measures: each key worked out once, and the table started again when full, so a
// value asked for after that is worked out anew (never a stale or another key's value).
#include "support/test_registry.h"

#include "platform/ui/bounded_memo.h"

#include <QString>
#include <QTest>

using platform::ui::BoundedMemo;

class BoundedMemoTest : public QObject {
    Q_OBJECT

private slots:
    void eachKeyIsWorkedOutOnceUntilTheTableIsFull() {
        BoundedMemo<QString, int> memo(2);
        int works = 0;
        const auto lengthOf = [&](const QString& text) {
            return memo.get(text, [&] {
                ++works;
                return static_cast<int>(text.size());
            });
        };
        QCOMPARE(lengthOf("ab"), 2);
        QCOMPARE(lengthOf("ab"), 2);
        QCOMPARE(lengthOf("abc"), 3);
        QCOMPARE(works, 2);
        // Full: the third key starts the table again, and the first is worked out anew.
        QCOMPARE(lengthOf("abcd"), 4);
        QCOMPARE(lengthOf("abcd"), 4);
        QCOMPARE(works, 3);
        QCOMPARE(lengthOf("ab"), 2);
        QCOMPARE(works, 4);
    }
};

VELKORA_TEST(BoundedMemoTest)
#include "tst_bounded_memo.moc"
