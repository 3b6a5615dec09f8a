// Must not build: our layer over Qt knows nothing of the window.
#include "main/Ufunkt.h"
