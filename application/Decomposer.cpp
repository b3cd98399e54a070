/*
 * Registers a decomposition method as a value of the decomposer choice; selection hands it to the
 * application.
 */
#include "Decomposer.hpp"

#include "Application.hpp"

Decomposer::Decomposer(Application &application, const std::string &name, const std::string &description,
                       bool isDefault)
    : Module(application, application.getDecomposerChoice(), name, description, isDefault) {}

void Decomposer::select() {
    Module::select();
    app_.setDecomposer(*this);
}
