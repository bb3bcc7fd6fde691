// RunInventoryRing: the ring's modal frame loop. Each frame reads the input,
// advances the motions by the elapsed ticks, draws the still, the objects and
// the texts, and then acts on the input by status: turning, swapping rings,
// bringing an object to the front, running its page, putting it back and
// closing. What was chosen is left for the caller.
#include "frontend/options.h"
#include "frontend/ring.h"
#include "frontend/bars.h"
#include "game/game_loop.h"
#include "hwrender/texture_pages.h"
#include "items/objects.h"
#include "math/view.h"
#include "player/player.h"
#include "raster/board_hooks.h"
#include "raster/poly_list.h"
#include "render3d/backdrop.h"
#include "shell/background.h"
#include "shell/input.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "shell/show_frame.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "sound/sound_kit.h"

namespace skel {

// The one ring the frame loop drives; RunInventoryRing resets it to a default RingState on each
// call, after ResetRingObjects and before ChooseRing fills in its list.
RingState ring;
// Set from RunInventoryRing's argument. The title mode hides the headline, blocks closing with
// deselect and blocks ring swaps; save and load modes force a select on opening.
int32_t ringMode = kRingGame;
// Holds the input bits pressed this frame, but only when nothing at all was held the frame before;
// otherwise it is zero. Single actions such as select, deselect and swaps read it so that a held
// key acts once.
int32_t ringEdgeInput = 0;
// Tick counts it down by one per tick. SelectedStatus does not run the front object's page while
// it is above zero.
int32_t ringPauseTicks = 0;
// Holds -1 when the ring closed without a choice. ResetRingObjects sets it to 0, and a select sets
// it to the chosen object's type; Finish turns it into the return value and any item use.
int16_t inventoryChosen = -1;
// Reset to 0 on each opening. Finish sets the music level again for the passport only when this is
// 1 outside the title.
int32_t passportPage = 0;
int32_t passportSlot = 0;

namespace {

constexpr int32_t kRingFieldOfView = 14560;  // 80 degrees
constexpr int32_t kRingTurnSound = 108;
constexpr int32_t kPhotoSound = 109;
constexpr int32_t kControlsSound = 110;
constexpr int32_t kSelectSound = 111;
constexpr int32_t kCloseSound = 112;
constexpr int32_t kCompassSound = 113;
constexpr int32_t kWeaponSound = 114;
constexpr int32_t kSwapPitch = 8192;

// Holds last frame's inputBits for the edge test in ReadRingInput. It is seeded at opening so that
// a key still held from opening the ring gives no edge on the first frame.
int32_t previousInput = 0;
// Counts frames in a row with nothing held. Past kRingIdleFrames it raises idleRequest, which
// closes the ring or its page.
int32_t idleCount = 0;
// True in save, load and death modes. Each frame, after drawing, ringEdgeInput is overwritten with
// InputSelect until OpenStatus clears this on the select. So the ring goes straight into the front
// object's page.
bool forceSelect = false;
int32_t swapPitch = 0;  // the pitch a ring swap started from

// Plays a ring effect with no position in the world.
void Sound(int32_t effect) { PlayEffectSound(effect, nullptr, 2); }

// Returns null when no list is set or the index lies outside 0..count-1, and every caller then
// skips its work.
InventoryObject* Current() {
  if (!ring.list || ring.current < 0 || ring.current >= ring.count) return nullptr;
  return ring.list->objects[ring.current];
}

// A music setting of zero stays silent; otherwise each step is worth 25 plus a base of 5, so
// setting 10 gives 255.
int32_t MusicLevel() { return musicVolume == 0 ? 0 : musicVolume * 25 + 5; }

// The title ring adds the home photograph, the way into the training level,
// when the title scene carries its model; in play the ring never shows it.
int OptionsShown() {
  if (ringMode != kRingTitle) return kOptionsShownInPlay;
  return (objects[kInvPhoto].flags & kObjectLoaded) ? kOptionsObjects : kOptionsShownOnTitle;
}

void ResetRingObjects() {
  // An object chosen at the front leaves without the motion back to the ring:
  // every object starts in its ring pose.
  for (InventoryObject& o : inventoryObjects) {
    o.tilt = 0;
    o.xRot = 0;
    o.yTrans = 0;
    o.zTrans = 0;
  }
  // Main ring objects also lose their animation and spin. The compass is shown already open with
  // every mesh when compassNeedle is nonzero.
  for (int i = 0; i < mainRing.count; ++i) {
    InventoryObject& o = *mainRing.objects[i];
    o.meshBits = o.meshBitsSelected;
    o.frame = 0;
    o.goalFrame = 0;
    o.animCount = 0;
    o.yRot = 0;
    if (o.objectType == kInvCompass && compassNeedle != 0) {
      o.frame = o.openFrame;
      o.goalFrame = o.openFrame;
      o.meshBits = 0xFFFFFFFF;
    }
  }
  // The options ring is set up first so that its objects exist before the loop below resets them
  // and its count is cut to what the mode shows.
  SetUpOptionsRing();
  const int shown = OptionsShown();
  for (int i = 0; i < shown; ++i) {
    InventoryObject& o = *optionsRing.objects[i];
    o.meshBits = o.meshBitsSelected;
    o.frame = 0;
    o.goalFrame = 0;
    o.animCount = 0;
    o.yRot = 0;
  }
  mainRing.current = 0;
  optionsRing.current = 0;
  optionsRing.count = static_cast<int16_t>(shown);
  passportPage = 0;
  passportSlot = 0;
  inventoryChosen = 0;
}

// The list the mode opens on.
void ChooseRing() {
  // Use-key mode opens on the items ring. A game with an empty main ring falls through to the
  // options ring, as do all other modes.
  if (ringMode == kRingUseKey) {
    SetRingList(ring, &itemsRing, kItemsRingType, itemsRing.count);
  } else if (ringMode == kRingGame && mainRing.count > 0) {
    SetRingList(ring, &mainRing, kMainRingType, mainRing.count);
  } else {
    SetRingList(ring, &optionsRing, kOptionsRingType, optionsRing.count);
  }
}

// The ring starts with zero radius and the camera at its start height. The motion grows the
// radius, brings the camera to kRingCameraY, and turns by kRingTurn from one turn short of facing,
// so it ends facing the current object.
void OpeningMotion() {
  ring.radius = 0;
  ring.camera = {0, kRingCameraStartY, kRingCameraZ};
  ring.cameraPitch = ringMode == kRingTitle ? kRingTitlePitch : 0;
  SetupMotion(ring, kRingOpening, kRingOpen, kRingOpenTicks);
  MotionRadius(ring, kRingRadius);
  MotionCameraY(ring, kRingCameraY);
  MotionRotation(ring, RingFacing(ring) - kRingTurn, kRingTurn);
}

// Opening played backwards: radius back to zero, camera back to its start height, one more turn.
// The status ends at kRingDone, which ends the frame loop.
void ClosingMotion() {
  ResetBackgroundFade();
  SetupMotion(ring, kRingMoving, kRingDone, kRingOpenTicks);
  MotionRadius(ring, 0);
  MotionCameraY(ring, kRingCameraStartY);
  MotionRotation(ring, ring.ringRotation, kRingTurn);
}

// The first half of a swap: the ring shrinks and tilts to pitch. ActOnStatus calls SwapIn once the
// status is the target.
void SwapOut(int32_t target, int32_t pitch) {
  SetupMotion(ring, kRingMoving, target, kRingSwapTicks);
  MotionRadius(ring, 0);
  MotionRotation(ring, ring.ringRotation, kRingTurn);
  MotionPitch(ring, pitch);
  swapPitch = pitch;
}

void SwapIn(InventoryList* list, int32_t type, int32_t count) {
  // Stores the index in the list being left, so coming back to that ring faces the same object.
  ring.list->current = static_cast<int16_t>(ring.current);
  SetRingList(ring, list, type, count);
  // The new ring comes in from the opposite tilt and levels out to 0. A forward swap tilts out to
  // +kSwapPitch, so the new ring enters from -kSwapPitch.
  ring.cameraPitch = -swapPitch;
  SetupMotion(ring, kRingOpening, kRingOpen, kRingSwapTicks);
  MotionRadius(ring, kRingRadius);
  MotionRotation(ring, RingFacing(ring) - kRingTurn, kRingTurn);
  MotionPitch(ring, 0);
}

int32_t SelectSound(int16_t type) {
  if (type == kInvPhoto) return kPhotoSound;
  if (type == kInvControls) return kControlsSound;
  if (type == kInvCompass) return kCompassSound;
  if (type >= kInvPistols && type <= kInvUzis) return kWeaponSound;
  return kSelectSound;
}

// Turning tests the held bits, so holding a direction keeps turning. Everything else tests edge
// bits and acts once per press.
void OpenStatus(int32_t held) {
  InventoryObject* object = Current();
  if (!object) return;
  // Right is tested first, so it wins when both are held. A ring with a single object never turns.
  if ((held & InputRight) && ring.count > 1) {
    RotateRing(ring, -1);
    Sound(kRingTurnSound);
  } else if ((held & InputLeft) && ring.count > 1) {
    RotateRing(ring, 1);
    Sound(kRingTurnSound);
  }
  // Nothing is chosen or swapped while the ring is still turning.
  if (ring.rotating) return;
  // The title ring ignores deselect. An idle request still closes it.
  const bool deselect = (ringEdgeInput & InputDeselect) && ringMode != kRingTitle;
  if (deselect || idleRequest) {
    Sound(kCloseSound);
    inventoryChosen = -1;
    ring.list->current = static_cast<int16_t>(ring.current);
    ClosingMotion();
  } else if (ringEdgeInput & InputSelect) {
    forceSelect = false;
    ring.list->current = static_cast<int16_t>(ring.current);
    // Starts the object's opening animation towards openFrame while the ring turns to face it and
    // the object moves to its front pose.
    object->goalFrame = object->openFrame;
    object->animDirection = 1;
    SetupMotion(ring, kRingSelecting, kRingSelected, kRingSelectTicks);
    MotionRotationTo(ring, RingFacing(ring));
    MotionFrontPose(ring, *object, true);
    Sound(SelectSound(object->objectType));
  } else if ((ringEdgeInput & InputForward) && ringMode != kRingTitle && ringMode != kRingUseKey) {
    if (ring.type == kMainRingType && itemsRing.count > 0) SwapOut(kRingMainToItems, kSwapPitch);
    if (ring.type == kOptionsRingType && mainRing.count > 0) SwapOut(kRingOptionsToMain, kSwapPitch);
  } else if ((ringEdgeInput & InputBack) && ringMode != kRingTitle && ringMode != kRingUseKey) {
    if (ring.type == kItemsRingType) SwapOut(kRingItemsToMain, -kSwapPitch);
    if (ring.type == kMainRingType) SwapOut(kRingMainToOptions, -kSwapPitch);
  }
}

void SelectedStatus() {
  InventoryObject* object = Current();
  if (!object) return;
  // The passport takes its open type while at the front; ClosingObjectStatus turns it back.
  if (object->objectType == kInvPassport) object->objectType = kInvPassportOpen;
  // The turn counts as done when yRot equals yRotSelected with its low ten bits cleared; 4660
  // compares as 4096.
  const bool turned = object->yRot == static_cast<int16_t>(object->yRotSelected & ~1023);
  // The page runs only once the object has turned, its animation has reached goalFrame and the
  // pause is over.
  if (!turned || object->frame != object->goalFrame || ringPauseTicks > 0) return;
  if (idleRequest) ringEdgeInput = InputDeselect;
  // The tests below read ringEdgeInput after the page has run.
  RunOptionPage(*object);
  // The board's pages follow a changed "Mipmapping" choice once its page closes.
  if (ringEdgeInput & (InputSelect | InputDeselect)) HwCheckMipmapOption();
  // In save and load modes, deselecting from the page leaves the whole ring instead of going back
  // to it.
  const bool keyMode = ringMode == kRingSave || ringMode == kRingLoad;
  if (ringEdgeInput & InputDeselect) {
    SetupMotion(ring, kRingClosingObject, keyMode ? kRingExit : kRingDeselect, 0);
  } else if (ringEdgeInput & InputSelect) {
    inventoryChosen = object->objectType;
    ring.list->current = static_cast<int16_t>(ring.current);
    // On the title, objects from kInvDetail to kInvControls go back into the ring after a select;
    // every other select exits with the choice.
    const bool staysOpen = ringMode == kRingTitle && object->objectType >= kInvDetail &&
                           object->objectType <= kInvControls;
    SetupMotion(ring, kRingClosingObject, staysOpen ? kRingDeselect : kRingExit, 0);
  }
}

// Puts the front object back: the ring keeps facing it while it returns to its ring pose, then the
// status is open again.
void DeselectStatus() {
  Sound(kCloseSound);
  InventoryObject* object = Current();
  SetupMotion(ring, kRingDeselecting, kRingOpen, kRingSelectTicks);
  MotionRotationTo(ring, RingFacing(ring));
  if (object) MotionFrontPose(ring, *object, false);
}

// Closing-object frames run per tick; when they are done the status moves on.
void ClosingObjectStatus() {
  InventoryObject* object = Current();
  // Waits, frame after frame, until Tick has run the closing animation to its goal.
  if (object && object->frame != object->goalFrame) return;
  if (object && object->objectType == kInvPassportOpen) {
    object->objectType = kInvPassport;
    object->frame = 0;
  }
  // Moves straight to the target status with no motion.
  ring.motion.status = ring.motion.statusTarget;
}

void ActOnStatus(int32_t held) {
  switch (ring.motion.status) {
    case kRingOpen: OpenStatus(held); break;
    case kRingMainToOptions: SwapIn(&optionsRing, kOptionsRingType, optionsRing.count); break;
    case kRingMainToItems: SwapIn(&itemsRing, kItemsRingType, itemsRing.count); break;
    case kRingItemsToMain:
    case kRingOptionsToMain: SwapIn(&mainRing, kMainRingType, mainRing.count); break;
    case kRingSelected: SelectedStatus(); break;
    case kRingDeselect: DeselectStatus(); break;
    case kRingClosingObject: ClosingObjectStatus(); break;
    case kRingExit:
      // Starts the closing only once any running motion has no ticks left. ClosingMotion changes
      // the status, so this runs once.
      if (ring.motion.count == 0) ClosingMotion();
      break;
    default: break;
  }
}

// One logic tick: motions, rotation, spin, the front object's frames.
void Tick(int32_t held) {
  // RingTick and the spin run every tick, even while the ring turns; the front object's frames do
  // not.
  RingTick(ring);
  SpinRingObjects(ring, held);
  if (ringPauseTicks > 0) --ringPauseTicks;
  InventoryObject* object = Current();
  if (!object || ring.rotating) return;
  const int32_t status = ring.motion.status;
  // Turns the opening animation round towards frame 0 once. After this goalFrame is 0 and the test
  // fails, and an object whose openFrame is 0 has nothing to reverse.
  if (status == kRingClosingObject && object->goalFrame == object->openFrame && object->openFrame != 0) {
    object->goalFrame = 0;
    object->animDirection = -1;
  }
  const bool turned = object->yRot == static_cast<int16_t>(object->yRotSelected & ~1023);
  // While selected, frames advance only after the turn is done. While closing, they always
  // advance.
  if ((status == kRingSelected && turned) || status == kRingClosingObject) AnimateInventoryObject(*object);
}

void Texts() {
  const int32_t status = ring.motion.status;
  // The range test depends on kRingSelecting..kRingClosingObject being numbered in that order.
  const bool headline = status == kRingOpen || (status >= kRingSelecting && status <= kRingClosingObject);
  if (headline) {
    ShowRingHeadline(ring);
  } else {
    RemoveRingHeadline();
  }
  const bool quiet = status == kRingOpening || status == kRingMoving || status == kRingMainToOptions ||
                     status == kRingOptionsToMain || status == kRingExit || status == kRingDone;
  if (quiet || ring.rotating) {
    RemoveObjectTexts();
    return;
  }
  const InventoryObject* object = Current();
  // The open passport and a selected controls object show no object texts.
  if (!object || object->objectType == kInvPassportOpen ||
      (status == kRingSelected && object->objectType == kInvControls)) {
    return;
  }
  ShowObjectTexts(*object, ring.list->quantity[ring.current]);
}

void DrawFrame() {
  ResetSortList();
  // The board's frame hooks are optional; without them the frame is drawn and shown by ShowFrame.
  if (boardFrame) boardFrame->start();
  DrawBackdrop();
  DrawRingObjects(ring);
  Texts();
  DrawTexts();
  SortPolygonList();
  DrawSortList();
}

void ReadRingInput() {
  ReadInput();
  // Pressing Select after nothing gives an edge of Select. Holding it gives 0. Pressing Left while
  // Select is still held also gives 0.
  ringEdgeInput = (previousInput == 0 && inputBits != 0) ? inputBits : 0;
  previousInput = inputBits;
  if (inputBits == 0 && ringEdgeInput == 0) {
    if (++idleCount > kRingIdleFrames) idleRequest = 1;
  } else {
    idleCount = 0;
    idleRequest = 0;
  }
}

// Clears the texts and pages and puts the screen mode back, then turns the choice into the return
// value.
int32_t Finish() {
  RemoveObjectTexts();
  RemoveRingHeadline();
  CloseOptionPages();
  RestoreUserScreenMode();
  // An idle timeout returns before any choice is acted on.
  if (idleRequest) return REQUEST_EXIT_TO_TITLE;
  const bool title = ringMode == kRingTitle;
  if (inventoryChosen == kPassportObject) {
    if (passportPage == 1 && !title) SetMusicVolume(MusicLevel());
    return 1;
  }
  if (inventoryChosen == kTrainingPhotoObject) {
    passportSlot = 0;
    return 1;
  }
  const int16_t chosen = inventoryChosen;
  // Weapons from pistols to uzis and both medipacks are used on the player; any other choice is
  // left for the caller.
  if ((chosen >= kInvPistols && chosen <= kInvUzis) || chosen == kInvSmallMedipack ||
      chosen == kInvLargeMedipack) {
    UsePlayerItem(chosen);
  }
  // Music was silenced at opening outside the title; here it goes back to the player's setting.
  if (!title) SetMusicVolume(MusicLevel());
  return 0;
}

}  // namespace

int32_t RunInventoryRing(int32_t mode) {
  // Use-key mode with no items returns at once, shows nothing, and reports no choice.
  if (mode == kRingUseKey && itemsRing.count == 0) {
    inventoryChosen = -1;
    return 0;
  }
  ClearAmmoText();
  SetFieldOfView(kRingFieldOfView);
  ringMode = mode;
  ResetRingObjects();
  CaptureBackdrop(mode != kRingTitle, mode == kRingTitle);
  StopAmbientSounds();
  StopAllSounds();
  // Silenced in play only; Finish restores it.
  if (mode != kRingTitle) SetMusicVolume(0);

  ring = RingState{};
  ChooseRing();
  OpeningMotion();
  Sound(kSelectSound);
  forceSelect = mode == kRingSave || mode == kRingLoad || mode == kRingDeath;
  previousInput = inputBits;
  idleCount = 0;
  ringPauseTicks = 0;

  // The first frame runs two ticks. After that each frame runs as many ticks as the frame end
  // reports.
  int32_t ticks = 2;
  while (ring.motion.status != kRingDone) {
    ReadRingInput();
    const int32_t held = inputBits;
    for (int32_t t = 0; t < ticks; ++t) Tick(held);
    DrawFrame();
    ticks = boardFrame ? boardFrame->end() : ShowFrame();
    // The forced select is set after drawing, so it is what ActOnStatus sees this frame.
    if (forceSelect) ringEdgeInput = InputSelect;
    // No status acts while the ring is turning; Tick keeps the motion going.
    if (!ring.rotating) ActOnStatus(held);
  }
  return Finish();
}

}  // namespace skel
