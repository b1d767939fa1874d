// Renders each shared widget in its states to PNG files under gallery/ beside this test
// program, for people to look at (nothing is compared), with the app's theme applied. The
// same pages are read the way assistive tools read them: every widget that takes the keyboard
// focus must have a name and a role.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/country_list.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/back_to_list_button.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/cards/stat/stat_cards_row_widget.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/color_swatch.h"
#include "corvane/widget/country_picker_sheet.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_days_picker.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/custom_filter_button.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_month_picker.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/custom_radio_button.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/custom_three_dot_animation.h"
#include "corvane/widget/custom_year_picker.h"
#include "corvane/widget/date_calendar_dialog.h"
#include "corvane/widget/days_picker_dialog.h"
#include "corvane/widget/dropdowns/choice_list_sheet.h"
#include "corvane/widget/dropdowns/dropdowns.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/generic_skeleton_loader.h"
#include "corvane/widget/image_loading_placeholder.h"
#include "corvane/widget/microphone_button.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/month_picker_dialog.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/quantity_selector_widget.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/web_auth_layout.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "corvane/widget/year_picker_dialog.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/ui/dashed_border_painter.h"
#include "platform/ui/date_range_picker.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/time_picker_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <functional>

using namespace corvane;
using gallerytest::galleryDir;
using gallerytest::grabWithPopups;
using gallerytest::runEvents;

namespace {

// A page of labelled samples, one under the other, on the app background.
class Sheet {
public:
    // The width is fixed and the height follows from the samples. Of the default 420 pixels, the
    // margins of 16 on each side leave 388 for a sample.
    explicit Sheet(int width = 420)
        : window_(new QWidget) {
        window_->setObjectName(QStringLiteral("gallerySheet"));
        window_->setAutoFillBackground(true);
        window_->setFixedWidth(width);
        // The layout belongs to the window, and so does each sample added to it, so deleting the
        // window frees everything on the page.
        column_ = new QVBoxLayout(window_.get());
        column_->setContentsMargins(16, 16, 16, 16);
        column_->setSpacing(6);
    }
    QWidget* window() const { return window_.get(); }
    // A caption over `widget`; the caption names the widget when `names` is given it.
    void add(const QString& caption, QWidget* widget, QWidget* names = nullptr) {
        auto* label = new QLabel(caption);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor(0x64, 0x74, 0x8B));
        label->setPalette(pal);
        QFont font = label->font();
        font.setPixelSize(11);
        label->setFont(font);
        column_->addWidget(label);
        column_->addWidget(widget);
        column_->addSpacing(8);
        // Samples with no label of their own, such as the OTP inputs and the switches, are passed
        // as `names` too. The tied caption then gives them the name that
        // everyFocusStopHasANameAndARole() looks for.
        if (names != nullptr)
            FormUIHelper::tieLabel(label, names);
    }
    // Hands the window over to the caller and leaves the sheet without one, so none of the other
    // methods may be called after it. The window is fitted to its samples first.
    std::unique_ptr<QWidget> release() {
        window_->adjustSize();
        return std::move(window_);
    }
    // For tests that keep the sheet and save it themselves, such as statusChips(). Pages made by
    // PageBuilders go through release() and the free show() instead.
    void show() {
        window_->adjustSize();
        window_->show();
        runEvents();
    }
    // Fits the window again before the grab, since a sample may have changed its size after it was
    // shown. This grabs the window alone; the free save() below adds open popups to the picture.
    void save(const QString& name) {
        window_->adjustSize();
        runEvents();
        QVERIFY(
            window_->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private:
    std::unique_ptr<QWidget> window_;
    // Owned by window_, so it must not be used after release() has given the window away.
    QVBoxLayout* column_;
};

// The first value is the id that setSelectedValue() refers to: 2 selects "Hyundai Creta" and 3
// selects "Tata Nexon".
QList<DropdownItem> vehicles() {
    return {{1, QStringLiteral("Maruti Swift"), {}},
            {2, QStringLiteral("Hyundai Creta"), {}},
            {3, QStringLiteral("Tata Nexon"), {}},
            {4, QStringLiteral("Honda City"), {}}};
}

// Lets the animations of `root` finish, so that a picture shows the end state.
void finishAnimations(QObject* root) {
    // Sets each animation to its last moment instead of waiting for it in real time. Only
    // animations below `root` in the object tree are found, so an overlay that is not a child of
    // the page has to be passed by itself.
    for (auto* a : root->findChildren<QVariantAnimation*>())
        a->setCurrentTime(a->duration());
    runEvents();
}

// A box that fills itself and draws a dashed outline around it.
class DashedBox : public QWidget {
public:
    // The painter is copied into the box, so a temporary such as DashedBorderPainter::draft() can
    // be passed in.
    DashedBox(platform::ui::DashedBorderPainter painter, QSize size, QColor fill)
        : painter_(painter)
        , fill_(fill) {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fill_);
        // The fill stops one pixel short of each edge, so a box of 360 by 90 is filled over 358 by
        // 88 and no fill shows outside the outline. It uses the painter's radius, so that both
        // have the same corners.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), painter_.radius(),
                          painter_.radius());
        // The outline is drawn after the fill; the other way round the fill would cover the inner
        // part of the dashes.
        painter_.paint(p, size());
    }

private:
    platform::ui::DashedBorderPainter painter_;
    QColor fill_;
};

// Each builder returns a window that has not been shown and is owned by the caller. Looks that
// need focus, typed keys or a running animation cannot be made here, so the tests add them after
// show() and find the sample by its object name. Renaming such a sample breaks the lookup in its
// test. Most controllers and state values are function statics, because the widgets keep using
// them after the builder returns.
struct PageBuilders {
    static std::unique_ptr<QWidget> borderTextField() {
        Sheet sheet;
        // Makes the common field, so that the samples differ only in the state named by their
        // caption.
        auto make = [](bool borderless) {
            auto* f = new BorderTextField;
            f->setBorderless(borderless);
            f->setLabel(QStringLiteral("Customer Name *"));
            f->setHint(QStringLiteral("Enter customer name"));
            return f;
        };
        sheet.add(QStringLiteral("borderless, idle, empty"), make(true));
        auto* typed = make(true);
        typed->controller()->setText(QStringLiteral("Ravi Patel"));
        sheet.add(QStringLiteral("borderless, with text"), typed);
        auto* error = make(true);
        error->setHasError(true);
        error->setErrorText(QStringLiteral("Please enter customer name"));
        sheet.add(QStringLiteral("borderless, error with error text"), error);
        // The valid look appears only after an edit, so the flag alone is not enough.
        // borderTextField() in the test class types "Anita" here.
        auto* valid = make(true);
        valid->setObjectName(QStringLiteral("validSample"));
        valid->setShowValidState(true);
        sheet.add(QStringLiteral("borderless, valid (after an edit)"), valid);
        auto* disabled = make(true);
        disabled->controller()->setText(QStringLiteral("Read only value"));
        disabled->setFieldDisabled(true);
        sheet.add(QStringLiteral("borderless, disabled"), disabled);
        sheet.add(QStringLiteral("outlined, idle"), make(false));
        auto* outlinedError = make(false);
        outlinedError->setHasError(true);
        sheet.add(QStringLiteral("outlined, error"), outlinedError);
        // Nothing can have the focus before the window is shown, so the test gives it to this
        // sample by name.
        auto* focused = make(false);
        focused->setObjectName(QStringLiteral("focusedSample"));
        sheet.add(QStringLiteral("outlined, focused"), focused);
        // This field gets a hint and no label, to show the hint standing in for the label. It is
        // therefore built without make(), which sets a label.
        auto* hintOnly = new BorderTextField;
        hintOnly->setBorderless(false);
        hintOnly->setHint(QStringLiteral("Vehicle number"));
        hintOnly->setCompact(true);
        sheet.add(QStringLiteral("outlined, compact, hint as label"), hintOnly);
        auto* dropdown = make(true);
        dropdown->setLabel(QStringLiteral("Vehicle"));
        dropdown->setDropdownItems(vehicles());
        // 2 is the id of "Hyundai Creta" in vehicles(), not a position in the list.
        dropdown->setSelectedValue(2);
        sheet.add(QStringLiteral("dropdown, selected"), dropdown);
        auto* withPrefix = make(false);
        withPrefix->setLabel(QStringLiteral("Amount"));
        withPrefix->setPrefixText(QStringLiteral("\u20B9"));
        withPrefix->setSuffixText(QStringLiteral("per visit"));
        sheet.add(QStringLiteral("outlined, prefix and suffix text"), withPrefix);
        // The field is passed a second time as the widget that the caption names, which shows a
        // name coming from outside the field.
        auto* captioned = new BorderTextField;
        captioned->setBorderless(false);
        captioned->setHint(QStringLiteral("Enter your name"));
        sheet.add(QStringLiteral("User name (a caption tied to the field)"), captioned, captioned);
        return sheet.release();
    }

    // With `upward` the top margin of 420 in a window 520 high leaves 520 - 420 - 16 = 84 pixels
    // for the field and all below it. The list does not fit there and has to open above the field.
    static std::unique_ptr<QWidget> dropdown(bool upward, bool empty) {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        window->resize(420, empty ? 300 : 520);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(16, upward ? 420 : 16, 16, 16);
        auto* field = new BorderTextField;
        if (empty) {
            field->setHint(QStringLiteral("Bank"));
            // An empty list is set on purpose: the field is still a dropdown and can be opened,
            // but it has no entries to show.
            field->setDropdownItems(QList<DropdownItem>{});
        } else {
            field->setLabel(QStringLiteral("Vehicle"));
            field->setDropdownItems(vehicles());
            field->setSelectedValue(3);
            field->setAddAction(QStringLiteral("Add Vehicle"), [] {});
        }
        column->addWidget(field);
        // The stretch takes up the spare height, so the field stays right below the top margin
        // that decides which way the list opens.
        column->addStretch(1);
        return window;
    }

    static std::unique_ptr<QWidget> mobileField() {
        Sheet sheet;
        // The fields get pointers to these objects, which therefore have to live longer than the
        // window. Several samples share one controller and one country, so a change made in one of
        // them would show in the others as well. The test only looks at them.
        static TextEditingController empty;
        static TextEditingController number(QStringLiteral("9876543210"));
        static BorderMobileTextField::CountryRx none;
        static BorderMobileTextField::CountryRx india(CountryList::byIsoCode(QStringLiteral("IN")));
        auto* noCountry = new BorderMobileTextField(&empty, &none);
        noCountry->setHint(QStringLiteral("Enter mobile number"));
        sheet.add(QStringLiteral("no country"), noCountry);
        auto* filled = new BorderMobileTextField(&number, &india);
        filled->setLabel(QStringLiteral("Mobile Number"));
        sheet.add(QStringLiteral("India, number, label"), filled);
        auto* hint = new BorderMobileTextField(&empty, &india);
        hint->setHint(QStringLiteral("Enter 10 digit number"));
        sheet.add(QStringLiteral("India, hint"), hint);
        auto* error = new BorderMobileTextField(&number, &india);
        error->setHasError(true);
        // A sample without a label passes itself as `names`, so that its caption becomes its
        // accessible name. Samples with setLabel() do not need this.
        sheet.add(QStringLiteral("Mobile (error)"), error, error);
        auto* borderless = new BorderMobileTextField(&number, &india);
        borderless->setBorderless(true);
        borderless->setLabel(QStringLiteral("Mobile"));
        sheet.add(QStringLiteral("borderless"), borderless);
        auto* disabled = new BorderMobileTextField(&number, &india);
        disabled->setFieldDisabled(true);
        sheet.add(QStringLiteral("Mobile (disabled)"), disabled, disabled);
        return sheet.release();
    }

