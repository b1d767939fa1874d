/*
 * Shows the searchable country list in a bottom sheet and hands the clicked country back to an
 * awaiting caller. The catalogue is read once, in the constructor, into a sorted list and a short
 * popular list; typing only filters the sorted one. Either step ends in rebuildList(), which turns
 * those lists into the flat entries_ that the paged list draws its rows from. A click travels from
 * the row through the sheet's picked signal to the overlay, which closes with the country as its
 * result, and the suspended coroutine unpacks it.
 */
#include "corvane/widget/country_picker_sheet.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// A white box with rounded corners (the search box).
class RoundedBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeColors::surface());
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }
};

// A section title on a grey band with hairlines above and below.
class SectionHeader final : public QLabel {
public:
    explicit SectionHeader(const QString& title)
        : QLabel(title) {
        setObjectName(QStringLiteral("countrySection"));
        getAppTextStyle(ThemeColors::mutedText(), 600, 11).applyTo(this);
        QFont font = this->font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        setFont(font);
        setContentsMargins(16, 8, 16, 8);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(rect(), ThemeColors::sectionBand());
        p.fillRect(QRect(0, 0, width(), 1), ThemeColors::sectionBandLine());
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeColors::sectionBandLine());
        // QLabel::paintEvent opens a painter of its own on this widget, and only one may be active
        // on it at a time. The band is painted first so that the title lands on top of it.
        p.end();
        QLabel::paintEvent(event);
    }
};

QWidget* sectionHeader(const QString& title) {
    return new SectionHeader(title);
}

// One country: a button named after the country and its calling code.
class CountryRow final : public QAbstractButton {
public:
    // The row is built without a parent; the list's row builder gives it one. The sheet is needed
    // only as the sender of the picked signal.
    CountryRow(const CountryInfo& country, CustomCountryPickerSheet* sheet)
        : country_(country)
        , sheet_(sheet) {
        setObjectName(QStringLiteral("countryRow_") + country.isoCode);
        setCursor(Qt::PointingHandCursor);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 12);
        layout->setSpacing(0);
        auto* flag = new QLabel(this);
        flag->setFixedSize(24, 16);
        flag->setPixmap(countryFlagPixmap(country, QSize(24, 16), 2.0, 2.0));
        layout->addWidget(flag);
        layout->addSpacing(14);
        QString code = country.callingCode;
        // The catalogue may hold a code with or without the plus; "91" and "+91" both show as
        // "+91".
        if (!code.startsWith(QLatin1Char('+')))
            code.prepend(QLatin1Char('+'));
        // paintEvent() never draws this text, the child labels show the content. It gives the
        // button its name, for example "India +91".
        setText(country.name + QLatin1Char(' ') + code);
        auto* codeLabel = new QLabel(code, this);
        getAppTextStyle(ThemeColors::subtleText(), 500, 14).applyTo(codeLabel);
        layout->addWidget(codeLabel);
        layout->addSpacing(10);
        auto* name = new QLabel(this);
        getAppTextStyle(ThemeColors::headingText(), 600, 14.5).applyTo(name);
        name->setText(country.name);
        name->setMinimumWidth(40);
        // The label's own text width is ignored, so a long name cannot widen the row. It takes
        // what the flag and the code leave over, down to 40 pixels, and resizeEvent() shortens the
        // text to fit.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        name_ = name;
        layout->addWidget(name, 1);
        // Clicks on the flag and the labels go to the button itself, which makes the whole row one
        // target. This has to run after the last child is created, as a child added later would
        // not be covered.
        for (QWidget* part : findChildren<QWidget*>())
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (sheet_)
                emit sheet_->picked(country_);
        });
    }
    [[nodiscard]] QSize sizeHint() const override { return layout()->sizeHint(); }
    [[nodiscard]] QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), hasFocus() ? ThemeColors::rowHighlight() : ThemeColors::surface());
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeColors::softLine());
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The text is cut from the full name in country_, not from what the label shows now.
        // Otherwise a name shortened in a narrow window would stay short after the window grows.
        name_->setText(name_->fontMetrics().elidedText(country_.name, Qt::ElideRight,
                                                       qMax(0, name_->width())));
    }

private:
    // The row keeps its own copy because rebuildList() clears entries_ while rows built from it
    // still exist.
    CountryInfo country_;
    QPointer<CustomCountryPickerSheet> sheet_;
    QLabel* name_ = nullptr;
};

} // namespace

