#include "support/test_registry.h"

#include "platform/ui/controller_page.h"

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// What happened, in order, kept outside the objects that go.
struct Log {
    QStringList events;
    bool controllerAlive = true;
};

// A controller that writes down when it goes.
class Recorder final : public QObject {
public:
    explicit Recorder(Log* log)
        : log_(log) {}
    ~Recorder() override {
        log_->controllerAlive = false;
        log_->events.append(QStringLiteral("controller"));
    }

    [[nodiscard]] Log* log() const { return log_; }

private:
    Log* log_;
};

// A field that points into the controller, as the screens' fields, buttons and subscriptions
// do, and writes down whether the controller was still there when the field went.
class PointingField final : public QWidget {
public:
    PointingField(Recorder* controller, const QString& name, QWidget* parent = nullptr)
        : QWidget(parent)
        , log_(controller->log())
        , name_(name) {}
    ~PointingField() override {
        log_->events.append(name_ + (log_->controllerAlive ? QStringLiteral(" (alive)")
                                                           : QStringLiteral(" (gone)")));
    }

private:
    Log* log_;
    QString name_;
};

} // namespace

// A screen whose own members go before its children: without the page keeping the controller,
// its last reference would go with them.
class RecordingScreen final : public platform::ui::ControllerPage<Recorder> {
    Q_OBJECT
public:
    explicit RecordingScreen(std::shared_ptr<Recorder> controller)
        : ControllerPage(std::move(controller))
        , ownReference_(sharedController()) {
        auto* layout = new QVBoxLayout(this);
        auto* column = new QWidget(this);
        layout->addWidget(column);
        new PointingField(this->controller(), QStringLiteral("nested field"), column);
        layout->addWidget(new PointingField(this->controller(), QStringLiteral("field")));
    }

private:
    std::shared_ptr<Recorder> ownReference_;
};

class ControllerPageTest : public QObject {
    Q_OBJECT

private slots:
    void childrenGoWhileTheControllerLives_data() {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::newRow("the page holds the last reference") << false;
        QTest::newRow("a registry still holds it") << true;
    }
    void childrenGoWhileTheControllerLives() {
        QFETCH(bool, heldElsewhere);
        Log log;
        auto controller = std::make_shared<Recorder>(&log);
        std::weak_ptr<Recorder> watch = controller;
        auto* screen = new RecordingScreen(controller);
        QCOMPARE(screen->controller(), controller.get());
        if (!heldElsewhere)
            controller.reset();

        delete screen;

        QCOMPARE(log.events.size(), heldElsewhere ? 2 : 3);
        QVERIFY(log.events.contains(QStringLiteral("field (alive)")));
        QVERIFY(log.events.contains(QStringLiteral("nested field (alive)")));
        if (heldElsewhere) {
            QVERIFY(!watch.expired());
        } else {
            QVERIFY(watch.expired());
            QCOMPARE(log.events.last(), QStringLiteral("controller"));
        }
    }

    void childDeletedEarlierIsNotDeletedAgain() {
        Log log;
        auto* screen = new RecordingScreen(std::make_shared<Recorder>(&log));
        QPointer<QWidget> first =
            screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first();
        delete first.data();
        QVERIFY(first.isNull());
        delete screen;
        QCOMPARE(log.events.last(), QStringLiteral("controller"));
        QCOMPARE(log.events.size(), 3);
    }
};

VELKORA_TEST(ControllerPageTest)
#include "tst_controller_page.moc"
