#include "tables/wertetabellen.h"

// Static storage: zero at program start, alive for the whole run.
tabellen::Tabelle fwerte{};
tabellen::Tabelle ablwerte{};
