// What follows a finished level: the statistics screen, the start record of
// the next level, and the request that picks the next stage.
#include <cstdio>
#include <iterator>

#include "frontend/text.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "game/state_log.h"
#include "game/subsystems.h"
#include "host/host.h"
#include "level/level_data.h"
#include "shell/background.h"
#include "shell/input.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/timer.h"

namespace skel {

namespace {

// Marks a row that shows no statistics screen.
constexpr int kNoStats = -1;
constexpr int kNoMovie = -1;
constexpr int kLastGameLevel = 15;
// savedGame.timer counts logic ticks, which run at 30 a second.
constexpr int32_t kTicksPerSecond = 30;

// One row per finished level: whose statistics to show first, a movie slot,
// whether the credits follow, whether the background fade is reset, and the
// next request.
struct CompletionRow {
  // This is the level whose statistics are shown, which can differ from the finished level: rows
  // 16, 17 and 19 show levels 4, 9 and 14.
  int stats;
  int movie;
  bool credits;
  bool resetBackground;
  int32_t next;
};
// Indexed by the finished level. For example, finishing level 4 shows nothing and starts cut scene
// 16; finishing cut scene 16 then shows level 4's statistics and starts level 5.
constexpr CompletionRow kCompletion[] = {
    /*  0 */ {kNoStats, kNoMovie, false, false, REQUEST_RETURN_TO_TITLE},
    /*  1 */ {1, kNoMovie, false, false, REQUEST_START_LEVEL | 2},
    /*  2 */ {2, kNoMovie, false, true, REQUEST_EXIT_TO_TITLE},
    /*  3 */ {3, kNoMovie, false, false, REQUEST_START_LEVEL | 4},
    /*  4 */ {kNoStats, kNoMovie, false, false, REQUEST_START_CUTSCENE | 16},
    /*  5 */ {5, kNoMovie, false, false, REQUEST_START_LEVEL | 6},
    /*  6 */ {6, kNoMovie, false, false, REQUEST_START_LEVEL | 7},
    /*  7 */ {7, kNoMovie, false, false, REQUEST_START_LEVEL | 8},
    /*  8 */ {8, kNoMovie, false, false, REQUEST_START_LEVEL | 9},
    /*  9 */ {kNoStats, kNoMovie, false, false, REQUEST_START_CUTSCENE | 17},
    /* 10 */ {10, kNoMovie, false, false, REQUEST_START_LEVEL | 11},
    /* 11 */ {11, kNoMovie, false, false, REQUEST_START_LEVEL | 12},
    /* 12 */ {12, kNoMovie, false, false, REQUEST_START_LEVEL | 13},
    /* 13 */ {13, kNoMovie, false, false, REQUEST_START_CUTSCENE | 18},
    /* 14 */ {kNoStats, 7, false, false, REQUEST_START_CUTSCENE | 19},
    /* 15 */ {15, kNoMovie, true, false, REQUEST_EXIT_TO_TITLE},
    /* 16 */ {4, kNoMovie, false, false, REQUEST_START_LEVEL | 5},
    /* 17 */ {9, kNoMovie, false, false, REQUEST_START_LEVEL | 10},
    /* 18 */ {kNoStats, kNoMovie, false, false, REQUEST_START_LEVEL | 14},
    /* 19 */ {14, kNoMovie, false, false, REQUEST_START_LEVEL | 15},
};
// There are rows only for levels 0..19. Levels 20 and 21 fall to LevelComplete's range check and
// go back to the title.
static_assert(std::size(kCompletion) == 20);

}  // namespace

// The ticks are split into hours, minutes and seconds, with minutes and seconds printed as two
// digits. For example, 113400 ticks is 3780 s, which prints "TIME TAKEN 1:03:00". Without hours
// the minutes are not padded, so 2850 ticks is 95 s and prints "TIME TAKEN 1:35".
void FormatLevelTime(uint32_t ticks, char* out, int size) {
  const uint32_t seconds = ticks / kTicksPerSecond;
  const uint32_t hours = seconds / 3600;
  const uint32_t minutes = seconds / 60 % 60;
  const uint32_t secs = seconds % 60;
  if (hours != 0) {
    std::snprintf(out, static_cast<size_t>(size), "%s %u:%u%u:%u%u", "TIME TAKEN", hours, minutes / 10,
                  minutes % 10, secs / 10, secs % 10);
  } else {
    std::snprintf(out, static_cast<size_t>(size), "%s %u:%u%u", "TIME TAKEN", seconds / 60, secs / 10,
                  secs % 10);
  }
}

void LevelStatistics(int level) {
  TemporaryScreenMode(hiResFlag, 1.0);
  FadePalette(60, gamePalette);
  TextRemoveAll();

  // The strings must outlive the screen: the text overlay keeps pointers.
  static char time[48];
  static char secrets[48];
  static char pickups[32];
  static char kills[32];
  FormatLevelTime(savedGame.timer, time, sizeof time);
  // Levels outside 0..15 show "of 0".
  const int total = level >= 0 && level < kSecretLevels ? levelSecrets[level] : 0;
  LogLevelStatistics(level);
  std::snprintf(secrets, sizeof secrets, "%s %d %s %d", "SECRETS", CountSecrets(savedGame.secrets), "of", total);
  savedGame.secrets = 0;  // Kept as the original: counting shifts the set out.
  std::snprintf(pickups, sizeof pickups, "%s %d", "PICKUPS", savedGame.pickups);
  std::snprintf(kills, sizeof kills, "%s %u", "KILLS", savedGame.kills);
  const struct {
    int32_t y;
    const char* text;
  } lines[] = {{-50, levelTitles[level]}, {70, time}, {40, secrets}, {10, pickups}, {-20, kills}};
  for (const auto& line : lines) {
    // The table was emptied just above, and the setters do nothing if TextCreate returned null.
    TextString* string = TextCreate(0, line.y, 0, line.text);
    TextCentreX(string, 1);
    TextCentreY(string, 1);
  }

  // First waits until Select is let go, so the press that ended the level does not dismiss the
  // screen straight away.
  for (;;) {
    ReadInput();
    if (!(inputBits & InputSelect) || host::QuitRequested()) break;
    WaitTimerTick();
  }
  // Redraws the screen until Select is pressed again, an idle request arrives or the host asks to
  // quit.
  do {
    ShowTextScreen();
    ReadInput();
  } while (!(inputBits & InputSelect) && !idleRequest && !host::QuitRequested());

  // After the last level the game is marked completed, the start records of levels 1..15 are
  // reset, and the saved level goes back to 1.
  if (level == kLastGameLevel) {
    savedGame.gameCompleted = 1;
    for (int i = 1; i <= kLastGameLevel; ++i) ResetStartRecord(i);
    savedGame.currentLevel = 1;
  } else {
    StoreStartRecord(level + 1);
    ResetStartRecord(level + 1);
    savedGame.currentLevel = static_cast<uint16_t>(level + 1);
  }
  // Clears the available bit of the saved-game slot's start record.
  savedGame.start[kSavedLevel].flags &= static_cast<uint8_t>(~kStartAvailable);
  FadeScreenOut();
  RestoreUserScreenMode();
}

// A row's steps always run in the same order: statistics, background fade reset, movie, credits,
// then the next request is returned. A level with no row returns to the title.
int32_t LevelComplete(int level) {
  if (level < 0 || level >= static_cast<int>(std::size(kCompletion))) return REQUEST_EXIT_TO_TITLE;
  const CompletionRow& row = kCompletion[level];
  if (row.stats != kNoStats) LevelStatistics(row.stats);
  if (row.resetBackground) ResetBackgroundFade();
  if (row.movie != kNoMovie) PlayMovieSlot(row.movie);
  if (row.credits) EndCredits();
  return row.next;
}

}  // namespace skel