CustomCountryPickerSheet::CustomCountryPickerSheet(QSize screenSize, QWidget* parent)
    : QWidget(parent)
    , screenSize_(screenSize) {
    setObjectName(QStringLiteral("countryPickerSheet"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, AppColors::background);
    setPalette(page);
    // On a screen 800 pixels high the sheet is 640 high, fixed when it is built; a later resize of
    // the window does not change it.
    setFixedHeight(qRound(screenSize.height() * 0.8));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);

    auto* handle = new QWidget(this);
    handle->setFixedSize(36, 4);
    handle->setAutoFillBackground(true);
    QPalette handlePalette = handle->palette();
    handlePalette.setColor(QPalette::Window, ThemeColors::dragHandle());
    handle->setPalette(handlePalette);
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 4, 16, 8);
    auto* title = new QLabel(QStringLiteral("Select Country"), this);
    title->setObjectName(QStringLiteral("countryPickerTitle"));
    // The title size is 5.2 % of the width, held between 16 and 22: a width of 360 gives 18.72,
    // 300 gives 15.6 and so 16, and 1280 gives 22.
    getAppTextStyle(ThemeColors::text(), 700, qBound(16.0, screenSize.width() * 0.052, 22.0))
        .applyTo(title);
    header->addWidget(title, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("countryPickerClose"));
    close->setFixedSize(32, 32);
    AppTheme::makeIconButton(close, true);
    close->setToolTip(QStringLiteral("Close"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 18,
                                                          ThemeColors::neutralText(), 2.0)));
    close->setIconSize(QSize(18, 18));
    connect(close, &QToolButton::clicked, this, &CustomCountryPickerSheet::closeRequested);
    header->addWidget(close);
    column->addLayout(header);

    auto* searchBox = new RoundedBox(this);
    searchBox->setObjectName(QStringLiteral("countrySearchBox"));
    auto* searchLayout = new QHBoxLayout(searchBox);
    searchLayout->setContentsMargins(12, 8, 12, 8);
    searchLayout->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("search"), 20,
                                                           ThemeColors::subtleText(), searchBox));
    search_ = new QLineEdit(searchBox);
    search_->setObjectName(QStringLiteral("countrySearch"));
    AppTheme::embedLineEdit(search_);
    search_->setPlaceholderText(QStringLiteral("Search country..."));
    search_->setAccessibleName(QStringLiteral("Search country"));
    getAppTextStyle(ThemeColors::headingText(), 500, 14.5).applyTo(search_);
    QPalette pal = search_->palette();
    pal.setColor(QPalette::PlaceholderText, ThemeColors::subtleText());
    search_->setPalette(pal);
    searchLayout->addWidget(search_, 1);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 12);
    searchRow->addWidget(searchBox);
    column->addLayout(searchRow);
    // textChanged also fires when code sets the text, so the list follows the box however its
    // content changes.
    connect(search_, &QLineEdit::textChanged, this, &CustomCountryPickerSheet::filterCountries);
    // Opened, the sheet gives the keyboard to its search box.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(search_);

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("countryList"));
    list_->setAccessibleName(QStringLiteral("Countries"));
    // The search box keeps the keyboard; the list scrolls by wheel and bar.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setRowInsets(0, 0);
    // Both callbacks read entries_ at the moment the list calls them, and an index counts section
    // titles as well as countries. Any change to entries_ therefore has to be followed by
    // resetRows(), or the list would work with an outdated count.
    list_->setRows([this] { return static_cast<int>(entries_.size()); },
                   [this](QWidget* parent, int index) -> QWidget* {
                       const Entry& entry = entries_.at(index);
                       QWidget* row =
                           entry.country
                               ? static_cast<QWidget*>(new CountryRow(*entry.country, this))
                               : sectionHeader(entry.section);
                       // Both kinds of row are created without a parent; from here on the parent
                       // given by the list owns them.
                       row->setParent(parent);
                       return row;
                   });
    column->addWidget(list_, 1);

    // This comes last because rebuildList() uses search_ and list_, which must both exist by then.
    // It runs inside the constructor, so the sheet already has its rows when it is first shown.
    loadCountries();
}

// Works on its by-value copy, so the caller's list keeps its order. Countries with equal names
// stay in the order they came in. Comparing character codes puts a name that starts with "Å"
// (U+00C5) after one that starts with "Z" (U+005A).
QList<CountryInfo> CustomCountryPickerSheet::sortedByName(QList<CountryInfo> countries) {
    std::stable_sort(countries.begin(), countries.end(),
                     [](const CountryInfo& a, const CountryInfo& b) {
                         return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
                     });
    return countries;
}

// Picks the matching countries first and then sorts them by their position in `order`. Catalogue
// order GB, IN, US has positions 2, 0, 1 and comes out as IN, US, GB. A code missing from the
// catalogue just makes the result shorter.
QList<CountryInfo> CustomCountryPickerSheet::popular(const QList<CountryInfo>& countries) {
    const QStringList order{QStringLiteral("IN"), QStringLiteral("US"), QStringLiteral("GB")};
    QList<CountryInfo> result;
    for (const CountryInfo& c : countries) {
        if (order.contains(c.isoCode))
            result.append(c);
    }
    std::stable_sort(result.begin(), result.end(),
                     [&order](const CountryInfo& a, const CountryInfo& b) {
                         return order.indexOf(a.isoCode) < order.indexOf(b.isoCode);
                     });
    return result;
}

// When the catalogue throws, the three lists stay empty and rebuildList() ends in its empty state.
// The popular list is taken from the same catalogue, so those countries are also in the full list.
void CustomCountryPickerSheet::loadCountries() {
    try {
        const QList<CountryInfo> countries = CountryList::all();
        popularCountries_ = popular(countries);
        allCountries_ = sortedByName(countries);
        filteredCountries_ = allCountries_;
    } catch (...) {
        // The sheet shows "No countries found"; nothing is reported.
    }
    // Cleared after a failure too, and before rebuildList(), which would otherwise show the
    // spinner and return without any rows.
    loading_ = false;
    rebuildList();
}

