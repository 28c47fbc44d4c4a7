// FrameStats: one log line a second of the real-time loop's cost.
#include "engine/core/FrameStats.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

// Gathers the cost of frames over periods of at least a second and logs a line for each period.
// OnFrame opens the first period, stores the times of drawn frames and calls Flush once a second
// has passed. Flush works out the figures, has Format write them and starts the next period where
// this one ended.
void FrameStats::OnFrame(double start, double seconds, bool drawn) {
    if (_periodStart < 0) {
        _periodStart = start;
        _cpuStart = std::clock();
    }
    if (drawn) {
        // Past 512 drawn frames the count goes on, but median and worst cover the first 512.
        if (_drawn < kMaxSamples) {
            _times[static_cast<size_t>(_drawn)] = static_cast<float>(seconds * 1000.0);
        }
        ++_drawn;
    }
    ++_count;
    if (start + seconds - _periodStart >= 1.0) {
        Flush(start + seconds);
    }
}

void FrameStats::Flush(double now) {
    const std::clock_t cpu = std::clock();
    const double wall = now - _periodStart;
    // 0.5 s of CPU time over 1.25 s of wall time gives 40 %.
    const double cpuPercent =
        wall > 0 ? 100.0 * static_cast<double>(cpu - _cpuStart) / CLOCKS_PER_SEC / wall : 0.0;
    const int samples = std::min(_drawn, kMaxSamples);
    double median = 0, worst = 0;
    if (samples > 0) {
        float* first = _times.data();
        // Reordering the samples in place is fine, since the period ends here. Of four samples
        // this picks the third smallest.
        std::nth_element(first, first + samples / 2, first + samples);
        median = first[samples / 2];
        worst = *std::max_element(first, first + samples);
    }
    char line[160];
    Format(line, sizeof line, _drawn, median, worst, cpuPercent);
    Log::Info(line);
    _periodStart = now;
    _cpuStart = cpu;
    _drawn = 0;
    _count = 0;
}

void FrameStats::Format(char* out, int size, int drawn, double medianMs, double worstMs, double cpuPercent) {
    std::snprintf(out, static_cast<size_t>(size),
                  "Stats: %d frames drawn, frame time median %.1f ms, worst %.1f ms, CPU %.1f %%", drawn,
                  medianMs, worstMs, cpuPercent);
}

} // namespace engine
