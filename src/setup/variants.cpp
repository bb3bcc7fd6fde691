// The two builds of the setup program. They differ in the name that marks a
// run from the disc, the note file, the copy buffer and the files copied;
// menu differences are asked of setupVariant where the menus are built and run.
#include <iterator>

#include "setup/setup.h"

namespace skel {

namespace {

constexpr int32_t kNoProgress = -1;
constexpr int32_t kCompleted = -2;

// The DOS-only driver and extender files are copied only when the
// distribution carries them.
constexpr CopyStep kInstallSteps[] = {
    {"skel", "skel", 25, false},
    {"hmidet.386", "hmidet.386", kNoProgress, true},
    {"hmidrv.386", "hmidrv.386", 50, true},
    {"install", "setup", 75, false},
    {"dos4gw.exe", "dos4gw.exe", kCompleted, true},
};

// The title picture and the start level go under data/, where the game reads them.
constexpr CopyStep kVortanixSteps[] = {
    {"skel", "skel", 20, false},
    {"hmidrv.386", "hmidrv.386", 40, true},
    {"data/titleh.pcx", "data/titleh.pcx", 60, false},
    {"data/level2.qlv", "data/level2.qlv", 80, false},
    {"dos4gw.exe", "dos4gw.exe", kCompleted, true},
};

}  // namespace

const SetupVariant kInstallVariant = {
    SetupBuild::kInstall, "install", "SKELPATH.TXT", false, 2700000,
    kInstallSteps,        static_cast<int>(std::size(kInstallSteps)),
};

const SetupVariant kVortanixVariant = {
    SetupBuild::kVortanix, "vortanix", "SKELPATH.BAT", true, 1048576,
    kVortanixSteps,        static_cast<int>(std::size(kVortanixSteps)),
};

const SetupVariant* setupVariant = &kInstallVariant;

}  // namespace skel
