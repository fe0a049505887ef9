// rig_check: run once before the Windows suite. Every expectation of code
// page 932 in the tests is meaningless unless the programs under Wine really
// see it, so the test command stops here, loudly, when they do not.
#include <windows.h>

#include <cstdio>

int main() {
  const UINT acp = ::GetACP();
  if (acp != 932) {
    std::printf(
        "rig_check: programs under Wine see ANSI code page %u, not 932: "
        "the Japanese locale is not in effect\n",
        acp);
    return 1;
  }
  std::printf("rig_check: ANSI code page 932\n");
  return 0;
}
