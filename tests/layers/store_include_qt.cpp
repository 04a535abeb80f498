// Compiled where the store's sources are: the store is plain C++ and POSIX, so a Qt header
// is not found there.
#include <QString>
