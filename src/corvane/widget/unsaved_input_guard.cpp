/*
 * Watches the application's focus to learn which line edits of a page the user types into, and
 * holds back the navigator's back with a question while one of them has text. A focus change leads
 * to follow, which hooks the field's edit signal; the first edit records the field, and
 * confirmLeave reads the records when the back arrives. Records stay once made, so what counts is
 * the text at the moment of leaving.
 */
#include "corvane/widget/unsaved_input_guard.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "platform/nav/navigator.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>
#include <utility>

namespace corvane {

UnsavedInputGuard* UnsavedInputGuard::install(QWidget* page, std::function<bool()> isSaving,
                                              std::function<void()> onDiscard) {
    return page == nullptr ? nullptr
                           : new UnsavedInputGuard(page, std::move(isSaving), std::move(onDiscard));
}

UnsavedInputGuard::UnsavedInputGuard(QWidget* page, std::function<bool()> isSaving,
                                     std::function<void()> onDiscard)
    : QObject(page)
    , page_(page)
    , isSaving_(std::move(isSaving))
    , onDiscard_(std::move(onDiscard)) {
    // A field is typed into only while it has the focus: each field of the page is followed
    // from its first focus on (fields built later by a rebuild included).
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
    if (platform::nav::Navigator* navigator = platform::nav::Navigator::current()) {
        // The weak pointer covers a handler called after the guard was deleted with its page: the
        // back is then allowed.
        const QPointer<UnsavedInputGuard> self(this);
        navigator->setBackHandler(page, [self]() -> QCoro::Task<bool> {
            if (!self)
                return []() -> QCoro::Task<bool> { co_return true; }();
            return self->confirmLeave();
        });
    }
}

void UnsavedInputGuard::follow(QWidget* focused) {
    auto* field = qobject_cast<QLineEdit*>(focused);
    if (field == nullptr || !page_ || !page_->isAncestorOf(field) || field->isReadOnly())
        return;
    for (const QPointer<QLineEdit>& known : followed_)
        if (known == field)
            return;
    // Entries of deleted editors have turned null; sweeping them here keeps the list from growing
    // with each rebuild.
    followed_.removeAll(nullptr);
    followed_.append(field);
    const QPointer<QLineEdit> guarded(field);
    // textEdited is emitted for the user's edits and not for setText, which keeps pre-filled
    // values out of the records.
    connect(field, &QLineEdit::textEdited, this, [this, guarded](const QString&) {
        if (!guarded)
            return;
        for (const Edited& known : std::as_const(edited_))
            if (known.editor == guarded)
                return;
        // The name has to be taken while the editor exists, as its parent chain is gone
        // afterwards.
        edited_.append(Edited{.editor = guarded, .name = nameOf(guarded)});
    });
}

QString UnsavedInputGuard::nameOf(const QLineEdit* editor) const {
    // The walk stops below the page, so the page's own name is not used for a field. Without a
    // named widget the result is empty, and holdsText then cannot find a replacement editor.
    for (const QWidget* widget = editor; widget != nullptr && widget != page_;
         widget = widget->parentWidget())
        if (!widget->objectName().isEmpty())
            return widget->objectName();
    return {};
}

bool UnsavedInputGuard::holdsText(const Edited& field) const {
    if (field.editor)
        return !field.editor->text().trimmed().isEmpty();
    if (field.name.isEmpty() || !page_)
        return false;
    for (const QLineEdit* editor : page_->findChildren<QLineEdit*>())
        if (!editor->isReadOnly() && nameOf(editor) == field.name)
            return !editor->text().trimmed().isEmpty();
    return false;
}

bool UnsavedInputGuard::hasUnsavedInput() const {
    for (const Edited& field : edited_)
        if (holdsText(field))
            return true;
    return false;
}

QCoro::Task<bool> UnsavedInputGuard::confirmLeave() {
    if (!hasUnsavedInput() || (isSaving_ && isSaving_()))
        co_return true;
    // The callbacks go into the parameters before the dialog exists, so they share a slot that is
    // filled right after it is built.
    auto handle = std::make_shared<QPointer<QWidget>>();
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Discard changes?");
    params.message = QStringLiteral("What you typed on this page will be lost.");
    params.icon = QStringLiteral("edit_off");
    params.color = ThemeColors::danger();
    params.confirmText = QStringLiteral("Discard");
    params.cancelText = QStringLiteral("Keep Editing");
    params.onConfirm = [handle] {
        platform::ui::OverlayHost::closeEnclosing(*handle, QVariant(true));
    };
    params.onCancel = [handle] {
        platform::ui::OverlayHost::closeEnclosing(*handle, QVariant(false));
    };
    auto* dialog = new CustomLogoutDialog(std::move(params));
    dialog->setObjectName(QString::fromLatin1(dialogName));
    *handle = dialog;
    // The guard can be deleted while the question is open; after the await, members are touched
    // only if it is still there.
    const QPointer<UnsavedInputGuard> self(this);
    auto asking = AppDialogHelper::getDialog(dialog, true, page_.data());
    const QVariant answer = co_await std::move(asking);
    // An answer that is not a bool, such as an empty variant, counts as staying.
    const bool discarded = answer.typeId() == QMetaType::Bool && answer.toBool();
    if (discarded && self && onDiscard_)
        onDiscard_();
    co_return discarded;
}

} // namespace corvane
