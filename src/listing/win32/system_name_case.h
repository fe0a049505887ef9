#pragma once
// The system's ordinal upper case, as the file system ignores case: one
// table of every UTF-16 code unit, made the first time it is asked for and
// kept for the program's life, so that a comparison costs a look-up a unit.
#include "listing/name_case.h"

namespace mirelon::listing::win32 {

// The program's one table; safe to ask from any thread.
const NameCase& SystemNameCase();

}  // namespace mirelon::listing::win32
