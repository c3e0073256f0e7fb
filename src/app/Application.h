// Puts the floors together into the game.
#pragma once

namespace Branwick::Application {

/// Installs the outside services and registers every scene.
void Assemble();

/// Assembles the game and loads its first scene.
void Start();

}
