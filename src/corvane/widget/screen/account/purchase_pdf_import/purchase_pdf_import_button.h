// The "Upload PDF Bill" button of the purchase list: a 38-high outlined box with a PDF icon
// that starts the bill import for the list's purchase controller; while a bill is parsed it
// shows a spinner and ignores clicks. Every button shares the app's one import controller.
#pragma once

#include <QToolButton>

#include <memory>

namespace platform::state {
class Subscription;
}

namespace corvane {

class PurchaseEntryController;
class PurchasePdfImportController;
class ScrollToLoadSpinner;

class PurchasePdfImportButton final : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 38;

    explicit PurchasePdfImportButton(std::shared_ptr<PurchaseEntryController> purchase,
                                     QWidget* parent = nullptr);
    ~PurchasePdfImportButton() override;

    [[nodiscard]] PurchasePdfImportController* importController() const { return import_.get(); }
    [[nodiscard]] bool showsSpinner() const;

private:
    void refresh();

    std::shared_ptr<PurchaseEntryController> purchase_;
    std::shared_ptr<PurchasePdfImportController> import_;
    ScrollToLoadSpinner* spinner_ = nullptr;
    std::unique_ptr<platform::state::Subscription> subscription_;
};

} // namespace corvane
