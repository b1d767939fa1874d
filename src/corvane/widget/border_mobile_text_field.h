// The mobile number field: a country prefix (flag, calling code and a small arrow, or a globe
// without a country) that opens the caller's country picker, and a digits-only input limited
// to `maxLength` digits. The owner keeps the digits (its controller) and the country (its
// observable); the field shows the error and valid looks they ask for, and keeps the error
// look after a failed submit until the text changes.
#pragma once

#include "corvane/utils/validation_target.h"
#include "corvane/widget/country_list.h"
#include "corvane/widget/text_input_action.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;

namespace corvane {

class FormattedLineEdit;
class TextEditingController;

class BorderMobileTextField final : public QWidget, public ValidationTarget {
    Q_OBJECT
public:
    using CountryRx = platform::state::Rx<std::optional<CountryInfo>>;
    // Called with the field, the country observable and the window's size.
    using CountryTap = std::function<void(QWidget* context, CountryRx& country, QSize screenSize)>;

    static constexpr int outlinedHeight = 54;

    BorderMobileTextField(TextEditingController* controller, CountryRx* selectedCountry,
                          QWidget* parent = nullptr);
    ~BorderMobileTextField() override;

    // A different controller moves the text listener to it.
    void setController(TextEditingController* controller);
    [[nodiscard]] TextEditingController* controller() const { return controller_; }
    // A different observable is followed only when it holds another country than the old one.
    void setSelectedCountry(CountryRx* selectedCountry);
    void setLabel(const QString& label);
    void setHint(const QString& hint);
    void setHasError(bool hasError);
    [[nodiscard]] bool hasError() const { return hasError_; }
    void setShowValidState(bool show);
    void setReadOnly(bool readOnly);
    void setFieldDisabled(bool disabled);
    void setOnChanged(std::function<void(const QString&)> onChanged);
    void setOnCountryTap(CountryTap onCountryTap);
    void setMaxLength(std::optional<int> maxLength);
    void setTextInputAction(TextInputAction action) { action_ = action; }
    void setSuffixWidget(QWidget* suffix);
    void setBorderless(bool borderless);
    void setOnTap(std::function<void()> onTap);

    [[nodiscard]] bool isError() const override { return hasError_; }
    [[nodiscard]] bool focusesOnError() const override { return true; }
    void requestFocus() override;

    [[nodiscard]] bool hasInteracted() const { return hasInteracted_; }
    [[nodiscard]] bool isFocused() const { return focused_; }
    [[nodiscard]] bool showSubmitError() const { return showSubmitError_; }
    [[nodiscard]] bool errorLook() const;
    [[nodiscard]] bool validLook() const;
    [[nodiscard]] QColor stateColor() const;
    [[nodiscard]] QColor fillColor() const;
    [[nodiscard]] FormattedLineEdit* editor() const { return editor_; }
    // The prefix's calling code text, empty while no country is selected.
    [[nodiscard]] QString shownCallingCode() const;
    // The country button before the digits.
    [[nodiscard]] QWidget* countryPrefix() const { return prefix_; }
    // Taps the prefix (as a click would).
    void tapCountryPrefix();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void subscribeCountry();
    void handleTextChanged();
    void refresh();
    void applyFormatters();
    void layoutBox();
    void refreshAccessibleName();

    QPointer<TextEditingController> controller_;
    QMetaObject::Connection controllerConnection_;
    CountryRx* country_ = nullptr;
    CountryRx* subscribedCountry_ = nullptr;
    platform::state::Subscription countrySubscription_;
    platform::state::Subscription submitSubscription_;
    QString label_;
    QString hint_;
    bool hasError_ = false;
    bool showValidState_ = false;
    bool readOnly_ = false;
    bool disabled_ = false;
    bool borderless_ = false;
    std::function<void(const QString&)> onChanged_;
    CountryTap onCountryTap_;
    std::optional<int> maxLength_;
    TextInputAction action_ = TextInputAction::Done;
    std::function<void()> onTap_;
    QPointer<QWidget> suffix_;

    bool hasInteracted_ = false;
    bool focused_ = false;
    bool showSubmitError_ = false;

    QWidget* box_ = nullptr;
    QHBoxLayout* boxLayout_ = nullptr;
    QWidget* prefix_ = nullptr;
    QLabel* flag_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* arrow_ = nullptr;
    QLabel* globe_ = nullptr;
    FormattedLineEdit* editor_ = nullptr;
};

} // namespace corvane
