#pragma once

// TAIGA_ASSERT(condition, message): an invariant the code relies on. Checked in development and sanitizer
// builds (TAIGA_ASSERTS, set by the build for every configuration but Release): a broken one prints where
// and why, then aborts, instead of reading silently wrong further on. Compiled out in release builds, so
// the condition must have no side effect.

namespace taiga::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace taiga::detail

#if TAIGA_ASSERTS
#define TAIGA_ASSERT(condition, message)                                                 \
  do {                                                                                   \
    if (!(condition)) ::taiga::detail::AssertFailed(#condition, message, __FILE__, __LINE__); \
  } while (false)
#else
#define TAIGA_ASSERT(condition, message) \
  do {                                   \
    (void)sizeof(!(condition));          \
  } while (false)
#endif
