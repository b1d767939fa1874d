#include "corvane/widget/country_picker_sheet.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

QFont styleFont(int weight, qreal size) {
    return getAppTextStyle(Qt::black, weight, size).font;
}

QWidget* sectionHeader(const QString& title) {
    auto* header = new QLabel(title);
    header->setObjectName(QStringLiteral("countrySection"));
    QFont font = styleFont(600, 11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    header->setFont(font);
    header->setContentsMargins(16, 8, 16, 8);
    header->setStyleSheet(QStringLiteral(
        "QLabel { background: #F5F5F5; color: #64748B; border-top: 1px solid #EEEEEE;"
        " border-bottom: 1px solid #EEEEEE; }"));
    return header;
}

class CountryRow final : public QWidget {
public:
    CountryRow(const CountryInfo& country, CustomCountryPickerSheet* sheet)
        : country_(country)
        , sheet_(sheet) {
        setObjectName(QStringLiteral("countryRow_") + country.isoCode);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("CountryRow { background: white; }"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 12);
        layout->setSpacing(0);
        auto* flag = new QLabel(this);
        flag->setFixedSize(24, 16);
        flag->setPixmap(countryFlagPixmap(country, QSize(24, 16), 2.0, 2.0));
        layout->addWidget(flag);
        layout->addSpacing(14);
        QString code = country.callingCode;
        if (!code.startsWith(QLatin1Char('+')))
            code.prepend(QLatin1Char('+'));
        auto* codeLabel = new QLabel(code, this);
        codeLabel->setFont(styleFont(500, 14));
        codeLabel->setStyleSheet(QStringLiteral("color: #94A3B8;"));
        layout->addWidget(codeLabel);
        layout->addSpacing(10);
        auto* name = new QLabel(this);
        name->setFont(styleFont(600, 14.5));
        name->setStyleSheet(QStringLiteral("color: #1E293B;"));
        name->setText(country.name);
        name->setMinimumWidth(40);
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        name_ = name;
        layout->addWidget(name, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.fillRect(QRect(0, height() - 1, width(), 1), QColor(0xF5, 0xF5, 0xF5));
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        name_->setText(name_->fontMetrics().elidedText(country_.name, Qt::ElideRight,
                                                       qMax(0, name_->width())));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            sheet_)
            emit sheet_->picked(country_);
    }

private:
    CountryInfo country_;
    QPointer<CustomCountryPickerSheet> sheet_;
    QLabel* name_ = nullptr;
};

} // namespace

