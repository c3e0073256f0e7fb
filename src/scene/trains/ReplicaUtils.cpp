/*
 * Takes an explosion from the pool and gives it a random turn about the vertical and a random
 * playing speed, so that those of one wreck differ from each other.
 */
#include "scene/trains/ReplicaUtils.h"

#include "platform/core/Random.h"
#include "platform/render/animation/ClipPlayer.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {

void ReplicaUtils::ShowExplosion(const Vec3& position) {
    constexpr float Size = 2;
    SceneObject& explosion = Pool::Instantiate(*Game::Prefabs().Explosion);
    explosion.SetPosition(position);
    explosion.SetRotation(AroundAxis(Axis::Up, 360 * Random::Value()));
    explosion.SetLocalScale(Size);
    explosion.Get<ClipPlayer>().Speed = 1 + Random::Value();
}

}
