// The C++ runtime's default terminate handler prints the type of an
// uncaught exception, and for that carries a whole symbol demangler: about
// a tenth of the program's size. No exception leaves the program's own
// code (every window procedure and the entry point catch them all), so
// std::terminate is never more than a crash here and needs no message.
// Defining the runtime's handler here keeps its demangler out of the link.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
