// Refusing a level file: the message helpers every section loader uses.
#include "level/level_checks.h"

#include <cstdarg>
#include <cstdio>

namespace skel {

int Refuse(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The message is cut to fit messageBuffer. Returning 0 lets callers write return Refuse(...).
  std::vsnprintf(messageBuffer, sizeof messageBuffer, format, args);
  va_end(args);
  return 0;
}

bool CountFits(const LevelReader& file, const char* loader, const char* what, int64_t count,
               int64_t recordBytes) {
  // The order is: read failure first, then a negative count, then the byte total. For example, 10
  // records of 20 bytes with only 150 bytes left is refused.
  if (file.failed()) {
    Refuse("%s(): Level file ends early (%s)", loader, what);
    return false;
  }
  if (count < 0) {
    Refuse("%s(): Negative count of %s (%lld)", loader, what, static_cast<long long>(count));
    return false;
  }
  if (count * recordBytes > file.remaining()) {
    Refuse("%s(): %lld %s need %lld bytes but the file holds only %lld more", loader,
           static_cast<long long>(count), what, static_cast<long long>(count * recordBytes),
           static_cast<long long>(file.remaining()));
    return false;
  }
  return true;
}

// Reports the reader's current offset when the reader has already failed; returns false without a
// message otherwise.
bool EndedEarly(const LevelReader& file, const char* loader) {
  if (!file.failed()) return false;
  Refuse("%s(): Level file ends early (at byte %lld)", loader, static_cast<long long>(file.offset()));
  return true;
}

}  // namespace skel
