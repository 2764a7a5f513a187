/*
 * Joins pieces of torn documents and remembers which groups are complete. On each update a pair
 * lying close enough to its configured offset is connected, the secondary is set exactly beside a
 * leading primary, and a group with all its joints made is locked. Joints live only in
 * _connections, while locks go into a flag, from which restoreLocked rebuilds the groups. Flyers
 * has to report a closed piece through disconnect, since follow relies on both pieces of a
 * connected joint being open.
 */
#include "zarn/flyers/flyer_groups.h"

#include "engine/base/lookup.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/flyers/flyer.h"
#include "zarn/flyers/flyers.h"
#include "zarn/libs/settings/settings.h"

#include <algorithm>
#include <cmath>

namespace adventure {
namespace {

using Locks = std::map<std::string, bool>;
constexpr Flag<Locks> locksFlag{"flyers-locks"};

Locks storedLocks() {
    return zarn->flags().get(locksFlag).value_or(Locks{});
}

/// False when the group's lock already stood so.
bool storeLock(const std::string& group, bool isLocked) {
    Locks locks = storedLocks();
    // A group with no entry starts as false, so unlocking one that was never locked writes
    // nothing.
    if (std::exchange(locks[group], isLocked) == isLocked) return false;
    zarn->flags().set(locksFlag, locks, {.silent = true});
    return true;
}

} // namespace

void FlyerGroups::update() {
    for (const auto& [group, joints] : _config.groups) {
        for (const FlyerJoint& joint : joints) {
            if (!isConnected(joint)) joinIfAligned(joint);
            // Asked again because the line before may just have made the joint; the pieces then
            // snap together in the same update.
            if (isConnected(joint)) follow(joint);
        }
        if (std::ranges::all_of(joints, [this](const auto& joint) { return isConnected(joint); })) {
            lockGroup(group);
        } else if (Pondrel::settings().isOn("flyersUnlockGroupsOnFlyerDisconnectEnabled")) {
            // With the setting off, a group that comes apart keeps its stored lock.
            unlockGroup(group);
        }
    }
}

void FlyerGroups::joinIfAligned(const FlyerJoint& joint) {
    Flyer* primary = _flyers.getFlyer(joint.primary);
    Flyer* secondary = _flyers.getFlyer(joint.secondary);
    if (!primary || !secondary) return;
    // How far the secondary lies from its ideal place. With the primary at (100, 100), an offset
    // of (50, 0) and the secondary at (153, 98), the error is (3, -2) and the worst is 3, which
    // joins under a margin of 5 but not under one of 3.
    const Point error = secondary->getCentre() - primary->getCentre() - joint.offset;
    const double worst = std::max(std::abs(std::floor(error.x)), std::abs(std::floor(error.y)));
    if (worst >= _config.marginOfError) return;

    connect(joint);
    // The offset fits only upright pieces at full size. Their position is left to follow.
    for (Flyer* piece : {primary, secondary}) {
        piece->getVisual()->rotation = 0;
        piece->scale(1);
    }
}

void FlyerGroups::connect(const FlyerJoint& joint) {
    Flyer* primary = _flyers.getFlyer(joint.primary);
    Flyer* secondary = _flyers.getFlyer(joint.secondary);
    if (!primary || !secondary) return;
    // Joints are known by their address in the configuration, so its lists must not be changed or
    // copied while connections exist.
    _connections.insert(&joint);
    primary->attachFlyer(joint.secondary);
    secondary->attachFlyer(joint.primary);
}

void FlyerGroups::disconnect(std::string_view piece) {
    std::erase_if(_connections, [piece](const FlyerJoint* joint) {
        return joint->primary == piece || joint->secondary == piece;
    });
}

void FlyerGroups::follow(const FlyerJoint& joint) {
    const Flyer& primary = *_flyers.getFlyer(joint.primary);
    if (!primary.isLeading()) return;
    _flyers.getFlyer(joint.secondary)->getVisual()->setPosition(primary.getCentre() + joint.offset);
}

void FlyerGroups::lockGroup(const std::string& group) {
    if (getGroup(group).empty()) return;
    // A joint with a closed piece is passed over by connect.
    for (const FlyerJoint& joint : getGroup(group)) connect(joint);
    const auto pieces = getFlyersInGroup(group);
    for (const std::string& name : pieces) {
        Flyer* piece = _flyers.getFlyer(name);
        // Attaches pieces that share no joint as well: with joints a-b and b-c, a and c now also
        // move to the front and are thrown away together.
        for (const std::string& other : pieces) {
            if (piece && _flyers.isFlyerVisible(other)) piece->attachFlyer(other);
        }
    }
    if (storeLock(group, true)) {
        zarn->dispatch({.kind = ZarnEvent::Kind::FlyerGroupLocked, .id = group});
    }
}

void FlyerGroups::unlockGroup(const std::string& group) {
    if (!getGroup(group).empty()) storeLock(group, false);
}

void FlyerGroups::restoreLocked(Point centre) {
    for (const auto& [group, joints] : _config.groups) {
        // The pieces may still be closed at this point, so visibility must not count.
        if (!isGroupLocked(group, /*evenIfHidden=*/true)) continue;
        for (const FlyerJoint& joint : joints) _flyers.openFlyer(joint.primary, /*noRelock=*/true);
        lockGroup(group);
        positionGroup(group, centre);
    }
}

void FlyerGroups::positionGroup(std::string_view group, Point centre) {
    if (getGroup(group).empty()) return;
    const FlyerJoint& first = getGroup(group).front();
    if (Flyer* primary = _flyers.getFlyer(first.primary)) {
        // Half the offset puts the pair's middle on the point: for a centre of (400, 300) and an
        // offset of (100, 0), the primary goes to (350, 300) and follow later puts the secondary
        // at (450, 300).
        primary->getVisual()->setPosition(centre - first.offset * 0.5);
        // Being primary makes the piece lead, which follow requires before it moves the secondary.
        primary->markAsPrimary(true);
        _flyers.setLastTouchedFlyer(*primary);
    }
}

const std::vector<FlyerJoint>& FlyerGroups::getGroup(std::string_view group) const {
    static const std::vector<FlyerJoint> none;
    const auto found = _config.groups.find(group);
    return found == _config.groups.end() ? none : found->second;
}

std::set<std::string> FlyerGroups::getFlyersInGroup(std::string_view group) const {
    std::set<std::string> names;
    for (const FlyerJoint& joint : getGroup(group)) names.insert({joint.primary, joint.secondary});
    return names;
}

bool FlyerGroups::isGroupVisible(std::string_view group) const {
    const auto isOpen = [this](const auto& joint) { return _flyers.isFlyerVisible(joint.primary); };
    // The check for an empty group is needed because all_of is true of an empty list.
    return !getGroup(group).empty() && std::ranges::all_of(getGroup(group), isOpen);
}

bool FlyerGroups::isGroupLocked(const std::string& group, bool evenIfHidden) const {
    // A group without a stored entry does not equal true, and so counts as unlocked.
    return (evenIfHidden || isGroupVisible(group)) && engine::lookUp(storedLocks(), group) == true;
}

bool FlyerGroups::connectionExists(std::string_view group, std::string_view primary,
                                   std::string_view secondary) const {
    return std::ranges::any_of(getGroup(group), [&](const FlyerJoint& joint) {
        // The order matters: swapping primary and secondary finds no joint unless that pair is
        // configured too.
        return joint.primary == primary && joint.secondary == secondary && isConnected(joint);
    });
}

} // namespace adventure
