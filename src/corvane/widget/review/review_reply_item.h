// One reply of the business under a review: a light grey box with a storefront icon, the
// business's name (or "Garage"), the time when given and the message; while the replies are
// managed, an action menu offering "Edit" and "Delete" for the actions given.
#pragma once

#include "corvane/widget/review/review_reply_data.h"

#include <QFrame>

#include <functional>

class QToolButton;

namespace corvane {

class ReviewReplyItem : public QFrame {
    Q_OBJECT
public:
    struct Params {
        ReviewReplyData reply;
        bool canManage = false;
        std::function<void()> onEdit;
        std::function<void()> onDelete;
    };

    explicit ReviewReplyItem(Params params, QWidget* parent = nullptr);

    // The heading shown: the business's name, or "Garage" without one.
    [[nodiscard]] QString shownName() const;
    // The menu's entries ("Edit", "Delete"), empty when no menu is shown.
    [[nodiscard]] QStringList menuEntries() const;
    // Runs the menu entry `text` as a choice in the menu would; false when there is none.
    bool triggerMenuEntry(const QString& text);

private:
    Params params_;
    QToolButton* menuButton_ = nullptr;
};

} // namespace corvane
