#pragma once
// Thrown inside the course parser only; the parser turns it into an error result, so none escapes.
#include <stdexcept>

namespace golf {

class CourseFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace golf
