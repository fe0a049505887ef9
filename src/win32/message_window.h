#pragma once
// A hidden message-only window: the owner the clipboard needs when a program
// has no window of its own.
#include "win32/unique_handle.h"

namespace mirelon::win32 {

OwnedWindow CreateMessageWindow();

}  // namespace mirelon::win32
