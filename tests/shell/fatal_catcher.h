// Lets a test see a fatal error instead of the process ending: the handler
// throws the message, and ExpectFatal runs a statement and returns it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shell/memory.h"

namespace skel::test {

struct FatalCaught {
  std::string message;
};

inline void ThrowFatal(const char* message) { throw FatalCaught{message}; }

// Installs the throwing handler for the life of a test.
class CatchFatal {
 public:
  CatchFatal() { SetFatalHandler(ThrowFatal); }
  ~CatchFatal() { SetFatalHandler(nullptr); }
};

// The message of the fatal error `body` raises, or "" if it raises none.
template <typename Body>
std::string FatalMessageOf(Body body) {
  CatchFatal catcher;
  try {
    body();
  } catch (const FatalCaught& caught) {
    return caught.message;
  }
  return "";
}

}  // namespace skel::test
