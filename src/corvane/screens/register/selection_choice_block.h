// A block of choices on the selection screen ("Select Your Work", "Select Services"): a header
// with an icon, one chip per item (filled in the brand colour when chosen) or a spinner while
// the items load, an optional line under the chips, and the error state of a block that must
// be filled (red outline on light red, red header, the error line), faded in and out over
// 300 ms. Form validation finds it as a field through its SelectionErrorWidget.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVariantAnimation;

namespace corvane {

class ChipWrapLayout;
class CustomThreeDotAnimation;
class SelectionErrorWidget;

struct SelectionChip {
    qint64 id = 0;
    QString name;
    bool chosen = false;
};

class SelectionChoiceBlock final : public QWidget {
    Q_OBJECT
public:
    static constexpr int errorFadeMs = 300;

    SelectionChoiceBlock(const QString& icon, const QString& title, const QString& errorText,
                         QWidget* parent = nullptr);

    void setChips(const QList<SelectionChip>& chips);
    void setOnChipTapped(std::function<void(qint64 id)> onTapped);
    void setLoading(bool loading);
    void setError(bool error);
    // The line under the chips; hidden when empty.
    void setFooter(const QString& text);

    [[nodiscard]] bool isError() const;
    [[nodiscard]] bool isLoading() const { return loading_; }
    [[nodiscard]] QList<QPushButton*> chipButtons() const;
    [[nodiscard]] QPushButton* chip(qint64 id) const;
    [[nodiscard]] QLabel* headerLabel() const { return header_; }
    [[nodiscard]] QLabel* errorLabel() const { return errorLine_; }
    [[nodiscard]] QLabel* footerLabel() const { return footer_; }
    [[nodiscard]] SelectionErrorWidget* errorMarker() const { return marker_; }
    // 0 (normal look) to 1 (error look).
    [[nodiscard]] qreal errorProgress() const { return progress_; }
    [[nodiscard]] QVariantAnimation* errorAnimation() const { return animation_; }

private:
    class Frame;
    void applyProgress(qreal progress);

    QString icon_;
    QString title_;
    SelectionErrorWidget* marker_ = nullptr;
    Frame* frame_ = nullptr;
    QLabel* headerIcon_ = nullptr;
    QLabel* header_ = nullptr;
    QWidget* chipsHost_ = nullptr;
    ChipWrapLayout* chipsLayout_ = nullptr;
    CustomThreeDotAnimation* spinner_ = nullptr;
    QLabel* footer_ = nullptr;
    QWidget* errorRow_ = nullptr;
    QLabel* errorLine_ = nullptr;
    QList<QPushButton*> chips_;
    QList<qint64> chipIds_;
    std::function<void(qint64)> onTapped_;
    bool loading_ = false;
    qreal progress_ = 0.0;
    QVariantAnimation* animation_ = nullptr;
};

} // namespace corvane
