#ifndef TDQSAT_VARIABLE_HPP
#define TDQSAT_VARIABLE_HPP

#include <string>
#include <vector>

// A solver variable as a factory lists it for printing models.
class Variable {
public:
    Variable(int id, std::string type, int number, std::vector<unsigned int> vertices)
        : id_(id), type_(std::move(type)), number_(number), vertices_(std::move(vertices)) {}

    int getId() const { return id_; }
    std::string getType() const { return type_; }
    int getNumber() const { return number_; }
    std::vector<unsigned int> getVertices() const { return vertices_; }

private:
    int id_;                              // index of the BDD variable
    std::string type_;                    // kind of variable, "a" for one hypergraph vertex
    int number_;                          // position within the kind
    std::vector<unsigned int> vertices_;  // the hypergraph vertices it stands for
};

#endif
