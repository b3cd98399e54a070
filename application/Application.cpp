#include "Application.hpp"

#include <ctime>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "AbortException.hpp"
#include "options/HelpObserver.hpp"
#include "options/SingleValueOption.hpp"

const std::string Application::MODULE_SECTION = "Module selection";

namespace {

const int VERSION_MAJOR = 0;
const int VERSION_MINOR = 1;


} // namespace

Application::Application(const std::string& programName)
    : programName_(programName),
      inputParserChoice_("i", "input-format", "Specify the hypergraph input format"),
      decomposerChoice_("d", "decomposer", "Use decomposition method <decomposer>"),
      orderingChoice_("o", "ordering", "Use BDD variable ordering <ordering>"),
      solverChoice_("p", "problem-solver", "Use <problem-solver> to solve problem"),
      printerChoice_("output", "module", "Print information during the run using <module>"),
      printHypergraphOption_("print-hypergraph", "Print the input hypergraph"),
      printDecompositionOption_("print-decomposition", "Print the computed decomposition"),
      printOrderingOption_("print-ordering", "Print the computed vertex order"),
      onlyParseOption_("only-parse-instance", "Only construct hypergraph and exit"),
      onlyDecomposeOption_("only-decompose", "Only parse input instance, decompose it and exit"),
      enumerateOption_("enumerate",
                       "Enumerate models (for outermost existential quantifier, SAT instances)") {}

Application::~Application() = default;

void Application::setInputHypergraph(std::shared_ptr<InputHypergraph> hypergraph) {
    inputHypergraph_ = std::move(hypergraph);
}

void Application::setQuantifierSequence(std::vector<NTYPE> sequence) {
    quantifierSequence_ = std::move(sequence);
}

void Application::setVertexOrdering(std::vector<int> ordering) {
    vertexOrdering_ = std::move(ordering);
}

void Application::setDecomposition(std::shared_ptr<quarn::ITreeDecomposition> decomposition) {
    decomposition_ = std::move(decomposition);
}

std::vector<options::Option*> Application::getGeneralFlags() {
    return {&printHypergraphOption_, &printDecompositionOption_, &printOrderingOption_,
            &onlyParseOption_,       &onlyDecomposeOption_,      &enumerateOption_};
}

void Application::usage() const {
    std::cerr << "Version " << VERSION_MAJOR << "." << VERSION_MINOR << " (Built on " << __DATE__
              << " at " << __TIME__ << ")" << std::endl;
    std::cerr << "Usage: " << programName_ << " [options] < instance" << std::endl;
    optionHandler_.printHelp();
}

int Application::run(int argc, const char* const* argv) {
    options::Option helpOption("h", "Print usage information and exit");
    optionHandler_.addOption(helpOption, options::OptionHandler::GENERAL_SECTION);
    options::HelpObserver helpObserver(*this, helpOption);
    optionHandler_.registerObserver(helpObserver);
    try {
        optionHandler_.parse(argc, argv);
        optionHandler_.checkConditions();
    } catch (...) {
        usage();
        throw;
    }
    throw std::runtime_error("not implemented");
}
