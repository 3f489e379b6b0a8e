// The pool's shape for a number of jobs and items.
#include "workers/ordered_pool.h"

#include <algorithm>

namespace tarnwick {

PoolShape ShapeFor(unsigned jobs, std::size_t count) {
    if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
    PoolShape shape;
    shape.workers = static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(count, 1)));
    shape.ahead = 8 * static_cast<std::size_t>(shape.workers);
    return shape;
}

}  // namespace tarnwick
