// The card of one campaign or one logged message: the title (at most two lines, cut with an
// ellipsis) with a badge at the top right, two body columns, and a row of actions under a
// divider only when there are actions. While busy, a white veil at 60 % with a spinner covers
// the whole card.
#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;

namespace corvane {

class WhatsAppMobileCard final : public QFrame {
    Q_OBJECT
public:
    struct Params {
        QString title;
        // Taken over by the card; may be null.
        QWidget* badge = nullptr;
        QList<QWidget*> leftColumn;
        QList<QWidget*> rightColumn;
        QList<QWidget*> actions;
        bool isBusy = false;
    };

    explicit WhatsAppMobileCard(Params params, QWidget* parent = nullptr);

    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    // Null when the card has no actions.
    [[nodiscard]] QFrame* divider() const { return divider_; }
    [[nodiscard]] QWidget* actionRow() const { return actionRow_; }
    // Null when the card is not busy.
    [[nodiscard]] QWidget* veil() const { return veil_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideTitle();

    QString fullTitle_;
    QLabel* title_ = nullptr;
    QFrame* divider_ = nullptr;
    QWidget* actionRow_ = nullptr;
    QWidget* veil_ = nullptr;
};

} // namespace corvane
