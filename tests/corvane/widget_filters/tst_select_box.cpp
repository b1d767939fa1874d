// The select box (CustomSearchDropdown): its text, areas and clear button, the list over the
// window (placement, outside clicks, picks), and the look and formatters of the search box.
#include "support/test_registry.h"

#include "corvane/widget_filters/filters_test_support.h"

#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "platform/state/rx.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

using corvane::CustomSearchDropdown;
using corvane::DropdownItem;
using corvane::FieldListOverlay;

namespace {

// Builds items numbered from 1 while rows count from 0: employees(3) gives e1 to e3, and e2 sits
// in row 1. A count of 0 gives an empty list.
QList<DropdownItem> employees(int count) {
    QList<DropdownItem> list;
    for (int i = 0; i < count; ++i)
        list.append(DropdownItem{
            QStringLiteral("e%1").arg(i + 1), QStringLiteral("Employee %1").arg(i + 1), {}});
    return list;
}

// A window 700 high with a select box `fieldTop` from the top and a button under the box.
struct SelectBoxHost {
    // The window owns the box and the button, which become its children through the layout; the
    // two raw pointers only refer to them.
    QWidget window;
    CustomSearchDropdown* box;
    QPushButton* below;
    QList<QVariant> changes;
    int clears = 0;
    // Only builds the widgets, so a test can still set icon, height or callbacks before show().
    // fieldTop becomes the top margin and the spacing is 0, so without a caption the field starts
    // exactly at fieldTop. The placement rows count on this: with fieldTop 456 and a field 44
    // high, 700 - 456 - 44 leaves 200 below.
    explicit SelectBoxHost(int fieldTop = 40, QList<DropdownItem> items = employees(3),
                           QVariant value = {}) {
        window.resize(400, 700);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(20, fieldTop, 20, 0);
        column->setSpacing(0);
        box = new CustomSearchDropdown(QStringLiteral("Select Employee"), std::move(items),
                                       std::move(value),
                                       [this](const QVariant& v) { changes.append(v); });
        column->addWidget(box);
        below = new QPushButton(QStringLiteral("Underneath"));
        below->setFixedHeight(30);
        column->addWidget(below);
        // The stretch takes the spare height, so the box and the button stay packed at the top.
        column->addStretch(1);
    }
    // Must run before clickWindowAt(), since a widget has no window handle until its native window
    // exists. Activating the window lets the editor take focus.
    void show() {
        window.show();
        QApplication::setActiveWindow(&window);
        filtertest::drain();
    }
    // Jumps the growing animation to its end instead of waiting for it, so the list has its final
    // size before a test measures it or clicks in it. With no list open it only drains.
    void finishGrowing() {
        if (box->overlay() != nullptr)
            box->overlay()->expandAnimation()->setCurrentTime(FieldListOverlay::growDurationMs);
        filtertest::drain();
    }
    // A click through the window system at `point` of the window (as a user's click arrives).
    void clickWindowAt(QPoint point) {
        // Sending the click to the QWindow lets Qt choose the receiver, an open popup included. A
        // click sent straight to a widget would skip that choice and could not show that the list
        // swallows it.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
        filtertest::drain();
    }
};

} // namespace

