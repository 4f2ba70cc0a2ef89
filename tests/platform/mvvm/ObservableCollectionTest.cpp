/*
 * Checks a list that is a Qt item model and also raises property and collection change events.
 * Journal subscribes to all three kinds and writes them into one log, so a test can compare both
 * the content and the order of what an operation raises. The fixture attaches Qt's model tester to
 * the same list, which makes a breach of the model rules fatal in any fixture test. A typical test
 * changes the list, takes the log and compares it with the expected entries.
 */
#include "platform/mvvm/ObservableCollection.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

namespace rewinda::platform::mvvm {
namespace {

using namespace Qt::StringLiterals;

using Strings = ObservableCollection<QString>;

// Has no default case, so a compiler can warn when an enumerator is not handled. A value outside
// the enumeration gives an empty text.
QString ActionName(CollectionChangedAction action) {
    switch (action) {
        case CollectionChangedAction::Add:
            return QStringLiteral("Add");
        case CollectionChangedAction::Remove:
            return QStringLiteral("Remove");
        case CollectionChangedAction::Replace:
            return QStringLiteral("Replace");
        case CollectionChangedAction::Move:
            return QStringLiteral("Move");
        case CollectionChangedAction::Reset:
            return QStringLiteral("Reset");
    }
    return {};
}

// Writes every notification of a collection into one ordered log.
class Journal {
public:
    // The handlers capture this Journal's address, so it must stay in place while the list raises
    // signals.
    explicit Journal(Strings& list) {
        QObject::connect(&list, &ObservableCollectionBase::propertyChanged,
                         [this](const QString& name) { log << name; });
        QObject::connect(&list, &QAbstractItemModel::rowsInserted,
                         [this] { log << QStringLiteral("rows+"); });
        QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [this] { log << QStringLiteral("rows-"); });
        QObject::connect(&list, &QAbstractItemModel::rowsMoved, [this] { log << QStringLiteral("moved"); });
        QObject::connect(&list, &QAbstractItemModel::dataChanged, [this] { log << QStringLiteral("data"); });
        QObject::connect(&list, &QAbstractItemModel::modelReset, [this] { log << QStringLiteral("reset"); });
        list.CollectionChanged.Subscribe([this](const Strings::ChangedArgs& e) {
            // Adding "a" to an empty list reads "Add new=a@0 old=@-1": a side that does not apply
            // has no items and the index -1.
            log << QStringLiteral("%1 new=%2@%3 old=%4@%5")
                       .arg(ActionName(e.Action), e.NewItems.join(u','), QString::number(e.NewStartingIndex),
                            e.OldItems.join(u','), QString::number(e.OldStartingIndex));
        });
    }
    // Empties the log as it returns it, so the next call shows just what has happened since.
    QStringList Take() { return std::exchange(log, {}); }
    QStringList log;
};

class ObservableCollectionTest : public ::testing::Test {
protected:
    // Comes first because the tester and the journal attach to it as they are constructed.
    Strings list;
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    Journal journal{list};
};

TEST_F(ObservableCollectionTest, EachOperationRaisesModelSignalsThenPropertiesThenCollectionChanged) {
    list.Add(QStringLiteral("a"));
    EXPECT_EQ(journal.Take(), QStringList({u"rows+"_s, u"Count"_s, u"Item[]"_s, u"Add new=a@0 old=@-1"_s}));
    list.Add(QStringLiteral("c"));
    list.Insert(1, QStringLiteral("b"));
    // Two operations are in the log at this point; the last entry belongs to the insertion.
    EXPECT_EQ(journal.Take().last(), QStringLiteral("Add new=b@1 old=@-1"));
    EXPECT_EQ(list.Items(), QStringList({u"a"_s, u"b"_s, u"c"_s}));

    list.SetItem(1, QStringLiteral("B"));
    // Replacing leaves the number of items alone, so no Count is raised. The same holds for the
    // move below.
    EXPECT_EQ(journal.Take(), QStringList({u"data"_s, u"Item[]"_s, u"Replace new=B@1 old=b@1"_s}));

    // The target is the item's final index: a, B, c becomes B, c, a. Qt's row moves count the
    // destination before the item is taken out, so moving down and moving up need different
    // handling, and both directions are tried.
    list.Move(0, 2);
    EXPECT_EQ(journal.Take(), QStringList({u"moved"_s, u"Item[]"_s, u"Move new=a@2 old=a@0"_s}));
    EXPECT_EQ(list.Items(), QStringList({u"B"_s, u"c"_s, u"a"_s}));
    list.Move(2, 0);
    EXPECT_EQ(list.Items(), QStringList({u"a"_s, u"B"_s, u"c"_s}));
    journal.Take();

    list.RemoveAt(1);
    EXPECT_EQ(journal.Take(),
              QStringList({u"rows-"_s, u"Count"_s, u"Item[]"_s, u"Remove new=@-1 old=B@1"_s}));
    EXPECT_TRUE(list.Remove(QStringLiteral("c")));
    // A value that is not in the list gives false and no exception.
    EXPECT_FALSE(list.Remove(QStringLiteral("zz")));
    journal.Take();

    list.Clear();
    // Clearing is one reset, without a Remove for the item that was still there.
    EXPECT_EQ(journal.Take(), QStringList({u"reset"_s, u"Count"_s, u"Item[]"_s, u"Reset new=@-1 old=@-1"_s}));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ObservableCollectionTest, AddRangeIsOneChange) {
    list.Add(QStringLiteral("a"));
    journal.Take();
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    list.AddRange(QStringList{u"b"_s, u"c"_s, u"d"_s});
    EXPECT_EQ(journal.Take(),
              QStringList({u"rows+"_s, u"Count"_s, u"Item[]"_s, u"Add new=b,c,d@1 old=@-1"_s}));
    ASSERT_EQ(inserted.size(), 1);
    // The signal carries parent, first row and last row. Three items after one existing item
    // occupy rows 1 to 3, both ends included.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 3);
    EXPECT_EQ(list.Items(), QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s}));

    list.AddRange(QStringList{});
    // An empty range must stay silent, since nothing has changed.
    EXPECT_TRUE(journal.Take().isEmpty());
}

