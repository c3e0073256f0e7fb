// The framework's class names, for headers that only pass them along.
#pragma once

namespace Branwick::inline Mirrorcast {

class BinaryReader;
class BinaryWriter;

class BaseModelProperty;
class ComplexModelProperty;
class IModelPropertyContainer;
class Model;

// Any node of a tree and any root, as views and controllers see them.
using IModelProperty = BaseModelProperty;
using IModel = Model;

class IAction;
class IActionSender;
class IModelObserver;

}  // namespace Branwick::inline Mirrorcast
