// The generic filter sheet and the search-and-filter row: the chip and check-box rules, what an
// option shows, which sections are drawn, the row's parts, and a list screen driven with the
// mouse and keys through the sheet.
#include "support/test_registry.h"

#include "corvane/widget_dates/picker_test_support.h"

#include "corvane/widget/custom_filter_button.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/filter_suggestion_field.h"
#include "corvane/widget/filter_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/preset_menu_key.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/ui/date_range_picker.h"
#include "platform/ui/rx_rebuilder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::FilterSelectionType;
using corvane::GenericFilterSheet;
using corvane::GenericFilterTab;
using corvane::GenericSearchFilterRow;
using datetest::drain;
using datetest::TestWindow;
using platform::state::Rx;
using platform::state::RxList;

namespace {

using DateRx = Rx<std::optional<QDate>>;

// Sets just the three fields the tests vary and leaves the rest at the defaults of
// GenericFilterTab. selectionRules relies on that: it calls selectedOptions->assignAll on a tab
// made here, so the default tab must already own a list.
GenericFilterTab tab(const QString& title, QStringList options,
                     FilterSelectionType type = FilterSelectionType::chip) {
    GenericFilterTab t;
    t.title = title;
    t.options = std::move(options);
    t.selectionType = type;
    return t;
}

// The section widgets drawn for the sheet's tabs, by tab title (empty sections have no child).
QWidget* sectionOf(GenericFilterSheet* sheet, const QString& title) {
    // The sections share one object name, so they are told apart by the tabTitle property, which
    // holds the tab's title as given and not the capitals shown in the caption.
    for (auto* section :
         sheet->findChildren<platform::ui::RxRebuilder*>(QStringLiteral("filterSection"))) {
        if (section->property("tabTitle").toString() == title)
            return section->child();
    }
    // Null comes back both for a title no section carries and for a section that drew nothing, so
    // a null check here can't tell a misspelt title from an empty section.
    return nullptr;
}

// Finds a chip by its option property, because the text on it may differ: option "Pending" with a
// count of 4 reads "Pending (4)". Hidden buttons are skipped, so the sheet must be shown first. A
// click redraws the section, so look the chip up again after drain() instead of keeping the
// pointer. The first match wins, so an option should appear in one tab of the sheet.
QAbstractButton* chip(QWidget* root, const QString& option) {
    for (auto* b : root->findChildren<QAbstractButton*>(QStringLiteral("filterChip"))) {
        if (b->property("option").toString() == option && b->isVisible())
            return b;
    }
    return nullptr;
}

// Works as chip() does, for check boxes. The object name keeps the two apart, so a chip with the
// same option is not found here.
QCheckBox* checkbox(QWidget* root, const QString& option) {
    for (auto* b : root->findChildren<QCheckBox*>(QStringLiteral("filterCheckbox"))) {
        if (b->property("option").toString() == option && b->isVisible())
            return b;
    }
    return nullptr;
}

// The screen controller's filter state, as a screen holds it.
struct Filters {
    // The lists and values are shared pointers because the row, the sheet and the test all look at
    // the same objects: a click in the sheet shows up here without being copied back.
    std::shared_ptr<Rx<QString>> search = std::make_shared<Rx<QString>>();
    std::shared_ptr<Rx<QString>> preset = std::make_shared<Rx<QString>>();
    std::shared_ptr<DateRx> start = std::make_shared<DateRx>();
    std::shared_ptr<DateRx> end = std::make_shared<DateRx>();
    // Status starts on "All", the value its selection falls back to when the last chip is switched
    // off. The other two lists start empty.
    std::shared_ptr<RxList<QString>> status =
        std::make_shared<RxList<QString>>(QStringList{QStringLiteral("All")});
    std::shared_ptr<RxList<QString>> kinds = std::make_shared<RxList<QString>>();
    std::shared_ptr<RxList<QString>> channels = std::make_shared<RxList<QString>>();
    // These two are plain pointers that the destructor deletes, and the tabs and callbacks hold
    // this object's addresses. Keep a Filters where it was made and don't copy it, or the
    // controllers would be deleted twice.
    corvane::TextEditingController* partyName = new corvane::TextEditingController;
    corvane::TextEditingController* account = new corvane::TextEditingController;
    QStringList log;

    ~Filters() {
        delete partyName;
        delete account;
    }

    // The callbacks capture this, so the Filters must live as long as whatever can still call the
    // binding. They log first and then write the observables, so the log shows the order of calls
    // even when a value doesn't change.
    corvane::DateFilterBinding date() {
        corvane::DateFilterBinding b;
        b.selectedPresetLabel = preset;
        b.filterStartDate = start;
        b.filterEndDate = end;
        b.onPresetSelected = [this](const QString& l) {
            log.append(QStringLiteral("preset ") + l);
            // Choosing a preset stores its label and leaves the start and end dates as they were,
            // so tests of a preset look at the label and the log, not at dates.
            preset->set(l);
        };
        b.onCustomRangeSelected = [this](const QDate& s, const QDate& e) {
            log.append(QStringLiteral("range %1 %2")
                           .arg(s.toString(Qt::ISODate), e.toString(Qt::ISODate)));
            // A custom range is kept as two dates with an empty label. For 2 to 6 March 2026 the
            // log gets "range 2026-03-02 2026-03-06", the label becomes empty and the dates are
            // set; the dropdown then answers true to isCustomRange().
            preset->set(QString());
            start->set(s);
            end->set(e);
        };
        // Clearing empties the label and both dates. Leaving the dates in place would give the
        // same state as a custom range, which is a blank label with dates.
        b.onClearDateFilter = [this] {
            log.append(QStringLiteral("clear"));
            preset->set(QString());
            start->set(std::nullopt);
            end->set(std::nullopt);
        };
        return b;
    }