    static std::unique_ptr<QWidget> dateField() {
        Sheet sheet;
        const QDateTime bill(QDate(2024, 8, 15), QTime(0, 0));
        // The object name is a parameter because dateField() in the test class finds several of
        // these samples by name, to type into them or focus them.
        auto make = [](bool borderless, const QString& name) {
            auto* f = new CustomDateTimePicker;
            f->setObjectName(name);
            f->setBorderless(borderless);
            f->setLabel(QStringLiteral("Bill Date"));
            f->setHint(QStringLiteral("DD-MM-YYYY"));
            return f;
        };
        sheet.add(QStringLiteral("outlined, empty"), make(false, QStringLiteral("emptyDate")));
        auto* withDate = make(false, QStringLiteral("withDate"));
        withDate->setSelectedDate(bill);
        sheet.add(QStringLiteral("outlined, with date"), withDate);
        auto* withTime = make(false, QStringLiteral("withTime"));
        withTime->setLabel(QStringLiteral("Campaign Schedule"));
        withTime->setHint(QStringLiteral("Select Date & Time"));
        withTime->setIncludeTime(true);
        // Five minutes past midnight falls in the hour that a 12-hour clock writes as 12, so the
        // picture shows how the field writes that edge case.
        withTime->setSelectedDate(QDateTime(QDate(2024, 8, 15), QTime(0, 5)));
        sheet.add(QStringLiteral("outlined, date and time"), withTime);
        sheet.add(QStringLiteral("outlined, focused"), make(false, QStringLiteral("focusedDate")));
        // The error comes from typing. The sample is built empty, and the test types "32", which
        // no month has as a day.
        sheet.add(QStringLiteral("outlined, typed error (32)"),
                  make(false, QStringLiteral("typedErrorDate")));
        // Here the owner sets the error flag and nothing is typed, so the picture can be compared
        // with the typed errors beside it.
        auto* ownerError = make(false, QStringLiteral("ownerErrorDate"));
        ownerError->setHasError(true);
        sheet.add(QStringLiteral("outlined, owner's error only (no message)"), ownerError);
        auto* disabled = make(false, QStringLiteral("disabledDate"));
        disabled->setSelectedDate(bill);
        disabled->setFieldDisabled(true);
        sheet.add(QStringLiteral("outlined, disabled"), disabled);
        sheet.add(QStringLiteral("borderless, empty"), make(true, QStringLiteral("plainDate")));
        // The valid look needs a date that was typed. The test enters 15082024, that is 15 August
        // 2024.
        auto* valid = make(true, QStringLiteral("validDate"));
        valid->setShowValidState(true);
        sheet.add(QStringLiteral("borderless, valid (typed)"), valid);
        // The test types 31042024. Day 31 and month 4 are each in range, but April has 30 days, so
        // only the date as a whole is wrong.
        sheet.add(QStringLiteral("borderless, typed error (31-04-2024)"),
                  make(true, QStringLiteral("monthErrorDate")));
        auto* borderlessDisabled = make(true, QStringLiteral("borderlessDisabled"));
        borderlessDisabled->setSelectedDate(bill);
        borderlessDisabled->setFieldDisabled(true);
        sheet.add(QStringLiteral("borderless, disabled"), borderlessDisabled);
        return sheet.release();
    }

    static std::unique_ptr<QWidget> dateCalendar() {
        // The dialogs and sheets from here to timePicker() are built directly, without a window
        // behind them. datePickersOpen() shows the same kinds the way a user opens them, over a
        // form.
        auto dialog = std::make_unique<DateCalendarDialog>(
            QStringLiteral("Bill Date"), QDate(2024, 8, 15), QDate(1926, 1, 1), QDate(2036, 1, 1));
        // Makes the dialog paint its own background, as here no overlay or page lies behind it.
        dialog->setAutoFillBackground(true);
        return dialog;
    }
    static std::unique_ptr<QWidget> daysPicker() {
        return std::make_unique<DaysPickerDialog>(0, 365, 30);
    }
    static std::unique_ptr<QWidget> monthPicker() {
        auto sheet = std::make_unique<MonthPickerDialog>(12);
        // The width is that of the other pages, and the height is the one the sheet asks for.
        sheet->resize(420, sheet->sizeHint().height());
        return sheet;
    }
    static std::unique_ptr<QWidget> yearPicker() {
        auto sheet = std::make_unique<YearPickerDialog>(1926, 2027, 2026);
        sheet->resize(420, sheet->sizeHint().height());
        return sheet;
    }
    static std::unique_ptr<QWidget> dateRangePicker() {
        // The chosen range of 5 to 20 August 2024 lies within one month, so one picture can hold
        // both ends and the days between them.
        auto dialog = std::make_unique<platform::ui::DateRangePickerDialog>(
            QDate(2000, 1, 1), QDate(2100, 1, 1),
            platform::ui::DateRange{QDate(2024, 8, 5), QDate(2024, 8, 20)}, QDate(2024, 8, 15));
        dialog->setAutoFillBackground(true);
        return dialog;
    }
    static std::unique_ptr<QWidget> timePicker() {
        auto dialog = std::make_unique<platform::ui::TimePickerDialog>(QTime(0, 5));
        dialog->setAutoFillBackground(true);
        return dialog;
    }

    static std::unique_ptr<QWidget> countryPicker() {
        auto sheet = std::make_unique<CustomCountryPickerSheet>(QSize(420, 700));
        // Only the width is set here; the height stays as the sheet worked it out from the size it
        // was given.
        sheet->resize(420, sheet->height());
        return sheet;
    }

    static std::unique_ptr<QWidget> otpInput() {
        Sheet sheet;
        // Each input has a controller of its own, since they show different texts. c2 and c4 both
        // hold "12" but stay separate, so the focused sample and the error sample do not share
        // their text.
        static TextEditingController c1;
        static TextEditingController c2(QStringLiteral("12"));
        static TextEditingController c3(QStringLiteral("1234"));
        static TextEditingController c4(QStringLiteral("12"));
        auto* empty = new CustomOtpInput(&c1);
        sheet.add(QStringLiteral("OTP (empty)"), empty, empty);
        auto* partial = new CustomOtpInput(&c2);
        partial->setObjectName(QStringLiteral("partialOtp"));
        sheet.add(QStringLiteral("OTP (two digits, focused)"), partial, partial);
        // Four digits fill the input, so "1234" is the complete state and "12" is half of it.
        auto* complete = new CustomOtpInput(&c3);
        sheet.add(QStringLiteral("OTP (complete)"), complete, complete);
        auto* error = new CustomOtpInput(&c4);
        error->setHasError(true);
        sheet.add(QStringLiteral("OTP (error)"), error, error);
        return sheet.release();
    }

    static std::unique_ptr<QWidget> buttons() {
        Sheet sheet;
        sheet.add(QStringLiteral("NormalButton"),
                  new NormalButton(QStringLiteral("Send OTP"), [] {}));
        auto* icon = new NormalButton(QStringLiteral("Save Settings"), [] {});
        icon->setIcon(NormalButtonIcon{QStringLiteral("save"), std::nullopt, Qt::white});
        sheet.add(QStringLiteral("with icon"), icon);
        // The button keeps a pointer to this value and shows its busy look while it is true. It is
        // static, so it outlives the button, and the page does not change it.
        static platform::state::Rx<bool> busy(true);
        auto* loading = new NormalButton(QStringLiteral("Send OTP"), [] {});
        loading->setObjectName(QStringLiteral("busySample"));
        loading->setIsLoading(&busy);
        sheet.add(QStringLiteral("busy"), loading);
        // Without a callback the button has nothing to run and is shown disabled. The other
        // samples pass an empty lambda just to stay enabled.
        sheet.add(QStringLiteral("disabled (no action)"),
                  new NormalButton(QStringLiteral("Continue")));
        // The test gives this button the focus with the Tab reason once the window is shown.
        auto* focused = new NormalButton(QStringLiteral("Verify OTP"), [] {});
        focused->setObjectName(QStringLiteral("focusedButton"));
        sheet.add(QStringLiteral("keyboard focus"), focused);
        auto* small = new NormalButton(QStringLiteral("Select"), [] {});
        small->setButtonHeight(36);
        small->setRadius(8);
        small->setFontSize(14);
        small->setPadding(QMargins());
        small->setBackgroundColor(QColor(0x10, 0xB9, 0x81));
        sheet.add(QStringLiteral("small, green"), small);
        sheet.add(
            QStringLiteral("long label"),
            new NormalButton(
                QStringLiteral("Continue with the selected services and parts for this job card"),
                [] {}));
        sheet.add(QStringLiteral("NormalTextButton with icon"),
                  NormalTextButton::icon(
                      {QStringLiteral("add_circle_outline"), std::nullopt, std::nullopt},
                      QStringLiteral("Add Bank Account"), [] {}));
        sheet.add(QStringLiteral("BackToListButton"), new BackToListButton([] {}));
        // The two small controls share one line, and the stretch after them keeps them at their
        // own width.
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->addWidget(new QuantitySelectorWidget(
            2, [] {}, [] {}));
        rowLayout->addWidget(new CustomFilterButton([] {}));
        rowLayout->addStretch(1);
        sheet.add(QStringLiteral("quantity selector, filter button"), row);
        // The product bar gets a cart callback and a quantity, the service bar neither of them, so
        // the two pictures show the two forms of the bar.
        ShopBottomActionBarWidget::Options product;
        product.quantity = 1;
        product.onCartToggle = [] {};
        product.onOrderNow = [] {};
        sheet.add(QStringLiteral("shop bar: product"), new ShopBottomActionBarWidget(product));
        ShopBottomActionBarWidget::Options service;
        service.isService = true;
        service.onOrderNow = [] {};
        service.isLarge = true;
        sheet.add(QStringLiteral("shop bar: service, large"),
                  new ShopBottomActionBarWidget(service));
        return sheet.release();
    }

    static std::unique_ptr<QWidget> loadersAndAvatars() {
        Sheet sheet;
        auto* spinners = new QWidget;
        auto* sl = new QHBoxLayout(spinners);
        sl->addWidget(new ScrollToLoadSpinner(true, 16, 24));
        sl->addWidget(new ScrollToLoadSpinner(false, 0, 24, QColor(0x12, 0x8C, 0x7E), 2.0));
        sl->addWidget(new ImageLoadingPlaceholder(80, 80));
        sl->addStretch(1);
        sheet.add(QStringLiteral("spinner with caption, spinner, image placeholder"), spinners);
        auto* avatars = new QWidget;
        auto* al = new QHBoxLayout(avatars);
        // The list covers two words, one word, a single small letter, three words, the "All
        // Employees" entry and no name at all. The optional tells a missing name apart from an
        // empty one.
        for (const auto& name :
             {std::optional<QString>(QStringLiteral("Ravi Patel")),
              std::optional<QString>(QStringLiteral("Meena")),
              std::optional<QString>(QStringLiteral("k")),
              std::optional<QString>(QStringLiteral("Amit Kumar Shah")),
              std::optional<QString>(QStringLiteral("All Employees")), std::optional<QString>()})
            al->addWidget(new CustomEmployeeAvatar(name, 40, 15));
        al->addStretch(1);
        sheet.add(QStringLiteral("avatars"), avatars);
        sheet.add(QStringLiteral("skeleton: header and two cards"),
                  new GenericSkeletonLoader(true, 2));
        EmptyStateWidget::Options options;
        options.message = QStringLiteral("No vehicles found");
        options.searchMessage = QStringLiteral("No Data found");
        auto* empty = new EmptyStateWidget(options);
        // The empty state gets a minimum height, because the sheet is fitted to its contents and
        // would otherwise squeeze it.
        empty->setMinimumHeight(180);
        sheet.add(QStringLiteral("empty state"), empty);
        return sheet.release();
    }

