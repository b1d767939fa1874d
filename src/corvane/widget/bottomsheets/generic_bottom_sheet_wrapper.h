// The frame of a form shown as a bottom sheet: a title row with a close button, a divider and
// the form, scrolling when it does not fit. The close button runs onClose only (the owner
// decides what closing means); a click on free space takes the keyboard focus away.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

namespace corvane {

class GenericBottomSheetWrapper final : public QWidget {
    Q_OBJECT
public:
    GenericBottomSheetWrapper(const QString& title, QWidget* child, std::function<void()> onClose,
                              bool isScrollable = true,
                              std::optional<QColor> backgroundColor = std::nullopt,
                              QWidget* parent = nullptr);

    [[nodiscard]] QToolButton* closeButton() const { return close_; }
    [[nodiscard]] QWidget* content() const { return child_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* child_;
    QToolButton* close_ = nullptr;
};

} // namespace corvane
