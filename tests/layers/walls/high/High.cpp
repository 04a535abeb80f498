#include "high/High.h"

int HighTwice() {
    return 2 * HighValue();
}
