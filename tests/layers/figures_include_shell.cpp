// Compiled where the figures layer's sources are: a header of the shell, a layer above it,
// is not found, so the build refuses the include.
#include "shell/TextFormat.h"
