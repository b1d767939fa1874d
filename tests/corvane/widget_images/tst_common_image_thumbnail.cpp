/*
 * Checks how CommonImageThumbnail picks its outline, picture and remove badge from one table of
 * states, then tries its slot and badge with keys and clicks. The helper paramsFor() turns flags
 * into Params for all three tests; the interaction tests then swap in callbacks that count. The
 * table test asks the static pictureKind() and badgeKind() for the decision and also looks at the
 * children of a built widget, so a rule and what is really built cannot drift apart.
 */
#include "support/test_registry.h"

#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/custom_network_image.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

using corvane::CommonImageThumbnail;
using Params = CommonImageThumbnail::Params;
using Kind = CommonImageThumbnail::PictureKind;
using Badge = CommonImageThumbnail::BadgeKind;

namespace {

// Content flags in one number: 1 local image, 2 local PDF, 4 network image, 8 network PDF.
Params paramsFor(int content, bool error, bool disabled, bool newFile, bool withRemove,
                 bool unsaved) {
    Params params;
    params.label = QStringLiteral("Front");
    // The flags add up, so a row can ask for content that competes: 3 sets local image and local
    // PDF, 12 sets network image and network PDF.
    params.hasLocalImage = (content & 1) != 0;
    params.hasLocalPdf = (content & 2) != 0;
    params.hasNetworkImage = (content & 4) != 0;
    params.isNetworkPdf = (content & 8) != 0;
    // An address no request can reach: the network picture only needs to exist here.
    params.networkUrl = QString();
    params.hasError = error;
    params.isDisabled = disabled;
    params.hasNewFile = newFile;
    params.onTap = [] {};
    // Left unset otherwise, which tells the widget that removal is not offered; rows without it
    // expect no badge.
    if (withRemove)
        params.onRemove = [] {};
    params.isUnsaved = unsaved;
    return params;
}

} // namespace

class CommonImageThumbnailTest : public QObject {
    Q_OBJECT
private slots:
    void stateTable_data() {
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("newFile");
        QTest::addColumn<bool>("withRemove");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QColor>("outline");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Badge>("badge");
        // The rows fix an order of precedence for the outline: disabled gives grey, then an error
        // gives red, then a new file gives green, and everything else is grey. Swapping two of
        // these checks in the widget breaks one of the rows that combine them.
        const QColor grey(0x9E, 0x9E, 0x9E);
        const QColor red(0xF4, 0x43, 0x36);
        const QColor green(0x4C, 0xAF, 0x50);
        QTest::newRow("empty") << 0 << false << false << false << false << false << grey
                               << Kind::None << Badge::None;
        // A remove action and the unsaved flag are not enough for a badge; there must also be
        // content to remove.
        QTest::newRow("empty with remove: no badge")
            << 0 << false << false << false << true << true << grey << Kind::None << Badge::None;
        QTest::newRow("empty in error")
            << 0 << true << false << false << false << false << red << Kind::None << Badge::None;
        QTest::newRow("disabled and error: grey")
            << 0 << true << true << false << false << false << grey << Kind::None << Badge::None;
        // Being disabled changes the outline only: the picture and its close badge stay as they
        // are.
        QTest::newRow("disabled and new: grey") << 1 << false << true << true << true << true
                                                << grey << Kind::LocalImage << Badge::Close;
        QTest::newRow("error beats new") << 1 << true << false << true << false << false << red
                                         << Kind::LocalImage << Badge::None;
        QTest::newRow("new local image, unsaved") << 1 << false << false << true << true << true
                                                  << green << Kind::LocalImage << Badge::Close;
        QTest::newRow("local PDF beats local image") << 3 << false << false << true << true << true
                                                     << green << Kind::PdfTile << Badge::Close;
        // Where content and a remove action are both present, the unsaved rows expect Close and
        // the saved ones Delete.
        QTest::newRow("stored picture, saved") << 4 << false << false << false << true << false
                                               << grey << Kind::NetworkImage << Badge::Delete;
        QTest::newRow("stored PDF beats stored picture")
            << 12 << false << false << false << true << false << grey << Kind::PdfTile
            << Badge::Delete;
        // Flag 8 without 4 leaves hasNetworkImage false, so isNetworkPdf has to count as content
        // by itself, both for the tile and for the badge.
        QTest::newRow("stored PDF alone is content")
            << 8 << false << false << false << true << false << grey << Kind::PdfTile
            << Badge::Delete;
        // Unsaved is true here, yet with no remove action the badge stays away.
        QTest::newRow("content without remove action")
            << 4 << false << false << false << false << true << grey << Kind::NetworkImage
            << Badge::None;
    }
    void stateTable() {
        QFETCH(int, content);
        QFETCH(bool, error);
        QFETCH(bool, disabled);
        QFETCH(bool, newFile);
        QFETCH(bool, withRemove);
        QFETCH(bool, unsaved);
        QFETCH(QColor, outline);
        QFETCH(Kind, kind);
        QFETCH(Badge, badge);
        // This widget is never shown, so the sizes and positions checked below must already be set
        // once the constructor returns.
        CommonImageThumbnail thumb(
            paramsFor(content, error, disabled, newFile, withRemove, unsaved));
        QCOMPARE(thumb.outlineColor(), outline);
        QCOMPARE(thumb.outlineWidth(), 1.2);
        QCOMPARE(CommonImageThumbnail::pictureKind(thumb.params()), kind);
        QCOMPARE(CommonImageThumbnail::badgeKind(thumb.params()), badge);
        // The built children must match the static answers: a badge widget exists exactly when
        // badgeKind() names one, and a network image exists only for that picture kind.
        QCOMPARE(thumb.badgeStop() != nullptr, badge != Badge::None);
        QCOMPARE(thumb.findChild<corvane::CustomNetworkImage*>() != nullptr,
                 kind == Kind::NetworkImage);
        // 80 x 80 slot, 12 free on the right, the badge reaching 5 beyond the slot.
        QCOMPARE(thumb.slotRect().size(), QSize(80, 80));
        QCOMPARE(thumb.width(), 80 + 12);
        if (thumb.badgeStop() != nullptr) {
            const QRect b = thumb.badgeStop()->geometry();
            // QRect::right() is left + width - 1, so 1 is added on both sides to compare true
            // edges. For a slot starting at x = 0, right() is 79, its edge is 80 and the badge
            // ends at 85, inside the width of 92.
            QCOMPARE(b.right() + 1, thumb.slotRect().right() + 1 + 5);
            QCOMPARE(b.top(), thumb.slotRect().top() - 5);
            // Qt clips a child to its parent, so a badge reaching outside would be cut off. As it
            // starts 5 above the slot, the slot must begin at y = 5 or lower down.
            QVERIFY(thumb.rect().contains(b));
        }
    }

