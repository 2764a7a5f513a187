#pragma once

#include "game/stages/area3/poolTable/puzzle/flags.h"

namespace game::area3 {

/// The pool box seen whole: each face's shapes as they were left, and the key once it is open.
class PoolBox : public StageScript {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3-poolTable"});
        for (const std::string_view side : {"top", "bottom", "right", "left"}) {
            showFace(boxFace(side));
        }
        const bool isOpen = isSet(allSequencesCorrect);
        prop("closedBox").setVisible(!isOpen);
        prop("boxOpen").setVisible(isOpen);
        prop("key").setVisible(isOpen && !hasPickedUp("key3"));
    }

private:
    /// Each shape shows once, lit or at rest.
    void showFace(const BoxFace& face) {
        const Sequence sequence = storedSequence(face);
        set(face.sequence, sequence);
        for (Prop& shape : props().with("cylinder", face.name)) {
            const auto state = sequence.find(shape.property("shape").text());
            shape.setVisible(state != sequence.end() &&
                             state->second == shape.property("state").text());
        }
    }
};

} // namespace game::area3
