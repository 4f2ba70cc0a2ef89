/*
 * Checks how a QObject with named properties announces changes: a raised name goes out first as
 * the general propertyChanged signal and then as the notify signal of the matching Q_PROPERTY.
 * Sample supplies the properties, its setters go through Set or SetIfChanged, and the tests count
 * the emitted signals. Sender and receivers share one thread, so signals arrive during the call
 * and the counts can be read right after it.
 */
#include "platform/mvvm/ObservableObject.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace rewinda::platform::mvvm {
namespace {

// Q_OBJECT in a .cpp file needs the .moc include at the bottom, or the signals and the meta-object
// have no definition. The setters raise names with a capital (IsLoading) while the properties
// start in lower case (isLoading), so each raise depends on the lookup bridging that difference.
class Sample : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(int level READ Level NOTIFY levelChanged)
    // Two properties sharing one notify signal.
    Q_PROPERTY(int width READ Level NOTIFY sizeChanged)
    Q_PROPERTY(int height READ Level NOTIFY sizeChanged)

public:
    bool IsLoading() const { return isLoading_; }
    void SetIsLoading(bool value) { Set(isLoading_, value, u"IsLoading"); }
    QString Title() const { return title_; }
    // Passes on whether the value changed, which SetIsLoading and SetLevel cannot report because
    // Set raises on each write.
    bool SetTitle(const QString& value) { return SetIfChanged(title_, value, u"Title"); }
    int Level() const { return level_; }
    void SetLevel(int value) { Set(level_, value, u"Level"); }

signals:
    void isLoadingChanged();
    void titleChanged();
    // Takes an argument, so raising it means reading the property first and sending the value
    // along.
    void levelChanged(int level);
    void sizeChanged();

private:
    bool isLoading_ = false;
    QString title_;
    int level_ = 0;
};

TEST(ObservableObjectTest, NameReachesTheLowerCasedNotifySignalAfterThePropertyChangedSignal) {
    Sample sample;
    QStringList order;
    // Both handlers append to one list, which shows their relative order; two separate spies would
    // only give counts.
    QObject::connect(&sample, &ObservableObject::propertyChanged,
                     [&](const QString& name) { order << name; });
    QObject::connect(&sample, &Sample::isLoadingChanged, [&] { order << QStringLiteral("notify"); });
    QSignalSpy title(&sample, &Sample::titleChanged);

    sample.SetIsLoading(true);
    EXPECT_EQ(order, QStringList({QStringLiteral("IsLoading"), QStringLiteral("notify")}));
    EXPECT_EQ(title.count(), 0);
}

TEST(ObservableObjectTest, EmptyNameEmitsEveryNotifySignalOnce) {
    Sample sample;
    // Written before the spies exist, so this raise is not counted. 7 also differs from the
    // initial 0.
    sample.SetLevel(7);
    QSignalSpy loading(&sample, &Sample::isLoadingChanged);
    QSignalSpy title(&sample, &Sample::titleChanged);
    QSignalSpy level(&sample, &Sample::levelChanged);
    QSignalSpy size(&sample, &Sample::sizeChanged);
    QSignalSpy named(&sample, &ObservableObject::propertyChanged);
    // objectName is inherited from QObject and has a notify signal of its own, which must stay
    // silent here.
    QSignalSpy objectName(&sample, &QObject::objectNameChanged);

    sample.RaisePropertyChanged(u"");

    EXPECT_EQ(loading.count(), 1);
    EXPECT_EQ(title.count(), 1);
    ASSERT_EQ(level.count(), 1);
    EXPECT_EQ(level.at(0).at(0).toInt(), 7);  // a notify with a value carries the current one
    // width and height both name sizeChanged, yet it may go out just once.
    EXPECT_EQ(size.count(), 1);
    EXPECT_EQ(objectName.count(), 0);
    ASSERT_EQ(named.count(), 1);
    EXPECT_TRUE(named.at(0).at(0).toString().isEmpty());
}

TEST(ObservableObjectTest, UnknownNameOnlyEmitsPropertyChanged) {
    Sample sample;
    QSignalSpy named(&sample, &ObservableObject::propertyChanged);
    QSignalSpy loading(&sample, &Sample::isLoadingChanged);
    sample.RaisePropertyChanged(u"Nothing");
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(loading.count(), 0);
}

TEST(ObservableObjectTest, SetRaisesOnEveryWriteSetIfChangedOnlyOnChange) {
    Sample sample;
    QSignalSpy loading(&sample, &Sample::isLoadingChanged);
    QSignalSpy title(&sample, &Sample::titleChanged);

    // false is already the initial value, so neither write changes the field, and both must still
    // raise.
    sample.SetIsLoading(false);
    sample.SetIsLoading(false);
    EXPECT_EQ(loading.count(), 2);

    EXPECT_TRUE(sample.SetTitle(QStringLiteral("a")));
    EXPECT_FALSE(sample.SetTitle(QStringLiteral("a")));
    EXPECT_EQ(title.count(), 1);
    // Absent and empty are different values.
    EXPECT_TRUE(sample.SetTitle(QString()));
    EXPECT_TRUE(sample.SetTitle(QStringLiteral("")));
    EXPECT_EQ(title.count(), 3);
}

}  // namespace
}  // namespace rewinda::platform::mvvm

#include "ObservableObjectTest.moc"
