#include "app/commandline.h"

// A Windows program started without standard handles gets none, and nothing
// it opens later takes their place, so there is nothing to fill in.
int openNullOnClosedStandardStreams() { return 0; }
