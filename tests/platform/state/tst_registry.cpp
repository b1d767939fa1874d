// Controller lifecycle and the registry: first registration wins, permanence, forced removal,
// lazy registration, tags, route-bound removal, and a registration taken back without closing.
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/state/controller.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <memory>

using platform::state::Controller;
using platform::state::Registry;
using platform::state::RegistryError;

namespace {

// What happened to the probes of one test, in order ("init A", "ready A", "close A", ...).
struct Journal {
    // Shared by all probes of a test, so the list shows the order of events across controllers and
    // not just within one.
    QStringList events;
    // The cast gives a plain int, because QCOMPARE wants both sides to have the same type and the
    // tests compare with int literals.
    [[nodiscard]] int count(const QString& event) const { return int(events.count(event)); }
};

// Writes each of its lifecycle hooks to the journal. It keeps only a raw pointer, so the journal
// must outlive the probe, including the onClose() that may run while a registry is being
// destroyed.
class Probe : public Controller {
    Q_OBJECT

public:
    Probe(Journal* journal, QString name)
        : journal_(journal)
        , name_(std::move(name)) {}
    [[nodiscard]] const QString& name() const { return name_; }

protected:
    void onInit() override { journal_->events << QStringLiteral("init ") + name_; }
    void onReady() override { journal_->events << QStringLiteral("ready ") + name_; }
    void onClose() override { journal_->events << QStringLiteral("close ") + name_; }

private:
    Journal* journal_;
    QString name_;
};

// Behaves like Probe but is a type of its own. Registrations are keyed by the type named in the
// call, so it gets a separate slot and is not found as a Probe, nor a Probe as an OtherProbe.
class OtherProbe final : public Probe {
    Q_OBJECT
public:
    using Probe::Probe;
};

// A controller whose own method ends its registration (as a screen's controller does when its
// action replaces the navigation stack), then goes on with its members.
class SelfRemover final : public Controller {
    Q_OBJECT
public:
    // Takes the registry it will be registered in, as finish() removes the entry from there. Both
    // pointers are borrowed and must stay valid until finish() has returned.
    SelfRemover(Registry* registry, QStringList* log)
        : registry_(registry)
        , log_(log) {}

    platform::state::Rx<bool> busy{false};

    // Removes the registration that may hold the last reference to this object, then goes on using
    // members. That works because the registry closes the controller at once but drops its
    // reference only when posted events are delivered. With an immediate release the second
    // busy.set() would touch a destroyed object.
    void finish() {
        busy.set(true);
        registry_->remove<SelfRemover>();
        // Still this object: closed, no longer registered, and not yet released.
        busy.set(false);
        log_->append(
            QStringLiteral("finished, closed %1, busy %2").arg(isClosed()).arg(busy.get()));
    }

private:
    Registry* registry_;
    QStringList* log_;
};

// A registered object that is not a controller.
struct PlainService {
    int value = 0;
};

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every case
// starts with an empty journal and a new registry.
class RegistryTest : public QObject {
    Q_OBJECT

private:
    // Declared before registry_ and so destroyed after it, since members go in reverse order.
    // Probes that the registry closes as it goes still have a journal to write to.
    Journal journal_;
    std::unique_ptr<Registry> registry_;

    // Only builds the probe. Nothing reaches the journal until a registration runs onInit(), so a
    // probe that put() turns away leaves no trace there.
    std::shared_ptr<Probe> probe(const QString& name) {
        return std::make_shared<Probe>(&journal_, name);
    }

private slots:
    void init() {
        // Resetting the registry in cleanup() can still add "close" entries, so the journal has to
        // be emptied before the next case starts.
        journal_ = {};
        registry_ = std::make_unique<Registry>();
    }
    void cleanup() { registry_.reset(); }