CustomCountryPickerSheet::CustomCountryPickerSheet(QSize screenSize, QWidget* parent)
    : QWidget(parent)
    , screenSize_(screenSize) {
    setObjectName(QStringLiteral("countryPickerSheet"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#countryPickerSheet { background: #F7F6F2; }"));
    setFixedHeight(qRound(screenSize.height() * 0.8));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);

    auto* handle = new QWidget(this);
    handle->setFixedSize(36, 4);
    handle->setStyleSheet(QStringLiteral("background: #BDBDBD; border-radius: 2px;"));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 4, 16, 8);
    auto* title = new QLabel(QStringLiteral("Select Country"), this);
    title->setObjectName(QStringLiteral("countryPickerTitle"));
    title->setFont(styleFont(700, qBound(16.0, screenSize.width() * 0.052, 22.0)));
    title->setStyleSheet(QStringLiteral("color: black;"));
    header->addWidget(title, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("countryPickerClose"));
    close->setFixedSize(32, 32);
    close->setCursor(Qt::PointingHandCursor);
    close->setFont(platform::ui::materialIconFont(18));
    close->setText(QStringLiteral("close"));
    close->setStyleSheet(QStringLiteral(
        "QToolButton { background: #E5E7EB; border-radius: 16px; color: #4B5563; border: none; }"));
    connect(close, &QToolButton::clicked, this, &CustomCountryPickerSheet::closeRequested);
    header->addWidget(close);
    column->addLayout(header);

    auto* searchBox = new QWidget(this);
    searchBox->setObjectName(QStringLiteral("countrySearchBox"));
    searchBox->setAttribute(Qt::WA_StyledBackground);
    searchBox->setStyleSheet(
        QStringLiteral("#countrySearchBox { background: white; border-radius: 12px; }"));
    auto* searchLayout = new QHBoxLayout(searchBox);
    searchLayout->setContentsMargins(12, 8, 12, 8);
    searchLayout->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("search"), 20,
                                                           QColor(0x94, 0xA3, 0xB8), searchBox));
    search_ = new QLineEdit(searchBox);
    search_->setObjectName(QStringLiteral("countrySearch"));
    search_->setFrame(false);
    search_->setPlaceholderText(QStringLiteral("Search country..."));
    search_->setFont(styleFont(500, 14.5));
    search_->setStyleSheet(
        QStringLiteral("QLineEdit { color: #1E293B; background: transparent; }"));
    QPalette pal = search_->palette();
    pal.setColor(QPalette::PlaceholderText, QColor(0x94, 0xA3, 0xB8));
    search_->setPalette(pal);
    searchLayout->addWidget(search_, 1);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 12);
    searchRow->addWidget(searchBox);
    column->addLayout(searchRow);
    connect(search_, &QLineEdit::textChanged, this, &CustomCountryPickerSheet::filterCountries);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("countryList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 2px 1px; }"
        " QScrollBar::handle:vertical { background: #CBD5E1; border-radius: 2px; min-height: 24px; "
        "}"
        " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    scroll->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 2px 1px; }"
        " QScrollBar::handle:vertical { background: #CBD5E1; border-radius: 2px; min-height: 24px; "
        "}"
        " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    listContent_ = new QWidget;
    listContent_->setObjectName(QStringLiteral("countryListContent"));
    listContent_->setStyleSheet(QStringLiteral("#countryListContent { background: #F7F6F2; }"));
    listLayout_ = new QVBoxLayout(listContent_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(0);
    scroll->setWidget(listContent_);
    column->addWidget(scroll, 1);

    loadCountries();
}

QList<CountryInfo> CustomCountryPickerSheet::sortedByName(QList<CountryInfo> countries) {
    std::stable_sort(countries.begin(), countries.end(),
                     [](const CountryInfo& a, const CountryInfo& b) {
                         return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
                     });
    return countries;
}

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

void CustomCountryPickerSheet::loadCountries() {
    try {
        const QList<CountryInfo> countries = CountryList::all();
        popularCountries_ = popular(countries);
        allCountries_ = sortedByName(countries);
        filteredCountries_ = allCountries_;
    } catch (...) {
        // The sheet shows "No countries found"; nothing is reported.
    }
    loading_ = false;
    rebuildList();
}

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
    for (QLabel* label : listContent_->findChildren<QLabel*>(QStringLiteral("countrySection"),
                                                             Qt::FindDirectChildrenOnly))
        titles.append(label->text());
    return titles;
}

void CustomCountryPickerSheet::rebuildList() {
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* w = item->widget())
            delete w;
        delete item;
    }
    if (loading_) {
        listLayout_->addWidget(new ScrollToLoadSpinner(true, 16, 24));
        listLayout_->addStretch(1);
        return;
    }
    const bool searching = !search_->text().isEmpty();
    if (!searching && !popularCountries_.isEmpty()) {
        listLayout_->addWidget(sectionHeader(QStringLiteral("POPULAR")));
        for (const CountryInfo& c : popularCountries_)
            listLayout_->addWidget(new CountryRow(c, this));
    }
    if (!filteredCountries_.isEmpty()) {
        listLayout_->addWidget(sectionHeader(searching ? QStringLiteral("SEARCH RESULTS")
                                                       : QStringLiteral("ALL COUNTRIES")));
        for (const CountryInfo& c : filteredCountries_)
            listLayout_->addWidget(new CountryRow(c, this));
    } else {
        auto* empty = new QLabel(QStringLiteral("No countries found"));
        empty->setObjectName(QStringLiteral("countryEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setFont(styleFont(500, 15));
        empty->setStyleSheet(QStringLiteral("color: #64748B;"));
        empty->setContentsMargins(0, 32, 0, 32);
        listLayout_->addWidget(empty);
    }
    listLayout_->addStretch(1);
}

QCoro::Task<std::optional<CountryInfo>> showCustomCountryPicker(QWidget* context,
                                                                QSize screenSize) {
    SheetStyle style;
    style.backgroundColor = QColor(0xF7, 0xF6, 0xF2);
    style.topCornerRadius = 16;
    style.isScrollControlled = true;
    QVariant result;
    try {
        result = co_await AppDialogHelper::showModalBottomSheet(
            context,
            [screenSize]() -> QWidget* {
                auto* sheet = new CustomCountryPickerSheet(screenSize);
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
    if (!result.canConvert<CountryInfo>() || result.isNull())
        co_return std::nullopt;
    co_return result.value<CountryInfo>();
}

} // namespace corvane
