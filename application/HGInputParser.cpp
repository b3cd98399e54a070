/*
 * Registers an input reader as a value of the input parser choice; selection hands it to the
 * application.
 */
#include "HGInputParser.hpp"

#include "Application.hpp"

HGInputParser::HGInputParser(Application &application, const std::string &name,
                             const std::string &description, bool isDefault)
    : Module(application, application.getHGInputParserChoice(), name, description, isDefault) {}

void HGInputParser::select() {
    Module::select();
    app_.setHGInputParser(*this);
}
