// Paints one session of the "Login Devices" list as a card: the device icon, the device name
// (cut with an ellipsis), the green "Current" badge on this device's sessions, "Last Active: "
// with the time, and on every other session a logout button drawn as an
// ActionIconButton (a red tinted circle). A click on that button (or
// Return on the row) asks for the session's end through logoutRequested.
#pragma once

#include <QRect>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace corvane {

class LoginDeviceDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The roles the delegate reads; Qt::DisplayRole is the device name.
    enum Role {
        LastActiveRole = Qt::UserRole + 1, // the last-active text as the server gave it
        CurrentRole,                       // bool: this device's own session
        SessionIdRole,                     // qint64: the session's id
    };

    explicit LoginDeviceDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

    // The logout button of a row painted in `rowRect`; empty for this device's own sessions.
    [[nodiscard]] static QRect logoutButtonRect(const QRect& rowRect, const QModelIndex& index);
    // "Last Active: " and the row's last-active text, as the card shows it.
    [[nodiscard]] static QString lastActiveText(const QModelIndex& index);

signals:
    void logoutRequested(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    QAbstractItemView* view_;
    // The row whose logout button the pointer is over (-1: none).
    int hoveredButtonRow_ = -1;
};

} // namespace corvane
