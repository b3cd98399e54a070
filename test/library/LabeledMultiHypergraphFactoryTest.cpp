/*
 * Checks the single shared factory that produces labelled hypergraphs by copying a template
 * object. One test looks at the products: they are independent of each other, can be sized or
 * copied from an existing graph, and belong to the caller. The other swaps the template, using a
 * subclass to see from the type of a product which template was used. The factory outlives both
 * tests, so a test that changes the template has to put a plain one back.
 */
#include "LabeledMultiHypergraphFactory.hpp"
#include "Label.hpp"
#include "LabeledMultiHypergraph.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using quarn::IMutableLabeledMultiHypergraph;
using quarn::LabeledMultiHypergraph;
using quarn::LabeledMultiHypergraphFactory;

namespace {

const char *SET_TEMPLATE =
    "void "
    "quarn::LabeledMultiHypergraphFactory::setConstructionTemplate(quarn::IMutableLabeledMultiHypergraph *)";

// Adds no behaviour; its dynamic type is the mark. It has to override clone(), because an
// inherited one could not create this type.
class MarkedGraph : public LabeledMultiHypergraph {
public:
    MarkedGraph *clone() const override { return new MarkedGraph(*this); }
};

} // namespace

TEST(LabeledMultiHypergraphFactoryTest, ProductsAreFreshCopiesOfTheTemplate) {
    LabeledMultiHypergraphFactory &factory = LabeledMultiHypergraphFactory::instance();
    EXPECT_EQ(&factory, &LabeledMultiHypergraphFactory::instance());
    std::unique_ptr<IMutableLabeledMultiHypergraph> first(factory.getLabeledMultiHypergraph());
    std::unique_ptr<IMutableLabeledMultiHypergraph> second(factory.getLabeledMultiHypergraph());
    ASSERT_NE(first.get(), second.get());
    EXPECT_NE(nullptr, dynamic_cast<LabeledMultiHypergraph *>(first.get()));
    first->addVertex();
    first->setVertexLabel("level", 1, new quarn::Label<int>(1));
    EXPECT_EQ(0u, second->vertexCount());
    EXPECT_EQ(0u, second->labelCount());

    std::unique_ptr<IMutableLabeledMultiHypergraph> sized(factory.getLabeledMultiHypergraph(3));
    EXPECT_EQ(3u, sized->vertexCount());
    EXPECT_EQ(0u, sized->edgeCount());
    std::unique_ptr<IMutableLabeledMultiHypergraph> copy(factory.getLabeledMultiHypergraph(*first));
    EXPECT_EQ(1u, copy->vertexCount());
    EXPECT_TRUE(copy->vertexLabel("level", 1) == first->vertexLabel("level", 1));
    EXPECT_NE(&copy->vertexLabel("level", 1), &first->vertexLabel("level", 1));

    // Access returns the very object passed in, not a copy, so the result must not be given a
    // second owner.
    EXPECT_EQ(first.get(), factory.accessMutableLabeledMultiHypergraph(*first));
    const quarn::ILabeledMultiHypergraph &constant = *first;
    EXPECT_EQ(first.get(), factory.accessMutableLabeledMultiHypergraph(constant));
}

TEST(LabeledMultiHypergraphFactoryTest, TemplateReplacement) {
    LabeledMultiHypergraphFactory &factory = LabeledMultiHypergraphFactory::instance();
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(nullptr); }, SET_TEMPLATE);
    std::unique_ptr<LabeledMultiHypergraph> filled(new LabeledMultiHypergraph());
    filled->addVertex();
    // A template with even one vertex is refused, and a refused graph stays with the caller: the
    // unique_ptr still deletes it.
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(filled.get()); }, SET_TEMPLATE);
    std::unique_ptr<IMutableLabeledMultiHypergraph> still(factory.getLabeledMultiHypergraph());
    EXPECT_EQ(typeid(LabeledMultiHypergraph), typeid(*still));

    MarkedGraph *marked = new MarkedGraph();
    // From here the factory owns the object. Setting it again must not destroy the held template
    // first, as that would free the graph being passed in.
    factory.setConstructionTemplate(marked);
    factory.setConstructionTemplate(marked); // the template it holds: nothing happens
    std::unique_ptr<IMutableLabeledMultiHypergraph> product(factory.getLabeledMultiHypergraph());
    EXPECT_EQ(typeid(MarkedGraph), typeid(*product));
    // Restores the plain type, which the typeid check above relies on if this test is repeated in
    // the same process.
    factory.setConstructionTemplate(new LabeledMultiHypergraph());
    std::unique_ptr<IMutableLabeledMultiHypergraph> restored(factory.getLabeledMultiHypergraph());
    EXPECT_EQ(typeid(LabeledMultiHypergraph), typeid(*restored));
}
