// The story scenes.
#pragma once

int inststory(int a);
// Lets the story's per-visit pictures go; harmless when none are loaded.
int deletestorystuff_dynamic();
int showstory();
