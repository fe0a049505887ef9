/*
 * Keeps one program-wide set of names; setting it copies pointers, not texts.
 */
#include "form/win32/program_names.h"

namespace mirelon::form::win32 {

namespace {
ProgramNames names;
}  // namespace

void SetProgramNames(const ProgramNames& given) { names = given; }

const ProgramNames& Names() { return names; }

}  // namespace mirelon::form::win32
