#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Types.hpp"
#include "options/Choice.hpp"
#include "options/Option.hpp"
#include "options/OptionHandler.hpp"

class Cudd;
class Decomposer;
class HGInputParser;
class Ordering;
class Printer;
class SolverFactory;

namespace quarn {
template <typename VertexNameType, typename EdgeNameType> class NamedMultiHypergraph;
class ITreeDecomposition;
} // namespace quarn

// The run's context and driver. Modules reach the run's shared state through
// it; the selected modules are kept as non-owning pointers.
class Application {
public:
    using InputHypergraph = quarn::NamedMultiHypergraph<std::string, std::string>;

    static const std::string MODULE_SECTION;

    explicit Application(const std::string &programName);
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;
    ~Application();

    // argv holds the arguments after the program name; returns the exit code.
    int run(int argc, const char *const *argv);
    // Whether a run frees what it built (the computation, the BDD manager, the hypergraph and
    // the decomposition) before it returns; a process that ends right after the run need not.
    // On by default.
    void setFreeAtEnd(bool free) { freeAtEnd_ = free; }
    void usage() const;

    std::shared_ptr<InputHypergraph> getInputHypergraph() const { return inputHypergraph_; }
    void setInputHypergraph(std::shared_ptr<InputHypergraph> hypergraph);
    const std::vector<NTYPE> &getQuantifierSequence() const { return quantifierSequence_; }
    void setQuantifierSequence(std::vector<NTYPE> sequence);
    unsigned int getVariableCountAtFirstLevel() const { return variableCountAtFirstLevel_; }
    void setVariableCountAtFirstLevel(unsigned int count) { variableCountAtFirstLevel_ = count; }
    const std::vector<int> &getVertexOrdering() const { return vertexOrdering_; }
    void setVertexOrdering(std::vector<int> ordering);
    std::shared_ptr<quarn::ITreeDecomposition> getDecomposition() const { return decomposition_; }
    void setDecomposition(std::shared_ptr<quarn::ITreeDecomposition> decomposition);

    options::OptionHandler &getOptionHandler() { return optionHandler_; }
    options::Choice &getHGInputParserChoice() { return inputParserChoice_; }
    options::Choice &getDecomposerChoice() { return decomposerChoice_; }
    options::Choice &getOrderingChoice() { return orderingChoice_; }
    options::Choice &getSolverChoice() { return solverChoice_; }
    options::Choice &getPrinterChoice() { return printerChoice_; }

    void setHGInputParser(HGInputParser &parser) { inputParser_ = &parser; }
    void setDecomposer(Decomposer &decomposer) { decomposer_ = &decomposer; }
    void setOrdering(Ordering &ordering) { ordering_ = &ordering; }
    void setSolverFactory(SolverFactory &factory) { solverFactory_ = &factory; }
    void setPrinter(Printer &printer) { printer_ = &printer; }

    HGInputParser *getHGInputParser() const { return inputParser_; }
    Decomposer *getDecomposer() const { return decomposer_; }
    Ordering *getOrdering() const { return ordering_; }
    SolverFactory *getSolverFactory() const { return solverFactory_; }
    Printer *getPrinter() const { return printer_; }

    // The six general flags in the order print-hypergraph, print-decomposition,
    // print-ordering, only-parse-instance, only-decompose, enumerate.
    std::vector<options::Option *> getGeneralFlags();

    bool printInputHypergraph() const { return printHypergraphOption_.used; }
    bool printDecomposition() const { return printDecompositionOption_.used; }
    bool printVertexOrdering() const { return printOrderingOption_.used; }
    bool enumerate() const { return enumerateOption_.used; }

    // Not owned by the Application: the run creates and deletes it. Null
    // outside the solving part of a run.
    Cudd *getCudd() const { return cudd_; }
    void setCudd(Cudd *cudd) { cudd_ = cudd; }

private:
    RESULT solve();

    std::string programName_;
    std::shared_ptr<InputHypergraph> inputHypergraph_;
    std::vector<NTYPE> quantifierSequence_;
    unsigned int variableCountAtFirstLevel_ = 0;
    std::vector<int> vertexOrdering_; // indexed by vertex id: position in the BDD variable order
    std::shared_ptr<quarn::ITreeDecomposition> decomposition_;

    options::OptionHandler optionHandler_;

    options::Choice inputParserChoice_;
    options::Choice decomposerChoice_;
    options::Choice orderingChoice_;
    options::Choice solverChoice_;
    options::Choice printerChoice_;

    options::Option printHypergraphOption_;
    options::Option printDecompositionOption_;
    options::Option printOrderingOption_;
    options::Option onlyParseOption_;
    options::Option onlyDecomposeOption_;
    options::Option enumerateOption_;

    HGInputParser *inputParser_ = nullptr;
    Decomposer *decomposer_ = nullptr;
    Ordering *ordering_ = nullptr;
    SolverFactory *solverFactory_ = nullptr;
    Printer *printer_ = nullptr;

    Cudd *cudd_ = nullptr;
    bool freeAtEnd_ = true;
};
