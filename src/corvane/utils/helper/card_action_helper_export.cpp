// The export menu of lists and reports, and the handling of a spreadsheet import's reply.
#include "corvane/utils/helper/card_action_helper.h"

#include "corvane/api/answer_tests.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/export_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <boost/json.hpp>

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <exception>

namespace corvane {

namespace {

const QColor kDeepPurple = detail::argb(Shades::materialDeepPurple);
const QColor kGreen = detail::argb(Shades::materialGreen);
const QColor kRed = detail::argb(Shades::materialRed);
const QColor kBlue = detail::argb(Shades::materialBlue);
constexpr int kEntryIconSize = 24;
constexpr int kButtonIconSize = 24;

QIcon entryIcon(const QString& name, const QColor& color, qreal ratio) {
    return QIcon(platform::ui::materialIconPixmap(name, kEntryIconSize, color, ratio));
}

// The parameters of a built-in export: a copy of the caller's, "format" added when absent.
ExportParams paramsWithFormat(const ExportMenuOptions& options, const QString& format) {
    ExportParams params = options.extraParams.value_or(ExportParams());
    for (const auto& [name, value] : params) {
        if (name == QLatin1String("format"))
            return params;
    }
    params.append({QStringLiteral("format"), format});
    return params;
}

bool hasEndpoint(const ExportMenuOptions& options) {
    return options.endpoint.has_value();
}

// The print and share report their own failures (the log, the share's toasts); nothing more
// is passed on from a menu choice.
QCoro::Task<> printExport(QString endpoint, ExportParams params) {
    try {
        auto building = ExportHelper::getExportUrl(endpoint, params);
        const QString url = co_await std::move(building);
        auto printing = CardActionHelper::printPdfFromUrl(url, QStringLiteral("Document"));
        co_await std::move(printing);
    } catch (...) {
    }
}

QCoro::Task<> shareExport(QString endpoint, ExportParams params, QString title,
                          std::optional<QString> phoneNumber, std::optional<QString> countryCode) {
    try {
        auto building = ExportHelper::getExportUrl(endpoint, params);
        const QString url = co_await std::move(building);
        auto sharing = CardActionHelper::handlePdfShareWhatsApp(
            CardActionHelper::exportShareRecord(url, title, phoneNumber, countryCode));
        co_await std::move(sharing);
    } catch (...) {
    }
}

QCoro::Task<> openErrorFile(QString url) {
    try {
        auto opening = CardActionHelper::openUrlInChrome(url);
        co_await std::move(opening);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error opening the import error file: ") +
                     QString::fromUtf8(error.what()));
    }
}

void call(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error in export menu action: ") +
                     QString::fromUtf8(error.what()));
    }
}

