/*
 * Matches command-line words to registered options and keeps two views of them: a map for lookup
 * and sections, in order of registration, for the help. Options must be added before parse, which
 * stops with an exception at the first bad word. Conditions are tested by a separate call.
 */
#include "options/OptionHandler.hpp"

#include <iostream>
#include <stdexcept>

#include "options/ValueOption.hpp"

namespace options {

const std::string OptionHandler::GENERAL_SECTION = "General options";

OptionHandler::OptionHandler() { sections_.emplace_back(GENERAL_SECTION, std::vector<Option *>()); }

void OptionHandler::addOption(Option &option, const std::string &section) {
    options_[option.displayName] = &option;
    for (auto &entry : sections_)
        if (entry.first == section) {
            entry.second.push_back(&option);
            return;
        }
    sections_.emplace_back(section, std::vector<Option *>{&option});
}

void OptionHandler::registerObserver(Observer &observer) { observers_.push_back(&observer); }

void OptionHandler::parse(int argc, const char *const *argv) {
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        auto found = options_.find(argument);
        if (found == options_.end())
            throw std::runtime_error("Unknown option '" + argument + "'");
        Option &option = *found->second;
        if (auto *valueOption = dynamic_cast<ValueOption *>(&option)) {
            if (i + 1 >= argc)
                throw std::runtime_error("Option '" + option.name + "' requires an argument.");
            // The next word is taken as the value whatever it looks like, even if it begins with a
            // dash.
            valueOption->setValue(argv[++i]);
        }
        // Set only after setValue, because SingleValueOption reads the flag to tell a first value
        // from a repeated one.
        option.used = true;
    }
    for (Observer *observer : observers_)
        observer->notify();
}

void OptionHandler::checkConditions() {
    for (const auto &entry : options_)
        entry.second->checkConditions();
}

void OptionHandler::printHelp() const {
    for (const auto &section : sections_) {
        std::cerr << '\n' << section.first << ":\n\n";
        for (const Option *option : section.second)
            option->printHelp();
        std::cerr << '\n';
    }
}

} // namespace options
