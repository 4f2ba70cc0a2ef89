#include "data/foundation/RangeObservableCollection.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <stdexcept>
#include <vector>

namespace rewinda::data {
namespace {

using platform::mvvm::CollectionChangedAction;
using platform::mvvm::ObservableCollectionBase;
using Ints = RangeObservableCollection<int>;

class RangeObservableCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&list, &ObservableCollectionBase::propertyChanged,
                         [this](const QString& name) { log << name; });
        QObject::connect(&list, &ObservableCollectionBase::countChanged,
                         [this] { log << QStringLiteral("countChanged"); });
        list.CollectionChanged.Subscribe([this](const Ints::ChangedArgs& e) {
            log << (e.Action == CollectionChangedAction::Reset ? QStringLiteral("Reset")
                                                               : QStringLiteral("per-item"));
        });
    }

    Ints list;
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QStringList log;
};

const QStringList kBatch{QStringLiteral("Reset"), QStringLiteral("Count"), QStringLiteral("countChanged"),
                         QStringLiteral("Item[]")};

TEST_F(RangeObservableCollectionTest, AddRangeAnnouncesOnceAfterAddingEveryItem) {
    list.Add(1);
    log.clear();
    int insertions = 0;
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        ++insertions;
        EXPECT_EQ(first, 1);
        EXPECT_EQ(last, 3);
    });
    list.AddRange(std::vector<int>{2, 3, 4});
    EXPECT_EQ(log, kBatch);
    EXPECT_EQ(insertions, 1) << "views see the batch as one insertion";
    EXPECT_EQ(list.Items(), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(list.rowCount(), 4);
}

TEST_F(RangeObservableCollectionTest, EmptyRangeStillAnnounces) {
    list.AddRange(std::vector<int>{});
    EXPECT_EQ(log, kBatch);
}

// Yields 10, then fails.
struct FailingRange {
    struct iterator {
        int step = 0;
        int operator*() const {
            if (step > 0) {
                throw std::runtime_error("source failed");
            }
            return 10;
        }
        iterator& operator++() {
            ++step;
            return *this;
        }
        bool operator!=(const iterator& other) const { return step != other.step; }
    };
    iterator begin() const { return {0}; }
    iterator end() const { return {5}; }
};

TEST_F(RangeObservableCollectionTest, FailureInTheLoopAnnouncesNothingAndLeavesTheCollectionNormal) {
    EXPECT_THROW(list.AddRange(FailingRange{}), std::runtime_error);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(list.Items(), QList<int>({10}));

    list.Add(11);  // ordinary per-item notifications again
    EXPECT_EQ(log, QStringList({QStringLiteral("Count"), QStringLiteral("countChanged"),
                                QStringLiteral("Item[]"), QStringLiteral("per-item")}));
}

}  // namespace
}  // namespace rewinda::data
