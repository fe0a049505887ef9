// The C++ runtime's containers report their errors through these functions
// (a size past max_size, an index out of range, no memory). The runtime's
// own definitions construct std::length_error and its kin, and with them
// link the runtime's two std::string implementations and more: about a
// sixth of the program. The linker takes a definition from the program's
// objects before it searches the runtime's archive, so these replace every
// one of that archive member's functions (any left out would bring it back
// and clash with these). Memory errors stay std::bad_alloc, which the error
// box reports; the rest are faults of the program, shown as before with no
// message. Only Mirelon.exe links this: the tests see the runtime's own.
#include <new>
#include <typeinfo>

#include "base/program_fault.h"

namespace std {

void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_logic_error(const char* what) { throw mirelon::base::ProgramFault(what); }
void __throw_domain_error(const char* what) { throw mirelon::base::ProgramFault(what); }
void __throw_invalid_argument(const char* what) { throw mirelon::base::ProgramFault(what); }
void __throw_length_error(const char* what) { throw mirelon::base::ProgramFault(what); }
void __throw_out_of_range(const char* what) { throw mirelon::base::ProgramFault(what); }
// The format's arguments only fill in the message, which nobody reads.
void __throw_out_of_range_fmt(const char* format, ...) {
  throw mirelon::base::ProgramFault(format);
}
void __throw_runtime_error(const char* what) { throw mirelon::base::ProgramFault(what); }
void __throw_range_error(const char* what) { throw mirelon::base::ProgramFault(what); }
void __throw_overflow_error(const char* what) { throw mirelon::base::ProgramFault(what); }
void __throw_underflow_error(const char* what) { throw mirelon::base::ProgramFault(what); }

// Not in that member but in the one of std::system_error, which brings the
// error categories and both strings too: std::mutex and std::thread report
// through it alone, and cost some 95 KB without this. In Mirelon.exe a catch
// of std::system_error therefore never sees their failures; and code that
// names anything else of that member (std::system_category, say) brings it
// back, and the link fails on this function's second definition.
void __throw_system_error(int) { throw mirelon::base::ProgramFault("system error"); }

}  // namespace std
