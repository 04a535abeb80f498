// Compiled where the figures layer's sources are: a header of a layer it links is found.
#include "history/DrawHistory.h"
