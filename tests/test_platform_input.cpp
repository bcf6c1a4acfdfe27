// Polled input and application events through the headless platform: the
// scripted input takes the same path as window events, so these are the
// rules real play relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/i_internal.h"
#include "platform/platform.h"
#include "support/headless_platform.h"

namespace {

void send_key(SDL_Keycode sym, bool down, bool repeat = false)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    I_HandleEvent(e);
}

void send_window_event(SDL_WindowEventID what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(what);
    I_HandleEvent(e);
}

std::vector<int> drain_chars()
{
    std::vector<int> out;
    for (int c = GetChar(); c; c = GetChar()) out.push_back(c);
    return out;
}

std::vector<int> drain_events()
{
    std::vector<int> out;
    while (PeekEvent()) {
        const int id = PollEvent();
        EXPECT_EQ(EventID(), id);
        out.push_back(id);
    }
    return out;
}

}  // namespace

// ---- mouse ---------------------------------------------------------------------

TEST_F(HeadlessWindow, MouseHitCountsPressesSinceItsPreviousCall)
{
    // Two clicks of the left button within one frame.
    InjectMouseButton(1, true);
    InjectMouseButton(1, false);
    InjectMouseButton(1, true);
    EXPECT_EQ(MouseHit(1), 2);
    EXPECT_EQ(MouseHit(1), 0);
    EXPECT_EQ(MouseDown(1), 1);
    EXPECT_EQ(MouseDown(2), 0);
    EXPECT_EQ(MouseHit(2), 0);

    InjectMouseButton(2, true);
    EXPECT_EQ(MouseDown(2), 1);
    InjectMouseButton(1, false);
    InjectMouseButton(2, false);
    EXPECT_EQ(MouseDown(1), 0);
    EXPECT_EQ(MouseDown(2), 0);
    EXPECT_EQ(MouseHit(2), 1);
    EXPECT_EQ(MouseHit(2), 0);
    EXPECT_EQ(MouseHit(1), 0);

    // SDL's middle button and unknown game buttons count nothing.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_MIDDLE;
    I_HandleEvent(e);
    EXPECT_EQ(MouseHit(1) + MouseHit(2) + MouseHit(3) + MouseDown(0), 0);
}

