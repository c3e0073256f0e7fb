// One entry of the list of saved levels.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Branwick::inline LevelEditor {

class OpenFileItemUI final : public Component {
public:
    explicit OpenFileItemUI(Handle<Label> fileNameText) : _fileNameText(std::move(fileNameText)) {}

    // The label holds the only copy of the name, so what is shown is also what a click passes on.
    const std::string& FileName() const { return _fileNameText->Text(); }
    void SetFileName(std::string name) { _fileNameText->SetText(std::move(name)); }

    std::function<void(const std::string&)> ItemClicked;

protected:
    void OnWake() override {
        // Subscribed once, on waking. ItemClicked is looked up at each click, so it may be set or
        // replaced later.
        Object().Get<Button>().Clicked.Subscribe(*this, [this] {
            if (ItemClicked)
                ItemClicked(FileName());
        });
    }

private:
    Handle<Label> _fileNameText;
};

}
