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
                                                 "area3-corridor",
                                                 "area3-corridor-bedroom",
                                                 "area3-corridor-perspectivePuzzle",
                                                 "area3-corridor-perspectivePuzzle-higher",
                                                 "area3-corridor-perspectivePuzzle-higher-camera",
                                                 "area3-corridor-rightRoom",
                                                 "area3-kitchen",
                                                 "area3-kitchen-cupboard",
                                                 "area3-kitchen-cupboard-open",
                                                 "area3-pneumaticTubeF",
                                                 "area3-poolTable",
                                                 "area3-poolTable-puzzle",
                                                 "area3-table-perspectiveClue",
                                                 "area4-controlPanels",
                                                 "area4-door",
                                                 "area4-wirePuzzle",
                                                 "credits"};

inline const std::set<std::string> awaitedItems{"boltCutters", "capsuleWithGlowsticks",
                                                "cctvCamera",  "glowsticks",
                                                "key2",        "key3",
                                                "key4",        "spanner",
                                                "token",       "wheel",
                                                "wire8"};

} // namespace test
