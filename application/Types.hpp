#ifndef TDQSAT_TYPES_HPP
#define TDQSAT_TYPES_HPP

// The answer of a run.
enum RESULT { SAT = 0, UNSAT = 1, UNDECIDED = 2 };

// The type of one quantifier level; LEAF ends the quantifier sequence and marks the leaves of a
// nested computation.
enum NTYPE { LEAF = 0, EXISTENTIAL = 1, UNIVERSAL = 2 };

#endif
