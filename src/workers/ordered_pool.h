// Work done on a pool of threads and handed over in order: items 0..count-1
// are produced on worker threads, at most a bounded number ahead of the
// oldest one not yet taken, and consumed one by one on the calling thread in
// index order, as a serial loop would. One worker means no thread at all.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tarnwick {

struct PoolShape {
    unsigned workers = 1;    // threads producing; 1 produces on the calling thread
    std::size_t ahead = 1;   // items produced but not yet consumed, at most
};

// The pool for a number of jobs asked for (0: one per hardware thread):
// never more workers than items, and a look-ahead of eight items a worker
// (a form ahead holds only the names of its temporary files; a short
// look-ahead leaves the workers idle behind each large form).
PoolShape ShapeFor(unsigned jobs, std::size_t count);

// Runs produce(i) -> Result for every item on the workers and consume(i,
// Result&) -> bool on the calling thread in order; consume returns false to
// stop, after which no item is started and every result made but not
// consumed goes to discard(Result&) on the calling thread. whileWaiting() is
// called on the calling thread while it waits for an item, and at least
// every 50 ms between items. An exception from produce reaches the caller at
// its item's turn, one from consume at once; either way the workers are
// stopped and joined first and the unconsumed results discarded.
template <typename Result, typename Produce, typename Consume, typename Discard, typename WhileWaiting>
void RunInOrder(const PoolShape& shape, std::size_t count, Produce&& produce, Consume&& consume,
                Discard&& discard, WhileWaiting&& whileWaiting) {
    using std::chrono::steady_clock;
    constexpr auto kResponsive = std::chrono::milliseconds(50);
    auto lastWait = steady_clock::now();
    auto keepResponsive = [&] {
        if (steady_clock::now() - lastWait < kResponsive) return;
        whileWaiting();
        lastWait = steady_clock::now();
    };

    if (shape.workers <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            Result result = produce(i);
            if (!consume(i, result)) return;
            keepResponsive();
        }
        return;
    }

    struct Slot {
        bool ready = false;
        std::optional<Result> result;
        std::exception_ptr error;
    };
    const std::size_t ahead = shape.ahead < 1 ? 1 : shape.ahead;
    std::vector<Slot> slots(ahead);  // item i lives in slot i % ahead
    std::mutex mutex;
    std::condition_variable mayStart, madeOne;
    std::size_t next = 0, taken = 0;
    bool stop = false;

    auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            mayStart.wait(lock, [&] { return stop || next >= count || next < taken + ahead; });
            if (stop || next >= count) return;
            const std::size_t i = next++;
            lock.unlock();
            Slot made;
            try {
                made.result.emplace(produce(i));
            } catch (...) {
                made.error = std::current_exception();
            }
            lock.lock();
            made.ready = true;
            slots[i % ahead] = std::move(made);
            if (i == taken) madeOne.notify_one();
        }
    };

    std::vector<std::thread> threads;
    // Stops and joins the workers, then discards what was made and not taken,
    // on every way out.
    struct Finish {
        std::vector<std::thread>& threads;
        std::mutex& mutex;
        std::condition_variable& mayStart;
        bool& stop;
        std::vector<Slot>& slots;
        Discard& discard;
        ~Finish() {
            {
                std::lock_guard lock(mutex);
                stop = true;
            }
            mayStart.notify_all();
            for (std::thread& t : threads) t.join();
            for (Slot& slot : slots) {
                if (slot.ready && slot.result) discard(*slot.result);
            }
        }
    } finish{threads, mutex, mayStart, stop, slots, discard};

    for (unsigned w = 0; w < shape.workers; ++w) threads.emplace_back(work);

    for (std::size_t i = 0; i < count; ++i) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            Slot& waiting = slots[i % ahead];
            while (!waiting.ready) {
                madeOne.wait_for(lock, std::chrono::milliseconds(15));
                if (waiting.ready) break;
                lock.unlock();
                whileWaiting();
                lastWait = steady_clock::now();
                lock.lock();
            }
            slot = std::move(waiting);
            waiting = Slot{};
            taken = i + 1;
        }
        mayStart.notify_one();  // one more item may start now
        if (slot.error) std::rethrow_exception(slot.error);
        if (!consume(i, *slot.result)) return;
        keepResponsive();
    }
}

}  // namespace tarnwick
