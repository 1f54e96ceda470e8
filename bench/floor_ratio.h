#pragma once

// A benchmark beside its floor, in the same run: each iteration times the
// work, then (outside the benchmark's own timing) the least work of the same
// kind that no implementation could avoid, and the run reports their ratio
// as the user counter "x_floor". A loaded or slower machine slows both
// alike, so the ratio is the figure to compare; absolute times belong to one
// machine at one moment.

#include <benchmark/benchmark.h>

#include <ctime>

class FloorMeter
{
public:
    // ThreadCpu for work on the benchmark's own thread; Wall for work that
    // waits on other threads or processes.
    enum class Clock { ThreadCpu, Wall };

    explicit FloorMeter(benchmark::State &state, Clock clock = Clock::ThreadCpu) : m_state(state), m_clock(clock) {}
    ~FloorMeter()
    {
        if (m_floorNs > 0)
            m_state.counters["x_floor"] = m_workNs / m_floorNs;
    }
    FloorMeter(const FloorMeter &) = delete;
    FloorMeter &operator=(const FloorMeter &) = delete;

    // The measured work, inside the benchmark's timing.
    template<typename Work>
    void work(Work work)
    {
        const double start = now();
        work();
        m_workNs += now() - start;
    }

    // Its floor, with the benchmark's timing paused.
    template<typename Floor>
    void floor(Floor floor)
    {
        m_state.PauseTiming();
        const double start = now();
        floor();
        m_floorNs += now() - start;
        m_state.ResumeTiming();
    }

private:
    double now() const
    {
        timespec time{};
        clock_gettime(m_clock == Clock::ThreadCpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &time);
        return double(time.tv_sec) * 1e9 + double(time.tv_nsec);
    }

    benchmark::State &m_state;
    Clock m_clock;
    double m_workNs = 0;
    double m_floorNs = 0;
};

// The same for benchmarks that time each iteration themselves
// (UseManualTime): one iteration's work and floor in seconds, a negative
// time for one that did not end (the run then stops with `failure`).
class ManualFloorMeter
{
public:
    explicit ManualFloorMeter(benchmark::State &state) : m_state(state) {}
    ~ManualFloorMeter()
    {
        if (m_floorSeconds > 0)
            m_state.counters["x_floor"] = m_workSeconds / m_floorSeconds;
    }
    ManualFloorMeter(const ManualFloorMeter &) = delete;
    ManualFloorMeter &operator=(const ManualFloorMeter &) = delete;

    bool add(double workSeconds, double floorSeconds, const char *failure)
    {
        if (workSeconds < 0 || floorSeconds < 0) {
            m_state.SkipWithError(failure);
            return false;
        }
        m_state.SetIterationTime(workSeconds);
        m_workSeconds += workSeconds;
        m_floorSeconds += floorSeconds;
        return true;
    }

private:
    benchmark::State &m_state;
    double m_workSeconds = 0;
    double m_floorSeconds = 0;
};