    void secondPutReturnsTheFirstInstance_data() {
        QTest::addColumn<bool>("firstPermanent");
        QTest::addColumn<bool>("secondPermanent");
        QTest::newRow("both plain") << false << false;
        QTest::newRow("first permanent") << true << false;
        QTest::newRow("second permanent") << false << true;
    }
    void secondPutReturnsTheFirstInstance() {
        QFETCH(bool, firstPermanent);
        QFETCH(bool, secondPermanent);
        const auto first = registry_->put(probe("A"), {}, firstPermanent);
        int factoryCalls = 0;
        // With the key already taken the factory is not called at all, so factoryCalls stays 0.
        // The other form of put(), used for "C" below, receives a finished object and drops it
        // without running its onInit().
        const auto second = registry_->put<Probe>(
            [&] {
                ++factoryCalls;
                return probe("B");
            },
            {}, secondPermanent);
        QCOMPARE(second, first);
        QCOMPARE(factoryCalls, 0);
        const auto third = registry_->put(probe("C"), {}, secondPermanent);
        QCOMPARE(third, first);
        QCOMPARE(journal_.events, QStringList{"init A"});

        // The first registration fixed the permanence.
        QCOMPARE(registry_->remove<Probe>(), !firstPermanent);
        QCOMPARE(registry_->isRegistered<Probe>(), firstPermanent);
    }

    // Of the four combinations only a permanent entry without force survives; force makes no
    // difference to a plain one.
    void removeRespectsPermanence_data() {
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("removed");
        QTest::newRow("plain") << false << false << true;
        QTest::newRow("plain, forced") << false << true << true;
        QTest::newRow("permanent") << true << false << false;
        QTest::newRow("permanent, forced") << true << true << true;
    }
    void removeRespectsPermanence() {
        QFETCH(bool, permanent);
        QFETCH(bool, force);
        QFETCH(bool, removed);
        // put() returns a shared_ptr that ends with this statement, which leaves the registry as
        // the only owner. The QPointer watches the object without keeping it alive and turns null
        // when it is destroyed.
        QPointer<Probe> watch = registry_->put(probe("A"), {}, permanent).get();
        QCOMPARE(registry_->remove<Probe>({}, force), removed);
        QCOMPARE(registry_->isRegistered<Probe>(), !removed);
        QCOMPARE(journal_.count("close A"), removed ? 1 : 0);
        // The registry held the only reference: a removed controller is gone on the next turn.
        QVERIFY(!watch.isNull());
        // Delivers the queued release without a running event loop. Up to here even a removed
        // probe still exists, which the check above relies on.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(watch.isNull(), removed);
        // Removing again changes nothing and closes nothing twice.
        registry_->remove<Probe>({}, force);
        QCOMPARE(journal_.count("close A"), removed ? 1 : 0);
    }

    void removedInstanceHeldElsewhereIsClosedOnce() {
        auto held = registry_->put(probe("A"));
        QVERIFY(registry_->remove<Probe>());
        QVERIFY(held->isClosed());
        // The registry has closed the probe already, so this second close() does nothing, and a
        // holder need not ask isClosed() first.
        held->close();
        QCOMPARE(journal_.count("close A"), 1);
        // A new registration of the type builds a new instance.
        const auto next = registry_->put(probe("B"));
        QVERIFY(next != held);
        // No "ready" entry appears because this test delivers no posted events, and onReady()
        // waits for them.
        QCOMPARE(journal_.events, (QStringList{"init A", "close A", "init B"}));
    }

    void forgetTakesTheRegistrationBackWithoutClosing_data() {
        QTest::addColumn<bool>("permanent");
        QTest::newRow("plain") << false;
        QTest::newRow("permanent") << true;
    }
    // forget() ends a registration by instance and not by key: the pointer handed in must be the
    // registered one. Permanence does not stop it, so both rows expect the same result.
    void forgetTakesTheRegistrationBackWithoutClosing() {
        QFETCH(bool, permanent);
        auto held = registry_->put(probe("A"), {}, permanent);
        // Another instance of the type is not the registered one: nothing happens.
        QVERIFY(!registry_->forget(probe("other")));
        // A nullptr carries no type, so the template argument is needed to name the registration.
        // The answer is false and the entry stays.
        QVERIFY(!registry_->forget<Probe>(nullptr));
        QVERIFY(registry_->isRegistered<Probe>());

        QVERIFY(registry_->forget(held));
        QVERIFY(!registry_->isRegistered<Probe>());
        QVERIFY(!held->isClosed());
        // The entry is gone, so the same instance is no longer a match and the second attempt
        // reports false.
        QVERIFY(!registry_->forget(held));
        // Also delivers the pending onReady(). A forgotten controller was not closed and still
        // becomes ready, hence "ready A" in the journal below.
        QCoreApplication::sendPostedEvents();
        // The holder keeps it; the registry's own reference went, and a removeAll closes nothing.
        QCOMPARE(held.use_count(), 1);
        registry_->removeAll();
        QCOMPARE(journal_.events, (QStringList{"init A", "ready A"}));
    }

