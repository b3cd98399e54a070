/*
 * Restricts a single-value option to a registered list of names. Choices must be added before
 * parsing, because setValue looks the given text up in that list and throws when it is absent.
 */
#include "options/Choice.hpp"

#include <iomanip>
#include <iostream>
#include <stdexcept>

namespace options {

Choice::Choice(const std::string &name, const std::string &valueName, const std::string &description)
    : SingleValueOption(name, valueName, description) {}

void Choice::checkConditions() const {
    Option::checkConditions();
    if (!defaultValue.empty() || used)
        return;
    // Without a default, the option is mandatory only while all its conditions hold; one false
    // condition excuses its absence.
    for (const Condition *condition : conditions)
        if (!*condition)
            return;
    throw std::runtime_error("Option '" + name + "' has not been supplied");
}

void Choice::printHelp() const {
    ValueOption::printHelp();
    std::cerr << "      Permitted values:\n";
    for (const Possibility &p : possibilities) {
        std::cerr << "      " << std::right << std::setw(18) << p.name << " : " << p.description;
        if (p.name == defaultValue)
            std::cerr << " (default)";
        std::cerr << '\n';
    }
}

void Choice::setValue(const std::string &newValue) {
    for (const Possibility &p : possibilities)
        if (p.name == newValue) {
            // The base class still refuses a second, different value, even a permitted one.
            SingleValueOption::setValue(newValue);
            return;
        }
    // The message ends with a newline, so the error line is followed by an empty line.
    throw std::runtime_error("'" + newValue + "' is not a permitted value for the option '" + name + "'\n");
}

void Choice::addChoice(const std::string &choiceName, const std::string &choiceDescription, bool isDefault) {
    possibilities.push_back({choiceName, choiceDescription});
    // The used flag stays false, so a value from the command line can still replace the default.
    if (isDefault) {
        defaultValue = choiceName;
        value = choiceName;
    }
}

} // namespace options
