// The farm animals. For now a stand-in: no animal picture is loaded.
#include "farm/animal.h"

void loadanimals() {}
