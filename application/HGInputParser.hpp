/*
 * Declares the step that reads a named hypergraph from a stream. Unlike a decomposer's decompose,
 * parse is not const, so a reader may keep state while reading.
 */
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "Module.hpp"

namespace quarn {
template <typename VertexNameType, typename EdgeNameType> class NamedMultiHypergraph;
}

// Module kind of the input readers (choice "i").
class HGInputParser : public Module {
public:
    HGInputParser(Application &application, const std::string &name, const std::string &description,
                  bool isDefault);

    void select() override;
    virtual std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>
    parse(std::istream &input) = 0;
};