    static std::unique_ptr<QWidget> selectionControls() {
        Sheet sheet;
        // Both tab bars use this one value, so index 1 selects "Parts" in each of them. That works
        // because the second bar keeps the first three tabs in the same order and adds its own
        // after them.
        static platform::state::Rx<int> tab(1);
        CustomSegmentedTabBar::Options options;
        options.tabs = {QStringLiteral("Services"), QStringLiteral("Parts"),
                        QStringLiteral("Complaints")};
        sheet.add(QStringLiteral("segmented tab bar"), new CustomSegmentedTabBar(tab, options));
        // A copy is changed here, so the options of the bar above keep their three tabs.
        CustomSegmentedTabBar::Options scrolling = options;
        scrolling.tabs << QStringLiteral("Favourites") << QStringLiteral("AMC Plans");
        scrolling.isScrollable = true;
        sheet.add(QStringLiteral("segmented tab bar, scrollable"),
                  new CustomSegmentedTabBar(tab, scrolling));
        auto* radios = new QWidget;
        auto* rl = new QHBoxLayout(radios);
        // The first button's two values are both true and match, so it is on. The second one
        // compares true with an empty QVariant and is off.
        rl->addWidget(
            new CustomRadioButton(QStringLiteral("Pickup"), true, true, [](const QVariant&) {}));
        rl->addWidget(new CustomRadioButton(QStringLiteral("Drop"), true, QVariant(),
                                            [](const QVariant&) {}));
        rl->addStretch(1);
        sheet.add(QStringLiteral("radio on/off"), radios);
        auto* on = new CustomSwitch(true, [](bool) {});
        sheet.add(QStringLiteral("Reminders (switch on)"), on, on);
        auto* off = new CustomSwitch(false, [](bool) {});
        sheet.add(QStringLiteral("Notifications (switch off)"), off, off);
        // A switch without a callback cannot report a change and is shown disabled, even though
        // its value is on.
        auto* locked = new CustomSwitch(true, {});
        sheet.add(QStringLiteral("Locked (switch disabled)"), locked, locked);
        static platform::state::Rx<QString> query(QStringLiteral("Swift"));
        sheet.add(QStringLiteral("search field"),
                  new CustomSearchField(query, QStringLiteral("Search vehicles"), {}));
        return sheet.release();
    }

    // The choice builders of the form helper, each idle, chosen, focused and in error.
    static std::unique_ptr<QWidget> formChoices() {
        Sheet sheet(440);
        const auto text = [](const QString& t) { return t; };
        // The builders need a callback for the choice, but in this page nothing is chosen, so it
        // does nothing.
        const auto ignore = [](std::optional<QString>) {};
        const QList<QString> yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
        const ItemColors yesGreen{{QStringLiteral("YES"), QColor(0x3B, 0x6D, 0x11)},
                                  {QStringLiteral("NO"), QColor(0xA3, 0x2D, 0x2D)}};
        // Builds the same question in each state, so that only the choice and the error differ
        // between the pictures. It captures the lists by reference and is therefore meant to be
        // called inside this function only.
        const auto palette = [&](std::optional<QString> selected, bool error) {
            return FormUIHelper::buildRedesignSelectionPalette<QString>(
                text, yesNo, QStringLiteral("Reverse Charge"), ignore, selected,
                {.errorText = QStringLiteral("Please select reverse charge"),
                 .hint = QStringLiteral("Select if tax is payable by the recipient"),
                 .isError = error,
                 .itemColors = yesGreen});
        };
        sheet.add(QStringLiteral("palette, idle"), palette(std::nullopt, false));
        sheet.add(QStringLiteral("palette, chosen"), palette(QStringLiteral("Yes"), false));
        // "No" is chosen while the focus is drawn on "Yes", so the chosen look and the focus look
        // fall on different chips and can be told apart.
        auto* focusedPalette = palette(QStringLiteral("No"), false);
        focusedPalette->setObjectName(QStringLiteral("focusedPalette"));
        sheet.add(QStringLiteral("palette, focused (on \"Yes\")"), focusedPalette);
        sheet.add(QStringLiteral("palette, error"), palette(std::nullopt, true));
        const QList<QString> units{QStringLiteral("Hour"),    QStringLiteral("Day"),
                                   QStringLiteral("Visit"),   QStringLiteral("Job"),
                                   QStringLiteral("Service"), QStringLiteral("Kilogram")};
        // Like the palette above, but with six units in place of two answers, so the picture also
        // shows how a longer list is laid out.
        const auto field = [&](std::optional<QString> selected, bool error) {
            return FormUIHelper::buildRedesignSelectionField<QString>(
                text, units, QStringLiteral("Unit"), ignore, selected,
                {.hint = QStringLiteral("Select Unit of Measurement"), .isError = error});
        };
        sheet.add(QStringLiteral("field, idle"), field(std::nullopt, false));
        auto* chosenField = field(QStringLiteral("Day"), false);
        chosenField->setObjectName(QStringLiteral("focusedField"));
        sheet.add(QStringLiteral("field, chosen, focused (on \"Visit\")"), chosenField);
        sheet.add(QStringLiteral("field, error"), field(std::nullopt, true));
        const QList<QString> colours{QStringLiteral("White"),  QStringLiteral("Black"),
                                     QStringLiteral("Silver"), QStringLiteral("Red"),
                                     QStringLiteral("Blue"),   QStringLiteral("Transparent")};
        // Turns a label into its paint. QColor knows the SVG colour names in any case, so "White",
        // "Red" and the like need no table. A name it does not know would give an invalid colour,
        // so new labels need a branch here.
        const auto paint = [](const QString& name) {
            if (name == QStringLiteral("Silver"))
                return QColor(0xC0, 0xC0, 0xC0);
            return name == QStringLiteral("Transparent") ? QColor(Qt::transparent) : QColor(name);
        };
        const auto swatches = [&](std::optional<QString> selected) {
            return FormUIHelper::buildRedesignColorPalette<QString>(
                paint, text, colours, QStringLiteral("Vehicle Color"), ignore, selected);
        };
        sheet.add(QStringLiteral("colours, idle"), swatches(std::nullopt));
        // White is chosen because a light swatch makes it hardest to see the mark of the choice.
        sheet.add(QStringLiteral("colours, white chosen"), swatches(QStringLiteral("White")));
        auto* focusedSwatches = swatches(QStringLiteral("Red"));
        focusedSwatches->setObjectName(QStringLiteral("focusedSwatches"));
        sheet.add(QStringLiteral("colours, red chosen, focused (on \"Blue\")"), focusedSwatches);
        sheet.add(QStringLiteral("balance type, debit"),
                  FormUIHelper::buildDebitCreditSelection(ignore, QStringLiteral("Dr")));
        sheet.add(QStringLiteral("balance type, nothing chosen"),
                  FormUIHelper::buildDebitCreditSelection(ignore, std::nullopt));
        auto* opening = new BorderTextField;
        opening->setBorderless(false);
        opening->setHint(QStringLiteral("Opening Balance"));
        auto* date = new BorderTextField;
        date->setBorderless(false);
        date->setHint(QStringLiteral("As of"));
        sheet.add(QStringLiteral("responsive row of two"),
                  FormUIHelper::buildResponsiveRow({opening, date}));
        sheet.add(QStringLiteral("edit line"), FormUIHelper::buildRedesignEditButton(
                                                   [] {}, QStringLiteral("Edit Service details")));
        auto* focusedEdit =
            FormUIHelper::buildRedesignEditButton([] {}, QStringLiteral("Edit Spare Part details"));
        focusedEdit->setObjectName(QStringLiteral("focusedEdit"));
        sheet.add(QStringLiteral("edit line, focused"), focusedEdit);
        return sheet.release();
    }

    // A whole form page at a fixed size, from the app bar down to the save button, to show the
    // parts of the form helper together.
    static std::unique_ptr<QWidget> formLayout() {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        window->resize(420, 760);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(customAppBar(QStringLiteral("Add Customer")));
        auto* content = new QWidget;
        auto* cl = new QVBoxLayout(content);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(0);
        cl->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Customer details")));
        auto* name = new BorderTextField;
        name->setLabel(QStringLiteral("Name *"));
        name->setHint(QStringLiteral("Enter name"));
        auto* city = new BorderTextField;
        city->setLabel(QStringLiteral("City"));
        city->setHint(QStringLiteral("City"));
        auto* pin = new BorderTextField;
        pin->setLabel(QStringLiteral("PIN"));
        pin->setHint(QStringLiteral("PIN code"));
        pin->setHasError(true);
        // These statics outlive the window, since the mobile field holds pointers to them. They
        // are separate from the ones of the same name in authLayout(), so the two pages do not
        // share a number.
        static TextEditingController phone;
        static BorderMobileTextField::CountryRx india(CountryList::byIsoCode(QStringLiteral("IN")));
        auto* mobile = new BorderMobileTextField(&phone, &india);
        mobile->setBorderless(true);
        mobile->setLabel(QStringLiteral("Mobile *"));
        mobile->setHint(QStringLiteral("Enter 10 digit number"));
        // The pair {2, 1} holds one weight for each field in {city, pin}, in the same order. Both
        // lists need the same length.
        cl->addWidget(FormUIHelper::buildRedesignCard(
            {name, mobile, FormUIHelper::buildRedesignRow({city, pin}, {2, 1}),
             FormUIHelper::buildRedesignAddButton([] {}, QStringLiteral("Add Vehicle"))}));
        // The sections refer to these flags and do not copy them, so the flags are static. One is
        // open and one is closed, to show both headers in one picture; the content of the closed
        // one should not be seen.
        static platform::state::Rx<bool> open(true);
        static platform::state::Rx<bool> closed(false);
        auto* gst = new BorderTextField;
        gst->setLabel(QStringLiteral("GST Number"));
        gst->setHint(QStringLiteral("24ABCDE1234F1Z5"));
        cl->addWidget(FormUIHelper::buildRedesignExpandableSection({gst}, BoolFlagRef::of(open),
                                                                   QStringLiteral("Tax details")));
        cl->addWidget(FormUIHelper::buildRedesignExpandableSection(
            {new QLabel(QStringLiteral("hidden"))}, BoolFlagRef::of(closed),
            QStringLiteral("Other details")));
        // The stretch of 1 gives the form all the height left between the app bar and the button,
        // so the button stays at the bottom of the window.
        column->addWidget(FormUIHelper::buildRedesignFormWrapper(content), 1);
        auto* save = new NormalButton(QStringLiteral("Save Customer"), [] {});
        // formLayout() in the test class finds this wrapper by its type and shakes it for a second
        // picture.
        column->addWidget(new ShakeWidget(save));
        return window;
    }

    static std::unique_ptr<QWidget> authLayout() {
        auto* content = new QWidget;
        auto* cl = new QVBoxLayout(content);
        cl->setContentsMargins(24, 40, 24, 24);
        auto* title = new QLabel(QStringLiteral("Welcome back!"));
        QFont font = title->font();
        font.setPixelSize(24);
        font.setWeight(QFont::Bold);
        title->setFont(font);
        cl->addWidget(title);
        auto* prompt = new QLabel(QStringLiteral("Enter your mobile number to continue"));
        cl->addWidget(prompt);
        static TextEditingController phone;
        static BorderMobileTextField::CountryRx india(CountryList::byIsoCode(QStringLiteral("IN")));
        auto* mobile = new BorderMobileTextField(&phone, &india);
        mobile->setHint(QStringLiteral("Enter 10 digit number"));
        cl->addWidget(mobile);
        // Pushes the button to the bottom of the content, away from the number field.
        cl->addStretch(1);
        cl->addWidget(new ShakeWidget(new NormalButton(QStringLiteral("Send OTP"), [] {})));
        // The layout takes the finished content, so the widgets are all in place before it is
        // created.
        auto layout = std::make_unique<WebAuthLayout>(content);
        layout->resize(420, 600);
        return layout;
    }

