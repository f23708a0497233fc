#pragma once

#include "host/services/InputService.h"

#include <cstdint>
#include <string>

namespace Standin {

/// The host's settings that a script can change. Reached through RunState<Switches>().
struct Switches {
    bool polygonInput = false;
    bool refusePlanes = false;
    bool joinGroups = false;
    bool suspendGroups = false;
    bool sharedProject = false;
    bool markUpRights = true;
    bool temporaryModels = true;  // the host can set up a private 3D model
    bool perspective = false;
    bool testLibrary = true;
    bool supportAddOn = true;
    bool outdatedSupportAddOn = false;
    bool convertOnOpen = false;
    bool mergeRunning = false;
    InputConstraint constraint;
    std::string applicationFolder;              // empty for the folder of the module
    std::string partFolder = "Imported Parts";  // for generated parts; empty for none
};

}  // namespace Standin
