#pragma once

namespace platform {

// The common root of the objects the user-interface layer hands around without knowing
// their class: the sender of an action (a button, a bar button item) and the target it
// reaches. Receivers find out what they got with dynamic_cast.
class Object {
public:
    virtual ~Object() = default;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace platform
