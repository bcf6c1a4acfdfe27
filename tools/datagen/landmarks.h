// The landmarks of the stage pictures: the things standing on the ground of
// each background set (trees, the snowman, hay rolls, the windmill and the
// like), measured from the drawing of the picture, so that the board
// generator keeps its customers off them. Owned by pictures_stage.cpp.
#pragma once

#include <string>
#include <vector>

struct StageLandmark {
    std::string name;
    int x0, y0, x1, y1;   // the part that shows, in the picture's pixels, both ends included
    bool flat;            // lies low on the ground (a rock): a customer may stand on it
};

// The landmarks of background set `set` (1..12) on its picture `width` wide
// (1366, the picture of the widths 1366 and 1280, or 1024). The scene is
// drawn once to measure them; later calls give the same list at once.
const std::vector<StageLandmark>& stage_landmarks(int set, int width);
