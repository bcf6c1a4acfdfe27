// Everything the game may call on the platform layer.
#pragma once

#include "platform/i_file.h"
#include "platform/i_input.h"
#include "platform/i_sound.h"
#include "platform/i_system.h"
#include "platform/i_timer.h"
#include "platform/i_video.h"
