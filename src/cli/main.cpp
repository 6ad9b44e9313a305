// quorbel-cli: the core without windows, for batch work, tests and benchmarks.
#include <cstdio>

int main() {
  std::fputs("Aufruf: quorbel-cli wert|vorbereitung|text ...\n", stderr);
  return 2;
}