// Tests drive the box through clicks or toggleDropdown() and read the result from its text, its
// areas and the host's records. Where geometry matters they call finishGrowing() after opening.
class SelectBoxTest : public QObject {
    Q_OBJECT
private slots:
    // What the box shows for the items, the value and the clear callback.
    void shows_data() {
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("withClear");
        QTest::addColumn<bool>("showArrow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("prefixShown");
        QTest::addColumn<bool>("clearShown");
        QTest::addColumn<bool>("trailing");
        // This is a row index, not an item number: value "e2" is expected at row 1.
        QTest::addColumn<int>("marked"); // row marked in the open list, -1 none
        QTest::newRow("matching value")
            << 3 << QVariant(QStringLiteral("e2")) << true << true << QStringLiteral("Employee 2")
            << true << true << true << 1;
        // The clear button follows the value, not the text: an unknown value leaves the text empty
        // but can still be cleared.
        QTest::newRow("value matching no item") << 3 << QVariant(QStringLiteral("nobody")) << true
                                                << true << QString() << true << true << true << -1;
        // Without a value there is nothing to clear, so the button is hidden; the trailing area
        // stays because the arrow is in it.
        QTest::newRow("no value") << 3 << QVariant() << true << true << QString() << true << false
                                  << true << -1;
        // A value without a clear callback shows no clear button. With the arrow off as well, the
        // trailing area has nothing to show and goes.
        QTest::newRow("no arrow, no onClear")
            << 3 << QVariant(QStringLiteral("e1")) << false << false << QStringLiteral("Employee 1")
            << true << false << false << 0;
        // The callback alone does not bring the button: it takes both a callback and a value.
        QTest::newRow("no arrow, no value, onClear")
            << 3 << QVariant() << true << false << QString() << true << false << false << -1;
        QTest::newRow("empty items") << 0 << QVariant(QStringLiteral("e1")) << false << true
                                     << QString() << true << false << true << -1;
    }
    void shows() {
        QFETCH(int, itemCount);
        QFETCH(QVariant, value);
        QFETCH(bool, withClear);
        QFETCH(bool, showArrow);
        QFETCH(QString, text);
        QFETCH(bool, prefixShown);
        QFETCH(bool, clearShown);
        QFETCH(bool, trailing);
        QFETCH(int, marked);
        SelectBoxHost host(40, employees(itemCount), value);
        host.box->setPrefixIcon(QStringLiteral("person"));
        host.box->setShowArrow(showArrow);
        if (withClear)
            host.box->setOnClear([&host] { ++host.clears; });
        host.show();
        QCOMPARE(host.box->text(), text);
        // The leading area can be null when there is nothing to put in it, so the pointer is
        // tested first. The clear button and the trailing area are used directly, as they exist in
        // each row here and only change visibility.
        QCOMPARE(host.box->leadingArea() != nullptr && host.box->leadingArea()->isVisible(),
                 prefixShown);
        QCOMPARE(host.box->clearButton()->isVisible(), clearShown);
        QCOMPARE(host.box->hasTrailingArea(), trailing);
        QCOMPARE(host.box->trailingArea()->isVisible(), trailing);
        QCOMPARE(host.box->arrow()->isVisible(), showArrow);

        host.box->toggleDropdown();
        QVERIFY(host.box->isDropdownOpen());
        const QList<QWidget*> rows = host.box->rows();
        QCOMPARE(rows.size(), itemCount);
        auto* empty = host.box->overlay()->findChild<QLabel*>(QStringLiteral("selectBoxEmpty"));
        // The "No Options" label exists only for an empty list; with items it is not created at
        // all, rather than hidden.
        QCOMPARE(empty != nullptr, itemCount == 0);
        if (empty != nullptr)
            QCOMPARE(empty->text(), QStringLiteral("No Options"));
        // The selected property and the check widget must agree on each row. With marked at -1 no
        // index matches, so both must be absent everywhere.
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i)->property("selected").toBool(), i == marked);
            QCOMPARE(rows.at(i)->findChild<QWidget*>(QStringLiteral("selectBoxRowCheck")) !=
                         nullptr,
                     i == marked);
        }
        // Showing a preset value and opening the list must not be reported as a change or a clear.
        QVERIFY(host.changes.isEmpty());
        QCOMPARE(host.clears, 0);
    }

    // A leading widget of the selected item replaces the prefix icon; the text then starts at
    // the leading area (no start padding).
    void leadingWidgetOfTheSelectedItem() {
        QList<DropdownItem> items = employees(2);
        // The leading member is a function that makes a new label on each call, so the item itself
        // holds no widget.
        items[1].leading = [] {
            auto* avatar = new QLabel(QStringLiteral("AV"));
            avatar->setObjectName(QStringLiteral("avatar"));
            return avatar;
        };
        SelectBoxHost host(40, items, QStringLiteral("e2"));
        host.box->setPrefixIcon(QStringLiteral("person"));
        host.show();
        // Both a prefix icon and a leading widget are available here, and the widget of the
        // selected item wins.
        QVERIFY(host.box->leadingArea()->findChild<QLabel*>(QStringLiteral("avatar")));
        QCOMPARE(host.box->editor()->textMargins().left(), 0);
        // With no item selected the box falls back to the prefix icon: the area is still there,
        // but without the avatar.
        host.box->setValue(QVariant());
        QVERIFY(host.box->leadingArea() != nullptr);
        QVERIFY(!host.box->leadingArea()->findChild<QLabel*>(QStringLiteral("avatar")));
        // Once the icon is gone too, the area becomes null and the text gets its start padding of
        // 16 back.
        host.box->setPrefixIcon(QString());
        QVERIFY(host.box->leadingArea() == nullptr);
        QCOMPARE(host.box->editor()->textMargins().left(), 16);
    }

    // The expected paddings fit (height - 18) / 2, never below 0: 44 gives 13, 38 gives 10, and 16
    // would give -1 and so becomes 0. The field keeps the requested height even then.
    void verticalSpacingFollowsTheHeight_data() {
        QTest::addColumn<std::optional<int>>("height");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("fieldHeight");
        // An empty optional stands for the default height of 44.
        QTest::newRow("default 44") << std::optional<int>() << 13 << 44;
        QTest::newRow("38") << std::optional<int>(38) << 10 << 38;
        QTest::newRow("16: none") << std::optional<int>(16) << 0 << 16;
    }
    void verticalSpacingFollowsTheHeight() {
        QFETCH(std::optional<int>, height);
        QFETCH(int, padding);
        QFETCH(int, fieldHeight);
        SelectBoxHost host;
        host.box->setHeight(height);
        host.show();
        QCOMPARE(host.box->verticalPadding(), padding);
        QCOMPARE(host.box->editor()->textMargins().top(), padding);
        QCOMPARE(host.box->editor()->textMargins().bottom(), padding);
        QCOMPARE(host.box->field()->height(), fieldHeight);
    }

    // Text is compared straight after each setter with no drain between, so the box must update
    // within the call.
    void newValueShowsAtOnce() {
        SelectBoxHost host(40, employees(3), QStringLiteral("e1"));
        host.show();
        QCOMPARE(host.box->text(), QStringLiteral("Employee 1"));
        host.box->setValue(QStringLiteral("e3"));
        QCOMPARE(host.box->text(), QStringLiteral("Employee 3"));
        // The value is still "e3", but two items reach only "e2", so the text empties without the
        // value being set again.
        host.box->setItems(employees(2));
        QCOMPARE(host.box->text(), QString());
    }

    void captionShowsTheHintInCapitals() {
        SelectBoxHost host;
        host.box->setShowLabel(true);
        host.show();
        QVERIFY(host.box->caption()->isVisible());
        QCOMPARE(host.box->caption()->text(), QStringLiteral("SELECT EMPLOYEE"));
        // QRect::bottom() is the last pixel inside the caption, so the strict comparison means the
        // two do not overlap.
        QVERIFY(host.box->caption()->geometry().bottom() < host.box->field()->geometry().top());
    }

    // The clear click runs onClear and does not open the list, not even when the same click
    // reaches the field.
    void clearClickLeavesTheListClosed() {
        SelectBoxHost host(40, employees(3), QStringLiteral("e2"));
        // The callback resets the value while the button's own click is still being handled, which
        // is the way an owner would use it; the box must cope with hiding the button at that
        // moment.
        host.box->setOnClear([&host] {
            ++host.clears;
            host.box->setValue(QVariant());
        });
        host.show();
        QTest::mouseClick(host.box->clearButton(), Qt::LeftButton);
        QCOMPARE(host.clears, 1);
        // The clearing state outlasts the click and ends by the drain below. While it is set,
        // toggleDropdown() does not open the list; if it ended within the click, the second half
        // of that click would open it.
        QVERIFY(host.box->isClearing());
        host.box->toggleDropdown(); // the field's share of the same click
        QVERIFY(!host.box->isDropdownOpen());
        filtertest::drain();
        QVERIFY(!host.box->isClearing());
        QCOMPARE(host.box->text(), QString());
        QVERIFY(!host.box->clearButton()->isVisible());
        // Clearing is reported through onClear only; a value change must not be reported on top of
        // it.
        QVERIFY(host.changes.isEmpty());
        // A later click opens it.
        QTest::mouseClick(host.box->editor(), Qt::LeftButton);
        QVERIFY(host.box->isDropdownOpen());
    }

    void rowClickReportsTheValueAndCloses() {
        SelectBoxHost host;
        host.show();
        QTest::mouseClick(host.box->editor(), Qt::LeftButton);
        QVERIFY(host.box->isDropdownOpen());
        QVERIFY(host.box->arrow()->isOpen());
        // The row's place and height are used for the next click, so the list has to be fully
        // grown first.
        host.finishGrowing();
        QWidget* row = host.box->rows().at(2);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, row->height() / 2));
        // What is reported is the value "e3" of row 2, not its label, and it arrives during the
        // click, before any drain.
        QCOMPARE(host.changes, QList<QVariant>{QStringLiteral("e3")});
        QVERIFY(!host.box->isDropdownOpen());
        QVERIFY(!host.box->arrow()->isOpen());
        // The editor gives up focus after a pick, so the box does not look active with its list
        // closed.
        QVERIFY(!host.box->editor()->hasFocus());
        filtertest::drain();
        // A popup left behind would go on catching the clicks meant for the window.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // A click outside the list closes it, reports nothing and does not reach the widget under
    // it; a click on the field itself only closes too.
    void outsideClickClosesAndIsSwallowed() {
        SelectBoxHost host;
        int underneath = 0;
        QObject::connect(host.below, &QPushButton::clicked, [&underneath] { ++underneath; });
        host.window.resize(400, 700);
        host.show();
        // The list covers the button under the field; click beside the list, far below.
        host.box->toggleDropdown();
        host.finishGrowing();
        // The list is the active popup, which is why Qt offers it clicks made elsewhere in the
        // window before the widgets there.
        QVERIFY(QApplication::activePopupWidget() == host.box->overlay());
        // The field spans 40 to 84 and the list starts 4 below it, at 88. Being at most 200 high
        // it ends by 288, so y 650 is well outside.
        host.clickWindowAt(QPoint(200, 650));
        QVERIFY(!host.box->isDropdownOpen());
        QVERIFY(host.changes.isEmpty());

        // The field: closes, does not open again.
        host.box->toggleDropdown();
        host.finishGrowing();
        // The point is mapped from the field to the window because clickWindowAt() takes window
        // coordinates.
        host.clickWindowAt(host.box->field()->mapTo(&host.window, QPoint(30, 10)));
        QVERIFY(!host.box->isDropdownOpen());
        filtertest::drain();
        // Checked again after another drain, because a toggle that arrives late from the same
        // click would open the list again.
        QVERIFY(!host.box->isDropdownOpen());

        // A button that the list does not cover gets no click while the list is open.
        host.box->toggleDropdown();
        host.finishGrowing();
        // Moves the button by hand out from under the list. Its parent is the window, so
        // geometry() is already in window coordinates for the click.
        host.below->move(host.below->x(), 600);
        host.clickWindowAt(host.below->geometry().center());
        QVERIFY(!host.box->isDropdownOpen());
        QCOMPARE(underneath, 0);
        QVERIFY(host.changes.isEmpty());
        // With the list closed the same click reaches it.
        host.clickWindowAt(host.below->geometry().center());
        QCOMPARE(underneath, 1);
    }

    // Room below is 700 - fieldTop - 44: 506 leaves 150, 456 leaves 200 and 40 leaves 616. Only
    // the first is short of 200, and it has 506 above, so only that one opens upward.
    void listPlacement_data() {
        QTest::addColumn<int>("fieldTop");
        QTest::addColumn<bool>("upward");
        // Window 700 high, field 44 high.
        QTest::newRow("150 below, more room above") << 506 << true;
        // The limit itself still counts as enough room; changing the comparison to include 200
        // would turn this row upward.
        QTest::newRow("exactly 200 below") << 456 << false;
        QTest::newRow("plenty below") << 40 << false;
    }
    void listPlacement() {
        QFETCH(int, fieldTop);
        QFETCH(bool, upward);
        // Eight rows are more than the list can show, so its height reaches the maximum compared
        // at the end.
        SelectBoxHost host(fieldTop, employees(8));
        host.show();
        host.box->toggleDropdown();
        host.finishGrowing();
        FieldListOverlay* overlay = host.box->overlay();
        QVERIFY(overlay);
        QCOMPARE(overlay->isUpward(), upward);
        QWidget* panel = overlay->panel();
        QWidget* field = host.box->field();
        // Field and list are in different top-level windows, so both rectangles are brought to
        // global coordinates before they are compared.
        const QRect fieldBox(field->mapToGlobal(QPoint()), field->size());
        const QRect panelBox(panel->mapToGlobal(QPoint()), panel->size());
        QCOMPARE(panelBox.width(), fieldBox.width());
        QCOMPARE(panelBox.left(), fieldBox.left());
        // The gap is 4 on either side, and the 1 is there because QRect::bottom() is the last
        // pixel inside. In window coordinates, a field at 506 puts the panel's bottom() at 501; a
        // field at 456 has bottom() 499 and puts the panel's top at 504.
        if (upward)
            QCOMPARE(panelBox.bottom(), fieldBox.top() - 1 - 4);
        else
            QCOMPARE(panelBox.top(), fieldBox.bottom() + 1 + 4);
        // At most 200 high; eight rows scroll.
        QCOMPARE(panelBox.height(), CustomSearchDropdown::maxListHeight);
    }

    // The list follows its field when the window lays it out anew.
    void listFollowsTheField() {
        SelectBoxHost host(40);
        host.show();
        host.box->toggleDropdown();
        host.finishGrowing();
        auto* layout = static_cast<QVBoxLayout*>(host.window.layout());
        // The list is already open when the margins change, so it has to move with the field: left
        // from 20 to 60, and top from 88 to 100 + 44 + 4 = 148 in window coordinates.
        layout->setContentsMargins(60, 100, 20, 0);
        // Qt lays out again on a posted event, so the field has not moved until the drain has run.
        filtertest::drain();
        QWidget* field = host.box->field();
        QWidget* panel = host.box->overlay()->panel();
        QCOMPARE(panel->mapToGlobal(QPoint()).x(), field->mapToGlobal(QPoint()).x());
        QCOMPARE(panel->mapToGlobal(QPoint()).y(),
                 field->mapToGlobal(QPoint(0, field->height())).y() + 4);
    }

    // The placement rule itself (shared with BorderTextField).
    void placementRule_data() {
        // With a field 44 high the rows leave 594 - 444 = 150, 644 - 444 = 200 and 294 - 144 = 150
        // below. The last is short too, but has only 100 above, less than below, so the list stays
        // down.
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<bool>("upward");
        QTest::newRow("bottom 150 above the edge, top 400") << 400 << 594 << true;
        QTest::newRow("200 below") << 400 << 644 << false;
        QTest::newRow("short below, less above") << 100 << 294 << false;
    }
    void placementRule() {
        QFETCH(int, top);
        QFETCH(int, windowHeight);
        QFETCH(bool, upward);
        QCOMPARE(FieldListOverlay::opensUpward(top, 44, windowHeight), upward);
        const QRect field(10, top, 300, 44);
        // The direction does not depend on the list's own height: the first row opens upward
        // although 120 would fit into the 150 below. Its top is then 400 - 4 - 120 = 276, while
        // opening downward gives 400 + 44 + 4 = 448.
        const QRect list = FieldListOverlay::listGeometry(field, windowHeight, 120);
        QCOMPARE(list.top(), upward ? top - 4 - 120 : top + 44 + 4);
        // Lists that hang from their header stay below.
        QCOMPARE(FieldListOverlay::listGeometry(field, windowHeight, 120,
                                                FieldListOverlay::Placement::Below)
                     .top(),
                 top + 44 + 4);
    }

    // The list is a window of its own and would stay on screen without its field, so hiding the
    // box has to close it, and without reporting a value.
    void hidingTheFieldClosesTheList() {
        SelectBoxHost host;
        host.show();
        host.box->toggleDropdown();
        QVERIFY(host.box->isDropdownOpen());
        host.box->hide();
        filtertest::drain();
        QVERIFY(!host.box->isDropdownOpen());
        QVERIFY(host.changes.isEmpty());
    }
};

