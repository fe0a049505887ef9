#pragma once
// COM on the threads that need it (the window's, for the folder browser,
// the file chooser, the shell's launch of the help and accessibility),
// started the first time something on that thread needs it rather than at
// start-up, where no first paint needs it: ole32 and the DLLs it brings are
// not even loaded before. COM is a thread's own, so each thread that asks
// starts its own, which stays until that thread ends.
namespace mirelon::win32 {

// Initialises COM (OLE, single-threaded apartment) on this thread once;
// later calls on the same thread do nothing. A failure is left to the
// caller's next step, which then reports or shrugs as it would anyway.
void UseCom() noexcept;

}  // namespace mirelon::win32
