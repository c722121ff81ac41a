#include <cstdio>

#include "runtime/trace/Trace.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) rt::trace("launch argument: ", argv[i]);
  rt::trace("lexmoor: the window host is not built yet");
  return 0;
}
