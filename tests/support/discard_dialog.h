// The "Discard changes?" dialog a page holding typed input shows on the user's back, as the
// screen tests answer it.
#pragma once

#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "platform/ui/overlay_host.h"

#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

// The "Discard changes?" dialog on top of `window`; null while none shows.
inline corvane::CustomLogoutDialog* discardDialog(QWidget* window) {
    const auto* overlays = platform::ui::OverlayHost::of(window);
    QWidget* top = overlays != nullptr ? overlays->topModalContent() : nullptr;
    if (top == nullptr)
        return nullptr;
    auto* dialog = qobject_cast<corvane::CustomLogoutDialog*>(top);
    if (dialog == nullptr)
        dialog = top->findChild<corvane::CustomLogoutDialog*>();
    return dialog != nullptr &&
                   dialog->objectName() == QLatin1String(corvane::UnsavedInputGuard::dialogName)
               ? dialog
               : nullptr;
}

// Clicks `choice` ("Discard" or "Keep Editing") in the dialog on top of `window`; with no
// choice, checks that the dialog does not show.
inline void answerDiscardDialog(QWidget* window, const QString& choice) {
    corvane::CustomLogoutDialog* dialog = discardDialog(window);
    if (choice.isEmpty()) {
        QVERIFY(dialog == nullptr);
        return;
    }
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Discard"));
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Keep Editing"));
    QTest::mouseClick(choice == QLatin1String("Discard") ? dialog->confirmButton()
                                                         : dialog->cancelButton(),
                      Qt::LeftButton);
}

} // namespace testsupport
