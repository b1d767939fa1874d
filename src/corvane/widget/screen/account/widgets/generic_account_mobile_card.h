// The card of one row of an accounting list (a voucher, a quick entry, a ledger, register,
// stock or report line). Three layouts: the entry layout (top line with date, number, type
// chip and the action menu; title block; amount at the right), the stacked layout (title with
// a detail tag, then the amount columns in a strip) and the normal layout (title with badge,
// then subtitle and detail beside four amount columns). It holds no state and sends nothing:
// the screen that builds it gives everything it shows.
#pragma once

#include "corvane/widget/screen/account/widgets/generic_action_menu.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QBoxLayout;

namespace corvane {

struct AccountCardOptions {
    // Shown left of the title block (an avatar); the card takes it.
    QWidget* leading = nullptr;
    QString title;
    // Right of the title and of the subtitle (entry layout only); the card takes them.
    QWidget* titleTrailing = nullptr;
    QString subtitle{};
    QWidget* subtitleTrailing = nullptr;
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
    [[nodiscard]] bool hasTopLine() const { return topLine_ != nullptr; }
    [[nodiscard]] bool hasDivider() const { return divider_ != nullptr; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildTopLine(bool withMenu);
    QWidget* buildMenu();
    QWidget* buildColumns(int maxColumns, bool equalWidths);
    void buildEntry(QBoxLayout* box);
    void buildStacked(QBoxLayout* box);
    void buildNormal(QBoxLayout* box);

    AccountCardOptions options_;
    Layout layout_;
    GenericActionMenu* menu_ = nullptr;
    QWidget* topLine_ = nullptr;
    QWidget* divider_ = nullptr;
};

// A small label in its colour on the same colour at 10 % with a border at 30 % (the Debit and
// Credit tags, the type chip).
[[nodiscard]] QLabel* accountTag(const QString& text, const QColor& color,
                                 QWidget* parent = nullptr);

} // namespace corvane
