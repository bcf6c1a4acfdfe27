// The farm-building bar on the map and the farm view behind it, where
// points buy farm buildings.
#pragma once

// Draws the build bar (map view) or the farm-view controls, and switches
// between the two views. The map calls it once a frame from its header,
// after the header texts and before its buttons.
int map_build_farm();

// What the bar tells: whether the current player can afford a building not
// yet bought, and how many buildings the player owns (16 = all).
bool farmbuyable();
int farmbuiltcount();
