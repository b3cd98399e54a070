#pragma once

#include <string>
#include <vector>

#include "options/SingleValueOption.hpp"

namespace options {

// A single value out of a list of permitted values, with an optional default.
class Choice : public SingleValueOption {
public:
    struct Possibility {
        std::string name;
        std::string description;
    };

    Choice(const std::string &name, const std::string &valueName, const std::string &description);

    void checkConditions() const override;
    void printHelp() const override;
    void setValue(const std::string &value) override;

    // A default replaces an earlier default and becomes the current value.
    void addChoice(const std::string &name, const std::string &description, bool isDefault);

    std::vector<Possibility> possibilities;
    std::string defaultValue; // empty when the choice has no default
};

} // namespace options
