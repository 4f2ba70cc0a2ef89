/*
 * Checks a messenger that routes each message by its static type to handlers registered under a
 * recipient's address. The tests cover removal by type, by recipient and by destruction of a
 * QObject, as well as changes made while a send is running or from several threads. Most
 * recipients are plain local integers, because their address is all that matters. The last test
 * covers the recorder helper, which registers itself on a shared messenger and leaves it when
 * destroyed.
 */
#include "platform/mvvm/Messenger.h"

#include "support/MessengerRecorder.h"

#include <gtest/gtest.h>

#include <QObject>

#include <atomic>
#include <thread>
#include <vector>

namespace rewinda::platform::mvvm {
namespace {

using namespace Qt::StringLiterals;

struct BaseMessage {
    int value = 0;
};
// Adds nothing to its base, so a difference in delivery can come from the type alone.
struct DerivedMessage : BaseMessage {};
struct OtherMessage {
    QString text;
};

TEST(MessengerTest, DeliversOnlyToHandlersOfTheExactStaticType) {
    Messenger messenger;
    int recipient = 0;
    std::vector<QString> seen;
    messenger.Register<BaseMessage>(&recipient,
                                    [&](const BaseMessage& m) { seen.push_back(u"base %1"_s.arg(m.value)); });
    messenger.Register<DerivedMessage>(
        &recipient, [&](const DerivedMessage& m) { seen.push_back(u"derived %1"_s.arg(m.value)); });

    DerivedMessage derived;
    derived.value = 2;
    // The template argument is deduced as DerivedMessage, so the base handler is not called
    // although the object is also a BaseMessage.
    messenger.Send(derived);
    messenger.Send<BaseMessage>(derived);  // sent as its base: only base handlers
    messenger.Send(OtherMessage{});        // nobody registered: dropped without error

    EXPECT_EQ(seen, (std::vector<QString>{u"derived 2"_s, u"base 2"_s}));
}

TEST(MessengerTest, UnregisterByTypeKeepsTheRecipientsOtherTypes) {
    Messenger messenger;
    int recipient = 0;
    int other = 0;
    int base = 0;
    int others = 0;
    int foreign = 0;
    messenger.Register<BaseMessage>(&recipient, [&](const BaseMessage&) { ++base; });
    messenger.Register<OtherMessage>(&recipient, [&](const OtherMessage&) { ++others; });
    messenger.Register<BaseMessage>(&other, [&](const BaseMessage&) { ++foreign; });

    // Removes one pair of type and recipient: the same recipient keeps OtherMessage, and the other
    // recipient keeps BaseMessage.
    messenger.Unregister<BaseMessage>(&recipient);
    messenger.Send(BaseMessage{});
    messenger.Send(OtherMessage{});
    EXPECT_EQ(base, 0);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(foreign, 1);

    // Without a type, everything registered for this recipient goes.
    messenger.Unregister(&recipient);
    messenger.Send(OtherMessage{});
    EXPECT_EQ(others, 1);
    EXPECT_FALSE(messenger.HasRegistrations<OtherMessage>());
    // Still true because of the second recipient, which was never unregistered.
    EXPECT_TRUE(messenger.HasRegistrations<BaseMessage>());
}

TEST(MessengerTest, UnregisteringDuringASendIsSafe) {
    Messenger messenger;
    int first = 0;
    int second = 0;
    std::vector<int> calls;
    // The first handler removes itself and the second recipient; the second must not run.
    messenger.Register<BaseMessage>(&first, [&](const BaseMessage&) {
        calls.push_back(1);
        // The handler goes on using its captures after removing itself, so the messenger has to
        // keep the running closure alive until it returns.
        messenger.Unregister(&first);
        messenger.Unregister<BaseMessage>(&second);
        messenger.Register<BaseMessage>(&first, [&](const BaseMessage&) { calls.push_back(3); });
    });
    messenger.Register<BaseMessage>(&second, [&](const BaseMessage&) { calls.push_back(2); });

    messenger.Send(BaseMessage{});
    EXPECT_EQ(calls, std::vector<int>{1});  // a handler added during a send waits for the next one
    messenger.Send(BaseMessage{});
    // Both original handlers are gone by now, so the second send adds just the 3 from the handler
    // registered during the first.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(MessengerTest, DestroyedQObjectRecipientIsDropped) {
    Messenger messenger;
    int calls = 0;
    auto* recipient = new QObject;
    messenger.Register<BaseMessage>(recipient, [&](const BaseMessage&) { ++calls; });
    messenger.Send(BaseMessage{});
    // No Unregister call here: destroying the QObject is enough to end its registration.
    delete recipient;
    messenger.Send(BaseMessage{});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(messenger.HasRegistrations<BaseMessage>());
}

// A QObject that is not the first base: its QObject address differs from its own.
struct Tagged {
    // The virtual destructor and the field give this base a size, which moves the QObject part of
    // Mixed away from the start of the object.
    virtual ~Tagged() = default;
    int tag = 0;
};
class Mixed : public Tagged, public QObject {};

TEST(MessengerTest, QObjectRecipientIsUnregisteredByItsOwnPointer) {
    Messenger messenger;
    Mixed mixed;
    int calls = 0;
    messenger.Register<BaseMessage>(&mixed, [&](const BaseMessage&) { ++calls; });
    // Register and Unregister must reduce the pointer to the same address. If one used the Mixed
    // address and the other the QObject address, nothing would be removed and the handler would
    // still run.
    messenger.Unregister(&mixed);
    messenger.Send(BaseMessage{});
    EXPECT_EQ(calls, 0);
}

TEST(MessengerTest, ConcurrentRegisterSendAndUnregister) {
    Messenger messenger;
    // Atomic, because a send on one thread may also run handlers registered by the others. Those
    // extra calls are why the total is checked as a minimum: 6 threads times 500 rounds gives at
    // least 3000.
    std::atomic<int> delivered{0};
    constexpr int kThreads = 6;
    constexpr int kRounds = 500;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each element's address stays put and can serve as that
    // thread's recipient.
    std::vector<int> recipients(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                messenger.Register<BaseMessage>(&recipients[t], [&](const BaseMessage&) { ++delivered; });
                messenger.Send(BaseMessage{});
                messenger.Unregister<BaseMessage>(&recipients[t]);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Every send sees at least its own thread's handler.
    EXPECT_GE(delivered.load(), kThreads * kRounds);
    // Each round removes what it registered, so nothing may be left after the joins.
    EXPECT_FALSE(messenger.HasRegistrations<BaseMessage>());
}

TEST(MessengerTest, DefaultIsOneSharedInstance) {
    EXPECT_EQ(Messenger::Default(), Messenger::Default());
    EXPECT_NE(Messenger::Default(), nullptr);
}

TEST(MessengerRecorderTest, RecordsChosenTypesInOrderAndStopsWhenDestroyed) {
    auto messenger = std::make_shared<Messenger>();
    {
        // The inner scope destroys the recorder while the messenger lives on, so the check after
        // it can see whether the registrations went too.
        testing::MessengerRecorder recorder(messenger);
        recorder.Record<BaseMessage>().Record<OtherMessage>();
        messenger->Send(BaseMessage{1});
        messenger->Send(DerivedMessage{});  // not chosen
        messenger->Send(OtherMessage{u"x"_s});
        messenger->Send(BaseMessage{2});

        // The derived message leaves no trace between the first two entries: recording goes by
        // exact type as well.
        EXPECT_EQ(recorder.Order(), (std::vector<std::type_index>{typeid(BaseMessage), typeid(OtherMessage),
                                                                  typeid(BaseMessage)}));
        ASSERT_EQ(recorder.Count<BaseMessage>(), 2);
        EXPECT_EQ(recorder.Last<BaseMessage>()->value, 2);
        EXPECT_EQ(recorder.Messages<OtherMessage>().front().text, u"x"_s);
        EXPECT_FALSE(recorder.Last<DerivedMessage>().has_value());
    }
    EXPECT_FALSE(messenger->HasRegistrations<BaseMessage>());
}

}  // namespace
}  // namespace rewinda::platform::mvvm
