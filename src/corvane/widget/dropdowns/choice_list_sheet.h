// The content of the choice list sheet (see showBottomSheetFunc): a header with a close icon
// and the title, a search box, the "c of n selected" counter (with "Select All" / "Deselect
// All" for checkboxes), the rows of the items the search leaves, and "Continue with
// Selection". The query, the visible rows and the busy flag live as long as the sheet; the
// flags, the controller and the two field flags are the caller's.
#pragma once

#include "corvane/utils/expandable_section_meta.h"
#include "corvane/widget/dropdowns/selection_type.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class AppButton;
class CustomSearchField;
class NormalButton;
class TextEditingController;

class ChoiceListSheet final : public QWidget {
    Q_OBJECT
public:
    // The sheet's share of the window's height.
    static constexpr qreal heightShare = 0.9;
    // The rounding of the sheet's top corners.
    static constexpr int cornerRadius = 20;

    struct Params {
        BoolFlagRef errorFlag;
        BoolFlagRef validFlag;
        platform::state::RxList<bool>* flags = nullptr;
        QStringList items;
        std::function<void(int, QWidget*)> onItemTap;
        SelectionType selectionType = SelectionType::radio;
        TextEditingController* controller = nullptr;
        QString title;
    };

    // `hostWindow`: the window whose height the sheet takes its share of.
    ChoiceListSheet(Params params, QWidget* hostWindow, QWidget* parent = nullptr);
    ~ChoiceListSheet() override;

    // Recomputes the visible rows for `query`: all in order when it is empty, else those
    // whose text contains it, ignoring case.
    void filter(const QString& query);
    // "Continue with Selection".
    void confirm();

    [[nodiscard]] const QList<int>& visibleIndices() const { return visible_.get(); }
    [[nodiscard]] bool isBusy() const { return busy_.get(); }
    [[nodiscard]] int chosenCount() const;
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] QLabel* counter() const { return counter_; }
    // The "Select All" / "Deselect All" pill; null in radio mode.
    [[nodiscard]] AppButton* pill() const { return pill_; }
    [[nodiscard]] NormalButton* confirmButton() const { return confirm_; }
    [[nodiscard]] QWidget* closeButton() const { return close_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildCounterBar();
    QWidget* buildList();
    // The row of visible item `index` (the list builds rows near its view only).
    QWidget* buildRow(QWidget* parent, int index);
    void refreshCounts();
    void closeSheet();

    Params params_;
    QPointer<QWidget> hostWindow_;
    QPointer<TextEditingController> controller_;
    platform::state::Rx<QString> query_;
    platform::state::RxList<int> visible_;
    platform::state::Rx<bool> busy_{false};

    QWidget* close_ = nullptr;
    CustomSearchField* search_ = nullptr;
    QLabel* counter_ = nullptr;
    AppButton* pill_ = nullptr;
    platform::ui::RxRebuilder* list_ = nullptr;
    NormalButton* confirm_ = nullptr;
    platform::state::Subscription flagsSubscription_;
};

} // namespace corvane
