// The ordered pool: every item made once and taken in order whatever the
// threads' timing, never more than the look-ahead in flight, a stop or a
// failure leaving nothing made behind undiscarded, and the waiting hook.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "workers/ordered_pool.h"

namespace tarnwick {
namespace {

using std::chrono::microseconds;

// A made item: its index.
struct Made {
    std::size_t index;
};

// Work whose duration varies with the index, so that later items often
// finish before earlier ones.
void Busy(std::size_t i) { std::this_thread::sleep_for(microseconds((i * 7919) % 13 * 150)); }

struct Tally {
    std::atomic<int> produced{0};
    std::atomic<int> outstanding{0};  // made or in making, not yet taken or discarded
    std::atomic<int> mostOutstanding{0};
    std::vector<std::size_t> consumed;
    std::vector<std::size_t> discarded;
    std::mutex discardedMutex;

    Made Produce(std::size_t i) {
        int now = ++outstanding;
        int seen = mostOutstanding.load();
        while (now > seen && !mostOutstanding.compare_exchange_weak(seen, now)) {
        }
        Busy(i);
        ++produced;
        return Made{i};
    }
    void Taken() { --outstanding; }
};

TEST(OrderedPool, EveryItemIsMadeOnceAndTakenInOrder) {
    struct Case {
        unsigned workers;
        std::size_t ahead;
        std::size_t count;
    };
    for (const Case& c : {Case{1, 1, 20}, Case{2, 1, 20}, Case{4, 8, 60}, Case{8, 16, 200}, Case{8, 3, 5},
                          Case{3, 6, 0}, Case{5, 10, 1}}) {
        Tally t;
        RunInOrder<Made>(
            PoolShape{c.workers, c.ahead}, c.count, [&](std::size_t i) { return t.Produce(i); },
            [&](std::size_t i, Made& m) {
                EXPECT_EQ(i, m.index);
                t.consumed.push_back(m.index);
                t.Taken();
                return true;
            },
            [&](Made& m) { t.discarded.push_back(m.index); }, [] {});
        std::vector<std::size_t> all(c.count);
        for (std::size_t i = 0; i < c.count; ++i) all[i] = i;
        EXPECT_EQ(all, t.consumed) << c.workers << " workers";
        EXPECT_TRUE(t.discarded.empty());
        EXPECT_EQ(static_cast<int>(c.count), t.produced.load());
        // One item may be in the consumer's hands while the look-ahead is full.
        EXPECT_LE(t.mostOutstanding.load(), static_cast<int>(c.ahead) + 1) << c.workers << " workers";
    }
}

TEST(OrderedPool, AStopLeavesNoMadeItemUndiscarded) {
    for (unsigned workers : {1u, 4u}) {
        Tally t;
        RunInOrder<Made>(
            PoolShape{workers, 6}, 100, [&](std::size_t i) { return t.Produce(i); },
            [&](std::size_t i, Made&) {
                t.consumed.push_back(i);
                return i < 9;  // item 9 stops the run
            },
            [&](Made& m) { t.discarded.push_back(m.index); }, [] {});
        EXPECT_EQ(10u, t.consumed.size());
        EXPECT_EQ(static_cast<std::size_t>(t.produced.load()), t.consumed.size() + t.discarded.size());
        for (std::size_t d : t.discarded) {
            EXPECT_GT(d, 9u);
            EXPECT_LE(d, 9u + 6u);  // nothing was started beyond the look-ahead
        }
        if (workers == 1) {
            EXPECT_TRUE(t.discarded.empty());
        }
    }
}

TEST(OrderedPool, AFailureInMakingReachesTheCallerAtItsTurn) {
    for (unsigned workers : {1u, 4u}) {
        Tally t;
        auto run = [&] {
            RunInOrder<Made>(
                PoolShape{workers, 8}, 50,
                [&](std::size_t i) {
                    if (i == 12) throw std::runtime_error("item 12");
                    return t.Produce(i);
                },
                [&](std::size_t i, Made&) {
                    t.consumed.push_back(i);
                    return true;
                },
                [&](Made& m) { t.discarded.push_back(m.index); }, [] {});
        };
        EXPECT_THROW(run(), std::runtime_error);
        EXPECT_EQ(12u, t.consumed.size());
        EXPECT_EQ(static_cast<std::size_t>(t.produced.load()), t.consumed.size() + t.discarded.size());
    }
}

TEST(OrderedPool, TheCallerIsKeptBusyWhileItWaits) {
    int calls = 0;
    RunInOrder<int>(
        PoolShape{2, 4}, 2,
        [](std::size_t i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            return static_cast<int>(i);
        },
        [](std::size_t, int&) { return true; }, [](int&) {}, [&] { ++calls; });
    EXPECT_GE(calls, 2);
}

}  // namespace
}  // namespace tarnwick
