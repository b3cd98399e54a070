#pragma once

#include <string>

#include "options/Option.hpp"

namespace options {

// An option that takes the next argument as its value.
class ValueOption : public Option {
public:
    ValueOption(const std::string &name, const std::string &valueName, const std::string &description);

    void printHelp() const override;
    virtual void setValue(const std::string &value) = 0;

    std::string valueName; // shown as <valueName> in the help
};

} // namespace options
