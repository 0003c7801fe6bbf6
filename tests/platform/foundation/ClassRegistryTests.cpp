/*
 * Tests platform::ClassRegistry, which maps names to factories for subclasses of one base type.
 * Three small Shape subclasses stand in, and one of them is never registered. The cases cover
 * building from a name, looking up the name of a registered class, replacing a registration under
 * the same name, and the one shared registry per base type.
 */
#include "platform/foundation/ClassRegistry.h"

#include <gtest/gtest.h>

namespace {

// Abstract base, so make() has to return an object of the registered subclass for kind() to
// answer.
struct Shape {
    virtual ~Shape() = default;
    virtual std::string kind() const = 0;
};
struct Square : Shape {
    std::string kind() const override { return "square"; }
};
struct Circle : Shape {
    std::string kind() const override { return "circle"; }
};
// Never registered, so nameOf returns nothing for it.
struct Unregistered : Shape {
    std::string kind() const override { return "?"; }
};

// Each make() builds a new object, so two calls give different addresses. Unknown and empty names
// give null, and lookups match case exactly.
TEST(ClassRegistry, MakesAFreshObjectOfTheNamedClass) {
    platform::ClassRegistry<Shape> registry;
    registry.registerClass<Square>("Square");
    registry.registerClass<Circle>("Circle");

    auto first = registry.make("Square");
    auto second = registry.make("Square");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->kind(), "square");
    EXPECT_EQ(registry.make("Circle")->kind(), "circle");
    EXPECT_EQ(registry.make("Triangle"), nullptr);
    EXPECT_EQ(registry.make(""), nullptr);
    EXPECT_TRUE(registry.contains("Circle"));
    EXPECT_FALSE(registry.contains("circle")) << "names are case sensitive";
}

TEST(ClassRegistry, KnowsTheNameOfEachRegisteredClass) {
    platform::ClassRegistry<Shape> registry;
    registry.registerClass<Square>("Square");
    EXPECT_EQ(registry.nameOf<Square>(), "Square");
    EXPECT_FALSE(registry.nameOf<Unregistered>());
    EXPECT_EQ(registry.names(), std::vector<std::string>{"Square"});
}

// Registering under a name already used replaces the earlier factory, and make() then builds a
// Circle.
TEST(ClassRegistry, ALaterRegistrationReplacesTheEarlierOne) {
    platform::ClassRegistry<Shape> registry;
    registry.registerClass<Square>("Shape");
    registry.registerClass<Circle>("Shape");
    EXPECT_EQ(registry.make("Shape")->kind(), "circle");
}

// shared() returns the same instance on every call for a given base type.
TEST(ClassRegistry, TheSharedRegistryIsOnePerBaseClass) {
    auto& shared = platform::ClassRegistry<Shape>::shared();
    EXPECT_EQ(&shared, &platform::ClassRegistry<Shape>::shared());
}

} // namespace
