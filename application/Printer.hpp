#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Module.hpp"
#include "Types.hpp"

class BDD;
class Computation;
class Variable;

namespace quarn {
template <typename VertexNameType, typename EdgeNameType> class NamedMultiHypergraph;
class ITreeDecomposition;
} // namespace quarn

// Module kind of the run-time output (choice "output"). The default bodies
// write the standard output: the optional listings, the result line and the
// models. Every line ends with a newline and a flush.
class Printer : public Module {
public:
    // Calls enterNode on construction and leaveNode on destruction.
    class NodeStackElement {
    public:
        NodeStackElement(Printer &printer, const std::shared_ptr<quarn::ITreeDecomposition> &decomposition);
        ~NodeStackElement();
        NodeStackElement(const NodeStackElement &) = delete;
        NodeStackElement &operator=(const NodeStackElement &) = delete;

    private:
        Printer &printer_;
    };

    Printer(Application &application, const std::string &name, const std::string &description,
            bool isDefault);
    ~Printer() override = 0;

    void select() override;

    virtual void
    inputHypergraph(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph);
    virtual void decomposerResult(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition);
    virtual void vertexOrdering(const std::vector<int> &ordering);
    virtual void beforeComputation();
    virtual void solverIntermediateEvent(unsigned int node, const Computation &computation,
                                         const std::string &text);
    virtual void solverInvocationResult(unsigned int node, const Computation &computation);
    virtual void afterComputation();
    virtual void resultComputation(const Computation &computation);
    virtual void result(RESULT result);
    virtual void models(BDD bdd, std::vector<Variable> variables);
    virtual bool listensForSolverEvents() const;
    virtual void solverEvent(const std::string &event);
    virtual void enterNode(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition);
    virtual void leaveNode();

    NodeStackElement visitNode(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition);

protected:
    // Writes one line per cube of a disjoint cover of the satisfying
    // assignments of f over the given variables, positive branch first.
    void modelsRec(const BDD &f, const std::vector<Variable> &variables);
};
