// Polled input, the close request and the suspend/resume events.
//
// Every input state is kept here from the SDL events that pass through
// I_HandleEvent, never read back from SDL's own key or mouse state: that way
// every press is counted exactly once, a key can read "released until pressed
// again" after a flush, and the scripted input of headless runs and tests
// (the Inject functions) takes exactly the path real input takes.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/i_input.h"
#include "platform/i_internal.h"
#include "platform/i_video.h"

namespace {

// The keys the game asks for. Return and keypad Enter are both Enter (13).
// Backspace is asked for only as a typed character; it is held here so that
// its repeats, like Enter's, know whether it was flushed.
enum KeySlot { K_RETURN, K_KP_ENTER, K_ESCAPE, K_SPACE, K_BACKSPACE, K_F1, K_SLOTS = K_F1 + 8 };

bool key_held[K_SLOTS];
bool button_held[3];   // [1] left, [2] right
int button_hits[3];
int mouse_x = 0, mouse_y = 0;   // real pixels
int close_requests = 0;
bool active = true;             // false between a suspend and its resume

// Typed characters, oldest first. Bounded: a name field reads one a frame.
constexpr int CHAR_CAP = 64;
int chars[CHAR_CAP];
int char_head = 0, char_count = 0;

// The platform's own event queue (suspend and resume).
constexpr int EVENT_CAP = 32;
int events[EVENT_CAP];
int event_head = 0, event_count = 0;
int current_event = 0;

int slot_of(SDL_Keycode sym)
{
    switch (sym) {
    case SDLK_RETURN: return K_RETURN;
    case SDLK_KP_ENTER: return K_KP_ENTER;
    case SDLK_ESCAPE: return K_ESCAPE;
    case SDLK_SPACE: return K_SPACE;
    case SDLK_BACKSPACE: return K_BACKSPACE;
    default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F8) return K_F1 + int(sym - SDLK_F1);
    return -1;
}

SDL_Keycode keycode_of(int code)
{
    switch (code) {
    case 8: return SDLK_BACKSPACE;
    case 13: return SDLK_RETURN;
    case 27: return SDLK_ESCAPE;
    case 32: return SDLK_SPACE;
    default: break;
    }
    if (code >= 112 && code <= 119) return SDL_Keycode(SDLK_F1 + (code - 112));
    return SDLK_UNKNOWN;
}

int button_of(Uint8 sdl_button)
{
    if (sdl_button == SDL_BUTTON_LEFT) return 1;
    if (sdl_button == SDL_BUTTON_RIGHT) return 2;
    return 0;
}

void push_char(int c)
{
    if (char_count == CHAR_CAP) return;
    chars[(char_head + char_count) % CHAR_CAP] = c;
    ++char_count;
}

void push_event(int id)
{
    if (event_count == EVENT_CAP) return;
    events[(event_head + event_count) % EVENT_CAP] = id;
    ++event_count;
}

// UTF-8 to code points; malformed bytes are skipped, and code points beyond
// 16 bits (which a 16-bit character cannot hold) are dropped.
void push_utf8(const char* text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char c = *p;
        int len = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            ++p;
            continue;
        }
        int i = 1;
        for (; i < len; ++i) {
            if ((p[i] & 0xC0) != 0x80) break;
            cp = cp << 6 | (p[i] & 0x3F);
        }
        if (i < len) {
            ++p;
            continue;
        }
        p += len;
        static const unsigned least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0xFFFF) continue;
        push_char(int(cp));
    }
}

void track_pointer(int wx, int wy)
{
    int rx = 0, ry = 0;
    if (I_WindowToReal(wx, wy, rx, ry)) {
        mouse_x = rx;
        mouse_y = ry;
    }
}

void suspend_or_resume(bool now_active)
{
    if (now_active == active) return;
    active = now_active;
    I_ResetInput();
    push_event(now_active ? EVENT_APPRESUME : EVENT_APPSUSPEND);
}

Uint32 window_id()
{
    SDL_Window* win = I_Window();
    return win ? SDL_GetWindowID(win) : 0;
}

}  // namespace

// ---- platform-internal ------------------------------------------------------

void I_ResetInput()
{
    std::memset(key_held, 0, sizeof key_held);
    std::memset(button_held, 0, sizeof button_held);
    std::memset(button_hits, 0, sizeof button_hits);
    char_head = char_count = 0;
}

void I_InputInit()
{
    I_ResetInput();
    close_requests = 0;
    active = true;
    event_head = event_count = 0;
    current_event = 0;
    mouse_x = mouse_y = 0;
}

void I_HandleEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN: {
        const int slot = slot_of(e.key.keysym.sym);
        // A repeat is no new press: a key flushed while held stays released,
        // and its repeats type nothing until it is pressed again.
        if (slot >= 0 && !e.key.repeat) key_held[slot] = true;
        const bool types = slot >= 0 && key_held[slot];
        if (types && (slot == K_RETURN || slot == K_KP_ENTER)) push_char(13);
        if (types && slot == K_BACKSPACE) push_char(8);
        break;
    }
    case SDL_KEYUP: {
        const int slot = slot_of(e.key.keysym.sym);
        if (slot >= 0) key_held[slot] = false;
        break;
    }
    case SDL_TEXTINPUT:
        push_utf8(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        track_pointer(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        track_pointer(e.button.x, e.button.y);
        const int b = button_of(e.button.button);
        if (!b) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            button_held[b] = true;
            if (button_hits[b] < INT_MAX) ++button_hits[b];
        } else {
            button_held[b] = false;
        }
        break;
    }
    case SDL_QUIT:
        ++close_requests;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: ++close_requests; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: suspend_or_resume(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: suspend_or_resume(true); break;
        default: break;
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        I_VideoEvent(e);
        break;
    default:
        break;
    }
}

