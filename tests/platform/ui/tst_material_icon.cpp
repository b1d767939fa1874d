// Icon names of the other Material styles draw the glyph of their base name, since the installed
// icon font has the regular style only. The same icon asked for again is the same pixmap: Qt
// keeps a copy of a button icon's pixmap in its pixmap cache under that pixmap's key, so a list
// whose rows each drew their icon anew grew that cache by a pixmap a row (1.6 KB for a 20-point
// icon) as it scrolled.
#include "support/test_registry.h"

#include "platform/ui/material_icon.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>

class MaterialIconTest : public QObject {
    Q_OBJECT

private slots:
    void glyphName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("outlined") << "download_outlined"
                                  << "download";
        QTest::newRow("rounded") << "keyboard_arrow_down_rounded"
                                 << "keyboard_arrow_down";
        QTest::newRow("regular") << "inventory_2"
                                 << "inventory_2";
        QTest::newRow("outline is a regular name") << "lock_outline"
                                                   << "lock_outline";
        QTest::newRow("suffix in the middle") << "check_circle_outlined_x"
                                              << "check_circle_outlined_x";
        QTest::newRow("suffix alone") << "_rounded"
                                      << "_rounded";
    }
    void glyphName() {
        QFETCH(QString, name);
        QFETCH(QString, glyph);
        QCOMPARE(platform::ui::materialGlyphName(name), glyph);
    }

    void styledNameDrawsTheBaseGlyph() {
        const auto draw = [](const QString& name) {
            return platform::ui::materialIconPixmap(name, 24, Qt::black).toImage();
        };
        QCOMPARE(draw(QStringLiteral("water_drop_outlined")), draw(QStringLiteral("water_drop")));
        QVERIFY(draw(QStringLiteral("water_drop")) != draw(QStringLiteral("air")));
    }

    void theSameIconIsOnePixmap_data() {
        QTest::addColumn<QString>("otherName");
        QTest::addColumn<int>("otherSize");
        QTest::addColumn<QColor>("otherColour");
        QTest::addColumn<bool>("same");
        QTest::newRow("same icon") << "delete_outline" << 20 << QColor(Qt::red) << true;
        QTest::newRow("other colour") << "delete_outline" << 20 << QColor(Qt::blue) << false;
        QTest::newRow("other size") << "delete_outline" << 22 << QColor(Qt::red) << false;
        QTest::newRow("other name") << "close" << 20 << QColor(Qt::red) << false;
    }
    void theSameIconIsOnePixmap() {
        QFETCH(QString, otherName);
        QFETCH(int, otherSize);
        QFETCH(QColor, otherColour);
        QFETCH(bool, same);
        const QPixmap first =
            platform::ui::materialIconPixmap(QStringLiteral("delete_outline"), 20, Qt::red);
        const QPixmap second = platform::ui::materialIconPixmap(otherName, otherSize, otherColour);
        QCOMPARE(first.cacheKey() == second.cacheKey(), same);
    }
};

VELKORA_TEST(MaterialIconTest)
#include "tst_material_icon.moc"
