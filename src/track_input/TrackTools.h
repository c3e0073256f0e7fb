// The tools with which the player builds and demolishes, and what they ask of the interface above them.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline Client {

class GameCanvasVC;

namespace TrackTools {

/// Adds the pointer controllers, their buttons and the touch camera to the game scene, after the camera and the hub.
/// Returns the input object, on which the tutorial's controller belongs.
SceneObject& Furnish(SceneObject& camera, GameCanvasVC& canvas);

/// A tool has been used: the HUD restarts its timer for going back to idle.
inline Event<> Used;
/// Whether the productions' buttons are to be covered, so that they do not catch a stroke's finger.
inline Event<bool> CoverProductions;
/// The tutorial is to go on to its next step.
inline Event<> NextStepRequested;

}
}
