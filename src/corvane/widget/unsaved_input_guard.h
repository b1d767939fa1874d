// Asks before the user's back (Esc, Alt+Left, the window's back button) leaves a page that holds
// unsaved input: "Discard changes?" with "Discard" and "Keep Editing". Unsaved input is text the
// user typed into a field of the page that still holds text (a field emptied again has nothing
// to lose); values set by the program (pre-fills, a loaded record) are not. A page closed by its
// own save leaves through the navigator's plain back and is not asked about; while the page's
// save is on its way (`isSaving` answers true) the input is not lost, and the back leaves
// without asking. `onDiscard` runs when "Discard" is chosen, before the page leaves: what the
// page keeps of the input elsewhere (a draft saved on the side) goes with it.
//
//     UnsavedInputGuard::install(this); // in the page's constructor
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>

class QLineEdit;
class QWidget;

namespace corvane {

class UnsavedInputGuard final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* dialogName = "discardChangesDialog";

    // Guards `page` (a page of the current navigator, or a widget that becomes one) for as
    // long as it lives; the guard is a child of the page.
    static UnsavedInputGuard* install(QWidget* page, std::function<bool()> isSaving = {},
                                      std::function<void()> onDiscard = {});

    [[nodiscard]] bool hasUnsavedInput() const;

private:
    UnsavedInputGuard(QWidget* page, std::function<bool()> isSaving,
                      std::function<void()> onDiscard);
    void follow(QWidget* focused);
    // True when the page may be left: nothing to lose, or "Discard" chosen.
    QCoro::Task<bool> confirmLeave();

    // A field typed into. A form that rebuilds a field (its error look, its valid mark) puts
    // a new editor in the old one's place: the field is then found again by the name of the
    // nearest named widget around its editor.
    struct Edited {
        QPointer<QLineEdit> editor;
        QString name;
    };
    [[nodiscard]] QString nameOf(const QLineEdit* editor) const;
    [[nodiscard]] bool holdsText(const Edited& field) const;

    QPointer<QWidget> page_;
    std::function<bool()> isSaving_;
    std::function<void()> onDiscard_;
    QList<Edited> edited_;
    QList<QPointer<QLineEdit>> followed_;
};

} // namespace corvane