// Checks the search box against the Rx it is built on: setting the query changes the field, and
// typing or clearing writes back to the query. The Rx is declared before the field in each test,
// so it outlives it.
class SearchFieldLookTest : public QObject {
    Q_OBJECT
private slots:
    void look() {
        platform::state::Rx<QString> query;
        corvane::CustomSearchField field(query, QStringLiteral("Search"), nullptr);
        QCOMPARE(field.height(), 38);
        QCOMPARE(field.borderColor(), QColor(0xE4, 0xE4, 0xE4));
        QCOMPARE(field.fillColor(), QColor(Qt::white));
        QCOMPARE(field.borderWidth(), 1.0);
        QVERIFY(field.graphicsEffect() != nullptr);
        QCOMPARE(field.editor()->palette().color(QPalette::PlaceholderText),
                 QColor(0x64, 0x74, 0x8B));
        // The weight follows the query: lighter than bold while it is empty, bold once it has
        // text. The text is set through the Rx and compared at once, so the field must react to
        // the Rx itself and not just to typing.
        QVERIFY(field.editor()->font().weight() < QFont::Bold);
        query.set(QStringLiteral("Ravi"));
        QCOMPARE(field.editor()->font().weight(), QFont::Bold);
        QCOMPARE(field.editor()->palette().color(QPalette::Text), QColor(0x64, 0x74, 0x8B));
        // The error state changes border and fill colour and widens the border from 1 to 1.5, with
        // the query text still in place.
        field.setHasError(true);
        QCOMPARE(field.borderColor(), QColor(0xEF, 0x44, 0x44));
        QCOMPARE(field.fillColor(), QColor(0xFE, 0xF2, 0xF2));
        QCOMPARE(field.borderWidth(), 1.5);
    }

