// The app-wide look: the style sheet is built once the theme's font is the app's (its sizes
// follow that font, not the system's), the theme is applied once, and the metrics' scale reads
// the app font's size.
#include "support/test_registry.h"

#include "corvane/utils/theme_metrics.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

using corvane::ThemeMetrics;

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setFont(QFont()); }

    void styleSheetIsBuiltWithTheThemesFontAndOnlyOnce() {
        // A large system font before the theme: a sheet built from it would get other sizes.
        QFont system;
        system.setPointSize(30);
        QApplication::setFont(system);

        platform::ui::ThemeSpec spec;
        spec.font.setPixelSize(28);
        int built = 0;
        int pixelsSeen = 0;
        spec.styleSheet = [&] {
            ++built;
            pixelsSeen = QApplication::font().pixelSize();
            return QStringLiteral("QLabel { margin: %1px; }").arg(ThemeMetrics::px(10));
        };

        QVERIFY(platform::ui::applyThemeOnce(*qApp, spec));
        QCOMPARE(built, 1);
        QCOMPARE(pixelsSeen, 28);
        // 28 px over the designed 14 px: twice the designed sizes.
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { margin: 20px; }"));

        QVERIFY(!platform::ui::applyThemeOnce(*qApp, spec));
        QCOMPARE(built, 1);
    }

    void scaleFollowsTheAppFont_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("designed size") << 14 << 1.0;
        QTest::newRow("larger") << 21 << 1.5;
        QTest::newRow("smaller never shrinks") << 10 << 1.0;
    }

    void scaleFollowsTheAppFont() {
        QFETCH(int, pixels);
        QFETCH(qreal, scale);
        QFont font;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        QCOMPARE(ThemeMetrics::scale(), scale);
    }

    void scaleOfAFontInPointsComesFromTheFontEngine() {
        QFont font;
        font.setPointSize(24);
        QApplication::setFont(font);
        const int pixels = QFontInfo(QApplication::font()).pixelSize();
        QCOMPARE(ThemeMetrics::scale(), qMax<qreal>(1.0, pixels / 14.0));
    }
};

VELKORA_TEST(ThemeTest)
#include "tst_theme.moc"