    void removalClosesNowAndReleasesOnTheNextTurn() {
        QPointer<Probe> watch = registry_->put(probe("A")).get();
        QVERIFY(registry_->remove<Probe>());
        QVERIFY(!registry_->isRegistered<Probe>());
        // Closed and unregistered, yet still in memory, so a caller further up the stack that is
        // inside the object can return normally.
        QVERIFY(!watch.isNull());
        QVERIFY(watch->isClosed());
        QCOMPARE(journal_.events, (QStringList{"init A", "close A"}));
        // A successor may be registered at once, beside the closed one.
        QPointer<Probe> next = registry_->put(probe("B")).get();
        // Comparing addresses means something here because the closed probe has not been freed, so
        // the new one cannot have taken over its memory.
        QVERIFY(next != watch);
        QCoreApplication::sendPostedEvents();
        QVERIFY(watch.isNull());
        QVERIFY(!next.isNull());

        // The same for removeAll.
        registry_->removeAll();
        QVERIFY(!next.isNull() && next->isClosed());
        QCoreApplication::sendPostedEvents();
        QVERIFY(next.isNull());
    }

    // The method runs to its end on the live object (this test also runs clean under
    // AddressSanitizer: nothing is touched after its release).
    void controllerRemovingItselfInItsOwnMethod() {
        // Outlives the controller, which appends to it through a raw pointer.
        QStringList log;
        QPointer<SelfRemover> watch =
            registry_->put(std::make_shared<SelfRemover>(registry_.get(), &log)).get();
        // Called through the QPointer, so the test holds no reference of its own. Only the delayed
        // release in the registry keeps the object alive until finish() returns.
        watch->finish();
        // "closed 1" shows that remove() had closed the controller before it returned, and "busy
        // 0" that the assignment after it still took effect.
        QCOMPARE(log, QStringList{"finished, closed 1, busy 0"});
        QVERIFY(!registry_->isRegistered<SelfRemover>());
        QCoreApplication::sendPostedEvents();
        QVERIFY(watch.isNull());
    }

    // A registry that is itself destroyed releases its instances at once.
    void destroyedRegistryReleasesAtOnce() {
        QPointer<Probe> watch = registry_->put(probe("A")).get();
        registry_.reset();
        // There is no sendPostedEvents() before this check, in contrast to remove() and
        // removeAll(), after which the object lives until the next turn. The probe is still closed
        // first, as the journal shows.
        QVERIFY(watch.isNull());
        QCOMPARE(journal_.events, (QStringList{"init A", "close A"}));
    }

    void findAndTryFind() {
        // tryFind() answers a missing entry with an empty pointer, while find() below throws for
        // it.
        QVERIFY(!registry_->tryFind<Probe>());
        try {
            std::ignore = registry_->find<Probe>(QStringLiteral("42"));
            // QFAIL returns from the test, so a find() that succeeds is reported and cannot pass
            // by skipping the catch block.
            QFAIL("find of a missing registration must throw");
        } catch (const RegistryError& e) {
            const QString message = QString::fromUtf8(e.what());
            // The message has to name the type, the quoted tag and the reason. The exception is
            // caught by hand because QVERIFY_THROWS_EXCEPTION checks only its type and gives no
            // access to the text.
            QVERIFY2(message.contains("Probe") && message.contains("\"42\"") &&
                         message.contains("not registered"),
                     qPrintable(message));
        }
        const auto a = registry_->put(probe("A"));
        QCOMPARE(registry_->find<Probe>(), a);
        QCOMPARE(registry_->tryFind<Probe>(), a);
        // Keyed by the registered type exactly.
        QVERIFY(!registry_->tryFind<OtherProbe>());
        // Probe is registered at this point, so an empty pointer is refused even where put() would
        // otherwise return the existing instance.
        QVERIFY_THROWS_EXCEPTION(RegistryError, registry_->put(std::shared_ptr<Probe>()));
    }

