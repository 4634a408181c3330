#pragma once
// RXS_timer: a stopwatch on the elapsed-time clock or on the process's
// processor time, behind the interface RXS_i_timer; RXS_perf_time: seconds
// since its first call, the clock that times journalled calls.

#include <cstdint>

enum RXS_TIMER_TYPE : int { RXS_TIMER_ELAPSED = 0, RXS_TIMER_PROCESS = 1 };

class RXS_i_timer {
public:
    virtual ~RXS_i_timer() = default;
    virtual void reset() = 0;
    virtual void start() = 0;
    virtual double stop() = 0;
    virtual double read() const = 0;
    virtual std::int64_t read_ticks() const = 0;
    virtual double lap() = 0;
    virtual operator double() const = 0;
    virtual bool running() const = 0;
};

class RXS_timer : public RXS_i_timer {
public:
    // Elapsed time, running.
    RXS_timer();
    // Process time for kind 1, elapsed time for every other kind; running.
    explicit RXS_timer(RXS_TIMER_TYPE kind);

    // Zeroes the accumulated time; the running state stays.
    void reset() override;
    void start() override;
    // Answers read().
    double stop() override;
    // Accumulated seconds, with the time since the last lap while running.
    double read() const override;
    std::int64_t read_ticks() const override;
    // Adds the ticks since the last lap (while running) and answers them in
    // seconds; 0 when stopped.
    double lap() override;
    operator double() const override { return read(); }
    bool running() const override { return m_running; }

private:
    std::int64_t now() const;
    double ticks_to_secs(std::int64_t ticks) const { return static_cast<double>(ticks) / m_ticks_per_second; }

    std::int64_t m_last_ticks = 0;
    std::int64_t m_accumulated_ticks = 0;
    bool m_running = true;
    double m_ticks_per_second = 1.0;
    bool m_process_time = false;
};

// Seconds since the first call in the process, on the performance counter.
double RXS_perf_time();
