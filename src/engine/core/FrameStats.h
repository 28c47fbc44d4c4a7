// The --stats figures of the real-time loop: once a second, a log line with the frames drawn in it,
// the median and worst time of those frames (update, change detection, drawing and presenting) and
// the share of one core the whole process used over that second. Allocates nothing per frame.
#pragma once

#include <array>
#include <ctime>

namespace engine {

class FrameStats {
  public:
    // A frame that began at `start` and took `seconds` (real time), drawn or not.
    void OnFrame(double start, double seconds, bool drawn);

    // The log line for a second of frames (exposed for tests).
    static void Format(char* out, int size, int drawn, double medianMs, double worstMs, double cpuPercent);

  private:
    void Flush(double now);

    static constexpr int kMaxSamples = 512;
    std::array<float, kMaxSamples> _times{};
    int _count = 0;
    int _drawn = 0;
    double _periodStart = -1;
    std::clock_t _cpuStart = 0;
};

} // namespace engine
