/*
 * Makes the default material on first use; all callers share it.
 */
#include "platform/render/Material.h"

namespace Branwick {

const MaterialRef& Material::Default() {
    static const MaterialRef material = MakeMaterial({.Name = "Default"});
    return material;
}

}  // namespace Branwick
