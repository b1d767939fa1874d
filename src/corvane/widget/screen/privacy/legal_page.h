// The privacy policy ("/privacy") and the terms and conditions ("/terms"): a header card with
// the title and the date of the last update, and the text as styled HTML, open without sign-in.
// Links in the text open in another program only for web, mail and phone links; the text view
// fetches nothing the HTML names (no images, no style sheets).
#pragma once

#include "corvane/widget/screen/privacy/controllers/legal_page_controller.h"
#include "platform/ui/controller_page.h"

#include <QTextBrowser>

#include <optional>

namespace corvane {

// A read-only HTML view as tall as its text (the page around it scrolls), styled by the page's
// style table, loading no resource of its own.
class LegalHtmlView final : public QTextBrowser {
    Q_OBJECT

public:
    explicit LegalHtmlView(const QString& html, QWidget* parent = nullptr);

    // The default style sheet of the text: the page's style table.
    [[nodiscard]] static QString styleTable();

    [[nodiscard]] QVariant loadResource(int type, const QUrl& name) override;
    [[nodiscard]] QSize sizeHint() const override;

private:
    void applyHeadingSizes();
    void fitHeight();
};

class LegalPageScreen : public platform::ui::ControllerPage<LegalPageController> {
    Q_OBJECT

public:
    ~LegalPageScreen() override;

    // "Mon D, YYYY" of an ISO date or date and time, as written (no conversion to local time);
    // "Unknown" for none or empty; a text that does not parse is returned unchanged.
    [[nodiscard]] static QString formatDate(const std::optional<QString>& text);

    // Opens a link of the text: web, mail and phone links go to the system; anything else, or a
    // link the system cannot open, is refused with a toast while the page is shown.
    void openLink(const QUrl& link);

protected:
    explicit LegalPageScreen(std::shared_ptr<LegalPageController> controller,
                             QWidget* parent = nullptr);

private:
    QWidget* buildBody();
    QWidget* buildPage(const LegalPage& page);
    QWidget* buildHeaderCard(const LegalPage& page);
    QWidget* buildDetailsCard(const LegalPage& page);
    QWidget* buildEmptyPage();
};

class PrivacyPolicy final : public LegalPageScreen {
    Q_OBJECT

public:
    explicit PrivacyPolicy(QWidget* parent = nullptr);
};

class TermsCondition final : public LegalPageScreen {
    Q_OBJECT

public:
    explicit TermsCondition(QWidget* parent = nullptr);
};

} // namespace corvane
