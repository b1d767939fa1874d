/*
 * Binds a line edit to a text controller in both directions. Typing goes out through textEdited,
 * which Qt sends for user edits but not for setText, so text coming in from the controller is not
 * written back to it. The controller is held by a QPointer and tested before each use, so the
 * field also works without one.
 */
#include "corvane/widget/filter_text_field.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/text_editing_controller.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace corvane {

FilterTextField::FilterTextField(const GenericFilterTab& tab, QWidget* parent)
    : QWidget(parent)
    , controller_(tab.controller)
    , editor_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("filterTextField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    editor_->setObjectName(QStringLiteral("filterTextEditor"));
    editor_->setPlaceholderText(tab.effectiveHint());
    editor_->setAccessibleName(tab.effectiveHint());
    editor_->setFixedHeight(44);
    editor_->setFont(getAppTextStyle(ThemeColors::text(), 500, 14).font);
    editor_->setStyleSheet(
        themed(QStringLiteral("QLineEdit { border: 1px solid @gray200; border-radius: "
                              "10px; padding: 0 12px; background: white; }"
                              "QLineEdit:focus { border: 1.5px solid @accent; }")));
    column->addWidget(editor_);
    if (controller_) {
        editor_->setText(controller_->text());
        connect(controller_, &TextEditingController::textChanged, this,
                &FilterTextField::onTextChanged);
    }
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (controller_)
            controller_->setText(text);
    });
}

// After typing, the controller already holds the editor's text when its signal lands here. The
// comparison then skips setText, which would throw the cursor to the end in the middle of an edit.
void FilterTextField::onTextChanged() {
    if (controller_ && controller_->text() != editor_->text())
        editor_->setText(controller_->text());
}

} // namespace corvane
