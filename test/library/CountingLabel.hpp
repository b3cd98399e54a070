/*
 * Holds an int as a label and increments a counter belonging to the test when an instance is
 * destroyed. Clones count into that same counter, so the total covers originals and copies.
 */
#ifndef TEST_LIBRARY_COUNTINGLABEL_HPP
#define TEST_LIBRARY_COUNTINGLABEL_HPP

#include "ILabel.hpp"

#include <ostream>
#include <typeinfo>

// A label that counts its destructions, to check who deletes what.
class CountingLabel : public virtual quarn::ILabel {
public:
    CountingLabel(int value, int &destroyed) : value_(value), destroyed_(&destroyed) {}
    ~CountingLabel() override { ++*destroyed_; }

    std::size_t hash() const override { return static_cast<std::size_t>(value_); }
    CountingLabel *clone() const override { return new CountingLabel(value_, *destroyed_); }
    bool operator==(const quarn::ILabel &other) const override {
        // The exact type test comes first, so the cast cannot throw for another label class.
        return typeid(other) == typeid(CountingLabel) &&
               dynamic_cast<const CountingLabel &>(other).value_ == value_;
    }
    void print(std::ostream &stream) const override { stream << "#" << value_; }

    int value() const { return value_; }

private:
    int value_;
    // Not owned; must outlive the label and its clones.
    int *destroyed_;
};

inline int countingValue(const quarn::ILabel &label) {
    return dynamic_cast<const CountingLabel &>(label).value();
}

#endif
