/*
 * Keeps the name of an option's value and shows it in angle brackets after displayName on the help
 * line.
 */
#include "options/ValueOption.hpp"

namespace options {

ValueOption::ValueOption(const std::string &name, const std::string &valueName,
                         const std::string &description)
    : Option(name, description), valueName(valueName) {}

void ValueOption::printHelp() const { printHelpLine(displayName + " <" + valueName + ">"); }

} // namespace options