    // A page behind an open confirmation dialog.
    static std::unique_ptr<QWidget> confirmDialog() {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        window->resize(480, 560);
        auto* column = new QVBoxLayout(window.get());
        auto* behind = new BorderTextField;
        behind->setLabel(QStringLiteral("Vehicle number"));
        column->addWidget(behind);
        column->addStretch(1);
        // The host must be installed before a dialog can be shown, and it goes in once the page
        // behind is filled, so that the dialog is seen over a real form.
        auto* host = platform::ui::OverlayHost::install(window.get());
        CustomLogoutDialog::Params params;
        params.title = QStringLiteral("Logout");
        params.message = QStringLiteral("Are you sure you want to logout?");
        params.icon = QStringLiteral("logout");
        params.confirmText = QStringLiteral("Logout");
        params.onConfirm = [] {};
        // The dialog is handed to the host as a bare pointer and is not deleted here. The params
        // are moved into it, so they must not be used afterwards.
        host->showDialog(new CustomLogoutDialog(std::move(params)));
        return window;
    }

    // Suggestion fields in their resting states (the open list has pictures of its own).
    static std::unique_ptr<QWidget> suggestionField() {
        Sheet sheet;
        auto make = [](const QString& label) {
            auto* f = new ModernSuggestionField<QString>;
            f->setLabel(label);
            f->setHint(QStringLiteral("Type to search"));
            // No waiting time between a key and the search, so the list is there as soon as the
            // events are handled and the clock need not be moved.
            f->setDebounceDuration(0);
            f->setDisplayStringForOption([](const QString& s) { return s; });
            return f;
        };
        sheet.add(QStringLiteral("borderless, idle"), make(QStringLiteral("Brand")));
        auto* error = make(QStringLiteral("Customer Name"));
        error->setHasError(true);
        sheet.add(QStringLiteral("borderless, error"), error);
        // As with the text field, the valid look needs an edit. The test types "Cash" here and
        // then has to wait for the suggestion list to be gone.
        auto* valid = make(QStringLiteral("Account Group"));
        valid->setObjectName(QStringLiteral("validSuggestion"));
        valid->setShowValidState(true);
        sheet.add(QStringLiteral("borderless, valid (after typing)"), valid);
        auto* outlined = make(QStringLiteral("HSN/SAC"));
        outlined->setBorderless(false);
        outlined->controller()->setText(QStringLiteral("998714"));
        sheet.add(QStringLiteral("outlined, with text"), outlined);
        auto* filter = make(QStringLiteral("Vehicle"));
        filter->setFilterStyle(true);
        // The error flag is set on purpose, to show that this style draws no error.
        filter->setHasError(true);
        filter->setHint(QStringLiteral("Vehicle name"));
        sheet.add(QStringLiteral("filter style (error flag ignored)"), filter);
        auto* disabled = make(QStringLiteral("Bank"));
        disabled->controller()->setText(QStringLiteral("HDFC Bank"));
        disabled->setDisabled(true);
        sheet.add(QStringLiteral("disabled"), disabled);
        return sheet.release();
    }

    // A form with one suggestion field near its top and room for the list under it.
    template <typename T>
    static std::unique_ptr<QWidget> suggestionOpen(ModernSuggestionField<T>*& field,
                                                   const QString& label) {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        window->resize(420, 560);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(16, 16, 16, 16);
        // The caller's pointer is set here, because the caller still has to add the suggestions,
        // whose type T only it knows. The window owns the field, so the pointer is good only as
        // long as the returned window.
        field = new ModernSuggestionField<T>(window.get());
        field->setLabel(label);
        field->setHint(QStringLiteral("Type to search"));
        field->setDebounceDuration(0);
        column->addWidget(field);
        // A second field right below shows that the open list lies over the form and does not push
        // it down.
        auto* next = new BorderTextField(window.get());
        next->setLabel(QStringLiteral("Remarks"));
        column->addWidget(next);
        column->addStretch(1);
        return window;
    }

    // Speech fields: the form style with its validation looks, the search bar in its states.
    static std::unique_ptr<QWidget> speechTextField() {
        Sheet sheet;
        // Makes the form style. The search style further down needs a helper of its own, because
        // it has neither the form flag nor a label.
        auto form = [](const QString& text) {
            auto* f = new SpeechTextField;
            f->setFormStyle(true);
            f->setLabel(QStringLiteral("Inquiry"));
            f->setHint(QStringLiteral("Enter inquiry"));
            f->controller()->setText(text);
            return f;
        };
        sheet.add(QStringLiteral("form style, idle"), form(QString()));
        auto* error = form(QString());
        error->setIsError(true);
        sheet.add(QStringLiteral("form style, error"), error);
        // The test types into this sample, since the valid look is drawn only after typing.
        auto* valid = form(QString());
        valid->setObjectName(QStringLiteral("validSpeech"));
        valid->setIsValid(true);
        sheet.add(QStringLiteral("form style, valid (after typing)"), valid);
        auto search = [](const QString& text) {
            auto* f = new SpeechTextField;
            f->setHint(QStringLiteral("Search services"));
            f->controller()->setText(text);
            return f;
        };
        sheet.add(QStringLiteral("search style, idle"), search(QString()));
        sheet.add(QStringLiteral("search style, with text"), search(QStringLiteral("Oil Service")));
        // Listening needs the speech service, so it is started by the test, which installs the
        // fake services before it builds this page.
        auto* listening = search(QString());
        listening->setObjectName(QStringLiteral("listeningSpeech"));
        sheet.add(QStringLiteral("search style, listening"), listening);
        auto* chip = search(QString());
        chip->setShowScopeChip(true);
        // The scope is given by its value in small letters, "your" or "all", while the chip shows
        // it as "Your" or "All".
        chip->setScopeValue(QStringLiteral("your"));
        sheet.add(QStringLiteral("search style, scope chip \"Your\""), chip);
        auto* all = search(QStringLiteral("Brake"));
        all->setShowScopeChip(true);
        all->setScopeValue(QStringLiteral("all"));
        sheet.add(QStringLiteral("search style, scope chip \"All\", with text"), all);
        return sheet.release();
    }

    // The value is captured by copy, because the card calls getValue after this function has
    // returned. Without `tappable` no callback is set, which gives the plain look.
    static StatCard* stat(const QString& title, const QString& value, bool tappable,
                          bool fillWidth = false) {
        StatCard::Params params;
        params.title = title;
        params.getValue = [value] { return value; };
        if (tappable)
            params.onTap = [] {};
        params.fillWidth = fillWidth;
        return new StatCard(params);
    }

    static std::unique_ptr<QWidget> statCards() {
        Sheet sheet(460);
        // Puts two cards on one line at their own width; the stretch at the end takes the rest.
        const auto pair = [](QWidget* a, QWidget* b) {
            auto* line = new QWidget;
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(a);
            layout->addWidget(b);
            layout->addStretch(1);
            return line;
        };
        sheet.add(QStringLiteral("by title: Job Card, Customer (tappable)"),
                  pair(stat(QStringLiteral("Job Card"), QStringLiteral("128"), true),
                       stat(QStringLiteral("Customer"), QStringLiteral("342"), true)));
        sheet.add(
            QStringLiteral("by title: Vehicle, Due Payment (plain)"),
            pair(stat(QStringLiteral("Vehicle"), QStringLiteral("57"), false),
                 stat(QStringLiteral("Due Payment"), QStringLiteral("\u20B9 18,450"), false)));
        sheet.add(
            QStringLiteral("Total Revenue, Active Plans (plain)"),
            pair(stat(QStringLiteral("Total Revenue"), QStringLiteral("\u20B9 4,52,300"), false),
                 stat(QStringLiteral("Active Plans"), QStringLiteral("9"), false)));
        // Colours set here replace the ones a card takes from its title. QColor built from a
        // number like 0xFFECFDF5 ignores the first two digits and is fully opaque.
        StatCard::Params sent;
        sent.title = QStringLiteral("Sent");
        sent.getValue = [] { return QStringLiteral("1,204"); };
        sent.backgroundColor = QColor(0xFFECFDF5);
        sent.borderColor = QColor(0xFF6EE7B7);
        auto* longValue =
            stat(QStringLiteral("Payment"), QStringLiteral("\u20B9 12,34,56,789.50"), true);
        // The card is held to 170 pixels so that the long amount does not fit, and the picture
        // shows how it is cut.
        longValue->setFixedWidth(170);
        sheet.add(QStringLiteral("own colours (Sent); a long value cut"),
                  pair(new StatCard(sent), longValue));
        sheet.add(QStringLiteral("full width, tappable"),
                  stat(QStringLiteral("Sales"), QStringLiteral("\u20B9 96,200"), true, true));
        // The row is given its width: the sheet's 460 less the margin of 16 on both sides is 428.
        // Change it together with the width of the sheet.
        sheet.add(
            QStringLiteral("row of two (the second fills the rest, equal height)"),
            new StatCardsRowWidget(
                428, stat(QStringLiteral("Job Card"), QStringLiteral("24"), true),
                stat(QStringLiteral("Due Payment"), QStringLiteral("\u20B9 6,800"), true, true)));
        return sheet.release();
    }

    // With no colour the tile takes one by its label; only "Settings" passes its own.
    static MenuGridCard* menuTile(const QString& title, const QString& icon,
                                  std::optional<QColor> color = std::nullopt) {
        MenuGridCard::Params params;
        params.title = title;
        params.icon = icon;
        params.onTap = [] {};
        params.color = color;
        return new MenuGridCard(params);
    }

    static std::unique_ptr<QWidget> menuGridCards() {
        Sheet sheet(460);
        auto* grid = new QWidget;
        auto* layout = new QGridLayout(grid);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        layout->addWidget(menuTile(QStringLiteral("Job Card"), QStringLiteral("assignment")), 0, 0);
        layout->addWidget(menuTile(QStringLiteral("Customers"), QStringLiteral("people")), 0, 1);
        layout->addWidget(menuTile(QStringLiteral("Branch List"), QStringLiteral("store")), 0, 2);
        // The icon name is left empty here, to show the help icon that stands in for a missing
        // one.
        layout->addWidget(menuTile(QStringLiteral("Reports"), QString()), 0, 3);
        // A title too long for one line, to show how the tile fits it in beside tiles with short
        // ones. It starts the second row of the grid.
        layout->addWidget(menuTile(QStringLiteral("Vehicle Insurance Renewal Reminders"),
                                   QStringLiteral("event")),
                          1, 0);
        layout->addWidget(menuTile(QStringLiteral("Inventory"), QStringLiteral("inventory_2")), 1,
                          1);
        layout->addWidget(
            menuTile(QStringLiteral("Settings"), QStringLiteral("settings"), QColor(0xFF3E3C98)), 1,
            2);
        sheet.add(QStringLiteral("colour by label; Reports: help icon; Settings: own colour"),
                  grid);
        return sheet.release();
    }

