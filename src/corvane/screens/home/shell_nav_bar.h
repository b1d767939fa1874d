// The five items of a business shell: a bottom bar below 1024 px of window width, a left rail
// from there on, with the same items, order and colours. The middle item ("Job Card") is a
// round button raised out of the bar; only that button takes clicks, not the label under it.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QBoxLayout;
class QLabel;

namespace corvane {

class ShellNavBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kItemCount = 5;
    static constexpr int kJobCardIndex = 2;
    // Window widths from here on show the rail.
    static constexpr int kRailMinWidth = 1024;
    static constexpr int kBarHeight = 70;
    static constexpr int kRailWidth = 96;

    ShellNavBar(QStringList texts, QStringList icons, QWidget* parent = nullptr);

    // Called with the item's index on a click.
    void setOnTap(std::function<void(int)> onTap) { onTap_ = std::move(onTap); }
    void setCurrentIndex(int index);
    [[nodiscard]] int currentIndex() const { return current_; }
    void setRail(bool rail);
    [[nodiscard]] bool isRail() const { return rail_; }

    // The click target of an item (the round button for "Job Card").
    [[nodiscard]] QAbstractButton* itemButton(int index) const;
    [[nodiscard]] QLabel* itemLabel(int index) const;

private:
    void restyle();

    QStringList texts_;
    QStringList icons_;
    std::function<void(int)> onTap_;
    int current_ = 0;
    bool rail_ = false;
    QBoxLayout* layout_ = nullptr;
    QList<QPointer<QAbstractButton>> buttons_;
    QList<QPointer<QLabel>> labels_;
    QList<QPointer<QLabel>> iconLabels_;
};

} // namespace corvane
