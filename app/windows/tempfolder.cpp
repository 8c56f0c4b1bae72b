// Windows gives every user a temporary folder of their own (%TEMP%), and Qt
// makes up no runtime folder there, so nothing needs mending.
#include "app/tempfolder.h"

void repairTemporaryFolder() {}
