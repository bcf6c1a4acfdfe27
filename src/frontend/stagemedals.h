// The medals of each stage, owned by frontend/map.cpp and read by the stage
// popup. Their short names are kept apart from frontend/map.h, which many
// files include, so that only their readers see them.
#pragma once

// Medals of stage 1..12, recounted every map frame: gold, silver and bronze
// levels, and the medal sum 3 g + 2 s + b that opens the bonus levels.
extern int g[13], s[13], b[13], sum[13];
