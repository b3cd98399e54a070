#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "options/Observer.hpp"
#include "options/Option.hpp"

namespace options {

// Holds the options by display name and by help section, parses the command
// line and tells the observers afterwards. Options and observers are not
// owned; they must outlive every call that uses them.
class OptionHandler {
public:
    static const std::string GENERAL_SECTION;

    OptionHandler();

    // A later option with the same display name wins the lookup; both stay in the help.
    void addOption(Option &option, const std::string &section);
    void registerObserver(Observer &observer);

    // argv holds the arguments without the program name.
    void parse(int argc, const char *const *argv);
    // In the order of the display names.
    void checkConditions();
    void printHelp() const;

private:
    std::vector<std::pair<std::string, std::vector<Option *>>> sections_;
    std::map<std::string, Option *> options_;
    std::vector<Observer *> observers_;
};

} // namespace options