    void clearButton_data() {
        QTest::addColumn<bool>("withOnClear");
        QTest::newRow("with onClear") << true;
        QTest::newRow("without onClear") << false;
    }
    // Clearing empties the query and the editor either way; what differs is who hears of it. With
    // onClear, only that callback runs. Without it, the change callback gets one empty string, so
    // an owner is told exactly once in both cases.
    void clearButton() {
        QFETCH(bool, withOnClear);
        platform::state::Rx<QString> query(QStringLiteral("Amit"));
        QStringList changes;
        int clears = 0;
        corvane::CustomSearchField field(query, QStringLiteral("Search"),
                                         [&changes](const QString& t) { changes.append(t); });
        if (withOnClear)
            field.setOnClear([&clears] { ++clears; });
        field.show();
        // The field starts with "Amit" from the query, so the button is visible before anything is
        // typed.
        QVERIFY(field.clearButton()->isVisible());
        QTest::mouseClick(field.clearButton(), Qt::LeftButton);
        QCOMPARE(query.get(), QString());
        QCOMPARE(field.editor()->text(), QString());
        QVERIFY(!field.clearButton()->isVisible());
        QCOMPARE(clears, withOnClear ? 1 : 0);
        QCOMPARE(changes, withOnClear ? QStringList{} : QStringList{QString()});
    }

