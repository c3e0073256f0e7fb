// A control that chooses one of several texts from a list that opens over everything else.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/controls/Control.h"

namespace Branwick {

class Dropdown final : public Control {
public:
    /// Also when the value is changed from code.
    Event<int> Changed;
    Handle<Label> Caption;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// An index; it is clamped to the options, except for Nothing, which chooses none and shows no caption.
    static constexpr int Nothing = -1;
    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueSilently(int value);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Open();
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<SceneObject> _list;
};

}
