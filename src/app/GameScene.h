// The scene in which a level is played, play-tested or edited.
#pragma once

namespace Branwick {

void BuildGameScene();

}