    void keyboardReachesSlotThenBadge() {
        int taps = 0;
        int removes = 0;
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        // A focusable neighbour ahead of the thumbnail gives the first Tab a known starting point.
        auto* before = new QLineEdit;
        row->addWidget(before);
        Params params = paramsFor(1, false, false, true, true, true);
        params.onTap = [&taps] { ++taps; };
        params.onRemove = [&removes] { ++removes; };
        auto* thumb = new CommonImageThumbnail(params);
        row->addWidget(thumb);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        before->setFocus(Qt::OtherFocusReason);
        // Focus arrives once the window is active, which can be later than its exposure, hence the
        // retry.
        QTRY_VERIFY(before->hasFocus());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), thumb->slotStop());
        QVERIFY(thumb->slotFocused());
        // The params describe a new file, whose outline is green without focus, so this also shows
        // that focus takes precedence over the state colours.
        QCOMPARE(thumb->outlineColor(), QColor(0x3E, 0x3C, 0x98));
        QCOMPARE(thumb->outlineWidth(), 2.5);
        QTest::keyClick(thumb->slotStop(), Qt::Key_Return);
        QCOMPARE(taps, 1);
        QCOMPARE(removes, 0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), thumb->badgeStop());
        // The focus outline belongs to the slot alone: with the badge focused, the slot goes back
        // to its normal width.
        QVERIFY(!thumb->slotFocused());
        QCOMPARE(thumb->outlineWidth(), 1.2);
        // Key_Enter is the keypad key and differs from the Key_Return used on the slot. The tap
        // count must stay at 1, so a key on the badge may not reach the slot as well.
        QTest::keyClick(thumb->badgeStop(), Qt::Key_Enter);
        QCOMPARE(removes, 1);
        QCOMPARE(taps, 1);
    }

    void clicksRunTheirActions() {
        int taps = 0;
        int removes = 0;
        // Flag 8 is a stored PDF: enough content for a badge, without a network image being
        // created.
        Params params = paramsFor(8, false, false, false, true, false);
        params.onTap = [&taps] { ++taps; };
        params.onRemove = [&removes] { ++removes; };
        CommonImageThumbnail thumb(params);
        thumb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&thumb));
        QWidget* slot = thumb.findChild<QWidget*>(QStringLiteral("thumbnailSlot"));
        QWidget* badge = thumb.findChild<QWidget*>(QStringLiteral("thumbnailRemoveBadge"));
        QVERIFY(slot != nullptr && badge != nullptr);
        // A point low on the left, away from the badge at the top right, so that the slot takes
        // the click.
        QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(20, 60));
        QCOMPARE(taps, 1);
        QTest::mouseClick(badge, Qt::LeftButton, {}, badge->rect().center());
        QCOMPARE(removes, 1);
        // A badge click that also got through to the slot would make this 2.
        QCOMPARE(taps, 1);
    }
};

VELKORA_TEST(CommonImageThumbnailTest)
#include "tst_common_image_thumbnail.moc"
