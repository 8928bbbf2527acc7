#pragma once

// The processor time of the calling thread as a std::chrono clock. Ratios of two paths timed
// in one iteration use it: on a loaded machine the wall clock also counts the time the thread
// waits for a core, which lands on either side at random.
#include <chrono>
#include <ctime>

struct TBenchThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<TBenchThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(rep(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

// Seconds of the thread's processor time since start.
inline double BenchSecondsSince(TBenchThreadClock::time_point start)
{
    return std::chrono::duration<double>(TBenchThreadClock::now() - start).count();
}
