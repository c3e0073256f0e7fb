// Edits how much a colour train earns between each pair of colours: from half to five times the usual.
#pragma once

#include <map>

#include "editor/EditorState.h"
#include "model_framework/bindings/BindedComponent.h"

namespace Branwick::inline LevelEditor {

class CoefficientEditorVC final : public BindedComponent {
public:
    CoefficientEditorVC() : BindedComponent("ColorTrainsModel.RewardCoefficient") {}

    /// By the mask of the two colours.
    std::map<int, Handle<Label>> Texts;

    void PropertyChanged(IModelProperty&, IModel&) override;
    /// The left button steps up and any other down, round and round.
    static void OnClick(int mask, MouseButton button);
};

}
