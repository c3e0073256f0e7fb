/*
 * Each watch entry becomes a View that registers itself for one path with the running level's
 * model observer and withdraws when it is destroyed. Add only creates views, and Clear or the end
 * of the watch drops them, so a registration lives just as long as its view.
 */
#include "scene/level/ModelWatch.h"

#include "game_state/model/BWModel.h"
#include "model_framework/view/ModelObserver.h"
#include "scene/level/Game.h"

namespace Branwick::inline Client {

class ModelWatch::View final : public IPropertyView {
public:
    View(std::string path, std::function<void()> changed)
        : _observer(Game::ModelObserver()), _path(std::move(path)), _changed(std::move(changed)) {
        _observer->AddPropertyView(_path, *this);
    }
    ~View() override {
        if (_observer)
            _observer->RemovePropertyView(_path, *this);
    }

    // Through a copy, since the function may end this view.
    void PropertyChanged(IModelProperty&, IModel&) override { std::function<void()>{_changed}(); }

private:
    // Tested before use in the destructor, since the observer may have gone with its level while
    // this view lived on.
    Handle<IModelObserver> _observer;
    std::string _path;
    std::function<void()> _changed;
};

// Constructor and destructor are defined here because the vector of unique_ptr needs View to be a
// complete type.
ModelWatch::ModelWatch() = default;

ModelWatch::~ModelWatch() = default;

// Only the name is taken from the property, so no reference to it is kept.
void ModelWatch::Add(const IModelProperty& property, std::function<void()> changed) {
    Add(property.Name(), std::move(changed));
}

void ModelWatch::Add(std::string path, std::function<void()> changed) {
    _views.push_back(std::make_unique<View>(std::move(path), std::move(changed)));
}

void ModelWatch::Clear() {
    _views.clear();
}

}
