// The sheet in which a customer rates a business with five stars and writes (or changes) a
// review. Submit needs a rating and a non-blank text; while the action runs the button shows
// a spinner and further clicks do nothing. An answer of true resets the form; closing the sheet
// after a successful submit is the caller's. Cancel resets the form and closes the sheet.
#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace corvane {

class BorderTextField;
class ScrollToLoadSpinner;

class ReviewInputWidget : public QFrame {
    Q_OBJECT
public:
    // Gives true when the review was stored.
    using SubmitAction = std::function<QCoro::Task<bool>(double rating, QString message)>;

    struct Params {
        SubmitAction onSubmit;
        bool isUpdate = false;
        std::optional<double> initialRating;
        std::optional<QString> initialMessage;
        QString submitLabel;
    };

    explicit ReviewInputWidget(Params params, QWidget* parent = nullptr);
    ~ReviewInputWidget() override;

    [[nodiscard]] double rating() const { return rating_; }
    [[nodiscard]] QString message() const;
    [[nodiscard]] bool isSubmitting() const { return submitting_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QPushButton* submitButton() const { return submit_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QToolButton* starButton(int index) const { return stars_.value(index); }
    [[nodiscard]] BorderTextField* messageField() const { return field_; }
    // Whether star i (0 to 4) is drawn filled.
    [[nodiscard]] bool starFilled(int index) const { return index < rating_; }

    void setRating(double rating);

signals:
    void ratingChanged(double rating);
    void submittingChanged(bool submitting);

private:
    static QCoro::Task<> runSubmit(QPointer<ReviewInputWidget> self, SubmitAction action,
                                   double rating, QString message);
    void submitTapped();
    void cancelTapped();
    void resetForm();
    void setSubmitting(bool submitting);
    void refreshStars();
    void refreshSubmit();

    Params params_;
    double rating_ = 0.0;
    bool submitting_ = false;
    QList<QToolButton*> stars_;
    BorderTextField* field_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* submit_ = nullptr;
    ScrollToLoadSpinner* spinner_ = nullptr;
};

} // namespace corvane