    void givenFormattersReplaceTheDefault_data() {
        QTest::addColumn<bool>("digitsOnly");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("query");
        QTest::newRow("digits only") << true << QStringLiteral("9a8-7 b") << QStringLiteral("987");
        // An empty list is not the same as never setting one: it removes the default formatting,
        // so the space and "#" come through as typed.
        QTest::newRow("empty list: as typed")
            << false << QStringLiteral("ab #1") << QStringLiteral("ab #1");
    }
    void givenFormattersReplaceTheDefault() {
        QFETCH(bool, digitsOnly);
        QFETCH(QString, typed);
        QFETCH(QString, query);
        platform::state::Rx<QString> rx;
        QStringList changes;
        corvane::CustomSearchField field(rx, QStringLiteral("Search"),
                                         [&changes](const QString& t) { changes.append(t); });
        corvane::TextInputFormatterList list;
        // The list stays empty in the other row and is still handed over, which is the case being
        // tested there.
        if (digitsOnly)
            list.append(std::make_shared<corvane::DigitsOnlyPreservingComposingFormatter>());
        field.setInputFormatters(list);
        field.show();
        QApplication::setActiveWindow(&field);
        field.editor()->setFocus();
        // Keys arrive one at a time, so the formatter sees each step: "9a8-7 b" keeps 9, 8 and 7
        // and drops the rest as it comes.
        QTest::keyClicks(field.editor(), typed);
        QCOMPARE(rx.get(), query);
        QCOMPARE(field.editor()->text(), query);
        // Each report is checked, not just the last, so text that was not yet filtered must not
        // reach the callback even for one key.
        for (const QString& change : changes) {
            for (const QChar c : change)
                QVERIFY2(!digitsOnly || c.isDigit(), qPrintable(change));
        }
        // last() needs at least one entry; both rows type characters that are accepted, so there
        // is one.
        QCOMPARE(changes.last(), query);
    }
};

VELKORA_TEST(SelectBoxTest)
VELKORA_TEST(SearchFieldLookTest)
#include "tst_select_box.moc"