    // Covers chips, check boxes, a text field and a suggestion field in one sheet. The tabs are
    // built afresh at each call, but they point at the lists and controllers of this object, so a
    // second sheet starts from what the first one left.
    QList<GenericFilterTab> tabs() {
        GenericFilterTab statusTab =
            tab(QStringLiteral("Status Type"),
                {QStringLiteral("All"), QStringLiteral("Pending"), QStringLiteral("Delivered")});
        // Replaces the tab's own list with the screen's. Without this line the clicks would change
        // a list that the test never looks at.
        statusTab.selectedOptions = status;
        // The key is lower case while the option is "Pending": the count is found under the
        // lower-case form, and the chip reads "Pending (4)".
        statusTab.optionCounts = QMap<QString, int>{{QStringLiteral("pending"), 4}};
        GenericFilterTab kindTab =
            tab(QStringLiteral("Customer Type"), {QStringLiteral("b2b"), QStringLiteral("b2c")});
        kindTab.selectedOptions = kinds;
        // Only "b2b" has a label, so its chip reads "Business" while the list still receives
        // "b2b". The option "b2c" is shown as it is.
        kindTab.optionLabels =
            QMap<QString, QString>{{QStringLiteral("b2b"), QStringLiteral("Business")}};
        GenericFilterTab channelTab =
            tab(QStringLiteral("Channel"), {QStringLiteral("SMS"), QStringLiteral("WhatsApp")},
                FilterSelectionType::checkbox);
        channelTab.selectedOptions = channels;
        GenericFilterTab nameTab =
            tab(QStringLiteral("Party Name"), {}, FilterSelectionType::textField);
        // The tab gets a bare pointer; this object still deletes the controller, so the field that
        // uses it must be gone or idle by then.
        nameTab.controller = partyName;
        GenericFilterTab accountTab =
            tab(QStringLiteral("Cash/Bank Account"), {}, FilterSelectionType::suggestion);
        accountTab.controller = account;
        return {statusTab, kindTab, channelTab, nameTab, accountTab};
    }

    GenericFilterSheet::Config sheet() {
        GenericFilterSheet::Config c;
        c.title = QStringLiteral("Filter");
        c.filterTabs = tabs();
        // The default callbacks only write to the log. A test that needs the state at the moment
        // of applying replaces onFilterApply after this call, as the list screen does.
        c.onFilterApply = [this] { log.append(QStringLiteral("apply")); };
        c.onFilterReset = [this] { log.append(QStringLiteral("reset")); };
        c.showDateFilter = true;
        c.date = date();
        return c;
    }
};

// The task is taken by value so that it lives in the coroutine's own frame until it finishes. The
// flag is a plain pointer and must outlive the wait.
QCoro::Task<> trackSheet(QCoro::Task<void> task, bool* done) {
    co_await task;
    *done = true;
}

// Picks "Custom Range" in the open preset menu of `control` and confirms `from`..`to` days of
// the shown month in the picker.
platform::ui::DateRangePickerDialog* openCustomRange(TestWindow& w,
                                                     corvane::DateFilterControl* control) {
    // Goes through the real controls: the calendar button opens the menu, the last item opens the
    // picker. The picker is returned still open; choosing days and pressing OK or Cancel is up to
    // the caller.
    QTest::mouseClick(control->dropdown()->calendarButton(), Qt::LeftButton);
    drain();
    QList<corvane::WebMenuItem*> items = control->dropdown()->menuItems();
    // "Custom Range" is the last of seven items, at index 6. A menu of another size gives null
    // here, so the caller's QVERIFY fails instead of a wrong item being clicked.
    if (items.size() != 7)
        return nullptr;
    QTest::mouseClick(items.at(6), Qt::LeftButton);
    drain();
    // The cast gives null when nothing is open or when something other than the range picker is on
    // top.
    return qobject_cast<platform::ui::DateRangePickerDialog*>(w.top());
}

} // namespace

