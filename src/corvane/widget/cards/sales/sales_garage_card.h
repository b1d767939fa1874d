// The business card of the business lists (branches, the salesman's businesses): the first
// picture (120 high; a placeholder picture icon when there is none) with a rating badge when
// a rating is given, the name ("Garage name unavailable" when empty), the type label and
// category joined by " • ", the services line, the place line, the repair count when above 0,
// and call and WhatsApp buttons (each shown when its action is given, disabled while the phone
// is empty). A click anywhere else on the card runs its tap action.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;

namespace corvane {

class ActionIconButton;

class SalesGarageCard final : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<QCoro::Task<>()>;

    struct Values {
        QString id;
        QString name;
        QString phone;
        QString address;
        std::optional<qint64> repairCount;
        QString typeLabel;
        QString category;
        QString services;
        QString city;
        QString state;
        QString country;
        QString location;
        std::optional<double> rating;
        std::optional<qint64> reviewCount;
        QStringList images;
    };
    struct Params {
        Values values;
        Action onTap;
        Action onCall;
        Action onWhatsApp;
    };

    explicit SalesGarageCard(Params params, QWidget* parent = nullptr);
    ~SalesGarageCard() override;

    [[nodiscard]] const Values& values() const { return params_.values; }
    // The texts as shown ("" for a line not shown).
    [[nodiscard]] static QString nameText(const QString& name);
    [[nodiscard]] static QString typeLine(const QString& typeLabel, const QString& category);
    [[nodiscard]] static QString placeLine(const Values& values);
    [[nodiscard]] bool showsPlaceholder() const { return placeholder_ != nullptr; }
    [[nodiscard]] QWidget* picture() const { return picture_; }
    [[nodiscard]] ActionIconButton* callButton() const { return call_; }
    [[nodiscard]] ActionIconButton* whatsAppButton() const { return whatsApp_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void run(const Action& action);

    Params params_;
    QWidget* picture_ = nullptr;
    QLabel* placeholder_ = nullptr;
    ActionIconButton* call_ = nullptr;
    ActionIconButton* whatsApp_ = nullptr;
    bool running_ = false;
};

} // namespace corvane
