#pragma once

#include <string>
#include <vector>

#include "options/Condition.hpp"

namespace options {

// A command-line flag. The handler and the owners of an option read its
// fields directly.
class Option {
public:
    Option(const std::string &name, const std::string &description);
    virtual ~Option();

    // Throws when the option was used while one of its conditions is false.
    virtual void checkConditions() const;
    virtual void printHelp() const;

    void addCondition(const Condition &condition);

    std::vector<const Condition *> conditions;
    std::string name;        // without dashes
    std::string displayName; // "-n" for one-letter names, "--name" otherwise
    std::string description;
    bool used = false; // set by the handler once the option was read

protected:
    void printHelpLine(const std::string &label) const;
};

} // namespace options
