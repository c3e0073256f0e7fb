/*
 * Parses the flags, leaving out the program's name, before the host opens and calls
 * Application::Start to begin the game.
 */
#include "app/Application.h"
#include "platform/backend/Host.h"
#include "platform/io/Folders.h"
#include "scene/settings/Flag.h"

int main(int argumentCount, char** arguments) {
    using namespace Branwick;
    Flag::Parse({arguments + 1, arguments + argumentCount});
    return RunHost({.Title = "Branwick", .Icon = Folders::Assets() / "icons/brand/Emblem.svg"}, Application::Start);
}
