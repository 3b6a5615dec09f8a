// Must not build: the plot pass knows nothing of Qt or our layer over it.
#include "plattform/zeichenfeld.h"