TEST_F(ObservableCollectionTest, ModelExposesItemsAsModelDataAndCount) {
    QSignalSpy count(&list, &ObservableCollectionBase::countChanged);
    list.Add(QStringLiteral("x"));
    list.Add(QStringLiteral("y"));
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(list.property("count").toInt(), 2);
    // Looks the role up backwards by name; -1 is what key returns if the name is missing.
    const int role = list.roleNames().key(QByteArrayLiteral("modelData"), -1);
    ASSERT_NE(role, -1);
    EXPECT_EQ(list.data(list.index(1), role).toString(), QStringLiteral("y"));
    EXPECT_EQ(list.get(0).toString(), QStringLiteral("x"));
    // An index past the end gives an invalid variant here, whereas At throws.
    EXPECT_FALSE(list.get(5).isValid());
}

TEST_F(ObservableCollectionTest, QueriesAndIteration) {
    for (const char* s : {"a", "b", "a"}) {
        list.Add(QString::fromLatin1(s));
    }
    EXPECT_EQ(list.IndexOf(QStringLiteral("a")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("q")), -1);
    EXPECT_TRUE(list.Contains(QStringLiteral("b")));
    QString joined;
    for (const QString& s : list) {
        joined += s;
    }
    EXPECT_EQ(joined, QStringLiteral("aba"));
    EXPECT_TRUE(list.Remove(QStringLiteral("a")));  // only the first
    // From a, b, a the first match goes, and the later "a" keeps its place.
    EXPECT_EQ(list.Items(), QStringList({u"b"_s, u"a"_s}));
}

TEST_F(ObservableCollectionTest, OutOfRangeIndicesThrowAndLeaveTheListAlone) {
    list.Add(QStringLiteral("a"));
    journal.Take();
    EXPECT_THROW(list.At(1), std::out_of_range);
    // Index 2 lies past the end of a one-item list even as an insertion point.
    EXPECT_THROW(list.Insert(2, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(list.SetItem(1, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(list.Move(0, 1), std::out_of_range);
    EXPECT_EQ(list.Items(), QStringList({u"a"_s}));
    // The index has to be checked before anything is announced, or listeners would hear of a
    // change that never took place.
    EXPECT_TRUE(journal.log.isEmpty());
}

// Uses its own list and tester, as the fixture is tied to strings.
TEST(ObservableCollectionObjects, SharedObjectsReachTheModelAsObjectPointers) {
    ObservableCollection<std::shared_ptr<QObject>> list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto item = std::make_shared<QObject>();
    list.Add(item);
    // A null pointer is a valid item: it takes up a row, and its model data reads as a null
    // object.
    list.Add(nullptr);
    EXPECT_EQ(list.data(list.index(0), ObservableCollectionBase::ModelDataRole).value<QObject*>(),
              item.get());
    EXPECT_EQ(list.data(list.index(1), ObservableCollectionBase::ModelDataRole).value<QObject*>(), nullptr);
    EXPECT_TRUE(list.Contains(item));
}

}  // namespace
}  // namespace rewinda::platform::mvvm
