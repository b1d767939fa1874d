// The date preset menu of list filters: a round white calendar button (40 across, soft shadow)
// that opens a menu of the presets ("Today" ... "Last Month", "Custom Range") 42 below it,
// headed "SELECT DATE RANGE". While a range is chosen (both dates set, or a preset label) a dot
// sits at the button's upper right and a light red clear button stands 8 to its right. The
// control shows no text of its own and keeps no state: it reports the label picked ("Custom
// Range" included; asking for its dates is the owner's task) and the clear button, and its
// owner builds it again with the new values.
#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QFrame;

namespace corvane {

class PresetMenuKey;
class WebMenuItem;

class WebPresetDropdown final : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonSize = 40;
    static constexpr int menuOffset = 42;
    static constexpr int menuMinWidth = 200;
    static constexpr int menuMaxWidth = 240;
    static constexpr int clearGap = 8;

    WebPresetDropdown(QString selectedPreset, std::optional<QDate> startDate,
                      std::optional<QDate> endDate,
                      std::function<void(const QString&)> onPresetSelected,
                      std::function<void()> onClear,
                      std::shared_ptr<PresetMenuKey> menuKey = nullptr,
                      const QString& tooltip = QStringLiteral("Date Filter (F2)"),
                      QWidget* parent = nullptr);
    ~WebPresetDropdown() override;

    // The menu's labels in order, and the icon of each.
    [[nodiscard]] static const QStringList& presetLabels();
    [[nodiscard]] static QString presetIcon(const QString& label);

    [[nodiscard]] bool hasSelection() const;
    [[nodiscard]] bool isCustomRange() const;
    // Whether the menu marks `label`.
    [[nodiscard]] bool isMarked(const QString& label) const;

    [[nodiscard]] QAbstractButton* calendarButton() const { return button_; }
    [[nodiscard]] QAbstractButton* clearButton() const { return clear_; }
    // The open menu, or null.
    [[nodiscard]] QFrame* menu() const { return menu_; }
    [[nodiscard]] QList<WebMenuItem*> menuItems() const;

    void openMenu();
    void closeMenu();

private:
    void pick(const QString& label);

    QString selectedPreset_;
    std::optional<QDate> startDate_;
    std::optional<QDate> endDate_;
    std::function<void(const QString&)> onPresetSelected_;
    std::function<void()> onClear_;
    std::shared_ptr<PresetMenuKey> menuKey_;
    QAbstractButton* button_ = nullptr;
    QAbstractButton* clear_ = nullptr;
    QPointer<QFrame> menu_;
};

} // namespace corvane
