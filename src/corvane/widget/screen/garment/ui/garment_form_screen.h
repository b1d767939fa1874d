// The garment form page: one garment of the laundry catalogue, added new ("Add Garment") or,
// with a GarmentFormController prepared by populateFormForEdit, edited ("Edit Garment"). After
// a save the server accepted, the page closes itself with the result true.
#pragma once

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvane {

class GarmentFormController;
class NormalButton;

class GarmentFormScreen final : public QWidget {
    Q_OBJECT

public:
    // Finds the registered GarmentFormController, or registers a new one in add mode.
    explicit GarmentFormScreen(QWidget* parent = nullptr);
    ~GarmentFormScreen() override;

    [[nodiscard]] GarmentFormController& controller() const { return *controller_; }
    [[nodiscard]] NormalButton* saveButton() const { return saveButton_; }

    // The button's save flow: sends the garment and closes this page when it was accepted.
    QCoro::Task<> submit();
    // The picture box: one image from the file dialog (cancelling changes nothing).
    QCoro::Task<> pickImage();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildPictureBox();
    QWidget* buildServiceType();
    QWidget* buildFabricType();
    QWidget* buildColor();

    std::shared_ptr<GarmentFormController> controller_;
    NormalButton* saveButton_ = nullptr;
    bool submitting_ = false;
};

} // namespace corvane
