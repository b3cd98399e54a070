/*
 * Registers a variable ordering as a value of its choice; selection installs it.
 */
#include "Ordering.hpp"

#include "Application.hpp"

Ordering::Ordering(Application& app, const std::string& name, const std::string& description, bool isDefault)
    : Module(app, app.getOrderingChoice(), name, description, isDefault) {}

void Ordering::select() {
    Module::select();
    app_.setOrdering(*this);
}