// Checks the sheet alone, without a list screen: the rules are tested as static functions and
// again through drawn widgets, then come option texts, the order of sections, redraws and the
// close path.
class FilterRulesTest : public QObject {
    Q_OBJECT
private slots:
    // A row gives the selection before a click, the option clicked and the selection expected
    // after it. The checked column matters for check boxes alone, since chipClicked works out on
    // or off from the selection itself.
    void selectionRules_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("isChip");
        QTest::addColumn<bool>("checked"); // check boxes: the box after the click
        QTest::addColumn<QStringList>("after");
        // This title is what switches on the special treatment of "All". The rows with other
        // titles show the same clicks without it.
        const QString st = QStringLiteral("Status Type");
        const QStringList all{QStringLiteral("All")};
        const QStringList pending{QStringLiteral("Pending")};
        // Chips.
        QTest::newRow("status chip: All to Pending")
            << st << true << all << "Pending" << true << true << pending;
        // ["Pending"] with Pending clicked leaves nothing, and a status chip group may not be
        // empty, so the result is ["All"]. The check-box row "unchecking may end empty" has the
        // same kind of start but ends as [].
        QTest::newRow("status chip: last one off gives All")
            << st << true << pending << "Pending" << true << false << all;
        // "All" excludes the other status values: clicking it turns ["Pending", "Read"] into
        // ["All"], not into a list of three.
        QTest::newRow("status chip: All again")
            << st << true << QStringList{"Pending", "Read"} << "All" << true << true << all;
        QTest::newRow("status chip: adds beside")
            << st << true << pending << "Read" << true << true << QStringList{"Pending", "Read"};
        // With multi off, the new option takes the place of the old one: ["Pending"] and a click
        // on Read give ["Read"], where the multi row above gives both.
        QTest::newRow("status chip: single replaces")
            << st << false << pending << "Read" << true << true << QStringList{"Read"};
        QTest::newRow("status chip: single off gives All")
            << st << false << pending << "Pending" << true << false << all;
        QTest::newRow("chip: toggles on") << "Pre/Post" << true << QStringList{"Pre"} << "Post"
                                          << true << true << QStringList{"Pre", "Post"};
        QTest::newRow("chip: toggles off, may end empty")
            << "Pre/Post" << true << QStringList{"Pre"} << "Pre" << true << false << QStringList{};
        QTest::newRow("chip: single replace")
            << "Draft Tag" << false << QStringList{"A"} << "B" << true << true << QStringList{"B"};
        QTest::newRow("chip: single clear")
            << "Draft Tag" << false << QStringList{"B"} << "B" << true << false << QStringList{};
        // Under another title "All" is an ordinary option, so it is added after "x" and "x" stays.
        QTest::newRow("chip: All is plain elsewhere") << "Kind" << true << QStringList{"x"} << "All"
                                                      << true << true << QStringList{"x", "All"};
        // Check boxes.
        QTest::newRow("status box: single replaces Read")
            << st << false << QStringList{"Read"} << "Delivered" << false << true
            << QStringList{"Delivered"};
        QTest::newRow("status box: All alone")
            << st << true << QStringList{"Read"} << "All" << false << true << all;
        // Checking Read while "All" is set removes "All", since the two can't hold together. This
        // gives ["Read"].
        QTest::newRow("status box: drops All")
            << st << true << all << "Read" << false << true << QStringList{"Read"};
        QTest::newRow("status box: unchecking may end empty")
            << st << true << QStringList{"Read"} << "Read" << false << false << QStringList{};
        // Unlike a status chip, a status check box can take "All" itself away and leave the list
        // empty.
        QTest::newRow("status box: unchecking All")
            << st << true << all << "All" << false << false << QStringList{};
        QTest::newRow("box: adds") << "Channel" << true << QStringList{"SMS"} << "Mail" << false
                                   << true << QStringList{"SMS", "Mail"};
        QTest::newRow("box: single replaces") << "Channel" << false << QStringList{"SMS"} << "Mail"
                                              << false << true << QStringList{"Mail"};
        QTest::newRow("box: unchecks")
            << "Channel" << false << QStringList{"SMS"} << "SMS" << false << false << QStringList{};
    }
    // Runs the rule twice: first as a plain function call, then with a real click. A failure in
    // the first part points at the rule, one in the second part at the drawing or the wiring of
    // the widgets.
    void selectionRules() {
        QFETCH(QString, title);
        QFETCH(bool, multi);
        QFETCH(QStringList, before);
        QFETCH(QString, option);
        QFETCH(bool, isChip);
        QFETCH(bool, checked);
        QFETCH(QStringList, after);
        const QStringList result =
            isChip ? GenericFilterSheet::chipClicked(title, multi, before, option)
                   : GenericFilterSheet::checkboxToggled(title, multi, before, option, checked);
        QCOMPARE(result, after);

        // The same through a click on the drawn chip or check box.
        GenericFilterTab t =
            tab(title,
                {QStringLiteral("All"), QStringLiteral("Pending"), QStringLiteral("Read"),
                 QStringLiteral("Delivered"), QStringLiteral("Pre"), QStringLiteral("Post"),
                 QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("x"),
                 QStringLiteral("SMS"), QStringLiteral("Mail")},
                isChip ? FilterSelectionType::chip : FilterSelectionType::checkbox);
        t.isMultiSelect = multi;
        // Fills the list through the shared pointer. The tab is copied into the config below, but
        // the copy points at the same list, which is why t.selectedOptions shows the result of the
        // click later on.
        t.selectedOptions->assignAll(before);
        GenericFilterSheet::Config c;
        c.title = QStringLiteral("Filter");
        c.filterTabs = {t};
        // The sheet is a plain widget on the stack here, with no overlay around it, so it stays
        // open after the click and can be checked again.
        c.embedded = true;
        GenericFilterSheet sheet(c);
        sheet.resize(420, 700);
        sheet.show();
        drain();
        if (isChip) {
            QAbstractButton* target = chip(&sheet, option);
            QVERIFY(target);
            // Confirms the starting state was drawn before the click; otherwise a widget that
            // ignored its list could still pass for a simple toggle.
            QCOMPARE(target->property("selected").toBool(), before.contains(option));
            QTest::mouseClick(target, Qt::LeftButton);
        } else {
            QCheckBox* target = checkbox(&sheet, option);
            QVERIFY(target);
            QCOMPARE(target->isChecked(), before.contains(option));
            // The row's text and the box do the same: click the text part.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(44, target->height() / 2));
        }
        // Compared before drain(), so the list has to change during the click itself and not in
        // some later event.
        QCOMPARE(t.selectedOptions->get(), after);
        // Lets the section rebuild. The target found above must not be used past this point, so
        // the loop looks up each option again.
        drain();
        // The section was drawn again with the new selection.
        for (const QString& o : t.options) {
            if (isChip)
                QCOMPARE(chip(&sheet, o)->property("selected").toBool(), after.contains(o));
            else
                QCOMPARE(checkbox(&sheet, o)->isChecked(), after.contains(o));
        }
    }

    void optionDisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");
        QTest::newRow("label override") << "b2b"
                                        << "Business";
        QTest::newRow("count under the option") << "Pending"
                                                << "Pending (4)";
        QTest::newRow("count under its lower-case form") << "Delivered"
                                                         << "Delivered (12)";
        QTest::newRow("label and count") << "walkin"
                                         << "Walk-in (0)";
        QTest::newRow("no count, no label") << "Read"
                                            << "Read";
    }
    // The text is checked at its source in optionLabel and then on a drawn chip and a drawn check
    // box, so both kinds have to use the same text.
    void optionDisplay() {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        GenericFilterTab t = tab(QStringLiteral("Kind"), {option});
        t.optionLabels = QMap<QString, QString>{{"b2b", "Business"}, {"walkin", "Walk-in"}};
        // Shows the lookup of counts: "Pending" matches its key exactly, "Delivered" finds the 12
        // under "delivered", and the 0 of "walkin" is still shown, since a zero count differs from
        // no count.
        t.optionCounts = QMap<QString, int>{{"Pending", 4}, {"delivered", 12}, {"walkin", 0}};
        QCOMPARE(GenericFilterSheet::optionLabel(t, option), shown);
        for (const auto type : {FilterSelectionType::chip, FilterSelectionType::checkbox}) {
            t.selectionType = type;
            GenericFilterSheet::Config c;
            c.filterTabs = {t};
            c.embedded = true;
            GenericFilterSheet sheet(c);
            sheet.show();
            drain();
            QAbstractButton* b = type == FilterSelectionType::chip
                                     ? chip(&sheet, option)
                                     : static_cast<QAbstractButton*>(checkbox(&sheet, option));
            QVERIFY(b);
            QCOMPARE(b->text(), shown);
        }
    }

    void sectionsDrawn_data() {
        QTest::addColumn<bool>("showDate");
        QTest::addColumn<bool>("dateAtBottom");
        QTest::newRow("no date section") << false << false;
        QTest::newRow("date first") << true << false;
        QTest::newRow("date last") << true << true;
    }
    // Builds a sheet with two tabs that have nothing to draw and three that do, then checks which
    // sections exist and on which side of them the date section lies.
    void sectionsDrawn() {
        QFETCH(bool, showDate);
        QFETCH(bool, dateAtBottom);
        // Declared ahead of the sheet so that it is destroyed after it; the text tab holds no more
        // than a bare pointer to it.
        auto party = std::make_unique<corvane::TextEditingController>();
        GenericFilterSheet::Config c;
        c.title = QStringLiteral("Filter Entries");
        GenericFilterTab emptyChips = tab(QStringLiteral("Empty Chips"), {});
        GenericFilterTab emptyBoxes =
            tab(QStringLiteral("Empty Boxes"), {}, FilterSelectionType::checkbox);
        // This tab has no options either, yet it must be drawn: the custom widget counts as its
        // content.
        GenericFilterTab custom = tab(QStringLiteral("Group & Location"), {});
        // Makes a new label without a parent at each call. The object name is what lets the test
        // find it inside the section.
        custom.customWidget = [] {
            auto* body = new QLabel(QStringLiteral("custom body"));
            body->setObjectName(QStringLiteral("customBody"));
            return body;
        };
        GenericFilterTab text =
            tab(QStringLiteral("Party Name"), {}, FilterSelectionType::textField);
        text.controller = party.get();
        GenericFilterTab chips = tab(QStringLiteral("Pre/Post"), {"Pre", "Post"});
        c.filterTabs = {emptyChips, emptyBoxes, custom, text, chips};
        c.showDateFilter = showDate;
        c.dateFilterAtBottom = dateAtBottom;
        Filters f;
        c.date = f.date();
        GenericFilterSheet sheet(c);
        sheet.resize(420, 800);
        sheet.show();
        drain();
        QVERIFY(sectionOf(&sheet, QStringLiteral("Empty Chips")) == nullptr);
        QVERIFY(sectionOf(&sheet, QStringLiteral("Empty Boxes")) == nullptr);
        QVERIFY(sectionOf(&sheet, QStringLiteral("Group & Location"))
                    ->findChild<QLabel*>(QStringLiteral("customBody")));
        QWidget* textSection = sectionOf(&sheet, QStringLiteral("Party Name"));
        QVERIFY(textSection);
        QVERIFY(textSection->findChild<corvane::FilterTextField*>());
        // Text sections have no caption; others show the title in capitals.
        QVERIFY(!textSection->findChild<QLabel*>(QStringLiteral("filterCaption")));
        QCOMPARE(sectionOf(&sheet, QStringLiteral("Pre/Post"))
                     ->findChild<QLabel*>(QStringLiteral("filterCaption"))
                     ->text(),
                 QStringLiteral("PRE/POST"));
        auto* dateSection = sheet.findChild<QWidget*>(QStringLiteral("filterDateSection"));
        QCOMPARE(dateSection != nullptr, showDate);
        // Looks through the captions of the whole sheet instead of the date section's children, so
        // a caption left behind without its section is caught too.
        bool captionShown = false;
        for (auto* l : sheet.findChildren<QLabel*>(QStringLiteral("filterCaption")))
            captionShown |= l->text() == QStringLiteral("DATE RANGE");
        QCOMPARE(captionShown, showDate);
        if (showDate) {
            // The sections may have different parents, so their own y values can't be compared.
            // Mapping the top left corner of each to the sheet puts them on one scale.
            const int dateY = dateSection->mapTo(&sheet, QPoint()).y();
            const int chipsY =
                sectionOf(&sheet, QStringLiteral("Pre/Post"))->mapTo(&sheet, QPoint()).y();
            const int customY =
                sectionOf(&sheet, QStringLiteral("Group & Location"))->mapTo(&sheet, QPoint()).y();
            // At the bottom the date section must lie below "Pre/Post", the last tab. At the top
            // it must lie above "Group & Location", the first tab that draws anything.
            QVERIFY(dateAtBottom ? dateY > chipsY : dateY < customY);
        }
        // The handle is left out of an embedded sheet only.
        QVERIFY(sheet.findChild<QWidget*>(QStringLiteral("filterSheetHandle")));
    }

    // A section follows an observable options list.
    void observableOptionsRedraw() {
        GenericFilterTab t = tab(QStringLiteral("Template Name"), {});
        // The fixed options stay empty, so whatever appears later can come from this list alone.
        t.observableOptions = std::make_shared<RxList<QString>>();
        GenericFilterSheet::Config c;
        c.filterTabs = {t};
        c.embedded = true;
        GenericFilterSheet sheet(c);
        sheet.show();
        drain();
        QVERIFY(sectionOf(&sheet, QStringLiteral("Template Name")) == nullptr);
        // Filling the list after the sheet is shown must bring the section into view without a new
        // sheet. The chip is looked for after drain(), when the redraw has had its chance to run.
        t.observableOptions->assignAll({QStringLiteral("welcome"), QStringLiteral("offer")});
        drain();
        QVERIFY(chip(&sheet, QStringLiteral("offer")));
    }

    void embeddedSheetClosesThroughOnClose() {
        int closes = 0;
        int applies = 0;
        GenericFilterSheet::Config c;
        c.filterTabs = {tab(QStringLiteral("Pre/Post"), {"Pre"})};
        c.embedded = true;
        c.onFilterApply = [&applies] { ++applies; };
        // Only counts, so the sheet stays on screen and the second button can be pressed. The
        // close button gives closes 1 and applies 0; Apply then gives applies 1 and closes 2,
        // because applying also closes.
        c.onClose = [&closes] { ++closes; };
        GenericFilterSheet sheet(c);
        sheet.show();
        QVERIFY(!sheet.findChild<QWidget*>(QStringLiteral("filterSheetHandle")));
        QTest::mouseClick(sheet.closeButton(), Qt::LeftButton);
        QCOMPARE(closes, 1);
        QCOMPARE(applies, 0);
        QTest::mouseClick(sheet.applyButton(), Qt::LeftButton);
        QCOMPARE(applies, 1);
        QCOMPARE(closes, 2);
    }

    void suggestionTabShowsTheScreensRecords() {
        auto controller = std::make_unique<corvane::TextEditingController>();
        GenericFilterTab t =
            tab(QStringLiteral("Template Name"), {}, FilterSelectionType::suggestion);
        t.controller = controller.get();
        t.isLoading = std::make_shared<Rx<bool>>(false);
        t.suggestions = std::make_shared<RxList<QVariant>>();
        QVariantList tapped;
        t.onSuggestionTap = [&tapped](const QVariant& r) { tapped.append(r); };
        t.getDisplayText = [](const QVariant& r) { return r.toString().toUpper(); };
        // The field is built by itself, without a sheet, so the links from the tab's observables
        // to the input are tested directly.
        corvane::FilterSuggestionField field(t);
        auto* input = field.field();
        QCOMPARE(input->editor()->placeholderText(), QStringLiteral("Search Template Name"));
        // There is no drain() between setting a value and checking the input: the loading flag and
        // the texts have to follow within the same call.
        t.isLoading->set(true);
        QVERIFY(input->isLoading());
        t.suggestions->assignAll({QStringLiteral("welcome"), QStringLiteral("offer")});
        // The records pass through getDisplayText, which turns "welcome" into "WELCOME", so this
        // would fail if the raw records were shown.
        QCOMPARE(input->displayTexts(), (QStringList{"WELCOME", "OFFER"}));
        t.isLoading->set(false);
        QVERIFY(!input->isLoading());
    }
};

