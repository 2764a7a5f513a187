#include "game/stages/area2/scripts.h"

#include "game/stages/area2/ceiling/camera_views.h"
#include "game/stages/area2/cylinderClue/drum.h"
#include "game/stages/area2/floorHatch/floor_hatch.h"
#include "game/stages/area2/phone/phone.h"
#include "game/stages/area2/pocketWatch/pocket_watch.h"
#include "game/stages/area2/sofa/sofa.h"
#include "game/stages/area2/tv/tv.h"
#include "game/stages/area2/vendingMachine/vending_machine.h"
#include "game/stages/area2/wardroom.h"

namespace game::area2 {

void addScripts(ScriptRegistry& scripts) {
    using View = CameraViews::View;
    scripts.addStage<Wardroom>("area2");
    scripts.addStage<CameraViews>("area2-ceiling", View::ceiling);
    scripts.addStage<CameraViews>("area2-ceiling-camera", View::camera);
    scripts.addStage<CameraViews>("area2-ceiling-camera-camera", View::bracket);
    scripts.addStage<Drum>("area2-cylinderClue");
    scripts.addStage<FloorHatch>("area2-floorHatch");
    scripts.addStage<OpenHatch>("area2-floorHatch-open");
    scripts.addStage<Phone>("area2-phone");
    scripts.addStage<PhoneButtons>("area2-phone-buttons");
    scripts.addStage<PocketWatch>("area2-pocketWatch");
    scripts.addStage<Sofa>("area2-sofa");
    scripts.addStage<Television>("area2-tv");
    scripts.addStage<VendingMachine>("area2-vendingMachine");
    scripts.addStage<VendingScreen>("area2-vendingMachine-screen");
}

} // namespace game::area2