    // The key is the type together with the tag, and having no tag is a key of its own. Three
    // probes therefore live side by side, and removing "1" touches neither "2" nor the untagged
    // one.
    void tagsKeepInstancesApart() {
        const auto one = registry_->put(probe("1"), QStringLiteral("1"));
        const auto two = registry_->put(probe("2"), QStringLiteral("2"));
        const auto untagged = registry_->put(probe("none"));
        QVERIFY(one != two && one != untagged);
        QCOMPARE(registry_->find<Probe>(QStringLiteral("2")), two);
        QVERIFY(registry_->remove<Probe>(QStringLiteral("1")));
        QVERIFY(!registry_->isRegistered<Probe>(QStringLiteral("1")));
        QVERIFY(registry_->isRegistered<Probe>(QStringLiteral("2")));
        QVERIFY(registry_->isRegistered<Probe>());
        QCOMPARE(journal_.count("close 1"), 1);
        QCOMPARE(journal_.count("close 2"), 0);
    }

    void lazyPutBuildsOnFirstFindOnly() {
        int built = 0;
        // The registration counts as present from here on, though nothing has been built. The
        // factory runs later and captures by reference, so built has to outlive the entry's last
        // possible use.
        registry_->lazyPut<Probe>([&] {
            ++built;
            return probe("L");
        });
        QVERIFY(registry_->isRegistered<Probe>());
        QCOMPARE(built, 0);
        QVERIFY(journal_.events.isEmpty());
        const auto first = registry_->find<Probe>();
        const auto again = registry_->find<Probe>();
        QCOMPARE(built, 1);
        QCOMPARE(first, again);
        QCOMPARE(journal_.events, QStringList{"init L"});
        // A later lazyPut of the same key is ignored.
        registry_->lazyPut<Probe>([&] { return probe("M"); });
        QCOMPARE(registry_->find<Probe>()->name(), QStringLiteral("L"));
        // Removing an instance that was built lazily closes it and forgets the factory.
        QVERIFY(registry_->remove<Probe>());
        QCOMPARE(journal_.count("close L"), 1);
        QVERIFY(!registry_->isRegistered<Probe>());
    }

    void putOverALazyRegistrationBuildsIt() {
        registry_->lazyPut<Probe>([&] { return probe("lazy"); });
        // An entry that has only a factory still wins over a finished object: put() runs the
        // factory and returns its result. The eager probe is dropped before its onInit(), so the
        // journal holds just "init lazy".
        const auto got = registry_->put(probe("eager"));
        QCOMPARE(got->name(), QStringLiteral("lazy"));
        QCOMPARE(journal_.events, QStringList{"init lazy"});
    }

    void fenixKeepsItsFactory() {
        int built = 0;
        registry_->lazyPut<Probe>(
            [&] {
                ++built;
                return probe(QString::number(built));
            },
            {}, true);
        // The last lazyPut() argument, true, makes the factory survive a plain remove(). Instance
        // 1 is closed, the key stays registered, and the next find() builds instance 2.
        const auto first = registry_->find<Probe>();
        QVERIFY(registry_->remove<Probe>());
        QVERIFY(first->isClosed());
        QVERIFY(registry_->isRegistered<Probe>());
        QCOMPARE(registry_->find<Probe>()->name(), QStringLiteral("2"));
        // Forced removal ends the registration.
        QVERIFY(registry_->remove<Probe>({}, true));
        QVERIFY(!registry_->isRegistered<Probe>());
        QCOMPARE(journal_.events, (QStringList{"init 1", "close 1", "init 2", "close 2"}));
    }

