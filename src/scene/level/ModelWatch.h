// Calls a function whenever a property of the running level, or anything below it, is reported changed. It stops when
// it is cleared or destroyed, and may outlive the level.
//
//     _watch.Add(Game::Model().GeneralModel.Speed, [this] { ShowSpeed(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model_framework/Forward.h"

namespace Branwick::inline Client {

class ModelWatch {
public:
    ModelWatch();
    ~ModelWatch();

    void Add(const IModelProperty& property, std::function<void()> changed);
    void Add(std::string path, std::function<void()> changed);
    /// May be called from inside one of the functions.
    void Clear();

private:
    class View;
    std::vector<std::unique_ptr<View>> _views;
};

}
