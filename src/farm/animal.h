// The farm animals.
#pragma once

void loadanimals();
