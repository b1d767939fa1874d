// One row of the choice list sheet: the radio or checkbox mark of item `index`, then its text.
// It follows its own flag; when it is drawn and the flags and items differ in length, it
// replaces the flags by as many false flags as there are items. An index outside either list
// gives an empty row of no height.
#pragma once

#include "corvane/widget/dropdowns/selection_type.h"
#include "platform/state/subscription.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace platform::state {
template <typename T>
class RxList;
}

namespace corvane {

class ChoiceListRow final : public QWidget {
    Q_OBJECT
public:
    ChoiceListRow(int index, const QStringList& items, platform::state::RxList<bool>& flags,
                  SelectionType type, std::function<void(int, QWidget*)> onTap,
                  QWidget* parent = nullptr);

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] bool isEmptyRow() const { return empty_; }
    [[nodiscard]] bool isChosen() const { return chosen_; }
    [[nodiscard]] QString text() const;
    // Runs the tap action as a click would.
    void tap();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();

    int index_;
    QStringList items_;
    platform::state::RxList<bool>& flags_;
    SelectionType type_;
    std::function<void(int, QWidget*)> onTap_;
    bool empty_ = false;
    bool sized_ = false;
    bool chosen_ = false;
    bool pressed_ = false;
    platform::state::Subscription subscription_;
};

} // namespace corvane