// Tests the row that stands above a list: which parts it builds, how a search is reported, and how
// the date control behaves when it is rebuilt or has no callbacks.
class SearchFilterRowTest : public QObject {
    Q_OBJECT
private slots:
    // The last column is the expected filter button, which needs both showFilter and a callback.
    // The second row has the flag without the callback and so expects no button.
    void parts_data() {
        QTest::addColumn<bool>("showDate");
        QTest::addColumn<bool>("showFilter");
        QTest::addColumn<bool>("withTap");
        QTest::addColumn<bool>("button");
        QTest::newRow("search only") << false << false << true << false;
        QTest::newRow("filter without onFilterTap") << false << true << false << false;
        QTest::newRow("filter") << false << true << true << true;
        QTest::newRow("date and filter") << true << true << true << true;
        QTest::newRow("date only") << true << false << true << false;
    }
    void parts() {
        QFETCH(bool, showDate);
        QFETCH(bool, showFilter);
        QFETCH(bool, withTap);
        QFETCH(bool, button);
        Filters f;
        int taps = 0;
        GenericSearchFilterRow::Config c;
        c.searchQuery = f.search;
        c.showDateFilter = showDate;
        c.showFilter = showFilter;
        if (withTap)
            c.onFilterTap = [&taps] { ++taps; };
        c.date = f.date();
        GenericSearchFilterRow row(c);
        row.resize(600, 50);
        row.show();
        drain();
        QCOMPARE(row.filterButton() != nullptr, button);
        QCOMPARE(row.dateControl() != nullptr, showDate);
        QCOMPARE(row.searchField()->editor()->placeholderText(), QStringLiteral("Search"));
        // Holds the right edge of the last part seen and moves along as parts are checked.
        // QRect::right() is x + width - 1, hence the extra -1: a part from 0 to 99 and the next at
        // 110 give 110 - 99 - 1 = 10 free pixels.
        int right = row.searchField()->geometry().right();
        // The gap stands with either flag, the button only with its callback.
        if (!showDate && !showFilter)
            QCOMPARE(row.searchField()->width(), row.width());
        if (showDate) {
            QCOMPARE(row.dateControl()->x() - right - 1, GenericSearchFilterRow::gap);
            QCOMPARE(row.dateControl()->dropdown()->calendarButton()->toolTip(),
                     QStringLiteral("Shortcut: F2"));
            right = row.dateControl()->geometry().right();
        }
        if (button) {
            QCOMPARE(row.filterButton()->x() - right - 1, GenericSearchFilterRow::gap);
            QTest::mouseClick(row.filterButton(), Qt::LeftButton);
            QCOMPARE(taps, 1);
        }
    }

