/*
 * Registers a module's name with its choice and the module as an observer; notify then calls the
 * virtual select when the value matches.
 */
#include "Module.hpp"

#include "Application.hpp"

Module::Module(Application &application, options::Choice &choice, const std::string &name,
               const std::string &description, bool isDefault)
    : app_(application), choice_(choice), name_(name) {
    choice_.addChoice(name, description, isDefault);
    app_.getOptionHandler().registerObserver(*this);
}

Module::~Module() = default;

void Module::notify() {
    if (choice_.value == name_)
        select();
}

void Module::select() { selected_ = true; }
