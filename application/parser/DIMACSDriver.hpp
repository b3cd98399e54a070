#ifndef TDQSAT_PARSER_DIMACSDRIVER_HPP
#define TDQSAT_PARSER_DIMACSDRIVER_HPP

#include "HGInputParser.hpp"

#include <iosfwd>
#include <memory>
#include <string>

namespace parser {

// The input module "dimacs": reads one quantified CNF instance in (Q)DIMACS form into the input
// hypergraph (a vertex per variable, labelled "level"; a hyperedge per clause, labelled "signs")
// and stores the quantifier sequence in the application.
class DIMACSDriver : public HGInputParser {
public:
    DIMACSDriver(Application& app, bool isDefault);

    // Throws AbortException for an instance without variables (SAT) or with an empty clause
    // (UNSAT), std::runtime_error for malformed input and std::out_of_range for an empty line.
    std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> parse(std::istream& in) override;

    [[noreturn]] void error(const std::string& message) const;
};

} // namespace parser

#endif
