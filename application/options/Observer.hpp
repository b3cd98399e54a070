#pragma once

namespace options {

// Told once, after the whole command line has been read.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void notify() = 0;
};

} // namespace options
