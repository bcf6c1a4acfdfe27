// The story scenes.
#pragma once

int inststory(int a);
int showstory();
