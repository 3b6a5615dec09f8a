// Must not build: the window model knows nothing of Qt or our layer over it.
#include "plattform/zeichenfeld.h"
