#pragma once
// A frame's cost as a share of the 16.7 ms a 60 Hz display gives it, printed beside the time of
// a benchmark as the counter "of_60Hz_frame" (0.01: a hundredth of the frame).
#include <benchmark/benchmark.h>

#include <chrono>

class FrameShare {
  public:
    void begin() { t0_ = std::chrono::steady_clock::now(); }
    void end() {
        total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count();
        ++frames_;
    }
    void report(benchmark::State& state) const {
        if (frames_ > 0) state.counters["of_60Hz_frame"] = total_ / frames_ * 60.0;
    }

  private:
    std::chrono::steady_clock::time_point t0_;
    double total_ = 0;
    long frames_ = 0;
};