// Each call filters the full list again, not the previous result, so deleting a character brings
// countries back. allCountries_ is already sorted and is walked in order, which keeps the matches
// in name order. "ind" finds India by name, and "91" finds it by calling code.
void CustomCountryPickerSheet::filterCountries(const QString& text) {
    if (text.isEmpty()) {
        filteredCountries_ = allCountries_;
    } else {
        filteredCountries_.clear();
        const QString lower = text.toLower();
        for (const CountryInfo& c : allCountries_) {
            if (c.name.toLower().contains(lower) || c.callingCode.contains(text))
                filteredCountries_.append(c);
        }
    }
    rebuildList();
}

QStringList CustomCountryPickerSheet::sectionTitles() const {
    QStringList titles;
    // An entry without a country is a section title. The result reflects the last rebuildList()
    // and is empty when no countries are found.
    for (const Entry& entry : entries_)
        if (!entry.country)
            titles.append(entry.section);
    return titles;
}

// Rebuilds the rows from scratch for one of three states: loading, some countries, or none. With 3
// popular countries and 200 in all, an empty search gives 1 + 3 + 1 + 200 = 205 entries, the
// popular ones appearing in both sections. A search with 2 matches gives 3 entries. In each state
// entries_ and the placeholder are settled before resetRows().
void CustomCountryPickerSheet::rebuildList() {
    entries_.clear();
    if (loading_) {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new ScrollToLoadSpinner(true, 16, 24));
        column->addStretch(1);
        list_->setPlaceholder(box);
        // The new rows are placed at once, not on the next turn of the event loop.
        list_->resetRows();
        list_->layoutNow();
        return;
    }
    // The section titles depend on the text in the box, while the countries come from
    // filteredCountries_. The two agree when filterCountries() runs through the box's textChanged
    // signal.
    const bool searching = !search_->text().isEmpty();
    if (!searching && !popularCountries_.isEmpty()) {
        entries_.append({QStringLiteral("POPULAR"), std::nullopt});
        for (const CountryInfo& c : popularCountries_)
            entries_.append({QString(), c});
    }
    if (!filteredCountries_.isEmpty()) {
        entries_.append(
            {searching ? QStringLiteral("SEARCH RESULTS") : QStringLiteral("ALL COUNTRIES"),
             std::nullopt});
        for (const CountryInfo& c : filteredCountries_)
            entries_.append({QString(), c});
        // Takes away the message or spinner that an earlier rebuild may have left in the list.
        list_->setPlaceholder(nullptr);
    } else {
        // No country matches (the popular ones are among all, so none of them shows either).
        entries_.clear();
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* empty = new QLabel(QStringLiteral("No countries found"));
        empty->setObjectName(QStringLiteral("countryEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        getAppTextStyle(ThemeColors::mutedText(), 500, 15).applyTo(empty);
        empty->setContentsMargins(0, 32, 0, 32);
        column->addWidget(empty);
        // The stretch takes the spare height, so the message stays near the top of the list area.
        column->addStretch(1);
        list_->setPlaceholder(box);
    }
    // The new rows are placed at once, not on the next turn of the event loop.
    list_->resetRows();
    list_->layoutNow();
}

// The picked country crosses the overlay inside a QVariant: the sheet's signal closes the overlay
// with it, and that value becomes the result of the co_await. The close button passes no value,
// which ends as no country.
QCoro::Task<std::optional<CountryInfo>> showCustomCountryPicker(QWidget* context,
                                                                QSize screenSize) {
    SheetStyle style;
    style.backgroundColor = AppColors::background;
    style.topCornerRadius = 16;
    style.isScrollControlled = true;
    QVariant result;
    try {
        result = co_await AppDialogHelper::showModalBottomSheet(
            context,
            [screenSize]() -> QWidget* {
                auto* sheet = new CustomCountryPickerSheet(screenSize);
                // The sheet is also the context object of the connection, so the lambda and its
                // raw pointer go when the sheet is destroyed.
                QObject::connect(sheet, &CustomCountryPickerSheet::picked, sheet,
                                 [sheet](const CountryInfo& country) {
                                     platform::ui::OverlayHost::closeEnclosing(
                                         sheet, QVariant::fromValue(country));
                                 });
                QObject::connect(sheet, &CustomCountryPickerSheet::closeRequested, sheet,
                                 [sheet] { platform::ui::OverlayHost::closeEnclosing(sheet); });
                return sheet;
            },
            style);
    } catch (...) {
        co_return std::nullopt; // no window to open in: the same as a closed sheet
    }
    // This check has to come before value(), which returns a default-made CountryInfo for a
    // variant of another kind. The caller would then take a blank country for a real choice.
    if (!result.canConvert<CountryInfo>() || result.isNull())
        co_return std::nullopt;
    co_return result.value<CountryInfo>();
}

} // namespace corvane
