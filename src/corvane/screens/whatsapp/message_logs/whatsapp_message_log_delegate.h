// Paints one row of the "Message Logs" list as a card (a log of thousands of rows makes no
// widget per row): the number (or "Unknown Number") with the direction chip (arrow in for
// incoming messages) and the status chip, "Template" over the template's name and its category,
// the date and the time at the right, and the round buttons "Preview Message" and, with a
// number, "WhatsApp" and "Call". No busy veil: the actions start nothing the row waits for.
//
// A click on a painted button asks for its action through actionRequested; the buttons'
// names show as tooltips. The spinner row of MessageLogRowModel is a small progress ring.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "corvane/whatsapp_integration/widgets/message_log_row_text.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStyledItemDelegate>

#include <optional>

class QAbstractItemView;

namespace corvane {

class WhatsAppMessageLogDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Action { preview, whatsApp, call };

    static constexpr int kLoadingRowHeight = 44;
    static constexpr int kButtonSize = 36;

    // What a row shows, as the paint draws it.
    struct Face {
        QString title;
        MessageLogRowText::Chip direction;
        MessageLogRowText::Chip status;
        // The template's name or "-".
        QString templateName;
        // Empty: no category line.
        QString category;
        QString date;
        // Empty: no clock line.
        QString time;
        QList<Action> actions;
        bool operator==(const Face&) const = default;
    };
    [[nodiscard]] static Face faceOf(const WhatsAppMessageLogItem& row);
    // The buttons of a row, left to right: "Preview Message", and with a number "WhatsApp" and
    // "Call".
    [[nodiscard]] static QList<Action> actionsOf(const WhatsAppMessageLogItem& row);
    // The name a button shows as its tooltip ("Preview Message", "WhatsApp", "Call").
    [[nodiscard]] static QString actionName(Action action);

    explicit WhatsAppMessageLogDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

    // The painted button of `action` in a row drawn in `rowRect`; empty when the row does not
    // offer it.
    [[nodiscard]] QRect buttonRect(const QRect& rowRect, const QModelIndex& index,
                                   Action action) const;

signals:
    void actionRequested(int row, corvane::WhatsAppMessageLogDelegate::Action action);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    struct Fonts {
        QFont title, chip, caption, name, category, when;
        int titleHeight = 0, chipHeight = 0, captionHeight = 0, nameHeight = 0, categoryHeight = 0,
            whenHeight = 0;
    };

    // The button under `point` in a row drawn in `rowRect`, if any.
    [[nodiscard]] std::optional<Action> actionAt(const QRect& rowRect, const QModelIndex& index,
                                                 const QPoint& point) const;
    [[nodiscard]] int topLineHeight() const;
    [[nodiscard]] int middleHeight(bool hasCategory, bool hasTime) const;
    void paintRow(QPainter* painter, const QStyleOptionViewItem& option,
                  const WhatsAppMessageLogItem& row, const QModelIndex& index) const;
    int paintChip(QPainter* painter, int right, int middleY, const MessageLogRowText::Chip& chip,
                  const QColor& ink, const QColor& fill, const QString& icon) const;

    QAbstractItemView* view_;
    Fonts fonts_;
    QPixmap whatsAppLogo_;
    // The row and the button the pointer is over (row -1: none).
    int hoveredRow_ = -1;
    Action hoveredAction_ = Action::preview;
};

} // namespace corvane
