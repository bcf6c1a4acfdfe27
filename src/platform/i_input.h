// Polled input and application events.
//
// The platform keeps the input state itself from the window events it pumps
// (in WaitTimer), so presses are counted exactly and scripted input goes
// through the same path as real input.
#pragma once

#include <string>

int KeyDown(int code);            // 13 Enter, 27 Escape, 32 Space, 112..119 F1..F8
int MouseDown(int button);        // 1 left, 2 right
int MouseHit(int button);         // presses since the previous call
int MouseX();                     // real pixels of the display or window
int MouseY();
int GetChar();                    // next typed character, 0 when none (8 backspace, 13 enter)
void FlushKeys();                 // typed characters, pending presses, held keys forgotten (a held key's repeats type nothing)
int AppTerminate();               // 1 once for each use of the close box
void HideMouse();
void ShowMouse();
void MoveMouse(int x, int y);     // virtual pixels

// Application events: suspend (focus lost or minimised) and resume.
enum { EVENT_APPSUSPEND = 257, EVENT_APPRESUME = 258 };
int PeekEvent();                  // 1 when an event is queued
int PollEvent();                  // takes the next one (0 when none) and makes it current
int EventID();                    // id of the current event

// Pumps the window and input events (WaitTimer does this).
void PumpEvents();

// Scripted input for the headless runner and tests: delivered through the
// same handling as real window events.
void InjectMouseMove(int vx, int vy);           // virtual pixels
void InjectMouseButton(int button, bool down);  // 1 left, 2 right
void InjectKey(int code, bool down);
void InjectText(const std::string& utf8);
void InjectClose();
void InjectFocus(bool gained);
