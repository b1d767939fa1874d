/*
 * Checks the geometry of the skeleton card twice: as the bare list of shapes computed for a given
 * width, and as real widgets stacked in a column. The shape list is compared at two widths, so
 * that what stretches, what keeps its size and what follows the right edge can be told apart. The
 * checks go by position in the list, so a change in the order of the shapes breaks them even if
 * the card looks the same.
 */
#include "support/test_registry.h"

#include "corvane/widget/generic_skeleton_loader.h"

#include <QTest>
#include <QVBoxLayout>

using corvane::GenericSkeletonLoader;

class SkeletonCardTest : public QObject {
    Q_OBJECT
private slots:
    void shapesAtTwoWidths() {
        const QList<QRectF> narrow = GenericSkeletonLoader::cardShapes(320);
        const QList<QRectF> wide = GenericSkeletonLoader::cardShapes(720);
        QCOMPARE(narrow.size(), 12);
        QCOMPARE(wide.size(), 12);
        // The first bar fills the free width beside the 80-wide pill.
        QCOMPARE(narrow.at(0).width(), 320 - 24 - 80 - 12.0);
        // With the padding, the pill and the gap taken off, the bar is 204 wide at 320 and 604
        // wide at 720.
        QCOMPARE(wide.at(0).width(), 720 - 24 - 80 - 12.0);
        // Starts at 1 because shape 0 is the one whose width depends on the card.
        for (int i = 1; i < 12; ++i) {
            QCOMPARE(narrow.at(i).size(), wide.at(i).size());
            QCOMPARE(narrow.at(i).top(), wide.at(i).top());
        }
        // Shapes at the end follow the right edge; the gap before them stretches.
        for (int i : {2, 5, 11}) {
            QCOMPARE(narrow.at(i).right(), 320 - 12.0);
            QCOMPARE(wide.at(i).right(), 720 - 12.0);
        }
        QCOMPARE(narrow.at(11).size(), QSizeF(34, 34));
        QCOMPARE(narrow.at(9).left() - narrow.at(8).right(), 8.0);
        // Rows 12 apart inside 12 of padding.
        QCOMPARE(narrow.at(0).top(), 12.0);
        QCOMPARE(narrow.at(3).top(), 12 + 40 + 12.0);
        QCOMPARE(narrow.at(6).top(), narrow.at(3).bottom() + 12);
        QCOMPARE(narrow.at(8).top(), narrow.at(6).bottom() + 12);
        // Ties the constant to the shapes: a taller row must also raise kCardHeight.
        QCOMPARE(narrow.at(8).bottom() + 12, double(GenericSkeletonLoader::kCardHeight));
    }

    void singleCardRowsAre12Apart() {
        QWidget list;
        auto* column = new QVBoxLayout(&list);
        column->setContentsMargins(0, 0, 0, 0);
        // With no spacing or margins in the layout, the gap of 12 can come only from the card
        // widget itself.
        column->setSpacing(0);
        QWidget* first = GenericSkeletonLoader::buildSingleCard(&list);
        QWidget* second = GenericSkeletonLoader::buildSingleCard(&list);
        column->addWidget(first);
        column->addWidget(second);
        // Takes up the spare height, which the cards could otherwise share.
        column->addStretch(1);
        list.resize(400, 600);
        list.show();
        // Positions and heights are settled by the layout once the window is shown, so they are
        // read after this.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(first->height(), GenericSkeletonLoader::kCardHeight + 12);
        QCOMPARE(second->y(), first->y() + GenericSkeletonLoader::kCardHeight + 12);
    }
};

VELKORA_TEST(SkeletonCardTest)
#include "tst_skeleton_card.moc"
