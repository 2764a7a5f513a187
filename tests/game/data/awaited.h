#pragma once

#include <set>
#include <string>

namespace test {

/// What is named somewhere and is not in the game yet. Each must leave its list when it arrives.
inline const std::set<std::string> awaitedStages{"area2",
                                                 "area2-floorHatch",
                                                 "area2-floorHatch-open",
                                                 "area2-phone",
                                                 "area2-phone-buttons",
                                                 "area2-sofa",
                                                 "area2-vendingMachine",
                                                 "area3",
                                                 "area3-arcadeCabinet-screen",
                                                 "area3-kitchen",
                                                 "area3-kitchen-cupboard",
                                                 "area3-kitchen-cupboard-open",
                                                 "area3-pneumaticTubeF",
                                                 "area3-poolTable",
                                                 "area3-poolTable-puzzle",
                                                 "area3-table-perspectiveClue",
                                                 "area4",
                                                 "area4-alien",
                                                 "credits"};

inline const std::set<std::string> awaitedItems{
    "alien",      "boltCutters", "capsule",    "capsuleWithGlowsticks",
    "cctvCamera", "divingSuit",  "glowsticks", "key2",
    "key3",       "key4",        "token"};

} // namespace test
