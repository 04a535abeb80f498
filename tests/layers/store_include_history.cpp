// Compiled where the store's sources are: a header of a layer it links is found.
#include "history/DrawRecord.h"
