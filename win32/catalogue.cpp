#include "win32/catalogue.h"

namespace win32 {

// English for now: the session gives back its English texts while no
// translator is plugged in.
void useCatalogue() {}

} // namespace win32