    // The select box above report lists.
    static std::unique_ptr<QWidget> selectBox() {
        Sheet sheet;
        // The ids are of two types, the text "all" and the numbers 7 and 8. A selected value has
        // to match in type as well as in content, so the samples pass 7 as a number.
        const QList<DropdownItem> staff{
            {QStringLiteral("all"), QStringLiteral("All Employees"), {}},
            {7, QStringLiteral("Ravi Kumar"), {}},
            {8, QStringLiteral("Sunita Patel"), {}}};
        auto* empty = new CustomSearchDropdown(QStringLiteral("Select Employee"), staff, {},
                                               [](const QVariant&) {});
        sheet.add(QStringLiteral("no value, arrow"), empty);
        auto* captioned = new CustomSearchDropdown(QStringLiteral("Select Employee"), staff, 7,
                                                   [](const QVariant&) {});
        // The caption, the prefix icon and the clear button are all turned on for this one sample,
        // so it shows the fullest form of the box.
        captioned->setShowLabel(true);
        captioned->setOnClear([] {});
        captioned->setPrefixIcon(QStringLiteral("person"));
        sheet.add(QStringLiteral("caption, prefix icon, clear and arrow"), captioned);
        auto* compact = new CustomSearchDropdown(QStringLiteral("All Types"), staff,
                                                 QStringLiteral("all"), [](const QVariant&) {});
        // The lower height and the missing arrow leave the clear button alone at the end of the
        // box.
        compact->setHeight(38);
        compact->setShowArrow(false);
        compact->setOnClear([] {});
        sheet.add(QStringLiteral("38 high, clear without arrow"), compact);
        return sheet.release();
    }

    // With `upward` the top margin of 380 in a window 460 high leaves 460 - 380 - 16 = 64 pixels
    // for the box and the space below it, so the list has to open above.
    static std::unique_ptr<QWidget> selectBoxOpen(bool upward) {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        window->resize(420, 460);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(16, upward ? 380 : 16, 16, 16);
        QList<DropdownItem> staff;
        staff.append({QStringLiteral("all"), QStringLiteral("All Employees"), {}});
        // The ids of the staff are their names in small letters, so the selected value "sunita
        // patel" below stands for the entry "Sunita Patel".
        for (const QString& name : {QStringLiteral("Ravi Kumar"), QStringLiteral("Sunita Patel"),
                                    QStringLiteral("Imran Shaikh"), QStringLiteral("Meena Iyer"),
                                    QStringLiteral("Joseph D'Souza")})
            staff.append({name.toLower(), name, {}});
        auto* box =
            new CustomSearchDropdown(QStringLiteral("Select Employee"), staff,
                                     QStringLiteral("sunita patel"), [](const QVariant&) {});
        box->setOnClear([] {});
        column->addWidget(box);
        column->addStretch(1);
        return window;
    }

    static std::unique_ptr<QWidget> searchField() {
        Sheet sheet;
        // Each field has its own query, as they show different texts at the same time. The fields
        // refer to them, so they are static.
        static platform::state::Rx<QString> empty;
        static platform::state::Rx<QString> typed(QStringLiteral("Ravi"));
        static platform::state::Rx<QString> error(QStringLiteral("MH12"));
        sheet.add(QStringLiteral("empty"),
                  new CustomSearchField(empty, QStringLiteral("Search"), nullptr));
        sheet.add(QStringLiteral("with text"),
                  new CustomSearchField(typed, QStringLiteral("Search"), nullptr));
        auto* inError =
            new CustomSearchField(error, QStringLiteral("Vehicle Number, Mobile, Name"), nullptr);
        inError->setHasError(true);
        sheet.add(QStringLiteral("in error"), inError);
        return sheet.release();
    }

    static std::unique_ptr<QWidget> presetButton() {
        Sheet sheet;
        // Empty text means that no preset is chosen; the second sample passes "Last 7 Days" and
        // gets the dot and the clear button.
        sheet.add(QStringLiteral("idle"),
                  new WebPresetDropdown(
                      QString(), std::nullopt, std::nullopt, [](const QString&) {}, [] {}));
        sheet.add(QStringLiteral("a preset chosen: dot and clear"),
                  new WebPresetDropdown(
                      QStringLiteral("Last 7 Days"), std::nullopt, std::nullopt,
                      [](const QString&) {}, [] {}));
        return sheet.release();
    }

    static std::unique_ptr<QWidget> presetMenuOpen() {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        window->resize(320, 420);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(16, 16, 16, 16);
        // Aligned to the left, so that the button keeps its own width and does not stretch over
        // the whole column.
        column->addWidget(new WebPresetDropdown(
                              QStringLiteral("Last 30 Days"), std::nullopt, std::nullopt,
                              [](const QString&) {}, [] {}),
                          0, Qt::AlignLeft);
        column->addStretch(1);
        return window;
    }

    static std::unique_ptr<QWidget> filterSheet() {
        // The sheet shares these values with its owner, so they must exist as long as it does.
        // They are static and keep a change made through the sheet, and the builder is called by
        // more than one test, so the tests should leave the choices alone.
        static auto status = std::make_shared<platform::state::RxList<QString>>(
            QStringList{QStringLiteral("Pending")});
        static auto channels = std::make_shared<platform::state::RxList<QString>>(
            QStringList{QStringLiteral("WhatsApp")});
        static auto preset =
            std::make_shared<platform::state::Rx<QString>>(QStringLiteral("This Month"));
        static TextEditingController party(QStringLiteral("Sharma"));
        static TextEditingController account;
        GenericFilterSheet::Config c;
        c.title = QStringLiteral("Filter");
        GenericFilterTab statusTab;
        statusTab.title = QStringLiteral("Status Type");
        statusTab.options = {QStringLiteral("All"), QStringLiteral("Pending"),
                             QStringLiteral("In Progress"), QStringLiteral("Delivered")};
        statusTab.selectedOptions = status;
        // The counts are keyed by the option's label in small letters, "in progress" for "In
        // Progress". The count of "all" is the sum of the others, 9 + 21 + 12 = 42.
        statusTab.optionCounts = QMap<QString, int>{{QStringLiteral("all"), 42},
                                                    {QStringLiteral("pending"), 9},
                                                    {QStringLiteral("in progress"), 21},
                                                    {QStringLiteral("delivered"), 12}};
        GenericFilterTab channelTab;
        channelTab.title = QStringLiteral("Channel");
        channelTab.options = {QStringLiteral("SMS"), QStringLiteral("WhatsApp")};
        channelTab.selectedOptions = channels;
        // This tab sets its kind of choice to checkbox, while the status tab above keeps the
        // default kind.
        channelTab.selectionType = FilterSelectionType::checkbox;
        GenericFilterTab partyTab;
        partyTab.title = QStringLiteral("Party Name");
        partyTab.selectionType = FilterSelectionType::textField;
        // A text tab works on a controller in place of a list of options. It starts with "Sharma",
        // while the account tab starts empty.
        partyTab.controller = &party;
        GenericFilterTab accountTab;
        accountTab.title = QStringLiteral("Cash/Bank Account");
        accountTab.selectionType = FilterSelectionType::suggestion;
        accountTab.controller = &account;
        c.filterTabs = {statusTab, channelTab, partyTab, accountTab};
        c.showDateFilter = true;
        c.date.selectedPresetLabel = preset;
        auto sheet = std::make_unique<GenericFilterSheet>(c);
        sheet->resize(420, 760);
        return sheet;
    }

    static std::unique_ptr<QWidget> searchFilterRow() {
        Sheet sheet(520);
        // Both rows below use this one query, so text in one would appear in the other. It starts
        // empty.
        static auto query = std::make_shared<platform::state::Rx<QString>>();
        static auto preset =
            std::make_shared<platform::state::Rx<QString>>(QStringLiteral("Today"));
        GenericSearchFilterRow::Config c;
        c.searchQuery = query;
        c.showDateFilter = true;
        c.showFilter = true;
        c.onFilterTap = [] {};
        c.date.selectedPresetLabel = preset;
        sheet.add(QStringLiteral("search, date presets (Today chosen) and filter"),
                  new GenericSearchFilterRow(c));
        // Everything but the query is left at its default, which gives a row without the date
        // presets and the filter button.
        GenericSearchFilterRow::Config plain;
        plain.searchQuery = query;
        sheet.add(QStringLiteral("search only"), new GenericSearchFilterRow(plain));
        return sheet.release();
    }
};

using PageBuilder = std::function<std::unique_ptr<QWidget>()>;

// The pages read by everyFocusStopHasANameAndARole(). A page added here needs at least one visible
// widget that Tab can reach, or that test fails. The names "dropdown_open" and "select_box_open"
// are compared in the test to open their lists, so they must not change on one side only. Builders
// with parameters are wrapped in a lambda to fit PageBuilder.
QList<QPair<QString, PageBuilder>> pages() {
    return {
        {QStringLiteral("border_text_field"), &PageBuilders::borderTextField},
        {QStringLiteral("dropdown_open"), [] { return PageBuilders::dropdown(false, false); }},
        {QStringLiteral("border_mobile_text_field"), &PageBuilders::mobileField},
        {QStringLiteral("country_picker"), &PageBuilders::countryPicker},
        {QStringLiteral("custom_otp_input"), &PageBuilders::otpInput},
        {QStringLiteral("buttons"), &PageBuilders::buttons},
        {QStringLiteral("selection_controls"), &PageBuilders::selectionControls},
        {QStringLiteral("form_layout"), &PageBuilders::formLayout},
        {QStringLiteral("form_choices"), &PageBuilders::formChoices},
        {QStringLiteral("web_auth_layout"), &PageBuilders::authLayout},
        {QStringLiteral("confirm_dialog"), &PageBuilders::confirmDialog},
        {QStringLiteral("suggestion_field"), &PageBuilders::suggestionField},
        {QStringLiteral("speech_text_field"), &PageBuilders::speechTextField},
        {QStringLiteral("date_field"), &PageBuilders::dateField},
        {QStringLiteral("date_calendar"), &PageBuilders::dateCalendar},
        {QStringLiteral("days_picker"), &PageBuilders::daysPicker},
        {QStringLiteral("month_picker"), &PageBuilders::monthPicker},
        {QStringLiteral("year_picker"), &PageBuilders::yearPicker},
        {QStringLiteral("date_range_picker"), &PageBuilders::dateRangePicker},
        {QStringLiteral("time_picker"), &PageBuilders::timePicker},
        {QStringLiteral("stat_cards"), &PageBuilders::statCards},
        {QStringLiteral("menu_grid_cards"), &PageBuilders::menuGridCards},
        {QStringLiteral("select_box"), &PageBuilders::selectBox},
        {QStringLiteral("select_box_open"), [] { return PageBuilders::selectBoxOpen(false); }},
        {QStringLiteral("search_field"), &PageBuilders::searchField},
        {QStringLiteral("preset_button"), &PageBuilders::presetButton},
        {QStringLiteral("filter_sheet"), &PageBuilders::filterSheet},
        {QStringLiteral("search_filter_row"), &PageBuilders::searchFilterRow},
    };
}

// Keyboard focus goes to widgets of the active window, so the window is made active before a test
// sets the focus or types.
void show(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    runEvents();
}

// The events are handled first, so that changes made just before are laid out and painted. Popups
// are drawn into the picture as well, since an open list may be a window of its own. A failed save
// marks the test as failed but leaves only this function.
void save(QWidget* window, const QString& name) {
    runEvents();
    QVERIFY(grabWithPopups(window).save(galleryDir() + QLatin1Char('/') + name +
                                        QStringLiteral(".png")));
}

// Stays suspended until the test completes the gate, which keeps the chip in its busy state for as
// long as the picture needs. The gate is taken by value, so the coroutine keeps it alive while it
// waits.
QCoro::Task<bool> heldUpdate(std::shared_ptr<platform::async::PendingResult> gate) {
    co_await platform::async::PendingResult::wait(gate);
    co_return true;
}

// An update that succeeds without waiting, for the chips that are only drawn.
QCoro::Task<bool> takenUpdate() {
    co_return true;
}

// Fits takenUpdate() to the callback the chips expect; both texts passed to it are ignored.
StatusDropDownChip::StatusUpdate statusUpdate() {
    return [](QString, QString) { return takenUpdate(); };
}

} // namespace

class GalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    // The flag is shared by all forms of the program, so it is cleared before every test. Left set
    // by one test, it could change how fields are drawn in the next.
    void init() { FormValidationUX::submitAttempted().set(false); }

    void borderTextField() {
        auto window = PageBuilders::borderTextField();
        show(window.get());
        auto* valid = window->findChild<BorderTextField*>(QStringLiteral("validSample"));
        // The order matters: only one field has the focus at a time. The valid sample is focused
        // and typed into first, then the focus moves on to the outlined sample, which must still
        // have it when the picture is taken.
        valid->requestFocus();
        QTest::keyClicks(valid->editor(), QStringLiteral("Anita"));
        window->findChild<BorderTextField*>(QStringLiteral("focusedSample"))->requestFocus();
        save(window.get(), QStringLiteral("border_text_field"));
    }

    void dropdownOpen() {
        // The same list is opened with room below the field and then with room only above it. Each
        // turn uses a new window, because the margin that decides this is set when the page is
        // built.
        for (const bool upward : {false, true}) {
            auto window = PageBuilders::dropdown(upward, false);
            show(window.get());
            auto* field = window->findChild<BorderTextField*>();
            field->toggleDropdown();
            // Moves the highlight in the open list, so the picture shows a highlighted row next to
            // the selected one.
            QTest::keyClick(field->editor(), Qt::Key_Down);
            // The list opens with an animation; without this step the picture would catch it half
            // open.
            finishAnimations(window.get());
            save(window.get(),
                 upward ? QStringLiteral("dropdown_open_upward") : QStringLiteral("dropdown_open"));
            // The list is closed while its field still exists, so nothing of it is left open for
            // the next turn.
            field->closeDropdown();
        }
        auto window = PageBuilders::dropdown(false, true);
        show(window.get());
        window->findChild<BorderTextField*>()->toggleDropdown();
        finishAnimations(window.get());
        save(window.get(), QStringLiteral("dropdown_empty"));
    }

    void mobileField() {
        auto window = PageBuilders::mobileField();
        show(window.get());
        save(window.get(), QStringLiteral("border_mobile_text_field"));
    }

    void countryPicker() {
        auto window = PageBuilders::countryPicker();
        // The cast is right because countryPicker() returns exactly this class as a plain QWidget.
        // Change both together.
        auto* sheet = static_cast<CustomCountryPickerSheet*>(window.get());
        show(sheet);
        save(sheet, QStringLiteral("country_picker"));
        // The sheet is saved three times as its search text changes: the full list, the countries
        // found for "ind", and the state with nothing found for "qqq". save() handles the events,
        // so the list has followed the text before each grab.
        sheet->searchBox()->setText(QStringLiteral("ind"));
        save(sheet, QStringLiteral("country_picker_search"));
        sheet->searchBox()->setText(QStringLiteral("qqq"));
        save(sheet, QStringLiteral("country_picker_none"));
    }

    void flags() {
        QWidget grid;
        grid.setAutoFillBackground(true);
        auto* layout = new QGridLayout(&grid);
        const auto all = CountryList::all();
        for (int i = 0; i < all.size(); ++i) {
            auto* flag = new QLabel;
            flag->setPixmap(countryFlagPixmap(all.at(i), QSize(24, 16), 2.0, 2.0));
            flag->setToolTip(all.at(i).isoCode);
            // The flags go into rows of 16, so index 20 lands in row 1, column 4. The number of
            // rows follows from the length of the country list.
            layout->addWidget(flag, i / 16, i % 16);
        }
        show(&grid);
        save(&grid, QStringLiteral("flags"));
    }

    void otpInput() {
        auto window = PageBuilders::otpInput();
        show(window.get());
        // The focus goes to the editor inside the input, which is the part that takes the keys, so
        // that the sample is drawn as one being typed into.
        window->findChild<CustomOtpInput*>(QStringLiteral("partialOtp"))->editor()->setFocus();
        save(window.get(), QStringLiteral("custom_otp_input"));
    }

    void buttons() {
        auto window = PageBuilders::buttons();
        show(window.get());
        // The animation is stopped first, as it would go on changing the phase. With the phase set
        // by hand, the busy button looks the same in every run.
        for (auto* dots : window->findChildren<CustomThreeDotAnimation*>()) {
            dots->animation()->stop();
            dots->setPhase(0.2);
        }
        // The Tab reason makes this the focus of a keyboard user, which may be drawn differently
        // from focus given by a click.
        window->findChild<NormalButton*>(QStringLiteral("focusedButton"))
            ->setFocus(Qt::TabFocusReason);
        save(window.get(), QStringLiteral("buttons"));
        // Detaches the button from the static busy value when the picture is done, so nothing is
        // tied to it while the window goes away.
        window->findChild<NormalButton*>(QStringLiteral("busySample"))->setIsLoading(nullptr);
    }

    void loadersAndAvatars() {
        auto window = PageBuilders::loadersAndAvatars();
        show(window.get());
        // The spinners are stopped at a fixed phase, so that the arc is in the same place in every
        // run.
        for (auto* s : window->findChildren<ScrollToLoadSpinner*>()) {
            s->animation()->stop();
            s->setPhase(0.1);
        }
        save(window.get(), QStringLiteral("loaders_and_avatars"));
    }

    void selectionControls() {
        auto window = PageBuilders::selectionControls();
        show(window.get());
        // The switches and the tab bar may be moving to their state right after they are shown;
        // the picture should show them at rest.
        finishAnimations(window.get());
        save(window.get(), QStringLiteral("selection_controls"));
    }

    void formLayout() {
        auto window = PageBuilders::formLayout();
        show(window.get());
        save(window.get(), QStringLiteral("form_layout"));
        // The first picture is taken before the shake. The animation is then set to 60 ms, where
        // the button is off its place, so the test needs no real time to catch it. Afterwards it
        // is moved on to 500 ms, so the page is not left in the middle of the movement.
        auto* shake = window->findChild<ShakeWidget*>();
        shake->shake();
        shake->animation()->setCurrentTime(60);
        save(window.get(), QStringLiteral("form_layout_shaking"));
        shake->animation()->setCurrentTime(500);
    }

    void formChoices() {
        auto window = PageBuilders::formChoices();
        show(window.get());
        // The focus look of a chip and a swatch, drawn as a keyboard stop shows it; the real
        // keyboard focus sits on the focused edit line.
        const auto ring = [&](const char* holder, const QString& label) {
            // Only the chips and swatches under the named holder are touched. Each gets the focus
            // look if its label matches and loses it otherwise, so exactly the one asked for is
            // ringed. A label that matches nothing would leave the holder without a ring.
            auto* root = window->findChild<QWidget*>(QLatin1String(holder));
            for (auto* chip : root->findChildren<ChoiceChip*>())
                chip->setFocused(chip->label() == label);
            for (auto* swatch : root->findChildren<ColorSwatch*>())
                swatch->setFocused(swatch->label() == label);
        };
        ring("focusedPalette", QStringLiteral("Yes"));
        ring("focusedField", QStringLiteral("Visit"));
        ring("focusedSwatches", QStringLiteral("Blue"));
        // Set after the rings, because this is the real focus and there can be only one in the
        // window.
        window->findChild<QWidget*>(QStringLiteral("focusedEdit"))->setFocus(Qt::TabFocusReason);
        finishAnimations(window.get());
        save(window.get(), QStringLiteral("form_choices"));
    }

    // The choice list sheet over a form window: radio and checkbox with some chosen, a
    // filtered list, the empty state.
    void choiceSheet_data() {
        // The query is typed into the sheet's search field; an empty one leaves the list whole.
        // The name is that of the picture.
        QTest::addColumn<bool>("checkbox");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("name");
        QTest::newRow("radio") << false << ""
                               << "choice_sheet_radio";
        QTest::newRow("checkbox") << true << ""
                                  << "choice_sheet_checkbox";
        QTest::newRow("checkbox, filtered") << true << "ser"
                                            << "choice_sheet_filtered";
        QTest::newRow("empty state") << true << "xyz"
                                     << "choice_sheet_empty";
    }
    void choiceSheet() {
        QFETCH(bool, checkbox);
        QFETCH(QString, query);
        QFETCH(QString, name);
        // The clock is declared before the guard that puts it in use. The guard is destroyed
        // first, so the program never runs on a clock that is gone.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        // An earlier test may have left the static dialog lock set, which could keep the sheet
        // from opening.
        AppDialogHelper::resetLock();
        QMainWindow window;
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(page);
        const QString title =
            checkbox ? QStringLiteral("Service Name") : QStringLiteral("Nature of Business");
        auto* field = new BorderTextField;
        field->setLabel(title);
        column->addWidget(field);
        column->addStretch(1);
        window.setCentralWidget(page);
        // The sheet is shown through this host, so it must be installed before
        // showBottomSheetFunc() is called.
        platform::ui::OverlayHost::install(&window);
        window.resize(420, 760);
        show(&window);
        const QStringList items =
            checkbox ? QStringList{QStringLiteral("Car Wash"),
                                   QStringLiteral("Oil Service"),
                                   QStringLiteral("Wheel Alignment"),
                                   QStringLiteral("AC Service"),
                                   QStringLiteral("Denting & Painting"),
                                   QStringLiteral("Battery Service")}
                     : QStringList{QStringLiteral("Proprietorship"), QStringLiteral("Partnership"),
                                   QStringLiteral("Private Limited"), QStringLiteral("LLP")};
        // One flag for each item, in the same order. For the checkbox these are "Oil Service" and
        // "AC Service"; for the radio it is only "Private Limited". A change to the items needs
        // the same change here.
        platform::state::RxList<bool> flags(
            checkbox ? QList<bool>{false, true, false, true, false, false}
                     : QList<bool>{false, false, true, false});
        platform::state::Rx<bool> error(false);
        platform::state::Rx<bool> valid(false);
        TextEditingController controller;
        showBottomSheetFunc(
            &window, BoolFlagRef::of(error), BoolFlagRef::of(valid), flags, items,
            [](int, QWidget*) {}, checkbox ? SelectionType::checkbox : SelectionType::radio,
            &controller, title);
        runEvents();
        // The function returns no pointer to the sheet, so it is taken from the host. The cast
        // gives null if something else is on top, and the check below then ends the test.
        auto* sheet = qobject_cast<ChoiceListSheet*>(
            platform::ui::OverlayHost::of(&window)->topModalContent());
        QVERIFY(sheet != nullptr);
        if (!query.isEmpty()) {
            // "ser" is found, letter case aside, in "Oil Service", "AC Service" and "Battery
            // Service", so three of the six items should remain. "xyz" is in none of them and
            // brings up the empty state.
            QTest::keyClicks(sheet->searchField()->editor(), query);
            runEvents();
        }
        save(&window, name);
        // The sheet works on the flags, the controller and the other locals above. They are
        // destroyed before the window, as they are declared after it, so the sheet has to be
        // closed while they still exist.
        platform::ui::OverlayHost::of(&window)->closeTop();
        runEvents();
    }

    void authLayout() {
        auto window = PageBuilders::authLayout();
        show(window.get());
        save(window.get(), QStringLiteral("web_auth_layout"));
    }

    void confirmDialog() {
        auto window = PageBuilders::confirmDialog();
        show(window.get());
        save(window.get(), QStringLiteral("confirm_dialog"));
    }

    void suggestionField() {
        auto window = PageBuilders::suggestionField();
        show(window.get());
        auto* valid =
            window->findChild<ModernSuggestionField<QString>*>(QStringLiteral("validSuggestion"));
        valid->editor()->setFocus(Qt::TabFocusReason);
        // Typing opens the suggestion list as well, and it would cover the samples below. The
        // lines that follow remove it before the picture is taken.
        QTest::keyClicks(valid->editor(), QStringLiteral("Cash"));
        runEvents();
        valid->editor()->clearFocus(); // the list fades out with the focus
        QVERIFY(!valid->isOverlayShown());
        // The list fades out by running its animation backwards, so time 0 is the end of the fade.
        // It is set by hand to avoid waiting, and the list is deleted when the events are handled.
        // isOverlayShown() is already false during the fade, so the pointer is checked as well.
        valid->overlay()->animation()->setCurrentTime(0);
        runEvents();
        QVERIFY(valid->overlay() == nullptr);
        save(window.get(), QStringLiteral("suggestion_field"));
    }

    void suggestionFieldOpen_data() {
        // The kind picks the branch in the test: 0 plain texts, 1 vehicles, 2 accounts, 3 still
        // loading, 4 nothing found. Kinds 3 and 4 share the branch of the plain texts.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("text rows") << 0 << "suggestion_field_open";
        QTest::newRow("vehicle rows") << 1 << "suggestion_field_open_vehicles";
        QTest::newRow("account rows") << 2 << "suggestion_field_open_accounts";
        QTest::newRow("loading") << 3 << "suggestion_field_loading";
        QTest::newRow("empty") << 4 << "suggestion_field_empty";
    }
    void suggestionFieldOpen() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        std::unique_ptr<QWidget> window;
        // The fields are templates over their row type, and their common base gives access to the
        // editor and the state of the list. The steps after the branches are thus written once for
        // all kinds.
        SuggestionFieldCore* core = nullptr;
        if (kind == 1) {
            ModernSuggestionField<FetchVehicleNameVName>* field = nullptr;
            window = PageBuilders::suggestionOpen(field, QStringLiteral("Vehicle Name"));
            field->setDisplayStringForOption(
                [](const FetchVehicleNameVName& v) { return v.vName.value_or(QString()); });
            // Every part is created even when its text is empty. The last vehicle in the list
            // therefore has parts with empty names, not missing ones, and shows how a row looks
            // with nothing to write.
            auto vehicle = [](const char* name, const char* make, const char* variant,
                              const char* fuel, const char* gear) {
                FetchVehicleNameVName v;
                v.vName = QString::fromUtf8(name);
                v.vCompany.emplace();
                v.vCompany->name = QString::fromUtf8(make);
                v.vVariant.emplace();
                v.vVariant->name = QString::fromUtf8(variant);
                v.fuelType.emplace();
                v.fuelType->name = QString::fromUtf8(fuel);
                v.gearType.emplace();
                v.gearType->name = QString::fromUtf8(gear);
                return v;
            };
            field->setSuggestions({vehicle("Swift", "Maruti", "VXi", "Petrol", "Manual"),
                                   vehicle("Swift Dzire", "Maruti", "ZXi", "CNG", "Automatic"),
                                   vehicle("", "", "", "", "")});
            core = field;
        } else if (kind == 2) {
            ModernSuggestionField<AccountMasterData>* field = nullptr;
            window = PageBuilders::suggestionOpen(field, QStringLiteral("Account Group"));
            field->setDisplayStringForOption(
                [](const AccountMasterData& a) { return a.name.value_or(QString()); });
            // The groups are passed as empty text where an account has none: "Sales Account" lacks
            // the super group and "Suspense" lacks both, so the rows appear with two, one and no
            // group names.
            auto account = [](const char* name, const char* super, const char* main) {
                AccountMasterData a;
                a.name = QString::fromUtf8(name);
                a.superGroupName = QString::fromUtf8(super);
                a.mainGroupName = QString::fromUtf8(main);
                return a;
            };
            field->setSuggestions({account("Sales Account", "", "Trading Account"),
                                   account("Rent", "Indirect Expenses", "Profit & Loss"),
                                   account("Cash", "Current Assets", "Balance Sheet"),
                                   account("Suspense", "", "")});
            core = field;
        } else {
            ModernSuggestionField<QString>* field = nullptr;
            window = PageBuilders::suggestionOpen(field, QStringLiteral("Brand"));
            field->setDisplayStringForOption([](const QString& s) { return s; });
            // Only kind 0 gets suggestions. The field of kinds 3 and 4 has none, and the loading
            // flag alone decides whether it shows the spinner or the empty state.
            if (kind == 0)
                field->setSuggestions({QStringLiteral("Castrol"), QStringLiteral("Bosch"),
                                       QStringLiteral("Mobil"), QStringLiteral("Servo")});
            field->setIsLoading(kind == 3);
            core = field;
        }
        show(window.get());
        core->editor()->setFocus(Qt::TabFocusReason);
        // The list opens by typing, and since the waiting time is 0 in suggestionOpen(), handling
        // the events is enough and the fake clock is not moved. Kind 0 types "Bosch", one of its
        // own suggestions.
        QTest::keyClicks(core->editor(), kind == 0 ? QStringLiteral("Bosch") : QStringLiteral("s"));
        runEvents();
        if (kind == 0)
            QTest::keyClick(core->editor(), Qt::Key_Down);
        QVERIFY(core->isOverlayShown());
        finishAnimations(window.get());
        // Done after finishAnimations(), so that the phase set here is the last one and the
        // spinner looks the same in every run.
        for (auto* spinner : window->findChildren<ScrollToLoadSpinner*>()) {
            spinner->animation()->stop();
            spinner->setPhase(0.15);
        }
        save(window.get(), name);
    }

    void speechTextField() {
        // The fakes must be installed before the page is built and used, as the listening sample
        // works with the speech service. The handle is kept to deliver a result to it further
        // down.
        const auto fakes = platform::services::Services::installFakes();
        auto window = PageBuilders::speechTextField();
        show(window.get());
        auto* valid = window->findChild<SpeechTextField*>(QStringLiteral("validSpeech"));
        valid->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(valid->editor(), QStringLiteral("NEW BATTERY"));
        auto* listening = window->findChild<SpeechTextField*>(QStringLiteral("listeningSpeech"));
        // The typing comes first, then the second field starts to listen. The check makes sure the
        // picture really shows a listening field and not an idle one.
        listening->toggleListening();
        runEvents();
        QVERIFY(listening->isListening());
        // Gives the listening field a text from the fake service, as if it had been spoken.
        fakes.speechToText->deliver(QStringLiteral("wheel alignment"), false);
        // Sets the moving part of the microphone by hand, so the picture does not depend on time.
        listening->microphone()->setPhase(0.3);
        runEvents();
        // The valid look is wanted without the focus, so the focus is taken away just before the
        // picture.
        valid->editor()->clearFocus();
        runEvents();
        save(window.get(), QStringLiteral("speech_text_field"));
        // Listening is ended while the window and the fake service still exist.
        listening->toggleListening();
        runEvents();
    }

    // Every widget that takes the keyboard focus, on every page, is named and has a role that
    // says what it is (a plain panel does not).
    void statusChips() {
        // The lead chips read the stored login type: none here, the general lead list.
        const auto fakes = platform::services::Services::installFakes();
        Sheet sheet;
        const auto none = [](QString) {};
        // Lines the chips up at their own width. The line takes them over as their parent.
        auto row = [](std::initializer_list<QWidget*> chips) {
            auto* line = new QWidget;
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            for (QWidget* chip : chips)
                layout->addWidget(chip);
            layout->addStretch(1);
            return line;
        };
        sheet.add(
            QStringLiteral("pill: job card Ready, shop Cancelled, appointment Accept"),
            row({StatusDropdownHelper::buildJobCardStatusDropdown(
                     QStringLiteral("Ready"), QStringLiteral("1"), {}, statusUpdate()),
                 StatusDropdownHelper::buildShopJobCardStatusDropdown(
                     QStringLiteral("Cancelled"), QStringLiteral("1"), {}, none, statusUpdate()),
                 StatusDropdownHelper::buildAppointmentStatusDropdown(
                     QStringLiteral("1"), QStringLiteral("Accept"), none, statusUpdate())}));
        // The locked chip and the one without a status stand side by side: "Delivered" lets no
        // other status be picked, and the empty text shows the placeholder.
        sheet.add(QStringLiteral("pill: locked (Delivered), placeholder (Select Status)"),
                  row({StatusDropdownHelper::buildJobCardStatusDropdown(
                           QStringLiteral("Delivered"), QStringLiteral("1"), {}, statusUpdate()),
                       StatusDropdownHelper::buildEmployeeStatusDropdown(
                           QString(), QStringLiteral("1"), none, statusUpdate())}));
        // The three flags are locked, error and valid, in this order. The samples below turn on at
        // most one of them, so each picture shows a single state.
        auto lead = [&](const QString& status, bool locked, bool error, bool valid) {
            return StatusDropdownHelper::buildLeadStatusDropdown(
                status, locked, error, valid, QStringLiteral("1"), none, statusUpdate());
        };
        sheet.add(QStringLiteral("form field: enabled"),
                  lead(QStringLiteral("Qualified"), false, false, false));
        sheet.add(QStringLiteral("form field: locked"),
                  lead(QStringLiteral("Converted"), true, false, false));
        sheet.add(QStringLiteral("form field: placeholder"), lead(QString(), false, false, false));
        sheet.add(QStringLiteral("form field: error"), lead(QString(), false, true, false));
        sheet.add(QStringLiteral("form field: valid"),
                  lead(QStringLiteral("New"), false, false, true));
        // This test keeps its sheet, so it uses the sheet's own show() and save().
        sheet.show();
        sheet.save(QStringLiteral("status_chips"));
    }

    void statusDialog_data() {
        // The width is only told to the dialog, which picks its layout by it. No window of that
        // size is made, so the two rows show the compact and the wide layout without a form behind
        // them.
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QString>("name");
        QTest::newRow("compact") << 420 << "status_dialog_compact";
        QTest::newRow("wide") << 900 << "status_dialog_wide";
    }
    void statusDialog() {
        QFETCH(int, windowWidth);
        QFETCH(QString, name);
        StatusSelectionDialog::Params params;
        params.entries = StatusListHelper::getJobCardStatusList();
        params.selectedIndex = 7;
        params.title = QStringLiteral("Select Status");
        params.windowWidth = windowWidth;
        params.showRecall = true;
        StatusSelectionDialog dialog(params);
        // The height depends on the width, as the cells are laid out to fit. So the width is taken
        // from the hint first, and the height is then asked for that width.
        const int width = dialog.sizeHint().width();
        dialog.resize(width, dialog.heightForWidth(width));
        dialog.show();
        runEvents();
        QVERIFY(
            dialog.grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // A chip between the pick and the end of its update: a spinner in place of the arrow.
    void statusChipBusy() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        AppDialogHelper::resetLock();
        QMainWindow window;
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        window.setCentralWidget(page);
        platform::ui::OverlayHost::install(&window);
        // Holds the update open. It is shared by this test, the callback and the waiting
        // coroutine, so it stays alive whichever of them ends last.
        auto gate = std::make_shared<platform::async::PendingResult>();
        // The chip's status update is the held one, so after the pick the chip stays busy until
        // the gate is completed.
        auto* pill = StatusDropdownHelper::buildShopJobCardStatusDropdown(
            QStringLiteral("Inspection"), QStringLiteral("1"), {}, [](QString) {},
            [gate](QString, QString) { return heldUpdate(gate); });
        column->addWidget(pill);
        column->addStretch(1);
        window.resize(420, 300);
        window.show();
        runEvents();
        // The click does not open the dialog at once. The chip waits for openDelayMs on the fake
        // clock, so the clock has to be moved before the dialog can be found in the host.
        QTest::mouseClick(pill, Qt::LeftButton);
        clock.advance(StatusDropDownChip::openDelayMs);
        runEvents();
        auto* dialog = qobject_cast<StatusSelectionDialog*>(
            platform::ui::OverlayHost::of(&window)->topModalContent());
        QVERIFY(dialog != nullptr);
        // Clicking a cell picks its status and starts the update, which stops at the gate. The
        // index counts from 0, so this is the tenth cell and the list must have at least ten.
        QTest::mouseClick(dialog->cells().at(9), Qt::LeftButton);
        runEvents();
        QVERIFY(pill->isBusy());
        // The phase is set by hand, so that the spinner is drawn the same way in every run.
        pill->busySpinner()->setPhase(0.3);
        QVERIFY(pill->grab().save(galleryDir() + QStringLiteral("/status_chip_busy.png")));
        // Lets the held coroutine go on and return true. The events carry the result to the chip,
        // and the clock is then moved past the release delay of the dialog lock before the chip is
        // checked to be free again.
        gate->complete();
        runEvents();
        clock.advance(AppDialogHelper::releaseDelayMs);
        QVERIFY(!pill->isBusy());
    }

    void dateField() {
        auto window = PageBuilders::dateField();
        show(window.get());
        // Types the way a user does: only digits, without the separators, which the field has to
        // supply itself.
        const auto type = [&](const char* name, const QString& keys) {
            auto* field = window->findChild<CustomDateTimePicker*>(QLatin1String(name));
            field->requestFocus();
            QTest::keyClicks(field->editor(), keys);
        };
        type("typedErrorDate", QStringLiteral("32"));
        type("validDate", QStringLiteral("15082024"));
        type("monthErrorDate", QStringLiteral("31042024"));
        // The focus is set last, because each call of type() takes it. Leaving the typed fields
        // also lets them be drawn as finished entries.
        window->findChild<CustomDateTimePicker*>(QStringLiteral("focusedDate"))->requestFocus();
        save(window.get(), QStringLiteral("date_field"));
    }

    // The open dialogs and sheets of the date field and the pickers, over a form window.
    void datePickersOpen_data() {
        // The name does two jobs: it is the file name of the picture, and the test compares it to
        // decide what to open. Rename it in both places.
        QTest::addColumn<QString>("name");
        QTest::newRow("calendar") << "date_calendar_open";
        QTest::newRow("time") << "date_time_open";
        QTest::newRow("days") << "days_picker_open";
        QTest::newRow("month") << "month_picker_open";
        QTest::newRow("year, last page") << "year_picker_open";
        QTest::newRow("year, middle page") << "year_picker_middle";
        QTest::newRow("range") << "date_range_picker_open";
    }
    void datePickersOpen() {
        QFETCH(QString, name);
        // The date and time are fixed at 10 March 2026, 14:20, so that whatever is drawn from the
        // current day is the same in every run.
        platform::async::FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(14, 20)));
        platform::async::ScopedClock scoped(clock);
        AppDialogHelper::resetLock();
        QMainWindow window;
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(page);
        auto* field = new CustomDateTimePicker;
        field->setLabel(QStringLiteral("Bill Date"));
        // Only the time case turns this on, since the calendar is then followed by the time
        // dialog.
        field->setIncludeTime(name == QStringLiteral("date_time_open"));
        field->setSelectedDate(QDateTime(QDate(2026, 3, 15), QTime(9, 45)));
        column->addWidget(field);
        column->addStretch(1);
        window.setCentralWidget(page);
        platform::ui::OverlayHost::install(&window);
        // The range picker gets a window of 760 pixels, the others one of 420, so the choice
        // between the two sizes is made before the window is shown.
        const bool wide = name == QStringLiteral("date_range_picker_open");
        window.resize(wide ? 760 : 420, 700);
        show(&window);
        auto* overlays = platform::ui::OverlayHost::of(&window);
        if (name == QStringLiteral("date_calendar_open") ||
            name == QStringLiteral("date_time_open")) {
            field->requestFocus();
            // Return in the field opens the calendar, which is the way for a keyboard user.
            QTest::keyClick(field->editor(), Qt::Key_Return);
            runEvents();
            if (name == QStringLiteral("date_time_open")) {
                auto* calendar = qobject_cast<DateCalendarDialog*>(overlays->topModalContent());
                QVERIFY(calendar != nullptr);
                // Choosing a day moves on to the time dialog. The check after it makes sure that
                // the top dialog has really changed, or the calendar would be saved under the name
                // of the time dialog.
                calendar->dayChosen(QDate(2026, 3, 20));
                runEvents();
                QVERIFY(qobject_cast<platform::ui::TimePickerDialog*>(
                            overlays->topModalContent()) != nullptr);
            }
        } else if (name == QStringLiteral("days_picker_open")) {
            // The function returns a task that gives the picked value. The test wants only the
            // open sheet, so it starts the task and does not wait for the result.
            platform::async::fireAndForget(CustomDaysPicker::showDaysPicker(&window, 30));
        } else if (name == QStringLiteral("month_picker_open")) {
            // 14 months is more than a year, so the sheet has to show a start value made of years
            // and months.
            platform::async::fireAndForget(CustomMonthPicker::showMonthPicker(&window, 14));
        } else if (name == QStringLiteral("date_range_picker_open")) {
            platform::async::fireAndForget(platform::ui::showDateRangePicker(
                &window, QDate(2000, 1, 1), QDate(2100, 1, 1),
                platform::ui::DateRange{QDate(2026, 3, 2), QDate(2026, 3, 9)}));
        } else {
            // Without a year the picker opens on its own starting page, which is the last one. For
            // the middle page the test then goes one page back.
            platform::async::fireAndForget(CustomYearPicker::showYearPicker(&window, std::nullopt));
            // The sheet must be in the host before it can be looked up and turned to another page.
            runEvents();
            if (name == QStringLiteral("year_picker_middle")) {
                auto* sheet = qobject_cast<YearPickerDialog*>(overlays->topModalContent());
                QVERIFY(sheet != nullptr);
                sheet->navigatePrevious();
            }
        }
        runEvents();
        // Fails the test if nothing was opened, as the picture would then show only the form and
        // still be saved without an error.
        QVERIFY(overlays->modalCount() > 0);
        save(&window, name);
    }

    void statCards() {
        auto window = PageBuilders::statCards();
        show(window.get());
        save(window.get(), QStringLiteral("stat_cards"));
    }

    void menuGridCards() {
        auto window = PageBuilders::menuGridCards();
        show(window.get());
        save(window.get(), QStringLiteral("menu_grid_cards"));
    }

    void dashedOutlines() {
        Sheet sheet;
        // Shortens the samples below; the box is white unless another fill is given.
        const auto box = [](platform::ui::DashedBorderPainter painter, QSize size,
                            QColor fill = Qt::white) { return new DashedBox(painter, size, fill); };
        sheet.add(QStringLiteral("draft card / unread notification (amber, 6 on 4 off)"),
                  box(platform::ui::DashedBorderPainter::draft(), {360, 90}, QColor(0xFFFFFBEB)));
        sheet.add(QStringLiteral("empty box (violet, 8 on 4 off)"),
                  box(platform::ui::DashedBorderPainter::emptyBox(false), {360, 110}));
        sheet.add(
            QStringLiteral("empty box, section error (red)"),
            box(platform::ui::DashedBorderPainter::emptyBox(true), {360, 110}, QColor(0xFFFEF2F2)));
        // The small boxes share one line to show the thumbnail styles next to each other at the
        // same height.
        auto* thumbs = new QWidget;
        auto* row = new QHBoxLayout(thumbs);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(
            box(platform::ui::DashedBorderPainter::thumbnail(QColor(0xFF9CA3AF), 1.2), {80, 80}));
        row->addWidget(box(platform::ui::DashedBorderPainter::thumbnailHighlighted(), {80, 80}));
        row->addWidget(box(platform::ui::DashedBorderPainter::invoiceHeader(), {180, 80}));
        row->addStretch(1);
        sheet.add(QStringLiteral("thumbnail, thumbnail highlighted, invoice header box"), thumbs);
        sheet.show();
        sheet.save(QStringLiteral("dashed_outlines"));
    }

    void filterWidgets() {
        // The first pair is written with its full type, because the type of the list is deduced
        // from it; the pairs after it can then be written in braces alone. The pages are built one
        // at a time, each in a window of its own that is gone before the next one.
        for (const auto& [name, build] :
             {QPair<QString, PageBuilder>{QStringLiteral("select_box"), &PageBuilders::selectBox},
              {QStringLiteral("search_field"), &PageBuilders::searchField},
              {QStringLiteral("preset_button"), &PageBuilders::presetButton},
              {QStringLiteral("filter_sheet"), &PageBuilders::filterSheet},
              {QStringLiteral("search_filter_row"), &PageBuilders::searchFilterRow}}) {
            auto window = build();
            show(window.get());
            finishAnimations(window.get());
            save(window.get(), name);
        }
    }

    void selectBoxOpen() {
        for (const bool upward : {false, true}) {
            auto window = PageBuilders::selectBoxOpen(upward);
            show(window.get());
            auto* box = window->findChild<CustomSearchDropdown*>();
            box->toggleDropdown();
            // Makes sure the list is open, as a picture of the closed box would be saved without
            // an error.
            QVERIFY(box->isDropdownOpen());
            // The list's animations are looked up below the overlay itself.
            finishAnimations(box->overlay());
            save(window.get(), upward ? QStringLiteral("select_box_open_above")
                                      : QStringLiteral("select_box_open"));
            // Closed before the window goes away at the end of the turn, so that the list does not
            // outlast its box.
            box->closeDropdown();
        }
    }

    void presetMenuOpen() {
        auto window = PageBuilders::presetMenuOpen();
        show(window.get());
        auto* dropdown = window->findChild<WebPresetDropdown*>();
        dropdown->openMenu();
        QVERIFY(dropdown->menu());
        // The free save() adds popups to the picture, so the menu is seen together with its
        // button.
        save(window.get(), QStringLiteral("preset_menu_open"));
        dropdown->closeMenu();
    }

    void everyFocusStopHasANameAndARole_data() {
        QTest::addColumn<QString>("page");
        // Makes one row for each page, so a failure names its page and the other pages are still
        // read. No page is built here; the list holds only the functions.
        for (const auto& page : pages())
            QTest::newRow(qPrintable(page.first)) << page.first;
    }
    void everyFocusStopHasANameAndARole() {
        QFETCH(QString, page);
        PageBuilder build;
        // The row carries just the name, so the builder is looked up again. The names come from
        // the same list, so one is always found; an empty function would throw when called.
        for (const auto& entry : pages()) {
            if (entry.first == page)
                build = entry.second;
        }
        auto window = build();
        show(window.get());
        // The open list of a dropdown is read as well.
        if (auto* field = window->findChild<BorderTextField*>(); field && page == "dropdown_open")
            field->toggleDropdown();
        if (auto* box = window->findChild<CustomSearchDropdown*>();
            box && page == "select_box_open")
            box->toggleDropdown();
        runEvents();
        int checked = 0;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Only widgets a user can reach with Tab count. The test looks at the Tab bit, so
            // StrongFocus passes and ClickFocus does not. A widget with a focus proxy hands the
            // focus on and is not a stop itself, and a hidden one cannot be reached.
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
                !widget->isVisible())
                continue;
            QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(info != nullptr, qPrintable(widget->metaObject()->className()));
            // Class, object name and page together tell which widget failed, since many samples on
            // a page share a class.
            const QString what = QStringLiteral("%1 \"%2\" in %3")
                                     .arg(QString::fromLatin1(widget->metaObject()->className()),
                                          widget->objectName(), page);
            // The name is trimmed first, so one made only of spaces counts as missing.
            QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("no name: ") + what));
            // Client is the role Qt gives a plain QWidget that states none, so it tells the user
            // of an assistive tool nothing about the widget.
            QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                     qPrintable(QStringLiteral("no role: ") + what));
            ++checked;
        }
        // Without this check a page whose widgets were all skipped by the filter above would pass
        // without having been read.
        QVERIFY2(checked > 0, "the page has no focus stop");
    }
};

VELKORA_TEST(GalleryTest)
#include "tst_gallery.moc"
