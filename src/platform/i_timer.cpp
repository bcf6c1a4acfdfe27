// Timers and the millisecond clock.
//
// A timer remembers when it was made and counts whole ticks since then, so
// it never drifts however late its waits come. Real runs read the
// performance counter. Headless runs read a virtual millisecond clock that
// starts at 0 and moves only when a wait has nothing to return (straight to
// that timer's next tick) or when a test moves it: a run then takes no longer
// than its work and gives the same frames every time.
#include "platform/i_internal.h"
#include "platform/i_input.h"
#include "platform/i_sound.h"
#include "platform/i_timer.h"

struct TimerData {
    int hz = 1;
    uint64_t start = 0;   // clock reading at creation (counter units, or ms when virtual)
    int64_t seen = 0;     // ticks returned by waits so far
};

namespace {

uint64_t virtual_ms = 0;
uint64_t real_base = 0;   // performance counter at start-up

bool virtual_clock()
{
    return I_Headless();
}

uint64_t now()
{
    return virtual_clock() ? virtual_ms : SDL_GetPerformanceCounter();
}

uint64_t units_per_second()
{
    return virtual_clock() ? 1000 : SDL_GetPerformanceFrequency();
}

// Whole ticks between the timer's start and `at`, without overflow.
int64_t ticks_at(const TimerData& t, uint64_t at)
{
    const uint64_t elapsed = at > t.start ? at - t.start : 0;
    const uint64_t unit = units_per_second();
    const uint64_t hz = uint64_t(t.hz);
    return int64_t(elapsed / unit * hz + elapsed % unit * hz / unit);
}

// The first clock reading at which the timer shows `ticks` ticks.
uint64_t time_of_tick(const TimerData& t, int64_t ticks)
{
    const uint64_t unit = units_per_second();
    const uint64_t hz = uint64_t(t.hz);
    const uint64_t n = uint64_t(ticks);
    // ceil(n * unit / hz), split like ticks_at.
    return t.start + n / hz * unit + (n % hz * unit + hz - 1) / hz;
}

}  // namespace

void I_TimerInit()
{
    virtual_ms = 0;
    real_base = SDL_GetPerformanceCounter();
}

TTimer CreateTimer(int hz)
{
    auto t = std::make_shared<TimerData>();
    t->hz = hz > 0 ? hz : 1;
    t->start = now();
    return t;
}

int TimerTicks(const TTimer& t)
{
    if (!t) return 0;
    return int(ticks_at(*t, now()));
}

int WaitTimer(const TTimer& t)
{
    if (!t) return 0;
    int64_t ticks = ticks_at(*t, now());
    if (ticks <= t->seen) {
        const uint64_t due = time_of_tick(*t, t->seen + 1);
        if (virtual_clock()) {
            if (virtual_ms < due) virtual_ms = due;
        } else {
            // Sleep on the event queue so window and input events are handled
            // as they come; a timeout may end early, so check the clock again.
            const uint64_t freq = SDL_GetPerformanceFrequency();
            for (uint64_t at = SDL_GetPerformanceCounter(); at < due; at = SDL_GetPerformanceCounter()) {
                const uint64_t left_ms = ((due - at) * 1000 + freq - 1) / freq;
                SDL_Event e;
                if (SDL_WaitEventTimeout(&e, int(left_ms > 1000 ? 1000 : left_ms))) I_HandleEvent(e);
            }
        }
        ticks = ticks_at(*t, now());
    }
    const int64_t passed = ticks - t->seen;
    t->seen = ticks;
    PumpEvents();
    SoundCommit();
    return int(passed);
}

int MilliSecs()
{
    if (virtual_clock()) return int(virtual_ms);
    const uint64_t elapsed = SDL_GetPerformanceCounter() - real_base;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    return int(elapsed / freq * 1000 + elapsed % freq * 1000 / freq);
}

void AdvanceClock(int ms)
{
    if (virtual_clock() && ms > 0) virtual_ms += uint64_t(ms);
}
