/*
 * Chooses a prop class by comparing the definition's visual type with each class's visualType,
 * then brings the new, still inert object to life.
 */
#include "zarn/props/prop_definition.h"
#include "zarn/props/props.h"

namespace adventure {

namespace {

template <typename... Kinds>
std::shared_ptr<Prop> makeKindNamed(std::string_view type) {
    // The fold stops at the first match, as the assigned pointer is then non-null; without a match
    // it stays null.
    std::shared_ptr<Prop> prop;
    ((type == Kinds::visualType && (prop = std::make_shared<Kinds>())) || ...);
    return prop;
}

} // namespace

std::shared_ptr<Prop> makeProp(Stage& stage, const Json& definition) {
    const std::string type = Property(definition)["visual"]["type"].text();
    const auto prop = makeKindNamed<Animation, Emitter, Group, Label, Shape, Sprite, States,
                                    Texture, TextField, Video>(type);
    if (prop) {
        // The shared pointer already owns the prop here, so handle() works during initialization.
        prop->initialize(stage, definition);
    } else {
        platform().diagnostics().reportMissing("visual type", type);
    }
    return prop;
}

} // namespace adventure