TEST(PlatformPointer, PositionIsInRealPixelsOfTheScreen)
{
    struct Screen {
        const char* name;
        int desktop_w, desktop_h;
        int w, h, depth, vw, vh;
    };
    struct Move {
        int vx, vy;   // injected, virtual pixels
        int rx, ry;   // MouseX, MouseY afterwards
    };
    struct Case {
        Screen screen;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        {{"window 800x600 showing 1024x768", 0, 0, 800, 600, 0, 1024, 768},
         {{0, 0, 0, 0},
          {32, 40, 25, 32},
          {512, 384, 400, 300},
          {1023, 767, 799, 599},
          {-5, 10, 799, 599},    // outside: the last position inside stays
          {1024, 10, 799, 599},
          {640, 767, 500, 599}}},
        {{"fullscreen 1024x600 showing 1366x768 on a 1366x768 desktop", 1366, 768, 1024, 600, 32, 1366, 768},
         {{683, 384, 512, 300}, {1365, 767, 1023, 599}, {0, 0, 0, 0}, {1366, 100, 0, 0}}},
        {{"fullscreen 800x600 showing 1024x768 on a 1366x768 desktop", 1366, 768, 800, 600, 32, 1024, 768},
         {{1, 1, 1, 1}, {1023, 767, 799, 599}, {37, 501, 29, 392}, {-1, 300, 29, 392}}},
        {{"fullscreen 1366x768 on a 1366x768 desktop", 1366, 768, 1366, 768, 32, 0, 0},
         {{1365, 767, 1365, 767}, {7, 9, 7, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        ASSERT_TRUE(start_headless_platform(c.screen.desktop_w, c.screen.desktop_h));
        ASSERT_TRUE(Graphics(c.screen.w, c.screen.h, c.screen.depth, 60, 0));
        if (c.screen.vw) SetVirtualResolution(c.screen.vw, c.screen.vh);
        for (const Move& m : c.moves) {
            InjectMouseMove(m.vx, m.vy);
            EXPECT_EQ(MouseX(), m.rx) << "move to " << m.vx << "," << m.vy;
            EXPECT_EQ(MouseY(), m.ry) << "move to " << m.vx << "," << m.vy;
        }
        // MoveMouse takes virtual pixels too, and the position changes at once.
        MoveMouse(c.screen.vw ? c.screen.vw / 2 : c.screen.w / 2, 0);
        EXPECT_EQ(MouseX(), c.screen.w / 2);
        EXPECT_EQ(MouseY(), 0);
        // A click lands where the pointer is.
        InjectMouseButton(1, true);
        EXPECT_EQ(MouseX(), c.screen.w / 2);
        PlatformShutdown();
    }
    SetDiagnosticHook(nullptr);
}

TEST(PlatformPointer, EveryVirtualPixelTheGameCanReachComesBackExactly)
{
    // The game turns the real pointer into virtual pixels with these
    // single-precision factors and truncates; a scripted move to any value it
    // can produce must make it produce that value again.
    struct Screen {
        const char* name;
        int w, h, depth, vw, vh;
        float fx, fy;
    };
    const Screen screens[] = {
        {"window", 800, 600, 0, 1024, 768, 1.28f, 1.28f},
        {"fullscreen mode 4", 1024, 600, 32, 1366, 768, 1.33398f, 1.28f},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(start_headless_platform(1366, 768));
        ASSERT_TRUE(Graphics(s.w, s.h, s.depth, 60, 0));
        SetVirtualResolution(s.vw, s.vh);
        for (int rx = 0; rx < s.w; ++rx) {
            const int vx = int(double(rx) * double(s.fx));
            InjectMouseMove(vx, 0);
            ASSERT_EQ(int(double(MouseX()) * double(s.fx)), vx) << "virtual x " << vx;
        }
        for (int ry = 0; ry < s.h; ++ry) {
            const int vy = int(double(ry) * double(s.fy));
            InjectMouseMove(0, vy);
            ASSERT_EQ(int(double(MouseY()) * double(s.fy)), vy) << "virtual y " << vy;
        }
        PlatformShutdown();
    }
    SetDiagnosticHook(nullptr);
}

// ---- keys and typed characters ----------------------------------------------------

TEST_F(HeadlessWindow, KeysReadHeldUntilReleased)
{
    const int codes[] = {13, 27, 32, 112, 113, 114, 115, 116, 117, 118, 119};
    for (int code : codes) {
        EXPECT_EQ(KeyDown(code), 0) << code;
        InjectKey(code, true);
        for (int other : codes) EXPECT_EQ(KeyDown(other), other == code ? 1 : 0) << code << " held, " << other;
        InjectKey(code, false);
        EXPECT_EQ(KeyDown(code), 0) << code;
    }
    // Keypad Enter is Enter as well.
    send_key(SDLK_KP_ENTER, true);
    EXPECT_EQ(KeyDown(13), 1);
    send_key(SDLK_KP_ENTER, false);
    EXPECT_EQ(KeyDown(13), 0);
    EXPECT_EQ(KeyDown(65), 0);
}

TEST_F(HeadlessWindow, FlushedKeyStaysReleasedUntilPressedAgain)
{
    InjectKey(27, true);
    InjectText("x");
    InjectMouseButton(1, true);
    FlushKeys();
    EXPECT_EQ(KeyDown(27), 0);
    EXPECT_EQ(GetChar(), 0);
    send_key(SDLK_ESCAPE, true, true);   // the keyboard repeats the held key
    EXPECT_EQ(KeyDown(27), 0);
    InjectKey(27, false);
    EXPECT_EQ(KeyDown(27), 0);
    InjectKey(27, true);
    EXPECT_EQ(KeyDown(27), 1);
    // A typing key held across the flush types nothing more by its repeats
    // until it is pressed again.
    for (SDL_Keycode sym : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_BACKSPACE}) {
        send_key(sym, true);
        FlushKeys();
        send_key(sym, true, true);
        EXPECT_EQ(GetChar(), 0) << sym;
        send_key(sym, false);
        send_key(sym, true);
        EXPECT_EQ(GetChar(), sym == SDLK_BACKSPACE ? 8 : 13) << sym;
        send_key(sym, false);
    }
    // The mouse is not the keyboard: its press and hold stay.
    EXPECT_EQ(MouseHit(1), 1);
    EXPECT_EQ(MouseDown(1), 1);
}

TEST_F(HeadlessWindow, TypedCharactersComeOutInOrder)
{
    InjectText("Ab");
    InjectKey(8, true);
    InjectKey(8, false);
    InjectText("\xC3\xA9 \xF0\x9F\x90\x94z");   // e acute, space, a hen (beyond 16 bits), z
    InjectKey(13, true);
    send_key(SDLK_RETURN, true, true);   // a repeated Enter types again
    InjectKey(13, false);
    send_key(SDLK_KP_ENTER, true);
    EXPECT_EQ(drain_chars(), (std::vector<int>{'A', 'b', 8, 0xE9, ' ', 'z', 13, 13, 13}));
    EXPECT_EQ(GetChar(), 0);

    // Malformed UTF-8 loses only its broken bytes.
    InjectText("a\xC3(\xE2\x82z\x80");
    EXPECT_EQ(drain_chars(), (std::vector<int>{'a', '(', 'z'}));

    // A long paste arrives whole up to the queue's bound of 64.
    InjectText(std::string(40, 'q') + "\xC3\xA9" + std::string(40, 'r'));
    const std::vector<int> got = drain_chars();
    ASSERT_EQ(got.size(), 64u);
    EXPECT_EQ(got[39], 'q');
    EXPECT_EQ(got[40], 0xE9);
    EXPECT_EQ(got[63], 'r');
}

// ---- close requests and application events ----------------------------------------

TEST_F(HeadlessWindow, EachCloseRequestIsReportedOnce)
{
    EXPECT_EQ(AppTerminate(), 0);
    InjectClose();
    EXPECT_EQ(AppTerminate(), 1);
    EXPECT_EQ(AppTerminate(), 0);
    InjectClose();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    I_HandleEvent(quit);
    EXPECT_EQ(AppTerminate(), 1);
    EXPECT_EQ(AppTerminate(), 1);
    EXPECT_EQ(AppTerminate(), 0);
}

TEST_F(HeadlessWindow, SuspendAndResumeAreQueuedOncePerTransition)
{
    EXPECT_EQ(PeekEvent(), 0);
    EXPECT_EQ(PollEvent(), 0);
    EXPECT_EQ(EventID(), 0);

    struct Step {
        const char* what;
        SDL_WindowEventID event;
        std::vector<int> queued;
    };
    const Step steps[] = {
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, {EVENT_APPSUSPEND}},
        {"minimised while inactive", SDL_WINDOWEVENT_MINIMIZED, {}},
        {"restored", SDL_WINDOWEVENT_RESTORED, {EVENT_APPRESUME}},
        {"focus gained while active", SDL_WINDOWEVENT_FOCUS_GAINED, {}},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, {EVENT_APPSUSPEND}},
        {"focus lost while inactive", SDL_WINDOWEVENT_FOCUS_LOST, {}},
        {"focus gained", SDL_WINDOWEVENT_FOCUS_GAINED, {EVENT_APPRESUME}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Held keys, buttons, presses and typed text from before the change.
        InjectKey(32, true);
        InjectMouseButton(2, true);
        InjectText("k");
        send_window_event(s.event);
        const bool changed = !s.queued.empty();
        EXPECT_EQ(KeyDown(32), changed ? 0 : 1);
        EXPECT_EQ(MouseDown(2), changed ? 0 : 1);
        EXPECT_EQ(MouseHit(2), changed ? 0 : 1);
        EXPECT_EQ(GetChar(), changed ? 0 : 'k');
        EXPECT_EQ(drain_events(), s.queued);
        if (changed) {
            EXPECT_EQ(EventID(), s.queued.back());
        }
        InjectKey(32, false);
        InjectMouseButton(2, false);
        MouseHit(2);
    }

    // The scripted focus goes the same way, and events wait in order.
    InjectFocus(false);
    InjectFocus(true);
    EXPECT_EQ(drain_events(), (std::vector<int>{EVENT_APPSUSPEND, EVENT_APPRESUME}));
}

TEST_F(HeadlessWindow, PumpEventsHandsSdlEventsToTheInputState)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_F3;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_EQ(KeyDown(114), 0);
    PumpEvents();
    EXPECT_EQ(KeyDown(114), 1);
}
