#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

// Classes that can be made by name, as the storyboard and the application main do: one
// registry per base class (view controllers, application delegates). A program registers
// its classes once before it starts; a later registration under the same name replaces the
// earlier one.
template <class Base> class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    static ClassRegistry& shared() {
        static ClassRegistry registry;
        return registry;
    }

    template <class T> void registerClass(const std::string& name) {
        registerFactory(name, [] { return std::unique_ptr<Base>(std::make_unique<T>()); });
        names_[std::type_index(typeid(T))] = name;
    }

    void registerFactory(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

    bool contains(const std::string& name) const { return factories_.count(name) != 0; }

    // A new object of the named class, or nothing when no class has that name.
    std::unique_ptr<Base> make(const std::string& name) const {
        auto found = factories_.find(name);
        if (found == factories_.end()) {
            return nullptr;
        }
        return found->second();
    }

    // The name a class was registered under, or nothing when it was never registered.
    template <class T> std::optional<std::string> nameOf() const {
        auto found = names_.find(std::type_index(typeid(T)));
        if (found == names_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : factories_) {
            result.push_back(entry.first);
        }
        return result;
    }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::type_index, std::string> names_;
};

} // namespace platform