// The text of a reply value: a string as it is, anything else as its JSON text; nothing for
// a missing or null value.
std::optional<QString> textOf(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_string()) {
        const boost::json::string& text = value->get_string();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    const std::string text = boost::json::serialize(*value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void fillMenu(QMenu* menu, const QString& title, const ExportMenuOptions& options) {
    menu->clear();
    const qreal ratio = menu->devicePixelRatioF();
    const auto add = [menu, title, options](const QIcon& icon, const QString& text,
                                            ExportAction action) {
        QAction* entry = menu->addAction(icon, text);
        entry->setData(int(action));
        QObject::connect(entry, &QAction::triggered, menu, [title, options, action] {
            CardActionHelper::runExportAction(action, title, options);
        });
    };
    if (options.onVoucherSetting) {
        add(entryIcon(QStringLiteral("settings"), kDeepPurple, ratio),
            options.voucherSettingTitle.value_or(QStringLiteral("Voucher Setting")),
            ExportAction::voucherSetting);
    }
    if (options.showExportOptions) {
        add(entryIcon(QStringLiteral("table_chart"), kGreen, ratio), QStringLiteral("Excel File"),
            ExportAction::excel);
        add(entryIcon(QStringLiteral("picture_as_pdf"), kRed, ratio), QStringLiteral("PDF File"),
            ExportAction::pdf);
        add(entryIcon(QStringLiteral("print"), kBlue, ratio), QStringLiteral("Print"),
            ExportAction::print);
        add(entryIcon(QStringLiteral("chat"), kGreen, ratio), QStringLiteral("Whatsapp"),
            ExportAction::whatsapp);
    }
}

} // namespace

CardRecord CardActionHelper::exportShareRecord(const QString& url, const QString& title,
                                               const std::optional<QString>& phoneNumber,
                                               const std::optional<QString>& countryCode) {
    const auto given = [](std::optional<QString> value) -> CardRecord::Text {
        return [value] { return value; };
    };
    const std::optional<QString> empty = QString();
    CardRecord record;
    record.getInvoiceUrl = given(url);
    record.getPhoneNumber = given(phoneNumber);
    record.getCountryCode = given(countryCode);
    record.getInvoiceNumber = given(title);
    record.getStatus = given(QStringLiteral("delivered"));
    record.getEstimateNumber = given(empty);
    record.getJobCardNumber = given(empty);
    record.getUsername = given(empty);
    record.getVehicleNumber = given(empty);
    return record;
}

void CardActionHelper::runExportAction(ExportAction action, const QString& title,
                                       const ExportMenuOptions& options) {
    switch (action) {
    case ExportAction::excel:
    case ExportAction::pdf: {
        const bool excel = action == ExportAction::excel;
        const std::function<void()>& handler = excel ? options.onExcel : options.onPdf;
        if (handler) {
            call(handler);
            return;
        }
        if (!hasEndpoint(options))
            return;
        const ExportParams params =
            paramsWithFormat(options, excel ? QStringLiteral("excel") : QStringLiteral("pdf"));
        platform::async::fireAndForget(ExportHelper::exportFile(*options.endpoint, params));
        return;
    }
    case ExportAction::print:
        if (options.onPrint) {
            call(options.onPrint);
            return;
        }
        if (hasEndpoint(options))
            platform::async::fireAndForget(
                printExport(*options.endpoint, paramsWithFormat(options, QStringLiteral("pdf"))));
        return;
    case ExportAction::whatsapp:
        if (options.onWhatsapp) {
            call(options.onWhatsapp);
            return;
        }
        if (hasEndpoint(options))
            platform::async::fireAndForget(
                shareExport(*options.endpoint, paramsWithFormat(options, QStringLiteral("pdf")),
                            title, options.phoneNumber, options.countryCode));
        return;
    case ExportAction::voucherSetting:
        if (options.onVoucherSetting)
            call(options.onVoucherSetting);
        return;
    }
}

QToolButton* CardActionHelper::buildExportMenu(const QString& title, ExportMenuOptions options,
                                               QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("exportMenuButton"));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    if (options.child) {
        // The caller's widget is the face of the button; clicks go to the button.
        auto* layout = new QHBoxLayout(button);
        layout->setContentsMargins(0, 0, 0, 0);
        options.child->setParent(button);
        options.child->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(options.child);
        button->setMinimumSize(options.child->sizeHint());
    } else {
        const QColor color = options.iconColor.value_or(QColor(Qt::black));
        button->setIcon(QIcon(platform::ui::materialIconPixmap(
            QStringLiteral("more_vert"), kButtonIconSize, color, button->devicePixelRatioF())));
        button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
    }
    button->setToolTip(QStringLiteral("More options"));

    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("exportMenu"));
    // List tiles of 48 pixels.
    menu->setStyleSheet(
        themed(QStringLiteral("QMenu { background: white; padding: 8px 0; }"
                              "QMenu::item { padding: 12px 24px 12px 16px; min-height: 24px; "
                              "color: black; }"
                              "QMenu::item:selected { background: @grey200; }"
                              "QMenu::icon { padding-left: 16px; }")));
    options.child = nullptr;
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, title, options] { fillMenu(menu, title, options); });
    // Opened without a nested event loop, below the button (a click, or Space on the focused
    // button); the menu itself takes the arrows, Enter and Esc.
    QObject::connect(button, &QToolButton::clicked, menu, [button, menu] {
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return button;
}

void CardActionHelper::handleImportResponse(const boost::json::object& response,
                                            const std::function<void()>& onSuccess) {
    const std::optional<QString> message = textOf(response, "message");
    if (isStatusOne(response)) {
        if (message && !message->isEmpty())
            ModernToast::showSuccess(*message);
        if (onSuccess)
            onSuccess();
        return;
    }
    if (isNumber(response, "status", 0)) {
        const QString text = message.value_or(QStringLiteral(
            "Import failed due to validation errors. Please download and check the error file."));
        ToastOptions toast;
        const std::optional<QString> errorFile = textOf(response, "error_file_url");
        if (errorFile && !errorFile->isEmpty()) {
            const QString url = *errorFile;
            toast.onTap = [url] { platform::async::fireAndForget(openErrorFile(url)); };
        }
        ModernToast::showError(text, nullptr, toast);
        return;
    }
    if (message && !message->isEmpty())
        ModernToast::showError(*message);
}

QCoro::Task<> CardActionHelper::exportAs(QString endpoint, ExportParams params, QString format,
                                         QString mode, QString title,
                                         std::optional<QString> parentTitle) {
    if (mode == QLatin1String("print")) {
        auto building = ExportHelper::getExportUrl(endpoint, params);
        const QString link = co_await std::move(building);
        auto printing = printPdfFromUrl(link);
        co_await std::move(printing);
    } else if (mode == QLatin1String("whatsapp")) {
        auto building = ExportHelper::getExportUrl(endpoint, params);
        const QString link = co_await std::move(building);
        auto sharing = handlePdfShareWhatsApp(exportShareRecord(link, title, QString(), QString()));
        co_await std::move(sharing);
    } else if (format == QLatin1String("pdf")) {
        auto building = ExportHelper::getExportUrl(endpoint, params);
        const QString link = co_await std::move(building);
        auto viewing = handlePdfViewSimple(link, title, parentTitle);
        co_await std::move(viewing);
    } else {
        // Downloaded inside the app: the token never reaches the browser.
        auto exporting = ExportHelper::exportFileOrThrow(endpoint, params);
        co_await std::move(exporting);
    }
}

} // namespace corvane
