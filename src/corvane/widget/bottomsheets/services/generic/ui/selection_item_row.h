// One row of a selection list: the favourite mark, the name (with what follows it: the basic
// price, a badge), for a picked item with editors the arrow that opens or closes them, and the
// tick box; under an open picked row its editors. The row only shows: every tap is handed to
// the list that built it, which changes the selection and builds its rows again.
//
// A picked row is tinted and carries a coloured bar on its left edge; when the row is built in
// another pick state than the list last showed for it, the look changes over 100 ms.
#pragma once

#include "platform/state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QToolButton;
class QVariantAnimation;

namespace corvane {

class SelectionItemRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int changeDurationMs = 100;
    static constexpr int barWidth = 4;

    struct Spec {
        QString key;
        QString name;
        bool favourite = false;
        bool picked = false;
        // The row's pick state as the list showed it last; the look moves from it to `picked`.
        bool wasPicked = false;
        // Picked rows of this list carry an arrow and editors.
        bool hasEditors = false;
        bool expanded = true;
        // Long names wrap instead of being cut with an ellipsis.
        bool wrapName = false;
        // Shown after the name, in order (taken over).
        QList<QWidget*> afterName;
        // Shown under the row while it is picked and open (taken over); none for no editors.
        QWidget* editors = nullptr;
        std::function<void()> onFavourite;
        std::function<void()> onToggle;
        std::function<void()> onArrow;
    };

    explicit SelectionItemRow(Spec spec, QWidget* parent = nullptr);
    ~SelectionItemRow() override;

    [[nodiscard]] const QString& key() const { return key_; }
    [[nodiscard]] bool isPicked() const { return picked_; }
    [[nodiscard]] bool isFavourite() const { return favourite_; }
    [[nodiscard]] QString fullName() const { return name_; }
    [[nodiscard]] QString shownName() const;
    [[nodiscard]] QToolButton* favouriteButton() const { return favouriteButton_; }
    [[nodiscard]] QWidget* middle() const { return middle_; }
    // Null unless the row is picked and its list has editors.
    [[nodiscard]] QToolButton* arrowButton() const { return arrowButton_; }
    [[nodiscard]] bool arrowPointsUp() const { return arrowUp_; }
    [[nodiscard]] QToolButton* tickBox() const { return tickBox_; }
    [[nodiscard]] QWidget* editors() const { return editors_; }
    // 0 for the plain look, 1 for the picked look; in between while the change runs.
    [[nodiscard]] qreal tintProgress() const { return tint_; }
    [[nodiscard]] QVariantAnimation* changeAnimation() const { return animation_; }
    // A subscription that ends with the row (its parts' own observables).
    void keep(platform::state::Subscription subscription);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void elideName();
    void styleTickBox();

    QString key_;
    QString name_;
    bool picked_ = false;
    bool favourite_ = false;
    bool wrapName_ = false;
    bool arrowUp_ = false;
    qreal tint_ = 0;
    std::function<void()> onToggle_;

    QToolButton* favouriteButton_ = nullptr;
    QWidget* middle_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QToolButton* arrowButton_ = nullptr;
    QToolButton* tickBox_ = nullptr;
    QWidget* header_ = nullptr;
    QWidget* editors_ = nullptr;
    QVariantAnimation* animation_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
