// The owner home's fixed branch block, shown in the top bar while the owner has one branch or
// none: the kind's icon on a 10 % tint of its colour, the name and the type line beneath
// (texts and colours by HomeBranchSelection).
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace corvane {

class HomeBranchBlock final : public QWidget {
    Q_OBJECT
public:
    HomeBranchBlock(const std::optional<GetBranchListBranchs>& branch, const QString& profileName,
                    QWidget* parent = nullptr);

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString type() const;
    [[nodiscard]] QString iconName() const { return icon_; }
    [[nodiscard]] QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    QColor color_;
    QLabel* name_ = nullptr;
    QLabel* type_ = nullptr;
};

} // namespace corvane