// ---- polled input ---------------------------------------------------------------

int KeyDown(int code)
{
    switch (code) {
    case 13: return key_held[K_RETURN] || key_held[K_KP_ENTER];
    case 27: return key_held[K_ESCAPE];
    case 32: return key_held[K_SPACE];
    default: break;
    }
    if (code >= 112 && code <= 119) return key_held[K_F1 + code - 112];
    return 0;
}

int MouseDown(int button)
{
    return button == 1 || button == 2 ? button_held[button] : 0;
}

int MouseHit(int button)
{
    if (button != 1 && button != 2) return 0;
    const int hits = button_hits[button];
    button_hits[button] = 0;
    return hits;
}

int MouseX()
{
    return mouse_x;
}

int MouseY()
{
    return mouse_y;
}

int GetChar()
{
    if (!char_count) return 0;
    const int c = chars[char_head];
    char_head = (char_head + 1) % CHAR_CAP;
    --char_count;
    return c;
}

// Typed characters go and every key reads released until pressed again.
// Mouse presses stay: the game takes the click it acted on itself.
void FlushKeys()
{
    std::memset(key_held, 0, sizeof key_held);
    char_head = char_count = 0;
}

int AppTerminate()
{
    if (!close_requests) return 0;
    --close_requests;
    return 1;
}

void HideMouse()
{
    SDL_ShowCursor(SDL_DISABLE);
}

void ShowMouse()
{
    SDL_ShowCursor(SDL_ENABLE);
}

void MoveMouse(int x, int y)
{
    int rx = 0, ry = 0;
    I_VirtualToReal(x, y, rx, ry);
    if (rx < 0 || ry < 0 || rx >= RealWidth() || ry >= RealHeight()) return;
    // The warp's own motion event may come late or never; the game must see
    // the new position at once. Headless runs have no pointer to move, and a
    // late event there would overwrite the script's next move.
    mouse_x = rx;
    mouse_y = ry;
    SDL_Window* win = I_Window();
    if (win && !I_Headless()) {
        int wx = 0, wy = 0;
        I_RealToWindow(rx, ry, wx, wy);
        SDL_WarpMouseInWindow(win, wx, wy);
    }
}

// ---- application events -----------------------------------------------------------

int PeekEvent()
{
    return event_count > 0 ? 1 : 0;
}

int PollEvent()
{
    if (!event_count) {
        current_event = 0;
        return 0;
    }
    current_event = events[event_head];
    event_head = (event_head + 1) % EVENT_CAP;
    --event_count;
    return current_event;
}

int EventID()
{
    return current_event;
}

void PumpEvents()
{
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) I_HandleEvent(e);
}

// ---- scripted input -----------------------------------------------------------------

void InjectMouseMove(int vx, int vy)
{
    int rx = 0, ry = 0, wx = 0, wy = 0;
    I_VirtualToReal(vx, vy, rx, ry);
    I_RealToWindow(rx, ry, wx, wy);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_id();
    e.motion.x = wx;
    e.motion.y = wy;
    e.motion.state = (button_held[1] ? SDL_BUTTON_LMASK : 0) | (button_held[2] ? SDL_BUTTON_RMASK : 0);
    I_HandleEvent(e);
}

void InjectMouseButton(int button, bool down)
{
    if (button != 1 && button != 2) return;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window_id();
    e.button.button = button == 1 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    int wx = 0, wy = 0;
    I_RealToWindow(mouse_x, mouse_y, wx, wy);
    e.button.x = wx;
    e.button.y = wy;
    I_HandleEvent(e);
}

void InjectKey(int code, bool down)
{
    const SDL_Keycode sym = keycode_of(code);
    if (sym == SDLK_UNKNOWN) return;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window_id();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    I_HandleEvent(e);
}

void InjectText(const std::string& utf8)
{
    // A text event holds fewer than 32 bytes; split between characters.
    size_t at = 0;
    while (at < utf8.size()) {
        size_t end = std::min(utf8.size(), at + (SDL_TEXTINPUTEVENT_TEXT_SIZE - 1));
        while (end < utf8.size() && end > at && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        if (end == at) end = std::min(utf8.size(), at + (SDL_TEXTINPUTEVENT_TEXT_SIZE - 1));
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window_id();
        std::memcpy(e.text.text, utf8.data() + at, end - at);
        e.text.text[end - at] = '\0';
        I_HandleEvent(e);
        at = end;
    }
}

void InjectClose()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_id();
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    I_HandleEvent(e);
}

void InjectFocus(bool gained)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_id();
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    I_HandleEvent(e);
}