    void typingAndClearingReport() {
        Filters f;
        QStringList changes;
        GenericSearchFilterRow::Config c;
        c.searchQuery = f.search;
        c.onSearchChanged = [&changes](const QString& t) { changes.append(t); };
        GenericSearchFilterRow row(c);
        row.show();
        QApplication::setActiveWindow(&row);
        row.searchField()->editor()->setFocus();
        QTest::keyClicks(row.searchField()->editor(), QStringLiteral("ka"));
        QCOMPARE(f.search->get(), QStringLiteral("ka"));
        // The callback runs once per key with the whole text so far, not with the single letter,
        // so "ka" arrives as "k" and then "ka".
        QCOMPARE(changes, (QStringList{"k", "ka"}));
        changes.clear();
        QTest::mouseClick(row.searchField()->clearButton(), Qt::LeftButton);
        // The list was emptied just before, so this proves that clearing reports exactly once,
        // with an empty text.
        QCOMPARE(changes, QStringList{QString()});
        QCOMPARE(f.search->get(), QString());
    }

    void presetChoiceAndCancelledCustomRange() {
        TestWindow w;
        Filters f;
        auto key = std::make_shared<corvane::PresetMenuKey>();
        GenericSearchFilterRow::Config c;
        c.searchQuery = f.search;
        c.showDateFilter = true;
        c.date = f.date();
        c.dateMenuKey = key;
        auto* row = w.add(new GenericSearchFilterRow(c));
        w.show();
        // The screen's shortcut opens the menu through the handle.
        QVERIFY(key->openMenu());
        QTest::mouseClick(row->dateControl()->dropdown()->menuItems().at(1), Qt::LeftButton);
        drain();
        QCOMPARE(f.log, QStringList{QStringLiteral("preset Yesterday")});
        // The control was built again with the choice, and the handle follows it.
        QVERIFY(row->dateControl()->dropdown()->hasSelection());
        // The choice replaced the dropdown, so a pointer taken before drain() would be stale. The
        // test therefore asks the row for its date control again each time, and the handle must
        // name the new one.
        QCOMPARE(key->dropdown(), row->dateControl()->dropdown());

        auto* picker = openCustomRange(w, row->dateControl());
        QVERIFY(picker);
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        drain();
        QVERIFY(w.top() == nullptr);
        // Opening the picker and cancelling it must add nothing: the log still has its single
        // entry and the earlier preset stays selected, which the clear button below needs.
        QCOMPARE(f.log, QStringList{QStringLiteral("preset Yesterday")});

        QTest::mouseClick(row->dateControl()->dropdown()->clearButton(), Qt::LeftButton);
        drain();
        QCOMPARE(f.log.last(), QStringLiteral("clear"));
        QVERIFY(!row->dateControl()->dropdown()->hasSelection());
    }