    void factoriesMayUseTheRegistry() {
        // A controller whose construction finds or registers another one.
        const auto outer = registry_->put<OtherProbe>([&] {
            // Runs while the outer put() is still in progress, so the registry cannot rely on its
            // table staying unchanged across a factory call. The inner registration completes
            // first, which puts "init inner" before "init outer".
            registry_->put(probe("inner"));
            return std::make_shared<OtherProbe>(&journal_, "outer");
        });
        QVERIFY(registry_->isRegistered<Probe>());
        QCOMPARE(outer->name(), QStringLiteral("outer"));
        QCOMPARE(journal_.events, (QStringList{"init inner", "init outer"}));

        // A lazy factory that asks for its own type fails clearly instead of recursing.
        registry_->lazyPut<OtherProbe>(
            [&] {
                // The entry is being built at this moment, so the nested find() throws. The
                // exception leaves through the factory and the outer find(), and the return below
                // is not reached.
                std::ignore = registry_->find<OtherProbe>(QStringLiteral("self"));
                return std::make_shared<OtherProbe>(&journal_, "never");
            },
            QStringLiteral("self"));
        QVERIFY_THROWS_EXCEPTION(RegistryError,
                                 std::ignore = registry_->find<OtherProbe>(QStringLiteral("self")));
        // A failed build does not cost the entry its registration.
        QVERIFY(registry_->isRegistered<OtherProbe>(QStringLiteral("self")));
    }

    void plainObjectsAreRegistered() {
        auto service = std::make_shared<PlainService>();
        service->value = 7;
        // An object with no lifecycle follows the same rules of permanence: the unforced remove()
        // below returns false and the forced one true.
        registry_->put(service, {}, true);
        QCOMPARE(registry_->find<PlainService>()->value, 7);
        QVERIFY(!registry_->remove<PlainService>());
        QVERIFY(registry_->remove<PlainService>({}, true));
        QVERIFY(!registry_->isRegistered<PlainService>());
    }

    void onReadyRunsOnTheNextTurn() {
        const auto a = registry_->put(probe("A"));
        const auto b = registry_->put(probe("B"), QStringLiteral("b"));
        // onInit() has already run inside put(), while onReady() waits until posted events are
        // delivered.
        QVERIFY(a->isInitialized() && !a->isReady());
        QVERIFY(registry_->remove<Probe>()); // A leaves before its ready turn
        QCOMPARE(journal_.events, (QStringList{"init A", "init B", "close A"}));
        registry_->remove<Probe>(); // nothing
        // a keeps the removed probe alive, so its object still exists when the ready turn comes.
        // Because it is closed, its onReady() must be skipped, and only "ready B" is added.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(journal_.events, (QStringList{"init A", "init B", "close A", "ready B"}));
        const auto c = registry_->put(probe("C"));
        QCoreApplication::sendPostedEvents();
        QVERIFY(c->isReady());
        QCOMPARE(journal_.events.last(), QStringLiteral("ready C"));
        QCOMPARE(journal_.count("ready A"), 0);
        QVERIFY(b->isReady());
    }

    void removeAllClosesEverythingNewestFirst() {
        registry_->put(probe("A"), {}, true);
        registry_->put(probe("B"), QStringLiteral("t"));
        registry_->lazyPut<OtherProbe>(
            [&] { return std::make_shared<OtherProbe>(&journal_, "C"); });
        // Nobody looks this entry up, so removeAll() discards it without running the factory, and
        // neither an init nor a close of "never" appears.
        registry_->lazyPut<OtherProbe>(
            [&] { return std::make_shared<OtherProbe>(&journal_, "never"); }, QStringLiteral("x"));
        // Builds C last, after A and B, so it is the first to be closed.
        std::ignore = registry_->find<OtherProbe>();
        // Permanence does not protect against removeAll(): A was registered as permanent and is
        // closed as well.
        registry_->removeAll();
        QCOMPARE(registry_->size(), 0);
        QCOMPARE(journal_.events,
                 (QStringList{"init A", "init B", "init C", "close C", "close B", "close A"}));
    }

