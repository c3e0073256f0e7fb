#include "model_framework/model/BaseModelProperty.h"

#include "model_framework/format/BinaryReader.h"
#include "model_framework/format/BinaryWriter.h"
#include "model_framework/model/Model.h"
#include "platform/core/Log.h"

#include <stdexcept>
#include <utility>

namespace Branwick::inline Mirrorcast {

bool BaseModelProperty::IsChanged() const {
    return _isChanged && (!_model || _reportedInWindow == _model->_window);
}

void BaseModelProperty::SetIsChanged(bool value) {
    if (value == IsChanged() || !_container)
        return;
    if (value) {
        ReportChanged();
    } else {
        MarkUnwritten();
        _isChanged = false;
    }
}

void BaseModelProperty::ReportChanged() {
    MarkUnwritten();
    _isChanged = true;
    if (!_model) {
        Log::Debug("NULL Model");
        return;
    }
    _model->PropertyChanged(*this);
    if (_container)
        _container->SetIsChanged(true);
}

void BaseModelProperty::MarkWrittenChanged() {
    for (BaseModelProperty* node = this; node && node->_isWritten; node = node->_container)
        node->_isWritten = false;
}

void BaseModelProperty::RefuseFarSlot() {
    throw std::logic_error("A packed leaf lies too far from its slot.");
}

void BaseModelProperty::LeaveRoot() {
    _isChanged = IsChanged();
    if (_isChanged)
        _model->_leftChanged.push_back(this);
}

void BaseModelProperty::SetContainer(IModelPropertyContainer* container, std::string name, IModel* model) {
    _name = std::move(name);
    _viewsOfObserver = 0;
    // A container that loses a node without being told, as when another adopts a shared record, no longer holds
    // what it wrote.
    if (_container && _container != container)
        _container->MarkUnwritten();
    _container = container;

    if (model == _model)
        return;
    if (_model)
        LeaveRoot();
    IModel* const oldModel = std::exchange(_model, model);
    if (!model) {
        oldModel->PropertyRemoved(_name);
        return;
    }

    // Whatever its flag says: a node that came flagged but stayed out of the changed set would never be cleared.
    model->PropertyAdded(_name);
    ReportChanged();
}

void BaseModelProperty::Serialize(BinaryWriter& writer) const {
    _isWritten = true;
    if (_model)
        _model->_isWrittenInWindow = true;
    writer.Write(IsChanged());
}

void BaseModelProperty::Deserialize(BinaryReader& reader) {
    MarkUnwritten();
    _isChanged = reader.Read<bool>();
}

}  // namespace Branwick::inline Mirrorcast
