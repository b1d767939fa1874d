// The three-dot action menu of an accounting list card: view the document, share it on
// WhatsApp, any number of further actions, edit and delete, each present only when its action
// is given. The entries carry the values "view", "whatsapp", "custom_<position>", "edit" and
// "delete"; choosing one runs its action (a "custom_" value past the list runs nothing).
#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

#include <functional>
#include <optional>
#include <vector>

class QIcon;
class QMenu;

namespace corvane {

struct GenericActionItem {
    QString label;
    // Names the action (for example "sale_return"); the menu addresses it by position.
    QString id;
    // A Material icon name; an image asset wins over it.
    QString icon{};
    QString imageAsset{};
    QColor color{};
    std::function<void()> action;
};

struct GenericActionMenuOptions {
    std::function<void()> onEdit{};
    QString editLabel = QStringLiteral("Edit");
    std::function<void()> onWhatsApp{};
    std::function<void()> onDelete{};
    std::function<void()> onView{};
    QString viewLabel = QStringLiteral("View PDF");
    QList<GenericActionItem> customActions{};
    int iconSize = 18;
};

class GenericActionMenu final : public QToolButton {
    Q_OBJECT
public:
    explicit GenericActionMenu(GenericActionMenuOptions options, QWidget* parent = nullptr);

    // The entries' values in the order shown.
    [[nodiscard]] QStringList values() const;
    // Runs the entry of `value` as a choice in the menu does.
    void select(const QString& value);
    // The popup of the entries (made on first use).
    [[nodiscard]] QMenu* menu() const;
    // Opens the menu under the button.
    void openMenu();

private:
    struct Entry {
        QString value;
        QString text;
        QColor color;
        std::function<QIcon()> icon;
    };
    // The entries in the order shown.
    [[nodiscard]] std::vector<Entry> entries() const;

    GenericActionMenuOptions options_;
    mutable QMenu* menu_ = nullptr;
};

} // namespace corvane