    void routeBoundRegistrationsLeaveWithTheirRoute() {
        // The returned guard makes page-1 the current route, and what is registered while it
        // applies is bound to that route. It has to be kept in a variable so that it can be
        // released below.
        auto page1 = registry_->bindToRoute(QStringLiteral("page-1"));
        QCOMPARE(registry_->currentRoute(), QStringLiteral("page-1"));
        registry_->put(probe("A"));
        registry_->put(probe("P"), QStringLiteral("permanent"), true);
        registry_->lazyPut<OtherProbe>(
            [&] { return std::make_shared<OtherProbe>(&journal_, "L"); });
        std::ignore = registry_->find<OtherProbe>(); // built while page-1 is being built
        {
            // A nested guard makes page-2 the owner of new registrations inside this block.
            auto page2 = registry_->bindToRoute(QStringLiteral("page-2"));
            registry_->put(probe("C"), QStringLiteral("c"));
            registry_->put(probe("again")); // returns A; stays bound to page-1
        }
        // From here no route is current, so "outside" belongs to none, and neither routeRemoved()
        // call below takes it.
        page1.release();
        QVERIFY(registry_->currentRoute().isEmpty());
        registry_->put(probe("outside"), QStringLiteral("outside"));

        // Only "c" was first registered under page-2. The untagged probe stays, since asking for
        // it again from another page did not move its binding.
        registry_->routeRemoved(QStringLiteral("page-2"));
        QVERIFY(!registry_->isRegistered<Probe>(QStringLiteral("c")));
        QVERIFY(registry_->isRegistered<Probe>());

        // Takes the untagged probe and the lazily built L. The permanent probe was bound to page-1
        // too but stays, so leaving a route works like an unforced removal.
        registry_->routeRemoved(QStringLiteral("page-1"));
        QVERIFY(!registry_->isRegistered<Probe>());
        QVERIFY(!registry_->isRegistered<OtherProbe>());
        QVERIFY(registry_->isRegistered<Probe>(QStringLiteral("permanent")));
        QVERIFY(registry_->isRegistered<Probe>(QStringLiteral("outside")));
        QCOMPARE(journal_.count("close P"), 0);
        QCOMPARE(journal_.count("close outside"), 0);
        QCOMPARE(journal_.count("close again"), 0);
        // Newest first within the route.
        QVERIFY(journal_.events.indexOf("close L") < journal_.events.indexOf("close A"));
        QCOMPARE(journal_.count("close A"), 1);
    }

