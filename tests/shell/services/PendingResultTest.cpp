/*
 * Checks that a pending result settles once, by value, failure or cancellation, and that
 * continuations receive it whether they were added before or after.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"
#include "shell/services/PendingResult.h"

using rewinda::shell::PendingResult;

TEST(PendingResult, CompletesOnceAndRunsEveryContinuationOnce) {
    PendingResult<int> pending;
    int early = 0;
    pending.Then([&](const PendingResult<int>& r) { early += r.Result(); });
    pending.SetResult(7);
    EXPECT_THROW(pending.SetResult(8), rewinda::data::InvalidOperationException);
    EXPECT_THROW(pending.SetFailure(rewinda::data::MakeError<rewinda::data::Exception>()),
                 rewinda::data::InvalidOperationException);
    // Cancelling too late is reported by false, while setting a second result or failure throws.
    EXPECT_FALSE(pending.Cancel());
    int late = 0;
    // Runs at once, because the result is already there; each sum is 7, so neither continuation
    // ran twice.
    pending.Then([&](const PendingResult<int>& r) { late += r.Result(); });
    EXPECT_EQ(early, 7);
    EXPECT_EQ(late, 7);
}

TEST(PendingResult, CancelledAndFailedResultsHoldNoValue) {
    PendingResult<int> cancelled;
    EXPECT_TRUE(cancelled.Cancel());
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_FALSE(cancelled.TrySetResult(1));
    EXPECT_THROW(cancelled.Result(), rewinda::data::InvalidOperationException);

    auto failed = PendingResult<int>::FromFailure(nullptr);  // a failure always carries an error
    EXPECT_EQ(failed.GetStatus(), PendingResult<int>::Status::Failed);
    // The null passed in has been replaced by an error.
    EXPECT_NE(failed.Failure(), nullptr);
}
