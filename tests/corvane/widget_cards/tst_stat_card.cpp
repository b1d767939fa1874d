// The statistic tile: its colours by title, its arrow and press animation only when it acts,
// its activation by mouse and keyboard.
#include "support/test_registry.h"

#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"

#include <QApplication>
#include <QTest>

using corvane::StatCard;

namespace {

// The value is captured by copy, so getValue stays usable after the caller's string is gone. An
// omitted onTap leaves an empty function, which the card treats as having no action.
StatCard::Params statTileOf(const QString& title, const QString& value,
                            std::function<void()> onTap = {}) {
    StatCard::Params params;
    params.title = title;
    params.getValue = [value] { return value; };
    params.onTap = std::move(onTap);
    return params;
}

} // namespace

// Most checks read the card's own accessors, with a fake clock for the press animation and
// rendered images for the face. The switch for shared faces is static and so reaches beyond one
// card; the test that turns it off turns it on again before it goes on.
class StatCardTest : public QObject {
    Q_OBJECT

private slots:
    // The title is matched as a whole after trimming, without regard to case, and its plural
    // counts as the same key. A title that only contains a key gets the same default colours as an
    // empty one.
    void colorsByTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<QRgb>("border");
        QTest::addColumn<QRgb>("gradientStart");
        QTest::newRow("trimmed") << " Job Card " << 0xFF003B73u << 0xFFB8D9FFu << 0xFFEBF5FFu;
        QTest::newRow("upper case plural")
            << "JOB CARDS" << 0xFF003B73u << 0xFFB8D9FFu << 0xFFEBF5FFu;
        QTest::newRow("containing a key is not a key")
            << "Job Card Count" << 0xFF1E293Bu << 0xFFE3E6EAu << 0xFFF8F9FBu;
        QTest::newRow("due payment") << "Due Payment" << 0xFFA64B00u << 0xFFFFD7A0u << 0xFFFFF6E9u;
        QTest::newRow("active plans")
            << "Active Plans" << 0xFF065F46u << 0xFFB4EBC8u << 0xFFF0F7ECu;
        QTest::newRow("vehicle") << "vehicle" << 0xFF5B21B6u << 0xFFC4B5FDu << 0xFFF3E8FFu;
        QTest::newRow("empty") << "" << 0xFF1E293Bu << 0xFFE3E6EAu << 0xFFF8F9FBu;
    }
    void colorsByTitle() {
        QFETCH(QString, title);
        QFETCH(QRgb, text);
        QFETCH(QRgb, border);
        QFETCH(QRgb, gradientStart);
        const StatCard::Colors colors = StatCard::colorsForTitle(title);
        QCOMPARE(colors.text.rgba(), text);
        QCOMPARE(colors.border.rgba(), border);
        QCOMPARE(colors.gradientStart.rgba(), gradientStart);
    }

    // Each colour is overridden by itself. "Sent" has no colours of its own, so its text stays the
    // default 0xFF1E293B beside the given background and border.
    void ownColoursKeepTheTitlesTextColour() {
        StatCard::Params own = statTileOf(QStringLiteral("Sent"), QStringLiteral("12"));
        own.backgroundColor = QColor(0xFFECFDF5);
        own.borderColor = QColor(0xFF10B981);
        StatCard sent(own);
        QCOMPARE(sent.backgroundColor(), std::optional<QColor>(QColor(0xFFECFDF5)));
        QCOMPARE(sent.borderColor(), QColor(0xFF10B981));
        QCOMPARE(sent.textColor().rgba(), 0xFF1E293Bu);
        StatCard::Params white = statTileOf(QStringLiteral("Job Card"), QStringLiteral("3"));
        // Only the background is given here, so the border as well as the text must still come
        // from "Job Card".
        white.backgroundColor = QColor(Qt::white);
        StatCard jobs(white);
        QCOMPARE(jobs.textColor().rgba(), 0xFF003B73u);
        QCOMPARE(jobs.borderColor().rgba(), 0xFFB8D9FFu);
    }

    // A value wider than its tile steps its font down and stays whole; only one that even the
    // smallest size cannot hold is cut, on one line.
    void valueStepsDownBeforeItIsCut_data() {
        // The width is the room for the value alone, without the tile's padding. The last two
        // columns are separate results: a value can step down and be whole, or step down and still
        // be cut.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<bool>("stepsDown");
        QTest::addColumn<bool>("whole");
        QTest::newRow("fits at its size") << "31" << 160 << false << true;
        QTest::newRow("due payment of a busy garage") << "30 - 96567.5" << 130 << true << true;
        QTest::newRow("long amount in a narrow tile")
            << "₹ 1,23,45,67,890.00" << 170 << true << true;
        // The same amount as in the row above, in 60 instead of 170: at this width even the
        // smallest font is too wide, so the value is cut as well as stepped down.
        QTest::newRow("too long for the smallest size")
            << "₹ 1,23,45,67,890.00" << 60 << true << false;
    }
    void valueStepsDownBeforeItIsCut() {
        QFETCH(QString, value);
        QFETCH(int, contentWidth);
        QFETCH(bool, stepsDown);
        QFETCH(bool, whole);
        StatCard card(statTileOf(QStringLiteral("Due Payment"), value));
        // The tile's padding and shadow are what minimumSizeHint gives with no content.
        card.resize(card.minimumSizeHint().width() + contentWidth, card.sizeHint().height());
        // 24 is the size the value has when there is room, and 14 the floor it may shrink to; both
        // pass through px(), so the comparison uses the same scaled pixels as the card.
        const int designed = corvane::ThemeMetrics::px(24);
        QCOMPARE(card.valuePixelSize() < designed, stepsDown);
        QVERIFY(card.valuePixelSize() >= corvane::ThemeMetrics::px(14));
        QCOMPARE(card.shownValue() == value, whole);
        QCOMPARE(card.shownValue().endsWith(QChar(0x2026)), !whole);
        // What is shown is the value elided as drawn: in the value's font, in its room.
        QFont drawn = card.font();
        drawn.setPixelSize(card.valuePixelSize());
        drawn.setWeight(QFont::Bold);
        // elidedText() returns a text that fits unchanged, so one comparison covers both whole and
        // cut values. Size and weight must match the drawn font, since bold glyphs have other
        // widths and would move the cut.
        QCOMPARE(card.shownValue(),
                 QFontMetrics(drawn).elidedText(value, Qt::ElideRight, contentWidth));
        // Narrowed after it was shown whole, the value is fitted and cut anew.
        card.resize(card.minimumSizeHint().width() + 8, card.sizeHint().height());
        QVERIFY(card.shownValue() != value);
        QVERIFY(!card.shownValue().contains(QLatin1Char('\n')));
        // The tile still asks for the room of its designed size.
        StatCard roomy(statTileOf(QStringLiteral("Due Payment"), value));
        // The size hint is measured with the designed font, not the stepped-down one. Otherwise a
        // tile that was once narrow would never ask for the width that brings back its full size.
        roomy.resize(roomy.sizeHint());
        QCOMPARE(roomy.valuePixelSize(), designed);
        QCOMPARE(roomy.shownValue(), value);
    }

    void widthFollowsContentUnlessFilling() {
        StatCard narrow(statTileOf(QStringLiteral("Sales"), QStringLiteral("1")));
        // The title and the value are short on purpose, so that the lower bounds of 120 and 56 are
        // put to the test rather than the content.
        QVERIFY(narrow.sizeHint().width() >= 120);
        QCOMPARE(narrow.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QVERIFY(narrow.sizeHint().height() >= 56);
        StatCard::Params wide = statTileOf(QStringLiteral("Sales"), QStringLiteral("1"));
        wide.fillWidth = true;
        StatCard fill(wide);
        QCOMPARE(fill.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }

    void withoutActionNoArrowNoShrinkNoFocus() {
        // The clock is declared before the scope and the card, so it is destroyed after both of
        // them.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        StatCard card(statTileOf(QStringLiteral("Customer"), QStringLiteral("8")));
        card.show();
        QVERIFY(!card.showsArrow());
        QCOMPARE(card.focusPolicy(), Qt::NoFocus);
        QTest::mousePress(&card, Qt::LeftButton, {}, card.rect().center());
        // 200 is longer than the 148 after which a card with an action is fully shrunk in the next
        // test, so a scale still at 1.0 means that no animation ran.
        clock.advance(200);
        QCOMPARE(card.pressScale(), 1.0);
        QTest::mouseRelease(&card, Qt::LeftButton, {}, card.rect().center());
    }

    void withActionShrinksWhilePressedAndRunsOnce() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        int taps = 0;
        StatCard card(
            statTileOf(QStringLiteral("Job Card"), QStringLiteral("24"), [&] { ++taps; }));
        card.show();
        QVERIFY(card.showsArrow());
        QTest::mousePress(&card, Qt::LeftButton, {}, card.rect().center());
        // 48 falls inside the shrinking, so the scale must lie strictly between its ends; a jump
        // straight to 0.95 would fail.
        clock.advance(48);
        QVERIFY(card.pressScale() < 1.0 && card.pressScale() > 0.95);
        // After 48 + 100 = 148 the shrinking is over and the scale rests at 0.95 for as long as
        // the button is held. The action has not run yet, since the press alone does not trigger
        // it.
        clock.advance(100);
        QCOMPARE(card.pressScale(), 0.95);
        QCOMPARE(taps, 0);
        QTest::mouseRelease(&card, Qt::LeftButton, {}, card.rect().center());
        // The action runs on release itself, without waiting for the card to grow back.
        QCOMPARE(taps, 1);
        // Growing back is still under way after 112 and finished after 224. The last check on taps
        // makes sure that the end of the animation does not run the action again.
        clock.advance(112);
        QVERIFY(card.pressScale() > 0.95 && card.pressScale() < 1.0);
        clock.advance(112);
        QCOMPARE(card.pressScale(), 1.0);
        QCOMPARE(taps, 1);
    }

    void keyboardActivates_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        // Qt gives the main and the keypad Enter different key codes, so a card that handles only
        // one of them fails on the other row.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void keyboardActivates() {
        QFETCH(int, key);
        int taps = 0;
        StatCard card(
            statTileOf(QStringLiteral("Payment"), QStringLiteral("₹ 500"), [&] { ++taps; }));
        // A card with an action takes focus by click and by Tab, while one without an action takes
        // none; keyboard users depend on this to reach it.
        QCOMPARE(card.focusPolicy(), Qt::StrongFocus);
        card.show();
        QApplication::setActiveWindow(&card);
        card.setFocus();
        QTest::keyClick(&card, Qt::Key(key));
        QCOMPARE(taps, 1);
        // The accessible name joins title and value, so a screen reader announces the figure and
        // not only the label.
        QCOMPARE(card.accessibleName(), QStringLiteral("Payment: ₹ 500"));
    }

    // The face (shadow, background, border) is drawn once and kept: painted again at the same
    // size and look it is not drawn anew; a new size, palette, font or style draws it again.
    void theKeptFaceFollowsSizeAndLook_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("drawnAgain");
        QTest::newRow("painted again") << "none" << false;
        // refresh() renews the value, which is not part of the kept face, so the key must stay the
        // same.
        QTest::newRow("value refreshed") << "value" << false;
        QTest::newRow("wider") << "width" << true;
        QTest::newRow("new palette") << "palette" << true;
        QTest::newRow("new font") << "font" << true;
        QTest::newRow("new style") << "style" << true;
    }
    void theKeptFaceFollowsSizeAndLook() {
        QFETCH(QString, change);
        QFETCH(bool, drawnAgain);
        StatCard card(statTileOf(QStringLiteral("Sales"), QStringLiteral("12")));
        card.resize(card.sizeHint());
        // grab() paints the card even though it was never shown, and that painting produces the
        // kept face. The key is therefore read after it, not before.
        const QImage first = card.grab().toImage();
        const qint64 kept = card.keptFaceKey();
        // Zero would mean that no face was kept, and comparing keys further down would then prove
        // nothing.
        QVERIFY(kept != 0);
        // The rings stand below the tile, in the room left for them.
        QVERIFY(qAlpha(first.pixel(first.width() / 2, first.height() - 3)) > 0);
        if (change == QLatin1String("value")) {
            card.refresh();
        } else if (change == QLatin1String("width")) {
            card.resize(card.width() + 40, card.height());
        } else if (change == QLatin1String("palette")) {
            QPalette palette = card.palette();
            palette.setColor(QPalette::Window, Qt::darkGray);
            card.setPalette(palette);
        } else if (change == QLatin1String("font")) {
            QFont font = card.font();
            // pixelSize() is -1 for a font whose size was set in points, so adding 2 to it would
            // not give a usable size; 20 is used instead.
            font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() + 2 : 20);
            card.setFont(font);
        } else if (change == QLatin1String("style")) {
            card.setStyleSheet(QStringLiteral("color: black;"));
        }
        const QImage second = card.grab().toImage();
        // The check works both ways: it fails on a face that should have been redrawn and on one
        // redrawn without need. The image is compared only where nothing was changed.
        QCOMPARE(card.keptFaceKey() != kept, drawnAgain);
        if (change == QLatin1String("none"))
            QCOMPARE(second, first);
    }

    // A solid tile's face is stretched from parts shared by the tiles of its look: it must be
    // the face drawn for the tile's own size, pixel for pixel, at any size, acting or not,
    // rendered at one or two device pixels a point.
    void aSolidFaceIsTheFaceOfItsSize_data() {
        // The first column is added to the card's preferred size and the last is the number of
        // device pixels per point. Odd growth such as 37 cannot be split evenly between two sides,
        // which would expose a seam or an offset in a stretched face.
        QTest::addColumn<QSize>("grow");
        QTest::addColumn<bool>("tappable");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("its own size") << QSize(0, 0) << false << 1.0;
        QTest::newRow("wider by an odd width") << QSize(37, 0) << false << 1.0;
        QTest::newRow("taller") << QSize(0, 13) << false << 1.0;
        QTest::newRow("wide and acting") << QSize(211, 4) << true << 1.0;
        QTest::newRow("rendered at two pixels a point") << QSize(9, 3) << false << 2.0;
        QTest::newRow("acting at two pixels a point") << QSize(0, 0) << true << 2.0;
    }
    void aSolidFaceIsTheFaceOfItsSize() {
        QFETCH(QSize, grow);
        QFETCH(bool, tappable);
        QFETCH(qreal, ratio);
        // In the branch without an action, nullptr becomes an empty std::function, the same as
        // leaving onTap out.
        StatCard::Params params =
            statTileOf(QStringLiteral("Delivered"), QStringLiteral("12 - ₹3.50"),
                       tappable ? std::function<void()>([] {}) : nullptr);
        params.backgroundColor = QColor(0xFFE8F5E9);
        params.borderColor = QColor(0xFF66BB6A);
        StatCard card(params);
        card.resize(card.sizeHint() + grow);
        const auto render = [&card, ratio] {
            // The image is sized in device pixels and then told its ratio, so the card still
            // paints in points: a 200 x 80 card at 2.0 fills 400 x 160 pixels.
            QImage image(card.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            // A new QImage holds undefined pixels. Without this fill, whatever the card leaves
            // unpainted could differ between the two renderings.
            image.fill(Qt::white);
            card.render(&image);
            return image;
        };
        // The same card is drawn first with its own face and then from the shared parts, so the
        // switch is the only difference between the two images. It has to be on again before the
        // keys are compared below.
        StatCard::setSolidFacesShared(false);
        const QImage own = render();
        StatCard::setSolidFacesShared(true);
        const QImage shared = render();
        QCOMPARE(shared, own);
        // Two tiles of one look share the parts; another look has its own.
        StatCard same(params);
        same.resize(card.size() + QSize(50, 0));
        // Equal keys although this tile is 50 wider: for a solid look the size is not part of the
        // key, whereas the plain "Sales" tile above gets a new face when it is widened.
        QCOMPARE(same.keptFaceKey(), card.keptFaceKey());
        params.borderColor = QColor(0xFFEF5350);
        StatCard other(params);
        // The size is the same as the first card's, so the different key can only come from the
        // border colour.
        other.resize(card.size());
        QVERIFY(other.keptFaceKey() != card.keptFaceKey());
    }

    void refreshAsksForTheValueAgain() {
        int count = 1;
        StatCard::Params params = statTileOf(QStringLiteral("Vehicle"), QString());
        // Replaces the fixed value with one that reads count by reference, so the callback can
        // return something new without the card being rebuilt. The counter is declared before the
        // card and outlives it.
        params.getValue = [&] { return QString::number(count); };
        StatCard card(params);
        QCOMPARE(card.value(), QStringLiteral("1"));
        count = 7;
        card.refresh();
        QCOMPARE(card.value(), QStringLiteral("7"));
    }
};

VELKORA_TEST(StatCardTest)
#include "tst_stat_card.moc"
