// Must not build: the numbers know nothing of the tables above them.
#include "tables/wertetabellen.h"
