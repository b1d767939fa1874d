// Small pieces the business profile and the branch profile forms share: focus and error-display
// release, the hairline between sections, and the error/valid look of their text fields.
#pragma once

#include <QString>

class QFrame;
class QWidget;

namespace corvane {

class ValidationRxBool;

namespace profile_form {

// Takes the focus from whichever widget has it (a tap outside the fields).
void dropFocus();
// Ends a shown error display (a no-op while it is already off).
void releaseDisplay(ValidationRxBool& shown);
// The hairline between two sections, named for the form's tests and style sheet.
QFrame* divider(const QString& objectName);
// No widget between `widget` and `root` is hidden (a rebuilt part's old widgets are hidden at
// once and deleted later).
bool shownUnder(const QWidget* widget, const QWidget* root);
// The error and valid marks of a text or mobile field; other widgets are left alone.
void setLook(QWidget* field, bool error, bool valid);

} // namespace profile_form
} // namespace corvane
