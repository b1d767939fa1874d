// Opens the garment selection sheet on the fixture's window and reaches into it: its lines,
// panels, fields and buttons by object name.
#pragma once

#include "garment_fixture.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"

#include <QAbstractButton>
#include <QToolButton>

namespace garmenttest {

// Catalogue: Coat (1, 50), Saree (2, 200, quantity 2), Shirt (3, no price), Kurta (no id, 80).
inline const QByteArray kCatalogue =
    R"({"status":1,"garments":[{"id":1,"name":"Coat","price":"50"},)"
    R"({"id":2,"name":"Saree","price":"200","quantity":"2","fabric_type_id":5,"fabric_type_name":"Silk"},)"
    R"({"id":3,"name":"Shirt"},{"name":"Kurta","price":"80","quantity":"x"}]})";

// Holds the fixture by reference, so the fixture must outlive it. Widgets are looked up again on
// each call instead of being stored, which keeps the helpers valid after the sheet rebuilds its
// lines.
struct SheetHost {
    Fixture& f;

    explicit SheetHost(Fixture& fixture, const QByteArray& catalogue = kCatalogue)
        : f(fixture) {
        // A job sheet made earlier by the test is kept, along with the rows already added to it.
        if (!f.jobsheet)
            f.makeJobsheet();
        // Pass an empty catalogue to register no answer here, for instance when the test queues a
        // held one itself. In the default catalogue Kurta's quantity is "x", which covers text
        // that is not a number.
        if (!catalogue.isEmpty())
            f.answer(QStringLiteral("garment_list"), catalogue);
    }
    // Opens the sheet and waits for its first catalogue load.
    GarmentSelectionBottomSheet* open(bool waitForCatalogue = true) {
        // The task is started and not awaited, so the test gets control back while the sheet is
        // still open.
        corvane::ControllerRequest::startLogged(
            corvane::showGarmentSelectionBottomSheet(&f.window->window, f.jobsheet.get()),
            QStringLiteral("sheet: "));
        settle();
        // The null check has to come first because controller() dereferences sheet(). With
        // waitForCatalogue false the caller can see the sheet before its load has finished.
        if (waitForCatalogue && sheet() != nullptr)
            hometest::spinUntil([this] { return !controller().isLoading.get(); });
        settle();
        return sheet();
    }
    // Null when no sheet is open, and also when another modal lies on top of it; modals() tells
    // the two apart.
    [[nodiscard]] GarmentSelectionBottomSheet* sheet() const {
        return qobject_cast<GarmentSelectionBottomSheet*>(f.window->overlays->topModalContent());
    }
    // Needs an open sheet on top, as do panel(), typeSearch() and the close and quick add clicks.
    [[nodiscard]] corvane::GarmentSelectionController& controller() const {
        return sheet()->controller();
    }
    [[nodiscard]] int modals() const { return f.window->overlays->modalCount(); }
    // Returned by value, so a test can keep the list from before a step and compare it with a
    // later call.
    [[nodiscard]] QList<corvane::GenericJobsheetController::GarmentLine> rows() const {
        return f.jobsheet->garmentItems.get();
    }

    // The shown lines' garment names, top to bottom.
    [[nodiscard]] QStringList lineNames() const {
        QStringList out;
        for (QWidget* line : lines())
            out.append(line->property("garmentName").toString());
        return out;
    }
    [[nodiscard]] QList<QWidget*> lines() const {
        QList<QWidget*> out;
        if (!sheet())
            return out;
        // isVisibleTo() asks whether the line would show if the sheet did, so lines hidden inside
        // the sheet are left out whatever the state of the window.
        for (QWidget* w : sheet()->findChildren<QWidget*>(QStringLiteral("garmentLine")))
            if (w->isVisibleTo(sheet()))
                out.append(w);
        // findChildren() follows the object tree, not the screen. Mapping each top left corner to
        // the window gives comparable heights even under different parents: a line at y 60 comes
        // before one at y 120.
        std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
            return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
        });
        return out;
    }
    // The match is exact, and the topmost line wins when two share a name. Null means the line is
    // not shown, which is how a test can check that a search filtered it out.
    [[nodiscard]] QWidget* line(const QString& name) const {
        for (QWidget* w : lines())
            if (w->property("garmentName").toString() == name)
                return w;
        return nullptr;
    }
    [[nodiscard]] QWidget* panel(const QString& name) const {
        for (QWidget* w : sheet()->findChildren<QWidget*>(QStringLiteral("garmentPanel")))
            if (w->isVisibleTo(sheet()) && w->property("garmentName").toString() == name)
                return w;
        return nullptr;
    }
    // Passes a null parent through as null, so a missing line or panel ends in the check inside
    // click() instead of a crash here.
    template <typename T = QWidget>
    T* in(QWidget* within, const QString& name) const {
        return within ? within->findChild<T*>(name) : nullptr;
    }
    void click(QWidget* target) {
        // Has to precede target->rect(), which would dereference a null target.
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        settle();
    }
    void clickLineButton(const QString& garment, const QString& button) {
        click(in(line(garment), button));
    }
    void clickPanelButton(const QString& garment, const QString& button) {
        click(in(panel(garment), button));
    }
    // Replaces a panel field's text by typing.
    void retype(const QString& garment, const QString& fieldName, const QString& text) {
        auto* field = in<corvane::BorderTextField>(panel(garment), fieldName);
        // The message names the garment and the field, since a bare null check would not say which
        // lookup failed.
        QVERIFY2(field, qPrintable(garment + QLatin1Char('/') + fieldName));
        field->editor()->setFocus();
        // Selecting and deleting first makes the typed keys replace the old text. Real key events
        // pass through the editor's own input handling, which setText() would bypass. Typing "75"
        // takes the field through empty and "7", so handlers see those values too; an empty text
        // just clears it.
        field->editor()->selectAll();
        QTest::keyClick(field->editor(), Qt::Key_Delete);
        QTest::keyClicks(field->editor(), text);
        settle(2);
    }
    void typeSearch(const QString& text) {
        // Found by type, so this relies on the sheet having one search field.
        auto* search = sheet()->findChild<corvane::CustomSearchField*>();
        QVERIFY(search);
        search->editor()->setFocus();
        search->editor()->selectAll();
        QTest::keyClick(search->editor(), Qt::Key_Delete);
        QTest::keyClicks(search->editor(), text);
        settle(2);
    }
    // An absent search field and a blank one both give an empty string.
    [[nodiscard]] QString searchText() const {
        auto* search = sheet()->findChild<corvane::CustomSearchField*>();
        return search ? search->editor()->text() : QString();
    }
    void clickClose() { click(sheet()->findChild<QWidget*>(QStringLiteral("garmentSheetClose"))); }
    void clickQuickAdd() { click(sheet()->findChild<QWidget*>(QStringLiteral("garmentQuickAdd"))); }
    // A job card row as the laundry form would have it.
    corvane::GenericJobsheetController::GarmentLine addRow(const QString& name,
                                                           const QString& garmentId, double price) {
        // The row id comes from the current number of rows: the first row added to an empty job
        // card is "r0", the next "r1".
        auto row = std::make_shared<corvane::LaundryGarmentItem>(
            QStringLiteral("r%1").arg(f.jobsheet->garmentItems.size()), QString(), QString(), name,
            1, price, [] {});
        // Set before the row joins the list, so whatever watches garmentItems sees the row with
        // its garment id in place.
        row->garmentId.set(garmentId);
        f.jobsheet->garmentItems.add(row);
        return row;
    }
};

} // namespace garmenttest
