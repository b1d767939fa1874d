// Icon names of the other Material styles draw the glyph of their base name, since the installed
// icon font has the regular style only.
#include "support/test_registry.h"

#include "platform/ui/material_icon.h"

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
};

VELKORA_TEST(MaterialIconTest)
#include "tst_material_icon.moc"
