// The steps of a merge copy (the Set of every record): the target becomes equal to the source but keeps its own
// property objects, so that paths, replicas and bound widgets stay attached.
#pragma once

#include "model_framework/Mirrorcast.h"

namespace Branwick::inline Shared {

template <class T>
void SetList(ListModelProperty<T>& target, const ListModelProperty<T>& source) {
    for (int i = 0; i < source.Count(); ++i) {
        if (i < target.Count())
            target.SetAt(i, source[i]);
        else
            target.Add(source[i]);
    }
    while (target.Count() > source.Count())
        target.RemoveAt(target.Count() - 1);
}

// A record that only the source holds is adopted, not copied: the source must not be used afterwards.
template <class Key, class Value>
void SetDictionary(DictionaryModelProperty<Key, Value>& target, DictionaryModelProperty<Key, Value>& source) {
    for (const Key& key : target.Keys())
        if (!source.ContainsKey(key))
            target.Remove(key);

    for (const Key& key : source.Keys()) {
        if constexpr (!std::derived_from<Value, ComplexModelProperty>)
            target.SetAt(key, source[key]);
        else if (Value* existing = target.Find(key))
            existing->Set(source[key]);
        else
            target.Add(key, source.Share(key));
    }
}

}
