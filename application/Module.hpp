#pragma once

#include <string>

#include "options/Choice.hpp"
#include "options/Condition.hpp"
#include "options/Observer.hpp"

class Application;

// A pluggable module: one permitted value of its choice. Once the command line
// has been read, the module whose name is the choice's value selects itself.
// The description lives in the choice's permitted value.
class Module : public options::Observer {
public:
    Module(Application &application, options::Choice &choice, const std::string &name,
           const std::string &description, bool isDefault);
    ~Module() override;

    void notify() override;
    virtual void select();

    const std::string &getName() const { return name_; }
    bool isSelected() const { return selected_; }
    // Options of the module depend on this, so they are refused while another module is selected.
    const options::Condition &getSelectedCondition() const { return selected_; }

protected:
    Application &app_;
    options::Choice &choice_;
    std::string name_;
    options::Condition selected_ = false;
};
