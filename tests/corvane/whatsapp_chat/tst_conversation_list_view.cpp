// The conversation list's page: a wheel step paints only the rows it exposes (with the pointer
// over the list too, where the row hovered changes at each step), what it shows then is what a
// full paint shows, and the page has the screen's background colour.
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_chat/widgets/conversation_list_view.h"
#include "support/test_registry.h"

#include <QCursor>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>

using corvane::ConversationListView;

namespace {

constexpr int kRowHeight = 20;
constexpr int kRowWidth = 200;
constexpr int kViewHeight = 400;
constexpr int kStep = 100;

// Rows 20 high and 200 wide, each a shade of its own, counted as they are painted.
struct CountingRows final : QStyledItemDelegate {
    using QStyledItemDelegate::QStyledItemDelegate;
    mutable int painted = 0;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ++painted;
        painter->fillRect(option.rect.adjusted(2, 1, -2, -1),
                          QColor::fromHsv((index.row() * 37) % 360, 120, 220));
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {kRowWidth, kRowHeight};
    }
};

} // namespace

class ConversationListViewTest : public QObject {
    Q_OBJECT

private slots:
    void stepPaintsWhatItExposes_data() {
        QTest::addColumn<bool>("pointerOver");
        QTest::newRow("pointer away") << false;
        QTest::newRow("pointer over the list") << true;
    }

    void stepPaintsWhatItExposes() {
        QFETCH(bool, pointerOver);
        QStringList texts;
        for (int i = 0; i < 1000; ++i)
            texts << QString::number(i);
        QStringListModel model(texts);
        ConversationListView view;
        view.setFrameShape(QFrame::NoFrame);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setModel(&model);
        auto* rows = new CountingRows(&view);
        view.setItemDelegate(rows);
        view.resize(320, kViewHeight);
        view.move(200, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCursor::setPos(pointerOver ? view.viewport()->mapToGlobal(QPoint(50, kViewHeight / 2))
                                    : QPoint(0, 0));
        QCOMPARE(view.viewport()->rect().contains(view.viewport()->mapFromGlobal(QCursor::pos())),
                 pointerOver);
        view.viewport()->repaint();
        QScrollBar* bar = view.verticalScrollBar();
        // The strip exposed (a row cut at each edge), and with the pointer over the list the
        // rows hovered before and after.
        const int most = kStep / kRowHeight + 2 + (pointerOver ? 2 : 0);
        for (int step = 0; step < 5; ++step) {
            rows->painted = 0;
            bar->setValue(bar->value() + kStep);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::processEvents();
            QVERIFY2(rows->painted <= most, qPrintable(QString::number(rows->painted)));
        }
        // What the steps left on screen is what painting it all shows.
        const QImage stepped = view.viewport()->grab().toImage();
        view.viewport()->repaint();
        QCOMPARE(stepped, view.viewport()->grab().toImage());
        // Beside the rows: the page in the screen's background.
        QCOMPARE(stepped.pixelColor(kRowWidth + 40, kViewHeight / 2),
                 corvane::ThemeColors::sectionBand());
    }
};

VELKORA_TEST(ConversationListViewTest)
#include "tst_conversation_list_view.moc"
