/*
 * Tests the static IoC facade over a dependency container: registering by type, by run-time type
 * or by instance, then resolving, injecting and swapping the container. Small local interfaces and
 * implementations stand in for services, and pointer identity shows when an object is shared. The
 * facade is process-wide state, so the fixture clears it around each test.
 */
#include "data/foundation/IoC.h"

#include "data/foundation/Exception.h"

#include <gtest/gtest.h>

namespace rewinda::data {
namespace {

using platform::di::Deps;
using platform::mvvm::Messenger;

// Kind returns a different number for each implementation, which lets a test see which one was
// resolved through the interface.
struct IRequestMaker {
    virtual ~IRequestMaker() = default;
    virtual int Kind() const = 0;
};
struct IUriEncoder {
    virtual ~IUriEncoder() = default;
};
// Has two interface bases, so one object can answer for both of them.
struct PlainRequestMaker : IRequestMaker, IUriEncoder {
    int Kind() const override { return 1; }
};
struct SecondRequestMaker : IRequestMaker {
    int Kind() const override { return 2; }
};
// Takes its dependencies in two ways: the constructor argument is listed in Inject, and the
// encoder is fetched from the container in InjectMembers once the object exists.
struct Provider {
    using Inject = Deps<IRequestMaker>;
    explicit Provider(std::shared_ptr<IRequestMaker> maker) : requestMaker(std::move(maker)) {}
    void InjectMembers(platform::di::Container& c) { encoder = c.Get<IUriEncoder>(); }
    std::shared_ptr<IRequestMaker> requestMaker;
    std::shared_ptr<IUriEncoder> encoder;
};

class IoCTest : public ::testing::Test {
protected:
    // Clearing before as well as after keeps bindings left by other code in the same process from
    // reaching a test.
    void SetUp() override { IoC::Clear(); }
    void TearDown() override { IoC::Clear(); }
};

TEST_F(IoCTest, TypedRegistrationIsOneSharedInstance) {
    EXPECT_TRUE(IoC::ContainerEmpty());
    IoC::Register<IRequestMaker, PlainRequestMaker>();
    EXPECT_FALSE(IoC::ContainerEmpty());
    EXPECT_EQ(IoC::Get<IRequestMaker>(), IoC::Get<IRequestMaker>());
    EXPECT_TRUE(IoC::IsRegistered<IRequestMaker>());
}

TEST_F(IoCTest, TwoInterfacesShareOneInstanceAndInjectionFillsConstructorAndMembers) {
    IoC::Register<IRequestMaker, IUriEncoder, PlainRequestMaker>();
    const auto maker = IoC::Get<IRequestMaker>();
    // The two interface pointers address different base parts of one object, so they can't be
    // compared directly. Casting both to the concrete type makes the addresses comparable.
    EXPECT_EQ(dynamic_cast<PlainRequestMaker*>(maker.get()),
              dynamic_cast<PlainRequestMaker*>(IoC::Get<IUriEncoder>().get()));

    const auto provider = IoC::Get<Provider>();
    EXPECT_EQ(provider->requestMaker, maker);
    EXPECT_NE(provider->encoder, nullptr);
    EXPECT_NE(IoC::Get<Provider>(), provider);  // never registered: a new object each time

    // Buildup works on an object already made by hand, so only member injection can have filled
    // the encoder. It must be the same shared one the provider received.
    Provider existing(nullptr);
    IoC::Buildup(existing);
    EXPECT_EQ(existing.encoder, provider->encoder);
}

TEST_F(IoCTest, UnresolvableRequestsFailWithTheContainersError) {
    // An interface with no binding can't be constructed, so the lookup throws instead of returning
    // null.
    EXPECT_THROW(IoC::Get<IRequestMaker>(), InvalidOperationException);
    EXPECT_FALSE(IoC::IsRegistered<IRequestMaker>());
    EXPECT_THROW(IoC::Get(typeid(IRequestMaker)), InvalidOperationException);

    IoC::Register<IRequestMaker, PlainRequestMaker>();
    IoC::Register<IRequestMaker, SecondRequestMaker>();  // a second binding is added, not replacing
    try {
        // Adding the second binding succeeds; the conflict shows only when one instance is asked
        // for.
        IoC::Get<IRequestMaker>();
        FAIL() << "two bindings must not resolve";
    } catch (const InvalidOperationException& e) {
        EXPECT_TRUE(e.Message().contains(u"more than one"));
    }
}

TEST_F(IoCTest, UnregisterThenRunTimeRegisterResolvesTheNewImplementation) {
    IoC::Register<IRequestMaker, PlainRequestMaker>();
    EXPECT_EQ(IoC::Get<IRequestMaker>()->Kind(), 1);
    IoC::Unregister<IRequestMaker>();
    EXPECT_FALSE(IoC::IsRegistered(typeid(IRequestMaker)));
    EXPECT_THROW(IoC::Get<IRequestMaker>(), InvalidOperationException);

    // A type_info carries no way to build or cast a type, so the class and its interface are
    // declared before they are registered by run-time type.
    platform::di::Container::Declare<SecondRequestMaker, IRequestMaker>();
    IoC::Register(typeid(IRequestMaker), typeid(SecondRequestMaker));
    EXPECT_EQ(IoC::Get<IRequestMaker>()->Kind(), 2);
    // The untyped result must point at the interface part of the object, hence the conversion from
    // a typed pointer.
    EXPECT_EQ(IoC::Get(typeid(IRequestMaker)), std::shared_ptr<void>(IoC::Get<IRequestMaker>()));

    // SecondRequestMaker does not implement IUriEncoder, and that is caught at registration, not
    // at the first lookup.
    EXPECT_THROW(IoC::Register(typeid(IUriEncoder), typeid(SecondRequestMaker)), InvalidOperationException);
}

TEST_F(IoCTest, InstanceForms) {
    auto given = std::make_shared<SecondRequestMaker>();
    IoC::Register<IRequestMaker>(given);
    EXPECT_EQ(IoC::Get<IRequestMaker>(), given);

    auto encoder = std::make_shared<PlainRequestMaker>();
    // With only typeid(IUriEncoder) to go by, the container needs the declaration to find that
    // base within the object. The last check would fail if the address of the whole object were
    // handed out instead.
    platform::di::Container::Declare<PlainRequestMaker, IRequestMaker, IUriEncoder>();
    IoC::Register(typeid(IUriEncoder), encoder);
    EXPECT_EQ(IoC::Get<IUriEncoder>(), std::shared_ptr<IUriEncoder>(encoder));
}

TEST_F(IoCTest, SettingTheContainerMarksTheFacadeEmptyEvenWithBindings) {
    auto container = std::make_shared<platform::di::Container>();
    container->RegisterSingleton<PlainRequestMaker, IRequestMaker>();
    // This binding goes into the container that is about to be replaced, so it is no longer found
    // after the swap.
    IoC::Register<IUriEncoder, PlainRequestMaker>();
    IoC::SetContainer(container);
    // ContainerEmpty follows registrations made through the facade, not the contents of the
    // container. It is true here although IRequestMaker resolves two lines on.
    EXPECT_TRUE(IoC::ContainerEmpty());
    EXPECT_EQ(IoC::Container(), container);
    EXPECT_EQ(IoC::Get<IRequestMaker>()->Kind(), 1);
    EXPECT_FALSE(IoC::IsRegistered<IUriEncoder>());
    EXPECT_THROW(IoC::SetContainer(nullptr), ArgumentNullException);

    IoC::Clear();
    // Clear puts a different container in place, so the one passed in is no longer reached through
    // the facade.
    EXPECT_NE(IoC::Container(), container);
    EXPECT_FALSE(IoC::IsRegistered<IRequestMaker>());
}

TEST_F(IoCTest, MessengerFallsBackToTheDefaultOne) {
    EXPECT_EQ(IoC::Get<Messenger>(), Messenger::Default());  // unbound: not a fresh messenger
    IoC::Register<Messenger>(std::shared_ptr<Messenger>());
    EXPECT_EQ(IoC::Get<Messenger>(), Messenger::Default());  // bound to nothing
    // The null binding has to go first: registering adds a binding, and two of them would not
    // resolve.
    IoC::Unregister<Messenger>();
    auto own = std::make_shared<Messenger>();
    IoC::Register<Messenger>(own);
    EXPECT_EQ(IoC::Get<Messenger>(), own);
}

}  // namespace
}  // namespace rewinda::data
