// How the grazing kinds and the poultry walk, eat and pose, and the turn of
// an animal that bumps into one standing in front of it.
#pragma once

// One frame of the grazing animal (sheep, lamb, cow, calf, goat, goatling,
// horse, foal, pig, piglet) in slot i.
void animal_normal(int i);
// One frame of the poultry animal (duck, duckling, hen, chick) in slot i.
void animal_duck(int i);
// Turns free animal i about when it overlaps an animal lower on the screen.
void animal_collide(int i);
