// The two animals that are no customers of their own: the fox, who comes for
// a hen, chick, lamb or sheep customer and spoils its order unless clicked
// away, and the mole, whose order nothing on the board can serve but a click.
#pragma once

// One frame of the fox in animal slot i.
void animal_fox(int i);
// One frame of the mole customer in animal slot i.
void animal_mole(int i);
