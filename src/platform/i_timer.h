// Timers and the millisecond clock.
//
// Real runs count wall time. Headless runs count a virtual clock that only
// WaitTimer moves: each wait on a timer with no tick pending advances the
// clock to that timer's next tick, so a run is the same every time and takes
// no longer than its work.
#pragma once

#include <cstdint>
#include <memory>

struct TimerData;
using TTimer = std::shared_ptr<TimerData>;

TTimer CreateTimer(int hz);              // counts from now
int TimerTicks(const TTimer& t);         // ticks since creation
// Returns the ticks since the previous wait; waits (pumping window and input
// events) only when there are none. Missed ticks are never made up.
int WaitTimer(const TTimer& t);
int MilliSecs();

// Tests: move the clock by hand (virtual clock only).
void AdvanceClock(int ms);
