#pragma once

#include "zarn/flyers/flyers_config.h"

#include <set>

namespace adventure {

class Flyers;

/// The torn documents: joins pieces that are laid side by side, and locks a group once all its
/// joints are made. Locks are kept in the slot; a joint lasts until one of its pieces is closed.
class FlyerGroups {
public:
    FlyerGroups(Flyers& flyers, const FlyersConfig& config) : _flyers(flyers), _config(config) {}

    void update();
    /// Opens every locked group, assembled, around a point.
    void restoreLocked(Point centre);
    /// Undoes the joints of a piece that has been closed.
    void disconnect(std::string_view piece);

    /// Empty for a group that is not configured.
    const std::vector<FlyerJoint>& getGroup(std::string_view group) const;
    std::set<std::string> getFlyersInGroup(std::string_view group) const;
    /// Whether the primary piece of each joint is open.
    bool isGroupVisible(std::string_view group) const;
    bool isGroupLocked(const std::string& group, bool evenIfHidden = false) const;
    bool connectionExists(std::string_view group, std::string_view primary,
                          std::string_view secondary) const;
    /// Announces FlyerGroupLocked, unless the group was locked already.
    void lockGroup(const std::string& group);
    void unlockGroup(const std::string& group);
    /// Centres the group's first pair on a point.
    void positionGroup(std::string_view group, Point centre);

private:
    void joinIfAligned(const FlyerJoint& joint);
    void connect(const FlyerJoint& joint);
    void follow(const FlyerJoint& joint);
    bool isConnected(const FlyerJoint& joint) const { return _connections.contains(&joint); }

    Flyers& _flyers;
    const FlyersConfig& _config;
    std::set<const FlyerJoint*> _connections;
};

} // namespace adventure
