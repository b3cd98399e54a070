/*
 * Implements the plain flag: its dashed name, its help line, and the check that it was used only
 * where its conditions allow.
 */
#include "options/Option.hpp"

#include <iomanip>
#include <iostream>
#include <stdexcept>

namespace options {

// The name n is shown as -n, while elimination becomes --elimination.
Option::Option(const std::string &name, const std::string &description)
    : name(name), displayName((name.size() <= 1 ? "-" : "--") + name), description(description) {}

Option::~Option() = default;

void Option::checkConditions() const {
    if (!used)
        return;
    for (const Condition *condition : conditions)
        if (!*condition)
            throw std::runtime_error("Option '" + name +
                                     "' has been used but was not allowed in that context.");
}

void Option::printHelp() const { printHelpLine(displayName); }

// Only the address is kept, so the condition must outlive this option's checks.
void Option::addCondition(const Condition &condition) { conditions.push_back(&condition); }

void Option::printHelpLine(const std::string &label) const {
    std::cerr << "  " << std::left << std::setw(22) << label << std::right << " : " << description << '\n';
}

} // namespace options
