#pragma once

#include <string>

#include "options/ValueOption.hpp"

namespace options {

// A value option that may be given several times, but only with one value.
class SingleValueOption : public ValueOption {
public:
    SingleValueOption(const std::string &name, const std::string &valueName, const std::string &description);

    void setValue(const std::string &value) override;

    std::string value;
};

} // namespace options