    // Logout removes what the account registered, permanent or not, and only that: what was
    // registered before the account, or during a pause (the sign-in screens), stays, and a lazy
    // registration made before the account keeps its factory but loses the instance it built.
    void accountBoundRegistrationsLeaveWithTheirAccount() {
        // Registered before setAccount(), so it belongs to no account and accountOf() reports an
        // empty string for it.
        registry_->put(probe("before"), QStringLiteral("before"));
        registry_->lazyPut<OtherProbe>(
            [&] { return std::make_shared<OtherProbe>(&journal_, "lazy"); });
        registry_->setAccount(QStringLiteral("A"));
        registry_->put(probe("A"));
        registry_->put(probe("P"), QStringLiteral("permanent"), true);
        std::ignore = registry_->find<OtherProbe>();              // built while A is signed in
        registry_->put(probe("again"), QStringLiteral("before")); // returns "before": not rebound
        {
            // account() still reports A during the pause, but new registrations are not bound to
            // it. The guard needs a name: an unnamed one would end the pause in the same
            // statement, and "signin" would leave with the account.
            const auto pause = registry_->pauseAccount();
            QCOMPARE(registry_->account(), QStringLiteral("A"));
            registry_->put(probe("signin"), QStringLiteral("signin"));
        }
        registry_->put(probe("after pause"), QStringLiteral("after"));
        QCOMPARE(registry_->accountOf<Probe>(), QStringLiteral("A"));
        QCOMPARE(registry_->accountOf<Probe>(QStringLiteral("before")), QString());
        QCOMPARE(registry_->accountOf<Probe>(QStringLiteral("signin")), QString());
        // The four are "A", "P", the OtherProbe instance built while A was signed in, and "after
        // pause". "before" and "signin" are not counted.
        QCOMPARE(registry_->accountSize(QStringLiteral("A")), 4);

        QCOMPARE(registry_->removeAccount(QStringLiteral("B")), 0);
        // Entries without an account report an empty string, so the empty name must match nothing.
        // Taken as an account, it would sweep away "before" and "signin".
        QCOMPARE(registry_->removeAccount(QString()), 0);
        // Returns the number of instances taken down. The lazy one is included although its
        // registration stays, so this count can exceed the number of keys that disappear.
        QCOMPARE(registry_->removeAccount(QStringLiteral("A")), 4);
        QCOMPARE(registry_->accountSize(QStringLiteral("A")), 0);
        QVERIFY(!registry_->isRegistered<Probe>());
        QVERIFY(!registry_->isRegistered<Probe>(QStringLiteral("permanent")));
        QVERIFY(!registry_->isRegistered<Probe>(QStringLiteral("after")));
        QVERIFY(registry_->isRegistered<Probe>(QStringLiteral("before")));
        QVERIFY(registry_->isRegistered<Probe>(QStringLiteral("signin")));
        QVERIFY(registry_->isRegistered<OtherProbe>());
        QCOMPARE(journal_.count("close lazy"), 1);
        QCOMPARE(journal_.count("close P"), 1);
        QCOMPARE(journal_.count("close before"), 0);
        QCOMPARE(journal_.count("close signin"), 0);
        // Newest first.
        QVERIFY(journal_.events.indexOf("close after pause") < journal_.events.indexOf("close A"));

        // The lazy registration builds afresh, for whoever is signed in next.
        registry_->setAccount(QStringLiteral("B"));
        // Runs the kept factory a second time, hence two "init lazy" entries. The new instance is
        // bound to the account current at the time of building, so B now has one.
        QCOMPARE(registry_->find<OtherProbe>()->name(), QStringLiteral("lazy"));
        QCOMPARE(journal_.count("init lazy"), 2);
        QCOMPARE(registry_->accountSize(QStringLiteral("B")), 1);
        registry_->removeAll();
        // removeAll() also ends the account, so later registrations are not bound to B.
        QVERIFY(registry_->account().isEmpty());
    }

    void controllerReleasesWhatItOwnsOnClose() {
        // Declared before the scope that refers to it, so the scope ends first and does not
        // outlive the clock.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scope(clock);
        platform::state::Rx<int> rx;
        int workerCalls = 0;
        int listenerCalls = 0;
        int timerCalls = 0;
        auto a = registry_->put(probe("A"));
        // Hands the controller a worker, a subscription and a timer. From here their lifetime
        // follows the controller, and closing it has to stop all three.
        a->addWorker(platform::state::ever(rx, [&] { ++workerCalls; }));
        a->own(rx.listen([&](const int&) { ++listenerCalls; }));
        a->own(clock.callAfter(100, nullptr, [&] { ++timerCalls; }));
        rx.set(1);
        QVERIFY(registry_->remove<Probe>());
        rx.set(2);
        // The timer was due at 100 and had not fired when the controller was removed. Going well
        // past that moment shows that it was cancelled and not merely late.
        clock.advance(1000);
        QCOMPARE(workerCalls, 1);
        QCOMPARE(listenerCalls, 1);
        QCOMPARE(timerCalls, 0);
        // a still holds the closed controller, so the count of 0 shows that closing it dropped the
        // listeners and not its destruction.
        QCOMPARE(rx.listenerCount(), 0);
        // Handed over after the close: stopped at once.
        a->addWorker(platform::state::ever(rx, [&] { ++workerCalls; }));
        rx.set(3);
        QCOMPARE(workerCalls, 1);
    }

    void appWideInstance() {
        auto& registry = Registry::instance();
        QCOMPARE(&registry, &Registry::instance());
        registry.put(probe("app"));
        QVERIFY(registry.isRegistered<Probe>());
        // The shared registry outlives this test, while the probe holds a raw pointer to this
        // object's journal. Clearing it here runs onClose() while the journal exists and leaves no
        // entry for later tests to find.
        registry.removeAll();
        QCOMPARE(journal_.count("close app"), 1);
    }
};

VELKORA_TEST(RegistryTest)
#include "tst_registry.moc"
