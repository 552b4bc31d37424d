/*
 * Reports a broken invariant on stderr and aborts, flushing first because abort need not flush
 * streams.
 */
#include "platform/engine/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace taiga::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken invariant (%s): %s\n", file, line, condition, message);
  std::fflush(stderr);
  std::abort();
}

}  // namespace taiga::detail
