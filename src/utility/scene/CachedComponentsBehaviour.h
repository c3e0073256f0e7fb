// A component whose references to its sibling components fill themselves in when it wakes:
//
//     CacheComponent<AudioSource> _audio{*this};
#pragma once

#include <vector>

#include "platform/core/SceneObject.h"

namespace Branwick::inline Keel {

/// What marks a field as one to fill.
class CacheComponentAttribute {
public:
    virtual void Fill(const SceneObject& object) = 0;

protected:
    ~CacheComponentAttribute() = default;
};

class CachedComponentsBehaviour : public Component {
public:
    /// Leaves alone the fields that already hold a reference.
    void FillFields() {
        for (CacheComponentAttribute* field : _fields)
            field->Fill(Object());
    }

protected:
    /// An override calls this first.
    void OnWake() override { FillFields(); }

private:
    template <class>
    friend class CacheComponent;

    std::vector<CacheComponentAttribute*> _fields;
};

template <class T>
class CacheComponent final : public Handle<T>, public CacheComponentAttribute {
public:
    explicit CacheComponent(CachedComponentsBehaviour& owner) { owner._fields.push_back(this); }
    CacheComponent(const CacheComponent&) = delete;
    using Handle<T>::operator=;

    void Fill(const SceneObject& object) override {
        if (!*this)
            *this = Handle<T>(object.Find<T>());
    }
};

}
