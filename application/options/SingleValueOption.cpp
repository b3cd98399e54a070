/*
 * Stores the first value given over any default and afterwards accepts only repeats of it.
 */
#include "options/SingleValueOption.hpp"

#include <stdexcept>

namespace options {

SingleValueOption::SingleValueOption(const std::string &name, const std::string &valueName,
                                     const std::string &description)
    : ValueOption(name, valueName, description) {}

void SingleValueOption::setValue(const std::string &newValue) {
    if (!used) {
        value = newValue;
        return;
    }
    // Giving --elimination min-fill twice passes, but min-fill followed by natural throws.
    if (newValue != value)
        throw std::runtime_error("Option '" + name +
                                 "' only takes a single value, but more than one was specified.");
}

} // namespace options