    // Without date callbacks the choices do nothing (and nothing breaks).
    void absentCallbacksDoNothing() {
        TestWindow w;
        Filters f;
        GenericSearchFilterRow::Config c;
        c.searchQuery = f.search;
        c.showDateFilter = true;
        // Only the label is bound; the three callbacks stay unset. It is given a value before the
        // row is built, so the dropdown starts with a selection to clear.
        c.date.selectedPresetLabel = f.preset;
        f.preset->set(QStringLiteral("Today"));
        auto* row = w.add(new GenericSearchFilterRow(c));
        w.show();
        row->dateControl()->dropdown()->openMenu();
        QTest::mouseClick(row->dateControl()->dropdown()->menuItems().at(2), Qt::LeftButton);
        QTest::mouseClick(row->dateControl()->dropdown()->clearButton(), Qt::LeftButton);
        drain();
        // Neither picking another preset nor clearing changes the label, because the row doesn't
        // write the screen's state itself; that is the callbacks' part.
        QCOMPARE(f.preset->get(), QStringLiteral("Today"));
    }
};

// A list screen: the search row, a select box and the filter button that opens the sheet.
class FilterScreenTest : public QObject {
    Q_OBJECT

    struct Screen {
        TestWindow w;
        Filters f;
        GenericSearchFilterRow* row = nullptr;
        corvane::CustomSearchDropdown* employee = nullptr;
        bool sheetDone = false;
        // Stays at -1 until Apply runs, so a callback that was never called can't be taken for one
        // that saw no open sheet.
        int openCountAtApply = -1;
        QStringList statusAtApply;
        Screen() {
            GenericSearchFilterRow::Config c;
            c.searchQuery = f.search;
            c.showDateFilter = true;
            c.showFilter = true;
            c.date = f.date();
            c.onFilterTap = [this] {
                GenericFilterSheet::Config sheet = f.sheet();
                // Takes the place of the plain logging callback to record what a screen would see
                // at that moment: how many modals are open and what the status list holds.
                sheet.onFilterApply = [this] {
                    f.log.append(QStringLiteral("apply"));
                    openCountAtApply = w.overlays->modalCount();
                    statusAtApply = f.status->get();
                };
                // Starts the sheet and returns at once; sheetDone turns true when the sheet's task
                // ends, which is how the tests learn that it closed.
                trackSheet(GenericFilterSheet::show(&w.window, sheet), &sheetDone);
            };
            row = w.add(new GenericSearchFilterRow(c));
            employee = w.add(new corvane::CustomSearchDropdown(
                QStringLiteral("Select Employee"),
                {{QStringLiteral("all"), QStringLiteral("All Employees"), {}},
                 {QStringLiteral("7"), QStringLiteral("Ravi"), {}}},
                QStringLiteral("all"), [this](const QVariant& v) {
                    f.log.append(QStringLiteral("employee ") + v.toString());
                    // The callback puts the chosen value into the box itself. It reads employee
                    // when a row is picked, long after the assignment above has finished, so using
                    // the member inside its own construction is fine.
                    employee->setValue(v);
                }));
            w.show();
        }
        // Looks at the topmost overlay alone, so it gives null while a picker or another dialog
        // lies over the sheet.
        GenericFilterSheet* sheet() const { return qobject_cast<GenericFilterSheet*>(w.top()); }
        void openSheet() {
            QTest::mouseClick(row->filterButton(), Qt::LeftButton);
            drain();
        }
    };

private slots:
    void applyRunsBeforeTheSheetClosesWithTheClicksInTheLists() {
        Screen s;
        // The select box first.
        QTest::mouseClick(s.employee->editor(), Qt::LeftButton);
        // Row 1 is the entry with value "7" and text "Ravi": the box shows the text, while the log
        // gets "employee 7".
        QTest::mouseClick(s.employee->rows().at(1), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(s.employee->text(), QStringLiteral("Ravi"));

        s.openSheet();
        GenericFilterSheet* sheet = s.sheet();
        QVERIFY(sheet);
        QVERIFY(!s.sheetDone);
        QTest::mouseClick(chip(sheet, QStringLiteral("Pending")), Qt::LeftButton);
        // The click makes the section draw itself again, so events are run before the next widget
        // is looked up.
        drain();
        QTest::mouseClick(chip(sheet, QStringLiteral("b2b")), Qt::LeftButton);
        drain();
        QCheckBox* whatsApp = checkbox(sheet, QStringLiteral("WhatsApp"));
        // The x of 12 hits the box itself; the rules test clicks at 44, on the text. Between them
        // both parts of the row are covered.
        QTest::mouseClick(whatsApp, Qt::LeftButton, {}, QPoint(12, whatsApp->height() / 2));
        drain();
        auto* text = sheet->findChild<corvane::FilterTextField*>();
        QTest::mouseClick(text->editor(), Qt::LeftButton);
        QTest::keyClicks(text->editor(), QStringLiteral("Sharma"));
        QCOMPARE(s.f.partyName->text(), QStringLiteral("Sharma"));

        auto* picker = openCustomRange(s.w, sheet->dateControl());
        QVERIFY(picker);
        picker->chooseStart(QDate(2026, 3, 2));
        picker->chooseEnd(QDate(2026, 3, 6));
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        drain();
        QCOMPARE(s.f.log.last(), QStringLiteral("range 2026-03-02 2026-03-06"));
        // The picker opened above the sheet. Once it is confirmed, the very same sheet must be on
        // top again, not a new one.
        QCOMPARE(s.sheet(), sheet);
        QVERIFY(sheet->dateControl()->dropdown()->isCustomRange());

        QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
        drain();
        // One modal was still open when the callback ran, so Apply comes before closing, and the
        // picker is no longer counted.
        QCOMPARE(s.openCountAtApply, 1);
        QCOMPARE(s.statusAtApply, QStringList{QStringLiteral("Pending")});
        QCOMPARE(s.f.kinds->get(), QStringList{QStringLiteral("b2b")});
        QCOMPARE(s.f.channels->get(), QStringList{QStringLiteral("WhatsApp")});
        QVERIFY(s.sheetDone);
        QVERIFY(s.w.top() == nullptr);
        // Chips, boxes and typing write straight to the lists and controllers and leave no entry,
        // so the log holds the callbacks alone, in the order they ran.
        QCOMPARE(s.f.log, (QStringList{"employee 7", "range 2026-03-02 2026-03-06", "apply"}));
    }

    void closeButtonKeepsTheEditsAndRunsNothing() {
        Screen s;
        s.openSheet();
        GenericFilterSheet* sheet = s.sheet();
        QVERIFY(sheet);
        QTest::mouseClick(chip(sheet, QStringLiteral("Delivered")), Qt::LeftButton);
        drain();
        QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
        drain();
        QVERIFY(s.sheetDone);
        QVERIFY(s.w.top() == nullptr);
        // Closing doesn't undo anything: the click had already turned ["All"] into ["Delivered"]
        // in the shared list, and neither apply nor reset is logged.
        QCOMPARE(s.f.status->get(), QStringList{QStringLiteral("Delivered")});
        QVERIFY(s.f.log.isEmpty());

        // Reset runs its callback, then closes.
        s.w.releaseLock();
        // The first sheet left this flag true. Without setting it back, the last check would pass
        // even if Reset failed to close the second sheet.
        s.sheetDone = false;
        s.openSheet();
        QVERIFY(s.sheet());
        QTest::mouseClick(s.sheet()->resetButton(), Qt::LeftButton);
        drain();
        QCOMPARE(s.f.log, QStringList{QStringLiteral("reset")});
        QVERIFY(s.sheetDone);
    }

    void sheetAskedForWhileADialogIsOpenShowsNothing() {
        Screen s;
        bool dialogDone = false;
        auto dialog = corvane::AppDialogHelper::showDialog(
            &s.w.window, [] { return new QLabel(QStringLiteral("busy")); });
        // The lambda captures nothing and takes the task and flag as parameters, since a coroutine
        // keeps its parameters in its frame but not the captures of the lambda it came from.
        auto tracking = [](QCoro::Task<QVariant> t, bool* done) -> QCoro::Task<> {
            co_await t;
            *done = true;
        };
        tracking(std::move(dialog), &dialogDone);
        drain();
        QCOMPARE(s.w.overlays->modalCount(), 1);
        s.openSheet();
        // The refused sheet still finishes its task, so a caller waiting on it isn't left hanging.
        // The modal count stays at 1, which is the dialog that was already open.
        QVERIFY(s.sheetDone);
        QCOMPARE(s.w.overlays->modalCount(), 1);
        QVERIFY(!s.sheet());
    }
};

// These lines and the moc include after them come last because they need the complete classes,
// which are declared in this source file with Q_OBJECT.
VELKORA_TEST(FilterRulesTest)
VELKORA_TEST(SearchFilterRowTest)
VELKORA_TEST(FilterScreenTest)
#include "tst_filter_sheet.moc"
