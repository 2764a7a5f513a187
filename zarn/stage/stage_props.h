#pragma once

#include "zarn/stage/prop_list.h"
#include "zarn/types.h"

namespace adventure {

/// Which props a hit test looks at besides those that the player can press.
struct HitFilter {
    std::optional<std::string_view> id{};
    bool includeScenery = false;
    bool includeHidden = false;
};

/// The props of a stage, in z order, and the ways to reach them. Several props may share an ID.
///
/// Asking for one prop that is not there is reported as a mistake, and answered with an inert
/// prop. `findProp` and the plural forms are for props that a stage may or may not have. Every
/// prop stays in memory as long as its stage, even after it has been removed.
class StageProps {
public:
    using ID = std::string_view;

    /// The first prop with the ID.
    Prop& getProp(ID id);
    Prop* findProp(ID id) const;
    PropList getProps() const { return {_props, *_absent}; }
    PropList getProps(ID id) const;
    PropList getPropsWithID(ID id) const { return getProps(id); }
    /// Each of these takes a free key and, optionally, the value it must have.
    PropList getPropsWithProperty(const auto&... test) const { return getProps().with(test...); }
    void showPropsWithProperty(const auto&... test) { getPropsWithProperty(test...).show(); }
    void hidePropsWithProperty(const auto&... test) { getPropsWithProperty(test...).hide(); }
    void enablePropsWithProperty(const auto&... test) { getPropsWithProperty(test...).enable(); }
    void disablePropsWithProperty(const auto&... test) { getPropsWithProperty(test...).disable(); }

    void showProp(ID id) { getProp(id).show(); }
    void hideProp(ID id) { getProp(id).hide(); }
    void enableProp(ID id) { getProp(id).enable(); }
    void disableProp(ID id) { getProp(id).disable(); }

    /// Each of these takes an ID, or acts on every prop.
    void showProps(const auto&... id) { getProps(id...).show(); }
    void hideProps(const auto&... id) { getProps(id...).hide(); }
    void enableProps(const auto&... id) { getProps(id...).enable(); }
    void disableProps(const auto&... id) { getProps(id...).disable(); }
    void sendPropsToFront(const auto&... id) { getProps(id...).toFront(); }

    int countProps() const { return static_cast<int>(_props.size()); }
    double getHighestZ() const;
    /// Orders the props, and their pictures, by z. Props of equal z keep the order of the data.
    void zSort();

    /// Puts one of this stage's props back on the list.
    void insertProp(Prop& prop);
    /// Takes a prop off the list; false when it was not on it.
    bool removeProp(Prop& prop, bool destroy = false);

    /// The enabled props whose hotspots hold a point of the screen.
    PropList getPropsAtPosition(Point point, const HitFilter& filter = {}) const;
    /// The one of them with the greatest z.
    Prop* getPropAtPosition(Point point, const HitFilter& filter = {}) const;
    /// Whether the prop "bounds", or else "border", or else "back", covers a point of the screen.
    bool pointInBounds(Point point) const;

    /// The focus prop gets all of the stage's pointer input, wherever the pointer is.
    void setFocus(Prop& prop) { _focus = &prop; }
    void clearFocus() { _focus = nullptr; }
    Prop* getFocus() const { return _focus && *_focus ? _focus : nullptr; }

    void grabbingProp(Prop* prop) { _propBeingGrabbed = prop; }
    bool isGrabbingProp() const { return _propBeingGrabbed != nullptr; }
    Prop* getPropBeingGrabbed() const { return _propBeingGrabbed; }

    /// The inert prop "blank", on which an item is used when nothing is under the pointer.
    Prop& blankProp() const { return *_blank; }

    const std::string& getID() const { return _id; }

protected:
    explicit StageProps(std::string stageID) : _id(std::move(stageID)) {}
    ~StageProps() = default;

    /// An inert prop takes the place of a null one.
    Prop& adopt(std::shared_ptr<Prop> prop);
    void destroyProps();

private:
    std::string _id;
    std::vector<std::shared_ptr<Prop>> _owned;
    std::vector<Prop*> _props;
    std::shared_ptr<Prop> _blank = std::make_shared<Prop>("blank");
    std::shared_ptr<Prop> _absent = std::make_shared<Prop>();
    Prop* _focus = nullptr;
    Prop* _propBeingGrabbed = nullptr;
    bool _areDestroyed = false;
};

/// Whether the player can point at the prop: it is there, shown, enabled and not scenery.
bool isInteractive(const Prop& prop);

} // namespace adventure
