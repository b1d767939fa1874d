// The AMC plan form as a page, over the AmcController its opener registered. So far it shows
// the plan name (filled in by the opener) and closes with the result its caller awaits: true
// once a plan was saved, false when it was left.
#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;

namespace corvane {

class AmcController;

class AmcForm final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRouteName = QStringLiteral("AmcForm");

    explicit AmcForm(std::shared_ptr<AmcController> controller, bool isEdit = false,
                     QWidget* parent = nullptr);
    ~AmcForm() override;

    [[nodiscard]] const std::shared_ptr<AmcController>& controller() const { return controller_; }
    [[nodiscard]] bool isEdit() const { return isEdit_; }
    [[nodiscard]] QLineEdit* nameField() const { return nameField_; }

    // Closes the page with `saved` as its result.
    void finish(bool saved);

private:
    std::shared_ptr<AmcController> controller_;
    const bool isEdit_;
    QLineEdit* nameField_ = nullptr;
};

} // namespace corvane
