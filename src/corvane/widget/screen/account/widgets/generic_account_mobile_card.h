// The card of one row of an accounting list (a voucher, a quick entry, a ledger, register,
// stock or report line). Three layouts: the entry layout (top line with date, number, type
// chip and the action menu; title block; amount at the right), the stacked layout (title with
// a detail tag, then the amount columns in a strip) and the normal layout (title with badge,
// then subtitle and detail beside four amount columns). It holds no state and sends nothing:
// the screen that builds it gives everything it shows.
//
// One widget lays out and paints every line, tag, chip and column itself (only the action
// menu's button is a widget of its own, for its keyboard stop): a list builds a card for each
// row that comes into view, and a card of labels and layouts cost milliseconds to build. The
// single-line texts are measured once for every card that shows the same text in the same font.
#pragma once

#include "corvane/widget/screen/account/widgets/generic_action_menu.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

// A small tag: its text in its colour on the same colour at 10 % with a border at 30 % (the
// Debit and Credit tags, the type chip).
struct AccountCardTag {
    QString text;
    QColor color;
};

struct AccountCardOptions {
    // A round badge with this letter left of the title block (44 px, the accent on a tenth of
    // itself with a border of a fifth); none when empty.
    QString avatarLetter{};
    QString title;
    // Right of the title and of the subtitle (entry layout only).
    std::optional<AccountCardTag> titleTag{};
    QString subtitle{};
    std::optional<AccountCardTag> subtitleTag{};
    // A remark line (normal and entry layouts), a tag beside the title (stacked layout).
    QString detail{};
    // Up to six (label, value) amount columns, in order; the value is shown as given.
    QList<QPair<QString, QString>> columns{};
    bool useStackedLayout = false;
    // Wins over the stacked layout.
    bool useEntryLayout = false;
    std::function<void()> onTap{};
    std::function<void()> onEdit{};
    std::function<void()> onDelete{};
    std::function<void()> onView{};
    QList<GenericActionItem> actionItems{};
    QString editLabel = QStringLiteral("Edit");
    QString viewLabel = QStringLiteral("View PDF");
    QString badgeText{};
    std::optional<QColor> badgeColor{};
    std::optional<QString> amountText{};
    std::optional<QColor> amountColor{};
    QString typeText{};
    std::optional<QColor> typeColor{};
    std::optional<QString> dateText{};
    std::optional<QString> numberText{};
    QString footerTag{};
};

class GenericAccountMobileCard final : public QFrame {
    Q_OBJECT
public:
    enum class Layout { Normal, Stacked, Entry };

    explicit GenericAccountMobileCard(AccountCardOptions options, QWidget* parent = nullptr);
    ~GenericAccountMobileCard() override;

    // What the card draws.
    enum class Part {
        Avatar,
        DateIcon,
        Date,
        NumberIcon,
        Number,
        Chip,
        TopDivider,
        Title,
        TitleTag,
        Subtitle,
        SubtitleTag,
        Detail,
        DetailTag,
        Amount,
        Badge,
        Chevron,
        ColumnDivider,
        ColumnLabel,
        ColumnValue,
        FooterTag,
    };
    // One part as drawn at the card's present width: where, the text as shown (cut to its room
    // with an ellipsis where it is cut) and its text colour; `column` numbers the amount columns.
    struct Piece {
        Part part;
        int column = -1;
        QRect rect;
        QString text;
        QColor color;
    };
    [[nodiscard]] QList<Piece> pieces() const;
    // The first piece of `part` (of that column), if the card draws one.
    [[nodiscard]] std::optional<Piece> piece(Part part, int column = -1) const;
    [[nodiscard]] const AccountCardOptions& options() const { return options_; }

    [[nodiscard]] static Layout layoutOf(const AccountCardOptions& options);
    [[nodiscard]] Layout layout() const { return layout_; }
    [[nodiscard]] static bool hasActions(const AccountCardOptions& options);

    // The look of an amount column: fill and text colour from the label (a negative balance,
    // opening or closing is red), and whether the value gets a chip ("-" or blank does not).
    struct ColumnLook {
        QColor fill;
        QColor text;
        bool chip = true;
    };
    [[nodiscard]] static ColumnLook columnLook(const QString& label, const QString& value);
    // The chip's colour: the type colour when the type text shows, else the badge colour, then
    // the amount colour, then grey.
    [[nodiscard]] static QColor chipColor(const AccountCardOptions& options);

    // The action menu, when the card has one.
    [[nodiscard]] GenericActionMenu* actionMenu() const { return menu_; }
    // Whether the top line takes room, and whether the divider under it shows.
    [[nodiscard]] bool hasTopLine() const;
    [[nodiscard]] bool hasDivider() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Drawn;
    struct Geometry;
    class Builder;

    // The parts laid out at `width` (kept for the last width asked).
    [[nodiscard]] const Geometry& geometryAt(int width) const;
    void placeMenu();
    // Draws the whole card (box, lines, texts) with `painter`.
    void paintFace(QPainter& painter) const;

    AccountCardOptions options_;
    Layout layout_;
    GenericActionMenu* menu_ = nullptr;
    mutable std::unique_ptr<Geometry> geometry_;
    // The card as last drawn, with the theme's surface and line colours it was drawn with.
    QPixmap face_;
    QRgb faceSurface_ = 0;
    QRgb faceLine_ = 0;
};

} // namespace corvane
