// The document viewer: fetches one PDF that the service renders (invoice, estimate, voucher,
// report) with the user's headers, shows it from memory, and offers print and download on
// a bottom bar that is always shown; share, WhatsApp and the payment QR card go through the
// card actions. Built by the "/pdf-viewer" route or pushed directly.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedWidget;
class QToolButton;

namespace corvane {

class PDFViewerScreen final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString pdfUrl{};
        QString title = QStringLiteral("PDF Viewer");
        QString pdfDownloadUrl{};
        std::optional<QString> countryCode{};
        std::optional<QString> phoneNumber{};
        std::optional<QString> qrUrl{};
        std::optional<double> dueAmount{};
    };

    // The parts read from a document title made by the card actions; absent parts are none.
    struct ParsedTitle {
        std::optional<QString> invoiceNumber;
        std::optional<QString> estimateNumber;
        std::optional<QString> vehicleNumber;
        std::optional<QString> jobCardNumber;
        std::optional<QString> username;
        std::optional<QString> status;
    };

    // Logs the start-up line and starts the one fetch.
    explicit PDFViewerScreen(Params params, QWidget* parent = nullptr);
    ~PDFViewerScreen() override;

    [[nodiscard]] static ParsedTitle parseTitle(const QString& title);
    // The Downloads file name of a title: trimmed, characters that file systems refuse (and
    // control characters) as "_", ".pdf" added unless present in any letter case; an empty
    // title gives "Document.pdf".
    [[nodiscard]] static QString downloadFileName(const QString& title);

    [[nodiscard]] const Params& params() const { return params_; }
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] bool hasLoadError() const { return hasLoadError_; }
    [[nodiscard]] const std::optional<QByteArray>& pdfBytes() const { return pdfBytes_; }
    [[nodiscard]] QPdfDocument* document() const { return document_; }

signals:
    // The loading, error or loaded state changed.
    void stateChanged();

private:
    QCoro::Task<> fetchPdfFromUrl(QString url);
    QCoro::Task<> printPdf();
    QCoro::Task<> handleDownloadPdf();
    QCoro::Task<> handleSharePdf();
    QCoro::Task<> shareToWhatsApp();
    QCoro::Task<> shareQrCodeToWhatsApp();
    void retry();
    void setState(bool loading, bool error);
    void showBytes(const QByteArray& bytes);
    QWidget* buildAppBar();
    QWidget* buildErrorState();
    QWidget* buildBottomActionBar();
    QToolButton* buildActionButton(const QString& objectName, const QString& label,
                                   const QString& icon, const QColor& color, bool compact);

    Params params_;
    std::optional<QByteArray> pdfBytes_;
    bool isLoading_ = true;
    bool hasLoadError_ = false;
    QStackedWidget* body_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    QPdfView* pdfView_ = nullptr;
    QPdfDocument* document_ = nullptr;
};

} // namespace corvane
