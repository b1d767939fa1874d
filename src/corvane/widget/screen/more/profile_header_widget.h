// The card at the top of every "Dashboard" menu: who is signed in and in which role, with an
// edit button. It draws what the menu hands it and keeps no state of its own.
#pragma once

#include "corvane/widget/screen/more/more_profile_data.h"

#include <QFrame>

class QAbstractButton;
class QLabel;

namespace corvane {

class ProfileHeaderWidget final : public QFrame {
    Q_OBJECT

public:
    static constexpr int avatarSize = 54;

    explicit ProfileHeaderWidget(MoreProfileData profileData, QWidget* parent = nullptr);

    // The name as shown ("Username" for an absent or empty name).
    [[nodiscard]] QString shownName() const;
    // The badge; null when the role label is empty.
    [[nodiscard]] QLabel* badge() const { return badge_; }
    [[nodiscard]] QAbstractButton* editButton() const { return edit_; }
    // The avatar picture inside the round frame.
    [[nodiscard]] QWidget* avatar() const { return avatar_; }

private:
    MoreProfileData data_;
    QLabel* name_ = nullptr;
    QLabel* badge_ = nullptr;
    QAbstractButton* edit_ = nullptr;
    QWidget* avatar_ = nullptr;
};

} // namespace corvane
