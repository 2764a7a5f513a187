#pragma once

#include "engine/base/log.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Pondrel::Utilities {

/// Script modules by their dotted paths, each built when it is first asked for.
template <typename Module>
class Modules {
public:
    using Loader = std::function<std::shared_ptr<Module>()>;

    void add(const std::string& name, Loader loader) { _loaders[name] = std::move(loader); }

    /// Null when there is no such module, or building it throws.
    std::shared_ptr<Module> require(const std::string& name) {
        if (const auto loaded = _loaded.find(name); loaded != _loaded.end()) return loaded->second;
        const auto loader = _loaders.find(name);
        if (loader == _loaders.end()) return nullptr;
        try {
            auto built = loader->second();
            if (built) _loaded[name] = built;
            return built;
        } catch (const std::exception& failure) {
            engine::logWarning("Module {} could not be loaded: {}", name, failure.what());
            return nullptr;
        }
    }

    /// Makes the next `require` build the module afresh.
    void unrequire(const std::string& name) { _loaded.erase(name); }

private:
    std::map<std::string, Loader> _loaders;
    std::map<std::string, std::shared_ptr<Module>> _loaded;
};

} // namespace Pondrel::Utilities
