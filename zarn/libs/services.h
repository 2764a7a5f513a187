#pragma once

#include "zarn/libs/pondrel.h"

namespace Pondrel {

/// Owns the one instance of every service, and is what the Pondrel names lead to while it lives.
/// Making a service does nothing but give it its defaults; its `init` sets it to work.
class Services {
public:
    explicit Services(engine::Engine& engine);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    struct Instances;

private:
    std::unique_ptr<Instances> _instances;
};

} // namespace Pondrel
