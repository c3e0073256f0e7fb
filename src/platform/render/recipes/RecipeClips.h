// Gathers a recipe's animation while it is baked: the ready-made motions, and the clips written key by key.
#pragma once

#include <string>
#include <vector>

#include "platform/render/animation/AnimationClip.h"

namespace Branwick {

struct RecipeLine;
struct RecipeOption;

class RecipeClips {
public:
    static bool IsMotion(const RecipeOption& option);

    /// Adds a spin, swing, slide or crank to the default clip. `stretch` scales distances.
    void AddMotion(const std::string& node, const RecipeOption& motion, const Vec3& stretch);
    /// A "loop" or "clip" line; the keys that follow belong to that clip.
    void Open(const RecipeLine& line);
    void AddKeys(const RecipeLine& line, const Vec3& stretch);

    std::vector<ClipRef> Finish();

private:
    size_t IndexOf(std::string_view clipName);

    /// Until Finish, key times are shares of the clip's length.
    std::vector<AnimationClip> _clips;
    std::string _openClip;
};

}
