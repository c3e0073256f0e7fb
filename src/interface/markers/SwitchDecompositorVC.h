// One of a decompositor's other outputs, beside its marker. Pressing it makes it the output that trains take.
#pragma once

#include "interface/markers/ProductionRequiredResourceVC.h"

namespace Branwick::inline UI {

class ProductionVC;

class SwitchDecompositorVC final : public Component {
public:
    explicit SwitchDecompositorVC(ProductionRequiredResourceVC& counter) : _productionRequiredResourceVC(counter) {}

    Handle<UI::ProductionVC> ProductionVC;

    const ProductionRequiredResourceVC& Counter() const { return *_productionRequiredResourceVC; }
    void Show(ResourceType output, int stock, int capacity);
    void OnClick();

private:
    Handle<ProductionRequiredResourceVC> _productionRequiredResourceVC;
};

}
