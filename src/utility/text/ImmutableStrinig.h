// A text that cannot be changed once it is made.
#pragma once

#include <string>
#include <utility>

namespace Branwick::inline Keel {

class ImmutableStrinig {
public:
    explicit ImmutableStrinig(std::string value) : _value(std::move(value)) {}

    const std::string& Value() const { return _value; }
    const std::string& ToString() const { return _value; }

private:
    std::string _value;
};

}  // namespace Branwick::inline Keel
