// Everything needed to declare a record of the model tree: values, lists, dictionaries, records and the root.
#pragma once

#include "model_framework/model/ComplexModelProperty.h"
#include "model_framework/model/DictionaryModelProperty.h"
#include "model_framework/model/ListModelProperty.h"
#include "model_framework/model/Model.h"
#include "model_framework/model/ModelProperty.h"
#include "model_framework/model/PackedModelProperty.h"
