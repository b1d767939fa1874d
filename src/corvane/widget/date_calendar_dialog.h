// The calendar dialog of the date field: the title, a month calendar (with its year view)
// limited to the bounds, and "Cancel" / "Select". It keeps its own selection, starting at the
// initial day even when that lies outside the bounds (the calendar then opens on the nearest
// bound). A day chosen in the selection's year closes the dialog at once with it; a day in
// another year becomes the selection and the dialog stays open until "Select" (or a second
// choice in that year). A mouse click or Enter on a day chooses it; the arrow keys move the
// calendar's highlight only.
#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLabel;

namespace corvane {

class NormalTextButton;

class DateCalendarDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 320;

    DateCalendarDialog(const QString& title, QDate initial, QDate firstDate, QDate lastDate,
                       QWidget* parent = nullptr);

    [[nodiscard]] QDate selection() const { return selection_; }
    [[nodiscard]] QCalendarWidget* calendar() const { return calendar_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] NormalTextButton* selectButton() const { return select_; }
    [[nodiscard]] NormalTextButton* cancelButton() const { return cancel_; }

    // The calendar reported `day` (a click or Enter).
    void dayChosen(QDate day);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDate selection_;
    QLabel* title_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    NormalTextButton* cancel_ = nullptr;
    NormalTextButton* select_ = nullptr;
};

} // namespace corvane
